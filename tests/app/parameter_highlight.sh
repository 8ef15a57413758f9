#!/usr/bin/env bash
# Selecting the threshold slider's box highlights its widget in the Controls
# pane; clicking the empty plan deselects it and clears the highlight.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$SOURCE_DIR/examples/karate.net" "$WORK"
cd "$WORK"
start_zarnex karate-savers.xap
wait_boxes
[ "$(highlighted_pixels boxes)" -eq 0 ] || fail "a parameter is highlighted before anything is selected"
click_karate_box 240 200
wait_highlight selected
IFS='x+' read -r _ _ left _ <<<"$(highlight_geometry selected)"
[ "$left" -gt "$PLAN_X" ] || fail "the highlight is not in the Controls pane (left edge $left)"
click $PLAN_X $PLAN_Y
wait_highlight deselected none
echo PASS
