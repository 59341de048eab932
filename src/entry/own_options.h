// The program's own long options, beside the command line the desktop
// gives: a word with two dashes that is none of them is a typing mistake,
// not a mode.
#pragma once

// The first word after the program's name that starts with "--" and is not
// one of the program's own options; null when there is none. The word after
// an option that takes one is its value, never an option.
const char* UnknownLongOption(int argc, const char* const* argv);
