// A message without a window on a POSIX system: a program always has
// standard error, which the terminal, the session's log or the framework shows.
#include "win16/host/user_notice.h"

#include <cstdio>
#include <cstring>

namespace host {

void NoticeToUser(const char* caption, const char* text) {
    const size_t length = std::strlen(text);
    const bool endsLine = length > 0 && text[length - 1] == '\n';
    std::fprintf(stderr, "%s: %s%s", caption, text, endsLine ? "" : "\n");
    std::fflush(stderr);
}

}  // namespace host
