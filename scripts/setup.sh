# Installs the Debian packages the builds, the tests and ./run need, and generates the system
# locales the tests run Wine in, skipping what is there.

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

# The locales beside C.UTF-8 that the end-to-end cases start Wine in: Wine takes its code page
# from the locale, and ja_JP.UTF-8 gives the Japanese one (932).
pikrim_locales=(ja_JP.UTF-8)

# pikrim_as_root COMMAND...: runs the command as root, through sudo when not root already.
pikrim_as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "setup: this needs root: $*" >&2
    return 1
  fi
}

# Installs every missing package with one `apt-get update` and one `apt-get install`, then
# generates the locales.
pikrim_setup() {
  pikrim_install_packages && pikrim_generate_locales
}

pikrim_install_packages() {
  local missing=() package
  for package in "${pikrim_packages[@]}"; do
    pikrim_package_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0

  echo "setup: installing ${missing[*]}"
  if [[ " ${missing[*]} " == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    pikrim_as_root dpkg --add-architecture i386 || return 1
  fi
  pikrim_as_root apt-get update -q </dev/null || return 1
  pikrim_as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# pikrim_locale_generated LOCALE: true when `locale -a` lists the locale, which it spells in
# lower case without the hyphen (ja_JP.utf8).
pikrim_locale_generated() {
  local name=${1%%.*} charset=${1#*.}
  charset=${charset,,}
  locale -a 2>/dev/null | grep -qxF "$name.${charset//-/}"
}

# pikrim_generate_locales: enables each missing locale of pikrim_locales in /etc/locale.gen (the
# list the locales package regenerates from, so an upgrade keeps it) and runs locale-gen once.
pikrim_generate_locales() {
  local missing=() locale line
  for locale in "${pikrim_locales[@]}"; do
    pikrim_locale_generated "$locale" || missing+=("$locale")
  done
  ((${#missing[@]} == 0)) && return 0

  echo "setup: generating the locales ${missing[*]}"
  for locale in "${missing[@]}"; do
    line="$locale ${locale#*.}"
    if grep -qx "# *${line//./\\.}" /etc/locale.gen 2>/dev/null; then
      pikrim_as_root sed -i "s/^# *${line//./\\.}\$/$line/" /etc/locale.gen || return 1
    elif ! grep -qxF "$line" /etc/locale.gen 2>/dev/null; then
      echo "$line" | pikrim_as_root tee -a /etc/locale.gen >/dev/null || return 1
    fi
  done
  pikrim_as_root locale-gen </dev/null >/dev/null || return 1
  for locale in "${missing[@]}"; do
    pikrim_locale_generated "$locale" || {
      echo "setup: locale-gen did not generate $locale" >&2
      return 1
    }
  done
}
