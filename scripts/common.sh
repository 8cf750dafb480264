# Shared by ./play and ./check, which source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local installed missing=() package as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    while read -r package; do
        grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
    done < <(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "${0##*/} needs Debian packages and has no sudo to install them: run it once as root, or" \
                "as root run apt-get install sudo (or apt-get install ${missing[*]})" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${#missing[@]} Debian packages and what they need: ${missing[*]}"
    quietly "updating the package lists" "${as_root[@]}" apt-get update
    quietly installing "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# quietly WHAT [sudo] apt-get ARGUMENT...
# Keeps apt's output in a file, shown only when it fails, and tells its progress meanwhile.
quietly() {
    local what=$1 output status root=()
    shift
    [[ $1 != sudo ]] || { root=(sudo) && shift; }
    output=$(mktemp)
    # sudo closes all but the standard streams, so the status stream is set up behind it.
    set +e
    "${root[@]}" sh -c 'exec 3>&1 >>"$0" 2>&1; exec env DEBIAN_FRONTEND=noninteractive "$@" -o APT::Status-Fd=3' \
        "$output" "$@" | show_progress "$what"
    status=${PIPESTATUS[0]}
    set -e
    if ((status != 0)); then
        cat "$output" >&2
        echo "$* failed; its output is above" >&2
        rm -f "$output"
        exit "$status"
    fi
    rm -f "$output"
}

# show_progress WHAT: reads apt's status lines, and says how far it is at least every few seconds.
show_progress() {
    local what=$1 kind percent=0 said=-10 line
    while true; do
        if IFS=: read -r -t 5 kind _ line; then
            case $kind in
                dlstatus) what=downloading ;;
                pmstatus) what=installing ;;
                *) continue ;;
            esac
            percent=${line%%:*}
            percent=${percent%%.*}
            [[ $percent =~ ^[0-9]+$ ]] || percent=0
        elif (($? <= 128)); then
            break
        fi
        if [[ -t 1 ]]; then
            printf '\r  %s %3d%%\033[K' "$what" "$percent"
        elif ((SECONDS - said >= 5)); then
            echo "  $what $percent%"
            said=$SECONDS
        fi
    done
    [[ ! -t 1 ]] || echo
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    # The art first: it is the longest step, and would otherwise start whenever ninja happens to reach it.
    build_targets "$preset" assets
    build_targets "$preset" "$@"
}

# build_targets PRESET TARGET...
build_targets() {
    cmake --build --preset "$1" --target "${@:2}" -- -k 12 2>&1 | { if [[ -t 1 ]]; then cat; else thin_out; fi; }
}

# Passes the build's messages, but of its steps only one every few seconds, as a count; the count comes again
# while a step takes long and says nothing, such as a large link.
thin_out() {
    local line pending="" count="" said=$SECONDS
    while true; do
        if IFS= read -r -t 1 line; then
            line=$pending$line pending=""
            if [[ $line =~ ^\[([0-9]+/[0-9]+)\]\  ]]; then
                count=${BASH_REMATCH[1]}
                ((SECONDS - said < 5)) || { echo "build: $count" && said=$SECONDS; }
            elif [[ ! $line =~ ^(-- |env CCACHE|: && ) ]]; then
                echo "$line"
                said=$SECONDS
            fi
        elif (($? > 128)); then
            # Timed out: what came of a line so far waits for its end.
            pending+=$line
            # Later than the art's own line every few seconds, so as not to come between.
            [[ -z $count ]] || ((SECONDS - said < 8)) || { echo "build: $count" && said=$SECONDS; }
        else
            [[ -z $pending$line ]] || echo "$pending$line"
            break
        fi
    done
}

# start_standin DOCUMENTS FLAG...
# Runs the stand-in until this script ends, and sets account_url.
start_standin() {
    local documents=$1 log ports=(0 0) attempt
    shift
    (umask 077 && mkdir -p "$documents/standin")
    log=$documents/standin/log
    # The client remembers a server by its port, so the ports of the last run are tried first.
    [[ ! -s $documents/standin/ports ]] || read -ra ports <"$documents/standin/ports"

    trap 'kill "$standin" 2>/dev/null && wait "$standin" || true' EXIT
    for attempt in "${ports[*]}" '0 0'; do
        : >"$log"
        build/release/kingdoms-standin --port "${attempt% *}" --http-port "${attempt#* }" \
            --data "$documents/standin" "$@" >>"$log" 2>&1 &
        standin=$!
        while kill -0 "$standin" 2>/dev/null; do
            if [[ $(<"$log") =~ listening\ game=([0-9]+)\ http=([0-9]+) ]]; then
                echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}" >"$documents/standin/ports"
                account_url=http://127.0.0.1:${BASH_REMATCH[2]}
                return
            fi
            sleep 0.02
        done
    done
    tail -n 1 "$log" >&2
    exit 1
}
