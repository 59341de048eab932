// Writes that fail through POSIX's own means: a directory without its write
// bit (on Windows a folder's read-only mark does not stop new names in it)
// and a file size limit.
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "tests/settings/write_settings_fixture.h"

namespace {

TEST_F(WriteSettingsTest, AReadOnlyWindowsDirectoryIsMessage100) {
    OwnerPermissions permissions;
    WriteIni(OldFile);
    std::filesystem::permissions(windir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string said = Write();
    std::filesystem::permissions(windir.path(), std::filesystem::perms::owner_all);
    ExpectNothingChanged(said, CannotSave);
}

// A file size limit makes the writes fail part-way, whoever runs the test.
TEST_F(WriteSettingsTest, AWriteThatFailsPartWayIsMessage100) {
    WriteIni(OldFile);
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string said = Write();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    ExpectNothingChanged(said, CannotSave);
}

}  // namespace
