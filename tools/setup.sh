#!/usr/bin/env bash
# Installs what Kestrix needs (Debian packages), builds it, then either starts
# the game ("play") or runs every test ("test").
#   tools/setup.sh play   |   tools/setup.sh test
set -euo pipefail

mode="${1:-play}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KESTRIX_BUILD:-$here/build}"

packages=(cmake ninja-build g++ lld pkg-config ccache
          qt6-base-dev qt6-svg-dev libqt6svg6 qt6-multimedia-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
          fonts-dejavu-core fonts-liberation xvfb xauth)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  echo "setup: installing ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests link the engine's libraries as shared libraries, which keeps their
# programs small and quick to link; the game itself links them statically.
# The test builds keep line tables only as debug information (enough for
# backtraces and the sanitizers' reports), which compiles faster.
shared=OFF
lines=OFF
if [ "$mode" = test ]; then shared=ON; lines=ON; fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKESTRIX_SHARED_ENGINE="$shared" -DKESTRIX_LINE_TABLES_ONLY="$lines" >/dev/null
cmake --build "$build" -j "$(nproc)"

case "$mode" in
  play)
    # The desktop window; without a display it says so and stops.
    exec "$build/kestrix"
    ;;
  test)
    # Twice as many tests as cores at a time: the window tests spend most of
    # their time waiting through the game's pauses, not on a core.
    (cd "$build" && ctest --output-on-failure -j "$(($(nproc) * 2))" --timeout 600)
    # The engine again under AddressSanitizer and UndefinedBehaviorSanitizer,
    # with leak checking: its tests and 2,000 deals of the headless driver.
    # KESTRIX_SANITIZER_STEP=0 skips it.
    if [ "${KESTRIX_SANITIZER_STEP:-1}" != 0 ]; then
      asan="${KESTRIX_ASAN_BUILD:-$here/build-asan}"
      # Only what it runs: the engine, the driver and the engine's tests.
      cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIX_SANITIZE=ON \
            -DKESTRIX_BUILD_DESKTOP=OFF -DKESTRIX_BUILD_BENCH=OFF -DKESTRIX_SHARED_ENGINE=ON \
            -DKESTRIX_LINE_TABLES_ONLY=ON >/dev/null
      cmake --build "$asan" -j "$(nproc)"
      export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp"
      export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
      (cd "$asan" && ctest --output-on-failure -j "$(nproc)" --timeout 900 -LE qt)
      "$asan/kestrix-auto" --seed 1 --deals 2000 >/dev/null
    fi
    ;;
  *)
    echo "usage: tools/setup.sh play|test" >&2
    exit 2
    ;;
esac
