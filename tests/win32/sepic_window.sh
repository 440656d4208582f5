#!/usr/bin/env bash
# Whole-program checks of the Win32 window under wine, on a virtual X display of its
# own: caption and size, Return at start writes the model report beside the program
# and shows the notice, then Notepad; Return in a field and Escape do nothing; a field
# giving a division by zero shows the error box, leaves the report alone, and the
# window goes on working.
# usage: sepic_window.sh PATH/TO/sepic.exe TEST_DATA_DIR PATH/TO/window-texts.exe
# With SEPIC_WINDOW_SCREENSHOT set, the window's client area at start is saved there.
# Runs itself under xvfb-run (no window manager: the pointer picks the window that
# gets the keys) unless SEPIC_IN_XVFB=1 says DISPLAY is such a display already, the
# one scripts/test-windows gives the whole wine session. WINEPREFIX names a prepared
# prefix.
set -u
if [ "${SEPIC_IN_XVFB:-}" != 1 ]; then
  SEPIC_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24 -dpi 96 -nolisten tcp" "$0" "$@"
fi
PROGRAM="$1"
GOLDEN="$(realpath "$2")/default-report.txt"
GOLDEN_EN="$(realpath "$2")/default-report-en.txt"
TEXTS="$(realpath "$3")"
SHOT="${SEPIC_WINDOW_SCREENSHOT:+$(realpath -m "$SEPIC_WINDOW_SCREENSHOT")}"
CAPTION="Расчет параметров SEPIC"
TITLE="sepic"  # the message boxes' caption, from the file name sepic.exe (first letter as it is)
SCRATCH="$(mktemp -d)"
failures=0
passes=0
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

