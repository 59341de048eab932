// The program's dialog templates: the configuration dialog, its About box,
// and the two password dialogs.
#include "src/resources/resources.h"
#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kPushButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kNumberBox = ES_LEFT | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kPasswordBox = ES_LEFT | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kLeftText = SS_LEFT | WS_GROUP;
constexpr DWORD kCentredText = SS_CENTER | WS_GROUP;
constexpr DWORD kGroupBox = BS_GROUPBOX;
constexpr DWORD kIcon = SS_ICON;
constexpr int16_t kNoId = -1;

const DialogItemTemplate kConfigItems[] = {
    {1, "BUTTON", "OK", kDefaultButton, 325, 105, 50, 14},
    {2, "BUTTON", "Cancel", kPushButton, 325, 125, 50, 14},
    {1001, "BUTTON", "About...", kPushButton, 325, 145, 50, 14},
    {1009, "BUTTON", "Change Password", kPushButton, 310, 35, 70, 14},
    {1011, "BUTTON", "Password On", kCheckBox, 310, 20, 70, 10},
    {kNoId, "STATIC",
     "Set the alarm below. Remember that the alarm works on a 12 hour clock, and only works if the "
     "screensaver is actually running.",
     kLeftText, 15, 20, 225, 20},
    {1002, "EDIT", "", kNumberBox, 15, 50, 20, 12},
    {1003, "EDIT", "", kNumberBox, 50, 50, 20, 12},
    {kNoId, "STATIC", "hours", kLeftText, 15, 41, 20, 7},
    {kNoId, "STATIC", "mins", kLeftText, 50, 41, 14, 7},
    {1004, "BUTTON", "Alarm On", kCheckBox, 80, 50, 51, 10},
    {1005, "BUTTON", "Allow the use of arrow keys to set the alarm", kCheckBox, 15, 140, 155, 10},
    {kNoId, "STATIC",
     "Check the box below if you want to use the arrow keys to move the alarm hand and turn the alarm on "
     "and off. The alarm is ON when the alarm hand is visible.",
     kLeftText, 15, 81, 245, 24},
    {kNoId, "STATIC",
     "The left and right keys set the alarm, and the up and down keys turn it on and off. In addition, the "
     "+ and - keys on the numeric keypad will move the alarm hands faster.",
     kLeftText, 15, 110, 240, 30},
    {kNoId, "STATIC",
     "Check the box below if you want the alarm to change the screen colour rather than playing a sound "
     "(it will do this anyway if you don't have a sound card).",
     kLeftText, 15, 161, 230, 25},
    {1008, "BUTTON", "No alarm sound, use screen colour instead.", kCheckBox, 15, 191, 265, 10},
    {kNoId, "BUTTON", "Alarm Settings", kGroupBox, 5, 10, 296, 261},
    {kNoId, "BUTTON", "Password Settings", kGroupBox, 305, 5, 85, 60},
    {kNoId, "STATIC",
     "Normally, the clock stays in the middle of the screen. To make it drift around the screen, check "
     "the box below.",
     kLeftText, 15, 215, 240, 20},
    {1010, "BUTTON", "Make the clock drift around the screen", kCheckBox, 15, 240, 205, 10},
};

const DialogItemTemplate kAboutItems[] = {
    {1, "BUTTON", "OK", kDefaultButton, 220, 55, 50, 14},
    {kNoId, "STATIC", "Programming: the Tindo project.\nGraphics: the Tindo project.", kLeftText, 65, 30, 144,
     23},
    {kNoId, "STATIC", "MY_ICON", kIcon, 250, 5, 18, 20},
    {kNoId, "STATIC", "Tindo Alarm Clock 1.0.0 (2026-12-20)\nThe Tindo project, 2026", kCentredText, 6, 4, 239,
     26},
};

const DialogItemTemplate kChangePasswordItems[] = {
    {1010, "EDIT", "", kPasswordBox, 5, 15, 122, 12},
    {1011, "EDIT", "", kPasswordBox, 5, 40, 122, 12},
    {1, "BUTTON", "OK", kPushButton, 131, 6, 50, 14},
    {2, "BUTTON", "Cancel", kPushButton, 131, 23, 50, 14},
    {1012, "STATIC", "New password:", kLeftText, 5, 5, 121, 10},
    {1013, "STATIC", "Verify password:", kLeftText, 5, 30, 121, 10},
};

const DialogItemTemplate kGetPasswordItems[] = {
    {1009, "EDIT", "", kPasswordBox, 5, 20, 120, 13},
    {1, "BUTTON", "OK", kPushButton, 131, 19, 50, 14},
    {kNoId, "STATIC", "Click in the box and type your password", kLeftText, 5, 5, 170, 10},
};

template <size_t N>
constexpr int16_t CountOf(const DialogItemTemplate (&)[N]) {
    return static_cast<int16_t>(N);
}

const DialogTemplate kConfig{"Configuration", kDialogStyle, 0, 0, 395, 278, "MS Sans Serif", 8,
                             kConfigItems, CountOf(kConfigItems)};
const DialogTemplate kAbout{"About This Screen Saver", kDialogStyle, 0, 0, 275, 76, "MS Sans Serif", 8,
                            kAboutItems, CountOf(kAboutItems)};
const DialogTemplate kChangePassword{"Change Password", kDialogStyle, 0, 0, 187, 66, "MS Sans Serif", 8,
                                     kChangePasswordItems, CountOf(kChangePasswordItems)};
const DialogTemplate kGetPassword{"Dialog", kDialogStyle | DS_SYSMODAL, 0, 0, 187, 38, "MS Sans Serif", 8,
                                  kGetPasswordItems, CountOf(kGetPasswordItems)};

const ResourceEntry kDialogResources[] = {
    {RT_DIALOG, "AppConfigEng", &kConfig, sizeof kConfig},
    {RT_DIALOG, "AppAbout", &kAbout, sizeof kAbout},
    {RT_DIALOG, "ChangePassDlg", &kChangePassword, sizeof kChangePassword},
    {RT_DIALOG, "GetPassword", &kGetPassword, sizeof kGetPassword},
};

}  // namespace

void RegisterDialogTemplates() {
    RegisterResources(kDialogResources, sizeof kDialogResources / sizeof kDialogResources[0]);
}
