// ReadSettings: the record from tindo.ini, with WIN.INI's language as default.
#include "src/settings/settings.h"

namespace {

constexpr const char* FileName = "tindo.ini";
constexpr const char* Section = "Main";

int16_t ReadInt(LPCSTR key, int16_t defaultValue) {
    return static_cast<int16_t>(GetPrivateProfileInt(Section, key, defaultValue, FileName));
}

// Reads a text entry into its field. A value longer than the field is cut
// to it, and the blanks the cut leaves at its end go as a value's end blanks
// always do: "Key = %s" could not write them back.
void ReadText(LPCSTR key, LPCSTR defaultText, char* field, int16_t size) {
    int16_t length = GetPrivateProfileString(Section, key, defaultText, field, size, FileName);
    while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\t')) field[--length] = '\0';
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameCode(const char* language, const char* code) {
    return language[0] != '\0' && Lower(language[0]) == Lower(code[0]) && language[1] != '\0' &&
           Lower(language[1]) == Lower(code[1]);
}

// No match keeps the index the dialog was last shown in.
void ChooseLanguage() {
    for (const LanguageCode& row : LanguageCodeTable) {
        if (SameCode(Settings.Language, row.Code)) {
            Settings.LanguageIndex = row.LanguageIndex;
            return;
        }
    }
}

}  // namespace

void ReadSettings() {
    char systemLanguage[32];
    GetProfileString("Intl", "sLanguage", "eng", systemLanguage, sizeof systemLanguage);
    ReadText("InstallDir", "c:\\ssaver", Settings.InstallDir, sizeof Settings.InstallDir);
    ReadText("Language", systemLanguage, Settings.Language, sizeof Settings.Language);
    // No stored password: the empty text, which the empty password scrambles to.
    ReadText("Password", "", Settings.Password, sizeof Settings.Password);
    Settings.DebugFlag = ReadInt("DebugFlag", 0) != 0 ? 1 : 0;
    Settings.Sound = static_cast<UINT>(ReadInt("Sound", 1));
    Settings.FrequencyTest = ReadInt("FrequencyTest", 162);
    Settings.AlarmHrs = ReadInt("AlarmHrs", 0);
    Settings.AlarmMins = ReadInt("AlarmMins", 0);
    Settings.AlarmOn = ReadInt("AlarmOn", 0);
    Settings.SoundOff = ReadInt("SoundOff", 0);
    Settings.MoveClock = ReadInt("MoveClock", 0);
    Settings.KeysPermitted = ReadInt("KeysPermitted", 0);
    if (Settings.AlarmHrs >= 12) Settings.AlarmHrs = static_cast<int16_t>(Settings.AlarmHrs - 12);
    Settings.AlarmAngle = static_cast<int16_t>(Settings.AlarmMins / 2 + Settings.AlarmHrs * 30);
    Settings.PasswordOn = static_cast<WORD>(ReadInt("PasswordOn", 0));
    ChooseLanguage();
}
