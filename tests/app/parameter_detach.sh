#!/usr/bin/env bash
# The detach button moves the threshold slider into a floating window titled
# "karate-savers.xap: Threshold"; closing that window docks the
# slider in the Controls pane again.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$SOURCE_DIR/examples/karate.net" "$WORK"
cd "$WORK"
start_zarnex karate-savers.xap
wait_boxes
click_karate_box 240 200
wait_highlight docked
docked="$(highlight_geometry docked)"
click_detach_button docked
pane="$(wait_window '^karate-savers\.xap: Threshold$')"
for _ in $(seq 50); do
  shot floating
  [ "$(highlight_geometry floating)" != "$docked" ] && break
  sleep 0.1
done
close_floating_pane "$pane"
window_gone '^karate-savers\.xap: Threshold$'
alive || fail "closing the floating window ended the program"
for _ in $(seq 50); do
  shot redocked
  [ "$(highlight_geometry redocked)" = "$docked" ] && break
  sleep 0.1
done
[ "$(highlight_geometry redocked)" = "$docked" ] ||
  fail "the slider is not docked again: highlight $(highlight_geometry redocked), was $docked"
echo PASS
