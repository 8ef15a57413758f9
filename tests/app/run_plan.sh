#!/usr/bin/env bash
# F5 runs the current plan: the log goes from "Performing Analysis:" to
# "Analysis completed in", and the files written are those of zarnex-run.
source "$(dirname "$0")/gui.sh"
ZARNEX_RUN="$(dirname "$ZARNEX")/zarnex-run"
start_display
mkdir "$WORK/window" "$WORK/batch"
for d in window batch; do cp "$SOURCE_DIR/tests/data/karate-savers.xap" "$SOURCE_DIR/examples/karate.net" "$WORK/$d"; done
(cd "$WORK/batch" && "$ZARNEX_RUN" --quiet karate-savers.xap > /dev/null)
cd "$WORK/window"
start_zarnex karate-savers.xap
click $PLAN_X $PLAN_Y
xdotool key F5
wait_output "Analysis completed in"
sed -n '/^Performing Analysis:/,/^Analysis completed in/p' "$WORK/out.log" | head -1 | grep -qx "Performing Analysis:" ||
  fail "the run's log does not start with Performing Analysis:"
outputs=$(cd "$WORK/batch" && ls out-*)
[ -n "$outputs" ] || fail "zarnex-run wrote nothing"
for f in $outputs; do cmp -s "$WORK/batch/$f" "$WORK/window/$f" || fail "$f differs from zarnex-run's"; done
echo PASS
