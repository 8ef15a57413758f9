"""Prints what igraph and networkx read from a Pajek file, one reader per block:
the reader, "directed" or "undirected", then one line per vertex (label, x, y, z)
and one per line (source label, target label, weight), lines sorted."""
import sys

import igraph
import networkx


def number(value):
    return repr(float(value))


def print_lines(lines, directed):
    """Sorted; the ends of an undirected line in label order."""
    if not directed:
        lines = [tuple(sorted(line[:2])) + line[2:] for line in lines]
    for line in sorted(lines):
        print("l", *line)


def read_igraph(path):
    g = igraph.Graph.Read_Pajek(path)
    print("igraph", "directed" if g.is_directed() else "undirected")
    for v in g.vs:
        coordinates = [number(v[k]) for k in ("x", "y", "z")] if "x" in g.vs.attributes() else []
        print("v", v["id"], *coordinates)
    lines = [(g.vs[e.source]["id"], g.vs[e.target]["id"], number(e["weight"])) for e in g.es]
    print_lines(lines, g.is_directed())


def read_networkx(path):
    g = networkx.read_pajek(path)
    print("networkx", "directed" if g.is_directed() else "undirected")
    for label, data in g.nodes(data=True):
        coordinates = [number(data[k]) for k in ("x", "y", "shape")] if "x" in data else []
        print("v", label, *coordinates)
    lines = [(u, v, number(data["weight"])) for u, v, data in g.edges(data=True)]
    print_lines(lines, g.is_directed())


if __name__ == "__main__":
    readers = {"igraph": read_igraph, "networkx": read_networkx}
    for name in sys.argv[2:]:
        readers[name](sys.argv[1])
