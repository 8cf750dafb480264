# Shared by ./play and ./check, which source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local installed missing=() package as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    while read -r package; do
        grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
    done < <(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "$@" -- -k 12 2>&1 |
        { if [[ -t 1 ]]; then cat; else grep -vE '^(\[[0-9]+/[0-9]+\] |-- |env CCACHE|: && )' || true; fi; }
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
