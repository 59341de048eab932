// Saving where another user can write the Windows directory: whatever they
// left under tindo.ini.new (a link, a file of theirs, a directory) is never
// written through; the settings are saved beside it or the save is refused
// with the usual message, and what they pointed at stays as it was. Links
// and another user's files are POSIX's; a Windows build leaves this out.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/settings/write_settings_fixture.h"

namespace {

const char* const VictimText = "the victim's own lines\n";
constexpr uid_t Nobody = 65534;

enum class Plant { LinkToVictim, DanglingLink, HardLinkOfAnotherOwner, Directory, IniIsLinkToVictim };

const char* const PlantNames[] = {"LinkToVictim", "DanglingLink", "HardLinkOfAnotherOwner", "Directory",
                                  "IniIsLinkToVictim"};

struct PlantCase {
    const char* what;
    Plant plant;
    bool saved;  // else refused with the message
};

void PrintTo(const PlantCase& c, std::ostream* out) { *out << c.what; }

class PlantedNameTest : public SettingsTest, public ::testing::WithParamInterface<PlantCase> {
protected:
    std::string Victim() const { return elsewhere / "victim.txt"; }
    void PlantIt(Plant plant) {
        const std::string planted = windir / "tindo.ini.new";
        switch (plant) {
        case Plant::LinkToVictim:
            std::filesystem::create_symlink(Victim(), planted);
            break;
        case Plant::DanglingLink:
            std::filesystem::create_symlink(elsewhere / "made.txt", planted);
            break;
        case Plant::HardLinkOfAnotherOwner:
            // The same file under both names: writing through the planted
            // one would change the victim.
            std::filesystem::create_hard_link(Victim(), planted);
            if (RunningAsRoot()) {
                ASSERT_EQ(chown(Victim().c_str(), Nobody, Nobody), 0);
            }
            break;
        case Plant::Directory:
            std::filesystem::create_directory(planted);
            std::filesystem::create_hard_link(Victim(), planted + "/inside");
            break;
        case Plant::IniIsLinkToVictim:
            std::filesystem::remove(windir / "tindo.ini");
            std::filesystem::create_symlink(Victim(), windir / "tindo.ini");
            break;
        }
    }
    ScratchDir elsewhere;
};

TEST_P(PlantedNameTest, NothingPlantedIsWrittenThrough) {
    const PlantCase& c = GetParam();
    WriteIni(OldFile);
    WriteWholeFile(Victim(), VictimText);
    std::filesystem::permissions(Victim(), std::filesystem::perms(0644));
    PlantIt(c.plant);
    struct stat before;
    ASSERT_EQ(stat(Victim().c_str(), &before), 0);

    std::memset(&Settings, 0, sizeof Settings);
    Settings.AlarmMins = 17;
    const std::string said = Write();

    EXPECT_EQ(ReadWholeFile(Victim()), VictimText) << c.what;
    struct stat after;
    ASSERT_EQ(stat(Victim().c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "made.txt")) << c.what;
    struct stat ini;
    ASSERT_EQ(lstat((windir / "tindo.ini").c_str(), &ini), 0) << c.what;
    if (c.saved) {
        EXPECT_EQ(said, "") << c.what;
        EXPECT_TRUE(S_ISREG(ini.st_mode)) << c.what << ": a file of its own, not a link";
        EXPECT_EQ(ini.st_mode & 0777, 0600u) << c.what;
        EXPECT_NE(ini.st_ino, after.st_ino) << c.what;
        EXPECT_NE(Ini().find("\r\nAlarmMins = 17\r\n"), std::string::npos) << c.what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(windir / "tindo.ini.new"))) << c.what;
    } else {
        EXPECT_EQ(said, CannotSave) << c.what;
        EXPECT_EQ(Ini(), OldFile) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plants, PlantedNameTest,
    ::testing::Values(PlantCase{"a link to the victim", Plant::LinkToVictim, true},
                      PlantCase{"a link to where a file would be made", Plant::DanglingLink, true},
                      PlantCase{"another owner's file, linked to the victim", Plant::HardLinkOfAnotherOwner, true},
                      PlantCase{"a directory", Plant::Directory, false},
                      PlantCase{"tindo.ini itself a link to the victim", Plant::IniIsLinkToVictim, true}),
    [](const auto& info) { return std::string(PlantNames[static_cast<int>(info.param.plant)]); });

}  // namespace
