#!/usr/bin/python3
"""Writes the example networks of this folder from the data sets built into
networkx: Zachary's karate club, the characters of Les Miserables, the
Florentine families and Davis' Southern women (also as the women's
co-attendance: one line per event that two women attended together), and a
network of 10^5 lines with planted communities. Run it from any folder; it
writes next to itself. Vertices sit on a circle in file order. Two of them
are also written in other tools' formats: Les Miserables as a CSV edge list
with weights, and the karate club as GraphML with labels, coordinates and
each member's club (an attribute the workbench ignores)."""

import csv
import math
import os
import random

import networkx as nx

HERE = os.path.dirname(os.path.abspath(__file__))


def circle(count, k):
    angle = 2 * math.pi * k / count
    return 0.5 + 0.45 * math.cos(angle), 0.5 + 0.45 * math.sin(angle)


def write_net(name, graph, order, labels, first_mode=None):
    """order: the vertices in file order; labels: vertex -> label text."""
    number = {v: i + 1 for i, v in enumerate(order)}
    with open(os.path.join(HERE, name), "w", newline="\n") as f:
        header = "*Vertices %d" % len(order)
        if first_mode is not None:
            header += " %d" % first_mode
        f.write(header + "\n")
        for k, v in enumerate(order):
            x, y = circle(len(order), k)
            f.write('%d "%s" %.4f %.4f 0.5000\n' % (number[v], labels[v], x, y))
        f.write("*Edges\n")
        for a, b, data in graph.edges(data=True):
            a, b = sorted((number[a], number[b]))
            weight = data.get("weight", 1)
            if weight == 1:
                f.write("%d %d\n" % (a, b))
            else:
                f.write("%d %d %g\n" % (a, b, weight))


def write_csv(name, graph):
    """An edge list with a header, labels as vertex names, as pandas writes it."""
    with open(os.path.join(HERE, name), "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["source", "target", "weight"])
        for a, b, data in graph.edges(data=True):
            out.writerow([a, b, "%g" % data.get("weight", 1)])


def write_graphml(name, graph, order, labels):
    """GraphML through networkx, vertices with label, x, y and their other data."""
    copy = nx.Graph()
    for k, v in enumerate(order):
        x, y = circle(len(order), k)
        copy.add_node(str(v), label=labels[v], x=round(x, 4), y=round(y, 4), **graph.nodes[v])
    copy.add_edges_from((str(a), str(b)) for a, b in graph.edges())
    nx.write_graphml(copy, os.path.join(HERE, name))


def write_clu(name, values):
    with open(os.path.join(HERE, name), "w", newline="\n") as f:
        f.write("*Elements %d \n" % len(values))
        for value in values:
            f.write("%d\n" % value)


def coattendance(davis, women, events):
    """One edge per pair of women and event that both attended: a network with
    repeated lines, merged by the co-attendance example plan."""
    graph = nx.MultiGraph()
    graph.add_nodes_from(women)
    for event in events:
        guests = sorted(davis[event], key=women.index)
        for k, a in enumerate(guests):
            for b in guests[k + 1:]:
                graph.add_edge(a, b, event=event)
    return graph


def planted_communities(communities, size, lines, inside, seed):
    """A graph of communities * size vertices (community k holds vertices
    k * size ... (k + 1) * size - 1) and `lines` distinct edges without
    loops, a share `inside` of them within a community, the others between
    any two vertices; the same graph for the same seed."""
    rng = random.Random(seed)
    count = communities * size
    edges = {}  # in the order drawn
    while len(edges) < lines:
        a = rng.randrange(count)
        if rng.random() < inside:
            b = (a // size) * size + rng.randrange(size)
        else:
            b = rng.randrange(count)
        if a != b:
            edges.setdefault((min(a, b), max(a, b)), None)
    graph = nx.Graph()
    graph.add_nodes_from(range(count))
    graph.add_edges_from(edges)
    return graph


def main():
    karate = nx.karate_club_graph()
    order = sorted(karate.nodes())
    write_net("karate.net", karate, order, {v: str(v + 1) for v in order})
    clubs = {"Mr. Hi": 1, "Officer": 2}
    write_clu("karate.clu", [clubs[karate.nodes[v]["club"]] for v in order])
    write_graphml("karate.graphml", karate, order, {v: str(v + 1) for v in order})

    lesmis = nx.les_miserables_graph()
    order = list(lesmis.nodes())
    write_net("lesmis.net", lesmis, order, {v: v for v in order})
    write_csv("lesmis-edges.csv", lesmis)

    florentine = nx.florentine_families_graph()
    order = list(florentine.nodes())
    write_net("florentine.net", florentine, order, {v: v for v in order})

    davis = nx.davis_southern_women_graph()
    women = [v for v, d in davis.nodes(data=True) if d["bipartite"] == 0]
    events = [v for v, d in davis.nodes(data=True) if d["bipartite"] == 1]
    write_net("davis.net", davis, women + events, {v: v for v in davis}, first_mode=len(women))
    write_net("davis-coattendance.net", coattendance(davis, women, events), women, {v: v for v in women})

    planted = planted_communities(communities=50, size=400, lines=100000, inside=0.9, seed=7)
    order = sorted(planted.nodes())
    write_net("communities-100k.net", planted, order, {v: str(v + 1) for v in order})
    write_clu("communities-100k.clu", [v // 400 + 1 for v in order])


if __name__ == "__main__":
    main()
