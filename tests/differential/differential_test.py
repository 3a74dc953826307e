#!/usr/bin/python3
"""Checks Tessavel's date arithmetic against Python's datetime, an independent calendar.

Random cases across 01/01/0100 to 12/31/9999 on each road of the Calculate command, the texts
typed in several of the forms a user may use, plus spans with fractions on both sides of
30 December 1899. Usage: differential_test.py CALCULATE_LINES_PROGRAM [CASES_PER_ROAD]
"""
import datetime
import math
import random
import subprocess
import sys

FIRST = datetime.date(100, 1, 1).toordinal()
LAST = datetime.date(9999, 12, 31).toordinal()
EPOCH = datetime.date(1899, 12, 30).toordinal()
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
MONTH_NAMES = ["January", "February", "March", "April", "May", "June", "July", "August",
               "September", "October", "November", "December"]
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]


def written(date):
    return f"{date.month:02d}/{date.day:02d}/{date.year:04d}"


def typed(date, rng):
    """The date as a user might type it, in a form that names it without doubt."""
    form = rng.randrange(5)
    if form == 0 or date.year < 1000:
        return written(date)
    if form == 1:
        return f"{date.month}/{date.day}/{date.year}"
    if form == 2:
        return f"{date.year}-{date.month:02d}-{date.day:02d}"
    if form == 3:
        return f"{MONTHS[date.month - 1]} {date.day} {date.year}"
    return f"{date.day}-{MONTHS[date.month - 1].upper()}-{date.year}"


def span_text(days, rng):
    if abs(days) >= 1000 and days == int(days) and rng.randrange(2):
        return f"{int(days):,}"
    return repr(days) if days != int(days) else str(int(days))


def moved(serial, days):
    """The date that serial (whole days from 30 December 1899) plus days falls on, or None."""
    day = math.floor(serial + days)
    ordinal = day + EPOCH
    return datetime.date.fromordinal(ordinal) if FIRST <= ordinal <= LAST else None


def cases(rng, per_road):
    for _ in range(per_road):
        start = datetime.date.fromordinal(rng.randint(FIRST, LAST))
        days = rng.randint(-(LAST - FIRST), LAST - FIRST) if rng.randrange(10) else rng.randint(-400, 400)
        result = moved(start.toordinal() - EPOCH, days)
        yield ((typed(start, rng), "", span_text(days, rng)),
               ("", written(result), "") if result else ("", "", "BEEP"))
        result = moved(start.toordinal() - EPOCH, -days)
        yield (("", typed(start, rng), span_text(days, rng)),
               (written(result), "", "") if result else ("", "", "BEEP"))
        other = datetime.date.fromordinal(rng.randint(FIRST, LAST))
        yield ((typed(start, rng), typed(other, rng), ""),
               ("", "", str(other.toordinal() - start.toordinal())))
    # Fractions on both sides of 30 December 1899.
    for _ in range(per_road // 10):
        start = datetime.date.fromordinal(EPOCH + rng.randint(-5, 5))
        days = round(rng.uniform(-4, 4), rng.randint(1, 6))
        serial = start.toordinal() - EPOCH
        yield ((written(start), "", span_text(days, rng)), ("", written(moved(serial, days)), ""))
        yield (("", written(start), span_text(days, rng)), (written(moved(serial, -days)), "", ""))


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
        want = (f"{written(date)}\t{WEEKDAYS[date.weekday()]}, {MONTH_NAMES[date.month - 1]} "
                f"{date.day}, {date.year:04d}")
        if line != want:
            mismatches += 1
            if mismatches <= 20:
                print(f"MISMATCH: day {date} expected {want!r} got {line!r}")
    print(f"{len(lines)} days described in words, {mismatches} mismatches")
    return len(lines), mismatches


def main():
    program = sys.argv[1]
    per_road = int(sys.argv[2]) if len(sys.argv) > 2 else 40000
    rng = random.Random(19970601)
    all_cases = list(cases(rng, per_road))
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
    total = len(all_cases) + days
    print(f"{total - mismatches} passed, {mismatches} failed")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
