// The debug trace: a formatted line to the debugger output and the log.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "src/diag/diag.h"
#include "src/settings/settings.h"

void Trace(LPCSTR format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (!Settings.DebugFlag) return;
    OutputDebugString(text);
    // The log line brings its own CR LF in place of the format's newline.
    size_t length = std::strlen(text);
    if (length > 0) text[length - 1] = '\0';
    WriteLogLine(text, "???", 0);
}
