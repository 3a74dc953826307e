"""Runs two first-paint probes in turn and compares their start-up time and peak memory."""
import statistics
import subprocess
import sys
import time


def run(program):
    start = time.monotonic_ns()  # the same clock as the probe's CLOCK_MONOTONIC
    out = subprocess.run([program], capture_output=True, text=True, timeout=60, check=True).stdout
    fields = dict(zip(out.split()[::2], out.split()[1::2]))
    return (int(fields["first_paint_ns"]) - start) / 1e6, int(fields["peak_kb"])


def main():
    runs, programs = int(sys.argv[1]), sys.argv[2:]
    for program in programs:  # one warm-up each, so the file cache is alike for both
        run(program)
    samples = {program: [] for program in programs}
    for _ in range(runs):
        for program in programs:
            samples[program].append(run(program))
    medians = {}
    print(f"{'program':<28}{'runs':>6}{'first paint ms':>18}{'peak memory kB':>18}")
    for program, rows in samples.items():
        ms = statistics.median(r[0] for r in rows)
        kb = statistics.median(r[1] for r in rows)
        medians[program] = (ms, kb)
        print(f"{program.rsplit('/', 1)[-1]:<28}{len(rows):>6}{ms:>18.1f}{kb:>18.0f}")
    (app_ms, app_kb), (base_ms, base_kb) = medians[programs[0]], medians[programs[1]]
    print(f"ratio: start-up {app_ms / base_ms:.3f}, peak memory {app_kb / base_kb:.3f}")


if __name__ == "__main__":
    main()
