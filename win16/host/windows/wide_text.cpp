#include "win16/host/windows/wide_text.h"

#include <windows.h>

namespace host::wide {

namespace {

// The stand-in's own texts (what a user types into the dialog) are in
// Windows ANSI, code page 1252, whatever the system's code page is.
constexpr UINT AnsiCodePage = 1252;

std::wstring Convert(UINT codePage, DWORD flags, const std::string& text) {
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

std::wstring FromUtf8(const std::string& text) {
    if (text.empty()) return std::wstring();
    std::wstring wide = Convert(CP_UTF8, MB_ERR_INVALID_CHARS, text);
    return wide.empty() ? Convert(AnsiCodePage, 0, text) : wide;
}

std::string ToUtf8(const std::wstring& text) {
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

}  // namespace host::wide
