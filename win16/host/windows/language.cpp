// The user's language on Windows: the language of their desktop, as set in
// Windows' own settings.
#include "win16/host/language.h"

#include <windows.h>

namespace host::language {

std::string UserLanguage() {
    wchar_t name[9] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (GetLocaleInfoW(locale, LOCALE_SISO639LANGNAME, name, 9) <= 0) return std::string();
    std::string code;
    for (const wchar_t* c = name; *c; ++c) {
        if (*c >= L'A' && *c <= L'Z') {
            code += static_cast<char>(*c - L'A' + 'a');
        } else if (*c >= L'a' && *c <= L'z') {
            code += static_cast<char>(*c);
        } else {
            return std::string();
        }
    }
    return code;
}

}  // namespace host::language
