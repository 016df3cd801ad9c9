#!/usr/bin/env bash
# Installs the Debian packages that building and testing Zeb4Decode needs,
# skipping the update and install when every one is already there. It says
# one line per stage; what apt and dpkg print goes to a log file, which a
# failure names and shows the end of.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  g++ clang cmake ninja-build pkg-config ccache fonts-dejavu-core
  qt6-base-dev libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev rapidjson-dev
  libclang-rt-14-dev
  librsvg2-bin gzip groff-base dpkg-dev file
  desktop-file-utils appstream libxml2-utils shared-mime-info
  libgmime-3.0-dev
  pybind11-dev python3-dev python3-numpy python3-pandas python3-dask python3-distributed python3-pytest
  python3-setuptools python3-wheel python3-pip python3-venv
  gdal-bin libxml2-dev
  locales lintian python3
  xvfb xdotool systemd openbox
  g++-mingw-w64-x86-64-posix wine64 wine
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

log=${ZEB_DEPS_LOG:-$root/build/install-deps.log}
mkdir -p "$(dirname "$log")"
: >"$log"

# sudo starts commands with a clean environment, so the settings go through
# env on the far side of it. Without a terminal to ask on, debconf takes every
# default and says nothing about the dialog it cannot open.
as_root=(env DEBIAN_FRONTEND=noninteractive DEBCONF_NONINTERACTIVE_SEEN=true)
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo "${as_root[@]}")
fi
apt_options=(-y -q -o Dpkg::Use-Pty=0 -o Dpkg::Progress-Fancy=0)

stage() {
  local what=$1
  shift
  echo "$what (log: $log)"
  if ! "$@" >>"$log" 2>&1 </dev/null; then
    tail -n 20 "$log" >&2
    echo "$what failed; the whole log is in $log." >&2
    exit 1
  fi
}

stage "Updating the package lists" "${as_root[@]}" apt-get "${apt_options[@]}" update
stage "Installing what is missing: ${missing[*]}" \
  "${as_root[@]}" apt-get "${apt_options[@]}" install "${missing[@]}"
