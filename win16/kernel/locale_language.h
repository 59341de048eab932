// Inside KERNEL: the user's language as WIN.INI's [Intl] sLanguage names it.
#pragma once

#include <string>

#include "win16/types.h"

namespace kernel {

// True for section "Intl" and key "sLanguage", in any letter case.
bool IsLanguageEntry(LPCSTR section, LPCSTR key);

// The user's language (on Linux the locale's: LC_ALL, else LC_MESSAGES,
// else LANG, the first one set) as the three-letter code Windows uses:
// "deu" for de_DE.UTF-8. Empty for the C locale and for a language without
// a code.
std::string LocaleLanguageCode();

}  // namespace kernel
