// A profile file: every entry the saver asks for looked up in the bytes in
// memory (the profile reader's own entry for text), then the same bytes as
// tindo.ini through ReadSettings, WriteSettings and ReadSettings again.
// Oracles: the file-based read agrees with the in-memory one, and what the
// saver writes reads back as the settings it wrote.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "src/resources/resources.h"
#include "src/settings/settings.h"
#include "tests/fuzz/scratch_files.h"
#include "win16/kernel/profile_reader.h"
#include "win16/user/testing.h"

namespace {

const char* const MainKeys[] = {"InstallDir", "Language", "Password",  "DebugFlag", "Sound",
                                "FrequencyTest", "AlarmHrs", "AlarmMins", "AlarmOn",  "SoundOff",
                                "MoveClock",  "KeysPermitted", "PasswordOn"};

[[noreturn]] void Fail(const char* what, const std::string& got, const std::string& wanted) {
    std::fprintf(stderr, "profile fuzz: %s: got \"%s\", expected \"%s\"\n", what, got.c_str(), wanted.c_str());
    std::abort();
}

// What ReadSettings keeps of a text entry: the value cut to its field,
// without the blanks the cut leaves at its end.
std::string AsRead(std::string_view text, const char* key, const char* defaultText, size_t fieldSize) {
    std::string value;
    if (!kernel::FindProfileEntryInText(text, "Main", key, &value)) value = defaultText;
    value.resize(std::min(value.size(), fieldSize - 1));
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return value;
}

void ExpectSame(const char* what, const std::string& got, const std::string& wanted) {
    if (got != wanted) Fail(what, got, wanted);
}

void ExpectSame(const char* what, long got, long wanted) {
    if (got != wanted) Fail(what, std::to_string(got), std::to_string(wanted));
}

struct Setup {
    ScratchFiles scratch;
    host::HeadlessHost* host;
    Setup() {
        setenv("TINDO_WINDIR", scratch.path().c_str(), 1);
        host = &FreshHeadlessHost();
        RegisterProgramResources();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string value;
    for (const char* key : MainKeys) kernel::FindProfileEntryInText(text, "Main", key, &value);
    kernel::FindProfileEntryInText(text, "Intl", "sLanguage", &value);

    setup.scratch.Write("tindo.ini", data, size);
    std::memset(&Settings, 0, sizeof Settings);
    ReadSettings();
    ExpectSame("InstallDir", Settings.InstallDir, AsRead(text, "InstallDir", "c:\\ssaver", 128));
    ExpectSame("Language", Settings.Language, AsRead(text, "Language", "eng", 32));
    ExpectSame("Password", Settings.Password, AsRead(text, "Password", "", 32));

    const SettingsRecord first = Settings;
    WriteSettings();
    if (!setup.host->Messages().empty()) Fail("WriteSettings", setup.host->Messages().back().text, "no message");
    std::memset(&Settings, 0, sizeof Settings);
    Settings.LanguageIndex = first.LanguageIndex;
    ReadSettings();
    ExpectSame("InstallDir written", Settings.InstallDir, first.InstallDir);
    ExpectSame("Language written", Settings.Language, first.Language);
    ExpectSame("Password written", Settings.Password, first.Password);
    ExpectSame("DebugFlag written", Settings.DebugFlag, first.DebugFlag);
    ExpectSame("Sound written", Settings.Sound, first.Sound);
    ExpectSame("FrequencyTest written", Settings.FrequencyTest, first.FrequencyTest);
    // An hour of 12 or more is taken down by 12 once on every read.
    ExpectSame("AlarmHrs written", Settings.AlarmHrs, first.AlarmHrs >= 12 ? first.AlarmHrs - 12 : first.AlarmHrs);
    ExpectSame("AlarmMins written", Settings.AlarmMins, first.AlarmMins);
    ExpectSame("AlarmOn written", Settings.AlarmOn, first.AlarmOn);
    ExpectSame("SoundOff written", Settings.SoundOff, first.SoundOff);
    ExpectSame("MoveClock written", Settings.MoveClock, first.MoveClock);
    ExpectSame("KeysPermitted written", Settings.KeysPermitted, first.KeysPermitted);
    // PasswordOn is written as 0 or 1.
    ExpectSame("PasswordOn written", Settings.PasswordOn, first.PasswordOn != 0);
    ExpectSame("LanguageIndex written", Settings.LanguageIndex, first.LanguageIndex);
    return 0;
}
