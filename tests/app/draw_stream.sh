#!/usr/bin/env bash
# Streams drawn by dragging from an output socket to an input socket of the
# karate plan: onto an occupied input or the empty workspace nothing changes;
# onto a free input the saved plan gains that STREAM.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
count_streams() { grep -o '<STREAM ' "$plan" | wc -l; }
NEW_STREAM='<STREAM SOURCE_INDEX="5" SOURCE_PIN="0" SINK_INDEX="9" SINK_PIN="0"/>'
streams=$(count_streams)
grep -qF "$NEW_STREAM" "$plan" || fail "the shipped plan lacks the stream partit -> clu"

# Socket centres: inputs 10 px from the left edge, outputs 10 px from the
# right, the first 12 px below the title; a box's title height is its height
# less 12 px per row of sockets and 10 px.
IFS='x+' read -r calc_width calc_height calc_left calc_top <<<"$(karate_box 640 120)"
IFS='x+' read -r _ clu_height clu_left clu_top <<<"$(karate_box 880 120)"
partit_x=$((calc_left + calc_width - 10))
partit_y=$((calc_top + calc_height - 36 - 10 + 12))
clu_x=$((clu_left + 10))
clu_y=$((clu_top + clu_height - 12 - 10 + 12))

drag $partit_x $partit_y $clu_x $clu_y
save_plan "$plan" ctrl+s
[ "$(count_streams)" -eq "$streams" ] || fail "a stream onto the occupied input clu was added"

# Free clu: select the stream partit -> clu at its middle and delete it.
click $(((partit_x + clu_x) / 2)) "$clu_y"
wait_colour selected 'rgb(255,120,0)' "-gt 10" "the stream partit -> clu is not drawn selected"
xdotool key Delete
save_plan "$plan" ctrl+s
[ "$(count_streams)" -eq $((streams - 1)) ] && ! grep -qF "$NEW_STREAM" "$plan" ||
  fail "deleting the stream partit -> clu should leave $((streams - 1)) streams"

drag $partit_x $partit_y $PLAN_X $PLAN_Y
save_plan "$plan" ctrl+s
[ "$(count_streams)" -eq $((streams - 1)) ] || fail "a stream ending on the workspace was added"

# A press elsewhere first: two quick presses on the socket make a double click.
click $PLAN_X $PLAN_Y
drag $partit_x $partit_y $clu_x $clu_y
save_plan "$plan" ctrl+s
[ "$(count_streams)" -eq "$streams" ] && grep -qF "$NEW_STREAM" "$plan" ||
  fail "drawing partit -> clu should save that stream; the plan has $(count_streams) streams"
echo PASS
