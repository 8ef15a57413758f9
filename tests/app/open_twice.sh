#!/usr/bin/env bash
# Opening a plan that is open already shows its tab instead of a second,
# independent copy: after Ctrl+O of the same file, one Ctrl+W leaves no plan.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/examples/karate.xap" "$SOURCE_DIR/examples/karate.net" "$SOURCE_DIR/examples/karate.clu" "$WORK"
cd "$WORK"
start_zarnex karate.xap
wait_boxes
click $PLAN_X $PLAN_Y
xdotool key ctrl+o
dialog="$(wait_window '^Choose a Zarnex Analysis Plan file$')"
focus_dialog "$dialog"
xdotool type --delay 40 "$WORK/karate.xap"
for _ in 1 2 3 4 5; do
  xdotool key Return
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name '^Choose a Zarnex Analysis Plan file$' >/dev/null 2>&1 || break 2
    sleep 0.1
  done
done
wait_boxes
click $PLAN_X $PLAN_Y
xdotool key ctrl+w
wait_colour closed "$BOX_COLOUR" "-eq 0" "a second tab of the same plan is still open"
echo PASS
