#!/usr/bin/env bash
# The karate plan's loader copied and pasted: the saved plan holds a second
# "Karate club network" 20 pixels further right and down; Ctrl+Z takes it back.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
IFS='x+' read -r width height left top < <(box_geometries boxes | sort -t+ -k2,2n -k3,3n | head -1)
click $((left + width / 2)) $((top + 6))
save_plan $plan ctrl+c ctrl+v ctrl+s
loaders() { xmllint --xpath "//HANDLER[@DESCRIPTION='Karate club network']/BOX/POSITION" $plan | grep -o 'X="[0-9]*" Y="[0-9]*"' | tr '\n' ' '; }
[ "$(loaders)" = 'X="40" Y="40" X="60" Y="60" ' ] || fail "saved loaders: $(loaders)"
save_plan $plan ctrl+z ctrl+s
[ "$(loaders)" = 'X="40" Y="40" ' ] || fail "after Ctrl+Z: $(loaders)"
echo PASS
