# Shared by the scripts: installs missing Debian packages, configures and builds.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
# cmake --build (and so a workflow's build step) takes its parallel jobs from here.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$JOBS}"

# What the build, the tests and the window need, by Debian package name. The libraries
# the build finds say why beside their find_package (the configuration lists them); of
# the rest: Qt's Russian translation gives the standard buttons their Russian texts,
# locales the comma-locale tests, Xvfb the headless window tests and screenshots, the
# DejaVu fonts the condensed font the window is laid out for, rsvg-convert the icon
# sizes from one drawing, groff renders the console's manual page in its test, strace
# interrupts the console's report write in its whole-program tests, ngspice checks
# the analysis of the stage against a switching simulation, unicode-data is the
# Unicode character database the invisible-character table is checked against, and
# clang-format keeps the sources in the checked-in .clang-format.
BUILD_PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  locales xvfb xauth fonts-dejavu-core fonts-dejavu-extra
  librsvg2-bin groff-base strace ngspice unicode-data clang-format
)

# What scripts/package needs besides the build: dpkg-shlibdeps finds the libraries the
# package depends on, file tells it which files are binaries.
PACKAGE_PACKAGES=(dpkg-dev file)

# What scripts/test-package checks and drives the package with: Debian's package,
# metadata and desktop-entry validators, and xdotool to press keys in the installed window.
PACKAGE_TEST_PACKAGES=(lintian appstream desktop-file-utils xdotool xvfb xauth)

# What the fuzz targets need: the build without the window, clang with libFuzzer and
# the sanitizer runtimes, and llvm-symbolizer for readable crash reports.
FUZZ_PACKAGES=(
  cmake make
  clang-14 libclang-rt-14-dev llvm-14
)

# What the Windows edition needs: the MinGW-w64 cross compilers (the -posix ones, for
# std::thread and std::mutex) and windres, wine to run the programs and their tests,
# Xvfb and xdotool for the window, Tahoma for its font, rsvg-convert and ImageMagick
# for the schematic and the icon, the GoogleTest sources, zip for the package.
WINDOWS_PACKAGES=(
  cmake make
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
  xvfb xauth xdotool fonts-wine librsvg2-bin imagemagick
  googletest nlohmann-json3-dev zip
)

# What the web edition needs: Debian's emscripten (its own clang, libc++ and binaryen)
# for the WebAssembly core, node and npm to lay the page out and fetch its locked npm
# packages (the chart library, the browser driver), chromium for the browser tests,
# the GoogleTest sources to build for wasm, python3 to serve the page.
# (npm only when no npm command is there: another source's nodejs package may carry it).
WEB_PACKAGES=(
  cmake make emscripten nodejs chromium googletest nlohmann-json3-dev python3 fonts-dejavu-core
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs only what is missing, so a prepared machine starts at once.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# The comma-locale tests need ru_RU.UTF-8; generate it when the system lacks it.
ensure_comma_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    as_root localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "note: could not generate ru_RU.UTF-8"
  fi
}

# build_preset PRESET [TARGET...]: configures and builds one of CMakePresets.json's
# build kinds in its own binary directory (all targets when none are named).
build_preset() {
  local preset="$1"; shift
  cmake --preset "$preset" -S "$ROOT" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" -j "$JOBS" --target "$@"
  else
    cmake --build --preset "$preset" -j "$JOBS"
  fi
}

# run_workflow PRESET: configures, builds and tests (or packages) one of
# CMakePresets.json's workflows, each in its own binary directory.
run_workflow() {
  (cd "$ROOT" && cmake --workflow --preset "$1")
}

# preset_variable PRESET VARIABLE: the cache variable as CMakePresets.json's configure
# PRESET sets it, itself or through the presets it inherits (empty when none does).
preset_variable() {
  node -e 'const [file, name, variable] = process.argv.slice(1);
    const presets = require(file).configurePresets;
    const find = (n) => {
      const preset = presets.find((p) => p.name === n);
      if (preset?.cacheVariables?.[variable] !== undefined) return preset.cacheVariables[variable];
      for (const parent of [preset?.inherits ?? []].flat()) {
        const value = find(parent);
        if (value !== undefined) return value;
      }
      return undefined;
    };
    console.log(find(name) ?? "");' "$ROOT/CMakePresets.json" "$1" "$2"
}

# The exception handling CMakePresets.json's PRESET links with (for wasm,
# -fwasm-exceptions): code built for it must all use the same kind.
preset_exception_flag() {
  local flags
  flags="$(preset_variable "$1" CMAKE_EXE_LINKER_FLAGS)" || return
  for flag in $flags; do
    case "$flag" in -fexceptions | -fwasm-exceptions) echo "$flag"; return ;; esac
  done
  echo
}

