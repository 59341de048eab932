#!/bin/bash
# A pointer moved by xdotool is where GetCursorPos says, at the moment the
# window hears of the move; its buttons arrive as Windows' messages there.
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_start_x 800x600
e2e_run probe "$WINDOW_PROBE"
e2e_wait_line probe '^ready '
e2e_wait_window "$E2E_LAST_PID" >/dev/null

for at in "321 123" "0 0" "799 599" "17 580"; do
    # shellcheck disable=SC2086
    e2e_mouse_move $at
    e2e_wait_line probe "^move $at\$"
done

# xdotool button, then the message: left, right, middle
for click in "1 513" "3 516" "2 519"; do
    read -r button message <<<"$click"
    e2e_click "$button"
    e2e_wait_line probe "^button $message 17 580\$"
done
