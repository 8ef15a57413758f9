#!/usr/bin/env bash
# "Export SVG" of the network view's context menu asks for a file and writes
# the view as valid SVG: a circle per node, a polygon per edge, no text while
# labels are hidden. A path that cannot be written is reported in a message
# box and the program goes on.
source "$(dirname "$0")/gui.sh"
start_display
cd "$WORK"
printf '*Vertices 3\n1 "a" -5 0 0\n2 "b" 0 0 0\n3 "c" 5 0 0\n*Edges\n1 2\n2 3\n' > line.net
cat > view.xap <<'PLAN'
<XAP><HANDLERS><HANDLER INDEX="1" TYPE="17" DESCRIPTION="in"><CONTEXT><PATH><OBJECT TYPE="18" VALUE="line.net"/></PATH><TYPE><OBJECT TYPE="21" VALUE="1"/></TYPE></CONTEXT></HANDLER><HANDLER INDEX="2" TYPE="15" DESCRIPTION="view"/></HANDLERS><STREAMS><STREAM SOURCE_INDEX="1" SOURCE_PIN="0" SINK_INDEX="2" SINK_PIN="0"/></STREAMS></XAP>
PLAN
start_zarnex view.xap
click $PLAN_X $PLAN_Y
xdotool key F5
wait_output "Analysis completed in"

# The view: the largest area of the black its frames are cleared with.
view=""
for _ in $(seq 100); do
  shot view
  view="$(/usr/bin/convert "$WORK/view.png" -fill red -opaque 'rgb(0,0,0)' -fill black +opaque red \
    -fill white -opaque red -define connected-components:verbose=true \
    -define connected-components:area-threshold=20000 -connected-components 8 null: |
    awk '/srgb\(255,255,255\)/ { print $2 }' | head -1)"
  [ -n "$view" ] && break
  sleep 0.2
done
[ -n "$view" ] || fail "no view shown"
IFS='x+' read -r width height left top <<<"$view"

# Right-clicks a corner of the view, waits for the menu to cover the black
# there, takes "Export SVG" (the third item), types the path into the file
# dialog and waits for the dialog to go.
export_svg() {
  xdotool mousemove --sync $((left + 20)) $((top + 20)) click 3
  for _ in $(seq 100); do
    shot menu
    [ "$(/usr/bin/convert "$WORK/menu.png" -format "%[fx:p{$((left + 50)),$((top + 30))}.intensity>0]" info:)" = 1 ] &&
      break
    sleep 0.1
  done
  [ "$(/usr/bin/convert "$WORK/menu.png" -format "%[fx:p{$((left + 50)),$((top + 30))}.intensity>0]" info:)" = 1 ] ||
    fail "no context menu on the view at $view"
  xdotool key Down Down Down Return
  dialog="$(wait_window '^Export as$')"
  focus_dialog "$dialog"
  xdotool type "$1"
  # Save, at the dialog's bottom right, until the dialog goes: the name's
  # completion popup takes a first click (or Return) while it is up.
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Export as$' >/dev/null 2>&1 || break
    xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) click 1
    sleep 0.2
  done
  window_gone '^Export as$'
}

export_svg "$WORK/view.svg"
for _ in $(seq 100); do [ -s "$WORK/view.svg" ] && break; sleep 0.1; done
xmllint --noout "$WORK/view.svg" || fail "view.svg is not valid XML"
[ "$(grep -o '<circle' "$WORK/view.svg" | wc -l)" -eq 3 ] || fail "not one circle per node"
[ "$(grep -o '<polygon' "$WORK/view.svg" | wc -l)" -eq 2 ] || fail "not one polygon per edge"
grep -q '<text' "$WORK/view.svg" && fail "text written while labels are hidden"
grep -q 'fill="#FFFFFF" stroke="#000000" stroke-width="1"/><polygon' "$WORK/view.svg" ||
  fail "the frame is not followed by the edges"

# No file can be made in /proc, not even by root.
export_svg /proc/view.svg
box="$(wait_window '^Export SVG$')"
focus_dialog "$box"
xdotool key Return
window_gone '^Export SVG$'
alive || fail "the failed export ended the program"
echo PASS