# prepare_cross_deps TARGET: the cross build's own prefix, build-TARGET-deps (where
# CMakePresets.json's TARGET preset looks): GoogleTest built from Debian's sources for
# that target (for wasm through emcmake, with the preset's exception handling and no
# threads; built again when those flags change), and the header-only libraries copied,
# so the cross compiler never reads the build machine's /usr/include.
prepare_cross_deps() {
  local target="$1" configure=(cmake) flags=()
  case "$target" in
    windows) flags=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake") ;;
    aarch64) flags=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/aarch64-linux-gnu.cmake") ;;
    wasm)
      local exceptions emulator
      exceptions="$(preset_exception_flag wasm)" || return
      emulator="$(preset_variable wasm CMAKE_CROSSCOMPILING_EMULATOR)" || return
      configure=(emcmake cmake)
      flags=("-DCMAKE_CXX_FLAGS=$exceptions" -Dgtest_disable_pthreads=ON
             "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator") ;;
    *) echo "prepare_cross_deps: no toolchain for $target" >&2; return 2 ;;
  esac
  local deps="$ROOT/build-$target-deps" scratch
  mkdir -p "$deps/include" "$deps/share/cmake"
  cp -r /usr/include/nlohmann "$deps/include/"
  cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"
  local stamp="$deps/lib/cmake/GTest/sepic-build-flags"
  [ -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ] && [ "$(cat "$stamp" 2>/dev/null)" = "${flags[*]}" ] && return 0
  echo "Cross-building GoogleTest for $target"
  # A scratch tree of this build's own: two checkouts preparing the same target at once
  # must not build into each other's files.
  mkdir -p "${SEPIC_SCRATCH:-/tmp/sepic-$(id -u)}"
  scratch="$(mktemp -d "${SEPIC_SCRATCH:-/tmp/sepic-$(id -u)}/gtest-build-$target.XXXXXX")"
  # emscripten's linker needs node's acorn, which Debian keeps under /usr/share/nodejs.
  NODE_PATH=/usr/share/nodejs "${configure[@]}" -S /usr/src/googletest -B "$scratch" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" "${flags[@]}" >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --build "$scratch" -j "$JOBS" >/dev/null
  cmake --install "$scratch" >/dev/null
  echo "${flags[*]}" >"$stamp"
  rm -rf "$scratch"
}

# build_wasm [TARGET...]: configures the wasm preset through emcmake (giving again the
# preset's emulator, node with the flags node 20 takes, which emcmake's own would
# override) and builds the targets (all when none are named).
build_wasm() {
  prepare_cross_deps wasm
  local emulator
  emulator="$(preset_variable wasm CMAKE_CROSSCOMPILING_EMULATOR)" || return
  NODE_PATH=/usr/share/nodejs emcmake cmake --preset wasm -S "$ROOT" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset wasm -j "$JOBS" --target "$@"
  else
    cmake --build --preset wasm -j "$JOBS"
  fi
}

# The page's npm packages exactly as web/package-lock.json locks them (again only when
# the lock changed since the last install).
ensure_web_modules() {
  local web="$ROOT/web"
  command -v npm >/dev/null || ensure_packages npm
  if [ ! -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# The page in build-wasm/web/page: site/ to serve and the one-file sepic.html.
# build_page [TARGET...]: other wasm targets built with it (scripts/package-web's sepic-core).
build_page() {
  build_wasm sepic-page-modules "$@"
  ensure_web_modules
  node "$ROOT/web/build-page.mjs" "$ROOT/build-wasm/web" "$ROOT/build-wasm/web/page" >/dev/null
}

# A wine prefix of our own outside the repository (the first start fills ~700 MB),
# with real Tahoma and the caption-button font, and a persistent wineserver with the
# prefix's own services already running, so that no test's pipes are held by them.
# The whole session shares one virtual display: wine's desktop process takes the
# display of whichever program starts it, and a desktop started without one would
# hide the window of every later program, while a second display appearing under a
# running session upsets the console programs of that moment. The window test finds
# the display through SEPIC_IN_XVFB. The caller stops it all with stop_wine.
start_wine() {
  export WINEPREFIX="${SEPIC_WINEPREFIX:-/tmp/sepic-wine-$(id -u)}" WINEDEBUG=-all
  start_session_display
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 </dev/null
    wineserver -w  # the set-up's server lingers a moment; ours starts after it
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf /usr/share/wine/fonts/marlett.ttf "$fonts/"
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 </dev/null
  hold_wine_desktop
}

# The desktop process ends a little after the last program on it, and the next program
# would start it again holding that program's output open (so ctest would wait for
# it). A cmd reading a pipe that this shell holds open keeps the desktop up until the
# shell ends or stop_wine.
hold_wine_desktop() {
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  wine cmd <"$fifo" >/dev/null 2>&1 &
  exec {WINE_DESKTOP_HOLD}>"$fifo"
  rm -f "$fifo"
}

stop_wine() {
  [ -n "${WINE_DESKTOP_HOLD:-}" ] && exec {WINE_DESKTOP_HOLD}>&-
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
  [ -n "${SESSION_DISPLAY_PID:-}" ] && kill "$SESSION_DISPLAY_PID" 2>/dev/null || true
}

# An Xvfb of the session's own on a free display number (no window manager: the
# pointer picks the window that gets the keys); sets DISPLAY and SEPIC_IN_XVFB.
start_session_display() {
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 800x600x24 -dpi 96 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  SESSION_DISPLAY_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  local number
  number="$(tr -d '[:space:]' <"$number_file")"
  rm -f "$number_file"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$number" SEPIC_IN_XVFB=1
}

# The whole suite with Extended on the software arithmetic (SEPIC_SOFT_EXTENDED=ON),
# which every processor without an x87 uses.
test_soft_extended() {
  run_workflow soft
}
