#!/usr/bin/env bash
# Runs bench_dendrogram_window on its own virtual display.
#   bench/dendrogram_window.sh [BUILD_DIR] [leaves] [width] [height]
set -euo pipefail
BUILD="${1:-$(dirname "$0")/../build}"
shift || true
GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" \
  "$BUILD/bench/bench_dendrogram_window" "$@" 2> >(grep -v -e '^$' -e 'Gtk-' >&2)
