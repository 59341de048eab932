// A message without a window on Windows. A program started from a console
// or with its standard error sent somewhere writes it there; one started
// from the desktop (a screen saver is) has neither, and shows a box.
#include "win16/host/user_notice.h"

#include <windows.h>

#include <string>

#include "win16/host/windows/standard_error.h"
#include "win16/host/windows/wide_text.h"

namespace host {

void NoticeToUser(const char* caption, const char* text) {
    std::string line = std::string(caption) + ": " + text;
    if (line.empty() || line.back() != '\n') line += '\n';
    if (HANDLE error = StandardError()) {
        DWORD mode = 0;
        DWORD written = 0;
        if (GetConsoleMode(error, &mode)) {
            const std::wstring wide = wide::FromUtf8(line);
            WriteConsoleW(error, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        } else {
            WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        }
        return;
    }
    MessageBoxW(nullptr, wide::FromUtf8(text).c_str(), wide::FromUtf8(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace host
