#include "win16/host/host.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {
Host* installed = nullptr;
}

void Install(Host* h) { installed = h; }

Host& Current() {
    if (installed == nullptr) {
        // A mistake in how the program is put together: say so and end.
        std::fputs("win16: no host installed: call host::Install before any platform call\n", stderr);
        std::abort();
    }
    return *installed;
}

}  // namespace host
