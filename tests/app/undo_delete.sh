#!/usr/bin/env bash
# A box of the karate plan clicked (drawn in the selected colour) and
# deleted: the saved plan loses the handler and its streams; Ctrl+Z and
# Ctrl+S save the same bytes as before.
source "$(dirname "$0")/gui.sh"
open_example karate-savers.xap
save_plan $plan ctrl+s
cp $plan "$WORK/original.xap"
# The first box (the loader, top left): its title row.
IFS='x+' read -r width height left top < <(box_geometries boxes | sort -t+ -k2,2n -k3,3n | head -1)
click $((left + width / 2)) $((top + 6))
# The editor takes keys on its next tick: the selected box (BOX_SELECTED
# FFDC8C) must be gone before Ctrl+S saves.
SELECTED_BOX='rgb(255,220,140)'
wait_colour selected "$SELECTED_BOX" "-gt 500" "the clicked box is not drawn selected"
xdotool key Delete
wait_colour deleted "$SELECTED_BOX" "-eq 0" "the selected box is still drawn"
save_plan $plan ctrl+s
grep -q 'DESCRIPTION="Karate club network"' $plan && fail "the deleted loader is still saved"
[ "$(grep -o '<STREAM ' $plan | wc -l)" -eq 10 ] || fail "the loader's two streams should be gone"
save_plan $plan ctrl+z ctrl+s
cmp $plan "$WORK/original.xap" || fail "the plan saved after Ctrl+Z differs from the original"
echo PASS
