#!/usr/bin/python3
"""The cases that the core is checked on, generated in one place for every check: against
Python's datetime (differential_test.py), against the model of the Span in calendar terms
(span_words_model.py), and the WebAssembly core against the native one (the web tests, which run
this file for the box texts). Each generator is seeded, so every run checks the same cases.

Usage: cases.py calculate|describe-span|read-date COUNT
    writes COUNT lines of box texts (From Date, To Date, Span, tab-separated) for a program that
    reads them as calculate_lines does: the labelled cases of the two checks above, then box
    texts of every kind, nonsense included, until COUNT; for read-date, today and a date box's
    text said from today (tab-separated).
"""
import calendar
import collections
import datetime
import math
import random
import sys

FIRST = datetime.date(100, 1, 1).toordinal()
LAST = datetime.date(9999, 12, 31).toordinal()
EPOCH = datetime.date(1899, 12, 30).toordinal()
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
MONTH_NAMES = ["January", "February", "March", "April", "May", "June", "July", "August",
               "September", "October", "November", "December"]
CALCULATE_SEED = 19970601
SPAN_SEED = 20261213


def last_day(year, month):
    return calendar.monthrange(year, month)[1]


# ----- the Calculate command, each case with datetime's answer -------------------------------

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


def grouped_span_text(days, rng):
    if abs(days) >= 1000 and days == int(days) and rng.randrange(2):
        return f"{int(days):,}"
    return repr(days) if days != int(days) else str(int(days))


def moved(serial, days):
    """The date that serial (whole days from 30 December 1899) plus days falls on, or None."""
    day = math.floor(serial + days)
    ordinal = day + EPOCH
    return datetime.date.fromordinal(ordinal) if FIRST <= ordinal <= LAST else None


