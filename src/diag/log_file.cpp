// The log file "debug.log" in the current directory: emptied by the first line
// of a run, then opened, appended to and closed for every line.
#include "src/diag/diag.h"

WORD LogToFile;
WORD LogCreated;

namespace {

// Large enough for everything wsprintf can make (1024 characters and the
// zero), so that no trace text is ever cut from its log line.
constexpr int LogLineSize = 1025;

}  // namespace

void WriteLogLine(LPCSTR message, LPCSTR tag, int16_t number) {
    if (!LogToFile) return;
    OFSTRUCT info;
    HFILE file = OpenFile("debug.log", &info, LogCreated ? OF_WRITE : OF_CREATE | OF_WRITE);
    LogCreated = 1;
    if (file == HFILE_ERROR) {
        char text[64];
        wsprintf(text, "cannot open log : %d\n", info.nErrCode);
        MessageBox(HWND(), text, "Tindo", MB_ICONERROR);
        return;
    }
    _llseek(file, 0, 2);
    char line[LogLineSize];
    int16_t length = wsprintf(line, "%s!%d : %s\r\n", tag, number, message);
    _lwrite(file, line, static_cast<UINT>(length));
    _lclose(file);
}
