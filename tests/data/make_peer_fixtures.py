"""Writes the network files of igraph's and networkx's Pajek writers kept as fixtures.

Run once with the system python (python3-igraph, python3-networkx) from this folder.
"""
import igraph
import networkx as nx

g = igraph.Graph(directed=False)
g.add_vertices(4)
g.vs["id"] = ["alpha", "beta gamma", "c", "d"]
g.vs["x"] = [0.5, 1.0, -2.25, 3.0]
g.vs["y"] = [1.5, 0.0, 4.0, -1.0]
g.vs["z"] = [0.0, 1e-3, 2.0, 1e6]
g.add_edges([(0, 1), (1, 2), (2, 3), (3, 0), (0, 2)])
g.es["weight"] = [1.0, 2.5, 0.125, 3.0, 1.0]
g.write_pajek("igraph_undirected.net")

d = igraph.Graph(directed=True)
d.add_vertices(3)
d.add_edges([(0, 1), (1, 2), (2, 0), (1, 1)])
d.write_pajek("igraph_directed.net")

u = nx.Graph()
u.add_edge("a", "beta gamma", weight=2.0)
u.add_edge("beta gamma", "c")
u.add_edge("c", "a", weight=0.5)
nx.write_pajek(u, "networkx_undirected.net")

a = nx.DiGraph()
a.add_edge(1, 2)
a.add_edge(2, 3, weight=4)
a.add_node(4)
nx.write_pajek(a, "networkx_directed.net")
