"""Times python3-igraph's Graph(n, edges) on the edge list written by bench_network_build."""
import array
import sys
import time

import igraph

n, path = int(sys.argv[1]), sys.argv[2]
flat = array.array("i")
with open(path, "rb") as f:
    flat.frombytes(f.read())
edges = [(flat[i] - 1, flat[i + 1] - 1) for i in range(0, len(flat), 2)]
start = time.perf_counter()
g = igraph.Graph(n, edges)
seconds = time.perf_counter() - start
print(f"igraph Graph(n, edges): {seconds:.3f} s, {seconds * 1e9 / len(edges):.1f} ns/line")
