#include "src/entry/saver_command.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The handle after the letter: ":" or blanks, then decimal digits.
void ReadWindow(const char* p, SaverCommandLine* line) {
    if (*p == ':') {
        ++p;
    }
    while (Blank(*p)) {
        ++p;
    }
    if (*p == '\0') {
        return;
    }
    uint64_t value = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const uint64_t digit = static_cast<uint64_t>(*p - '0');
        if (value > (UINT64_MAX - digit) / 10) {
            line->windowBad = true;
            return;
        }
        value = value * 10 + digit;
    }
    if (p == digits || (*p != '\0' && !Blank(*p))) {
        line->windowBad = true;
        return;
    }
    line->window = value;
}

}  // namespace

SaverCommandLine ReadSaverCommandLine(const char* commandLine) {
    SaverCommandLine line;
    const char* p = commandLine ? commandLine : "";
    while (Blank(*p)) {
        ++p;
    }
    if ((*p != '/' && *p != '-') || p[1] == '\0') {
        return line;
    }
    const char letter = p[1];
    // Only the letter counts, as the system's own savers read it: "/s" and
    // "/save" both run.
    switch (letter) {
    case 's':
    case 'S':
        line.command = SaverCommand::Run;
        return line;
    case 'D':
        line.command = SaverCommand::DebugRun;
        return line;
    case 'p':
    case 'P':
        line.command = SaverCommand::Preview;
        break;
    case 'a':
    case 'A':
        line.command = SaverCommand::ChangePassword;
        break;
    case 'c':
    case 'C':
        break;
    default:
        return line;
    }
    ReadWindow(p + 2, &line);
    return line;
}
