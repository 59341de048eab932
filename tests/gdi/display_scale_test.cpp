#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

// win.ini [Display] Scale goes to the host once, when GDI first reaches the
// display, before anything asks for the screen's size.
class DisplayScaleTest : public ::testing::TestWithParam<std::pair<const char*, int>> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tindo-scale.XXXXXX";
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
    if (GetParam().first) {
        std::ofstream(dir_ + "/win.ini") << GetParam().first;
    }
    host::HeadlessHost& host = FreshHeadlessHost();
    host.SetScreenSize(800, 600);
    HDC screen = GetDC(HWND());
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 600);
    ReleaseDC(HWND(), screen);
    EXPECT_EQ(host.PixelScalesAsked(), std::vector<int>{GetParam().second});
}

INSTANTIATE_TEST_SUITE_P(Settings, DisplayScaleTest,
                         ::testing::Values(std::make_pair(nullptr, 0),
                                           std::make_pair("[Display]\r\nScale=2\r\n", 2),
                                           std::make_pair("[display]\r\n scale = 0 \r\n", 0),
                                           std::make_pair("[Display]\r\nScale=-1\r\n", -1),
                                           std::make_pair("[Display]\r\nScale=lots\r\n", 0)));

}  // namespace
