#!/usr/bin/env bash
# Clicking a stream of the karate plan selects it (STREAM_SELECTED colour);
# Delete removes it, and Ctrl+S saves the plan with one STREAM fewer.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
count_streams() { grep -o '<STREAM ' "$plan" | wc -l; }
streams_before=$(count_streams)
# A pixel of the STREAM colour (3C3C3C) within the boxes' span, 8 pixels or
# more from every box.
STREAM_COLOUR='rgb(60,60,60)'
SELECTED_COLOUR='rgb(255,120,0)'
read -r x0 y0 x1 y1 < <(box_geometries boxes | awk -F'[x+]' '
  NR == 1 { l = $3; t = $4; r = $3 + $1; b = $4 + $2 }
  { if ($3 < l) l = $3; if ($4 < t) t = $4; if ($3 + $1 > r) r = $3 + $1; if ($4 + $2 > b) b = $4 + $2 }
  END { print l, t, r, b }')
covers=()
while IFS='x+' read -r w h l t; do
  covers+=(-draw "rectangle $((l - 8)),$((t - 8)) $((l + w + 8)),$((t + h + 8))")
done < <(box_geometries boxes)
pixel=$(/usr/bin/convert "$WORK/boxes.png" -fill black +opaque "$STREAM_COLOUR" -fill white -opaque "$STREAM_COLOUR" \
  -fill black "${covers[@]}" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage txt:- |
  awk -F'[,:]' '/#FFFFFF|white/ { print $1 + '"$x0"', $2 + '"$y0"' }' | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }')
[ -n "$pixel" ] || fail "no stream pixel away from the boxes"
read -r x y <<<"$pixel"
click "$x" "$y"
wait_colour selected "$SELECTED_COLOUR" "-gt 10" "the stream at $x,$y is not drawn selected"
xdotool key Delete
wait_colour deleted "$SELECTED_COLOUR" "-eq 0" "the selected stream is still drawn"
save_plan "$plan" ctrl+s
[ "$(count_streams)" -eq $((streams_before - 1)) ] ||
  fail "the saved plan has $(count_streams) streams, expected $((streams_before - 1))"
echo PASS
