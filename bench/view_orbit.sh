#!/usr/bin/env bash
# Runs bench_view_orbit on its own virtual display with Mesa's software renderer.
#   bench/view_orbit.sh [BUILD_DIR] [lines ...]
set -euo pipefail
BUILD="${1:-$(dirname "$0")/../build}"
shift || true
LIBGL_ALWAYS_SOFTWARE=1 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$BUILD/bench/bench_view_orbit" "$@" 2> >(grep -v -e '^$' -e 'Gtk-' >&2)
