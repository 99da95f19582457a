#!/usr/bin/env python3
"""Line and branch coverage of the frame and of every gauge source, from a build made with
--coverage whose tests have run: one line for frame/, then each subsystem with its sources,
a total, and the lines that no test ran. The line-by-line pages go to <build>/coverage-html/."""

import json
import os
import re
import subprocess
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def gauge_modules(build):
    """The panel's modules (<build>/modules/<module>.gau) by the gauge source each is built from
    ({"engine/ryxengine1.cpp": ["ryxengine1"]}), read from where the build keeps their objects,
    <subsystem>/CMakeFiles/<module>.dir/<source>.gcno; and the modules that wrote no counts (a
    module writes them when the host closes it or when the process exits)."""
    built = {name[:-len(".gau")] for name in os.listdir(os.path.join(build, "modules"))
             if name.endswith(".gau")}
    modules = defaultdict(list)
    silent = []
    for subsystem in sorted(os.listdir(build)):
        targets = os.path.join(build, subsystem, "CMakeFiles")
        if not os.path.isdir(targets):
            continue
        for module in sorted(built & {t[:-len(".dir")] for t in os.listdir(targets)}):
            objects = os.path.join(targets, module + ".dir")
            for name in os.listdir(objects):
                if name.endswith(".cpp.gcno"):
                    modules[f"{subsystem}/{name[:-len('.gcno')]}"].append(module)
                    if not os.path.exists(os.path.join(objects, name[:-len("gcno")] + "gcda")):
                        silent.append(module)
    return modules, silent


def run_gcovr(build, subsystems, jobs):
    summary = os.path.join(build, "coverage-summary.json")
    details = os.path.join(build, "coverage-lines.json")
    html_dir = os.path.join(build, "coverage-html")
    os.makedirs(html_dir, exist_ok=True)
    sources = [re.escape(ROOT + "/frame/")] + [re.escape(f"{ROOT}/{s}/") for s in subsystems]
    command = ["gcovr", "--root", ROOT, "--object-directory", build, "-j", str(jobs),
               # Branches into exception handling and branches no source line owns are the
               # compiler's, not the code's.
               "--exclude-throw-branches", "--exclude-unreachable-branches",
               # The native stand-in for the Windows functions belongs to the host's side.
               "--exclude", re.escape(ROOT + "/frame/native/"),
               # The artwork generators run during the build, not in the tests.
               "--exclude-directories", r".*/artgen_[^/]*\.dir$",
               "--json-summary", summary, "--json", details,
               "--html-details", os.path.join(html_dir, "index.html")]
    for source in sources:
        command += ["--filter", source]
    # Only the objects of what the tests run: the modules, the tests' own modules, the host and
    # the test programs; not those of tools built beside them.
    searched = [os.path.join(build, d) for d in ["frame", "host", "tests"] + subsystems]
    gcovr = subprocess.run(command + searched, stderr=subprocess.PIPE, text=True)
    if gcovr.returncode != 0:
        sys.exit(f"coverage: gcovr failed\n{gcovr.stderr}")
    with open(summary) as f, open(details) as g:
        return json.load(f)["files"], json.load(g)["files"]


class Count:
    def __init__(self, lines=0, lines_total=0, branches=0, branches_total=0):
        self.lines, self.lines_total = lines, lines_total
        self.branches, self.branches_total = branches, branches_total

    @classmethod
    def of(cls, entry):
        return cls(entry["line_covered"], entry["line_total"],
                   entry["branch_covered"], entry["branch_total"])

    def add(self, other):
        self.lines += other.lines
        self.lines_total += other.lines_total
        self.branches += other.branches
        self.branches_total += other.branches_total


def source_label(source, modules):
    """The source's name within its subsystem, with the modules built from it when their
    names are not its own."""
    label = "  " + source.split("/", 1)[1]
    built_as = modules.get(source, [])
    if built_as and built_as != [os.path.basename(source)[:-len(".cpp")]]:
        label += f" ({', '.join(built_as)})"
    return label


def percent(covered, total):
    return f"{100.0 * covered / total:5.1f}%" if total else "    -"


def row(label, count, width):
    return (f"{label:<{width}} {count.lines:>6}/{count.lines_total:<6} {percent(count.lines, count.lines_total)}"
            f"   {count.branches:>6}/{count.branches_total:<6} {percent(count.branches, count.branches_total)}")


def line_ranges(numbers):
    ranges = []
    for n in numbers:
        if ranges and ranges[-1][1] == n - 1:
            ranges[-1][1] = n
        else:
            ranges.append([n, n])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in ranges)


def never_run(details):
    lines = {}
    for entry in details:
        missed = [l["line_number"] for l in entry["lines"]
                  if l["count"] == 0 and not l["gcovr/noncode"] and not l.get("gcovr/excluded")]
        if missed:
            lines[entry["file"]] = line_ranges(sorted(missed))
    return lines


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/coverage"))
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 2
    modules, silent = gauge_modules(build)
    subsystems = sorted({source.split("/")[0] for source in modules})
    files, details = run_gcovr(build, subsystems, jobs)

    frame = Count()
    by_subsystem = defaultdict(list)
    for entry in files:
        name = entry["filename"]
        if name.startswith("frame/"):
            frame.add(Count.of(entry))
        else:
            by_subsystem[name.split("/")[0]].append(entry)

    total = Count()
    total.add(frame)
    rows = [("frame/", frame)]
    for subsystem in sorted(by_subsystem):
        count = Count()
        for entry in by_subsystem[subsystem]:
            count.add(Count.of(entry))
        total.add(count)
        rows += [None, (f"{subsystem}/", count)]
        for entry in sorted(by_subsystem[subsystem], key=lambda e: e["filename"]):
            rows.append((source_label(entry["filename"], modules), Count.of(entry)))
    rows += [None, ("total", total)]

    width = max(len(r[0]) for r in rows if r)
    print(f"{'':<{width}} {'lines':^21}   {'branches':^21}")
    for r in rows:
        print(row(*r, width) if r else "")

    missed = never_run(details)
    if missed:
        print("\nlines no test runs:")
        for source in sorted(missed, key=lambda s: (not s.startswith("frame/"), s)):
            print(f"  {source}: {missed[source]}")
    if silent:
        print(f"\nno counts from {', '.join(silent)}: never loaded, or not closed by the host")
    print(f"\nline by line: {os.path.join(build, 'coverage-html', 'index.html')}")


if __name__ == "__main__":
    main()
