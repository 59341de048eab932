// The program instance, kept here so that diagnostics need not know the shell.
#include "src/diag/diag.h"

HINSTANCE Instance;
