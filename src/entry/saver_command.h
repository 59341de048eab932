// The Windows screen-saver command line, as Screen Saver Settings and the
// system start a saver: "/s" runs it, "/c" or "/c:HWND" opens its settings
// (owned by that window), "/p HWND" or "/p:HWND" previews it in that
// window, "/a HWND" changes its password, and nothing at all opens the
// settings. "-" serves as well as "/", either case; a window handle is an
// unsigned decimal of up to 64 bits.
#pragma once

#include <cstdint>

enum class SaverCommand : uint8_t {
    Configure,       // also any letter the protocol does not know
    Run,
    DebugRun,        // "/D", the saver with its debug trace, as on Linux
    Preview,
    ChangePassword,
};

struct SaverCommandLine {
    SaverCommand command = SaverCommand::Configure;
    uint64_t window = 0;       // the handle given, 0 for none
    bool windowBad = false;    // a handle was written but is no number that fits
};

// Reads the words after the program's name, joined by single blanks.
SaverCommandLine ReadSaverCommandLine(const char* commandLine);
