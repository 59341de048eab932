#include "src/settings/config_dialog.h"

#include <iterator>

#include "src/diag/diag.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"

namespace {

// Control ids shared by every language's template.
enum : int16_t {
    IdAbout = 1001,
    IdAlarmHours = 1002,
    IdAlarmMinutes = 1003,
    IdAlarmOn = 1004,
    IdKeysPermitted = 1005,
    IdSoundOff = 1008,
    IdChangePassword = 1009,
    IdMoveClock = 1010,
    IdPasswordOn = 1011,
};

constexpr int32_t MinutesOnTheDial = 12 * 60;

const LPCSTR TemplateByLanguage[] = {
    "AppConfigEng", "AppConfigFr", "AppConfigGer", "AppConfigIt", "AppConfigSpn", "AppConfigCym",
};

// Blanks, an optional sign, then digits up to the first other character,
// kept to 16 bits; no digits at all give 0.
int16_t TextToNumber(LPCSTR text) {
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10u + uint32_t(*text - '0');
    }
    if (negative) {
        value = 0u - value;
    }
    return int16_t(uint16_t(value & 0xFFFFu));
}

int16_t ReadNumber(HWND dialog, int16_t id) {
    char text[16] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return TextToNumber(text);
}

void WriteNumber(HWND dialog, int16_t id, int16_t value) {
    char text[16];
    wsprintf(text, "%d", value);
    SetDlgItemText(dialog, id, text);
}

BOOL IsTicked(HWND dialog, int16_t id) { return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) != 0; }

// The setting's value is the tick value.
void SetTick(HWND dialog, int16_t id, WORD value) { SendDlgItemMessage(dialog, id, BM_SETCHECK, value, 0); }

void RunChangePassword(HWND dialog) {
    DialogBox(Instance, "ChangePassDlg", dialog, ChangePasswordProc);
    SetTick(dialog, IdPasswordOn, WORD(Settings.PasswordOn));
}

// Esc reaches the box as Cancel and leaves it open; only OK ends it.
BOOL AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        return 1;
    }
    if (message == WM_COMMAND) {
        if (wParam == IDOK) {
            EndDialog(dialog, 1);
        }
        return 1;
    }
    return 0;
}

void Initialise(HWND dialog) {
    SetTick(dialog, IdPasswordOn, WORD(Settings.PasswordOn));
    SetTick(dialog, IdAlarmOn, WORD(Settings.AlarmOn));
    SetTick(dialog, IdMoveClock, WORD(Settings.MoveClock));
    SetTick(dialog, IdSoundOff, WORD(Settings.SoundOff));
    SetTick(dialog, IdKeysPermitted, WORD(Settings.KeysPermitted));
    WriteNumber(dialog, IdAlarmHours, Settings.AlarmHrs);
    WriteNumber(dialog, IdAlarmMinutes, Settings.AlarmMins);
}

void Store(HWND dialog) {
    Settings.PasswordOn = IsTicked(dialog, IdPasswordOn) ? 1 : 0;
    Settings.AlarmOn = IsTicked(dialog, IdAlarmOn) ? 1 : 0;
    Settings.MoveClock = IsTicked(dialog, IdMoveClock) ? 1 : 0;
    Settings.SoundOff = IsTicked(dialog, IdSoundOff) ? 1 : 0;
    Settings.KeysPermitted = IsTicked(dialog, IdKeysPermitted) ? 1 : 0;
    // The alarm hand shows the time typed with its minutes carried into the
    // hours, on the 12-hour dial; that is the time stored, so that the alarm
    // rings when its hand says (7 h 75 min is 8:15, -1 h 0 min is 11:00).
    int32_t typed = int32_t(ReadNumber(dialog, IdAlarmHours)) * 60 + ReadNumber(dialog, IdAlarmMinutes);
    int32_t onDial = (typed % MinutesOnTheDial + MinutesOnTheDial) % MinutesOnTheDial;
    Settings.AlarmHrs = int16_t(onDial / 60);
    Settings.AlarmMins = int16_t(onDial % 60);
    WriteSettings();
}

BOOL ConfigProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        Initialise(dialog);
        return 1;
    }
    if (message != WM_COMMAND) {
        return 0;
    }
    switch (wParam) {
        case IDOK:
            Store(dialog);
            EndDialog(dialog, 0);
            return 1;
        case IDCANCEL:
            // Throws away every change, a new password included.
            ReadSettings();
            EndDialog(dialog, 0);
            return 1;
        case IdAbout:
            DialogBox(Instance, "AppAbout", dialog, AboutProc);
            return 1;
        case IdChangePassword:
            RunChangePassword(dialog);
            return 1;
        case IdPasswordOn:
            // Unticking only switches the password off and keeps it stored.
            Settings.PasswordOn = IsTicked(dialog, IdPasswordOn) ? 1 : 0;
            if (Settings.PasswordOn) {
                RunChangePassword(dialog);
            }
            return 1;
        default:
            return 0;
    }
}

}  // namespace

void RunConfigDialog(HWND owner) {
    int16_t language = Settings.LanguageIndex;
    LPCSTR name = language >= 0 && language < int16_t(std::size(TemplateByLanguage)) ? TemplateByLanguage[language]
                                                                                      : TemplateByLanguage[0];
    // Only a language without a template falls back to English: a dialog
    // that could not be shown at all (no display) would fail again.
    if (!FindResource(Instance, name, RT_DIALOG)) {
        name = TemplateByLanguage[0];
    }
    DialogBox(Instance, name, owner, ConfigProc);
}
