/*
 * Follows the program from its command line to a running saver, a configuration dialog or a
 * refusal, and on to its shutdown. Cases that call Start look at the state StartUp leaves behind;
 * those that call WinMain also go through the message loop and the exit, so their input has to be
 * scheduled on the host beforehand. Failures are arranged in the host, the module table or the
 * window classes before the start, and are judged by the messages, grabs and surfaces the host
 * recorded.
 */
#include <cstring>
#include <vector>

#include "src/diag/diag.h"
#include "src/resources/embedded_art.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/case_name.h"
#include "tests/shell/shell_fixture.h"
#include "win16/kernel/builtin.h"
#include "win16/user/icon_image.h"

namespace {

struct ModeCase {
    const char* commandLine;
    bool saver;
    // Whether the dialog takes the window active at the start as its owner, which shows in that
    // window being disabled meanwhile.
    bool ownedByActiveWindow;
    bool debug;
};

class ModeTest : public ShellTest, public ::testing::WithParamInterface<ModeCase> {};

// A window of the test's own that is active when the program starts, as the
// desktop's control panel would be.
HWND ShowActiveWindow() {
    // The class and window belong to the test, so plain default handling is enough; all that
    // matters is that the window is active and can be disabled.
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.hInstance = HINSTANCE(1);
    windowClass.lpszClassName = "Desktop";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("Desktop", "Desktop", WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0, 300, 200, HWND(),
                               HMENU(), HINSTANCE(1), nullptr);
    SetActiveWindow(window);
    return window;
}

TEST_P(ModeTest, SecondCharacterPicksTheMode) {
    const ModeCase& c = GetParam();
    // The trace is switched off here, so a DebugFlag that is set afterwards can only come from the
    // command line.
    WriteProfile("win.ini", "[Tindo]\r\nLog = 1\r\nDebugging = 0\r\n");
    HWND desktop = ShowActiveWindow();
    bool desktopEnabledUnderDialog = true;
    DialogDriver driver(host);
    driver.Then("Configuration", [&](HWND dialog) {
        // Must be read while the dialog is open, since a modal dialog enables its owner again when
        // it closes.
        desktopEnabledUnderDialog = IsWindowEnabled(desktop);
        DialogDriver::Command(dialog, IDCANCEL);
    });

    // In configuration mode this returns after the driver has cancelled the dialog; in saver mode
    // it returns with the main window up and the driver's step still waiting.
    BOOL run = Start(c.commandLine);

    EXPECT_EQ(run, c.saver ? 1 : 0);
    EXPECT_EQ(bool(MainWindow), c.saver);
    EXPECT_EQ(driver.Done(), !c.saver) << "the configuration dialog shows only in configuration mode";
    if (!c.saver) {
        EXPECT_EQ(desktopEnabledUnderDialog, !c.ownedByActiveWindow);
    }
    EXPECT_EQ(Settings.DebugFlag != 0, c.debug);
    EXPECT_EQ(LogToFile, 1) << "[Tindo] Log is read in every mode";
    EXPECT_TRUE(host.Messages().empty());
}

// The first character is ignored, as "xS" shows, and a lone "s" has no second one, so it
// configures. Case makes no difference for "c" and "s", but "/D" runs the saver with the trace on
// while "/d" falls to configuration. Only "c" gives the dialog an owner; the other configuration
// cases leave the active window enabled.
INSTANTIATE_TEST_SUITE_P(CommandLines, ModeTest,
                         ::testing::Values(ModeCase{"", false, false, false}, ModeCase{"/c", false, true, false},
                                           ModeCase{"-C", false, true, false}, ModeCase{"/s", true, false, false},
                                           ModeCase{"xS", true, false, false}, ModeCase{"-s 1234", true, false, false},
                                           ModeCase{"/D", true, false, true}, ModeCase{"/d", false, false, false},
                                           ModeCase{"/p 1234", false, false, false},
                                           ModeCase{"s", false, false, false}),
                         [](const auto& info) {
                             // The empty command line has nothing to spell out and a test name may
                             // not be empty, so it gets words of its own.
                             return CaseName(*info.param.commandLine ? SpeltWord(info.param.commandLine) : "no words");
                         });

TEST_F(ShellTest, DebuggingEntrySwitchesTheTraceOnlyInSaverMode) {
    WriteProfile("win.ini", "[Tindo]\r\nDebugging = 1\r\n");
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    EXPECT_EQ(Start("/c"), 0);
    EXPECT_EQ(Settings.DebugFlag, 0);
    // The same win.ini serves both starts, so the mode alone accounts for the different flag.
    EXPECT_EQ(Start("/s"), 1);
    EXPECT_EQ(Settings.DebugFlag, 1);
}

TEST_F(ShellTest, SaverCoversTheScreenWithAHiddenPointerAndGrabsInput) {
    host.SetScreenSize(800, 600);
    ASSERT_EQ(Start("/s"), 1);
    RECT rect;
    GetWindowRect(MainWindow, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 800);
    EXPECT_EQ(rect.bottom, 600);
    EXPECT_TRUE(IsWindowVisible(MainWindow));
    EXPECT_EQ(ScreenWidth, 800);
    EXPECT_EQ(ScreenHeight, 600);
    EXPECT_EQ(PictureOffsetX, 80);
    EXPECT_EQ(PictureOffsetY, 60);
    ASSERT_FALSE(host.Surfaces().empty());
    EXPECT_EQ(host.Surfaces()[0].kind, host::SurfaceKind::FullScreen);
    EXPECT_TRUE(host.Grabbed());
    host.MoveMouse(Now() + 10, 400, 300);
    MSG msg;
    // Stops when the mouse message has been fetched, without dispatching it, so the saver's window
    // has not acted on the move when the pointer is checked. A quit makes GetMessage answer 0 and
    // ends the loop too.
    while (GetMessage(&msg, HWND(), 0, 0) && msg.message != WM_MOUSEMOVE) {
        DispatchMessage(&msg);
    }
    EXPECT_FALSE(host.PointerVisible());
    EXPECT_NE(TimerId, 0);
}

TEST_F(ShellTest, SaverRunsUntilAskedAndShutsDownWithExitCodeZero) {
    char line[] = "/s";
    // The move at 100 ms must not end the saver and the key at 500 ms must; the clock limits below
    // tell the two apart.
    host.MoveMouse(100, 300, 200);
    host.Key(500, 'A', 'a');
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    EXPECT_GE(Now(), 500u);
    EXPECT_LT(Now(), 1000u);
    EXPECT_EQ(QuitAccepted, 1);
    EXPECT_FALSE(host.Grabbed()) << "shutdown releases the grab";
    ASSERT_FALSE(host.Grabs().empty());
    // Grabs keeps the requests in order: the first takes the input and the last gives it back.
    EXPECT_TRUE(host.Grabs().front());
    EXPECT_FALSE(host.Grabs().back());
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ShellTest, MissingWinGShowsMessageTwoAndEndsWithoutWindowOrShutDown) {
    // Undoes part of SetUp, which registers the built-in WinG for every case, so this has to come
    // before WinMain.
    UnregisterModule("WING.DLL");
    char line[] = "/s";
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "Tindo Clock Screensaver");
    EXPECT_EQ(host.Messages()[0].text,
              "I can't load the WinG library! Either it's not installed or there isn't enough memory for it.");
    EXPECT_FALSE(MainWindow);
    EXPECT_TRUE(host.Grabs().empty()) << "ShutDown would have switched the saver state off";
}

