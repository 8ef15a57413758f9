#!/usr/bin/env bash
# The workbench prints its root and opens the main window.
source "$(dirname "$0")/gui.sh"
start_display
ZARNEX_ROOT="$WORK/data" start_zarnex
grep -qxF "Zarnex root: $WORK/data/net.Zarnex" "$WORK/out.log" || fail "root line"
grep -qxF "Adding file: $WORK/data/net.Zarnex/Textures/P1.jp2" "$WORK/out.log" || fail "texture list"
echo PASS
