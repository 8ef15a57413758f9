#!/usr/bin/env bash
# A plan opened from the command line shows one box per handler, filled with
# the scheme's BOX colour (F0DCC8 in settings.xml: red C8, green DC, blue F0).
source "$(dirname "$0")/gui.sh"
start_display
cd "$SOURCE_DIR/examples"
start_zarnex karate-link-communities.xap
for _ in $(seq 100); do
  shot boxes
  [ "$(count_colour boxes 'rgb(200,220,240)')" -gt 1000 ] && break
  sleep 0.2
done
# Streams cross some boxes: closing the mask mends those thin cuts, while
# boxes stay many pixels apart.
boxes=$(/usr/bin/convert "$WORK/boxes.png" -fill black +opaque 'rgb(200,220,240)' -fill white \
  -opaque 'rgb(200,220,240)' -morphology Close Disk:2 -define connected-components:verbose=true \
  -define connected-components:area-threshold=400 -connected-components 8 null: |
  grep -c 'srgb(255,255,255)' || true)
[ "$boxes" -eq 10 ] || fail "expected 10 boxes of the BOX colour, found $boxes"
echo PASS
