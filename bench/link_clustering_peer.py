"""Peer for bench_link_clustering: python3-igraph scores every pair of adjacent edges
of the same network once, as link clustering codes do before any merging (Ahn et al.:
Jaccard index of the inclusive neighbourhoods of the two non-shared endpoints).
usage: link_clustering_peer.py EDGE_FILE (int32 pairs, 1-based, as written by --edges)"""
import array
import sys
import time

import igraph

flat = array.array("i")
with open(sys.argv[1], "rb") as f:
    flat.frombytes(f.read())
edges = [(flat[i] - 1, flat[i + 1] - 1) for i in range(0, len(flat), 2)]
n = max(max(e) for e in edges) + 1

start, cpu0 = time.perf_counter(), time.process_time()
g = igraph.Graph(n, edges)
pairs = []
for v in range(n):
    ends = g.neighbors(v)
    for i in range(len(ends)):
        for j in range(i + 1, len(ends)):
            pairs.append((ends[i], ends[j]))
listed, cpu1 = time.perf_counter(), time.process_time()
scores = g.similarity_jaccard(pairs=pairs, loops=True)
scored, cpu2 = time.perf_counter(), time.process_time()
print(f"igraph: {len(edges)} edges, {len(pairs)} adjacent pairs listed in {cpu1 - cpu0:.3f} s CPU, "
      f"scored in {cpu2 - cpu1:.3f} s CPU ({scored - listed:.3f} s wall, "
      f"{len(pairs) / (cpu2 - cpu1) / 1e6:.2f} M pairs/s CPU)")
