// Inside the Windows side: the doors speak UTF-8, the system's calls UTF-16.
#pragma once

#include <string>

namespace host::wide {

// UTF-8 as UTF-16. Bytes that are no UTF-8 (ANSI text from an old
// tindo.ini) are read in the ANSI code page instead.
std::wstring FromUtf8(const std::string& text);
std::string ToUtf8(const std::wstring& text);

}  // namespace host::wide
