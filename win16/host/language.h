// The door to the user's language, as the desktop holds it.
#pragma once

#include <string>

namespace host::language {

// The language the user reads the desktop in, as its ISO 639-1 code in
// lower case ("de"); empty when their setting names none (the C locale).
std::string UserLanguage();

}  // namespace host::language
