"""Times python3-igraph's simplify(combine_edges="sum") on the edge list written by bench_transforms.
Loops are kept (loops=False) so that igraph does the same work as merging repeated lines; there are none."""
import array
import sys
import time

import igraph

n, path = int(sys.argv[1]), sys.argv[2]
records = array.array("i")
with open(path, "rb") as f:
    records.frombytes(f.read())
weights = array.array("f", records.tobytes())[2::3]
edges = [(records[i] - 1, records[i + 1] - 1) for i in range(0, len(records), 3)]
m = len(edges)
g = igraph.Graph(n, edges)
g.es["weight"] = list(weights)
del edges, records
start, cpu_start = time.perf_counter(), time.process_time()
g.simplify(multiple=True, loops=False, combine_edges="sum")
wall, cpu = time.perf_counter() - start, time.process_time() - cpu_start
print(f'{"igraph simplify(combine_edges=sum):":40} {wall:7.3f} s wall, {cpu:7.3f} s CPU,'
      f' {m / cpu / 1e6:6.2f} M lines/s (CPU) -> {g.ecount()} lines, value sum {sum(g.es["weight"]):.0f}')
