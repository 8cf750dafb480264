#!/usr/bin/env bash
# Plays the release build in a real window, by mouse and keyboard, from the start screen until a guest
# has a character with a Thai name. Run it under an X server, from the project's root.
set -euo pipefail
source scripts/common.sh
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY

documents=$PWD/build/smoke
log=$documents/client.log
name=ขุนศึก
rm -rf "$documents"

fail() {
    echo "smoke test: $*" >&2
    tail -n 20 "$log" >&2 || true
    kill "${client:-}" 2>/dev/null || true
    exit 1
}

# refuses WHAT COMMAND...: the command must fail with exactly one line.
refuses() {
    local output
    output=$("${@:2}" 2>&1) && fail "$1 was accepted"
    [[ -n $output && $output != *$'\n'* ]] || fail "$1 gave: $output"
}

# click X Y, in content units.
click() {
    xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1 sleep 0.4
}

# until_reply NUMBER STEP: repeats the step until the server has answered with that number.
until_reply() {
    for _ in {1..10}; do
        "$2"
        grep -q "\"op\":$1," "$log" && return
    done
    fail "no reply $1 after $2"
}

enter_as_guest() { click 240 205 && click 266 276 && click 150 178 && click 190 217; }
give_name() { click 240 112 && xdotool key ctrl+a type --delay 150 "$name" && click 240 232; }
choose_hero_and_city() { click 20 300 && click 20 300 && click 240 100 && click 408 280; }

start_standin "$documents"
refuses "an unknown flag" build/release/kingdoms --nonsense
refuses "an unwritable folder" build/release/kingdoms --documents /proc/nowhere
refuses "a missing display" env -u DISPLAY build/release/kingdoms --documents "$documents"

build/release/kingdoms --account-url "$account_url" --documents "$documents" >"$log" 2>&1 &
client=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kingdoms$') || fail "no window"
xdotool sleep 1 windowfocus "$window"

until_reply 6 enter_as_guest
until_reply 204 give_name
until_reply 206 choose_hero_and_city
grep -aq "$name" "$documents"/standin/*.db* || fail "the typed name did not reach the server"
if grep '^missing ' "$log"; then fail "assets are missing"; fi

kill "$client"
wait "$client" || fail "the client did not exit cleanly"
echo "smoke test: passed"
