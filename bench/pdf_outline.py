#!/usr/bin/env python3
"""Prints the bookmark outline of a PDF written by the renderer, one entry a line: its depth
as indentation, its title (as written in the file), the page it points at (from 1) and the
position on it. Reads the uncompressed outline objects the renderer's PDFs carry."""
import re
import sys

data = open(sys.argv[1], "rb").read()
objects = {int(m.group(1)): m.group(2)
           for m in re.finditer(rb"(?s)(\d+) 0 obj(.*?)endobj", data)}
kids = re.search(rb"/Type /Pages.*?/Kids \[([^\]]*)\]", data, re.S)
pages = [int(n) for n in re.findall(rb"(\d+) 0 R", kids.group(1))] if kids else []
page_of = {obj: k + 1 for k, obj in enumerate(pages)}


def ref(body, key):
    m = re.search(rb"/" + key + rb" (\d+) 0 R", body)
    return int(m.group(1)) if m else None


def walk(first, depth):
    node = first
    while node is not None:
        body = objects[node]
        title = re.search(rb"/Title (\(.*?\)|<[0-9A-Fa-f]*>)\s*/", body, re.S)
        dest = re.search(rb"/Dest \[\s*(\d+) 0 R /XYZ ([-\d.]+) ([-\d.]+)", body)
        where = f"page {page_of.get(int(dest.group(1)), '?')} at {dest.group(3).decode()}" if dest else "-"
        print("  " * depth + (title.group(1).decode("latin-1") if title else "?") + "  ->  " + where)
        walk(ref(body, rb"First"), depth + 1)
        node = ref(body, rb"Next")


root = re.search(rb"/Type /Outlines(.*?)>>", data, re.S)
if root:
    walk(ref(root.group(1), rb"First"), 0)
