#!/usr/bin/env bash
# The player driven by a remote alone, as media keys and phone remotes drive it: on its own
# Xvfb and its own session bus, playerctl plays the first song (the lyric lights), reads
# its title and lyric, pauses and resumes, jumps within the song (the lyric lit where it
# lands), changes the rate; the singer's keys do the same from the keyboard (real X key
# presses); it moves to the next song, opens one by its URI and
# is refused a file that is no song; a flood of calls leaves it answering; Quit ends the
# player as Power does. Last, a player whose session bus is gone still starts, with one
# line on stderr.
#
#   tests/e2e/remote-control.sh <application folder> <folder for the screenshots>
set -euo pipefail
app=$(realpath "$1")
shots=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=../../player/tools/xsession.bash
source "$here/../../player/tools/xsession.bash"
source "$here/pixels.bash"
source "$here/panel.bash"

for tool in Xvfb xdotool import convert dbus-daemon dbus-send playerctl; do
    command -v "$tool" >/dev/null ||
        { echo "FAILED: $tool is not installed (scripts/install-deps installs it)" >&2; exit 1; }
done

rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
launcher="" bus="" player=""
cleanup() {
    [ -n "$launcher" ] && kill -- "-$launcher" 2>/dev/null || true
    [ -n "$player" ] && kill "$player" 2>/dev/null || true
    [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null &&
        echo "the screen at the failure: $shots/failure.png" >&2
    exit 1
}
# A command that fails where nothing checks it ends the run under set -e: say which.
trap 'echo "FAILED: line $LINENO: \"$BASH_COMMAND\" ended with $?" >&2' ERR

cp -a "$app" "$work/app"
rm -f "$work/app"/Input* "$work/app"/Error*.msg "$work/app/sty.err"
mkdir -m 0700 "$work/runtime" "$work/home"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" MELODECK_AUDIO_FILE="$work/out.wav"
working="$XDG_RUNTIME_DIR/melodeck/work"
unset QT_QPA_PLATFORM

# A session bus of the test's own: the machine's (if any) never sees this player.
dbus-daemon --session --nofork --address="unix:path=$work/bus" </dev/null &
bus=$!
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
within 10 test -S "$work/bus" || fail "the private session bus did not start"
xsession_start 1280x800x24 || fail "no X server to run on"
shot() { import -window root "$shots/$1.png" || fail "no screenshot could be taken of $DISPLAY"; }
# What playerctl prints; empty when it fails.
remote() { playerctl --player=melodeck "$@" 2>/dev/null || true; }

# --- the player starts and appears on the bus -----------------------------------------------
setsid "$work/app/didizir" </dev/null &
launcher=$!
panel=$(xsession_panel 30) || fail "the panel did not show within 30 s"
player=$(xdotool getwindowpid "$panel") || fail "the panel's window names no process"
within 30 holds_open "$player" "$working/Input.dat" ||
    fail "the first song was not loaded within 30 s"
on_bus() { [ "$(remote status)" = Stopped ]; }
within 10 on_bus || fail "playerctl does not find a stopped melodeck: $(remote status)"

titled() { [ -n "$(remote metadata xesam:title)" ]; }
within 10 titled || fail "the metadata names no title: $(remote metadata)"
title=$(remote metadata xesam:title)
lyric=$(remote metadata xesam:asText)
[ "$(printf '%s\n' "$lyric" | wc -l)" -ge 2 ] || fail "the metadata holds no lyric: $lyric"
echo "the first song: $title"
printf '%s\n' "$lyric" | head -3

# --- play lights the lyric, pause holds it, play resumes --------------------------------------
rows="1280x220+0+580"
sung="rgb(255,255,128)"
playerctl --player=melodeck play || fail "playerctl play failed"
lit() { shot 1-played && [ "$(count_colour "$shots/1-played.png" "$rows" "$sung")" -gt 100 ]; }
within 30 lit || fail "no syllable was lit within 30 s of playerctl play"
[ "$(remote status)" = Playing ] || fail "the status after play reads $(remote status)"
remote pause >/dev/null
paused() { [ "$(remote status)" = Paused ]; }
within 5 paused || fail "the status after pause reads $(remote status)"
shot 2-paused
sleep 2
shot 3-still-paused
same_area "$shots/2-paused.png" "$shots/3-still-paused.png" "$rows" ||
    fail "the lyric moved on while paused"
remote play >/dev/null
playing() { [ "$(remote status)" = Playing ]; }
within 5 playing || fail "play did not resume the paused song: $(remote status)"

# --- a jump lands where it was asked, with the lyric lit there -------------------------------
seconds() { remote position | cut -d. -f1; }
near() { local s; s=$(seconds); [ -n "$s" ] && [ "$s" -ge "$1" ] && [ "$s" -le "$2" ]; }
remote position 60 >/dev/null
within 5 near 60 62 || fail "after a jump to 60 s the position reads $(remote position)"
# One status tick (100 ms) later the page sung there is drawn and lit.
sleep 0.15
shot 3a-jumped
[ "$(count_colour "$shots/3a-jumped.png" "$rows" "$sung")" -gt 100 ] ||
    fail "no syllable was lit right after the jump to 60 s"
remote position 30- >/dev/null
within 5 near 30 33 || fail "after a jump back by 30 s the position reads $(remote position)"
remote position 9999 >/dev/null # past the end: ignored, as MPRIS asks
near 30 35 || fail "a jump past the end moved the song to $(remote position)"

# --- the rate is the tempo, within 0.5 and 2 ---------------------------------------------------
property() {
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.melodeck \
        /org/mpris/MediaPlayer2 org.freedesktop.DBus.Properties.Get \
        string:org.mpris.MediaPlayer2.Player "string:$1" | awk 'NR == 2 { print $3 }'
}
set_rate() {
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.melodeck \
        /org/mpris/MediaPlayer2 org.freedesktop.DBus.Properties.Set \
        string:org.mpris.MediaPlayer2.Player string:Rate "variant:double:$1" >/dev/null
}
for row in "0.5 0.5" "3 2" "0.1 0.5" "1 1"; do
    set -- $row
    set_rate "$1"
    rate=$(property Rate)
    [ "$(printf '%.2f' "$rate")" = "$(printf '%.2f' "$2")" ] ||
        fail "the rate set to $1 reads $rate, not $2"
done
[ "$(property CanSeek)" = true ] || fail "CanSeek reads $(property CanSeek) with a song loaded"

# --- the singer's keys, pressed on the panel ---------------------------------------------------
eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool windowraise "$panel"
xdotool mousemove "$((X + 575))" "$((Y + 100))" click 1 # the grille: no face, the panel has the keys
sleep 0.3
xdotool key bracketright
faster() { [ "$(printf '%.2f' "$(property Rate)")" = 1.05 ]; }
within 5 faster || fail "] left the rate at $(property Rate)"
xdotool key bracketleft
xdotool key space
within 5 paused || fail "Space did not pause the song: $(remote status)"
before=$(seconds)
xdotool key Right
ahead() { [ "$(seconds)" -ge $((before + 4)) ]; }
within 5 ahead || fail "Right moved the paused song from $before s to $(remote position)"
xdotool key space
within 5 playing || fail "Space did not resume the song: $(remote status)"

# --- next and open change the song the remote sees -------------------------------------------
track=$(remote metadata mpris:trackid)
remote next >/dev/null
moved_on() { [ "$(remote metadata mpris:trackid)" != "$track" ]; }
within 10 moved_on || fail "next left the track id at $track"
retitled() { [ "$(remote metadata xesam:title)" != "$title" ]; }
within 30 retitled || fail "next left the title at $title"
echo "next: $(remote metadata xesam:title)"

song=$(find "$work/app" -maxdepth 1 -name 'Twinkle*.kar' | head -1)
[ -n "$song" ] || fail "no Twinkle song in the application folder"
playerctl --player=melodeck open "file://$song" || fail "playerctl open $song failed"
opened() { [ "$(remote metadata xesam:url)" = "file://$song" ]; }
within 10 opened || fail "open left the song at $(remote metadata xesam:url)"
printf 'not a song' >"$work/notes.kar"
refusal=$(playerctl --player=melodeck open "file://$work/notes.kar" 2>&1) &&
    fail "a text file named .kar was opened"
case "$refusal" in *"is not a MIDI file."*) ;; *) fail "the refusal says: $refusal" ;; esac
shot 4-opened

