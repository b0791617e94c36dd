# What ./play and ./check have in common: packages, configuring and building. Sourced with $root set.

install_packages() {
    local wanted installed missing
    wanted=$(grep -v '^\s*\(#\|$\)' "$root/packages.txt" | sort)
    if ! grep -qs '^ID=debian$' /etc/os-release; then
        if [ ! -d "$root/build" ]; then
            echo "This is not Debian, so nothing is installed. Warren needs your system's equivalents of:"
            echo $wanted | fold -s
        fi
        return
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u || true)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing | fold -s
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# configure NAME [CMAKE OPTION]...: prepares build/NAME. Without options an existing folder stays as it is.
configure() {
    local folder=$root/build/$1
    shift
    if [ $# -gt 0 ] || [ ! -f "$folder/build.ninja" ]; then
        cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
    fi
}

# build NAME [TARGET]...
build() {
    local folder=$root/build/$1
    shift
    cmake --build "$folder" ${1:+--target "$@"}
}
