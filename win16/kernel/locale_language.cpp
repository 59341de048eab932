// A desktop user's language lives in the locale, not in a win.ini they never
// wrote: what Windows would have set up at installation is read from there.
#include "win16/kernel/locale_language.h"

#include <cstdlib>
#include <string_view>
#include <strings.h>

namespace kernel {

namespace {

struct LanguageName {
    const char* locale;   // ISO 639-1, as locale names begin
    const char* windows;  // as [Intl] sLanguage holds it
};

constexpr LanguageName kLanguages[] = {
    {"en", "eng"}, {"fr", "fra"}, {"de", "deu"}, {"it", "ita"}, {"es", "esp"}, {"cy", "cym"},
};

// The locale in force for messages: an empty variable counts as unset.
const char* MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return "";
}

}  // namespace

bool IsLanguageEntry(LPCSTR section, LPCSTR key) {
    return section && key && strcasecmp(section, "Intl") == 0 && strcasecmp(key, "sLanguage") == 0;
}

std::string LocaleLanguageCode() {
    const std::string_view locale = MessagesLocale();
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    for (const LanguageName& known : kLanguages) {
        if (language.size() == 2 && strncasecmp(language.data(), known.locale, 2) == 0) {
            return known.windows;
        }
    }
    return {};
}

}  // namespace kernel
