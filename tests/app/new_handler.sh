#!/usr/bin/env bash
# "Slider parameter (double)" from the User Parameters menu: a default
# outside min..max keeps the definition window open and says why; 0.5 is
# accepted, and the saved plan holds the new slider with DEFAULT 0.5 at the
# first free spot of the visible canvas (scanning rows from its top-left),
# clear of the plan's boxes.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
click $USER_PARAMETERS_X $USER_PARAMETERS_Y
xdotool key Down Return
dialog="$(wait_window '^New Slider parameter \(double\)$')"
focus_dialog "$dialog"
# Description, Pin Parameters, Min., Max., Default.
xdotool key Tab Tab Tab Tab ctrl+a
xdotool type 1.5
for _ in $(seq 50); do
  shot refused
  [ "$(count_colour refused 'rgb(255,0,0)')" -gt 20 ] && break
  sleep 0.2
done
[ "$(count_colour refused 'rgb(255,0,0)')" -gt 20 ] || fail "no reason shown for the refused default"
xdotool key Return ctrl+a
xdotool type 0.5
xdotool key Return
window_gone '^New Slider parameter'
save_plan $plan ctrl+s
[ "$(position_of $plan 'Slider parameter (double)')" = "620 20" ] ||
  fail "the new slider is at $(position_of $plan 'Slider parameter (double)')"
default=$(xmllint --xpath "string(//HANDLER[@DESCRIPTION='Slider parameter (double)']/CONTEXT/DEFAULT/OBJECT/@VALUE)" $plan)
[ "$default" = "0.500000" ] || fail "DEFAULT is $default"
echo PASS
