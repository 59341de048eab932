// Inside KERNEL: how Windows-style names become paths on this machine.
#pragma once

#include <string>

#include "win16/types.h"

namespace kernel {

// The Windows directory as a path of this system; false when none can be
// had. Only named: it is made when a file is first written there.
bool WindowsDirectoryPath(std::string* path);

// Makes the Windows directory, with its parents, for the owner only, when
// path is to be created in it and it is missing; false when it cannot be made.
bool PrepareDirectoryFor(const std::string& path);

// A DOS path ("C:\dir\file", "dir\file") as a path of this system.
std::string HostPath(LPCSTR dosPath);

// A profile file name as a path of this system: a bare name means the
// Windows directory; empty when that directory cannot be had.
std::string ProfilePath(LPCSTR fileName);

}  // namespace kernel
