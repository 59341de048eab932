#include <cstring>
#include <new>

#include "src/clock/clock.h"
#include "src/diag/diag.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/settings/config_dialog.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

namespace {

constexpr const char* BackgroundName = "b.bmp";  // the screen's colours come from it
constexpr const char* ClockName = "clock.bmp";

enum class Mode { Configuration, Saver, DebugSaver };

// The second character of the command line picks the mode; the first, the
// switch character, may be anything.
Mode ChooseMode(LPCSTR commandLine, HWND* owner) {
    *owner = HWND();
    if (!commandLine || commandLine[0] == 0) {
        return Mode::Configuration;
    }
    switch (commandLine[1]) {
        case 'c':
        case 'C':
            *owner = GetActiveWindow();
            return Mode::Configuration;
        case 'D':
            return Mode::DebugSaver;
        case 's':
        case 'S':
            return Mode::Saver;
        default:
            return Mode::Configuration;
    }
}

void LoadBeepSound() {
    HRSRC found = FindResource(Instance, "beep.wav", "WAVE");
    BeepSound.handle = LoadResource(Instance, found);
    BeepSound.data = LockResource(BeepSound.handle);
}

BOOL RegisterSaverClass() {
    WNDCLASS windowClass{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS;
    windowClass.lpfnWndProc = SaverWndProc;
    windowClass.hInstance = Instance;
    windowClass.hIcon = LoadIcon(Instance, "MY_ICON");
    // The program holds no cursor resource, so the class gets none and the
    // pointer stays hidden over the saver.
    windowClass.hCursor = LoadCursor(Instance, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    return RegisterClass(&windowClass) != 0;
}

void ReadScreenSize() {
    HDC screen = GetDC(HWND());
    ScreenWidth = GetDeviceCaps(screen, HORZRES);
    ScreenHeight = GetDeviceCaps(screen, VERTRES);
    ReleaseDC(HWND(), screen);
}

}  // namespace

BOOL StartUp(HINSTANCE instance, HINSTANCE previous, int16_t showCommand, LPSTR commandLine) {
    Instance = instance;
    ReadSettings();
    if (GetProfileInt("Tindo", "Log", 0) != 0) {
        LogToFile = 1;
    }
    std::strncpy(ClassName, LoadMessageText(1), sizeof ClassName - 1);
    ClassName[sizeof ClassName - 1] = 0;

    HWND owner;
    Mode mode = ChooseMode(commandLine, &owner);
    if (mode == Mode::Configuration) {
        RunConfigDialog(owner);
        return 0;
    }
    if (mode == Mode::DebugSaver) {
        Settings.DebugFlag = 1;
    }

    if (GetProfileInt("Tindo", "Debugging", 0) != 0) {
        Settings.DebugFlag = 1;
    }
    HINSTANCE module = LoadLibrary("WING.DLL");
    if (module.value < 32) {
        ShowMessage(2);
        return 0;
    }
    WinGModule = module;
    LoadBeepSound();
    if (!BindWinG()) {
        return 0;
    }
    BlackOutSystemPalette();
    if (!previous && !RegisterSaverClass()) {
        ShowMessage(8);
        return 0;
    }
    ReadScreenSize();
    KeepAlarmPictures();
    // Left null when there is no memory for an object; the frame buffer's
    // set-up and the drift path then end the saver.
    Background = new (std::nothrow) BackgroundImage(BackgroundName, ScreenWidth, ScreenHeight, 0);
    ClockSprite = new (std::nothrow) SpriteImage(ClockName, 0);
    if (Background && Background->valid) {
        ReportUnsharedColours(Background->colours, BackgroundName, ClockName);
        ReportAlarmColours(Background->colours, BackgroundName);
    }

    PictureWidth = 640;
    PictureHeight = 480;
    CentrePictureArea();

    MainWindow = CreateWindow(ClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, ScreenWidth, ScreenHeight, HWND(),
                              HMENU(), Instance, nullptr);
    // Without a window nothing would ever post the quit: end instead of
    // waiting forever.
    if (!MainWindow) {
        Trace("cannot create the saver window\n");
        return 0;
    }
    UINT scratch = 0;
    SystemParametersInfo(SPI_SCREENSAVERRUNNING, 1, &scratch, 0);
    SetWindowPos(MainWindow, HWND_TOPMOST, 0, 0, ScreenWidth, ScreenHeight,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    ShowWindow(MainWindow, showCommand);
    // The loop then takes the quit before any frame, and ShutDown gives back
    // the screen.
    if (!BuildDriftPath()) {
        PostQuitMessage(0);
    }
    return 1;
}
