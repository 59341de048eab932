// Inside the platform: a program's resources in the order its file holds
// them, for what the shell shows of the program.
#pragma once

#include "win16/types.h"

namespace kernel {

// The program's first resource of the type (the first registered), as the
// shell takes a program's first icon for the program's own; 0 when there
// is none. A later registration of the same name takes its place, as it
// does for FindResource.
HRSRC FirstResource(LPCSTR type);

}  // namespace kernel
