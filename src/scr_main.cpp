// The process entry of tindo.scr: reads the Windows screen-saver command
// line and runs the saver on the Win32 host.
#include <cstdint>
#include <string>
#include <vector>

#include "src/entry/saver_command.h"
#include "src/resources/resources.h"
#include "src/shell/shell.h"
#include "win16/host/host.h"
#include "win16/host/win32/win32_host.h"
#include "win16/wing/wing.h"

int main(int argc, char** argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        joined += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    SaverCommandLine line = ReadSaverCommandLine(joined.c_str());
    std::string commandLine;
    switch (line.command) {
    case SaverCommand::Run:
        commandLine = "/s";
        break;
    case SaverCommand::DebugRun:
        commandLine = "/D";
        break;
    case SaverCommand::Preview:
        // Without a window to draw into there is nothing to preview; a
        // saver over the whole screen would be a surprise.
        if (line.window == 0 || line.windowBad) {
            return 0;
        }
        Win32HostDrawInto(line.window);
        // Screen Saver Settings owns the preview and ends it.
        CloseOwnedByFramework = 1;
        commandLine = "/s";
        break;
    case SaverCommand::Configure:
    case SaverCommand::ChangePassword:
        // The password is changed in the settings dialog, which has the
        // button for it.
        if (!line.windowBad && line.window != 0) {
            Win32HostOwnedBy(line.window);
        }
        commandLine = "/c";
        break;
    }
    std::vector<char> text(commandLine.begin(), commandLine.end());
    text.push_back(0);

    host::Install(Win32Host());
    if (!host::Current().Connect()) {
        return 1;
    }
    RegisterProgramResources();
    RegisterWinGModule();
    int16_t exitCode = WinMain(HINSTANCE(1), HINSTANCE(), text.data(), SW_SHOWNORMAL);
    return *Win32HostSurfaceError() ? 1 : exitCode;
}
