#!/usr/bin/env bash
# Runs the transforms benchmark and its igraph peer on the same network.
# usage: bench/transforms.sh BUILD_DIR [vertices] [lines]
set -euo pipefail
BUILD="${1:-build}"; N="${2:-1000000}"; M="${3:-10000000}"
EDGES="$(mktemp)"; trap 'rm -f "$EDGES"' EXIT
"$BUILD/bench/bench_transforms" "$N" "$M" "$EDGES"
/usr/bin/python3 "$(dirname "$0")/transforms_peer.py" "$N" "$EDGES"
