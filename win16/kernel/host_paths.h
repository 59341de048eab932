// Inside KERNEL: how Windows-style names become paths on this machine.
#pragma once

#include <string>

#include "win16/types.h"

namespace kernel {

// The Windows directory as a POSIX path without a trailing slash (except "/"),
// created with its parents when missing; false when it cannot be had.
bool WindowsDirectoryPath(std::string* path);

// A DOS path ("C:\dir\file", "dir\file", "/home/u\file") as a POSIX path:
// backslashes become slashes and a leading drive letter X: becomes the
// directory in $TINDO_DRIVE_X, "/" when that is unset; ".." after a drive
// stops at that directory.
std::string HostPath(LPCSTR dosPath);

// A profile file name as a POSIX path: a bare name means the Windows
// directory; empty when that directory cannot be had.
std::string ProfilePath(LPCSTR fileName);

}  // namespace kernel
