// The words a program was started with, as one 16-bit command line.
#pragma once

#include <string>

// The words after the program's name, joined by single blanks: what
// WinMain is given, on either system.
std::string JoinedCommandWords(int argc, char** argv);