# --- a flood of calls neither ends nor blocks the player ---------------------------------------
for i in $(seq 1000); do
    method=PlayPause
    [ $((i % 5)) -eq 0 ] && method=Next
    dbus-send --session --type=method_call --dest=org.mpris.MediaPlayer2.melodeck \
        /org/mpris/MediaPlayer2 "org.mpris.MediaPlayer2.Player.$method"
done
answers() { [ -n "$(remote status)" ]; }
within 20 answers || fail "the player does not answer after a flood of 1000 calls"
ended "$player" && fail "the player ended under a flood of calls"
remote stop >/dev/null
stopped() { [ "$(remote status)" = Stopped ]; }
within 20 stopped || fail "the player does not stop after the flood: $(remote status)"

# --- Quit ends the player as Power does --------------------------------------------------------
dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.melodeck /org/mpris/MediaPlayer2 \
    org.mpris.MediaPlayer2.Quit >/dev/null || fail "Quit was not answered"
within 20 ended "$player" || fail "the player did not end within 20 s of Quit"
left=$(ls "$working" 2>/dev/null | grep -E '^(Input|Error)' || true)
[ -z "$left" ] || fail "Quit left working files behind: $left"
player=""
kill -- "-$launcher" 2>/dev/null || true
launcher=""

# --- without a session bus the player still runs --------------------------------------------
kill "$bus"
wait "$bus" 2>/dev/null || true
bus=""
"$work/app/melodeck" </dev/null 2>"$work/stderr" &
player=$!
xsession_panel 30 >/dev/null || fail "without a session bus the panel did not show"
lines=$(grep -c 'D-Bus' "$work/stderr" || true)
[ "$lines" -eq 1 ] || fail "without a session bus stderr says: $(cat "$work/stderr")"
echo "without a bus: $(grep 'D-Bus' "$work/stderr")"
echo "passed; screenshots in $shots"
