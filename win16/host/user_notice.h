// The door for a message that has no window to appear in.
#pragma once

namespace host {

// Tells the user a message (UTF-8): on standard error where the program has
// one; where it has none, as a program started from the Windows desktop has
// not, in a box of the system's own.
void NoticeToUser(const char* caption, const char* text);

}  // namespace host
