#!/usr/bin/env bash
# Installs those of the Debian packages for building, running and testing that are missing, and of any
# further ones given as arguments.
set -euo pipefail

packages=(
    # building
    cmake ninja-build g++ libxml2-dev g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    wine64-tools libwine-dev
    # running
    wine wine64 wine32:i386 fonts-liberation fonts-wine xvfb xauth x11-utils x11-xkb-utils xdotool openbox imagemagick
    # testing
    libgtest-dev libgmock-dev googletest clang-format python3
    "$@"
)

fail() { echo "install-packages: $*" >&2; exit 1; }

command -v dpkg-query >/dev/null || fail "this system has no Debian packages; these are needed: ${packages[*]}"

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "run as root: apt-get install --no-install-recommends ${missing[*]}"
    as_root=(sudo)
fi
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3 "$@"
}

echo "Installing ${missing[*]}"
# wine32, for the x86 DLL, comes from the i386 side of an amd64 system.
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    [[ $(dpkg --print-architecture) == amd64 ]] || fail "wine32:i386 is for amd64 systems; missing: ${missing[*]}"
    "${as_root[@]}" dpkg --add-architecture i386 || fail "could not add the architecture i386"
fi
# One package source that cannot be reached need not be the one that has ours.
apt_get update || echo "install-packages: the package lists could not all be updated" >&2
apt_get install --no-install-recommends "${missing[@]}" || fail "could not install: ${missing[*]}"
