#!/usr/bin/env bash
# A project opened and saved again lists the same plans with their opened flags.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR"/examples/*.xap "$SOURCE_DIR"/examples/*.net "$SOURCE_DIR/examples/examples.zrx" "$WORK"
cd "$WORK"
start_zarnex examples.zrx
click $SAVE_PROJECT_X $SAVE_PROJECT_Y
dialog="$(wait_window '^Specify a zarnex project file$')"
focus_dialog "$dialog"
xdotool type --delay 40 "$WORK/again.zrx"
# A completion popup of the name field may take the first Return.
for _ in 1 2 3 4 5; do
  xdotool key Return
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name '^Specify a zarnex project file$' >/dev/null 2>&1 || break 2
    sleep 0.1
  done
done
wait_output "Project saved: $WORK/again.zrx"
python3 - "$WORK/examples.zrx" "$WORK/again.zrx" <<'PY' || fail "the saved project lists other plans"
import sys, xml.etree.ElementTree as ET
def plans(path):
    return [(p.get("FILE"), int(p.get("IS_OPENED", "0")) != 0) for p in ET.parse(path).getroot().iter("ANALYSIS_PLAN")]
a, b = plans(sys.argv[1]), plans(sys.argv[2])
print(a); print(b)
sys.exit(a != b)
PY
echo PASS
