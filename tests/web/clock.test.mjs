// "Today" is the browser's: its clock and its time zone, on either side of the date line, on the
// day the clocks change, and after January 2038.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { boxes, browserSession, openPage } from "./support.mjs";

const session = browserSession();

const cases = [
  // zone, the moment (UTC), the date there
  ["Pacific/Pago_Pago", "2026-12-13T05:00:00Z", "12/12/2026"],   // UTC-11: still yesterday
  ["Pacific/Kiritimati", "2026-12-13T12:00:00Z", "12/14/2026"],  // UTC+14: already tomorrow
  ["America/New_York", "2026-03-08T04:59:00Z", "03/07/2026"],    // 23:59 before the clocks go on
  ["America/New_York", "2026-03-08T07:30:00Z", "03/08/2026"],    // 03:30, the hour skipped
  ["Europe/London", "2026-10-25T00:30:00Z", "10/25/2026"],       // 01:30 BST, the hour repeated
  ["UTC", "2040-06-01T12:00:00Z", "06/01/2040"],                  // past 32-bit seconds
  ["Asia/Tokyo", "2099-12-31T15:00:00Z", "01/01/2100"],
];

describe("today", () => {
  for (const [timezoneId, moment, date] of cases) {
    test(`${moment} in ${timezoneId} is ${date}`, async () => {
      const { page, context } = await openPage(session.browser, session.server.url, { timezoneId },
                                               (p) => p.clock.setFixedTime(new Date(moment)));
      assert.deepEqual(await boxes(page), [date, date, "0"]);
      await context.close();
    });
  }
});
