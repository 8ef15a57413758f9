#!/usr/bin/env bash
# A malformed plan next to a good one: the error is shown, the program goes
# on, and the good plan still runs.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$SOURCE_DIR/examples/karate.net" "$WORK"
printf '<XAP><HANDLERS>' > "$WORK/broken.xap"
cd "$WORK"
start_zarnex broken.xap karate-savers.xap
dialog="$(wait_window '^Error$')"
focus_dialog "$dialog"
xdotool key Return
window_gone '^Error$'
alive || fail "zarnex ended after the error"
grep -qF "broken.xap: Error: unable to parse file..." "$WORK/out.log" || fail "the error is not in the Output pane"
click $PLAN_X $PLAN_Y
xdotool key F5
wait_output "Analysis completed in"
echo PASS
