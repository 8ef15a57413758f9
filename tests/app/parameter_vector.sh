#!/usr/bin/env bash
# A user-defined vector typed as 4 and 7 into its grid and saved holds 4 and
# 7 in its CONTEXT; closing the plan's tab while the grid floats in its own
# window closes that window and leaves the program running.
source "$(dirname "$0")/gui.sh"
start_display
cd "$WORK"
cat > vector.xap <<'XAP'
<?xml version="1.0" encoding="ISO-8859-1"?>
<XAP version="1.0"><INFO NAME="Vector" DESCRIPTION="" OFFSET_X="0" OFFSET_Y="0"/><HANDLERS><HANDLER INDEX="1" TYPE="26" DESCRIPTION="Clusters" PIN_PARAMETERS="0"><BOX><POSITION X="40" Y="40"/></BOX></HANDLER></HANDLERS><STREAMS/></XAP>
XAP
start_zarnex vector.xap
wait_boxes
click_karate_box 40 40
wait_highlight selected
click_grid_star_row selected
xdotool type 4
xdotool key Return
xdotool type 7
xdotool key Return
xdotool key ctrl+s
saved='<VEC><OBJECT TYPE="[0-9]*" SIZE="2"><VALUE>4</VALUE><VALUE>7</VALUE></OBJECT></VEC>'
for _ in $(seq 100); do
  grep -q "$saved" vector.xap && break
  sleep 0.1
done
grep -q "$saved" vector.xap ||
  fail "the saved plan does not hold 4 and 7: $(grep -o '<CONTEXT.*</CONTEXT>' vector.xap)"
click_detach_button selected
wait_window '^vector\.xap: Clusters$' > /dev/null
click $PLAN_X $PLAN_Y
xdotool key ctrl+w
window_gone '^vector\.xap: Clusters$'
alive || fail "closing the tab ended the program"
wait_window '^Brenlow net.Zarnex$' > /dev/null
echo PASS
