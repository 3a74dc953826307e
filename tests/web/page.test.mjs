// The page in Chromium, where its accessibility tree and console can be read too (the roads are in
// the table that every engine runs, cases.mjs): the four messages and the beep, the keys, the
// descriptions of the boxes, the About window and Exit. The site is served with its policy.
import assert from "node:assert/strict";
import { beforeEach, describe, test } from "node:test";

import {
  accessibleDescription, box, boxes, browserSession, button, fill, focusedId, openMessage, openPage,
  todayInPage,
} from "./support.mjs";
import { tabStopsAfterFirst, tables } from "./tables.mjs";

const session = browserSession();
let page;
let problems;

beforeEach(async () => {
  ({ page, problems } = await openPage(session.browser, session.server.url));
});

const beeps = () => page.evaluate(() => window.beeps);

describe("the page", () => {
  test("opens with today's date twice, 0, and the From Date selected", async () => {
    const today = await page.evaluate(todayInPage);
    assert.deepEqual(await boxes(page), [today, today, "0"]);
    assert.equal(await focusedId(page), "txtFromDate");
    const selected = await page.evaluate(() => {
      const b = document.activeElement;
      return [b.selectionStart, b.selectionEnd];
    });
    assert.deepEqual(selected, [0, 10]);
    assert.deepEqual(problems, []);
  });

  test("keeps a long date whole, typed or pasted, and reads it as it is", async () => {
    const dates = [["Dec 25 2026", "12/25/2026"], ["Jan 15, 2025", "01/15/2025"],
                   ["25-Dec-2025", "12/25/2025"], [" 12/01/1997", "12/01/1997"],
                   ["September 30, 2026", "09/30/2026"]];
    for (const [typed, date] of dates) {
      for (const paste of [false, true]) {
        await fill(page, "", "", "0");
        const from = box(page, "From Date");
        await from.focus();
        if (paste) await page.keyboard.insertText(typed);
        else await page.keyboard.type(typed);
        assert.equal(await from.inputValue(), typed);
        await page.keyboard.press("Enter");
        assert.equal(await box(page, "To Date").inputValue(), date, `${typed}, pasted: ${paste}`);
      }
    }
  });

  test("says what is wrong in the four messages, with the focus in the box each names", async () => {
    // Enter pressed in one box; the focus goes to the box that the message names (the first empty
    // box after "Too many fields missing!").
    const cases = [
      [["", "", "30"], "Span", "From Date", { title: "You blew it!", text: "Too many fields missing!", icon: true }],
      [["bad", "", "30"], "Span", "From Date", { title: "You blew it!", text: "The From Date is in error", icon: true }],
      [["", "bad", "30"], "From Date", "To Date", { title: "You blew it!", text: "The To Date is in error", icon: true }],
      [["12/01/1997", "", "x"], "To Date", "Span", { title: "Tessavel", text: "The span that you entered is invalid", icon: false }],
    ];
    for (const [index, [typed, enterIn, named, expected]] of cases.entries()) {
      await fill(page, ...typed);
      await box(page, enterIn).press("Enter");
      assert.deepEqual(await openMessage(page), expected);
      // The message is modal and read out: a dialog named by its title, described by its text.
      const dialog = page.getByRole("alertdialog", { name: expected.title });
      assert.equal(await dialog.count(), 1);
      assert.equal(await accessibleDescription(page, "alertdialog", expected.title), expected.text);
      assert.equal(await focusedId(page), "message-ok");
      // Enter on OK closes it, and so does Escape, as on the desktops; the boxes are kept.
      await page.keyboard.press(index % 2 ? "Escape" : "Enter");
      await dialog.waitFor({ state: "hidden" });
      assert.equal(await focusedId(page), (await box(page, named).getAttribute("id")));
      assert.deepEqual(await box(page, named).evaluate((e) => e.selectionEnd - e.selectionStart),
                       typed[["From Date", "To Date", "Span"].indexOf(named)].length);
      assert.deepEqual(await boxes(page), typed);
    }
    assert.equal(await beeps(), 0);
  });

  test("Calculate looks like the default button until another button has the focus", async () => {
    const looksDefault = () => page.evaluate(() =>
      [...document.querySelectorAll("#Form1 button[data-default]")].map((b) => b.id));
    assert.deepEqual(await looksDefault(), ["btnCalculate"]);
    await button(page, "Exit").focus();
    assert.deepEqual(await looksDefault(), ["btnExit"]);
    await box(page, "Span").focus();
    assert.deepEqual(await looksDefault(), ["btnCalculate"]);
    // The boxes ask a phone's keyboard for a Go key and nothing that changes what is typed.
    for (const name of ["From Date", "To Date", "Span"]) {
      const attributes = await box(page, name).evaluate((b) =>
        ["enterkeyhint", "autocomplete", "autocapitalize", "autocorrect", "spellcheck"]
          .map((a) => b.getAttribute(a)));
      assert.deepEqual(attributes, ["go", "off", "off", "off", "false"]);
    }
  });

  test("starts without changing a class or a style, or setting an attribute to what it held", async () => {
    // Every attribute written from the first script on, with what it held before.
    const watch = () => {
      window.written = [];
      new MutationObserver((records) => {
        for (const r of records)
          window.written.push({ id: r.target.id || r.target.nodeName, name: r.attributeName,
                                was: r.oldValue, now: r.target.getAttribute(r.attributeName) });
      }).observe(document, { attributes: true, attributeOldValue: true, subtree: true });
    };
    const { context, page: watched } = await openPage(
      session.browser, session.server.url, {}, (p) => p.addInitScript(watch));
    // The start's work is done once the boxes and the answer line are written.
    const answerLine = tables.main.controls.find((control) => control.live).name;
    await watched.waitForFunction((id) => document.getElementById(id).textContent !== "", answerLine);
    const written = await watched.evaluate(() => window.written);
    await context.close();
    // The page's first frame is its final one: the start writes texts (the boxes, their words,
    // the answer line, tooltips) and no class or style that would lay the page out again.
    assert.deepEqual(written.filter((w) => w.name === "class" || w.name === "style"), []);
    assert.deepEqual(written.filter((w) => w.was === w.now), []);
    assert.ok(written.some((w) => w.id === "txtFromDate" && w.name === "title"), JSON.stringify(written));
  });

  test("answers the question in the address, and puts the question that it answered there", async () => {
    const { context: first, page: given, problems: seen } = await openPage(
      session.browser, session.server.url + "?from=01%2F31%2F2024&to=&span=3+months");
    // Two of the three: answered at once, with no message and no beep.
    assert.deepEqual(await boxes(given), ["01/31/2024", "04/30/2024", "3 months"]);
    await fill(given, "01/31/2024", "", "1 month");
    await button(given, "Calculate").click();
    assert.deepEqual(await boxes(given), ["01/31/2024", "02/29/2024", "1 month"]);
    // The address is changed once the answer has been drawn, its date as yyyy-mm-dd.
    await given.waitForFunction(() => location.search === "?from=2024-01-31&span=1%20month");
    // Reloaded, the address asks the same question and gets the same answer.
    await given.reload();
    await given.waitForSelector("html[data-ready]");
    assert.deepEqual(await boxes(given), ["01/31/2024", "02/29/2024", "1 month"]);
    // Hostile values are text, or refused: nothing runs, a box that the address does not give
    // (or gives with an invalid escape) starts empty, and the From Date, which does not read,
    // stays as given with no message.
    const markup = encodeURIComponent('<img src=x onerror="window.ran=1">');
    const long = "1".repeat(10000);
    const { context: second, page: hostile, problems } = await openPage(
      session.browser, session.server.url + `?from=${markup}&to=%zz&span=${long}&from=2`);
    assert.deepEqual(await boxes(hostile), ['<img src=x onerror="window.ran=1">', "", long]);
    assert.equal(await hostile.getByRole("alertdialog").count(), 0);
    assert.equal(await hostile.evaluate(() => window.ran), undefined);
    assert.equal(await hostile.locator("img[src=x]").count(), 0);
    assert.deepEqual([...seen, ...problems], []);
    await first.close();
    await second.close();
  });

  test("beeps for a result beyond the calendar and leaves the box empty", async () => {
    await fill(page, "12/31/9999", "", "1");
    await button(page, "Calculate").click();
    assert.equal(await beeps(), 1);
    assert.deepEqual(await boxes(page), ["12/31/9999", "", "1"]);
    assert.equal(await page.getByRole("alertdialog").count(), 0);
  });

  test("shows the widest result whole at the box's size, and a wide typed text whole, smaller", async () => {
    await fill(page, "12/31/9999", "01/01/0100", "");
    await button(page, "Calculate").click();
    const span = box(page, "Span");
    assert.equal(await span.inputValue(), "-3615899");
    const shown = () => span.evaluate((b) => ({
      whole: b.scrollWidth <= b.clientWidth,
      size: parseFloat(getComputedStyle(b).fontSize),
    }));
    assert.deepEqual(await shown(), { whole: true, size: 18 });
    // Typed wider than the box, it is shown whole once the focus leaves, never under 11px.
    await fill(page, "01/31/2024", "", "1 year, 2 months and 3 days");
    await box(page, "From Date").focus();
    const left = await shown();
    assert.ok(left.whole, "the typed span is cut");
    assert.ok(left.size < 18 && left.size >= 11, `font ${left.size}px`);
    // Typing brings the table's size back.
    await span.press("End");
    await page.keyboard.type(".");
    assert.equal((await shown()).size, 18);
  });

  test("Tab follows the tab order, Enter presses the focused button, Escape does nothing", async () => {
    // The table's tab order, from its first stop.
    const stops = tabStopsAfterFirst(tables.main);
    const order = [];
    await page.locator(`#${tables.main.tabOrder[0]}`).focus();
    for (let i = 0; i < stops.length; ++i) {
      await page.keyboard.press("Tab");
      order.push(await focusedId(page));
    }
    assert.deepEqual(order, stops);
    // Enter on About opens About, not Calculate.
    await fill(page, "", "", "");
    await button(page, "About").focus();
    await page.keyboard.press("Enter");
    assert.ok(await page.getByRole("dialog", { name: "About" }).isVisible());
    assert.equal(await page.getByRole("alertdialog").count(), 0);
    // Escape in a box with a half-typed calculation changes nothing.
    await fill(page, "12/0", "", "3");
    await box(page, "From Date").press("Escape");
    assert.deepEqual(await boxes(page), ["12/0", "", "3"]);
  });

  test("tells each box in words, following typing and Calculate", async () => {
    await fill(page, "12/01/1997", "", "397");
    const from = box(page, "From Date");
    assert.equal(await from.getAttribute("title"), "Monday, December 1, 1997 (week 49, day 335)");
    assert.equal(await accessibleDescription(page, "textbox", "From Date"),
                 "Monday, December 1, 1997 (week 49, day 335)");
    // The page's language is en-US: business days and the US's holidays between are told.
    assert.equal(await accessibleDescription(page, "textbox", "Span"),
                 "1 year, 1 month and 1 day later; 398 days counting both dates (56 weeks and 5 days; " +
                 "284 weekdays, 285 counting both; 272 business days in the US, 273 counting both, " +
                 "skipping Christmas Day (Thursday, December 25, 1997), New Year's Day (Thursday, " +
                 "January 1, 1998), Martin Luther King Jr. Day (Monday, January 19, 1998) and 9 more)");
    assert.equal(await box(page, "To Date").getAttribute("title"), null);  // empty: nothing
    await button(page, "Calculate").click();
    assert.equal(await box(page, "To Date").getAttribute("title"),
                 "Saturday, January 2, 1999 (week 53 of 1998, day 2)");
    await fill(page, "02/30/1997", "", "abc");
    assert.equal(await from.getAttribute("title"), "Not a date: February 1997 has 28 days");
    assert.equal(await accessibleDescription(page, "textbox", "Span"), "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  });

  test("reads a span typed in calendar terms, and shows the answer line as a status", async () => {
    await fill(page, "01/31/2024", "", "");
    await box(page, "Span").pressSequentially("3 months");
    const answer = page.getByRole("status");
    assert.equal(await answer.innerText(),
                 "From: Wednesday, January 31, 2024 (week 5, day 31)\n" +
                 "Span: 90 days later; 91 counting both dates (12 weeks and 6 days; 64 weekdays, 65 " +
                 "counting both; 63 business days in the US, 64 counting both, skipping Washington's " +
                 "Birthday (Monday, February 19, 2024))");
    assert.equal(await answer.getAttribute("aria-live"), "polite");
    await button(page, "Calculate").click();
    assert.deepEqual(await boxes(page), ["01/31/2024", "04/30/2024", "3 months"]);
    assert.equal(await answer.innerText(),
                 "From: Wednesday, January 31, 2024 (week 5, day 31); To: Tuesday, April 30, 2024 (week 18, day 121)\n" +
                 "Span: 90 days later; 91 counting both dates (12 weeks and 6 days; 64 weekdays, 65 " +
                 "counting both; 63 business days in the US, 64 counting both, skipping Washington's " +
                 "Birthday (Monday, February 19, 2024))");
    await fill(page, "12/13/2026", "", "1.5 months");
    await button(page, "Calculate").click();
    assert.equal((await openMessage(page)).text, "The span that you entered is invalid");
  });

  test("About: beside the main window, centred, the sign in its credit line, OK or Enter closes it", async () => {
    // Tall enough that About, centred, leaves the main window's buttons free to click.
    await page.setViewportSize({ width: 1280, height: 900 });
    await button(page, "About").click();
    const about = page.getByRole("dialog", { name: "About" });
    assert.ok(await about.isVisible());
    // The credit line as the table stores it, its 15th character the sign.
    const credit = tables.about.controls.find((control) => control.credit);
    const stored = credit.caption;
    assert.equal(await page.locator(`#About-${credit.name}`).textContent(),
                 `${stored.slice(0, 14)}\u00a9${stored.slice(15)}`);
    const boxAt = await about.boundingBox();
    const viewport = page.viewportSize();
    assert.ok(Math.abs(boxAt.x + boxAt.width / 2 - viewport.width / 2) <= 1);
    assert.ok(Math.abs(boxAt.y + boxAt.height / 2 - viewport.height / 2) <= 1);
    assert.equal(await focusedId(page), "About-Command1");
    // Not modal: the main window still calculates while About is open.
    await fill(page, "12/01/1997", "", "30");
    await button(page, "Calculate").click();
    assert.equal(await box(page, "To Date").inputValue(), "12/31/1997");
    // A second press brings it forward with the focus where it was: one About window.
    await page.locator("#About-IconPic").focus();
    await button(page, "About").click();
    assert.equal(await page.getByRole("dialog", { name: "About" }).count(), 1);
    assert.equal(await focusedId(page), "About-IconPic");
    await page.keyboard.press("Escape");
    await about.waitFor({ state: "hidden" });
    assert.equal(await focusedId(page), "btnAbout");
    await button(page, "About").click();
    await page.keyboard.press("Enter");
    await about.waitFor({ state: "hidden" });
    await button(page, "About").click();
    await page.getByRole("button", { name: "OK" }).click();
    await about.waitFor({ state: "hidden" });
    assert.equal(await focusedId(page), "btnAbout");
  });

  test("Exit closes a window that the page may close", async () => {
    const opener = await page.context().newPage();
    await opener.goto(session.server.url + "manifest.webmanifest");
    const [popup] = await Promise.all([
      opener.waitForEvent("popup"),
      opener.evaluate((url) => window.open(url, "_blank", "popup"), session.server.url),
    ]);
    await popup.waitForSelector("html[data-ready]");
    const closed = popup.waitForEvent("close");
    // The window may close before the browser has finished the click: the click then reports a
    // closed page, which is what this test asks for.
    await popup.getByRole("button", { name: "Exit" }).click().catch((error) => {
      if (!popup.isClosed()) throw error;
    });
    await closed;
    assert.ok(popup.isClosed());
  });

  test("Exit in a tab that it cannot close says that the program has ended", async () => {
    // A tab with a page before this one: the browser does not let the page close it.
    const tab = await page.context().newPage();
    const said = [];
    tab.on("console", (message) => said.push(`${message.type()}: ${message.text()}`));
    await tab.goto(session.server.url + "manifest.webmanifest");
    await tab.goto(session.server.url);
    await tab.waitForSelector("html[data-ready]");
    await tab.getByRole("button", { name: "About" }).click();
    await tab.getByRole("button", { name: "Exit" }).click();
    await tab.getByText("Tessavel has ended.").waitFor();
    assert.deepEqual(said, []);  // the page did not ask to close what it may not close
    assert.equal(await tab.getByRole("textbox").count(), 0);
    assert.equal(await tab.getByRole("dialog").count(), 0);
    assert.equal(await tab.evaluate(() => document.activeElement.id), "start-again");
    await Promise.all([tab.waitForEvent("load"), tab.getByRole("button", { name: "Start again" }).click()]);
    await tab.waitForSelector("html[data-ready]");
    assert.equal(await tab.getByRole("textbox").count(), tables.boxes.length);
  });
});
