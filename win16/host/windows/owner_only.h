// Inside the Windows side: what mode 0600 and 0700 are on POSIX, a
// protected access list that lets only the user who runs the program in.
#pragma once

#include <windows.h>

namespace host::owner_only {

class Security {
public:
    Security();
    ~Security();
    Security(const Security&) = delete;
    Security& operator=(const Security&) = delete;

    // The attributes to create a file or directory with; null (the
    // directory's own inheritance) when the user's identity cannot be had.
    SECURITY_ATTRIBUTES* Attributes() { return descriptor_ ? &attributes_ : nullptr; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace host::owner_only
