# Sourced by the window tests: a private Xvfb, the workbench started on it,
# waits for windows and output lines (never fixed sleeps), screenshots.
#   source gui.sh ZARNEX SOURCE_DIR
set -euo pipefail
ZARNEX="$1"
SOURCE_DIR="$2"
WORK="$(mktemp -d)"
APP=""
XVFB=""

fail() {
  # To standard error: a failure inside $(...) or under a redirection still shows.
  {
    echo "FAIL: $*"
    import -window root "$WORK/failure.png" 2>/dev/null || true
    echo "--- standard output"; cat "$WORK/out.log" 2>/dev/null || true
    echo "--- standard error"; tail -40 "$WORK/err.log" 2>/dev/null || true
    local keep="${TMPDIR:-/tmp}/zarnex-gui-failed-$(basename "$0" .sh)"
    rm -rf "$keep"; cp -r "$WORK" "$keep" && echo "screenshots and logs kept in $keep"
  } >&2
  exit 1
}

# Lines on the workbench's standard error that fail a test that passed
# otherwise: a wx assertion or a GTK critical warning.
NOISE='wx assertion|Gtk-CRITICAL'

cleanup() {
  local status=$?
  [ -n "$APP" ] && kill "$APP" 2>/dev/null || true
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
  if [ "$status" -eq 0 ] && grep -Eq "$NOISE" "$WORK/err.log" 2>/dev/null; then
    echo "FAIL: wx assertions or GTK critical warnings on standard error:" >&2
    grep -E "$NOISE" "$WORK/err.log" | sort | uniq -c | head -20 >&2
    status=1
  fi
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT

start_display() {
  exec 3>"$WORK/dispno"
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 2>"$WORK/xvfb.log" &
  XVFB=$!
  for _ in $(seq 300); do [ -s "$WORK/dispno" ] && break; sleep 0.1; done
  [ -s "$WORK/dispno" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$WORK/dispno")" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
  # The copies of unsaved plans go to the test's own cache, never the user's.
  export XDG_CACHE_HOME="$WORK/cache"
}

# Starts zarnex with the arguments in the current folder and waits for its main window.
start_zarnex() {
  "$ZARNEX" "$@" >"$WORK/out.log" 2>"$WORK/err.log" &
  APP=$!
  WINDOW="$(wait_window '^Brenlow net.Zarnex$')"
}

# The id of the visible window whose title matches the pattern. Searched
# again and again for up to 30 s: one search can end early on an X error
# when another window goes meanwhile.
wait_window() {
  local id=""
  for _ in $(seq 300); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" || true
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.1
  done
  fail "no window titled $1"
}

# Gives the keyboard to a dialog and waits until it has it.
focus_dialog() {
  for _ in $(seq 100); do
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the dialog does not take the keyboard"
}

window_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window $1 is still there"
}

alive() { kill -0 "$APP" 2>/dev/null; }

# Waits (up to 120 s) for a line of standard output containing the text.
wait_output() {
  for _ in $(seq 1200); do
    grep -qF -- "$1" "$WORK/out.log" && return 0
    alive || fail "zarnex ended before printing: $1"
    sleep 0.1
  done
  fail "no output line with: $1"
}

shot() { import -window root "$WORK/$1.png"; }

# Pixels of one colour in a screenshot.
count_colour() {
  /usr/bin/convert "$WORK/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:int(mean*w*h)]' info:
}

# Clicks a point of the main window (its top-left corner is the screen's).
click() { xdotool mousemove --sync "$1" "$2" click 1; }

# Points of the main window as it lays itself out on this 1920x1200 screen:
# the plan surface of the analysis planner below the boxes of the shipped
# plans, the plan's name field, the Save Project tool and the User Parameters
# tool (the catalogue's group menu).
PLAN_X=967
PLAN_Y=800
NAME_X=829
NAME_Y=137
SAVE_PROJECT_X=84
SAVE_PROJECT_Y=44
USER_PARAMETERS_X=553
USER_PARAMETERS_Y=82

# The boxes of the BOX colour (F0DCC8 in settings.xml) in a screenshot, one
# WIDTHxHEIGHT+LEFT+TOP line each. Streams cross some boxes: closing the mask
# mends those thin cuts, while boxes stay many pixels apart.
BOX_COLOUR='rgb(200,220,240)'
box_geometries() {
  /usr/bin/convert "$WORK/$1.png" -fill black +opaque "$BOX_COLOUR" -fill white -opaque "$BOX_COLOUR" \
    -morphology Close Disk:2 -define connected-components:verbose=true \
    -define connected-components:area-threshold=400 -connected-components 8 null: |
    awk '/srgb\(255,255,255\)/ { print $2 }'
}

# Waits until the opened plan's boxes are drawn; the shot is named boxes.
wait_boxes() {
  for _ in $(seq 100); do
    shot boxes
    [ "$(count_colour boxes "$BOX_COLOUR")" -gt 1000 ] && return 0
    sleep 0.2
  done
  fail "no boxes drawn"
}

# Presses the keys (ending with ctrl+s) and waits until the window has
# written the plan file.
save_plan() {
  local file="$1"
  shift
  touch -d @0 "$file"
  xdotool key "$@"
  for _ in $(seq 100); do
    [ "$(stat -c %Y "$file")" != 0 ] && return 0
    sleep 0.2
  done
  fail "$file was not saved"
}

# The X Y of a handler's POSITION in a plan file, by its DESCRIPTION.
position_of() {
  xmllint --xpath "concat(//HANDLER[@DESCRIPTION='$2']/BOX/POSITION/@X, ' ', //HANDLER[@DESCRIPTION='$2']/BOX/POSITION/@Y)" "$1"
}

# The screen point "X Y" of plan point (X, Y) of the karate plan in the shot
# boxes, measured from the "Karate club network" box at (40, 40).
karate_point() {
  local origin
  origin="$(box_geometries boxes | sort -t+ -k2,2n -k3,3n | head -1)"
  IFS='x+' read -r _ _ left top <<<"$origin"
  echo $((left + $1 - 40)) $((top + $2 - 40))
}

# The WIDTHxHEIGHT+LEFT+TOP of the karate plan's box at plan point (X, Y).
karate_box() {
  local x y
  read -r x y <<<"$(karate_point "$1" "$2")"
  box_geometries boxes | grep -F "+$x+$y"
}

# Clicks the karate plan's box whose corner lies at plan point (X, Y).
click_karate_box() {
  local x y
  read -r x y <<<"$(karate_point "$1" "$2")"
  click $((x + 30)) $((y + 8))
}

# Drags with the left button from (X1, Y1) to (X2, Y2) in two motions.
drag() {
  xdotool mousemove --sync "$1" "$2" mousedown 1
  xdotool mousemove --sync $(($1 + 1)) $(($2 + 1))
  xdotool mousemove --sync "$3" "$4" mouseup 1
}

# The highlighted parameter container (colour SELECTED_CONTROL, A0EBFF in
# settings.xml, red in the low byte) in a shot: its pixel count, and its
# bounding box WxH+L+T.
HIGHLIGHT_COLOUR='rgb(255,235,160)'
highlighted_pixels() { count_colour "$1" "$HIGHLIGHT_COLOUR"; }
highlight_geometry() {
  /usr/bin/convert "$WORK/$1.png" -fill black +opaque "$HIGHLIGHT_COLOUR" -fill white -opaque "$HIGHLIGHT_COLOUR" \
    -format '%@' info:
}

# Waits until a shot of the given name shows a highlighted container whose
# bounding box stays the same in two shots running (or, with "none", no
# highlighted pixels); the last shot keeps the name.
wait_highlight() {
  local previous=""
  for _ in $(seq 150); do
    shot "$1"
    local pixels; pixels="$(highlighted_pixels "$1")"
    if [ "${2:-some}" = none ]; then
      [ "$pixels" -eq 0 ] && return 0
    elif [ "$pixels" -gt 500 ]; then
      local geometry; geometry="$(highlight_geometry "$1")"
      [ "$geometry" = "$previous" ] && return 0
      previous="$geometry"
    fi
    sleep 0.1
  done
  fail "the highlight of the parameter container is not as expected (${2:-some})"
}

# Points of the highlighted parameter container whose bounding box a shot
# shows, as the Controls pane lays it out: the detach button (under the
# show/hide button), the low end of a slider, the "*" row of an integer grid.
highlight_point() {
  IFS='x+' read -r _ _ left top <<<"$(highlight_geometry "$1")"
  click $((left + $2)) $((top + $3))
}
click_detach_button() { highlight_point "$1" 21 55; }
click_slider_low_end() { highlight_point "$1" 116 39; }
click_grid_star_row() { highlight_point "$1" 161 54; }

# Closes a floating pane with the close button of its own title bar.
close_floating_pane() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  click $((X + WIDTH - 12)) $((Y + 9))
}

