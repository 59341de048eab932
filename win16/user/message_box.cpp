// Message boxes, for now as one line on standard error: "caption: text".
#include <cstdio>
#include <cstring>

#include "win16/user/user.h"

int16_t MessageBox(HWND, LPCSTR text, LPCSTR caption, UINT) {
    const char* body = text ? text : "";
    size_t length = std::strlen(body);
    bool endsLine = length > 0 && body[length - 1] == '\n';
    std::fprintf(stderr, "%s: %s%s", caption ? caption : "", body, endsLine ? "" : "\n");
    std::fflush(stderr);
    return IDOK;
}
