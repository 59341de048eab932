/*
 * Runs the start of GDI once for each win.ini variant and checks which pixel scale the headless
 * host was asked for. Each case has its own scratch Windows directory, named by TINDO_WINDIR, so
 * the file must be written and the host made fresh before the first GetDC. The host keeps a list
 * of the scales asked of it, and the test compares that whole list with one expected value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/portable.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

// win.ini [Display] Scale goes to the host once, when GDI first reaches the
// display, before anything asks for the screen's size.
struct ScaleSetting {
    const char* name;
    const char* winIni;  // null: no win.ini
    int asked;
};

class DisplayScaleTest : public ::testing::TestWithParam<ScaleSetting> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tindo-scale.XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern must be a writable array, and only
        // after the call does it hold the real path.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        setenv("TINDO_WINDIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        ResetWindowSystem();
        unsetenv("TINDO_WINDIR");
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
};

TEST_P(DisplayScaleTest, TheSettingReachesTheHostBeforeTheScreenSize) {
    if (GetParam().winIni) {
        std::ofstream(dir_ + "/win.ini", std::ios::binary) << GetParam().winIni;
    }
    host::HeadlessHost& host = FreshHeadlessHost();
    host.SetScreenSize(800, 600);
    HDC screen = GetDC(HWND());
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 600);
    ReleaseDC(HWND(), screen);
    // A list of exactly one entry: asking twice or not at all fails too. A missing file and an
    // unreadable number both still ask, with 0.
    EXPECT_EQ(host.PixelScalesAsked(), std::vector<int>{GetParam().asked});
}

INSTANTIATE_TEST_SUITE_P(Settings, DisplayScaleTest,
                         ::testing::Values(ScaleSetting{"NoWinIni", nullptr, 0},
                                           ScaleSetting{"Two", "[Display]\r\nScale=2\r\n", 2},
                                           ScaleSetting{"AnyCase", "[display]\r\n scale = 3 \r\n", 3},
                                           ScaleSetting{"Negative", "[Display]\r\nScale=-1\r\n", -1},
                                           ScaleSetting{"NotANumber", "[Display]\r\nScale=lots\r\n", 0}),
                         [](const ::testing::TestParamInfo<ScaleSetting>& info) { return info.param.name; });

}  // namespace
