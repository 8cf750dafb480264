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
    cmake --build --preset "$preset" --target "$@" -- -k 12 -l "$(($(nproc) * 3 / 2))" |
        { if [[ -t 1 ]]; then cat; else grep -vE '^(\[[0-9]+/[0-9]+\] |-- |env CCACHE|: && )' || true; fi; }
}