def calculate_cases(rng, per_road):
    for _ in range(per_road):
        start = datetime.date.fromordinal(rng.randint(FIRST, LAST))
        days = rng.randint(-(LAST - FIRST), LAST - FIRST) if rng.randrange(10) else rng.randint(-400, 400)
        result = moved(start.toordinal() - EPOCH, days)
        yield ((typed(start, rng), "", grouped_span_text(days, rng)),
               ("", written(result), "") if result else ("", "", "BEEP"))
        result = moved(start.toordinal() - EPOCH, -days)
        yield (("", typed(start, rng), grouped_span_text(days, rng)),
               (written(result), "", "") if result else ("", "", "BEEP"))
        other = datetime.date.fromordinal(rng.randint(FIRST, LAST))
        yield ((typed(start, rng), typed(other, rng), ""),
               ("", "", str(other.toordinal() - start.toordinal())))
    # Fractions on both sides of 30 December 1899.
    for _ in range(per_road // 10):
        start = datetime.date.fromordinal(EPOCH + rng.randint(-5, 5))
        days = round(rng.uniform(-4, 4), rng.randint(1, 6))
        serial = start.toordinal() - EPOCH
        yield ((written(start), "", grouped_span_text(days, rng)), ("", written(moved(serial, days)), ""))
        yield (("", written(start), grouped_span_text(days, rng)), (written(moved(serial, -days)), "", ""))



# ----- the Span in calendar terms: the boxes, and the span and date the words count from -------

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


# A span typed in calendar terms, as counted: its sign, years, months, weeks and days (weeks and
# days in quarters of a day, which a double holds exactly), or weekdays alone (else None).
Terms = collections.namedtuple("Terms", "sign years months weeks days weekdays")

SPELLINGS = {
    "years": ["y", "yr", "yrs", "year", "years"],
    "months": ["m", "mo", "mos", "mon", "mons", "month", "months"],
    "weeks": ["w", "wk", "wks", "week", "weeks"],
    "days": ["d", "day", "days"],
    "weekdays": ["weekday", "weekdays", "workday", "workdays", "business day", "business days",
                 "working day", "working days"],
}
SEPARATORS = [" ", "", ", ", " and ", ", and ", "  ", ","]


def some_terms(rng):
    """A span in calendar terms as a user might type it: its text and its Terms."""
    sign = rng.choice([1, 1, 1, -1])
    if rng.randrange(5) == 0:
        count = rng.choice([0, 1, rng.randint(2, 30), rng.randint(30, 3000)])
        if rng.randrange(200) == 0:
            count = rng.randint(2600000, 3000000)  # longer than the range
        unit = rng.choice(SPELLINGS["weekdays"])
        text = f"{count}{rng.choice(['', ' '])}{unit.upper() if rng.randrange(4) == 0 else unit}"
        return signed(text, sign, rng), Terms(sign, 0, 0, 0, 0, count)
    counts = {}
    while not counts or rng.randrange(2):
        unit = rng.choice(["years", "months", "weeks", "days"])
        if unit == "years":
            counts[unit] = rng.choice([0, 1, rng.randint(2, 30), rng.randint(100, 9900)])
        elif unit == "months":
            counts[unit] = rng.choice([0, 1, rng.randint(2, 40), rng.randint(100, 5000)])
        elif unit == "weeks":
            counts[unit] = rng.choice([1, rng.randint(0, 60), rng.randint(0, 60) + 0.5])
        else:
            counts[unit] = rng.choice([1, rng.randint(0, 400), rng.randint(0, 400) + 0.25,
                                       rng.randint(0, 400) + 0.75])
    if "years" not in counts and "months" not in counts:
        counts["months"] = rng.randint(0, 30)  # weeks and days alone are days, checked apart
    terms = Terms(sign, counts.get("years", 0), counts.get("months", 0), counts.get("weeks", 0),
                  counts.get("days", 0), None)
    if rng.randrange(4) == 0:  # ISO 8601
        text = "P" + "".join(f"{number(counts[unit])}{letter}"
                             for unit, letter in (("years", "Y"), ("months", "M"),
                                                  ("weeks", "W"), ("days", "D"))
                             if unit in counts)
        return signed(text if rng.randrange(2) else text.lower(), sign, rng), terms
    order = list(counts)
    rng.shuffle(order)
    parts = [f"{number(counts[unit])}{rng.choice(['', ' '])}{rng.choice(SPELLINGS[unit])}"
             for unit in order]
    text = parts[0]
    for part in parts[1:]:
        separator = rng.choice(SEPARATORS)
        text += separator + part
    return signed(text, sign, rng), terms


def number(count):
    return str(count) if float(count).is_integer() else repr(float(count))


def signed(text, sign, rng):
    blank = rng.choice(["", " "])
    if sign < 0:
        return "-" + blank + text
    return rng.choice(["", "+" + blank]) + text


def span_cases(rng, count, describe):
    """Each case's boxes with `describe`(span, date counted from or None, direction[, To Date]),
    where the span is a number of days or Terms, and the To Date is given where both dates are
    filled in with a span in calendar terms."""
    for _ in range(count):
        road = rng.randrange(8)
        start = some_date(rng)
        if road == 7:  # both dates and a span in calendar terms, joining them or not
            text, terms = some_terms(rng)
            unsigned = terms._replace(sign=1)
            join = rng.randrange(3)
            if join == 0:  # the To Date laid from the From Date
                from_date, to_date = start, laid_from(start, unsigned, terms.sign)
            elif join == 1:  # the From Date laid back from the To Date, as the From Date road does
                from_date, to_date = laid_from(start, unsigned, -terms.sign), start
            else:
                from_date, to_date = start, some_date(rng)
            if from_date is None or to_date is None:
                continue
            yield (written(from_date), written(to_date), text), describe(terms, from_date, 1,
                                                                         to_date)
            continue
        if road == 3:  # the Span box empty, two dates
            other = some_date(rng) if rng.randrange(2) else datetime.date.fromordinal(
                min(LAST, max(FIRST, start.toordinal() + rng.randint(-800, 800))))
            yield (written(start), written(other), ""), describe(
                other.toordinal() - start.toordinal(), start, 1)
            continue
        if road >= 4:  # a span in calendar terms, from the From Date, the To Date, or no date
            text, terms = some_terms(rng)
            if road == 4:
                yield (written(start), "", text), describe(terms, start, 1)
            elif road == 5:
                yield ("", written(start), text), describe(terms, start, -1)
            else:
                yield ("", "not a date", text), describe(terms, None, 1)
            continue
        days = some_span(rng)
        if road == 0:
            yield (written(start), "", span_text(days)), describe(days, start, 1)
        elif road == 1:
            yield ("", written(start), span_text(days)), describe(days, start, -1)
        else:
            yield ("not a date", "", span_text(days)), describe(days, None, 1)


# ----- dates said from today, each with datetime's answer ------------------------------------

WEEKDAY_NAMES = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]


def add_months(date, months):
    """`date` moved by whole months, kept to the month's last day; None outside the range."""
    index = date.year * 12 + date.month - 1 + months
    year, month = divmod(index, 12)
    if not 100 <= year <= 9999:
        return None
    return datetime.date(year, month + 1, min(date.day, last_day(year, month + 1)))


def add_weekdays(date, count, direction):
    """The count-th day Monday to Friday after (or before) `date`, a day at a time."""
    ordinal = date.toordinal()
    while count > 0:
        ordinal += direction
        if not FIRST <= ordinal <= LAST:
            return None
        if datetime.date.fromordinal(ordinal).weekday() < 5:
            count -= 1
    return datetime.date.fromordinal(ordinal)


