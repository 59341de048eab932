// Inside KERNEL: finding one entry in a profile file.
#pragma once

#include <string>
#include <string_view>

#include "win16/types.h"

namespace kernel {

// The value of key in section of the file at path, blanks around it removed;
// false when the file, the section or the key is missing.
bool FindProfileEntry(const std::string& path, LPCSTR section, LPCSTR key, std::string* value);

// The same for the whole text of a profile file held in memory, read by the
// same parser; also the entry for fuzzing it without touching a file.
bool FindProfileEntryInText(std::string_view text, LPCSTR section, LPCSTR key, std::string* value);

}  // namespace kernel
