#!/usr/bin/env bash
# Uses real windows with real mouse and key events. Run under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config SDL_AUDIODRIVER=none LANG=C.UTF-8
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
said=$scratch/said

fail() {
    echo "FAILED: $*"
    cat "$said"
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 600); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}
hear() { eventually "never heard \"$1\"" grep -q "^$1" "$said"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Warren$' | tail -n 1) && [ -n "$window" ]; }
point_at() { xdotool mousemove --window "$window" $(sed -n "s/^at $1 //p" "$said"); }
click() { point_at "$1" && xdotool click 1; }

# refuses MESSAGE COMMAND...
refuses() {
    ! "${@:2}" >"$scratch/refusal" 2>&1 || fail "${*:2} did not fail"
    grep -qi "$1" "$scratch/refusal" || fail "${*:2} did not say \"$1\" but: $(cat "$scratch/refusal")"
}

"$build/warren-showcase" "$here" >"$said" 2>&1 &
hear "at list"
eventually "no window" find_window
xdotool windowfocus "$window"
point_at list
xdotool click --repeat 8 --delay 20 5
hear "scrolled to the end"
click open
hear opened
click input
sleep 1
xdotool type "Hazell"
xdotool key BackSpace Return
hear "typed Hazel$"
click btnClose
hear closed
kill -TERM $!
wait $! || fail "the showcase did not quit cleanly"

"$build/warren" >"$said" 2>&1 &
game=$!
eventually "the game saved nothing" test -f "$XDG_DATA_HOME/warren/Save/SigninData.json"
refuses "already" "$build/warren"
refuses "display" env -u DISPLAY "$build/warren" --data "$scratch/other"
mkdir -p "$XDG_CONFIG_HOME/warren"
echo "volume: 11" >"$XDG_CONFIG_HOME/warren/settings.yaml"
refuses "settings.yaml:1: volume" "$build/warren" --data "$scratch/other"
kill -TERM $game
wait $game || fail "the game did not quit cleanly"
! grep -q "^error" "$said" || fail "the game logged an error"
