# Helpers shared by the end-to-end tests (tests/e2e/*.sh). Source it:
#   . "$E2E_LIB"
# Each test gets its own X server on a free display, its own scratch
# directory ($E2E_TMP) and, on exit however it ends, every process it
# started is stopped and the scratch directory removed.
set -euo pipefail

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tindo-e2e.XXXXXX")

# Nothing of the user's is read or written: the program's Windows directory,
# HOME and every XDG directory the desktop programs use lie in the scratch
# directory, and the session bus there does not exist, so no test reaches the
# user's own desktop. A script that needs another one sets it again.
export HOME="$E2E_TMP/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" \
    XDG_DATA_HOME="$HOME/.local/share" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
export TINDO_WINDIR="$E2E_TMP/windows"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The sanitized builds let the system libraries' own leaks and races pass
# (tests/sanitizers); scripts/test-sanitized and scripts/test-tsan name the
# files, and a ctest run by hand in build-asan or build-tsan gets them here.
e2e_sanitizers=$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/sanitizers" && pwd)
case ${TINDO_SANITIZED:-} in
address)
    [[ "${LSAN_OPTIONS:-}" == *suppressions=* ]] ||
        export LSAN_OPTIONS="suppressions=$e2e_sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    ;;
thread)
    [[ "${TSAN_OPTIONS:-}" == *suppressions=* ]] ||
        export TSAN_OPTIONS="suppressions=$e2e_sanitizers/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
    ;;
esac
E2E_PIDS=()
E2E_XVFB_PID=""
E2E_LAST_PID=""
E2E_STATUS=""

