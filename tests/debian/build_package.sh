#!/usr/bin/env bash
# Builds the Debian packages of debian/ as Debian does, `dpkg-buildpackage -us -uc -b`, in a copy
# of the work tree (the build writes into debian/ and beside the tree), and fails unless the build
# made the program alone, with its hardening flags, and lintian --pedantic finds no error, no
# warning and no missing hardening in the packages.
#
#   tests/debian/build_package.sh OUT_DIR
#
# OUT_DIR keeps the packages, the build's log and lintian's report. Skips (status 77) without
# dpkg-buildpackage, debhelper or lintian.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/build.sh"
out=$1

for tool in dpkg-buildpackage dh lintian git; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: no $tool (scripts/setup.sh installs it)"
    exit 77
  fi
done

rm -rf "$out"
mkdir -p "$out/pikrim"
trap 'rm -rf "$out/pikrim"' EXIT

# The tracked and the new files as they are now, without what git ignores (builds, outputs).
git -C "$repo" ls-files -z --cached --others --exclude-standard |
  tar -C "$repo" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$out/pikrim" -xf -

echo "dpkg-buildpackage -us -uc -b (log: $out/build.log)"
if ! (cd "$out/pikrim" && DEB_BUILD_OPTIONS="parallel=$(pikrim_jobs)" dpkg-buildpackage -us -uc -b) \
  >"$out/build.log" 2>&1 </dev/null; then
  tail -n 40 "$out/build.log"
  echo "FAIL: dpkg-buildpackage failed"
  exit 1
fi

# The program-only build makes no test program; every compile line fortifies, and the program's
# link binds now.
build=("$out"/pikrim/obj-*)
if [[ -e ${build[0]}/pikrim_tests || -e ${build[0]}/pikrim_x11_tests ]]; then
  echo "FAIL: the package build built the tests"
  exit 1
fi
compiles=$(grep -E ' -c [^ ]+\.cpp$' "$out/build.log" || true)
if [[ -z $compiles ]] || grep -qv -- -D_FORTIFY_SOURCE= <<<"$compiles"; then
  echo "FAIL: a compile line lacks -D_FORTIFY_SOURCE"
  exit 1
fi
if ! grep -- ' -o pikrim ' "$out/build.log" | grep -q -- -Wl,-z,now; then
  echo "FAIL: pikrim was linked without -Wl,-z,now"
  exit 1
fi

# lintian warns when it runs as root, as CI runs the tests, unless told that is meant.
allow_root=()
((EUID != 0)) || allow_root=(--allow-root)
if ! lintian --pedantic --display-info --fail-on error,warning "${allow_root[@]}" "$out"/*.deb \
  >"$out/lintian.log" 2>&1; then
  cat "$out/lintian.log"
  echo "FAIL: lintian reports an error or a warning"
  exit 1
fi
cat "$out/lintian.log"
if grep -q hardening-no- "$out/lintian.log"; then
  echo "FAIL: lintian finds hardening missing"
  exit 1
fi
echo "PASS: $(cd "$out" && echo *.deb) built, lintian clean"
