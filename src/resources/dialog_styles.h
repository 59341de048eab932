// Inside the resources: the window styles the dialog templates are made of.
#pragma once

#include "win16/windows.h"

namespace resources {

// Bundles Windows style bits by kind of control, so that a kind looks and behaves alike in each
// dialog template. The kinds that take keyboard input carry WS_TABSTOP; texts, group boxes and
// icons do not.
inline constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kPushButton = BS_PUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr DWORD kNumberBox = ES_LEFT | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
inline constexpr DWORD kPasswordBox = ES_LEFT | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kLeftText = SS_LEFT | WS_GROUP;
inline constexpr DWORD kCentredText = SS_CENTER | WS_GROUP;
inline constexpr DWORD kGroupBox = BS_GROUPBOX;
inline constexpr DWORD kIcon = SS_ICON;
// Several controls of one dialog share this id, so it cannot pick out one of them.
inline constexpr int16_t kNoId = -1;

inline constexpr const char* kDialogFont = "MS Sans Serif";
inline constexpr int16_t kDialogPoints = 8;

}  // namespace resources
