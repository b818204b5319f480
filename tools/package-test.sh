#!/usr/bin/env bash
# The Debian package as a player gets it: builds it from a build folder (cpack -G DEB), unpacks
# it into a temporary root with dpkg -x and checks what it installs: the declared dependencies,
# the program, its data, the menu entry and the metainfo (through their validators), the icons,
# the man page, the screenshots; then runs the unpacked game from another folder with a clean
# HOME and XDG_DATA_HOME, headless and, as the menu entry starts it, in a window under Xvfb.
# Usage: tools/package-test.sh [preset]   (release by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
build="build/$preset"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target reelbay_bin reelbay_desktop_files >/dev/null
rm -f "$build"/reelbay_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/reelbay_*.deb)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
mkdir -p "$work/elsewhere" "$work/home"
fail() {
    echo "package-test: $*" >&2
    exit 1
}

depends="$(dpkg-deb -f "$deb" Depends)"
for package in fonts-comfortaa libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 librsvg2-2; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "$deb does not depend on $package: $depends"
done

share="$root/usr/share"
desktop="$(ls "$share"/applications/*.desktop)"
metainfo="$(ls "$share"/metainfo/*.metainfo.xml)"
id="$(basename "$desktop" .desktop)"
for file in usr/bin/reelbay usr/share/reelbay/data/levels/levels.json usr/share/man/man6/reelbay.6.gz \
    usr/share/doc/reelbay/Comfortaa-LICENSE.txt usr/share/icons/hicolor/scalable/apps/"$id".svg; do
    [ -f "$root/$file" ] || fail "$deb has no /$file"
done
for size in 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x$size/apps/$id.png"
    file "$icon" | grep -q "$size x $size" || fail "no $size x $size icon at $icon"
done
for shot in map play win; do
    image="$share/reelbay/screenshots/$shot.png"
    file "$image" | grep -q "720 x 1280" || fail "no 720 x 1280 screenshot at $image"
    grep -q "/screenshots/$shot.png<" "$metainfo" || fail "$metainfo does not show $shot.png"
done
desktop-file-validate "$desktop" || fail "$desktop is not a valid desktop entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2 || true
    fail "$metainfo is not valid AppStream metainfo"
}
grep -qx "Icon=$id" "$desktop" || fail "$desktop does not show the icon $id"
command="$(sed -n 's/^Exec=//p' "$desktop")"
[ "$command" = reelbay ] || fail "$desktop starts '$command', not reelbay"

# A player's terminal: the package's programs on PATH, nothing of ours in the environment.
player=(env -i "PATH=$root/usr/bin:/usr/bin:/bin" "HOME=$work/home" "XDG_DATA_HOME=$work/xdg"
    SDL_AUDIODRIVER=dummy)
cd "$work/elsewhere"
"${player[@]}" reelbay --version | grep -Eq '^reelbay [0-9.]+ \(commit [0-9a-f]+' || fail "reelbay --version names no commit"
"${player[@]}" SDL_VIDEODRIVER=offscreen reelbay --headless --frames 60 2>"$work/headless.log" ||
    fail "the unpacked game did not run: $(cat "$work/headless.log")"
grep -q "data from $share/reelbay/data\$" "$work/xdg/reelbay/reelbay.log" ||
    fail "the unpacked game did not read its own data: $(head -1 "$work/xdg/reelbay/reelbay.log")"
[ -f "$work/xdg/reelbay/store.json" ] || fail "the unpacked game saved nothing in \$XDG_DATA_HOME/reelbay"

# The menu starts the entry's command in the player's home folder; here it runs 30 frames in a
# window on an Xvfb display of its own (-displayfd picks a free one).
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb named no display"
cd "$work/home"
"${player[@]}" "DISPLAY=:$(cat "$work/display")" "$command" --frames 30 2>"$work/window.log" ||
    fail "the menu entry's command did not open the game in a window: $(cat "$work/window.log")"
echo "package-test: $(basename "$deb") installs, and the game starts from its menu entry and from another folder"
