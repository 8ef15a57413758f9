#!/usr/bin/env bash
# Quick gestures on a viewer's view, as the window system delivers them with
# few or no motions in between: a quick right drag turns the picture and
# opens no menu, twice running and again as one burst of events; a quick
# left drag selects what it spans.
source "$(dirname "$0")/gui.sh"
open_line_view

# The first node's place: it moves when the picture turns.
first() { blobs "$1" "$WHITE" | head -1; }
# Waits for a turned picture without a menu in the view; the shot is NAME.
wait_turned() {
  local before="$1" name="$2"
  for _ in $(seq 50); do
    shot "$name"
    [ "$(first "$name")" != "$before" ] && break
    sleep 0.2
  done
  [ "$(first "$name")" != "$before" ] || fail "$name: the right drag does not turn the picture"
  [ "$(pixels "$name" "$LIGHT")" -lt 3000 ] || fail "$name: a menu opened"
}
IFS='x+' read -r _ _ left top <<<"$VIEW"
X=$((left + 30)) Y=$((top + 30))
before="$(first nodes)"
for turn in 1 2; do
  xdotool mousemove --sync $X $Y mousedown 3 mousemove --sync $((X + 15)) $((Y + 2)) \
    mousemove --sync $((X + 40)) $((Y + 5)) mouseup 3
  wait_turned "$before" "turn$turn"
  before="$(first "turn$turn")"
  sleep 1.5
done
# The same gesture as one burst: no waiting for the motions to arrive.
xdotool mousemove $X $Y mousedown 3 mousemove $((X + 15)) $((Y + 2)) mousemove $((X + 40)) $((Y + 5)) mouseup 3
wait_turned "$before" burst

# A quick left drag over the whole view selects every node and line in it:
# none stays white.
IFS='x+' read -r width height _ _ <<<"$VIEW"
xdotool mousemove $((left + 3)) $((top + 3)) mousedown 1 mousemove $((left + width - 3)) $((top + height - 3)) mouseup 1
for _ in $(seq 50); do
  shot selected
  [ "$(count_blobs selected "$WHITE")" -eq 0 ] && break
  sleep 0.2
done
[ "$(count_blobs selected "$WHITE")" -eq 0 ] || fail "a quick left drag does not select the three nodes"

echo PASS
