#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program (run) or passes all tests (test).
#   ./build.sh run [FILE]   build and start the program with a simulated radio on a port of its
#                           own (opening a data file when given)
#   ./build.sh test         build and run every test
#   ./build.sh test --sanitize   the same, built with AddressSanitizer and UndefinedBehaviorSanitizer
#   ./build.sh test --tsan       the radio tests (the transfer threads), built with ThreadSanitizer
#   ./build.sh fuzz [SECONDS]    run each fuzz target for SECONDS (default 600) on its corpus
#   ./build.sh package      build and pack a .deb into build/package/
# `./build.sh test` also builds the fuzz targets (with clang, in build-fuzz) and runs each briefly:
# 10 seconds, or 60 when CI=true, or FUZZ_SECONDS when set.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
shift || true
sanitize=0
tsan=0
rest=()
for a in "$@"; do
  case "$a" in
    --sanitize) sanitize=1 ;;
    --tsan) tsan=1 ;;
    *) rest+=("$a") ;;
  esac
done

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev libgtest-dev googletest
          poppler-utils xvfb fonts-wqy-microhei qt6-translations-l10n clang libclang-rt-dev llvm
          desktop-file-utils appstream shared-mime-info dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The fuzz targets: the core and the targets built with clang and libFuzzer, each run as a test of
# that build for the given number of seconds. A crash, a sanitizer report or a broken property
# fails the run and leaves the input in build-fuzz/fuzz-artifacts/.
run_fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON \
    -DZQ_FUZZ_SECONDS="$1" >/dev/null
  cmake --build build-fuzz -j"$(nproc)"
  ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
}

if [ "$mode" = fuzz ]; then
  run_fuzz "${rest[0]:-600}"
  exit 0
fi

# ThreadSanitizer: only what the transfer threads touch is built and run. Qt's own libraries are
# not instrumented, so their inner locking is invisible to it; tests/radio/tsan.supp suppresses
# reports inside them and nothing else.
if [ "$tsan" = 1 ]; then
  if [ "$mode" != test ]; then
    echo "--tsan goes with test" >&2
    exit 2
  fi
  cmake -S . -B build-tsan -G Ninja -DZQ_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-tsan -j"$(nproc)" --target radio_link_tests radio_dialog_tests zq410-radiosim zq410-cli
  export QT_QPA_PLATFORM=offscreen
  # The tests start the simulated radio as a process; its child execs at once.
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/tests/radio/tsan.supp"
  for t in radio_link_tests radio_dialog_tests; do
    (cd build-tsan/bin && "./$t")
  done
  exit 0
fi

if [ "$sanitize" = 1 ]; then
  builddir=build-sanitize
  extra=(-DZQ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  builddir=build
  extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B "$builddir" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$builddir" -j"$(nproc)"

case "$mode" in
  run)
    # The program starts together with a simulated radio on a pseudo-terminal, mapped to a COM
    # port for this run only, so a newcomer can read and write at once; the real ports stay in
    # the port dialog. The simulated radio keeps its memory in the build directory between runs.
    radio_out=$(mktemp)
    "$builddir/bin/zq410-radiosim" --line-timing --image "$builddir/radio.img" >"$radio_out" &
    radio_pid=$!
    trap 'kill "$radio_pid" 2>/dev/null; rm -f "$radio_out"' EXIT
    for _ in $(seq 50); do [ -s "$radio_out" ] && break; sleep 0.1; done
    "$builddir/bin/zq410" --simulated-port "$(head -n 1 "$radio_out")" ${rest[@]+"${rest[@]}"}
    ;;
  package)
    # The dependencies are read from the libraries the executables link.
    cpack --config "$builddir/CPackConfig.cmake" -B "$builddir/package"
    ls "$builddir"/package/*.deb
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    if [ "$sanitize" = 1 ]; then
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    fi
    ctest --test-dir "$builddir" --output-on-failure -j"$(nproc)"
    if [ "$sanitize" = 0 ]; then
      seconds=${FUZZ_SECONDS:-10}
      [ "${CI:-}" = true ] && seconds=${FUZZ_SECONDS:-60}
      run_fuzz "$seconds"
    fi
    ;;
  *)
    echo "usage: $0 run [FILE] | test [--sanitize | --tsan] | fuzz [SECONDS] | package" >&2
    exit 2
    ;;
esac
