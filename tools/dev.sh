#!/usr/bin/env bash
# Sets up what is missing, builds, and then starts the application or runs
# every test.
#
#   tools/dev.sh run     build and start quorvin
#   tools/dev.sh test    build with warnings as errors and run every test
#
# Works on Debian 12 as root (or with sudo): Debian packages only.
set -euo pipefail

cd "$(dirname "$0")/.."
action=${1:-}
case "$action" in
run | test) ;;
*)
    echo "usage: tools/dev.sh run|test" >&2
    exit 2
    ;;
esac

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev qt6-svg-dev libgl-dev
    fonts-liberation fontconfig desktop-file-utils
    libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "$action" = test ]; then
    packages+=(clang libclang-rt-14-dev)  # the calculator's fuzz target
    packages+=(xvfb xauth python3-xlib)   # the stress test on a real X server
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)

if [ "$action" = run ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_TESTS=OFF -DQUORVIN_BENCH=OFF
    cmake --build build --target quorvin -j "$jobs"
    exec ./build/src/quorvin "${@:2}"
fi

export QT_QPA_PLATFORM=offscreen

echo "== Formatting"
tools/check_format.sh

echo "== Build with warnings as errors, and every test"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== Every test again under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVIN_SANITIZE=ON -DQUORVIN_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== The calculator's fuzz target, for a bounded time"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORVIN_FUZZ=ON -DQUORVIN_TESTS=OFF -DQUORVIN_BENCH=OFF
cmake --build build-fuzz --target molweight_fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
./build-fuzz/fuzz/molweight_fuzz -max_total_time="${QUORVIN_FUZZ_SECONDS:-120}" -max_len=4096 \
    -print_final_stats=1 "$corpus" fuzz/corpus/molweight 2>&1 | tail -n 12
