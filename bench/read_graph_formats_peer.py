"""One peer of bench_read_graph_formats reading one file.

usage: read_graph_formats_peer.py PEER FILE
PEER: networkx_graphml (networkx.read_graphml), igraph_graphml
(igraph.Graph.Read_GraphML), networkx_csv (pandas.read_csv and
networkx.from_pandas_edgelist with the weight column), igraph_csv
(pandas.read_csv and igraph.Graph.DataFrame).
Prints "PEER wall-seconds cpu-seconds peak-growth-bytes vertices lines": the
peak resident size while reading, above the size after the imports.
"""
import resource
import sys
import time

import igraph
import networkx as nx
import pandas


def rss_now():
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    return 0


peer, path = sys.argv[1], sys.argv[2]
before = rss_now()
wall, cpu = time.perf_counter(), time.process_time()
if peer == "networkx_graphml":
    g = nx.read_graphml(path)
    counts = g.number_of_nodes(), g.number_of_edges()
elif peer == "igraph_graphml":
    g = igraph.Graph.Read_GraphML(path)
    counts = g.vcount(), g.ecount()
elif peer == "networkx_csv":
    g = nx.from_pandas_edgelist(pandas.read_csv(path), edge_attr="weight")
    counts = g.number_of_nodes(), g.number_of_edges()
elif peer == "igraph_csv":
    g = igraph.Graph.DataFrame(pandas.read_csv(path), directed=False, use_vids=False)
    counts = g.vcount(), g.ecount()
else:
    sys.exit("unknown peer " + peer)
wall, cpu = time.perf_counter() - wall, time.process_time() - cpu
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
print(f"{peer} {wall:.3f} {cpu:.3f} {peak - before} {counts[0]} {counts[1]}", flush=True)
