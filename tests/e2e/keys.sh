#!/bin/bash
# Keys typed on the X server reach the window with their Windows virtual-key
# codes, as WM_KEYDOWN or (Alt, F10) WM_SYSKEYDOWN, and type the characters
# of a US layout.
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_start_x 640x480
e2e_run probe "$WINDOW_PROBE"
e2e_wait_line probe '^ready '
e2e_wait_window "$E2E_LAST_PID" >/dev/null

# keysym, then the virtual-key code the window must see
keys=(
    a 65 z 90 0 48 9 57
    F1 112 F10 121 F12 123
    Left 37 Up 38 Right 39 Down 40
    KP_Add 107 KP_Subtract 109
    Shift_L 16 Control_L 17 Alt_L 18
    Escape 27 Return 13 Tab 9 space 32 BackSpace 8
    Delete 46 Home 36 End 35 Insert 45 Prior 33 Next 34
)
expected=()
for ((i = 0; i < ${#keys[@]}; i += 2)); do
    e2e_key "${keys[i]}"
    expected+=("key ${keys[i + 1]}")
    e2e_wait_line probe "^key ${keys[i + 1]}\$"
done

got=$(e2e_lines probe '^key ')
want=$(printf '%s\n' "${expected[@]}")
[ "$got" = "$want" ] || e2e_fail "keys arrived as:
$got
expected:
$want"

# keys, then the character code they type (after those typed above)
before=$(e2e_lines probe '^char ' | wc -l)
chars=(
    a 97 shift+a 65 shift+1 33 2 50 minus 45 shift+slash 63
    KP_Add 43 KP_Subtract 45 space 32 Return 13 ctrl+c 3
)
expected=()
for ((i = 0; i < ${#chars[@]}; i += 2)); do
    e2e_key "${chars[i]}"
    expected+=("char ${chars[i + 1]}")
    e2e_wait_lines probe '^char ' $((before + ${#expected[@]}))
done
got=$(e2e_lines probe '^char ' | tail -n +$((before + 1)))
want=$(printf '%s\n' "${expected[@]}")
[ "$got" = "$want" ] || e2e_fail "characters arrived as:
$got
expected:
$want"
