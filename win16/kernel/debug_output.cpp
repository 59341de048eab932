// Debugger output: there is no debugger to attach, so the text goes to
// standard error as it is.
#include <cstdio>

#include "win16/kernel/kernel.h"

void OutputDebugString(LPCSTR text) {
    if (text == nullptr) return;
    std::fputs(text, stderr);
    std::fflush(stderr);
}
