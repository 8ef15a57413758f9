#!/usr/bin/env bash
# Exit with a modified plan asks; Cancel keeps the program and the plan, and
# Discard then ends the program.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$WORK"
cd "$WORK"
start_zarnex karate-savers.xap
wait_boxes  # the plan is open, so its name field takes the text
click $NAME_X $NAME_Y
xdotool type " (edited)"
xdotool key ctrl+q
dialog="$(wait_window '^Unsaved changes$')"
focus_dialog "$dialog"
xdotool key Escape
window_gone '^Unsaved changes$'
alive || fail "Cancel ended the program"
wait_window '^Brenlow net.Zarnex$' > /dev/null
click $PLAN_X $PLAN_Y
xdotool key ctrl+q
dialog="$(wait_window '^Unsaved changes$')"
focus_dialog "$dialog"
xdotool key alt+d
for _ in $(seq 300); do alive || break; sleep 0.1; done
alive && fail "Discard did not end the program"
wait "$APP" || fail "zarnex ended with status $?"
APP=""
cmp -s "$SOURCE_DIR/tests/data/karate-savers.xap" karate-savers.xap || fail "the plan file was changed"
echo PASS
