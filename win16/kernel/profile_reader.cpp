// Reads profile files the way Windows does: [section] lines, key=value lines,
// ';' comment lines, names matched without regard to case, first entry wins.
#include <string>
#include <string_view>

#include "win16/host/files.h"
#include "win16/kernel/letter_case.h"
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
            inSection_ = kernel::SameLetters(Trim(line.substr(0, close)), section_);
            return false;
        }
        if (!inSection_) return false;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos || !kernel::SameLetters(Trim(line.substr(0, equals)), key_)) return false;
        // The value is text: it ends at a zero byte, and only then are its
        // blanks trimmed, so it reads as it will be written back.
        std::string_view text = line.substr(equals + 1);
        *value = std::string(Trim(text.substr(0, text.find('\0'))));
        return true;
    }

private:
    std::string_view section_;
    std::string_view key_;
    bool inSection_ = false;
};

// Splits the bytes of a profile file, given in pieces as they come, into
// lines for the search. CR, LF and CRLF all end a line; the empty line
// between CR and LF is harmless.
class LineScanner {
public:
    LineScanner(LPCSTR section, LPCSTR key, std::string* value) : search_(section, key), value_(value) {}

    // True once the entry has been found; the rest need not be read.
    bool Feed(std::string_view bytes) {
        for (size_t i = 0; i < bytes.size() && !found_; ++i) {
            char c = bytes[i];
            if (c == '\r' || c == '\n') {
                found_ = search_.Take(line_, value_);
                line_.clear();
            } else if (line_.size() < LineLimit) {
                line_ += c;
            }
        }
        return found_;
    }
    // The last line may lack its end.
    bool Finish() {
        if (!found_ && !line_.empty()) found_ = search_.Take(line_, value_);
        return found_;
    }

private:
    EntrySearch search_;
    std::string* value_;
    std::string line_;
    bool found_ = false;
};

bool UsableNames(LPCSTR section, LPCSTR key) { return section != nullptr && key != nullptr && *key != '\0'; }

}  // namespace

namespace kernel {

bool FindProfileEntry(const std::string& path, LPCSTR section, LPCSTR key, std::string* value) {
    if (!UsableNames(section, key)) return false;
    // Only a regular file is read: a directory or a FIFO under the name
    // reads as a missing file instead of failing or hanging.
    host::files::Handle file = host::files::NoHandle;
    if (host::files::OpenExisting(path, host::files::Access::Read, &file) != host::files::Error::None) return false;
    LineScanner scanner(section, key, value);
    char chunk[4096];
    int64_t got;
    bool found = false;
    while (!found && (got = host::files::Read(file, chunk, sizeof chunk)) > 0) {
        found = scanner.Feed({chunk, static_cast<size_t>(got)});
    }
    host::files::Close(file);
    return scanner.Finish();
}

bool FindProfileEntryInText(std::string_view text, LPCSTR section, LPCSTR key, std::string* value) {
    if (!UsableNames(section, key)) return false;
    LineScanner scanner(section, key, value);
    scanner.Feed(text);
    return scanner.Finish();
}

}  // namespace kernel
