# Sourced by the other scripts: installing packages and building.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local name groups group missing=()
    while read -r name groups; do
        [[ -z $name || $name == '#'* ]] && continue
        for group in "$@"; do
            [[ " $groups " == *" $group "* ]] || continue
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed ]] || missing+=("$name")
            break
        done
    done < "$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    if ! command -v apt-get > /dev/null; then
        echo "This is not Debian: make sure that you have the equivalents of ${missing[*]}" >&2
        return 0
    fi
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIRECTORY [cmake options]. DOVIK_WERROR=ON in the environment makes warnings errors.
configure() {
    local directory=$1
    shift
    cmake -S "$root" -B "$directory" -G Ninja -DDOVIK_WERROR="${DOVIK_WERROR:-OFF}" --log-level=WARNING "$@"
}

# build_optimised [targets]: into build/; without targets, the programs and the tests.
build_optimised() {
    configure "$root/build" -DCMAKE_BUILD_TYPE=Release
    ninja -C "$root/build" "$@"
}