expect() {  # expect NAME CONDITION-RESULT
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else failures=$((failures + 1)); echo "FAIL: $1"; fi
}
# exact_windows NAME: the ids of the visible windows named exactly NAME, case included
# (xdotool's search ignores case, so its finds are compared once more).
exact_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
  done
  return 0
}
# window_named NAME: the id of a visible window with exactly this name, waiting up to 10 s.
window_named() {
  local id
  for _ in $(seq 1 50); do
    id="$(exact_windows "$1" | head -n 1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
# gone NAME: true once no visible window has this name (up to 5 s).
gone() {
  for _ in $(seq 1 25); do
    [ -z "$(exact_windows "$1")" ] && return 0
    sleep 0.2
  done
  return 1
}
# texts TITLE [default]: the texts of the controls of the window captioned exactly TITLE
# (or of its default buttons only), one a line.
texts() { wine "$TEXTS" "$@" 2>/dev/null | tr -d '\r'; }
# press WINDOW KEY...: the keys go to the window under the pointer.
press() { local w="$1"; shift; xdotool mousemove --window "$w" 5 5 key --delay 50 "$@"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# set_field X Y TEXT: replaces a field's text (at most 10 characters) by TEXT.
set_field() {
  click "$FORM" "$1" "$2"
  xdotool key --delay 20 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 50 -- "$3"
}
# dismiss_notice [MESSAGE]: closes the notice box (MESSAGE and the report's path,
# "Сформирован файл " unless given) and the Notepad window the command starts next.
dismiss_notice() {
  local box notepad
  box="$(window_named "$TITLE")" || return 1
  grep -qxF "${1:-Сформирован файл }$(winepath -w "$SCRATCH")\\sepic.txt" <<<"$(texts "$TITLE")" || {
    echo "  notice: $(texts "$TITLE")"; return 1; }
  press "$box" Return
  gone "$TITLE" || return 1
  notepad="$(window_named "sepic.txt - Notepad")" || return 1
  xdotool windowkill "$notepad" 2>/dev/null  # ends Notepad with its X connection
  gone "sepic.txt - Notepad"
}

# Client coordinates (the window has no frame here): the panel's top is 405 - 200.
PANEL_TOP=205
EDIT1=(110 $((PANEL_TOP + 31)))
BUTTON1=(389 $((PANEL_TOP + 167)))

cp "$PROGRAM" "$SCRATCH/sepic.exe"
cd "$SCRATCH" || exit 1
# Its output goes to a file: the Notepad it starts would otherwise hold ctest's pipe
# open after this script ends.
LANG=C.UTF-8 wine sepic.exe >"$SCRATCH/window.log" 2>&1 &
pid=$!

FORM="$(window_named "$CAPTION")"; expect "the window shows its caption" $?
[ -n "$FORM" ] || { echo "no window"; cat "$SCRATCH/window.log"; exit 1; }
sleep 1  # the first paint
expect_size="$(xdotool getwindowgeometry "$FORM" | sed -n 's/^ *Geometry: //p')"
[ "$expect_size" = "445x405" ]; expect "client area 445x405 (got $expect_size)" $?
shown="$(texts "$CAPTION")"
for text in "Ок" "Vin_min (B)" "F (Гц)" 12 12.5 13 25 0.01 5 0.05 0.4 250000; do
  grep -qxF "$text" <<<"$shown"; expect "the window shows \"$text\"" $?
done
if [ -n "$SHOT" ]; then
  import -window "$FORM" "$SCRATCH/shot.png" &&
    convert "$SCRATCH/shot.png" -strip -define png:exclude-chunk=date,time "$SHOT"
  expect "screenshot saved" $?
fi

# Return at start presses the button, which has the focus.
press "$FORM" Return
dismiss_notice; expect "Return at start shows the notice, then Notepad" $?
cmp -s sepic.txt "$GOLDEN"; expect "the model report beside the program" $?

# Return in a field and Escape do nothing.
touch -d '2000-01-01' sepic.txt
click "$FORM" "${EDIT1[@]}"
xdotool key --delay 100 Return Escape
sleep 1
! xdotool search --onlyvisible --name "^$TITLE\$" >/dev/null 2>&1; expect "Return in a field shows nothing" $?
window_named "$CAPTION" >/dev/null; expect "Escape leaves the window open" $?

# A zero Vin_min divides by zero: the error box, the report untouched.
set_field "${EDIT1[@]}" 0
click "$FORM" "${BUTTON1[@]}"
box="$(window_named "$TITLE")"; expect "the error box appears" $?
grep -qxF "Floating point division by zero." <<<"$(texts "$TITLE")"; expect "the error box's text" $?
[ -n "$box" ] && press "$box" Return
gone "$TITLE"; expect "the error box closes" $?
[ "$(stat -c %Y sepic.txt)" = "$(date -d '2000-01-01' +%s)" ]; expect "a fault leaves the report untouched" $?
! xdotool search --onlyvisible --name "^sepic.txt - Notepad\$" >/dev/null 2>&1; expect "no viewer after a fault" $?

# The window goes on working: a valid value gives the report again.
set_field "${EDIT1[@]}" 12
click "$FORM" "${BUTTON1[@]}"
dismiss_notice; expect "after the error box the button works again" $?
cmp -s sepic.txt "$GOLDEN" && [ "$(stat -c %Y sepic.txt)" != "$(date -d '2000-01-01' +%s)" ]
expect "the report is written anew" $?

# A negative Vout leaves the duty above 1 at Vin_min: the window's own words, the
# report untouched.
EDIT4=(110 $((PANEL_TOP + 112)))
touch -d '2000-01-01' sepic.txt
set_field "${EDIT4[@]}" -5
click "$FORM" "${BUTTON1[@]}"
box="$(window_named "$TITLE")"; expect "infeasible: the error box appears" $?
grep -qF "Потери не оставляют схеме решения при напряжении источника Vin_min: Al_min" <<<"$(texts "$TITLE")"
expect "infeasible: the error box's text" $?
[ -n "$box" ] && press "$box" Return
gone "$TITLE"; expect "infeasible: the error box closes" $?
[ "$(stat -c %Y sepic.txt)" = "$(date -d '2000-01-01' +%s)" ]; expect "infeasible: the report untouched" $?
set_field "${EDIT4[@]}" 25

# The default-button frame follows the focus: Tab from F gives it to the button, and a
# mouse click into a field takes it away again, as Tab would (Return there does nothing).
EDIT13=(389 $((PANEL_TOP + 31)))
click "$FORM" "${EDIT13[@]}"
xdotool key --delay 100 Tab
sleep 0.5
[ "$(texts "$CAPTION" default)" = "Ок" ]; expect "Tab to the button gives it the default frame" $?
click "$FORM" "${EDIT1[@]}"
sleep 0.5
[ -z "$(texts "$CAPTION" default)" ]; expect "a click into a field takes the frame from the button" $?

# Started with --lang en: the English words, notice and report.
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
gone "$CAPTION"; expect "the Russian window is closed" $?
LANG=C.UTF-8 wine sepic.exe --lang en >"$SCRATCH/window-en.log" 2>&1 &
pid=$!
FORM="$(window_named "SEPIC parameter calculation")"; expect "the English window shows its caption" $?
if [ -n "$FORM" ]; then
  sleep 1
  shown="$(texts "SEPIC parameter calculation")"
  for text in "OK" "Vin_min (V)" "RL1 (Ohm)" "F (Hz)" 12 250000; do
    grep -qxF "$text" <<<"$shown"; expect "the English window shows \"$text\"" $?
  done
  press "$FORM" Return
  dismiss_notice "Created file "; expect "in English, Return shows the English notice, then Notepad" $?
  cmp -s sepic.txt "$GOLDEN_EN"; expect "the English report beside the program" $?
fi

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
