#!/usr/bin/env bash
# A viewer's view in the Controls pane, driven with the mouse: a click on a
# node highlights it, a Control+click a second one, an Alt+click takes the
# first away; a right drag turns the picture and opens no menu (a left click
# and a Control+Alt+click beside the nodes afterwards reach the view), a
# right click opens the menu.
source "$(dirname "$0")/gui.sh"
open_line_view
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
