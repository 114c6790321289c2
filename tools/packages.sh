# Debian packages of the build, installed by ./test.sh and ./tarno.sh when run as root
# (poppler-utils: the PDF tools with which the tests read back rendered print lists; xvfb
# and xauth: the virtual X server on which the window tests run, tools/in_xserver.sh;
# xdotool: the user's clicks in the end-to-end run in the window; libcminpack-dev: the
# kernels of the Powell hybrid solver of the cross-section strength searches; libdeflate-dev:
# the compressor of the PDF's streams; clang: the compiler of the fuzz executable, which
# ./test.sh builds too).
TARNO_PACKAGES=(build-essential cmake ninja-build ccache pkg-config libgtest-dev libgmock-dev
                libbenchmark-dev libcairo2-dev libsdl2-dev fonts-dejavu-core
                poppler-utils xvfb xauth xdotool libcminpack-dev libdeflate-dev clang)

tarno_install_packages() {
  local missing=()
  for p in "${TARNO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Fehlende Pakete (als root installieren): ${missing[*]}" >&2
    return 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
}
