/*
 * Holds the one WindowSystem shared by the window code, and the window classes registered in it.
 * RegisterClass refuses an incomplete class or a name already taken with 0, else appends a copy
 * that FindClass finds by name, whatever the case of its letters.
 */
#include <cctype>

#include "win16/user/windows_internal.h"

namespace user {

WindowSystem& windows() {
    static WindowSystem s;
    return s;
}

bool SameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    }
    // Equal only if both names end here: "Edit" and "Edits" differ.
    return *a == *b;
}

const WindowClass* FindClass(LPCSTR name) {
    // A number in place of a name finds nothing.
    if (!name || IS_INTRESOURCE(name)) return nullptr;
    for (auto& c : windows().classes) {
        if (SameName(c->name.c_str(), name)) return c.get();
    }
    return nullptr;
}

}  // namespace user

ATOM RegisterClass(const WNDCLASS* windowClass) {
    if (!windowClass || !windowClass->lpfnWndProc || !windowClass->lpszClassName ||
        IS_INTRESOURCE(windowClass->lpszClassName) || windowClass->lpszClassName[0] == '\0' ||
        user::FindClass(windowClass->lpszClassName) || windowClass->cbWndExtra < 0) {
        return 0;
    }
    auto& classes = user::windows().classes;
    // Atoms count up from 0xC000 in order of registration, so this limit makes 0xEFFF the last
    // one.
    if (classes.size() >= 0x3000) return 0;
    auto c = std::make_unique<user::WindowClass>();
    c->name = windowClass->lpszClassName;
    c->style = windowClass->style;
    c->proc = windowClass->lpfnWndProc;
    c->icon = windowClass->hIcon;
    c->cursor = windowClass->hCursor;
    c->instance = windowClass->hInstance;
    c->windowExtra = windowClass->cbWndExtra;
    classes.push_back(std::move(c));
    // Atoms of registered names live in 0xC000..0xFFFF.
    return static_cast<ATOM>(0xC000 + classes.size() - 1);
}
