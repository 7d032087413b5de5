#!/usr/bin/env bash
# Installs the Debian packages still missing. Sourced by scripts/run (the
# program's own packages) and scripts/test (those and the test packages).
set -euo pipefail

# What building and running the program needs: Qt's own Japanese texts
# for the standard dialogs, and Xvfb for scripts/run on a machine without
# a display.
KORVEX_PROGRAM_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  qt6-translations-l10n
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth
)
# What the tests, benchmarks, sanitizer and fuzz runs add. Looked up softly:
# one the mirror does not offer is named and left out, and the step that
# needs it says so when it runs.
KORVEX_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  poppler-utils xvfb xauth
)

korvex_missing() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}

korvex_apt() {
  if [ "$(id -u)" -ne 0 ]; then
    sudo "$@"
  else
    "$@"
  fi
}

korvex_apt_updated=0
korvex_apt_update() {
  if [ "$korvex_apt_updated" -eq 0 ]; then
    korvex_apt apt-get update -qq
    korvex_apt_updated=1
  fi
}

# korvex_install_deps [program|all]: "program" (scripts/run) installs only
# what the program needs; "all", the default, the test packages too.
korvex_install_deps() {
  local what="${1:-all}"
  local missing
  mapfile -t missing < <(korvex_missing "${KORVEX_PROGRAM_PACKAGES[@]}")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    korvex_apt_update
    DEBIAN_FRONTEND=noninteractive korvex_apt apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  [ "$what" = "all" ] || return 0

  mapfile -t missing < <(korvex_missing "${KORVEX_TEST_PACKAGES[@]}")
  [ ${#missing[@]} -gt 0 ] || return 0
  korvex_apt_update
  local offered=() p
  for p in "${missing[@]}"; do
    if apt-cache show "$p" >/dev/null 2>&1; then
      offered+=("$p")
    else
      echo "Not offered by the package mirror, left out: $p" >&2
    fi
  done
  [ ${#offered[@]} -gt 0 ] || return 0
  echo "Installing: ${offered[*]}"
  DEBIAN_FRONTEND=noninteractive korvex_apt apt-get install -y -qq --no-install-recommends "${offered[@]}" ||
    echo "Some test packages could not be installed: ${offered[*]}" >&2
}

# KORVEX_JOBS caps the parallel build and test jobs (several builds on one machine).
korvex_jobs() {
  if [ -n "${KORVEX_JOBS:-}" ]; then
    echo "$KORVEX_JOBS"
  else
    nproc 2>/dev/null || echo 4
  fi
}