# Opens a copy of the shipped examples' plan in the workbench on a private
# display; the current folder becomes the copy's and plan names the plan file.
# karate-savers.xap, the link communities of the karate club without viewers,
# joins the copy.
open_example() {
  start_display
  cp -r "$SOURCE_DIR/examples" "$WORK/examples"
  cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$WORK/examples"
  cd "$WORK/examples"
  plan="$1"
  start_zarnex "$plan"
  wait_boxes
}

# Takes shots named NAME until the count of COLOUR pixels passes the test
# (a test(1) comparison such as "-eq 0" or "-gt 500"); fails with MESSAGE.
wait_colour() {
  for _ in $(seq 50); do
    shot "$1"
    [ "$(count_colour "$1" "$2")" $3 ] && return 0
    sleep 0.2
  done
  fail "$4"
}

# The number of distinct saturated colours (not greys) with at least 8
# pixels each in the WxH+L+T region of a shot.
saturated_colours() {
  /usr/bin/convert "$WORK/$1.png" -crop "$2" +repage -format %c histogram:info:- | python3 -c '
import re, sys
count = 0
for line in sys.stdin:
    m = re.match(r"\s*(\d+):\s*\(\s*([\d.]+),\s*([\d.]+),\s*([\d.]+)", line)
    if m and int(m.group(1)) >= 8:
        rgb = [float(v) for v in m.group(2, 3, 4)]
        count += max(rgb) - min(rgb) > 60
print(count)'
}

