#!/bin/bash
# tindo --write-pictures DIR: the four built-in pictures as complete picture
# files, written with no display at hand; a directory that cannot be made
# or written is refused with a reason and a failing exit status.
set -euo pipefail
tindo=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindo-pictures.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
quiet() { env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$@"; }

# name, width, height of each picture
pictures=(b.bmp 640 480 clock.bmp 360 355 balarm.bmp 640 480 clock2.bmp 360 357)

out=$scratch/new/pictures
quiet "$tindo" --write-pictures "$out" >"$scratch/stdout" 2>"$scratch/stderr" ||
    fail "exit status $? for a directory that can be made: $(cat "$scratch/stderr")"
for ((i = 0; i < ${#pictures[@]}; i += 3)); do
    name=${pictures[i]} width=${pictures[i + 1]} height=${pictures[i + 2]}
    file=$out/$name
    [ -f "$file" ] || fail "$name not written"
    grep -qx "wrote $file" "$scratch/stdout" || fail "$name not named on standard output"
    stride=$(((width + 3) / 4 * 4))
    size=$((14 + 40 + 1024 + stride * height))
    [ "$(stat -c %s "$file")" = "$size" ] || fail "$name is $(stat -c %s "$file") bytes, not $size"
    # "BM", the file's size, two reserved words, the offset of the bits.
    read -r -a header <<<"$(od -An -tu1 -N2 "$file") $(od -An -tu4 -j2 -N12 "$file")"
    [ "${header[*]}" = "66 77 $size 0 1078" ] || fail "$name file header: ${header[*]}"
done

# A picture written out loads the same as the built-in one: its bytes
# after the file header are the resource's, so a second run rewrites them
# unchanged.
cp -r "$out" "$scratch/first"
quiet "$tindo" --write-pictures "$out" >/dev/null 2>&1 || fail "second run failed"
diff -r "$scratch/first" "$out" >/dev/null || fail "a second run wrote other bytes"

# A directory under a plain file cannot be made, not even by root.
touch "$scratch/plain"
for target in "$scratch/plain/pictures" "$scratch/plain"; do
    status=0
    quiet "$tindo" --write-pictures "$target" >"$scratch/stdout" 2>"$scratch/stderr" || status=$?
    [ "$status" -ne 0 ] || fail "exit status 0 for $target"
    grep -q "^tindo: cannot .*$target" "$scratch/stderr" || fail "no reason given for $target: $(cat "$scratch/stderr")"
done

status=0
quiet "$tindo" --write-pictures >/dev/null 2>"$scratch/stderr" || status=$?
[ "$status" -ne 0 ] || fail "exit status 0 without a directory"
grep -q "needs a directory" "$scratch/stderr" || fail "no reason given without a directory"

"$tindo" --help | grep -q -- "--write-pictures DIR" || fail "--help does not list --write-pictures"
