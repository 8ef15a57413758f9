#!/usr/bin/env bash
# Runs the network build benchmark and its igraph peer on the same edge list.
# usage: bench/network_build.sh BUILD_DIR [vertices] [edges]
set -euo pipefail
BUILD="${1:-build}"; N="${2:-1000000}"; M="${3:-10000000}"
EDGES="$(mktemp)"; trap 'rm -f "$EDGES"' EXIT
"$BUILD/bench/bench_network_build" "$N" "$M" "$EDGES"
/usr/bin/python3 "$(dirname "$0")/network_build_peer.py" "$N" "$EDGES"
