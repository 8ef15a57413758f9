#!/usr/bin/env bash
# Runs the link clustering benchmark and, for each size, the igraph peer that
# scores all adjacent edge pairs of the same network.
# usage: bench/link_clustering.sh BUILD_DIR [edges ...]   (default 10000 100000 170000)
set -euo pipefail
BUILD="${1:-build}"; shift || true
SIZES=("${@:-10000 100000 170000}")
DIR="$(mktemp -d)"; trap 'rm -rf "$DIR"' EXIT
for size in ${SIZES[@]}; do
  "$BUILD/bench/bench_link_clustering" --edges "$DIR" "$size"
  /usr/bin/python3 "$(dirname "$0")/link_clustering_peer.py" "$DIR/edges-$size.bin"
done
