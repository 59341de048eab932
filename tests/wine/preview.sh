#!/bin/bash
# tindo.scr /p HWND and /p:HWND: the saver runs as a child of that window
# of another process, covering its client area as it is resized, opens no
# window of its own and takes no focus, and ends when the window is
# destroyed; a handle that is no window ends it at once. (Wine shows no pixels of a child of another process's window; the
# preview's picture is the headless suite's to check.)
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"

# wait_child "WIDTH HEIGHT" WHAT: until the saver's window is a child of the
# parent's of that size; fails saying WHAT, or when the saver has ended.
wait_child() {
    local tries=100
    until "$WINE" "$WINDOW_TREE" "$handle" 2>/dev/null | tr -d '\r' | grep -qx "TindoSurface $1"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "$form$handle: $2"
        kill -0 "$pid" 2>/dev/null || e2e_fail "$form$handle: the saver ended"
        sleep 0.1
    done
}

wine_start 1024x768
for form in "/p " "/p:" "-P "; do
    rm -f "$E2E_TMP/stop"
    wine_run parent "$PARENT_WINDOW" 320 240 "$E2E_TMP/stop"
    parent_pid=$E2E_LAST_PID
    e2e_wait_line parent '^[0-9]+' 20
    handle=$(head -n 1 "$E2E_TMP/parent.out" | tr -d '\r')
    parent_x=$(e2e_wait_window "$parent_pid" 20)
    xdotool windowactivate --sync "$parent_x"
    # shellcheck disable=SC2086 # "/p " is two words, "/p:" one
    wine_run preview "$TINDO_SCR" $form$handle
    pid=$E2E_LAST_PID
    # Running, once its window is a child of the parent's.
    wait_child "320 240" "no preview window in the parent"
    [ -z "$(e2e_windows "$pid")" ] || e2e_fail "$form$handle: the preview opened a window of its own"
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [ "$((active))" = "$((parent_x))" ] || e2e_fail "$form$handle: the preview took the focus"
    xdotool windowsize --sync "$parent_x" 400 300
    wait_child "400 300" "the preview did not follow its parent to 400 x 300"
    touch "$E2E_TMP/stop"
    e2e_wait_exit "$pid" 5
    e2e_wait_exit "$parent_pid" 5
    e2e_note "$form$handle: a child of the window following its size, no focus taken, ended with its parent"
done

for handle in 12345 18446744073709551616 nonsense; do
    wine_run bad "$TINDO_SCR" /p "$handle"
    e2e_wait_exit "$E2E_LAST_PID" 10
    [ -z "$(e2e_windows "$E2E_LAST_PID")" ] || e2e_fail "/p $handle opened a window"
    e2e_note "/p $handle: ended at once with status $E2E_STATUS"
done
