// The string table: the numbered message texts and the password scramble key.
#include "src/resources/resources.h"
#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

// The texts are arrays rather than pointers, because the table below takes their size with sizeof.
constexpr char NoWindowsDirectory[] = "I can't find your Windows directory!";
constexpr char NoWinG[] = "I can't load the WinG library! Either it's not installed or there isn't enough memory for it.";
constexpr char NoWinGFunction[] = "I can't find a function in WinG!";
constexpr char NoWindowClass[] = "I can't register the window class. Perhaps there isn't enough memory?";
constexpr char CannotSave[] = "I can't save your settings!";
// Changing the key makes every stored password unreadable.
constexpr char ScrambleKey[] = "Qz7Hv2Lk9Tw4Xp1Mb8Rn5Cy3Fg6Ju0Sd*Ea#Ko@Wi+Ph=Zt%Ny&Gm!Vr?Bq";
// The count leaves out the closing NUL. ScramblePassword pairs password and key characters by
// index.
static_assert(sizeof ScrambleKey - 1 == 59);

// The size counts the closing NUL: the WinG function text has 32 characters and is entered as 33
// bytes.
#define STRING_ENTRY(number, text) {RT_STRING, MAKEINTRESOURCE(number), text, sizeof text}

// Other code asks for these by number: WriteSettings shows 1 and 100, and ScramblePassword loads
// 2029, so renumber both sides together.
const ResourceEntry Strings[] = {
    STRING_ENTRY(1, NoWindowsDirectory),
    STRING_ENTRY(2, NoWinG),
    STRING_ENTRY(3, NoWinGFunction),
    STRING_ENTRY(4, NoWinGFunction),
    STRING_ENTRY(5, NoWinGFunction),
    STRING_ENTRY(6, NoWinGFunction),
    STRING_ENTRY(7, NoWinGFunction),
    STRING_ENTRY(8, NoWindowClass),
    STRING_ENTRY(100, CannotSave),
    STRING_ENTRY(2029, ScrambleKey),
};

#undef STRING_ENTRY

}  // namespace

void RegisterStringTable() { RegisterResources(Strings, sizeof Strings / sizeof Strings[0]); }
