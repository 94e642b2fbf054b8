# Installs the Debian packages the builds, the tests and ./run need, skipping what is there.

# Wine opens its X extensions and fonts only when it runs, so they are named here: without them
# it still starts but draws text, pointers and the full screen differently.
pikrim_packages=(
  cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686 file
  wine wine32:i386 fonts-wine fonts-ipafont-gothic
  libxrandr2:i386 libxrender1:i386 libxcursor1:i386 libxi6:i386 libxinerama1:i386 libxcomposite1:i386
  xvfb xserver-xephyr xdotool imagemagick x11-utils python3 locales
  libpng-dev  # the render tool writes its frames as PNG
  clang libclang-rt-14-dev  # the fuzz preset: clang++ and libFuzzer
)

pikrim_package_installed() {
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs every missing package with one `apt-get update` and one `apt-get install`.
pikrim_setup() {
  local missing=() package
  for package in "${pikrim_packages[@]}"; do
    pikrim_package_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0

  echo "setup: installing ${missing[*]}"
  local sudo=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
      return 1
    }
    sudo=(sudo)
  fi
  if [[ " ${missing[*]} " == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386 || return 1
  fi
  "${sudo[@]}" apt-get update -q </dev/null || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}
