// The user's language on a POSIX system: the locale for messages.
#include "win16/host/language.h"

#include <cstdlib>
#include <string_view>

namespace host::language {

namespace {

// The locale in force for messages: an empty variable counts as unset.
std::string_view MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string UserLanguage() {
    // language[_territory][.codeset][@modifier]; "C" and "POSIX" name none.
    const std::string_view locale = MessagesLocale();
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    std::string lower;
    for (char c : code) {
        if (c < 'A' || (c > 'Z' && c < 'a') || c > 'z') return {};
        lower += static_cast<char>(c >= 'a' ? c : c - 'A' + 'a');
    }
    return lower.size() >= 2 ? lower : std::string();
}

}  // namespace host::language
