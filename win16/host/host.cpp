#include "win16/host/host.h"

namespace host {

namespace {
Host* installed = nullptr;
}

void Install(Host* h) { installed = h; }

Host& Current() { return *installed; }

}  // namespace host
