#!/usr/bin/env bash
# Save As and Save Project add the extension to a name typed without one, so
# that the Open dialogs, which show only *.xap and *.zrx, find the files.
source "$(dirname "$0")/gui.sh"
start_display
cp "$SOURCE_DIR/examples/karate.xap" "$WORK"
cd "$WORK"
start_zarnex karate.xap
wait_boxes

# Types a file name into the save dialog of the title and confirms it.
save_in_dialog() {
  local dialog
  dialog="$(wait_window "^$1\$")"
  focus_dialog "$dialog"
  xdotool type --delay 40 "$2"
  for _ in 1 2 3 4 5; do
    xdotool key Return
    for _ in $(seq 20); do
      xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
  done
  fail "the dialog $1 stays open"
}
wait_file() {
  for _ in $(seq 100); do [ -f "$1" ] && return 0; sleep 0.1; done
  fail "$1 was not written"
}

click $PLAN_X $PLAN_Y
xdotool key ctrl+shift+s
save_in_dialog 'Specify a Zarnex Analysis Plan file' "$WORK/klc-copy"
wait_file "$WORK/klc-copy.xap"
[ -e "$WORK/klc-copy" ] && fail "the plan was saved without its extension"
click $SAVE_PROJECT_X $SAVE_PROJECT_Y
save_in_dialog 'Specify a zarnex project file' "$WORK/work"
wait_file "$WORK/work.zrx"
grep -q 'FILE="klc-copy.xap"' "$WORK/work.zrx" || fail "the project does not list klc-copy.xap"
echo PASS
