// The process entry of tindo.scr: reads the Windows screen-saver command
// line and runs the saver on the Win32 host.
#include <cstdint>
#include <string>
#include <vector>

#include "src/diag/diag.h"
#include "src/entry/command_words.h"
#include "src/entry/saver_command.h"
#include "src/resources/resources.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "win16/host/host.h"
#include "win16/host/win32/win32_host.h"
#include "win16/wing/wing.h"

namespace {

// The Change Password dialog alone, as the system asks with /a: OK stores
// the new password in tindo.ini, Cancel leaves the file as it was.
int16_t ChangePasswordAlone() {
    Instance = HINSTANCE(1);
    ReadSettings();
    if (DialogBox(Instance, "ChangePassDlg", HWND(), ChangePasswordProc) == 1) {
        WriteSettings();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SaverCommandLine line = ReadSaverCommandLine(JoinedCommandWords(argc, argv).c_str());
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
    if (line.command == SaverCommand::ChangePassword) {
        return ChangePasswordAlone();
    }
    int16_t exitCode = WinMain(HINSTANCE(1), HINSTANCE(), text.data(), SW_SHOWNORMAL);
    return *Win32HostSurfaceError() ? 1 : exitCode;
}
