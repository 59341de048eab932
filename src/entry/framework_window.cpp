#include "src/entry/framework_window.h"

#include <cstdint>
#include <cstring>

namespace {

// An X window id as the frameworks write it: decimal, or hexadecimal after
// 0x. X ids fit in 29 bits; 0 is no window.
bool ReadWindowId(const char* text, unsigned long* id) {
    unsigned base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text += 2;
    }
    if (*text == 0) {
        return false;
    }
    uint64_t value = 0;
    for (; *text; ++text) {
        unsigned digit;
        char c = *text;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        value = value * base + digit;
        if (value > UINT32_MAX) {
            return false;
        }
    }
    *id = static_cast<unsigned long>(value);
    return value != 0;
}

// XScreenSaver 6 writes its hacks' options with two dashes, older
// frameworks with one.
bool IsOption(const char* word, const char* name) {
    if (word[0] == '-' && word[1] == '-') {
        ++word;
    }
    return std::strcmp(word, name) == 0;
}

}  // namespace

FrameworkWindow FindFrameworkWindow(int argc, const char* const* argv, const char* xscreensaverWindow) {
    FrameworkWindow found;
    for (int i = 1; i < argc; ++i) {
        if (IsOption(argv[i], "-root")) {
            found.given = true;
            // XScreenSaver names its own window; without one, the desktop's.
            if (xscreensaverWindow && *xscreensaverWindow && !ReadWindowId(xscreensaverWindow, &found.id)) {
                found.error = std::string("XSCREENSAVER_WINDOW is not a window id: ") + xscreensaverWindow;
                return found;
            }
        } else if (IsOption(argv[i], "-window-id")) {
            found.given = true;
            if (i + 1 >= argc) {
                found.error = "-window-id needs a window id (decimal, or hexadecimal after 0x)";
                return found;
            }
            ++i;
            if (!ReadWindowId(argv[i], &found.id)) {
                found.error = std::string("-window-id: not a window id: ") + argv[i];
                return found;
            }
        }
    }
    return found;
}
