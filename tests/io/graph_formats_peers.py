"""GraphML and GML between zarnex-run and the peers networkx and python-igraph.

usage: graph_formats_peers.py ZARNEX_RUN WORK_FOLDER

Writes a network file (labels, coordinates, weights, a loop and parallel
lines) once with edges and once with arcs, has zarnex-run save it as GraphML
and GML, and reads those with networkx and python-igraph; then writes
GraphML and GML with both peers and has zarnex-run read them and save them
as network files. Each side must see the same vertex count, labels,
coordinates, weights and directions. Exits non-zero with the differences.
"""
import html
import os
import warnings
import re
import subprocess
import sys

import igraph
import networkx as nx

warnings.simplefilter("ignore", RuntimeWarning)  # igraph's notes on those references

zarnex_run, work = os.path.abspath(sys.argv[1]), sys.argv[2]
os.makedirs(work, exist_ok=True)
failures = []

LABELS = ["alpha", "beta gamma", "d&e", "z\u00e9ta \u4e2d"]
COORDS = [(0.5, -1.25, 2.0), (1.0, 2.0, 0.0), (-3.5, 0.25, 1.0), (4.0, 4.0, -4.0)]
# (from, to, weight), vertex numbers from 1
LINES = [(1, 2, 2.5), (2, 3, 1.0), (3, 3, 0.125), (1, 2, 4.0), (4, 1, 3.0)]


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: got {got!r}, wanted {wanted!r}")


def run_plan(source, target):
    plan = os.path.join(work, "copy.xap")
    with open(plan, "w") as f:
        f.write(
            '<XAP><HANDLERS><HANDLER INDEX="1" TYPE="17" DESCRIPTION="in"><CONTEXT>'
            f'<PATH><OBJECT TYPE="18" VALUE="{source}"/></PATH><TYPE><OBJECT TYPE="21" VALUE="1"/></TYPE>'
            '</CONTEXT></HANDLER><HANDLER INDEX="2" TYPE="18" DESCRIPTION="out"><CONTEXT>'
            f'<PATH><OBJECT TYPE="18" VALUE="{target}"/></PATH><TYPE><OBJECT TYPE="21" VALUE="1"/></TYPE>'
            '</CONTEXT></HANDLER></HANDLERS><STREAMS><STREAM SOURCE_INDEX="1" SOURCE_PIN="0" SINK_INDEX="2" '
            'SINK_PIN="0"/></STREAMS></XAP>')
    done = subprocess.run([zarnex_run, "copy.xap"], cwd=work, capture_output=True, text=True)
    if done.returncode != 0:
        failures.append(f"zarnex-run {source} -> {target}: {done.stdout}{done.stderr}")
        return False
    return True


def write_net(path, kind):
    with open(path, "w") as f:
        f.write(f"*Vertices {len(LABELS)}\n")
        for v, (label, (x, y, z)) in enumerate(zip(LABELS, COORDS), 1):
            f.write(f'{v} "{label}" {x} {y} {z}\n')
        f.write(f"*{kind}\n")
        for a, b, w in LINES:
            f.write(f"{a} {b} {w}\n")


def read_net(path):
    """labels, coordinates, (from, to, weight, arc) lines of one of our network files."""
    labels, coords, lines, section = [], [], [], None
    with open(path) as f:
        for line in f:
            if line.startswith("*"):
                section = line[1:].split()[0].lower()
                continue
            if section == "vertices":
                m = re.match(r'\s*\d+ "([^"]*)" (\S+) (\S+) (\S+)', line)
                labels.append(m.group(1))
                coords.append(tuple(float(m.group(k)) for k in (2, 3, 4)))
            elif section in ("edges", "arcs") and line.strip():
                a, b, w = line.split()
                lines.append((int(a), int(b), float(w), section == "arcs"))
    return labels, coords, lines


def same_lines(lines, directed):
    """Lines as comparable (ends, weight, arc) tuples, sorted."""
    return sorted(((a, b) if directed else tuple(sorted((a, b))), w, directed) for a, b, w in lines)


# Ours read by the peers.
for kind, directed in (("Edges", False), ("Arcs", True)):
    write_net(os.path.join(work, "ours.net"), kind)
    for extension in ("graphml", "gml"):
        name = f"ours-{kind}.{extension}"
        if not run_plan("ours.net", name):
            continue
        path = os.path.join(work, name)
        what = f"{name} in networkx"
        g = nx.read_graphml(path) if extension == "graphml" else nx.read_gml(path, label=None)
        expect(what + " directed", g.is_directed(), directed)
        order = list(g.nodes())
        expect(what + " vertices", len(order), len(LABELS))
        expect(what + " labels", [g.nodes[v]["label"] for v in order], LABELS)
        expect(what + " coordinates", [tuple(g.nodes[v][c] for c in "xyz") for v in order], COORDS)
        number = {v: k + 1 for k, v in enumerate(order)}
        got = [(number[a], number[b], d["weight"]) for a, b, d in g.edges(data=True)]
        expect(what + " lines", same_lines(got, directed), same_lines(LINES, directed))

        what = f"{name} in python-igraph"
        h = igraph.Graph.Read_GraphML(path) if extension == "graphml" else igraph.Graph.Read_GML(path)
        expect(what + " directed", h.is_directed(), directed)
        # igraph's GML reader keeps numeric character references (&#233;) as they are.
        labels = [html.unescape(t) for t in h.vs["label"]] if extension == "gml" else h.vs["label"]
        expect(what + " labels", labels, LABELS)
        expect(what + " coordinates", [tuple(v[c] for c in "xyz") for v in h.vs], COORDS)
        got = [(e.source + 1, e.target + 1, e["weight"]) for e in h.es]
        expect(what + " lines", same_lines(got, directed), same_lines(LINES, directed))

# The peers' read by us.
for directed in (False, True):
    g = nx.MultiDiGraph() if directed else nx.MultiGraph()
    for label, (x, y, z) in zip(LABELS, COORDS):
        g.add_node(label, label=label, x=x, y=y, z=z)
    for a, b, w in LINES:
        g.add_edge(LABELS[a - 1], LABELS[b - 1], weight=w)
    h = igraph.Graph(n=len(LABELS), edges=[(a - 1, b - 1) for a, b, _ in LINES], directed=directed)
    h.vs["label"] = LABELS
    for k, c in enumerate("xyz"):
        h.vs[c] = [p[k] for p in COORDS]
    h.es["weight"] = [w for _, _, w in LINES]
    tag = "directed" if directed else "undirected"
    writers = {
        f"networkx-{tag}.graphml": lambda p: nx.write_graphml(g, p),
        f"networkx-{tag}.gml": lambda p: nx.write_gml(g, p),
        f"igraph-{tag}.graphml": h.write_graphml,
        f"igraph-{tag}.gml": h.write_gml,
    }
    for name, write in writers.items():
        write(os.path.join(work, name))
        if not run_plan(name, name + ".net"):
            continue
        labels, coords, lines = read_net(os.path.join(work, name + ".net"))
        expect(name + " labels", labels, LABELS)
        expect(name + " coordinates", coords, COORDS)
        expect(name + " directions", {arc for *_, arc in lines}, {directed})
        expect(name + " lines", same_lines([(a, b, w) for a, b, w, _ in lines], directed),
               same_lines(LINES, directed))

print("\n".join(failures) if failures else "PASS")
sys.exit(1 if failures else 0)
