#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those still missing. Sourced by scripts/run and scripts/test.
set -euo pipefail

KORVEX_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  clang libclang-rt-14-dev
  poppler-utils xvfb xauth
)

korvex_install_deps() {
  local missing=()
  local p
  for p in "${KORVEX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

korvex_jobs() {
  nproc 2>/dev/null || echo 4
}
