# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing and builds the program. Source it; it sets ROOT and BUILD.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KVR_BUILD_DIR:-$ROOT/build}

# To build and run the program.
KVR_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins libpulse-dev
    fonts-liberation fonts-liberation2 fonts-comic-neue fonts-urw-base35 fonts-dejavu-core
)
# For the tests: an X server, a window manager, X tools, the two sound
# servers of a Debian desktop (PulseAudio; PipeWire with its PulseAudio
# service) and Qt Multimedia for the benchmarks' QSoundEffect baseline.
KVR_TEST_PACKAGES=(
    pulseaudio pulseaudio-utils xvfb xauth xdotool x11-utils x11-apps openbox python3
    pipewire pipewire-pulse pipewire-bin wireplumber dbus
    qt6-multimedia-dev
)

kvr_install() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Every Qt program the build runs (the picture generator included) wants a
# private runtime folder.
kvr_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ] || [ ! -w "${XDG_RUNTIME_DIR}" ]; then
        export XDG_RUNTIME_DIR="$BUILD/xdg-runtime"
        mkdir -p "$XDG_RUNTIME_DIR"
        chmod 700 "$XDG_RUNTIME_DIR"
    fi
}

# kvr_build_in DIR [extra cmake arguments...]: configures and builds into DIR,
# every target, or only KVR_BUILD_TARGET when that is set. The build log is
# kept in DIR/build.log.
kvr_build_in() {
    local dir=$1
    shift
    mkdir -p "$dir"
    kvr_runtime_dir
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir/configure.log" 2>&1 \
        || { cat "$dir/configure.log"; return 1; }
    cmake --build "$dir" --parallel "$(nproc)" ${KVR_BUILD_TARGET:+--target "$KVR_BUILD_TARGET"} 2>&1 \
        | tee "$dir/build.log"
    return "${PIPESTATUS[0]}"
}

# kvr_build [extra cmake arguments...]: the normal build, with the tests and
# the benchmarks, into $BUILD.
kvr_build() {
    kvr_build_in "$BUILD" -DBUILD_TESTING=ON "$@"
}

# kvr_build_program: the program alone, into $BUILD. A new build folder is
# made without the tests and the benchmarks, which need more of Qt (Test,
# Multimedia); one that already has them keeps them, so that scripts/run and
# scripts/test can share it without switching it back and forth.
kvr_build_program() {
    local testing=()
    [ -f "$BUILD/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
    KVR_BUILD_TARGET=kvr01 kvr_build_in "$BUILD" "${testing[@]}"
}

# Fails when a build log holds a compiler warning.
kvr_no_warnings() {
    if grep -E 'warning:' "$1/build.log" >/dev/null; then
        echo "The build in $1 printed warnings:" >&2
        grep -E 'warning:' "$1/build.log" >&2
        return 1
    fi
}
