// A desktop user's language lives in the desktop's settings, not in a
// win.ini they never wrote: what Windows would have set up at installation
// is read from there.
#include "win16/kernel/locale_language.h"

#include <string>

#include "win16/host/language.h"
#include "win16/kernel/letter_case.h"

namespace kernel {

namespace {

struct LanguageName {
    const char* locale;   // ISO 639-1, as locale names begin
    const char* windows;  // as [Intl] sLanguage holds it
};

constexpr LanguageName kLanguages[] = {
    {"en", "eng"}, {"fr", "fra"}, {"de", "deu"}, {"it", "ita"}, {"es", "esp"}, {"cy", "cym"},
};

}  // namespace

bool IsLanguageEntry(LPCSTR section, LPCSTR key) {
    return section && key && SameLetters(section, "Intl") && SameLetters(key, "sLanguage");
}

std::string LocaleLanguageCode() {
    const std::string language = host::language::UserLanguage();
    for (const LanguageName& known : kLanguages) {
        if (language == known.locale) return known.windows;
    }
    return {};
}

}  // namespace kernel