def laid_from(today, terms, direction):
    """Terms laid from today's midnight: months first, then days, a fraction counted from
    midnight; weekdays alone. None outside the range."""
    if terms.weekdays is not None:
        if terms.weekdays > LAST - FIRST:
            return None
        return add_weekdays(today, terms.weekdays, direction)
    date = add_months(today, direction * (terms.years * 12 + terms.months))
    if date is None:
        return None
    ordinal = math.floor(date.toordinal() + direction * (terms.weeks * 7 + terms.days))
    return datetime.date.fromordinal(ordinal) if FIRST <= ordinal <= LAST else None


def unsigned_terms(rng):
    """A span in calendar terms without a sign, as a user might type it: its text and Terms."""
    if rng.randrange(4) == 0:  # weeks or days alone
        count = rng.choice([0, 1, rng.randint(2, 400), rng.randint(0, 60) + 0.5])
        unit = rng.choice(["weeks", "days"])
        terms = Terms(1, 0, 0, count if unit == "weeks" else 0, count if unit == "days" else 0,
                      None)
        return f"{number(count)}{rng.choice(['', ' '])}{rng.choice(SPELLINGS[unit])}", terms
    while True:
        text, terms = some_terms(rng)
        if terms.sign > 0:
            return text.lstrip("+ "), terms


def spaced(words, rng):
    """Words apart by one blank or more, in any case, blanks around or not."""
    text = rng.choice([" ", "  "]).join(words) if rng.randrange(3) == 0 else " ".join(words)
    form = rng.randrange(4)
    if form == 0:
        text = text.upper()
    elif form == 1:
        text = text.title()
    return rng.choice(["", " ", "\t"]) + text + rng.choice(["", " "])


def some_today(rng):
    pick = rng.randrange(4)
    if pick == 0:  # near either end of the range
        return datetime.date.fromordinal(rng.choice([FIRST + rng.randint(0, 10),
                                                     LAST - rng.randint(0, 10)]))
    if pick == 1:  # a month's last day
        return some_date(rng)
    return datetime.date.fromordinal(rng.randint(FIRST, LAST))


def relative_cases(rng, count):
    """Box texts said from today, each with today and the date that it says ("" for none)."""
    for _ in range(count):
        today = some_today(rng)
        ordinal = today.toordinal()
        form = rng.randrange(9)
        if form == 0:
            word, away = rng.choice([("today", 0), ("tomorrow", 1), ("yesterday", -1)])
            text, target = spaced([word], rng), ordinal + away
            result = datetime.date.fromordinal(target) if FIRST <= target <= LAST else None
        elif form == 1:  # a weekday: this one, the next or the last
            day = rng.randrange(7)
            name = WEEKDAY_NAMES[day]
            name = name[:3] if rng.randrange(2) else name
            which = rng.choice(["", "this", "next", "last"])
            ahead = (day - today.weekday()) % 7
            away = {"": ahead, "this": ahead, "next": ahead or 7,
                    "last": -((today.weekday() - day) % 7 or 7)}[which]
            target = ordinal + away
            text = spaced([which, name] if which else [name], rng)
            result = datetime.date.fromordinal(target) if FIRST <= target <= LAST else None
        elif form == 2:  # next or last week, month, year
            which, unit = rng.choice(["next", "last"]), rng.choice(["week", "month", "year"])
            direction = 1 if which == "next" else -1
            terms = Terms(1, int(unit == "year"), int(unit == "month"), int(unit == "week"), 0,
                          None)
            text, result = spaced([which, unit], rng), laid_from(today, terms, direction)
        elif form in (3, 4, 5, 6):  # in SPAN, SPAN from today, SPAN ago, today + or - SPAN
            span, terms = unsigned_terms(rng)
            if form == 3:
                text, direction = spaced(["in"], rng).rstrip() + " " + span, 1
            elif form == 4:
                text, direction = span + " " + spaced(["from", "today"], rng).lstrip(), 1
            elif form == 5:
                text, direction = span + rng.choice([" ", "  "]) + "ago", -1
            else:
                sign = rng.choice(["+", "-"])
                text = "today" + rng.choice(["", " "]) + sign + rng.choice(["", " "]) + span
                direction = 1 if sign == "+" else -1
            result = laid_from(today, terms, direction)
        elif form == 7:  # a date with its weekday first, its own or another
            date = some_date(rng)
            day = date.weekday() if rng.randrange(3) else rng.randrange(7)
            name = WEEKDAY_NAMES[day].title()
            year, week, _ = date.isocalendar()
            week_text = rng.choice(["", f" (week {week})" if year == date.year else
                                    f" (week {week} of {year:04d})"])
            text = (f"{name}, {MONTH_NAMES[date.month - 1]} {date.day}, {date.year:04d}{week_text}"
                    if rng.randrange(2) else f"{name[:3].lower()} {written(date)}")
            result = date if day == date.weekday() else None
        else:  # forms that say no date
            text = rng.choice(["in 30", "3 ago", "next", "last", "this", "in -3 weeks",
                               "today - -1 day", "today + 5", "this month", "next fortnight",
                               "in", "ago", "tomorrow 12/01/1997",
                               "next friday 13", "yesterday today"])
            result = None
        yield (written(today), text), written(result) if result else ""


