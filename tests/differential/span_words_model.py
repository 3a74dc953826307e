#!/usr/bin/python3
"""Checks the Span box's description in calendar terms against a model of its own.

The model counts with Python's datetime and finds the months another way: the most months m
for which the start's day of the month, m months on, is not past the end (compared as year,
month, day, whether or not that day exists), then the days from that month's day (or its last
day) to the end. It counts the weekdays by whole weeks and then day by day, lays spans typed in
years and months on a count of months since year 0 (the day kept to the month's last), and
weekdays a week at a time and then day by day. It gives numbers, not words: the program's words are read back by a grammar of
their own (units in order, each once, "1 day" but "2 days", "A", "A and B", "A, B and C", the
weeks in brackets from 7 days on), so a mistake in how the program says a span fails here even
where the numbers are right. Cases (cases.py) lean on month ends, leap days, fractions near a
minute's edges, both directions and both ends of the range.
Usage: span_words_model.py CALCULATE_LINES_PROGRAM [CASES]
"""
import datetime
import math
import pathlib
import random
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from cases import EPOCH, FIRST, LAST, SPAN_SEED, Terms, last_day, span_cases  # noqa: E402

BEYOND = "Beyond 01/01/0100 to 12/31/9999"
SAME_DAY = "The same day"


def round_half_away(x):
    """x to the nearest whole number, a half away from zero, exactly for any double."""
    a = abs(x)
    whole = math.floor(a)
    if a - whole >= 0.5:
        whole += 1
    return -whole if x < 0 else whole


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


