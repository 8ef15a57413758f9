#!/usr/bin/env bash
# Dragging the lowest box of the karate plan by (100, 50) draws it (100, 50)
# further; the other boxes stay. Ctrl+S saves the moved POSITION; Ctrl+Z
# takes the move back.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
lowest() { box_geometries "$1" | sort -t+ -k3,3n | tail -1; }
before="$(lowest boxes)"
IFS='x+' read -r width height left top <<<"$before"
x=$((left + width / 2))
y=$((top + 4))
xdotool mousemove --sync "$x" "$y" mousedown 1
xdotool mousemove --sync $((x + 1)) $((y + 1))
xdotool mousemove --sync $((x + 100)) $((y + 50)) mouseup 1
expected="${width}x${height}+$((left + 100))+$((top + 50))"
for _ in $(seq 50); do
  shot moved
  [ "$(lowest moved)" = "$expected" ] && break
  sleep 0.2
done
[ "$(lowest moved)" = "$expected" ] || fail "box $before should be drawn at $expected, found $(lowest moved)"
others=$(box_geometries moved | grep -cvF "$expected" || true)
[ "$others" -eq 9 ] || fail "expected the 9 other boxes, found $others"

[ "$(position_of $plan Dissimilarities)" = "440 360" ] || fail "the shipped plan has moved"
save_plan $plan ctrl+s
[ "$(position_of $plan Dissimilarities)" = "540 410" ] || fail "saved at $(position_of $plan Dissimilarities)"
save_plan $plan ctrl+z ctrl+s
[ "$(position_of $plan Dissimilarities)" = "440 360" ] || fail "undone to $(position_of $plan Dissimilarities)"
echo PASS