TEST_F(ShellTest, NoDisplayFailsToLoadWinGAndSaysSoOnStandardError) {
    host.SetConnectFails(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start("/s"), 0);
    // With no display there is nowhere to show a message box, so the same text is looked for on
    // standard error.
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("I can't load the WinG library!"), std::string::npos);
    EXPECT_FALSE(MainWindow);
}

// A display that answers but gives no surface to draw into: the saver and
// the dialog end at once through their ordinary end, instead of running on
// where nobody can see or stop them (the key ten seconds on is never read).
class NoSurfaceTest : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoSurfaceTest, EndsAtOnce) {
    host.SetSurfaceFails(true);
    host.Key(10000, 'A', 'a');
    // WinMain takes a writable command line, so the parameter is copied together with its
    // terminator.
    std::vector<char> line(GetParam(), GetParam() + std::strlen(GetParam()) + 1);
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line.data(), SW_SHOWNORMAL), 0);
    // The key is due at 10000 ms, so an end before 1000 ms cannot be its doing.
    EXPECT_LT(Now(), 1000u);
    EXPECT_FALSE(host.Grabbed());
    EXPECT_TRUE(host.Surfaces().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, NoSurfaceTest, ::testing::Values("/s", "/c"),
                         [](const auto& info) { return CaseName(SpeltWord(info.param)); });

struct MissingEntry {
    const char* name;
    int bound;  // entry points resolved before the missing one
};

class MissingEntryTest : public ShellTest, public ::testing::WithParamInterface<MissingEntry> {};

// An export needs only an address here, since the test does no more than compare the bound
// pointers with null.
void Unused() {}

