// Inside the resources: the configuration dialog, one template per language.
// Every language has the same controls with the same ids, styles and tab
// order, since one dialog procedure serves them all; only the texts and,
// where a translation needs the room, the positions and sizes differ.
#pragma once

#include <array>

#include "src/resources/dialog_styles.h"

namespace resources {

// ANSI texts, in the controls' tab order.
struct ConfigTexts {
    LPCSTR caption;
    LPCSTR ok;
    LPCSTR cancel;
    LPCSTR about;
    LPCSTR changePassword;
    LPCSTR passwordOn;
    LPCSTR alarmIntro;
    LPCSTR hours;
    LPCSTR minutes;
    LPCSTR alarmOn;
    LPCSTR keysPermitted;
    LPCSTR keysIntro;
    LPCSTR keysHelp;
    LPCSTR soundOffIntro;
    LPCSTR soundOff;
    LPCSTR alarmGroup;
    LPCSTR passwordGroup;
    LPCSTR moveClockIntro;
    LPCSTR moveClock;
};

// Dialog units.
struct Place {
    int16_t x, y, cx, cy;
};

struct ConfigLayout {
    int16_t cx, cy;
    Place ok, cancel, about, changePassword, passwordOn, alarmIntro, hoursBox, minutesBox, hours, minutes, alarmOn,
        keysPermitted, keysIntro, keysHelp, soundOffIntro, soundOff, alarmGroup, passwordGroup, moveClockIntro,
        moveClock;
};

// The English layout; the translations start from it. The labels above the
// two edit boxes are a line of the dialog font high.
inline constexpr ConfigLayout kEnglishLayout{
    395, 278,
    {325, 105, 50, 14},  // OK
    {325, 125, 50, 14},  // Cancel
    {325, 145, 50, 14},  // About...
    {310, 35, 70, 14},   // Change Password
    {310, 20, 70, 10},   // Password On
    {15, 20, 225, 20},   // the alarm's explanation
    {15, 50, 20, 12},    // hours box
    {50, 50, 20, 12},    // minutes box
    {15, 40, 20, 9},     // "hours"
    {50, 40, 20, 9},     // "mins"
    {80, 50, 51, 10},    // Alarm On
    {15, 140, 170, 10},  // arrow keys box
    {15, 81, 245, 24},   // the arrow keys' explanation
    {15, 110, 240, 30},  // what the keys do
    {15, 161, 230, 25},  // the colour alarm's explanation
    {15, 191, 265, 10},  // colour alarm box
    {5, 10, 296, 261},   // "Alarm Settings"
    {305, 5, 85, 60},    // "Password Settings"
    {15, 215, 240, 20},  // the drift's explanation
    {15, 240, 205, 10},  // drift box
};

// The translations' layout: the English rows, with the explanations and
// the check boxes across the whole group box, room for longer labels, and
// a wider password group and buttons.
inline constexpr ConfigLayout kTranslatedLayout{
    420, 278,
    {332, 105, 60, 14},  // OK
    {332, 125, 60, 14},  // Cancel
    {332, 145, 60, 14},  // About...
    {317, 35, 92, 14},   // Change Password
    {317, 20, 92, 10},   // Password On
    {15, 20, 280, 20},   // the alarm's explanation
    {15, 50, 20, 12},    // hours box
    {50, 50, 20, 12},    // minutes box
    {15, 40, 30, 9},     // "hours"
    {50, 40, 28, 9},     // "mins"
    {80, 50, 100, 10},   // Alarm On
    {15, 140, 280, 10},  // arrow keys box
    {15, 81, 280, 27},   // the arrow keys' explanation
    {15, 110, 280, 30},  // what the keys do
    {15, 161, 280, 25},  // the colour alarm's explanation
    {15, 191, 280, 10},  // colour alarm box
    {5, 10, 300, 261},   // "Alarm Settings"
    {310, 5, 105, 60},   // "Password Settings"
    {15, 215, 280, 20},  // the drift's explanation
    {15, 240, 280, 10},  // drift box
};

inline constexpr int16_t kConfigItemCount = 20;
using ConfigItems = std::array<DialogItemTemplate, kConfigItemCount>;

constexpr DialogItemTemplate Item(int16_t id, LPCSTR className, LPCSTR text, DWORD style, const Place& at) {
    return DialogItemTemplate{id, className, text, style, at.x, at.y, at.cx, at.cy};
}

constexpr ConfigItems MakeConfigItems(const ConfigTexts& t, const ConfigLayout& l) {
    return ConfigItems{{
        Item(1, "BUTTON", t.ok, kDefaultButton, l.ok),
        Item(2, "BUTTON", t.cancel, kPushButton, l.cancel),
        Item(1001, "BUTTON", t.about, kPushButton, l.about),
        Item(1009, "BUTTON", t.changePassword, kPushButton, l.changePassword),
        Item(1011, "BUTTON", t.passwordOn, kCheckBox, l.passwordOn),
        Item(kNoId, "STATIC", t.alarmIntro, kLeftText, l.alarmIntro),
        Item(1002, "EDIT", "", kNumberBox, l.hoursBox),
        Item(1003, "EDIT", "", kNumberBox, l.minutesBox),
        Item(kNoId, "STATIC", t.hours, kLeftText, l.hours),
        Item(kNoId, "STATIC", t.minutes, kLeftText, l.minutes),
        Item(1004, "BUTTON", t.alarmOn, kCheckBox, l.alarmOn),
        Item(1005, "BUTTON", t.keysPermitted, kCheckBox, l.keysPermitted),
        Item(kNoId, "STATIC", t.keysIntro, kLeftText, l.keysIntro),
        Item(kNoId, "STATIC", t.keysHelp, kLeftText, l.keysHelp),
        Item(kNoId, "STATIC", t.soundOffIntro, kLeftText, l.soundOffIntro),
        Item(1008, "BUTTON", t.soundOff, kCheckBox, l.soundOff),
        Item(kNoId, "BUTTON", t.alarmGroup, kGroupBox, l.alarmGroup),
        Item(kNoId, "BUTTON", t.passwordGroup, kGroupBox, l.passwordGroup),
        Item(kNoId, "STATIC", t.moveClockIntro, kLeftText, l.moveClockIntro),
        Item(1010, "BUTTON", t.moveClock, kCheckBox, l.moveClock),
    }};
}

template <const ConfigTexts& Texts, const ConfigLayout& Layout>
inline constexpr ConfigItems kConfigItems = MakeConfigItems(Texts, Layout);

// The template of a language's texts in a layout.
template <const ConfigTexts& Texts, const ConfigLayout& Layout>
inline constexpr DialogTemplate kConfigTemplate{
    Texts.caption, kDialogStyle, 0, 0, Layout.cx, Layout.cy, kDialogFont, kDialogPoints,
    kConfigItems<Texts, Layout>.data(), kConfigItemCount,
};

// The templates "AppConfigEng", "AppConfigFr", "AppConfigGer", "AppConfigIt",
// "AppConfigSpn" and "AppConfigCym".
extern const DialogTemplate ConfigTemplateEng;
extern const DialogTemplate ConfigTemplateFr;
extern const DialogTemplate ConfigTemplateGer;
extern const DialogTemplate ConfigTemplateIt;
extern const DialogTemplate ConfigTemplateSpn;
extern const DialogTemplate ConfigTemplateCym;

}  // namespace resources
