// The program's dialog templates: the configuration dialog in its six
// languages, its About box, and the two password dialogs.
#include "src/resources/config_template.h"
#include "src/resources/resources.h"
#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

using namespace resources;

// Lays out the About and password dialogs and registers them together with the configuration
// dialogs. Each item table is wrapped in a DialogTemplate that points to it and counts its rows,
// and RegisterDialogTemplates passes on a table of named entries. Those entries hold only the
// addresses of the templates, so the six defined in other files need not be initialised first.
const DialogItemTemplate kAboutItems[] = {
    {1, "BUTTON", "OK", kDefaultButton, 220, 55, 50, 14},
    {kNoId, "STATIC", "Programming: the Tindo project.\nGraphics: the Tindo project.", kLeftText, 65, 30, 144,
     23},
    {kNoId, "STATIC", "MY_ICON", kIcon, 250, 5, 18, 20},
    {kNoId, "STATIC", "Tindo Alarm Clock 1.0.0 (2026-12-20)\nThe Tindo project, 2026", kCentredText, 6, 4, 239,
     26},
};

// Ids need to be unique only within a dialog: 1010 and 1011 are the password boxes here but check
// boxes in the configuration dialog.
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

// Takes the count from the array's type, so a row added to a table is counted by itself: 4, 6 and
// 3 rows now. A plain pointer does not compile.
template <size_t N>
constexpr int16_t CountOf(const DialogItemTemplate (&)[N]) {
    return static_cast<int16_t>(N);
}

// The icon control's text, "MY_ICON", is the name RegisterArtwork gives the icon, so the two must
// stay the same.
const DialogTemplate kAbout{"About This Screen Saver", kDialogStyle, 0, 0, 275, 76, kDialogFont, kDialogPoints,
                            kAboutItems, CountOf(kAboutItems)};
const DialogTemplate kChangePassword{"Change Password", kDialogStyle, 0, 0, 187, 66, kDialogFont, kDialogPoints,
                                     kChangePasswordItems, CountOf(kChangePasswordItems)};
// DS_SYSMODAL makes the dialog system-modal, which on 16-bit Windows keeps input from other
// windows while it is open.
const DialogTemplate kGetPassword{"Dialog", kDialogStyle | DS_SYSMODAL, 0, 0, 187, 38, kDialogFont, kDialogPoints,
                                  kGetPasswordItems, CountOf(kGetPasswordItems)};

// The data is a DialogTemplate structure, not a packed Windows dialog resource; the size covers
// that structure alone, without the items and texts it points to.
const ResourceEntry kDialogResources[] = {
    {RT_DIALOG, "AppConfigEng", &ConfigTemplateEng, sizeof ConfigTemplateEng},
    {RT_DIALOG, "AppConfigFr", &ConfigTemplateFr, sizeof ConfigTemplateFr},
    {RT_DIALOG, "AppConfigGer", &ConfigTemplateGer, sizeof ConfigTemplateGer},
    {RT_DIALOG, "AppConfigIt", &ConfigTemplateIt, sizeof ConfigTemplateIt},
    {RT_DIALOG, "AppConfigSpn", &ConfigTemplateSpn, sizeof ConfigTemplateSpn},
    {RT_DIALOG, "AppConfigCym", &ConfigTemplateCym, sizeof ConfigTemplateCym},
    {RT_DIALOG, "AppAbout", &kAbout, sizeof kAbout},
    {RT_DIALOG, "ChangePassDlg", &kChangePassword, sizeof kChangePassword},
    {RT_DIALOG, "GetPassword", &kGetPassword, sizeof kGetPassword},
};

}  // namespace

void RegisterDialogTemplates() {
    RegisterResources(kDialogResources, sizeof kDialogResources / sizeof kDialogResources[0]);
}
