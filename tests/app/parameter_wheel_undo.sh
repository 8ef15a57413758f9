#!/usr/bin/env bash
# The wheel over a slider of the Controls pane scrolls the pane and leaves the
# value alone until the slider was clicked; a change of the value is an edit
# of the plan that Ctrl+Z takes back.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$SOURCE_DIR/examples/karate.net" "$WORK"
cd "$WORK"
plan=karate-savers.xap
start_zarnex $plan
wait_boxes
value() { xmllint --xpath "string(//HANDLER[@DESCRIPTION='Threshold']/CONTEXT/VALUE/OBJECT/@VALUE)" $plan; }
click_karate_box 240 200
wait_highlight selected
IFS='x+' read -r _ _ left top <<<"$(highlight_geometry selected)"
xdotool mousemove --sync $((left + 160)) $((top + 39))
for _ in 1 2 3 4 5; do xdotool click 5; done
click $PLAN_X $PLAN_Y
save_plan $plan ctrl+s
[ "$(value)" = 0.530000 ] || fail "the wheel changed the threshold to $(value) without a click"

click_karate_box 240 200
wait_highlight selected
click_slider_low_end selected
click $PLAN_X $PLAN_Y
save_plan $plan ctrl+s
[ "$(value)" = 0.530000 ] && fail "a click on the slider did not change the threshold"
save_plan $plan ctrl+z ctrl+s
[ "$(value)" = 0.530000 ] || fail "Ctrl+Z did not take the threshold back: $(value)"
echo PASS
