// The saver's own password: the scrambler, the Change Password dialog, and
// the prompt that guards closing the saver.
#pragma once

#include "win16/windows.h"

// What was typed at the prompt, scrambled once the prompt is confirmed.
extern char TypedPassword[32];

// Replaces a password of at most 15 characters by its scrambled form of twice
// its length; the buffer must hold 2n + 1 characters.
void ScramblePassword(LPSTR password);

// 1 when the saver may close: the password is off, or the one typed at the
// prompt matches.
BOOL CheckPassword(HWND owner);

// Procedures of the templates "ChangePassDlg" and "GetPassword".
BOOL ChangePasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PasswordPromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
