#!/usr/bin/env bash
# A plan opened from the command line shows one box per handler, filled with
# the scheme's BOX colour.
source "$(dirname "$0")/gui.sh"
start_display
cd "$SOURCE_DIR/tests/data"
start_zarnex karate-savers.xap
wait_boxes
boxes=$(box_geometries boxes | wc -l)
[ "$boxes" -eq 10 ] || fail "expected 10 boxes of the BOX colour, found $boxes"
echo PASS