# A network view in the views area, found in screenshots.
# The view: the biggest black area of the views area (the lower part of the window).
PANE='1500x540+20+620'
WHITE='(r>0.8&&g>0.8&&b>0.8)'
YELLOW='(r>0.7&&g>0.7&&b<0.3)'
LIGHT='(r>0.7&&g>0.7&&b>0.7)'
components() {
  /usr/bin/convert "$WORK/$1.png" -crop "$2" +repage -fx "$3" -morphology Close Disk:1.5 -define connected-components:verbose=true \
    -define connected-components:area-threshold=3 -connected-components 8 null: | awk '/\(255\)|255,255,255/ && NR > 1'
}
view_geometry() {
  IFS='x+' read -r w h l t <<<"$(components "$1" "$PANE" '(r+g+b)<0.05' | sort -k4,4n | tail -1 | awk '{ print $2 }')"
  IFS='x+' read -r _ _ pane_left pane_top <<<"$PANE"
  echo "${w}x${h}+$((pane_left + l))+$((pane_top + t))"
}
# "X Y" screen centres of the blobs of pixels passing the test in the view, left to right.
blobs() {
  IFS='x+' read -r _ _ l t <<<"$VIEW"
  components "$1" "$VIEW" "$2" | awk -F'[ ,]+' -v l="$l" -v t="$t" '{ printf "%d %d\n", l + $4, t + $5 }' | sort -n
}
count_blobs() { blobs "$1" "$2" | wc -l; }
pixels() { /usr/bin/convert "$WORK/$1.png" -crop "$VIEW" +repage -fx "$2" -format '%[fx:int(mean*w*h)]' info:; }
# Shots named NAME until the count of blobs of the test is N.
wait_blobs() {
  for _ in $(seq 50); do
    shot "$1"
    [ "$(count_blobs "$1" "$2")" -eq "$3" ] && return 0
    sleep 0.2
  done
  fail "$4 ($(count_blobs "$1" "$2") blobs)"
}

# Opens a plan whose viewer shows a line of three nodes, runs it and waits
# until the view shows them: VIEW is the view's geometry, node the nodes'
# screen centres from left to right.
open_line_view() {
  start_display
  cd "$WORK"
  printf '*Vertices 3\n1 "a" -5 6 0\n2 "b" 0 6 0\n3 "c" 5 6 0\n*Edges\n1 2\n2 3\n' >line.net
  cat >view.xap <<EOF
<XAP><HANDLERS><HANDLER INDEX="1" TYPE="17" DESCRIPTION="in"><CONTEXT><PATH><OBJECT TYPE="18" VALUE="$WORK/line.net"/></PATH><TYPE><OBJECT TYPE="21" VALUE="1"/></TYPE></CONTEXT></HANDLER><HANDLER INDEX="2" TYPE="15" DESCRIPTION="view"/></HANDLERS><STREAMS><STREAM SOURCE_INDEX="1" SOURCE_PIN="0" SINK_INDEX="2" SINK_PIN="0"/></STREAMS></XAP>
EOF
  start_zarnex view.xap
  wait_boxes
  click $PLAN_X $PLAN_Y
  xdotool key F5
  wait_output "Analysis completed in"

  for _ in $(seq 50); do
    shot nodes
    VIEW="$(view_geometry nodes)"
    [ "$(count_blobs nodes "$WHITE")" -eq 3 ] && break
    sleep 0.2
  done
  [ "$(count_blobs nodes "$WHITE")" -eq 3 ] || fail "the view $VIEW does not show three nodes"
  mapfile -t node < <(blobs nodes "$WHITE")
}
