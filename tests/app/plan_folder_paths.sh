#!/usr/bin/env bash
# A plan opened from another folder reads and writes its relative paths in
# its own folder: F5 completes and the outputs land next to the plan.
source "$(dirname "$0")/gui.sh"
start_display
mkdir "$WORK/plans" "$WORK/elsewhere"
cp "$SOURCE_DIR/examples/karate.xap" "$SOURCE_DIR/examples/karate.net" "$SOURCE_DIR/examples/karate.clu" "$WORK/plans"
cd "$WORK/elsewhere"
start_zarnex ../plans/karate.xap
wait_boxes
click $PLAN_X $PLAN_Y
xdotool key F5
wait_output "Analysis completed in"
grep -q 'File not found' "$WORK/out.log" && fail "a relative path was read from the current folder"
cmp -s "$WORK/plans/out-karate.clu" "$WORK/plans/karate.clu" || fail "out-karate.clu is not written next to the plan"
[ -z "$(ls "$WORK/elsewhere")" ] || fail "files were written into the current folder"
echo PASS
