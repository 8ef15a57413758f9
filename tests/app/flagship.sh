#!/usr/bin/env bash
# The flagship example as scripts/run opens it: after the run, the views
# area shows the karate club's lines in the colours of their link
# communities and the dendrogram with its threshold line. Run on Change is
# on: moving the threshold slider with the keyboard runs the plan again and
# recolours the lines without F5.
source "$(dirname "$0")/gui.sh"
start_display
cp -r "$SOURCE_DIR/examples" "$WORK/examples"
cd "$WORK/examples"
start_zarnex --run karate-link-communities.xap
wait_output "Analysis completed in"

# The views area holds the bottom part of the 1920 x 1200 screen: the network
# view in the left tile, the dendrogram in the right one.
VIEW='600x380+60+640'
DENDROGRAM='800x520+800+640'
THRESHOLD_BLUE='rgb(0,0,255)'
for _ in $(seq 50); do
  shot first
  [ "$(saturated_colours first "$VIEW")" -ge 5 ] && break
  sleep 0.2
done
[ "$(saturated_colours first "$VIEW")" -ge 5 ] || fail "the network view shows fewer than 5 line colours"
/usr/bin/convert "$WORK/first.png" -crop "$DENDROGRAM" +repage "$WORK/dendrogram.png"
blue="$(/usr/bin/convert "$WORK/dendrogram.png" -fill black +opaque "$THRESHOLD_BLUE" -fill white -opaque "$THRESHOLD_BLUE" \
  -format '%[fx:int(mean*w*h)]' info:)"
[ "$blue" -ge 300 ] || fail "no threshold line in the dendrogram ($blue blue pixels)"

# The Threshold box is the lowest of the plan's leftmost boxes.
threshold="$(box_geometries first | sort -t+ -k2,2n -k3,3n | awk -F+ 'NR == 1 { left = $2 } $2 == left' | tail -1)"
IFS='x+' read -r _ _ left top <<<"$threshold"
click $((left + 30)) $((top + 8))
wait_highlight selected
click_slider_low_end selected
xdotool key Right Right Right
for _ in $(seq 300); do
  [ "$(grep -c '^Analysis completed in' "$WORK/out.log")" -ge 2 ] && break
  alive || fail "zarnex ended after the slider moved"
  sleep 0.1
done
[ "$(grep -c '^Analysis completed in' "$WORK/out.log")" -ge 2 ] || fail "moving the slider ran nothing"
# The lines lose their colours while the cut is obsolete and get the new cut's when the run ends.
recoloured() {
  [ "$(saturated_colours moved "$VIEW")" -ge 5 ] &&
    ! cmp -s <(/usr/bin/convert "$WORK/first.png" -crop "$VIEW" +repage rgb:-) \
      <(/usr/bin/convert "$WORK/moved.png" -crop "$VIEW" +repage rgb:-)
}
for _ in $(seq 100); do
  shot moved
  recoloured && break
  sleep 0.2
done
recoloured || fail "the view's lines did not take the new cut's colours"
echo PASS
