#include "win16/host/windows/owner_only.h"

#include <sddl.h>

#include <string>
#include <vector>

namespace host::owner_only {

namespace {

// The user's own security identifier as text ("S-1-5-21-..."); empty when
// the process token cannot be read.
std::wstring UserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::wstring();
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    std::wstring text;
    LPWSTR sid = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
        text = sid;
        LocalFree(sid);
    }
    CloseHandle(token);
    return text;
}

}  // namespace

Security::Security() {
    const std::wstring sid = UserSid();
    if (sid.empty()) return;
    // Protected from inheriting the parent's entries; full control for the
    // user, passed on to what is made inside.
    const std::wstring sddl = L"D:P(A;OICI;FA;;;" + sid + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor_, nullptr)) {
        descriptor_ = nullptr;
        return;
    }
    attributes_.nLength = sizeof attributes_;
    attributes_.lpSecurityDescriptor = descriptor_;
    attributes_.bInheritHandle = FALSE;
}

Security::~Security() {
    if (descriptor_) LocalFree(descriptor_);
}

}  // namespace host::owner_only
