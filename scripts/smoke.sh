#!/usr/bin/env bash
# Plays the release build in a real window, by mouse and keyboard, from the start screen until a guest
# with a Thai name stands in the city; then restarts everything and finds that city again.
# Run it under an X server, from the project's root.
set -euo pipefail
source scripts/common.sh
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY

documents=$PWD/build/smoke
log=$documents/log
console=$documents/console
name=ขุนศึก
rm -rf "$documents"

fail() {
    echo "smoke test: $*" >&2
    tail -n 20 "$log" "$console" >&2 || true
    # What the window showed, for a failure that the log cannot explain.
    if [[ -n ${window:-} ]] && /usr/bin/python3 -c "from PIL import ImageGrab
ImageGrab.grab(xdisplay='$DISPLAY').save('$documents/failure.png')" 2>/dev/null; then
        echo "smoke test: the window as it was is in $documents/failure.png" >&2
    fi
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

# until_received TEXT STEP [TRIES]: repeats the step until the server has sent that text.
until_received() {
    local said=$SECONDS
    echo "smoke test: $2"
    for ((try = 0; try < ${3:-10}; try++)); do
        ((SECONDS - said < 5)) || { echo "smoke test: $2, still waiting for $1" && said=$SECONDS; }
        "$2"
        grep -qF "$1" "$log" && return
    done
    fail "no $1 after $2"
}

start_client() {
    rm -f "$log"
    build/release/kingdoms --account-url "$account_url" --documents "$documents" >"$console" 2>&1 &
    client=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kingdoms$') || fail "no window"
    xdotool sleep 1 windowfocus "$window"
}

stop_client() {
    if grep '^missing ' "$log"; then fail "assets are missing"; fi
    if grep -F '* Send OP' "$console"; then fail "the log went to the console"; fi
    kill "$client"
    wait "$client" || fail "the client did not exit cleanly"
}

enter_as_guest() { click 240 205 && click 266 276 && click 150 178 && click 190 217; }
give_name() { click 240 112 && xdotool key ctrl+a type --delay 150 "$name" && click 240 232; }
choose_hero_and_city() { click 20 300 && click 20 300 && click 240 100 && click 408 280; }
confirm_battle() { click 193 267 && sleep 0.6; }
# The trial account's notice and the server list each open only once the account service has answered; a click
# meant for the server list that came early would land on the notice's button to bind the account.
resume_as_guest() {
    click 240 205 && click 266 276 && sleep 1.5 && click 305 205 && sleep 1.5 && click 150 178 && click 190 217
}

start_standin "$documents"
refuses "an unknown flag" build/release/kingdoms --nonsense
refuses "an unwritable folder" build/release/kingdoms --documents /proc/nowhere
refuses "a missing display" env -u DISPLAY build/release/kingdoms --documents "$documents"

start_client
until_received '"op":6,' enter_as_guest
until_received '"op":204,' give_name
until_received '"op":206,' choose_hero_and_city
until_received '"userBuildings"' confirm_battle 150
stop_client

kill "$standin" && wait "$standin"
start_standin "$documents"
start_client
until_received '"userBuildings"' resume_as_guest
grep -F '"userBuildings"' "$log" | grep -qF "$name" || fail "the city did not outlast the restart"
stop_client
echo "smoke test: passed"
