#include "src/diag/diag.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

namespace {

template <class Proc>
bool Bind(Proc* slot, LPCSTR name, int16_t messageWhenMissing) {
    FARPROC address = GetProcAddress(WinGModule, name);
    if (!address) {
        ShowMessage(messageWhenMissing);
        return false;
    }
    *slot = reinterpret_cast<Proc>(address);
    return true;
}

}  // namespace

BOOL BindWinG() {
    // The saver never calls WinGSetDIBColorTable, but a library without it is
    // not a WinG it trusts.
    return Bind(&WinGBitBlt, "WinGBitBlt", 3) && Bind(&WinGCreateBitmap, "WinGCreateBitmap", 4) &&
           Bind(&WinGRecommendDIBFormat, "WinGRecommendDIBFormat", 5) &&
           Bind(&WinGCreateDC, "WinGCreateDC", 6) && Bind(&WinGSetDIBColorTable, "WinGSetDIBColorTable", 7);
}
