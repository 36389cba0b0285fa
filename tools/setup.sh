#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, and says which.
# Usage: tools/setup.sh play|check|fuzz|audio|pictures
set -euo pipefail

play=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev libpixman-1-dev libgl1 libgl1-mesa-dri
    fonts-dosis fonts-wqy-microhei
    libglm-dev libpugixml-dev nlohmann-json3-dev libssl-dev libasio-dev libcpp-httplib-dev
    libfmt-dev libspdlog-dev libboost-stacktrace-dev libcli11-dev
)
check=(
    "${play[@]}" git python3 openssl clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev
    libegl1 libegl-mesa0 xvfb xauth xdotool desktop-file-utils
)
fuzz=("${check[@]}" clang libclang-rt-dev llvm)
audio=(python3 abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base)
pictures=("${play[@]}" jq pngquant)

declare -n wanted=${1:?say what to set up for: play, check, fuzz, audio or pictures}

if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system. Make sure that you have the likes of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
