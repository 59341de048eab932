// Every test program runs in a home of its own, made before the first test
// and removed after the last, so that no test reads or writes the files of
// whoever runs the suite: the Windows directory, HOME and the XDG
// directories all point into it. A test that sets one of them itself still
// falls back into this home when it unsets it again.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/portable.h"

namespace {

class PrivateHome {
public:
    PrivateHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tindo-home-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        root_ = pattern;
        std::string home = root_ + "/home";
        std::filesystem::create_directories(home + "/.config");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
        setenv("TINDO_WINDIR", (root_ + "/windows").c_str(), 1);
    }
    ~PrivateHome() {
        if (root_.empty()) {
            return;
        }
        // Tests take permissions away to see refusals; give them back first.
        std::error_code ignored;
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
            }
        }
        std::filesystem::remove_all(root_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    std::string root_;
};

const PrivateHome home;

}  // namespace
