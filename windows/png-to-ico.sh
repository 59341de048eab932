#!/bin/sh
# png-to-ico.sh PNG ICO: an icon file holding the one 48 x 48 PNG as it is,
# which Windows reads since Vista.
set -eu
png=$1
ico=$2
size=$(wc -c <"$png")
le32() {
    printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))"
    printf "\\$(printf %03o $((($1 >> 16) & 255)))\\$(printf %03o $((($1 >> 24) & 255)))"
}
{
    # Reserved, type 1 (icon), one image.
    printf '\000\000\001\000\001\000'
    # 48 x 48, no palette, reserved, one plane, 32 bits a pixel.
    printf '\060\060\000\000\001\000\040\000'
    le32 "$size"
    le32 22
    cat "$png"
} >"$ico.new"
mv "$ico.new" "$ico"
