#!/usr/bin/env bash
# After a run of the karate link-communities plan, moving its threshold
# slider and running again writes a different .clu, and the second run's log
# shows that only the handlers downstream of the slider worked again: the
# network is not loaded again, the dissimilarity partition is.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$SOURCE_DIR/examples/karate.net" "$WORK"
cd "$WORK"
start_zarnex karate-savers.xap
wait_boxes
click $PLAN_X $PLAN_Y
xdotool key F5
wait_output "Analysis completed in"
cp out-karate-links.clu first-run.clu
click_karate_box 240 200
wait_highlight selected
click_slider_low_end selected
click $PLAN_X $PLAN_Y
xdotool key F5
for _ in $(seq 600); do
  [ "$(grep -c '^Analysis completed in' "$WORK/out.log")" -ge 2 ] && break
  alive || fail "zarnex ended during the second run"
  sleep 0.1
done
second="$(awk '/^Performing Analysis:/ { runs++ } runs == 2' "$WORK/out.log")"
echo "$second" | grep -q '^Analysis completed in' || fail "no second run completed"
echo "$second" | grep -q 'Generating dissimilarity partition' || fail "the partition downstream of the slider was not made again"
echo "$second" | grep -q 'Using preloaded structure' || fail "the loader upstream of the slider did not keep its network"
echo "$second" | grep -q 'Loading structure' && fail "the network upstream of the slider was loaded again"
cmp -s first-run.clu out-karate-links.clu && fail "the saved link communities did not change"
echo PASS
