#!/usr/bin/env python3
"""The CPU share of every phase of a run of pikrim beside its replay's, for bench/phase_floors.sh.

  phase_floors.py sample PID SERVER_PID OUT
      Writes a line to OUT every 50 ms until PID ends: the monotonic clock (us), PID's and
      SERVER_PID's time on a core (ns: their live threads' and reaped children's), PID's VmHWM
      (kB) and the one-minute load.
  phase_floors.py table FOLDER
      For every run NAME in FOLDER (NAME.rec, the frame record pikrim wrote; NAME.samples, its
      samples; NAME.replay, what pikrim-replay said; NAME.replay.samples), the shares of every
      phase of the first cycle, the run's and its replay's, and their ratio.

A phase is the stretch from the first frame of one effect to the first of the next (the last
from its first frame to its last). Its replay's stretch is the same, moved by where the replay
put the first frame.
"""
import glob
import os
import re
import sys
import time

TICK_NS = 1_000_000_000 // os.sysconf("SC_CLK_TCK")


def core_ns(pid):
    """The time on a core of the process's live threads and of its children it has reaped."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return total + (int(fields[13]) + int(fields[14])) * TICK_NS


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def ended(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def sample(pid, server, out):
    with open(out, "w") as f:
        while not ended(pid):
            try:
                line = (f"{time.monotonic_ns() // 1000} {core_ns(pid)} {core_ns(server)} "
                        f"{peak_kb(pid)} {os.getloadavg()[0]:.2f}\n")
            except (OSError, IndexError):
                return
            f.write(line)
            f.flush()
            time.sleep(0.05)


def read_samples(path):
    rows = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 5:
                rows.append((int(parts[0]), int(parts[1]), int(parts[2]), int(parts[3]),
                             float(parts[4])))
    return rows


def at(samples, us, k):
    """Column k of the samples at time us, taken linearly between the two around it."""
    for a, b in zip(samples, samples[1:]):
        if a[0] <= us <= b[0]:
            share = (us - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 0
            return a[k] + (b[k] - a[k]) * share
    return samples[0][k] if us < samples[0][0] else samples[-1][k]


def shares(samples, start, end):
    """The program's and the server's percent of a core between two moments, the load's mean and
    the program's VmHWM at the end."""
    seconds = (end - start) / 1e6
    if seconds <= 0:
        return 0, 0, 0, 0
    program = (at(samples, end, 1) - at(samples, start, 1)) / 1e7 / seconds
    server = (at(samples, end, 2) - at(samples, start, 2)) / 1e7 / seconds
    loads = [s[4] for s in samples if start <= s[0] <= end] or [at(samples, start, 4)]
    return program, server, sum(loads) / len(loads), at(samples, end, 3)


def phases(record):
    """(effect, first frame us, end us) of the first cycle's phases."""
    frames = []
    with open(record) as f:
        next(f)
        for line in f:
            parts = line.split()
            if len(parts) >= 3 and line.endswith("\n"):
                frames.append((int(parts[0]), int(parts[1]), parts[2]))
    first_cycle = [fr for fr in frames if fr[1] == frames[0][1]] if frames else []
    out = []
    for i, (us, _, effect) in enumerate(first_cycle):
        if out and out[-1][0] == effect:
            continue
        if out:
            out[-1][2] = us
        out.append([effect, us, us])
    if out:
        out[-1][2] = first_cycle[-1][0]
    return out


def table(folder):
    print("| run | phase | s | pikrim | server | replay | server | ratio | client ratio |"
          " load | VmHWM kB |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for record in sorted(glob.glob(os.path.join(folder, "*.rec"))):
        name = record[:-4]
        if not all(os.path.exists(name + end) for end in (".samples", ".replay", ".replay.samples")):
            continue  # not replayed yet
        run = read_samples(name + ".samples")
        replay = read_samples(name + ".replay.samples")
        with open(name + ".replay") as f:
            m = re.search(r"replay start (\d+) first (\d+)", f.read())
        if not (run and replay and m):
            print(f"| {os.path.basename(name)} | (no replay) |")
            continue
        shift = int(m.group(1)) - int(m.group(2))
        for effect, start, end in phases(record):
            p, s, load, peak = shares(run, start, end)
            rp, rs, rload, _ = shares(replay, start + shift, end + shift)
            ratio = (p + s) / (rp + rs) if rp + rs > 0 else 0
            client = p / rp if rp > 0 else 0
            print(f"| {os.path.basename(name)} | {effect} | {(end - start) / 1e6:.1f} | {p:.2f} |"
                  f" {s:.2f} | {rp:.2f} | {rs:.2f} | {ratio:.2f} | {client:.2f} |"
                  f" {load:.2f}/{rload:.2f} | {peak:.0f} |")


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "sample":
        sample(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
    elif len(sys.argv) == 3 and sys.argv[1] == "table":
        table(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
