#!/usr/bin/env bash
# Installs the Debian packages that building and testing Zeb4Decode needs,
# skipping the update and install when every one is already there.
set -euo pipefail

packages=(
  g++ clang cmake ninja-build pkg-config fonts-dejavu-core
  qt6-base-dev libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev rapidjson-dev
  clang libclang-rt-14-dev
  librsvg2-bin gzip groff-base dpkg-dev file
  desktop-file-utils appstream libxml2-utils shared-mime-info
  xvfb xdotool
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

echo "Installing: ${missing[*]}"
# sudo starts commands with a clean environment, so the setting goes through
# env on the far side of it.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo "${as_root[@]}")
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
