// The process entry: turns the words after the program's name into WinMain's
// command line and runs the saver on the SDL host.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "src/entry/command_words.h"
#include "src/entry/framework_window.h"
#include "src/entry/own_options.h"
#include "src/resources/resources.h"
#include "src/shell/shell.h"
#include "win16/host/host.h"
#include "win16/host/sdl/sdl_host.h"
#include "win16/wing/wing.h"

namespace {

const char Usage[] =
    "Usage: tindo [COMMAND LINE]\n"
    "Tindo, an alarm-clock screen saver.\n"
    "\n"
    "The second character of the command line picks the mode:\n"
    "  /s, -s      run the saver\n"
    "  /D, -D      run the saver with the debug trace\n"
    "  /c, -c      open the configuration dialog\n"
    "  (nothing)   open the configuration dialog\n"
    "\n"
    "As a hack of XScreenSaver and similar frameworks, which own input:\n"
    "  -root       run the saver in $XSCREENSAVER_WINDOW, else the root window\n"
    "  -window-id ID\n"
    "              run the saver in window ID (decimal, or hexadecimal after 0x)\n"
    "\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "  --write-pictures DIR\n"
    "              write the built-in pictures b.bmp, clock.bmp, balarm.bmp\n"
    "              and clock2.bmp into DIR, to edit and place in the\n"
    "              installation directory (InstallDir in tindo.ini)\n"
    "\n"
    "Settings live in tindo.ini in $TINDO_WINDIR, else $XDG_CONFIG_HOME/tindo,\n"
    "else ~/.config/tindo.\n";

// The word after the given one, "" when it is the last; null when the
// word is not there.
const char* WordAfter(int argc, char** argv, const char* word) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], word) == 0) {
            return i + 1 < argc ? argv[i + 1] : "";
        }
    }
    return nullptr;
}

bool HasWord(int argc, char** argv, const char* word) { return WordAfter(argc, argv, word) != nullptr; }

}  // namespace

int main(int argc, char** argv) {
    if (const char* unknown = UnknownLongOption(argc, argv)) {
        std::fprintf(stderr, "tindo: unknown option %s\n\n", unknown);
        std::fputs(Usage, stderr);
        return 2;
    }
    if (HasWord(argc, argv, "--help")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Before any host is chosen: writing the pictures needs no display.
    if (const char* directory = WordAfter(argc, argv, "--write-pictures")) {
        if (directory[0] == '\0') {
            std::fputs("tindo: --write-pictures needs a directory\n", stderr);
            return 2;
        }
        RegisterProgramResources();
        return WritePictures(directory);
    }
    if (HasWord(argc, argv, "--version")) {
        std::puts("tindo 1.0.0");
        return 0;
    }
    FrameworkWindow framework = FindFrameworkWindow(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    if (!framework.error.empty()) {
        std::fprintf(stderr, "tindo: %s\n", framework.error.c_str());
        return 1;
    }
    std::string joined = JoinedCommandWords(argc, argv);
    if (framework.given) {
        // The framework's window runs the saver; it takes care of input,
        // unlocking and ending the run.
        joined = "/s";
        SdlHostDrawInto(framework.id);
        CloseOwnedByFramework = 1;
    }
    std::vector<char> commandLine(joined.begin(), joined.end());
    commandLine.push_back(0);

    host::Install(SdlHost());
    // Without a display the saver cannot show itself and the configuration
    // dialog cannot open: the display is the whole reason, so say only that
    // and end with a failure as X programs do.
    if (!host::Current().Connect()) {
        SdlHostEndIfSignalled();
        if (SdlHostFrameworkWindowGone()) {
            return 0;
        }
        std::fprintf(stderr, "tindo: %s\n", SdlHostConnectError());
        return 1;
    }
    RegisterProgramResources();
    RegisterWinGModule();
    // One instance, never a previous one: the resource table serves any
    // non-zero instance handle.
    int16_t exitCode = WinMain(HINSTANCE(1), HINSTANCE(), commandLine.data(), SW_SHOWNORMAL);
    // A run that could never be seen ended at once; it failed, and says why.
    if (*SdlHostSurfaceError()) {
        SdlHostEndIfSignalled();
        std::fprintf(stderr, "tindo: %s\n", SdlHostSurfaceError());
        return 1;
    }
    if (framework.given) {
        SdlHostEndIfSignalled();
    }
    return exitCode;
}