TEST_P(MissingEntryTest, RefusedWithItsMessageInBindingOrder) {
    // These stand in the order in which the program binds them, and the bound array below must
    // keep the same order, because both are indexed by the same i.
    static const char* const Names[] = {"WinGBitBlt", "WinGCreateBitmap", "WinGRecommendDIBFormat", "WinGCreateDC",
                                        "WinGSetDIBColorTable"};
    std::vector<ModuleExport> exports;
    for (const char* name : Names) {
        if (std::strcmp(name, GetParam().name) != 0) {
            exports.push_back(ModuleExport{name, Unused});
        }
    }
    // Takes the place of the complete WING.DLL that SetUp registered, so the library itself loads
    // and only the lookup of one function fails.
    RegisterModule(BuiltinModule{"WING.DLL", exports.data(), exports.size(), nullptr});
    char line[] = "/s";
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "I can't find a function in WinG!");
    const bool bound[] = {WinGBitBlt != nullptr, WinGCreateBitmap != nullptr, WinGRecommendDIBFormat != nullptr,
                          WinGCreateDC != nullptr, WinGSetDIBColorTable != nullptr};
    for (int i = 0; i < 5; ++i) {
        // Binding stops at the first gap. Without WinGRecommendDIBFormat, the count is 2: the
        // first two pointers are set and the last three stay null, although the module does export
        // the last two functions.
        EXPECT_EQ(bound[i], i < GetParam().bound) << Names[i];
    }
    EXPECT_FALSE(MainWindow);
    EXPECT_TRUE(host.Grabs().empty());
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, MissingEntryTest,
                         ::testing::Values(MissingEntry{"WinGBitBlt", 0}, MissingEntry{"WinGCreateBitmap", 1},
                                           MissingEntry{"WinGRecommendDIBFormat", 2}, MissingEntry{"WinGCreateDC", 3},
                                           MissingEntry{"WinGSetDIBColorTable", 4}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST_F(ShellTest, ClassThatCannotBeRegisteredShowsMessageEight) {
    WNDCLASS taken{};
    taken.lpfnWndProc = DefWindowProc;
    taken.hInstance = HINSTANCE(1);
    // Odd as it reads, this is the name the saver's own class is registered under; with it already
    // taken for the same instance, the program's registration fails.
    taken.lpszClassName = "I can't find your Windows directory!";
    ASSERT_NE(RegisterClass(&taken), 0);
    EXPECT_EQ(Start("/s"), 0);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "I can't register the window class. Perhaps there isn't enough memory?");
    EXPECT_FALSE(MainWindow);
}

// The saver's class names "MY_ICON"; the configuration dialog's class names
// none, so its window shows the program's first icon, which is the same.
class SurfaceIconTest : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SurfaceIconTest, TheDesktopShowsTheClockIconForTheWindow) {
    dialogs::IconPixels expected;
    ASSERT_TRUE(dialogs::DecodeIconImage(embedded::ClockIcon.data, static_cast<DWORD>(embedded::ClockIcon.size),
                                         &expected));
    DialogDriver driver(host);
    // Needed for "/c", whose dialog would otherwise stay open; in the "/s" case the step is never
    // reached.
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    Start(GetParam());
    // The icon is compared on surface 0, so there must be exactly one, and the driver's hidden
    // window must not have added another.
    ASSERT_EQ(host.Surfaces().size(), 1u);
    EXPECT_EQ(host.Surfaces()[0].iconSide, 32);
    EXPECT_EQ(host.Surfaces()[0].icon, expected.argb);
}

INSTANTIATE_TEST_SUITE_P(SaverAndConfiguration, SurfaceIconTest, ::testing::Values("/s", "/c"),
                         [](const auto& info) { return CaseName(SpeltWord(info.param)); });

TEST_F(ShellTest, SecondInstanceUsesTheRegisteredClass) {
    ASSERT_EQ(Start("/s"), 1);
    HWND first = MainWindow;
    // The pictures and the beep are the first instance's own; the second takes its own.
    ReleasePictures();
    // The lock is given back before the resource is freed, and both before the second start, which
    // fills BeepSound anew and so loses the first handle.
    GlobalUnlock(BeepSound.handle);
    FreeResource(BeepSound.handle);
    // A previous instance makes StartUp skip registering the class. Registering it again would
    // fail on the taken name and show a message, which the empty list below rules out.
    EXPECT_EQ(Start("/s", HINSTANCE(1)), 1);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_NE(MainWindow, first);
}

}  // namespace

// The beep the saver loops lies in the global block its resource was loaded
// into, so the sound player can tell where the image ends; shutting down
// releases that block.
TEST_F(ShellTest, TheBeepIsAGlobalBlockOfItsResourcesSizeUntilShutDown) {
    // The sound has zero bytes inside, so its length comes from sizeof less the literal's own
    // terminator, 12 bytes, and the comparison uses memcmp. The four bytes after "RIFF" hold a
    // little-endian 4, the length of "WAVE".
    static const char beep[] = "RIFF\x04\0\0\0WAVE";
    static const ResourceEntry entry = {"WAVE", "beep.wav", beep, sizeof beep - 1};
    // Has to come before Start, which loads the beep from the resource table.
    RegisterResources(&entry, 1);
    ASSERT_EQ(Start("/s"), 1);
    ASSERT_NE(BeepSound.data, nullptr);
    // Going from the address back to the handle works only for a global block, so this fails if
    // BeepSound.data points straight at the static bytes.
    EXPECT_EQ(GlobalHandle(BeepSound.data), BeepSound.handle);
    EXPECT_EQ(GlobalSize(BeepSound.handle), sizeof beep - 1);
    EXPECT_EQ(std::memcmp(BeepSound.data, beep, sizeof beep - 1), 0);
    ShutDown();
    // GlobalSize answers 0 for a handle that no longer names a block, which is how the release
    // shows.
    EXPECT_EQ(GlobalSize(BeepSound.handle), 0u);
}
