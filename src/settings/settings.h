// The settings record and the settings file tindo.ini in the Windows directory.
#pragma once

#include "win16/windows.h"

struct SettingsRecord {
    char InstallDir[128];  // where picture files are looked for first
    char Language[32];
    char Password[32];     // the scrambled password
    WORD DebugFlag;        // 0 or 1: the debug trace is on
    UINT Sound;            // read and written back only
    int16_t FrequencyTest; // read and written back only
    int16_t AlarmHrs;      // 12-hour clock, normally 0..11
    int16_t AlarmMins;     // normally 0..59
    int16_t AlarmOn;
    int16_t SoundOff;      // signal the alarm by colour instead of sound
    int16_t MoveClock;     // drift along the figure eight
    int16_t KeysPermitted; // arrow keys may move the alarm while the saver runs
    WORD PasswordOn;
    int16_t AlarmAngle;    // AlarmMins / 2 + AlarmHrs * 30, degrees from twelve o'clock
    int16_t LanguageIndex; // 0..5: the language of the configuration dialog
};

extern SettingsRecord Settings;

struct LanguageCode {
    const char* Code;
    int16_t LanguageIndex;
};

// Searched in order, first match wins: the first two letters of Language
// against Code, without regard to case.
extern const LanguageCode LanguageCodeTable[9];

// Fills Settings from tindo.ini and WIN.INI; missing entries take defaults.
void ReadSettings();
// Re-creates tindo.ini from Settings; a failure is shown to the user and
// leaves the old file as it was.
void WriteSettings();