def weekdays_between(first, second):
    """Monday to Friday days after the earlier day up to and including the later."""
    earlier, later = min(first, second), max(first, second)
    apart = later.toordinal() - earlier.toordinal()
    count = apart // 7 * 5
    for offset in range(apart // 7 * 7 + 1, apart + 1):
        if datetime.date.fromordinal(earlier.toordinal() + offset).weekday() < 5:
            count += 1
    return count


def model(span, anchor, direction, to=None):
    """What the words must say: a fixed text, or (side, calendar units, weeks' units or None,
    weekdays or None), each units a dict of the counts that are not zero. span: days, or Terms;
    anchor: a datetime.date or None; direction +1 from the From Date, -1 from the To Date; to:
    the To Date where both dates are filled in."""
    if isinstance(span, Terms):
        in_days = span.weekdays is None and span.years == 0 and span.months == 0
        if to is not None and not in_days:
            # Not reaching the To Date from the From Date, but reaching the From Date back from
            # the To Date: told as laid back from the To Date, the span's own length with its
            # hours, as the To Date road tells it laid from the From Date.
            forward = lay(anchor, span, +1)
            if forward is None or math.floor(forward) + EPOCH != to.toordinal():
                back = lay(to, span, -1)
                if back is not None and math.floor(back) + EPOCH == anchor.toordinal():
                    return model_days((to.toordinal() - EPOCH) - back, to, -1, in_days=True)
        return model_terms(span, anchor, direction)
    return model_days(span, anchor, direction, in_days=False)


def model_days(span, anchor, direction, in_days):
    if span == 0:
        return SAME_DAY
    if abs(span) >= LAST - FIRST + 1:
        return BEYOND
    if anchor is not None:
        serial = anchor.toordinal() - EPOCH
        if not FIRST <= math.floor(serial + direction * span) + EPOCH <= LAST:
            return BEYOND
    side = "later" if span > 0 else "earlier"
    minutes = round_half_away(span * 1440)
    if minutes == 0:
        return "Less than a minute " + side
    days, rest = divmod(abs(minutes), 1440)
    hours, minute = divmod(rest, 60)
    years = months = 0
    calendar_days = days
    weekdays = None
    both = None
    if anchor is not None:
        step = direction * (1 if minutes > 0 else -1) * days
        other = anchor.toordinal() + step
        if not FIRST <= other <= LAST:
            return BEYOND
        other = datetime.date.fromordinal(other)
        if not in_days:
            years, months, calendar_days = period(min(anchor, other), max(anchor, other))
        if days >= 1:
            # Each count between the two dates again with both dates counted: the days, and the
            # weekdays with the earlier date's own.
            earlier = min(anchor, other)
            weekdays = (weekdays_between(anchor, other),
                        weekdays_between(anchor, other) + (1 if earlier.weekday() < 5 else 0))
            both = days + 1

    def nonzero(**counts):
        return {unit: n for unit, n in counts.items() if n}

    units = nonzero(year=years, month=months, day=calendar_days, hour=hours, minute=minute)
    weeks = nonzero(week=days // 7, day=days % 7, hour=hours, minute=minute) if days >= 7 else None
    return side, units, weeks, weekdays, both


def lay(anchor, terms, direction):
    """The moment (days since 30 December 1899) that `terms` reach from `anchor`, or None."""
    toward = terms.sign * direction
    if terms.weekdays is not None:
        remaining, step = terms.weekdays, (1 if toward > 0 else -1)
        day = anchor.toordinal()
        # Any seven days in a row hold five weekdays.
        while remaining > 5:
            day += 7 * step
            remaining -= 5
            if not FIRST <= day <= LAST:
                return None
        while remaining > 0:
            day += step
            if not FIRST <= day <= LAST:
                return None
            if datetime.date.fromordinal(day).weekday() < 5:
                remaining -= 1
        return day - EPOCH
    index = anchor.year * 12 + anchor.month - 1 + toward * (terms.years * 12 + terms.months)
    year, month = index // 12, index % 12 + 1
    if not 100 <= year <= 9999:
        return None
    reached = datetime.date(year, month, min(anchor.day, last_day(year, month)))
    moment = reached.toordinal() - EPOCH + toward * (terms.weeks * 7 + terms.days)
    if not FIRST <= math.floor(moment) + EPOCH <= LAST:
        return None
    return moment


def model_terms(terms, anchor, direction):
    if terms.weekdays is None and terms.years == 0 and terms.months == 0:
        return model_days(terms.sign * (terms.weeks * 7 + terms.days), anchor, direction, False)
    if anchor is not None:
        moment = lay(anchor, terms, direction)
        if moment is None:
            return BEYOND
        return model_days(direction * (moment - (anchor.toordinal() - EPOCH)), anchor, direction,
                          in_days=True)
    side = "later" if terms.sign > 0 else "earlier"
    if terms.weekdays is not None:
        if terms.weekdays == 0:
            return SAME_DAY
        return BEYOND if terms.weekdays > LAST - FIRST else (side, {"weekday": terms.weekdays})
    days = terms.weeks * 7 + terms.days
    if terms.years * 12 + terms.months > (9999 - 100 + 1) * 12 or days > LAST - FIRST:
        return BEYOND
    minutes = round_half_away(days * 1440)
    counts = {"year": terms.years, "month": terms.months, "day": minutes // 1440,
              "hour": minutes % 1440 // 60, "minute": minutes % 60}
    units = {unit: n for unit, n in counts.items() if n}
    return (side, units) if units else SAME_DAY


PART = re.compile(r"(?P<n>[1-9][0-9]*) (?P<unit>[a-z]+)")


def read_units(text, order):
    """A list of counts said as English says it, or None where it is not: "1 year", "2 days and
    3 hours", "1 year, 2 months and 3 days". Units in `order`, each once, plural but for one."""
    if " and " in text:
        head, _, last = text.rpartition(" and ")
        said = head.split(", ") + [last]
        if " and " in head:
            return None
    else:
        said = [text]
        if ", " in text:
            return None
    counts = {}
    place = -1
    for part in said:
        found = PART.fullmatch(part)
        if not found:
            return None
        n, unit = int(found["n"]), found["unit"]
        singular = unit[:-1] if n != 1 and unit.endswith("s") else unit
        if (n != 1) != (unit != singular) or singular not in order:
            return None
        if order.index(singular) <= place:
            return None
        place = order.index(singular)
        counts[singular] = n
    return counts


SENTENCE = re.compile(r"(?P<units>[^();]+) (?P<side>later|earlier)"
                      r"(?:; (?P<both>[1-9][0-9]*)(?P<both_unit> days)? counting both dates)?"
                      r"(?: \((?P<bracket>[^()]+)\))?")
WEEKDAYS = re.compile(r"no weekdays|1 weekday|(?P<n>[1-9][0-9]*) weekdays")
TERMS_IN_WEEKDAYS = re.compile(r"(?P<n>[1-9][0-9]*) (?P<unit>weekdays?) (?P<side>later|earlier)")


def read_weekdays(text):
    """ "no weekdays, 1 counting both" (0, 1), "1 weekday, 1 counting both" (1, 1), "21 weekdays, 22
    counting both" (21, 22); never "1 weekdays" or "0 weekdays"."""
    said, comma, both = text.partition(", ")
    found = WEEKDAYS.fullmatch(said)
    if not found or found["n"] == "1" or not comma:
        return None
    both_found = re.fullmatch(r"(0|[1-9][0-9]*) counting both", both)
    if not both_found:
        return None
    count = 0 if said == "no weekdays" else 1 if said == "1 weekday" else int(found["n"])
    return count, int(both_found[1])


def read_words(words):
    """The program's words as the model gives them, or None where they are not English as the
    grammar above has it."""
    if words in (SAME_DAY, BEYOND, "Less than a minute later", "Less than a minute earlier"):
        return words
    found = TERMS_IN_WEEKDAYS.fullmatch(words)
    if found:
        n = int(found["n"])
        if (n == 1) != (found["unit"] == "weekday"):
            return None
        return found["side"], {"weekday": n}
    found = SENTENCE.fullmatch(words)
    if not found:
        return None
    units = read_units(found["units"], ["year", "month", "day", "hour", "minute"])
    if units is None:
        return None
    both = None
    if found["both"]:
        # The unit is said again where the days do not stand alone before it.
        days_alone = set(units) == {"day"}
        if days_alone == bool(found["both_unit"]):
            return None
        both = int(found["both"])
    bracket = found["bracket"]
    if bracket is None:
        # Terms with no date to count from say no weeks and no weekdays.
        return (found["side"], units) if both is None else None
    weeks = weekdays = None
    said_weeks, semicolon, said_weekdays = bracket.partition("; ")
    if semicolon:
        weeks = read_units(said_weeks, ["week", "day", "hour", "minute"])
        weekdays = read_weekdays(said_weekdays)
        if weeks is None or weekdays is None:
            return None
    elif read_weekdays(bracket) is not None:
        weekdays = read_weekdays(bracket)
    else:
        weeks = read_units(bracket, ["week", "day", "hour", "minute"])
        if weeks is None:
            return None
    if (weekdays is None) != (both is None):
        return None
    return found["side"], units, weeks, weekdays, both


def expected(want):
    """The model's answer as read_words gives the words: a bracket-less sentence with no weeks and
    no weekdays is (side, units)."""
    if isinstance(want, tuple) and len(want) == 5 and want[2] is None and want[3] is None:
        return want[0], want[1]
    return want


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    all_cases = list(span_cases(random.Random(SPAN_SEED), count, model))
    stdin = "".join("\t".join(texts) + "\n" for texts, _ in all_cases)
    out = subprocess.run([program, "--describe-span"], input=stdin, capture_output=True,
                         text=True, check=True).stdout
    lines = out.splitlines()
    assert len(lines) == len(all_cases), f"{len(lines)} answers for {len(all_cases)} cases"
    mismatches = 0
    for (texts, want), got in zip(all_cases, lines):
        if read_words(got) != expected(want):
            mismatches += 1
            if mismatches <= 20:
                print(f"MISMATCH: boxes {texts!r} expected {want!r} got {got!r}")
    print(f"{len(all_cases)} span descriptions checked against the model, {mismatches} mismatches")
    print(f"{len(all_cases) - mismatches} passed, {mismatches} failed")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
