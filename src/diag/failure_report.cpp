/*
 * Writes the reason as one prefixed line on standard error.
 */
#include <cstdio>

#include "src/diag/diag.h"

void ReportFailure(LPCSTR why) { std::fprintf(stderr, "tindo: %s\n", why); }
