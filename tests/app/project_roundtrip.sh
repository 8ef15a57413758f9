#!/usr/bin/env bash
# A project opened and saved again lists the same plans with their opened flags.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR"/examples/*.xap "$SOURCE_DIR"/examples/*.net "$SOURCE_DIR/examples/examples.zrx" "$WORK"
cd "$WORK"
start_zarnex examples.zrx
click $SAVE_PROJECT_X $SAVE_PROJECT_Y
dialog="$(wait_window '^Specify a zarnex project file$')"
xdotool windowfocus --sync "$dialog"
xdotool type "$WORK/again.zrx"
xdotool key Return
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
