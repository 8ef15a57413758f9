#!/usr/bin/env bash
# Ctrl+wheel zooms the planner about the pointer: the boxes shrink, and a box
# dragged by 75 pixels at that scale moves further in the plan; Ctrl+1 gives
# the boxes back their size; Ctrl+0 fits the whole plan into the window.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
lowest() { box_geometries "$1" | sort -t+ -k3,3n | tail -1; }
width_of() { IFS='x+' read -r width _ <<<"$1" && echo "$width"; }
before="$(lowest boxes)"
full_width=$(width_of "$before")

click $PLAN_X $PLAN_Y
xdotool keydown ctrl click 5 click 5 click 5 keyup ctrl
small_width=$((full_width * 1000 / 1331))
for _ in $(seq 50); do
  shot zoomed
  width=$(width_of "$(lowest zoomed)")
  [ $((width - small_width)) -ge -2 ] && [ $((width - small_width)) -le 2 ] && break
  sleep 0.2
done
[ $((width - small_width)) -ge -2 ] && [ $((width - small_width)) -le 2 ] ||
  fail "three notches out should draw the box $small_width wide, found $width"
[ "$(box_geometries zoomed | wc -l)" -eq 10 ] || fail "all 10 boxes should stay in view"

IFS='x+' read -r width height left top <<<"$(lowest zoomed)"
x=$((left + width / 2))
y=$((top + 3))
xdotool mousemove --sync "$x" "$y" mousedown 1
xdotool mousemove --sync $((x + 1)) "$y"
xdotool mousemove --sync $((x + 75)) "$y" mouseup 1
save_plan $plan ctrl+s
read -r saved_x saved_y <<<"$(position_of $plan Dissimilarities)"
[ "$saved_y" = 360 ] && [ "$saved_x" -ge 538 ] && [ "$saved_x" -le 542 ] ||
  fail "75 pixels at 1/1.331 should move the box about 100 in the plan, saved at $saved_x $saved_y"

xdotool key ctrl+1
wait_colour actual "$BOX_COLOUR" "-gt 0" "no boxes after Ctrl+1"
for _ in $(seq 50); do
  shot actual
  [ "$(width_of "$(lowest actual)")" = "$full_width" ] && break
  sleep 0.2
done
[ "$(width_of "$(lowest actual)")" = "$full_width" ] || fail "Ctrl+1 should draw the box $full_width wide again"

xdotool key ctrl+0
for _ in $(seq 50); do
  shot fitted
  [ "$(box_geometries fitted | wc -l)" -eq 10 ] && [ "$(box_geometries fitted)" != "$(box_geometries actual)" ] && break
  sleep 0.2
done
[ "$(box_geometries fitted | wc -l)" -eq 10 ] || fail "Ctrl+0 should show all 10 boxes"
echo PASS
