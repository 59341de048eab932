// The saver and a dialog left without saving write nothing, so they leave no
// Windows directory behind in the user's home; saving makes it.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "src/shell/shell.h"
#include "tests/portable.h"
#include "tests/shell/shell_fixture.h"

namespace {

class WindowsDirMadeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        home = windowsDir + "/home";
        missing = home + "/.config/tindo";
        setenv("TINDO_WINDIR", missing.c_str(), 1);
    }
    int16_t Run(const char* commandLine) {
        std::string line = commandLine;
        return WinMain(HINSTANCE(1), HINSTANCE(), line.data(), SW_SHOWNORMAL);
    }
    std::string home;     // inside the fixture's own directory
    std::string missing;  // the Windows directory, not there yet
};

TEST_F(WindowsDirMadeTest, OnlyASaveMakesIt) {
    host.Key(500, 'A', 'a');
    EXPECT_EQ(Run("/s"), 0);
    EXPECT_FALSE(std::filesystem::exists(home)) << "after the saver";

    DialogDriver cancelled(host);
    cancelled.Then("Configuration", [&](HWND) { host.Key(Now() + 1, VK_ESCAPE); });
    EXPECT_EQ(Run("/c"), 0);
    ASSERT_TRUE(cancelled.Done());
    EXPECT_FALSE(std::filesystem::exists(home)) << "after a cancelled dialog";

    DialogDriver saved(host);
    saved.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDOK); });
    EXPECT_EQ(Run("/c"), 0);
    ASSERT_TRUE(saved.Done());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(missing + "/tindo.ini"));
    struct stat status;
    ASSERT_EQ(stat(missing.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

}  // namespace
