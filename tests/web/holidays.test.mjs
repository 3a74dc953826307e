// Each region's public holidays, as the native core keeps them on weekdays (the days that business
// days skip), against an independent source: the date-holidays package (pinned in package.json),
// for every year from the region's first to 9999. Where that source is known to be wrong, the
// correction is a row below with the law that makes it, so that the check stays exact.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import test from "node:test";

import Holidays from "date-holidays";

const native = process.env.TESSAVEL_NATIVE_LINES;

function weekday(date) {
  return new Date(`${date}T00:00:00Z`).getUTCDay();
}

function isWeekday(date) {
  const day = weekday(date);
  return day !== 0 && day !== 6;
}

function iso(year, month, day) {
  return new Date(Date.UTC(year, month - 1, day)).toISOString().slice(0, 10);
}

// The n-th (n > 0) `day` of the week (Sunday 0) of a month.
function nthWeekday(year, month, day, n) {
  const first = new Date(Date.UTC(year, month - 1, 1)).getUTCDay();
  return iso(year, month, 1 + ((day - first + 7) % 7) + 7 * (n - 1));
}

// A federal holiday on a Saturday is kept on the Friday before, on a Sunday the Monday after.
function federal(date) {
  const [year, month, day] = date.split("-").map(Number);
  const shift = { 6: -1, 0: 1 }[weekday(date)] ?? 0;
  return iso(year, month, day + shift);
}

// Corrections of the source: [what it gets wrong, a test of its entry, what the law gives instead
// (the day kept, or null)].
const corrections = {
  US: [
    // Pub. L. 98-144: first observed in 1986.
    ["Martin Luther King Jr. Day before 1986", (h, y) => /King/.test(h.name) && y < 1986, () => null],
    // Pub. L. 90-363 put Veterans Day on the fourth Monday of October from 1971; Pub. L. 94-97
    // gave it back November 11 from 1978, kept on a weekday as every federal holiday is
    // (5 U.S.C. 6103(b)).
    ["Veterans Day", (h) => /Veterans/.test(h.name),
     (y) => (y <= 1977 ? nthWeekday(y, 10, 1, 4) : federal(iso(y, 11, 11)))],
  ],
  GB: [],
  DE: [],
};

// Days that the law made or moved, which the source lacks: [day kept, its name, what the source
// keeps instead or null].
const proclaimed = {
  US: [],
  GB: [
    ["1981-07-29", "the wedding of the Prince of Wales", null],
    ["1995-05-08", "the Early May bank holiday moved to VE Day", "1995-05-01"],
    ["1999-12-31", "Millennium Day", null],
    ["2002-06-03", "the Golden Jubilee", null],
    ["2002-06-04", "the Spring bank holiday moved for the Golden Jubilee", "2002-05-27"],
    ["2011-04-29", "the wedding of Prince William", null],
    ["2012-06-04", "the Spring bank holiday moved for the Diamond Jubilee", "2012-05-28"],
  ],
  DE: [
    // A holiday in every state from the union until the states gave it up for the care insurance.
    ...[1990, 1991, 1992, 1993, 1994].map((y) => {
      const nov23 = new Date(Date.UTC(y, 10, 23)).getUTCDay();
      const back = (nov23 - 3 + 7) % 7 || 7;
      return [iso(y, 11, 23 - back), "the Day of Repentance and Prayer", null];
    }),
  ],
};

const regions = [
  { territory: "US", source: ["US"], first: 1971 },
  { territory: "GB", source: ["GB", "ENG"], first: 1978 },
  { territory: "DE", source: ["DE"], first: 1990 },
];

for (const region of regions) {
  test(`the holidays of ${region.territory}, ${region.first} to 9999, as an independent source has them`, {
    skip: native ? false : "SKIP: no native build",
  }, () => {
    const out = execFileSync(native, ["--region", region.territory, "--holidays",
      String(region.first), "9999"], { maxBuffer: 1 << 26 }).toString();
    const ours = new Set(out.trim().split("\n").map((line) => line.split("\t")[0]));

    const source = new Holidays(...region.source);
    const theirs = new Set();
    const last = "9999-12-31";
    for (let year = region.first; year <= 9999; ++year) {
      const corrected = new Set();
      for (const holiday of source.getHolidays(year)) {
        if (holiday.type !== "public") continue;
        const correction = corrections[region.territory].find(([, wrong]) => wrong(holiday, year));
        let date = holiday.date.slice(0, 10);
        if (correction) {
          if (corrected.has(correction[0])) continue;
          corrected.add(correction[0]);
          date = correction[2](year);
          if (date === null) continue;
        }
        if (date >= `${region.first}-01-01` && date <= last && isWeekday(date)) theirs.add(date);
      }
    }
    for (const [day, , instead] of proclaimed[region.territory]) {
      assert.ok(!theirs.has(day), `the source now has ${day}: take it off the corrections`);
      if (instead) theirs.delete(instead);
      theirs.add(day);
    }

    const onlyOurs = [...ours].filter((day) => !theirs.has(day));
    const onlyTheirs = [...theirs].filter((day) => !ours.has(day));
    assert.deepEqual(onlyOurs.slice(0, 20), [], "kept here, not in the source");
    assert.deepEqual(onlyTheirs.slice(0, 20), [], "in the source, not kept here");
    assert.ok(ours.size > (9999 - region.first) * 6, `${ours.size} days`);
  });
}
