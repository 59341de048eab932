// "AppConfigEng": the configuration dialog in English.
#include "src/resources/config_template.h"

namespace resources {

namespace {

// Supplies the English wording and builds the dialog template from it. The literals are plain
// ASCII, whose bytes are the same in code page 1252, so they need no _ansi; an accent or curly
// quote added here would. The two edit boxes have no line, as MakeConfigItems starts them empty.
constexpr ConfigTexts kTexts{
    "Configuration",
    "OK",
    "Cancel",
    "About...",
    "Change Password",
    "Password On",
    "Set the alarm below. Remember that the alarm works on a 12 hour clock, and only works if the screensaver is "
    "actually running.",
    "hours",
    "mins",
    "Alarm On",
    "Allow the use of arrow keys to set the alarm",
    "Check the box below if you want to use the arrow keys to move the alarm hand and turn the alarm on and off. "
    "The alarm is ON when the alarm hand is visible.",
    "The left and right keys set the alarm, and the up and down keys turn it on and off. In addition, the + and - "
    "keys on the numeric keypad will move the alarm hands faster.",
    "Check the box below if you want the alarm to change the screen colour rather than playing a sound (it will do "
    "this anyway if you don't have a sound card).",
    "No alarm sound, use screen colour instead.",
    "Alarm Settings",
    "Password Settings",
    "Normally, the clock stays in the middle of the screen. To make it drift around the screen, check the box "
    "below.",
    "Make the clock drift around the screen",
};

}  // namespace

// A const would be private to this file; the extern declaration in config_template.h lets
// dialogs.cpp refer to it.
const DialogTemplate ConfigTemplateEng = kConfigTemplate<kTexts, kEnglishLayout>;

}  // namespace resources