# Programs first, so that they end through their own quit path while the
# display is still there; the X server last.
e2e_stop() {
    local pid
    for pid in "$@"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "$@"; do
        e2e_wait_gone "$pid" 3 || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

e2e_cleanup() {
    e2e_stop ${E2E_PIDS[@]+"${E2E_PIDS[@]}"}
    [ -z "$E2E_XVFB_PID" ] || e2e_stop "$E2E_XVFB_PID"
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

e2e_fail() {
    echo "FAIL: $*" >&2
    local f
    for f in "$E2E_TMP"/*.out "$E2E_TMP"/*.err; do
        [ -s "$f" ] && { echo "--- $(basename "$f")" >&2; tail -n 20 "$f" >&2; }
    done
    exit 1
}

e2e_note() { echo "e2e: $*" >&2; }

# e2e_running PID: true while the process runs. A finished child stays a
# zombie until waited for; that has ended too.
e2e_running() {
    kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" != Z ]
}

# e2e_wait_gone PID SECONDS: true once the process has ended.
e2e_wait_gone() {
    local pid=$1 tries=$(($2 * 20))
    while e2e_running "$pid"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# e2e_start_x WIDTHxHEIGHT [DEPTH]: starts Xvfb (24 bits deep unless told)
# on a free display, exports DISPLAY and returns once the server answers.
# A server this test started before is stopped first, with its programs.
# E2E_XVFB_ARGS, when set, gives Xvfb more options ("-extension MIT-SHM"),
# and E2E_XVFB_AS the command that runs it as another user ("runuser -u
# nobody --").
e2e_start_x() {
    local size=$1 depth=${2:-24} fifo="$E2E_TMP/displayfd"
    if [ -n "$E2E_XVFB_PID" ]; then
        e2e_stop ${E2E_PIDS[@]+"${E2E_PIDS[@]}"}
        E2E_PIDS=()
        e2e_stop "$E2E_XVFB_PID"
        E2E_XVFB_PID=""
    fi
    rm -f "$fifo"
    mkfifo "$fifo"
    # shellcheck disable=SC2086 # E2E_XVFB_AS and E2E_XVFB_ARGS are lists of words
    ${E2E_XVFB_AS:-} Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp -noreset ${E2E_XVFB_ARGS:-} 3>"$fifo" \
        >"$E2E_TMP/xvfb.out" 2>"$E2E_TMP/xvfb.err" &
    E2E_XVFB_PID=$!
    e2e_use_display Xvfb "$fifo"
}

# e2e_use_display SERVER FIFO: reads the display number the server started
# with -displayfd writes into FIFO once it accepts connections, exports
# DISPLAY as that display and returns once it answers.
e2e_use_display() {
    local display=""
    if ! read -r -t 20 display <"$2" || [ -z "$display" ]; then
        e2e_fail "$1 did not start"
    fi
    export DISPLAY=":$display"
    local tries=100
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "$1 on $DISPLAY does not answer"
        sleep 0.05
    done
}

# e2e_start_nested_x ARGUMENTS...: starts Xephyr with these arguments (its
# screens, +xinerama) as a window on the current X server, exports DISPLAY
# as its display and returns once it answers. It is stopped with the
# programs, before the outer server.
e2e_start_nested_x() {
    local fifo="$E2E_TMP/nested-displayfd"
    rm -f "$fifo"
    mkfifo "$fifo"
    Xephyr -displayfd 3 -nolisten tcp -noreset "$@" 3>"$fifo" >"$E2E_TMP/xephyr.out" 2>"$E2E_TMP/xephyr.err" &
    E2E_PIDS+=("$!")
    e2e_use_display Xephyr "$fifo"
}

# e2e_run NAME COMMAND...: runs COMMAND in the background with its output in
# $E2E_TMP/NAME.out and NAME.err; its pid is in E2E_LAST_PID. Sound goes to
# SDL's disk driver, into $E2E_TMP/NAME.raw.
e2e_run() {
    local name=$1
    shift
    # Emptied here, not only by the background shell's redirection, which may
    # come after the caller's next look: a name used again would show the
    # lines of its earlier run.
    : >"$E2E_TMP/$name.out"
    : >"$E2E_TMP/$name.err"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/$name.raw" \
        "$@" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" </dev/null &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
}

# e2e_run_at NAME TIME COMMAND...: e2e_run with the wall clock at TIME
# (libfaketime's format: "2026-12-20 07:30:00" stands still, "@2026-12-20
# 07:30:00" runs on from there) while timers keep their real pace. The
# library is preloaded through env, so the program keeps its own pid, which
# faketime's wrapper would not.
# In the AddressSanitizer build the script ends here as skipped (status 77):
# libfaketime cannot be preloaded into it.
e2e_run_at() {
    local name=$1 time=$2 lib="" candidate
    shift 2
    if [ "${TINDO_SANITIZED:-}" = address ]; then
        e2e_note "skipped: libfaketime deadlocks in AddressSanitizer's allocator at start-up"
        exit 77
    fi
    for candidate in /usr/lib/*/faketime/libfaketimeMT.so.1 /usr/lib/faketime/libfaketimeMT.so.1; do
        [ -e "$candidate" ] && { lib=$candidate; break; }
    done
    [ -n "$lib" ] || e2e_fail "libfaketime is not installed"
    e2e_run "$name" env LD_PRELOAD="$lib" FAKETIME="$time" FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}

# e2e_wait_line NAME PATTERN [SECONDS]: waits until NAME's standard output
# has a line matching the extended regular expression PATTERN.
e2e_wait_line() {
    local file="$E2E_TMP/$1.out" pattern=$2 tries=$((${3:-10} * 20))
    until grep -Eq -- "$pattern" "$file" 2>/dev/null; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "no line /$pattern/ from $1"
        sleep 0.05
    done
}

# e2e_wait_lines NAME PATTERN COUNT [SECONDS]: waits until NAME's standard
# output has at least COUNT lines matching PATTERN.
e2e_wait_lines() {
    local file="$E2E_TMP/$1.out" pattern=$2 count=$3 tries=$((${4:-10} * 20))
    until [ "$(grep -Ec -- "$pattern" "$file" 2>/dev/null)" -ge "$count" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "fewer than $count lines /$pattern/ from $1"
        sleep 0.05
    done
}

# e2e_lines NAME PATTERN: the lines of NAME's output matching PATTERN.
e2e_lines() { grep -E -- "$2" "$E2E_TMP/$1.out" || true; }

# e2e_own_errors NAME: NAME's standard error but for the two lines SDL's
# disk sound driver (e2e_run's) writes when it opens.
e2e_own_errors() { grep -v '^CRITICAL: .*\(disk i/o audio driver\|Writing to file\)' "$E2E_TMP/$1.err" || true; }

# e2e_sound_bytes NAME: how many bytes of sound NAME has written to SDL's
# disk sound driver (e2e_run's), 0 before the first.
e2e_sound_bytes() { stat -c %s "$E2E_TMP/$1.raw" 2>/dev/null || echo 0; }

# e2e_wait_sound NAME WHAT: until NAME has written more than a second of
# sound (22050 bytes, the beep's 22050 Hz in 8 bits mono); fails saying
# WHAT after 5 seconds.
e2e_wait_sound() {
    local tries=100
    until [ "$(e2e_sound_bytes "$1")" -gt 22050 ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "$2"
        sleep 0.05
    done
}

# e2e_windows PID: the ids of the visible windows the process maps now.
e2e_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

# e2e_wait_window PID [SECONDS]: prints the id of the visible window the
# process maps, once it is there.
e2e_wait_window() {
    local pid=$1 tries=$((${2:-10} * 20)) id=""
    until id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "process $pid shows no window"
        sleep 0.05
    done
    echo "$id"
}

# e2e_window_geometry ID: prints "X Y WIDTH HEIGHT" of the window on screen.
e2e_window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

e2e_mouse_move() { xdotool mousemove --sync "$1" "$2"; }
e2e_key() { xdotool key "$@"; }
e2e_click() { xdotool click "${1:-1}"; }

# e2e_screenshot FILE: the whole screen as an image file.
e2e_screenshot() { import -window root "$1"; }

# e2e_corner NAME: the colour of the screen's top-left pixel, away from the
# clock, from a screenshot into $E2E_TMP/NAME.png.
e2e_corner() {
    e2e_screenshot "$E2E_TMP/$1.png"
    e2e_pixel "$E2E_TMP/$1.png" 5 5
}

# e2e_wait_corner NAME COLOUR SECONDS: until the corner shows COLOUR; fails
# after SECONDS.
e2e_wait_corner() {
    local tries=$(($3 * 4)) got
    until got=$(e2e_corner "$1") && [ "$got" = "$2" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "the corner stays $got, not $2 ($1)"
        sleep 0.25
    done
}

# e2e_wait_pixel FILE X Y RRGGBB WHAT: screenshots into FILE until the pixel
# at (X, Y) has the colour; fails saying WHAT is missing after 4 seconds.
e2e_wait_pixel() {
    local tries=40
    until e2e_screenshot "$1" && [ "$(e2e_pixel "$1" "$2" "$3")" = "$4" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "$5 (see $1)"
        sleep 0.1
    done
}

# e2e_wait_prompt FILE WHAT: screenshots into FILE until the password
# prompt lights the top-left corner, which the saver leaves black; fails
# saying WHAT is missing after 5 seconds.
e2e_wait_prompt() {
    local tries=100
    until e2e_screenshot "$1" &&
        [ "$(convert "$1" -crop 200x50+0+0 +repage -format '%[fx:mean > 0.05]' info:)" = 1 ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "$2 (see $1)"
        sleep 0.05
    done
}

# e2e_image_size FILE: prints "WIDTH HEIGHT".
e2e_image_size() { identify -format '%w %h' "$1"; }

# e2e_pixel FILE X Y: prints the pixel's colour as RRGGBB in upper case.
e2e_pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1 | tr 'a-f' 'A-F'
}

# e2e_count_colour FILE RRGGBB: how many pixels of exactly that colour the
# image holds.
e2e_count_colour() {
    convert "$1" -alpha off -fill white +opaque "#$2" -fill black -opaque "#$2" -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# e2e_lit_box FILE [RRGGBB]: "WIDTH HEIGHT X Y" of the box around every
# pixel that is neither black nor the given colour (the desktop's); its
# width is 0 when there is none.
e2e_lit_box() {
    convert "$1" -fill black -opaque "#${2:-000000}" -format '%@' info: 2>/dev/null | tr 'x+' '  '
}

# e2e_wait_screen WIDTH HEIGHT WANT WHAT: screenshots until the screen has
# the size, shows no pixel of the green (00FF00) desktop a test stands under
# the saver, and a clock box as WANT says: "W H X Y" that box, "W H" a box
# of that size, empty any box at least 300 pixels across. The box is then in
# $E2E_BOX. Fails saying WHAT after 8 seconds.
e2e_wait_screen() {
    local shot="$E2E_TMP/screen.png" tries=80 size seen
    for ((; tries > 0; tries--)); do
        e2e_screenshot "$shot"
        size=$(e2e_image_size "$shot")
        E2E_BOX=$(e2e_lit_box "$shot")
        seen=$(e2e_count_colour "$shot" 00FF00)
        if [ "$size" = "$1 $2" ] && [ "$seen" = 0 ]; then
            case $3 in
            "") [ "${E2E_BOX%% *}" -gt 300 ] && return 0 ;;
            *" "*" "*) [ "$E2E_BOX" = "$3" ] && return 0 ;;
            *) [ "${E2E_BOX% * *}" = "$3" ] && return 0 ;;
            esac
        fi
        sleep 0.1
    done
    e2e_fail "$4: screen $size, $seen desktop pixels, clock box $E2E_BOX, not ${3:-a clock}"
}

# e2e_pid_of_exe PATH: the pid of a process running the program file PATH
# (a copy of the program only this test runs), empty when there is none.
e2e_pid_of_exe() {
    local p
    for p in /proc/[0-9]*; do
        # A test of the shell's own: a readlink per process outlasts a
        # test's time on a busy machine.
        if [ "$p/exe" -ef "$1" ]; then
            echo "${p#/proc/}"
            return 0
        fi
    done
    return 0
}

# e2e_forget PID: the process has been waited for; cleanup leaves it alone.
e2e_forget() {
    local kept=() pid
    for pid in ${E2E_PIDS[@]+"${E2E_PIDS[@]}"}; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    E2E_PIDS=(${kept[@]+"${kept[@]}"})
}

# e2e_wait_exit PID [SECONDS]: waits for the process to end by itself; its
# exit status is then in E2E_STATUS. Fails when it does not end in time.
# (Not in $(...): only this shell can wait for its children.)
e2e_wait_exit() {
    local pid=$1 seconds=${2:-5}
    e2e_wait_gone "$pid" "$seconds" || e2e_fail "process $pid did not end"
    E2E_STATUS=0
    wait "$pid" || E2E_STATUS=$?
    e2e_forget "$pid"
}

# e2e_signal_and_wait PID SIGNAL [SECONDS]: sends the signal and waits as
# e2e_wait_exit does.
e2e_signal_and_wait() {
    kill -s "$2" "$1"
    e2e_wait_exit "$1" "${3:-5}"
}

# e2e_signal_and_time PID SIGNAL SECONDS: sends the signal and waits as
# e2e_wait_exit does, looking every 10 ms; the milliseconds from the signal
# to the end are then in E2E_MS.
e2e_signal_and_time() {
    local start limit
    start=$(date +%s%N)
    limit=$((start + $3 * 1000000000))
    kill -s "$2" "$1"
    while e2e_running "$1"; do
        [ "$(date +%s%N)" -lt "$limit" ] || e2e_fail "process $1 still runs $3 s after SIG$2"
        sleep 0.01
    done
    E2E_MS=$((($(date +%s%N) - start) / 1000000))
    e2e_wait_exit "$1" 1
}

# e2e_share_sanitizer_files: the suppression files the sanitized build's
# options name lie in the source tree, which another user may not reach
# (a clone in a private directory); they are copied into $E2E_TMP, and the
# options name the copies, for the programs run as nobody.
e2e_share_sanitizer_files() {
    local variable value file copy
    for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TSAN_OPTIONS; do
        value=${!variable:-}
        [[ "$value" == *suppressions=* ]] || continue
        file=${value#*suppressions=}
        file=${file%%:*}
        copy="$E2E_TMP/$variable.supp"
        [ "$file" = "$copy" ] && continue
        install -m 644 "$file" "$copy"
        export "$variable=${value/"suppressions=$file"/"suppressions=$copy"}"
    done
}

# e2e_start_sway CONFIG_LINE...: starts sway on its headless outputs
# (pixman, no input devices) with these lines as its configuration and
# returns once it answers; skips the test (status 77) where it cannot
# start. sway refuses root: as root it runs as nobody. Its session has a
# home ($E2E_SWAY_HOME, with TINDO_WINDIR=$E2E_SWAY_HOME/windows) and a
# runtime directory of its own; E2E_SWAY_SESSION holds the command prefix
# that runs a program in it (for e2e_run), e2e_in_sway runs one at once.
# Files a program there writes go under $E2E_SWAY_HOME.
e2e_start_sway() {
    local runtime="$E2E_TMP/sway-runtime" socket="" ipc="" tries=100 program
    for program in sway swaymsg grim; do
        command -v "$program" >/dev/null 2>&1 ||
            { e2e_note "skipped: $program is not installed (scripts/install-deps installs it)"; exit 77; }
    done
    E2E_SWAY_USER=()
    if [ "$(id -u)" -eq 0 ]; then
        command -v runuser >/dev/null || { e2e_note "skipped: runuser is needed to run sway as another user"; exit 77; }
        E2E_SWAY_USER=(runuser -u nobody --)
    fi
    E2E_SWAY_HOME="$E2E_TMP/sway-home"
    chmod 755 "$E2E_TMP"
    e2e_share_sanitizer_files
    mkdir -m 700 "$runtime"
    mkdir -p "$E2E_SWAY_HOME/windows"
    printf '%s\n' "$@" >"$E2E_SWAY_HOME/sway.config"
    [ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$runtime" "$E2E_SWAY_HOME"
    # The XDG directories too: Mesa (its shader cache) takes the password
    # file's home, not HOME, where XDG_CACHE_HOME is unset.
    E2E_SWAY_SESSION=("${E2E_SWAY_USER[@]}" env -i PATH=/usr/bin:/bin HOME="$E2E_SWAY_HOME"
        XDG_CONFIG_HOME="$E2E_SWAY_HOME/.config" XDG_CACHE_HOME="$E2E_SWAY_HOME/.cache"
        XDG_DATA_HOME="$E2E_SWAY_HOME/.local/share" XDG_STATE_HOME="$E2E_SWAY_HOME/.local/state"
        XDG_RUNTIME_DIR="$runtime" TINDO_WINDIR="$E2E_SWAY_HOME/windows")
    # The sanitized build's options (the system libraries' leaks let pass)
    # hold in the session too.
    for program in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TSAN_OPTIONS; do
        [ -z "${!program:-}" ] || E2E_SWAY_SESSION+=("$program=${!program}")
    done
    # Started with e2e_run, runuser passes the cleanup's signal on to sway.
    e2e_run sway "${E2E_SWAY_SESSION[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$E2E_SWAY_HOME/sway.config"
    until ipc=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1) && [ -n "$ipc" ] &&
        socket=$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n 1) && [ -n "$socket" ]; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ] || ! kill -0 "$E2E_LAST_PID" 2>/dev/null; then
            e2e_note "skipped: sway does not start here: $(tail -n 3 "$E2E_TMP/sway.err" | tr '\n' ' ')"
            exit 77
        fi
        sleep 0.1
    done
    E2E_SWAY_SESSION+=("WAYLAND_DISPLAY=$socket" "SWAYSOCK=$ipc")
}

# e2e_start_openbox: starts openbox and returns once its start-up is over.
# openbox names itself on the root window before then, and a window mapped
# in between is left unmanaged and unmapped until some other event reaches
# openbox; its --startup command runs once it is over.
e2e_start_openbox() {
    local ready="$E2E_TMP/openbox-ready" tries=200
    e2e_run openbox openbox --sm-disable --startup "touch $ready"
    until [ -e "$ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "openbox did not start"
        sleep 0.05
    done
}

# e2e_start_xscreensaver TINDO [INI_LINE...]: starts XScreenSaver 6 with
# "tindo --root" as its one hack, named as the README names it (it adds the
# hacks it ships), and returns once it answers. XScreenSaver runs no hacks
# as root: as root it runs as nobody, with a home and a copy of the program
# ($E2E_TMP/bin/tindo) that nobody can reach; E2E_XSS_USER is the prefix
# that runs a program as its user. The lines after TINDO are the hack's
# tindo.ini.
e2e_start_xscreensaver() {
    local tries=100
    E2E_XSS_USER=()
    [ "$(id -u)" -ne 0 ] || E2E_XSS_USER=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$E2E_TMP"
    e2e_share_sanitizer_files
    mkdir -p "$E2E_TMP/bin" "$E2E_TMP/home/windows"
    cp "$1" "$E2E_TMP/bin/tindo"
    shift
    printf '%s\n' 'mode: one' 'selected: 0' 'lock: False' 'fade: False' 'unfade: False' 'splash: False' \
        'programs: "Tindo Alarm Clock" tindo --root \n' >"$E2E_TMP/home/.xscreensaver"
    [ "$#" -eq 0 ] || printf '%s\r\n' "$@" >"$E2E_TMP/home/windows/tindo.ini"
    [ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$E2E_TMP/home"
    export HOME="$E2E_TMP/home" TINDO_WINDIR="$E2E_TMP/home/windows" PATH="$E2E_TMP/bin:$PATH"
    e2e_run xscreensaver "${E2E_XSS_USER[@]}" xscreensaver -no-splash -verbose
    until "${E2E_XSS_USER[@]}" xscreensaver-command -time >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "XScreenSaver does not answer"
        sleep 0.1
    done
}

e2e_in_sway() { "${E2E_SWAY_SESSION[@]}" "$@"; }

# e2e_sway_xwayland: from now on programs in sway's session get DISPLAY, the
# X display of its Xwayland, as sway gives it to the programs it starts.
e2e_sway_xwayland() {
    local display="" tries=50
    e2e_in_sway swaymsg exec "echo \$DISPLAY >$E2E_SWAY_HOME/display" >/dev/null
    until display=$(cat "$E2E_SWAY_HOME/display" 2>/dev/null) && [ -n "$display" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "sway names no X display"
        sleep 0.1
    done
    E2E_SWAY_SESSION+=("DISPLAY=$display")
}

# e2e_sway_shot OUTPUT FILE: grim's picture of one output (or, with OUTPUT
# empty, of all of them) into FILE.
e2e_sway_shot() {
    rm -f "$E2E_SWAY_HOME/shot.png"
    if [ -n "$1" ]; then
        e2e_in_sway grim -o "$1" "$E2E_SWAY_HOME/shot.png"
    else
        e2e_in_sway grim "$E2E_SWAY_HOME/shot.png"
    fi && cp "$E2E_SWAY_HOME/shot.png" "$2"
}
