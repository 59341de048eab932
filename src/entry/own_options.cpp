/*
 * Finds the first unknown long option by comparing each double-dash word exactly with a fixed
 * table, so --roots or --help=1 is returned while single-dash words pass.
 */
#include "src/entry/own_options.h"

#include <cstring>

namespace {

struct OwnOption {
    const char* name;
    bool takesValue;
};

// --root and --window-id are how XScreenSaver 6 writes the frameworks' words.
constexpr OwnOption OwnOptions[] = {
    {"--help", false}, {"--version", false}, {"--write-pictures", true}, {"--root", false}, {"--window-id", true},
};

const OwnOption* FindOwnOption(const char* word) {
    for (const OwnOption& option : OwnOptions) {
        if (std::strcmp(word, option.name) == 0) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

const char* UnknownLongOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        // The single-dash form takes a value too; skipping it keeps a value such as --5 from being
        // reported.
        if (std::strcmp(word, "-window-id") == 0) {
            ++i;
            continue;
        }
        if (std::strncmp(word, "--", 2) != 0) {
            continue;
        }
        const OwnOption* own = FindOwnOption(word);
        if (!own) {
            return word;
        }
        // In "--write-pictures --x", --x is skipped as the value.
        if (own->takesValue) {
            ++i;
        }
    }
    return nullptr;
}
