// Message texts from the string table, and the error box that shows them.
#include "src/diag/diag.h"

char MessageText[256];

LPSTR LoadMessageText(int16_t number) {
    if (LoadString(Instance, static_cast<UINT>(number), MessageText, sizeof MessageText) == 0) {
        wsprintf(MessageText, "<string %d not found>", number);
    }
    return MessageText;
}

void ShowMessage(int16_t number) {
    MessageBox(HWND(), LoadMessageText(number), "Tindo Clock Screensaver", MB_ICONERROR);
}
