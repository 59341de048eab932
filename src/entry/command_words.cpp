/*
 * Joins arguments from argv[1] on, unquoted; argc 1 gives an empty string.
 */
#include "src/entry/command_words.h"

std::string JoinedCommandWords(int argc, char** argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            joined += ' ';
        }
        joined += argv[i];
    }
    return joined;
}
