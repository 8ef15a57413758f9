#!/usr/bin/env bash
# Drives the workbench with random input for a fixed time while its plans
# run, and counts what went wrong: crashes, hangs (no X event read for 5 s
# while input waits), wx assertions, Gtk-CRITICAL lines, and files changed
# outside the work folder (the program gets a home and a temporary folder of
# its own, which are watched with the source tree). Not part of CI.
#   bench/soak.sh ZARNEX SOURCE_DIR [SECONDS] [SEED]
# The same seed gives the same actions; every action is logged with its time
# in OUT/actions.log (OUT: $SOAK_OUT, else /tmp/zarnex-soak-SEED), with the
# program's output and a shot of each fault.
source "$(dirname "$0")/../tests/app/gui.sh" "$1" "$2"
set +e
SECONDS_WANTED="${3:-3600}"
SEED="${4:-1}"
RANDOM="$SEED"
OUT="${SOAK_OUT:-/tmp/zarnex-soak-$SEED}"
rm -rf "$OUT"
mkdir -p "$OUT"
crashes=0 hangs=0 exits=0 actions=0

log() { echo "$SECONDS $*" >>"$OUT/actions.log"; }

start() {
  cat "$WORK/err.log" >>"$OUT/err.log" 2>/dev/null
  cat "$WORK/out.log" >>"$OUT/out.log" 2>/dev/null
  start_zarnex ./*.xap
  log "start pid $APP"
  xdotool key F5  # the current plan runs while the input goes on
}

# Bytes the program has not read from its X connection.
x_backlog() {
  ss -xpn 2>/dev/null | awk -v pid="pid=$APP," 'index($0, pid) { sum += $3 } END { print sum + 0 }'
}

# A hang: the backlog stays for 5 s.
check_hang() {
  for _ in $(seq 10); do
    [ "$(x_backlog)" -eq 0 ] && return 0
    sleep 0.5
  done
  hangs=$((hangs + 1))
  log "HANG"
  import -window root "$OUT/hang-$hangs.png"
  kill -KILL "$APP"
  wait "$APP" 2>/dev/null
  start
}

check_alive() {
  alive && return 0
  wait "$APP"
  local status=$?
  if [ "$status" -eq 0 ]; then
    exits=$((exits + 1))
    log "exit 0"
  else
    crashes=$((crashes + 1))
    log "CRASH status $status"
    import -window root "$OUT/crash-$crashes.png"
  fi
  start
}

point() { echo $((RANDOM % 1920)) $((RANDOM % 1200)); }

KEYS=(Escape Return Tab Delete space BackSpace Up Down Left Right ctrl+z ctrl+y ctrl+x ctrl+c ctrl+v ctrl+0 ctrl+1
  ctrl+n ctrl+w F5 F6 shift+F5 a 7 minus period)
MENUS=(alt+f alt+e alt+p alt+v alt+h)

act() {
  local x y x2 y2
  case $((RANDOM % 6)) in
    0)
      read -r x y <<<"$(point)"
      local button=$((RANDOM % 3 == 0 ? 3 : 1))
      log "click $button $x $y"
      xdotool mousemove --sync "$x" "$y" click "$button"
      ;;
    1)
      read -r x y <<<"$(point)"
      read -r x2 y2 <<<"$(point)"
      log "drag $x $y $x2 $y2"
      xdotool mousemove --sync "$x" "$y" mousedown 1 mousemove --sync "$x2" "$y2" mouseup 1
      ;;
    2)
      read -r x y <<<"$(point)"
      local wheel=$((4 + RANDOM % 2)) modifier=""
      [ $((RANDOM % 2)) -eq 0 ] && modifier=ctrl
      log "wheel $wheel $modifier $x $y"
      xdotool mousemove --sync "$x" "$y"
      if [ -n "$modifier" ]; then xdotool keydown ctrl click "$wheel" keyup ctrl; else xdotool click "$wheel"; fi
      ;;
    3 | 4)
      local key="${KEYS[RANDOM % ${#KEYS[@]}]}"
      log "key $key"
      xdotool key "$key"
      ;;
    5)
      local menu="${MENUS[RANDOM % ${#MENUS[@]}]}" downs=$((RANDOM % 8))
      log "menu $menu $downs"
      xdotool key "$menu"
      for _ in $(seq "$downs"); do xdotool key Down; done
      # Exit is the File menu's last item: the soak takes the other commands.
      if [ "$menu" = alt+f ]; then xdotool key Escape; else xdotool key Return; fi
      ;;
  esac
  actions=$((actions + 1))
}

start_display
mkdir -p "$OUT/home" "$OUT/tmp"
export HOME="$OUT/home" TMPDIR="$OUT/tmp"
cp -r "$SOURCE_DIR/examples" "$WORK/examples"
cd "$WORK/examples"
marker="$OUT/start-marker"
touch "$marker"
start
until [ "$SECONDS" -ge "$SECONDS_WANTED" ]; do
  act
  check_alive
  if [ $((actions % 20)) -eq 0 ]; then
    check_hang
    # Without a window manager nothing keeps the window in place: back to
    # the corner, so that the input keeps landing on it.
    xdotool windowmove "$WINDOW" 0 0 2>/dev/null
  fi
done
import -window root "$OUT/end.png"
kill "$APP" 2>/dev/null
wait "$APP" 2>/dev/null
APP=""
cat "$WORK/err.log" >>"$OUT/err.log" 2>/dev/null
cat "$WORK/out.log" >>"$OUT/out.log" 2>/dev/null
asserts=$(grep -c "wx assertion failed" "$OUT/err.log")
criticals=$(grep -c "Gtk-CRITICAL" "$OUT/err.log")
{
  find "$OUT/home" "$OUT/tmp" -newer "$marker" -type f
  find "$SOURCE_DIR" -newer "$marker" -type f ! -path '*/.git/*'
} 2>/dev/null >"$OUT/changed-outside.txt"
outside=$(wc -l <"$OUT/changed-outside.txt")
echo "seconds $SECONDS seed $SEED actions $actions crashes $crashes hangs $hangs wx_asserts $asserts" \
  "gtk_criticals $criticals files_changed_outside $outside normal_exits $exits (log in $OUT)"