# ----- box texts of every kind, nonsense included, with no answer of their own --------------

def box_texts(rng, count):
    def two(n):
        return f"{n:02d}"

    def date():
        y = rng.choice([rng.randint(100, 9999), rng.randint(1900, 2100), rng.randint(0, 99),
                        rng.randint(9990, 10005), rng.randint(95, 105)])
        m = rng.choice([rng.randint(1, 12), rng.randint(0, 13)])
        d = rng.choice([rng.randint(1, 28), rng.randint(29, 31), rng.randint(0, 32)])
        form = rng.randint(0, 9)
        if form == 0:
            return f"{two(m)}/{two(d)}/{y:04d}"
        if form == 1:
            return f"{m}/{d}/{y}"
        if form == 2:
            return f"{y}-{two(m)}-{two(d)}"
        if form == 3:
            return f"{MONTHS[(m + 11) % 12]} {d} {y}"
        if form == 4:
            return f"{MONTH_NAMES[(m + 11) % 12]} {d}, {y}"
        if form == 5:
            return f"{d}-{MONTHS[(m + 11) % 12].upper()}-{y}"
        if form == 6:
            return f" {m}.{d}.{y} "
        if form == 7:
            return f"{two(m)}{two(d)}{y}"
        if form == 8:
            return rng.choice(["", " ", "abc", "12x01x1997", "Dec 1", "1/2/3", "\u00e9t\u00e9",
                               "02/30/1997"])
        return f"{m} {d}"

    def span():
        form = rng.randint(0, 8)
        if form == 0:
            return str(rng.randint(-4000000, 4000000))
        if form == 1:
            return str(rng.randint(-800, 800))
        if form == 2:
            return f"{rng.random() * 2000 - 1000:.{rng.randint(1, 9)}f}"
        if form == 3:
            return repr((rng.randint(-20000, 20000) + 0.5) / 1440)
        if form == 4:
            return f"{rng.randint(1, 999)},{rng.randint(0, 999):03d}"
        if form == 5:
            return f"{rng.random() * 10:.2f}e{rng.randint(-5, 7)}"
        if form == 6:
            return rng.choice(["", " ", "x", "nan", "inf", "1e400", "-0", "0x10", "1,00", ".5", "5.",
                               # decimals that are hard to round exactly
                               "9007199254740993", "0.1", "1e23", "4.9e-324", "2.2250738585072011e-308",
                               "123456789012345678901234567890", "1.7976931348623157e308",
                               "-0x1p3", "1e-400"])
        if form == 7:
            return repr(-rng.randint(0, 1000) - 0.999999)
        return "0"

    for _ in range(count):
        road = rng.randint(0, 4)
        texts = [date(), date(), span()]
        if road < 3:
            texts[road] = ""  # the box that Calculate fills in
        yield tuple(texts)


RELATIVE_SEED = 20261218


def lines(kind, count):
    """Box texts for `kind` ("calculate", "describe-span" or "read-date"): the labelled cases,
    then texts of every kind, `count` in all."""
    if kind == "read-date":
        return [texts for texts, _ in relative_cases(random.Random(RELATIVE_SEED), count)]
    if kind == "calculate":
        labelled = [texts for texts, _ in calculate_cases(random.Random(CALCULATE_SEED),
                                                          max(1, count // 6))]
    else:
        labelled = [texts for texts, _ in span_cases(random.Random(SPAN_SEED), count // 2,
                                                     lambda *_: None)]
    labelled = labelled[:count]
    rest = box_texts(random.Random(CALCULATE_SEED if kind == "calculate" else SPAN_SEED),
                     count - len(labelled))
    return labelled + list(rest)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("calculate", "describe-span", "read-date"):
        sys.exit(__doc__)
    sys.stdout.write("".join("\t".join(texts) + "\n" for texts in lines(sys.argv[1],
                                                                        int(sys.argv[2]))))
