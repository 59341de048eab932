// Diagnostics: the numbered message texts with their error box, and the
// debug trace with its log file.
#pragma once

#include "win16/windows.h"

// The program instance; start-up stores it.
extern HINSTANCE Instance;

// The text of the latest LoadMessageText, valid until the next call.
extern char MessageText[256];
// Trace lines also go to "debug.log"; start-up sets it from WIN.INI.
extern WORD LogToFile;
// "debug.log" has been opened, or tried, once in this run.
extern WORD LogCreated;

// String n of the string table, or "<string n not found>".
LPSTR LoadMessageText(int16_t number);
// The error box with string n; returns when the user has closed it.
void ShowMessage(int16_t number);
// A printf-style line (%s, %d) for the debugger output and the log, only
// while Settings.DebugFlag is on. Every format ends with a newline.
[[gnu::format(printf, 1, 2)]] void Trace(LPCSTR format, ...);
// Appends "tag!number : message" and CR LF to "debug.log" when LogToFile is on.
void WriteLogLine(LPCSTR message, LPCSTR tag, int16_t number);
// Tells the user on standard error why the saver ends, where no box is
// shown for it.
void ReportFailure(LPCSTR why);
