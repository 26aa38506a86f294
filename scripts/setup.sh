#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, makes Tahoma visible to
# fontconfig and builds the Release tree in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
# clang and its runtime libraries build the libFuzzer targets of fuzz/ only;
# the program itself is built with the default compiler.
pkgs=(build-essential cmake qt6-base-dev libqt6printsupport6 libgtest-dev googletest
      libbenchmark-dev fonts-wine fontconfig xvfb xauth poppler-utils clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  # What the packages merely recommend is not needed here (a third of the
  # packages and of the set-up time).
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# fonts-wine keeps its fonts outside fontconfig's folders. Only the regular
# face is linked: its bold file declares no character set, so fontconfig
# would send bold Tahoma text to another family; without it bold is drawn
# from the regular face. grep reads the whole list: with -q it would stop at
# the match and fc-list, cut off, would fail the pipe (pipefail), so the link
# was made again, with sudo, on machines with many fonts.
if ! fc-list | grep '/usr/local/share/fonts/tahoma/tahoma.ttf' >/dev/null; then
  $SUDO mkdir -p /usr/local/share/fonts/tahoma
  $SUDO ln -sf /usr/share/wine/fonts/tahoma.ttf /usr/local/share/fonts/tahoma/tahoma.ttf
  $SUDO fc-cache -f >/dev/null
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
