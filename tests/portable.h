// The few POSIX calls the test programs use beside the standard library:
// the environment, a fresh private directory, and whether we run as root.
// On POSIX they are the system's own; on Windows, portable_windows.cpp
// gives the same calls over the C runtime, so test bodies read the same on
// both systems.
#pragma once

#include <stdlib.h>

#ifdef _WIN32
int setenv(const char* name, const char* value, int overwrite);
int unsetenv(const char* name);
char* mkdtemp(char* pattern);
// 0 where the process writes through a read-only file as root does (Wine
// run by root), else 1.
unsigned geteuid();
#else
#include <unistd.h>
#endif
