#!/usr/bin/env bash
# Installs every build and test dependency on a fresh Debian 12 machine (run as root).
# Idempotent: packages already present are not fetched again.
set -euo pipefail

PACKAGES=(
  g++ binutils cmake make ccache pkg-config python3
  libboost-dev libboost-date-time-dev libboost-thread-dev libboost-system-dev libboost-iostreams-dev
  libboost-program-options-dev
  libpcre2-dev zlib1g-dev libxerces-c-dev
  nlohmann-json3-dev libxml2-utils
  libxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev libasan8 libubsan1 libtsan2
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}; run this script as root to install them." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
