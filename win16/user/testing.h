// For tests only: each test starts on a clean window system and a fresh
// headless host. Call FreshHeadlessHost() first in every test (or fixture).
#pragma once

#include <memory>

#include "win16/host/headless/headless.h"

// Destroys every window, class, timer, queued message, DC, GDI object and
// palette, without a message to anyone, as if the process started anew.
void ResetWindowSystem();

// ResetWindowSystem, then installs a new headless host and returns it; it
// lives until the next call.
inline host::HeadlessHost& FreshHeadlessHost() {
    static std::unique_ptr<host::HeadlessHost> current;
    ResetWindowSystem();
    current = std::make_unique<host::HeadlessHost>();
    host::Install(current.get());
    return *current;
}
