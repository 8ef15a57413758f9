"""Peers of bench_read_net on the same network file.

usage: read_net_peer.py NET_FILE OUT_FILE NETWORKX_EDGE_LINES
Prints "name wall-seconds cpu-seconds bytes" lines: igraph's Graph.Read_Pajek and write_pajek on the
whole file, and networkx's read_pajek on the vertices and the first
NETWORKX_EDGE_LINES edge lines (the whole file would need tens of GB in networkx).
"""
import itertools
import os
import sys
import time

import igraph
import networkx as nx

path, out, nx_edges = sys.argv[1], sys.argv[2], int(sys.argv[3])
size = os.path.getsize(path)



def timed(name, call, size_of):
    wall, cpu = time.perf_counter(), time.process_time()
    result = call()
    print(f"{name} {time.perf_counter() - wall:.3f} {time.process_time() - cpu:.3f} {size_of()}", flush=True)
    return result


g = timed("igraph_read", lambda: igraph.Graph.Read_Pajek(path), lambda: size)
assert g.vcount() > 0 and g.ecount() > 0

timed("igraph_write", lambda: g.write_pajek(out), lambda: os.path.getsize(out))
del g
os.remove(out)

with open(path, "rb") as f:
    head = []
    consumed = 0
    edges = -1
    for raw in f:
        if edges >= 0:
            if edges == nx_edges:
                break
            edges += 1
        elif raw.lower().startswith(b"*edges"):
            edges = 0
        head.append(raw.decode("utf-8"))
        consumed += len(raw)
h = timed("networkx_read", lambda: nx.parse_pajek(head), lambda: consumed)
assert h.number_of_edges() == nx_edges
