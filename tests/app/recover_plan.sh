#!/usr/bin/env bash
# A plan edited and not saved survives a kill: the next start offers it,
# restores it as a modified tab under its own file name, and saving it
# writes the edit there.
source "$(dirname "$0")/gui.sh"
start_display
recovery="$XDG_CACHE_HOME/net.Zarnex/recovery"
cp "$SOURCE_DIR/examples/karate-link-communities.xap" "$WORK"
cd "$WORK"
start_zarnex karate-link-communities.xap
wait_boxes  # the plan is open, so its name field takes the text
click $NAME_X $NAME_Y
xdotool type " (edited)"
for _ in $(seq 100); do
  grep -qF "(edited)" "$recovery"/session-*/plan-*.xap 2>/dev/null && break
  sleep 0.1
done
grep -qF "(edited)" "$recovery"/session-*/plan-*.xap 2>/dev/null || fail "no copy of the edited plan"
kill -KILL "$APP"
wait "$APP" 2>/dev/null || true
APP=""

start_zarnex
dialog="$(wait_window '^Unsaved plans$')"
shot question
focus_dialog "$dialog"
xdotool key alt+r
window_gone '^Unsaved plans$'
wait_boxes
shot restored
cmp -s "$SOURCE_DIR/examples/karate-link-communities.xap" karate-link-communities.xap ||
  fail "restoring wrote the plan file"
[ "$(ls "$recovery" | wc -l)" = 1 ] || fail "the killed program's copies are still there: $(ls "$recovery")"
click $PLAN_X $PLAN_Y
save_plan karate-link-communities.xap ctrl+s
grep -qF 'NAME="Karate club link communities (edited)"' karate-link-communities.xap ||
  fail "the saved plan has not the edit: $(grep -o 'NAME="[^"]*"' karate-link-communities.xap | head -1)"
xdotool key ctrl+q
for _ in $(seq 300); do alive || break; sleep 0.1; done
alive && fail "the program did not end"
wait "$APP" || fail "zarnex ended with status $?"
APP=""
[ -z "$(ls "$recovery")" ] || fail "copies left after a normal end: $(ls -R "$recovery")"
echo PASS
