// The door to the user's places on this machine: where the Windows
// directory is, and how a DOS path names a file here. Paths are UTF-8.
#pragma once

#include <string>

namespace host::places {

// The directory that stands for the Windows directory: where WIN.INI and the
// saver's settings live. Only chosen here, never made (KERNEL makes it when
// a file is first written there); no trailing separator except for a root;
// empty when none can be had.
std::string WindowsDirectory();

// A DOS path ("C:\dir\file", "dir\file") as a path of this system.
std::string NativePath(const char* dosPath);

// The directory a path lies in: "." for a bare name, a root for itself.
std::string Parent(const std::string& path);

// A name inside a directory.
std::string Join(const std::string& directory, const std::string& name);

}  // namespace host::places
