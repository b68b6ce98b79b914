# Installs the Debian packages a command needs when they are missing.
# Sourced by ./play and ./test: `ensure_packages pkg...`.

ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These packages are missing and this is not root (and there is no sudo): ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" </dev/null; then
    "${sudo[@]}" apt-get update </dev/null
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
  fi
}

# What building the game needs.
BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libfreetype-dev libpng-dev libcairo2-dev
  libvorbisidec-dev libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-dejavu-core
)

# What the tests need on top: a display server for the real window, the
# freedesktop sounds the Ogg decoder is tried on, clang for the fuzzers, keys
# and the damage extension for bench/play_time.sh, Python for the include
# check.
TEST_PACKAGES=(
  xvfb xauth libx11-dev sound-theme-freedesktop clang libclang-rt-14-dev
  xdotool libxdamage-dev python3
)
