// GetProfileString and friends: WIN.INI and private profile files.
#include <cstring>
#include <string>

#include "win16/kernel/host_paths.h"
#include "win16/kernel/kernel.h"
#include "win16/kernel/letter_case.h"
#include "win16/kernel/locale_language.h"
#include "win16/kernel/profile_reader.h"

namespace {

constexpr const char* WinIni = "win.ini";

bool Lookup(LPCSTR section, LPCSTR key, LPCSTR fileName, std::string* value) {
    std::string path = kernel::ProfilePath(fileName);
    return !path.empty() && kernel::FindProfileEntry(path, section, key, value);
}

// A text in the buffer is cut where it holds a zero byte, as a C string would be.
int16_t CopyCut(const char* text, LPSTR buffer, int16_t size) {
    if (buffer == nullptr || size <= 0) return 0;
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int16_t>(length);
}

// Optional blanks, optional sign, decimal digits; no digits reads as 0. The
// value wraps to 16 bits as the platform's integers do.
UINT ParseInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    UINT value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = static_cast<UINT>(value * 10 + (text[i] - '0'));
    }
    return negative ? static_cast<UINT>(-value) : value;
}

}  // namespace

int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int16_t size,
                                LPCSTR fileName) {
    std::string value;
    if (Lookup(section, key, fileName, &value)) return CopyCut(value.c_str(), buffer, size);
    // WIN.INI without a language of its own speaks the user's.
    if (fileName && kernel::SameLetters(fileName, WinIni) && kernel::IsLanguageEntry(section, key)) {
        value = kernel::LocaleLanguageCode();
        if (!value.empty()) return CopyCut(value.c_str(), buffer, size);
    }
    return CopyCut(defaultText ? defaultText : "", buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue, LPCSTR fileName) {
    std::string value;
    if (Lookup(section, key, fileName, &value)) return ParseInteger(value);
    return static_cast<UINT>(defaultValue);
}

int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, int16_t size) {
    return GetPrivateProfileString(section, key, defaultText, buffer, size, WinIni);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, WinIni);
}
