# What the scripts share: where things are, and how Wine is set up. Source it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Downloads and the clean Wine prefix serve every checkout, and outlive build/.
export VARO_CACHE=${VARO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varo}
TEMPLATE_PREFIX=$VARO_CACHE/prefix

# Without the debugger a crash ends the program; with it the program would wait for ever.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64

say() { echo "== $*" >&2; }

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$ROOT/build/$preset/build.ninja" ] || (cd "$ROOT" && cmake --preset "$preset" >/dev/null)
    # Editors and clang-tidy look for it at the top, and the 64-bit build is the one that has the tests.
    [ "$preset" != win64 ] || ln -sfn build/win64/compile_commands.json "$ROOT/compile_commands.json"
    cmake --build "$ROOT/build/$preset" ${1:+--target "$@"}
}

# make_prefix FOLDER: a new Wine prefix with Wine's own fonts, which captions and dialogs need.
make_prefix() (
    export WINEPREFIX=$1.new
    unset DISPLAY WAYLAND_DISPLAY
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver --wait
    mv "$WINEPREFIX" "$1"
)
