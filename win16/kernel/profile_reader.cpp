// Reads profile files the way Windows does: [section] lines, key=value lines,
// ';' comment lines, names matched without regard to case, first entry wins.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "win16/kernel/profile_reader.h"

namespace {

// Longer lines are kept only this far: no caller's buffer is larger, and a
// hostile file cannot make us hold an unbounded line.
constexpr size_t LineLimit = 65536;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

class EntrySearch {
public:
    EntrySearch(std::string_view section, std::string_view key) : section_(section), key_(key) {}

    // True once the line holds the entry looked for.
    bool Take(std::string_view line, std::string* value) {
        line = Trim(line);
        if (line.empty() || line.front() == ';') return false;
        if (line.front() == '[') {
            line.remove_prefix(1);
            size_t close = line.find(']');
            inSection_ = SameName(Trim(line.substr(0, close)), section_);
            return false;
        }
        if (!inSection_) return false;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos || !SameName(Trim(line.substr(0, equals)), key_)) return false;
        *value = std::string(Trim(line.substr(equals + 1)));
        return true;
    }

private:
    std::string_view section_;
    std::string_view key_;
    bool inSection_ = false;
};

// Only a regular file is read: a directory or a FIFO under the name reads as
// a missing file instead of failing or hanging.
std::FILE* OpenRegularFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat status;
    std::FILE* file = nullptr;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) file = fdopen(fd, "rb");
    if (file == nullptr) close(fd);
    return file;
}

}  // namespace

namespace kernel {

bool FindProfileEntry(const std::string& path, LPCSTR section, LPCSTR key, std::string* value) {
    if (section == nullptr || key == nullptr || *key == '\0') return false;
    std::FILE* file = OpenRegularFile(path);
    if (file == nullptr) return false;
    EntrySearch search(section, key);
    std::string line;
    bool found = false;
    char chunk[4096];
    size_t got;
    // CR, LF and CRLF all end a line; the empty line between CR and LF is harmless.
    while (!found && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        for (size_t i = 0; i < got && !found; ++i) {
            char c = chunk[i];
            if (c == '\r' || c == '\n') {
                found = search.Take(line, value);
                line.clear();
            } else if (line.size() < LineLimit) {
                line += c;
            }
        }
    }
    if (!found && !line.empty()) found = search.Take(line, value);
    std::fclose(file);
    return found;
}

}  // namespace kernel
