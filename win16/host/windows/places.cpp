// The user's places on Windows: the Windows directory is the user's own
// %APPDATA%\Tindo, since the real one is not theirs to write, and DOS paths
// are real paths here, drive letters and all.
#include "win16/host/places.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "win16/host/windows/wide_text.h"

namespace host::places {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// A directory named by the environment for this user alone, as on POSIX:
// a test's own, or a portable installation's.
std::wstring FromEnvironment(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size <= 1) return std::wstring();
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    value.resize(length < size ? length : 0);
    return value;
}

std::string ChosenDirectory() {
    const std::wstring own = FromEnvironment(L"TINDO_WINDIR");
    if (!own.empty()) return wide::ToUtf8(own);
    wchar_t appData[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_DONT_VERIFY, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK) {
        return std::string();
    }
    return Join(wide::ToUtf8(appData), "Tindo");
}

// How long the root at the start of a path is: "C:\" 3, "C:" 2, "\" 1, none 0.
size_t RootLength(const std::string& path) {
    if (HasDrive(path)) return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

}  // namespace

std::string WindowsDirectory() {
    std::string dir = ChosenDirectory();
    while (dir.size() > RootLength(dir) && IsSeparator(dir.back())) dir.pop_back();
    return dir;
}

std::string NativePath(const char* dosPath) { return dosPath ? std::string(dosPath) : std::string(); }

std::string Parent(const std::string& path) {
    const size_t root = RootLength(path);
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos || separator < root) return root > 0 ? path.substr(0, root) : ".";
    return path.substr(0, separator);
}

std::string Join(const std::string& directory, const std::string& name) {
    if (directory.empty() || IsSeparator(directory.back()) || directory.back() == ':') return directory + name;
    return directory + "\\" + name;
}

}  // namespace host::places
