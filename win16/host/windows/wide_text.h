// Inside the Windows side (the doors and the Win32 host): the program speaks
// UTF-8, the system's calls UTF-16.
#pragma once

#include <string>

namespace host::wide {

// UTF-8 as UTF-16. Bytes that are no UTF-8 (an installation directory
// typed into the dialog, in the program's code page 1252) are read in
// that code page instead.
std::wstring FromUtf8(const std::string& text);
std::string ToUtf8(const std::wstring& text);

}  // namespace host::wide
