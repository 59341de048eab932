#include <functional>
#include <string>

#include "src/display/display.h"
#include "src/display/testing.h"
#include "src/shell/shell.h"
#include "tests/shell/fixture_pictures.h"
#include "tests/shell/shell_fixture.h"
#include "win16/kernel/builtin.h"

namespace {

class StartUpFailureTest : public ShellTest {
protected:
    void TearDown() override {
        SetGlobalAllocCeiling(ceiling_);
        ShellTest::TearDown();
    }
    DWORD ceiling_ = GlobalAllocCeiling();
};

struct FailureCase {
    const char* name;
    std::function<void(host::HeadlessHost&)> arrange;
    const char* said;
};

class SaverCannotRunTest : public StartUpFailureTest, public ::testing::WithParamInterface<FailureCase> {};

// What the saver needs and cannot have ends it at once, with the reason on
// standard error and no box, and ShutDown gives the screen back.
TEST_P(SaverCannotRunTest, EndsCleanlyWithTheReasonOnStandardError) {
    GetParam().arrange(host);
    char line[] = "/s";
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("tindo: ") + GetParam().said), std::string::npos) << said;
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_LT(Now(), 100u) << "no frame waited for";
    EXPECT_FALSE(host.Grabbed());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaverCannotRunTest,
    ::testing::Values(
        FailureCase{"DamagedBackground", [](host::HeadlessHost&) { RegisterDamagedPicture("b.bmp"); },
                    "the saver has no background to draw on"},
        FailureCase{"ScreenTooTallForAFrameBuffer",
                    [](host::HeadlessHost& h) { h.SetScreenSize(100, 20000); }, "cannot make the frame buffer"},
        // Tiny pictures on a tiny screen fit under a ceiling that the path's
        // arrays do not.
        FailureCase{"NoMemoryForTheDriftPath",
                    [](host::HeadlessHost& h) {
                        h.SetScreenSize(16, 16);
                        RegisterPlainPicture("b.bmp", 8, 8, 5);
                        RegisterPlainPicture("clock.bmp", 4, 4, 9);
                        SetGlobalAllocCeiling(2047);
                    },
                    "not enough memory for the drift path"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(StartUpFailureTest, NoBackgroundObjectAtTheSetUpQuitsWithoutAFrameBuffer) {
    ASSERT_EQ(Start("/s"), 1);
    // As if the first set-up had found no memory for the object.
    ReleaseFrameBuffer();
    ResetDisplayValues();
    ReleasePictures();
    Paused = 1;
    testing::internal::CaptureStderr();
    SetUpFrameBuffer();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tindo: not enough memory for the background picture"),
              std::string::npos);
    EXPECT_FALSE(FrameBuffer.hdc);
    EXPECT_EQ(Paused, 1);
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
