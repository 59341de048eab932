#!/bin/bash
# Everything of the machine lies below the seam: above win16/host/ no file
# includes a system's own headers (POSIX, Windows, SDL, X11, Wayland) or
# asks which system it is built for. Usage: seam_headers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
system_headers='^\s*#\s*include\s*<(unistd|fcntl|strings|dirent|pwd|grp|pthread|signal|dlfcn|poll|termios|langinfo|spawn|sys/[a-z_]+|windows|winbase|io|direct|shlobj|sddl|SDL[^>]*|X11/[^>]*|wayland[^>]*)\.h>'
system_tests='^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|WIN32|__linux__|__unix__|__APPLE__|__MINGW32__|__MINGW64__|_MSC_VER)\b'
status=0
for pattern in "$system_headers" "$system_tests"; do
    if found=$(grep -rnE "$pattern" src win16 --include='*.cpp' --include='*.h' | grep -v '^win16/host/'); then
        printf 'above the seam:\n%s\n' "$found" >&2
        status=1
    fi
done
exit $status
