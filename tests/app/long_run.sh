#!/usr/bin/env bash
# During a long run the window keeps repainting (screenshots differ), and
# Shift+F5 stops the run between two slices of the link clustering.
source "$(dirname "$0")/gui.sh"
start_display
cd "$WORK"
python3 - <<'PY'
import random
random.seed(7)
n, m = 4000, 150000
edges = set()
while len(edges) < m:
    a, b = random.randint(1, n), random.randint(1, n)
    if a != b: edges.add((min(a, b), max(a, b)))
with open("big.net", "w") as f:
    f.write("*Vertices %d\n*Edges\n" % n)
    f.writelines("%d %d\n" % e for e in sorted(edges))
PY
sed 's/VALUE="karate.net"/VALUE="big.net"/' "$SOURCE_DIR/tests/data/karate-savers.xap" > big.xap
start_zarnex big.xap
click $PLAN_X $PLAN_Y
xdotool key F5
wait_output "Executing..."
shot run1
differing=0
for i in $(seq 2 40); do
  sleep 0.25
  shot run$i
  cmp -s "$WORK/run1.png" "$WORK/run$i.png" || differing=$((differing + 1))
  [ $differing -ge 2 ] && break
  grep -qF "Analysis completed in" "$WORK/out.log" && fail "the run ended before the window was seen repainting"
done
[ $differing -ge 2 ] || fail "the window did not repaint during the run"
xdotool key shift+F5
wait_output "Analysis terminated by user ("
grep -qF "Analysis completed in" "$WORK/out.log" && fail "the run completed instead of stopping"
echo PASS
