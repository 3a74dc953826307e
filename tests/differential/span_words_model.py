#!/usr/bin/python3
"""Checks the Span box's description in calendar terms against a model of its own.

The model counts with Python's datetime and finds the months another way: the most months m
for which the start's day of the month, m months on, is not past the end (compared as year,
month, day, whether or not that day exists), then the days from that month's day (or its last
day) to the end. Cases lean on month ends, leap days, fractions near a minute's edges, both
directions and both ends of the range.
Usage: span_words_model.py CALCULATE_LINES_PROGRAM [CASES]
"""
import calendar
import datetime
import math
import random
import subprocess
import sys

FIRST = datetime.date(100, 1, 1).toordinal()
LAST = datetime.date(9999, 12, 31).toordinal()
EPOCH = datetime.date(1899, 12, 30).toordinal()
BEYOND = "Beyond 01/01/0100 to 12/31/9999"


def written(date):
    return f"{date.month:02d}/{date.day:02d}/{date.year:04d}"


def round_half_away(x):
    """x to the nearest whole number, a half away from zero, exactly for any double."""
    a = abs(x)
    whole = math.floor(a)
    if a - whole >= 0.5:
        whole += 1
    return -whole if x < 0 else whole


def last_day(year, month):
    return calendar.monthrange(year, month)[1]


def period(earlier, later):
    def month_day(months):
        """The start's day of the month, `months` months on, as (year, month, day)."""
        index = earlier.year * 12 + earlier.month - 1 + months
        return index // 12, index % 12 + 1, earlier.day

    months = (later.year - earlier.year) * 12 + later.month - earlier.month
    while months > 0 and month_day(months) > (later.year, later.month, later.day):
        months -= 1
    year, month, day = month_day(months)
    reached = datetime.date(year, month, min(day, last_day(year, month)))
    return months // 12, months % 12, (later - reached).days


def say(parts):
    said = [f"{n} {unit}{'' if n == 1 else 's'}" for n, unit in parts if n]
    if len(said) == 1:
        return said[0]
    return ", ".join(said[:-1]) + " and " + said[-1]


def describe(span, anchor, direction):
    """anchor: a datetime.date or None; direction +1 from the From Date, -1 from the To Date."""
    if span == 0:
        return "The same day"
    if abs(span) >= LAST - FIRST + 1:
        return BEYOND
    if anchor is not None:
        serial = anchor.toordinal() - EPOCH
        if not FIRST <= math.floor(serial + direction * span) + EPOCH <= LAST:
            return BEYOND
    side = " later" if span > 0 else " earlier"
    minutes = round_half_away(span * 1440)
    if minutes == 0:
        return "Less than a minute" + side
    days, rest = divmod(abs(minutes), 1440)
    hours, minute = divmod(rest, 60)
    years = months = 0
    calendar_days = days
    if anchor is not None:
        step = direction * (1 if minutes > 0 else -1) * days
        other = anchor.toordinal() + step
        if not FIRST <= other <= LAST:
            return BEYOND
        other = datetime.date.fromordinal(other)
        years, months, calendar_days = period(min(anchor, other), max(anchor, other))
    text = say([(years, "year"), (months, "month"), (calendar_days, "day"), (hours, "hour"),
                (minute, "minute")]) + side
    if days >= 7:
        text += " (" + say([(days // 7, "week"), (days % 7, "day"), (hours, "hour"),
                            (minute, "minute")]) + ")"
    return text


def some_date(rng):
    pick = rng.randrange(4)
    if pick == 0:  # a month's last day, often February's
        year = rng.randint(100, 9999)
        month = 2 if rng.randrange(2) else rng.randint(1, 12)
        return datetime.date(year, month, last_day(year, month))
    if pick == 1:  # a leap day
        year = rng.randint(100, 9990)
        while not (year % 4 == 0 and (year % 100 or year % 400 == 0)):
            year += 1
        return datetime.date(year, 2, 29)
    if pick == 2:  # near either end of the range
        return datetime.date.fromordinal(rng.choice([FIRST + rng.randint(0, 400),
                                                     LAST - rng.randint(0, 400)]))
    return datetime.date.fromordinal(rng.randint(FIRST, LAST))


def some_span(rng):
    pick = rng.randrange(6)
    if pick == 0:
        days = rng.randint(-1500, 1500)
    elif pick == 1:
        days = rng.randint(-(LAST - FIRST), LAST - FIRST)
    elif pick == 2:  # a fraction in decimals
        days = round(rng.uniform(-800, 800), rng.randint(1, 8))
    elif pick == 3:  # close to the edge between two minutes
        days = (rng.randint(-20000, 20000) + 0.5 + rng.choice([-1e-6, 0.0, 1e-6])) / 1440
    elif pick == 4:  # just short of a whole day
        days = rng.randint(-400, 400) + rng.choice([-1, 1]) * rng.choice([1e-9, 1e-7, 1e-5, 3e-4])
    else:
        days = rng.choice([0, 0.0001, -0.0001, 365, 366, -365, -366, 28, 29, 30, 31, -31])
    return days


def span_text(days):
    return str(days) if isinstance(days, int) else repr(days)


def cases(rng, count):
    for _ in range(count):
        road = rng.randrange(4)
        start = some_date(rng)
        if road == 3:  # the Span box empty, two dates
            other = some_date(rng) if rng.randrange(2) else datetime.date.fromordinal(
                min(LAST, max(FIRST, start.toordinal() + rng.randint(-800, 800))))
            yield (written(start), written(other), ""), describe(
                other.toordinal() - start.toordinal(), start, 1)
            continue
        days = some_span(rng)
        if road == 0:
            yield (written(start), "", span_text(days)), describe(days, start, 1)
        elif road == 1:
            yield ("", written(start), span_text(days)), describe(days, start, -1)
        else:
            yield ("not a date", "", span_text(days)), describe(days, None, 1)


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    rng = random.Random(20261213)
    all_cases = list(cases(rng, count))
    stdin = "".join("\t".join(texts) + "\n" for texts, _ in all_cases)
    out = subprocess.run([program, "--describe-span"], input=stdin, capture_output=True,
                         text=True, check=True).stdout
    lines = out.splitlines()
    assert len(lines) == len(all_cases), f"{len(lines)} answers for {len(all_cases)} cases"
    mismatches = 0
    for (texts, want), got in zip(all_cases, lines):
        if got != want:
            mismatches += 1
            if mismatches <= 20:
                print(f"MISMATCH: boxes {texts!r} expected {want!r} got {got!r}")
    print(f"{len(all_cases)} span descriptions checked against the model, {mismatches} mismatches")
    print(f"{len(all_cases) - mismatches} passed, {mismatches} failed")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
