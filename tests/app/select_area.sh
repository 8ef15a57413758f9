#!/usr/bin/env bash
# A Shift drag around the karate plan's two top-left boxes selects them; a
# drag of one moves both by (30, 200), and Ctrl+S saves both moves.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
# The loader and link clustering boxes: the two leftmost of the top row.
read -r l1 t1 r2 b2 < <(box_geometries boxes | awk -F'[x+]' '{ print $3, $4, $3 + $1, $4 + $2 }' |
  sort -k2,2n -k1,1n | head -2 | awk 'NR == 1 { l = $1; t = $2 } { r = $3; b = $4 } END { print l, t, r, b }')
xdotool mousemove --sync $((l1 - 10)) $((t1 - 10)) keydown shift mousedown 1
xdotool mousemove --sync $((l1 - 5)) $((t1 - 5))
xdotool mousemove --sync $((r2 + 10)) $((b2 + 10)) mouseup 1 keyup shift
x=$((l1 + 20))
y=$((t1 + 6))
xdotool mousemove --sync "$x" "$y" mousedown 1
xdotool mousemove --sync $((x + 1)) $((y + 1))
xdotool mousemove --sync $((x + 30)) $((y + 200)) mouseup 1
save_plan $plan ctrl+s
[ "$(position_of $plan 'Karate club network')" = "70 240" ] || fail "loader at $(position_of $plan 'Karate club network')"
[ "$(position_of $plan 'Link clustering trivial')" = "270 240" ] ||
  fail "link clustering at $(position_of $plan 'Link clustering trivial')"
[ "$(position_of $plan 'Hierarchy to tree')" = "440 40" ] || fail "an unselected box moved"
echo PASS
