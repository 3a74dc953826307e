#!/usr/bin/python3
"""Checks Tessavel's date arithmetic against Python's datetime, an independent calendar.

Random cases across 01/01/0100 to 12/31/9999 on each road of the Calculate command, the texts
typed in several of the forms a user may use, plus spans with fractions on both sides of
30 December 1899. Usage: differential_test.py CALCULATE_LINES_PROGRAM [CASES_PER_ROAD]
"""
import datetime
import pathlib
import random
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from cases import (CALCULATE_SEED, FIRST, LAST, MONTH_NAMES, RELATIVE_SEED,  # noqa: E402
                   calculate_cases, relative_cases, written)

WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]


def check_every_day(program):
    """Every day of the range, written and then described in words, against datetime's own
    proleptic Gregorian calendar and weekday. Gives the number of mismatches."""
    out = subprocess.run([program, "--every-day"], capture_output=True, text=True,
                         check=True).stdout
    lines = out.splitlines()
    assert len(lines) == LAST - FIRST + 1, f"{len(lines)} days written"
    mismatches = 0
    for ordinal, line in zip(range(FIRST, LAST + 1), lines):
        date = datetime.date.fromordinal(ordinal)
        week_year, week, _ = date.isocalendar()
        of_year = "" if week_year == date.year else f" of {week_year:04d}"
        want = (f"{written(date)}\t{WEEKDAYS[date.weekday()]}, {MONTH_NAMES[date.month - 1]} "
                f"{date.day}, {date.year:04d} (week {week}{of_year}, "
                f"day {date.timetuple().tm_yday})")
        if line != want:
            mismatches += 1
            if mismatches <= 20:
                print(f"MISMATCH: day {date} expected {want!r} got {line!r}")
    print(f"{len(lines)} days described in words, {mismatches} mismatches")
    return len(lines), mismatches


def check_dates_said_from_today(program, count):
    """Dates said from today ("next friday", "in 3 weeks", "Friday, December 25, 2026"), each on
    a day of its own, against datetime's arithmetic of the same words. Gives the number of
    cases and of mismatches."""
    cases = list(relative_cases(random.Random(RELATIVE_SEED), count))
    stdin = "".join("\t".join(texts) + "\n" for texts, _ in cases)
    out = subprocess.run([program, "--read-date"], input=stdin, capture_output=True, text=True,
                         check=True).stdout
    lines = out.splitlines()
    assert len(lines) == len(cases), f"{len(lines)} answers for {len(cases)} cases"
    mismatches = 0
    for (texts, expected), line in zip(cases, lines):
        if line != (expected or "-"):
            mismatches += 1
            if mismatches <= 20:
                print(f"MISMATCH: on {texts[0]} {texts[1]!r} expected {expected or '-'} got {line}")
    print(f"{len(cases)} dates said from today checked, {mismatches} mismatches")
    return len(cases), mismatches


def main():
    program = sys.argv[1]
    per_road = int(sys.argv[2]) if len(sys.argv) > 2 else 40000
    all_cases = list(calculate_cases(random.Random(CALCULATE_SEED), per_road))
    stdin = "".join("\t".join(texts) + "\n" for texts, _ in all_cases)
    out = subprocess.run([program], input=stdin, capture_output=True, text=True, check=True).stdout
    lines = out.splitlines()
    assert len(lines) == len(all_cases), f"{len(lines)} answers for {len(all_cases)} cases"
    mismatches = 0
    for (texts, expected), line in zip(all_cases, lines):
        from_box, to_box, span_box, shown = line.split("\t")
        want_from, want_to, want_span = expected
        if want_span == "BEEP":
            # Beyond the calendar: a beep, and the result box stays empty.
            ok = shown == "BEEP" and "" in (from_box, to_box)
        else:
            ok = shown == "-" and all(
                got == want for got, want in ((from_box, want_from), (to_box, want_to),
                                              (span_box, want_span)) if want)
        if not ok:
            mismatches += 1
            if mismatches <= 20:
                print(f"MISMATCH: typed {texts!r} expected {expected!r} got {line!r}")
    print(f"{len(all_cases)} cases checked against Python's datetime, {mismatches} mismatches")
    days, day_mismatches = check_every_day(program)
    mismatches += day_mismatches
    said, said_mismatches = check_dates_said_from_today(program, per_road)
    mismatches += said_mismatches
    total = len(all_cases) + days + said
    print(f"{total - mismatches} passed, {mismatches} failed")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
