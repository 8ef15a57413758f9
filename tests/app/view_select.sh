#!/usr/bin/env bash
# A viewer's view in the Controls pane, driven with the mouse: a click on a
# node highlights it, a Control+click a second one, an Alt+click takes the
# first away; a right drag turns the picture and opens no menu (a left click
# and a Control+Alt+click beside the nodes afterwards reach the view), a
# right click opens the menu.
source "$(dirname "$0")/gui.sh"
start_display
cd "$WORK"
# Above the middle of the view: the pane shows the view's upper part.
printf '*Vertices 3\n1 "a" -5 6 0\n2 "b" 0 6 0\n3 "c" 5 6 0\n*Edges\n1 2\n2 3\n' >line.net
cat >view.xap <<EOF
<XAP><HANDLERS><HANDLER INDEX="1" TYPE="17" DESCRIPTION="in"><CONTEXT><PATH><OBJECT TYPE="18" VALUE="$WORK/line.net"/></PATH><TYPE><OBJECT TYPE="21" VALUE="1"/></TYPE></CONTEXT></HANDLER><HANDLER INDEX="2" TYPE="15" DESCRIPTION="view"/></HANDLERS><STREAMS><STREAM SOURCE_INDEX="1" SOURCE_PIN="0" SINK_INDEX="2" SINK_PIN="0"/></STREAMS></XAP>
EOF
start_zarnex view.xap
wait_boxes
click $PLAN_X $PLAN_Y
xdotool key F5
wait_output "Analysis completed in"

# The view: the biggest black area of the Controls pane (top right of the window).
PANE='360x400+1560+100'
WHITE='(r>0.8&&g>0.8&&b>0.8)'
YELLOW='(r>0.7&&g>0.7&&b<0.3)'
LIGHT='(r>0.7&&g>0.7&&b>0.7)'
components() {
  /usr/bin/convert "$WORK/$1.png" -crop "$2" +repage -fx "$3" -morphology Close Disk:1.5 -define connected-components:verbose=true \
    -define connected-components:area-threshold=3 -connected-components 8 null: | awk '/\(255\)|255,255,255/ && NR > 1'
}
view_geometry() {
  IFS='x+' read -r w h l t <<<"$(components "$1" "$PANE" '(r+g+b)<0.05' | sort -k4,4n | tail -1 | awk '{ print $2 }')"
  echo "${w}x${h}+$((1560 + l))+$((100 + t))"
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

for _ in $(seq 50); do
  shot nodes
  VIEW="$(view_geometry nodes)"
  [ "$(count_blobs nodes "$WHITE")" -eq 3 ] && break
  sleep 0.2
done
[ "$(count_blobs nodes "$WHITE")" -eq 3 ] || fail "the view $VIEW does not show three nodes"
mapfile -t node < <(blobs nodes "$WHITE")
xdotool mousemove --sync ${node[1]} click 1
wait_blobs one "$YELLOW" 1 "a click does not highlight the middle node"
xdotool mousemove --sync ${node[2]} keydown ctrl click 1 keyup ctrl
wait_blobs two "$YELLOW" 2 "a Control+click does not add the right node"
xdotool mousemove --sync ${node[1]} keydown alt click 1 keyup alt
wait_blobs one-again "$YELLOW" 1 "an Alt+click does not take the middle node away"

read -r x y <<<"${node[1]}"
xdotool mousemove --sync $((x - 40)) $((y - 20)) mousedown 3
xdotool mousemove --sync $((x - 20)) $((y - 15))
xdotool mousemove --sync $((x + 20)) $((y - 5)) mouseup 3
for _ in $(seq 50); do
  shot turned
  [ "$(blobs turned "$WHITE" | head -1)" != "${node[0]}" ] && break
  sleep 0.2
done
[ "$(blobs turned "$WHITE" | head -1)" != "${node[0]}" ] || fail "a right drag does not turn the picture"
# Control+Alt+click on nothing keeps what was selected there: nothing. It
# reaches the view only when no menu holds the pointer.
IFS='x+' read -r _ _ left top <<<"$VIEW"
xdotool mousemove --sync $((left + 8)) $((top + 8)) keydown ctrl keydown alt click 1 keyup alt keyup ctrl
wait_blobs cleared "$YELLOW" 0 "a drag after the right drag does not reach the view"

xdotool mousemove --sync $((left + 8)) $((top + 8)) click 3
for _ in $(seq 50); do
  shot menu
  [ "$(pixels menu "$LIGHT")" -gt 3000 ] && break
  sleep 0.2
done
[ "$(pixels menu "$LIGHT")" -gt 3000 ] || fail "a right click opens no menu"
xdotool key Escape
echo PASS
