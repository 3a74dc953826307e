// The page as its users meet it, one table of cases that each browser engine runs (engines.mjs):
// the roads, the messages, the keys, the answer line, About, both colour schemes, a phone, offline
// once visited, and the policy. Controls are found by role and accessible name.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";

import { poll } from "./engines.mjs";
import { PNG } from "./png.mjs";
import { contrast, site, todayInPage } from "./support.mjs";
import { tabStopsAfterFirst, tables } from "./tables.mjs";

// The one control of `role` named `name`, once it is shown.
// The page's query once it is `expected`, or as it stands when waiting is over: the address is
// changed after the answer has been drawn.
async function address(tab, expected) {
  const now = () => tab.run(() => location.search);
  await poll(async () => (await now()) === expected, 5000);
  return now();
}

async function need(tab, role, name) {
  const control = await poll(() => tab.find(role, name), 5000);
  assert.ok(control, `no ${role} named "${name}" is shown`);
  return control;
}

// A box's text, or a control's text as written (WebKitGTK's innerText loses the line breaks
// that pre-line shows).
const read = (tab, control) => tab.on(control, (e) => (e.tagName === "INPUT" ? e.value : e.textContent));
const hasFocus = (tab, control) => tab.on(control, (e) => e === document.activeElement);

// The boxes' accessible names, in the order of the program's box table.
const boxNames = tables.boxes.map((box) => box.caption);

// Where the browser's language is of the US, business days and the US's holidays between two
// dates are told too (WebKitGTK on a machine without locales names no language, and no region):
// the words `words` with `business` before their closing bracket.
async function toldIn(tab) {
  const us = await tab.run(() => {
    try {
      return new Intl.Locale(navigator.language).maximize().region === "US";
    } catch (refused) {
      return false;
    }
  });
  return (words, business) => (us ? words.replace(/\)$/, `; ${business})`) : words);
}

async function boxes(tab) {
  const values = [];
  for (const name of boxNames) values.push(await read(tab, await need(tab, "textbox", name)));
  return values;
}

async function fill(tab, ...texts) {
  for (const [index, name] of boxNames.entries()) await tab.type(await need(tab, "textbox", name), texts[index]);
}

// The site on a server of its own, visited once: the page open, its service worker in charge.
async function visited(env) {
  const server = await env.serve();
  const tab = await env.open(server.url);
  assert.ok(await poll(() => tab.run(() => navigator.serviceWorker?.controller != null), 20000),
            "no service worker controls the page");
  return { server, tab };
}

// What the focused control is called: its label's text, or its own.
const focusedName = (tab) => tab.run(() => {
  const e = document.activeElement;
  return (e.labels?.[0] ?? e).textContent.trim();
});

async function messageShown(tab, title) {
  const dialog = await need(tab, "alertdialog", title);
  return tab.on(dialog, (d) => document.getElementById(d.getAttribute("aria-describedby")).textContent);
}

// The colours that a scheme gives, as the engine computes them, and how well they read.
const schemeColours = (tab) => tab.run(() => {
  const style = (id) => getComputedStyle(document.getElementById(id));
  return {
    dark: matchMedia("(prefers-color-scheme: dark)").matches,
    canvas: getComputedStyle(document.body).backgroundColor,
    text: getComputedStyle(document.body).color,
    title: style("Label1").color,
    caption: style("lblFromDate").color,
    field: style("txtFromDate").backgroundColor,
    fieldText: style("txtFromDate").color,
    frame: style("txtFromDate").borderTopColor,
    titleBar: style("message-caption").backgroundColor,
    titleBarText: style("message-caption").color,
    button: style("btnExit").backgroundColor,
    buttonText: style("btnExit").color,
  };
});

// Where the main window's controls are on a narrow screen, and what they show.
const phoneLayout = (tab) => tab.run(() => {
  const controls = [...document.querySelectorAll("#client > .control")]
    .filter((c) => c.getClientRects().length > 0);
  const place = (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height };
  };
  return {
    width: innerWidth,
    height: innerHeight,
    scrollWidth: document.documentElement.scrollWidth,
    controls: controls.map((c) => ({
      id: c.id, tag: c.tagName, labels: c.htmlFor || "", ...place(c),
      font: parseFloat(getComputedStyle(c).fontSize), whole: c.scrollWidth <= c.clientWidth + 1,
    })),
  };
});

function overlapping(a, b) {
  return a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&
         b.top < a.bottom - 0.5;
}

// The share of a screenshot's pixels, or of those in `area` ([left, top, width, height]), that
// have the colour `css` ("rgb(r, g, b)").
function shareOf(png, css, area) {
  const { width, height, pixels } = PNG.decode(png);  // four bytes a pixel
  const [left, top, w, h] = area ?? [0, 0, width, height];
  const [r, g, b] = css.match(/\d+/g).map(Number);
  let same = 0;
  for (let y = top; y < top + h; ++y) {
    for (let x = left; x < left + w; ++x) {
      const i = (y * width + x) * 4;
      if (Math.abs(pixels[i] - r) <= 2 && Math.abs(pixels[i + 1] - g) <= 2 &&
          Math.abs(pixels[i + 2] - b) <= 2) ++same;
    }
  }
  return { share: same / (w * h), width, height };
}

async function calculateWith(tab, from, to, span) {
  await fill(tab, from, to, span);
  await tab.click(await need(tab, "button", "Calculate"));
}

export const cases = [
  {
    name: "opens with today's date twice and 0, the From Date focused and its text selected",
    async run(env) {
      const tab = await env.open(env.server.url);
      const day = await tab.run(todayInPage);
      assert.deepEqual(await boxes(tab), [day, day, "0"]);
      const from = await need(tab, "textbox", "From Date");
      assert.ok(await hasFocus(tab, from));
      assert.deepEqual(await tab.on(from, (e) => [e.selectionStart, e.selectionEnd]), [0, 10]);
    },
  },
  {
    name: "fills in the third box on each road, reading what people type",
    async run(env) {
      const tab = await env.open(env.server.url);
      const roads = [
        [["12/01/1997", "", "30"], ["12/01/1997", "12/31/1997", "30"]],
        [["", "12/31/1997", "30"], ["12/01/1997", "12/31/1997", "30"]],
        [["12/01/1997", "12/31/1997", ""], ["12/01/1997", "12/31/1997", "30"]],
        // All three given: the Span is worked out again.
        [["12/01/1997", "12/31/1997", "5"], ["12/01/1997", "12/31/1997", "30"]],
        [["Dec 1 97", "", "-0.5"], ["Dec 1 97", "11/30/1997", "-0.5"]],
        [[" Dec 25 2026", "", "1y 2mo"], [" Dec 25 2026", "02/25/2028", "1y 2mo"]],
        [["01/31/2024", "", "3 months"], ["01/31/2024", "04/30/2024", "3 months"]],
        [["", "12/25/2026", "10 business days"], ["12/11/2026", "12/25/2026", "10 business days"]],
        [["September 30, 2026", "", "-0.5"], ["September 30, 2026", "09/29/2026", "-0.5"]],
      ];
      for (const [index, [typed, result]] of roads.entries()) {
        await fill(tab, ...typed);
        // Calculate pressed, or Enter in the Span box.
        if (index % 2) await tab.press("Enter");
        else await tab.click(await need(tab, "button", "Calculate"));
        assert.deepEqual(await boxes(tab), result, `typed ${JSON.stringify(typed)}`);
      }
    },
  },
  {
    name: "says what is wrong, and Enter or Escape closes the message with the focus in the box it names",
    async run(env) {
      const tab = await env.open(env.server.url);
      // The focus goes to the box that the message names, its text selected, or to the first
      // empty box.
      const cases = [
        [["", "", "30"], "You blew it!", "Too many fields missing!", "From Date"],
        [["bad", "", "30"], "You blew it!", "The From Date is in error", "From Date"],
        [["", "Dec 32 2026", "30"], "You blew it!", "The To Date is in error", "To Date"],
        [["12/01/1997", "", "x"], "Tessavel", "The span that you entered is invalid", "Span"],
        [["12/01/1997", "", ""], "You blew it!", "Too many fields missing!", "To Date"],
      ];
      for (const [index, [typed, title, text, named]] of cases.entries()) {
        await fill(tab, ...typed);
        // Enter in the Span box; Calculate where the Span box is left empty (a WebDriver leaves
        // no focus in a box that it empties).
        if (typed[2]) await tab.press("Enter");
        else await tab.click(await need(tab, "button", "Calculate"));
        assert.equal(await messageShown(tab, title), text);
        assert.equal(await focusedName(tab), "OK");
        await tab.press(index % 2 ? "Escape" : "Enter");
        assert.ok(await poll(async () => (await tab.find("alertdialog", title)) === null), "still open");
        const box = await need(tab, "textbox", named);
        assert.ok(await poll(() => hasFocus(tab, box)),
                  `focus after ${text}: ${await tab.run(() => document.activeElement?.id)}`);
        const value = await read(tab, box);
        assert.deepEqual(await tab.on(box, (e) => [e.selectionStart, e.selectionEnd]),
                         [0, value.length], `${named} selected after ${text}`);
        assert.deepEqual(await boxes(tab), typed);
      }
    },
  },
  {
    name: "Tab goes from box to box to the buttons",
    async run(env) {
      const tab = await env.open(env.server.url);
      // The window opens in its first stop; Tab follows the table's tab order from there.
      const stops = tabStopsAfterFirst(tables.main, (control) => control.accessibleName);
      const names = [];
      for (let i = 0; i < stops.length; ++i) {
        await tab.press("Tab");
        names.push(await focusedName(tab));
      }
      assert.deepEqual(names, stops);
    },
  },
  {
    name: "the answer line tells the dates and the span, as a status",
    async run(env) {
      const tab = await env.open(env.server.url);
      await calculateWith(tab, "01/31/2024", "", "3 months");
      const [status] = [await poll(async () => {
        const found = await tab.find("status");
        return found && (await read(tab, found)).includes("To:") ? found : null;
      })];
      assert.ok(status, "no answer line");
      const told = await toldIn(tab);
      assert.equal(await read(tab, status),
                   "From: Wednesday, January 31, 2024 (week 5, day 31); To: Tuesday, April 30, 2024 (week 18, day 121)\n" +
                   told("Span: 90 days later; 91 counting both dates (12 weeks and 6 days; 64 weekdays, 65 counting both)",
                        "63 business days in the US, 64 counting both, skipping Washington's Birthday (Monday, February 19, 2024)"));
      // All three filled, with a Span that does not join the dates: what Enter will put there;
      // after Enter, how to get the typed Span back, and Ctrl+Z in the Span does.
      await fill(tab, "12/14/2026", "12/25/2026", "3 months");
      const dates = "From: Monday, December 14, 2026 (week 51, day 348); To: Friday, December 25, 2026 (week 52, day 359)\n";
      assert.ok(await poll(async () => (await read(tab, status)).includes("Enter will put")));
      assert.equal(await read(tab, status),
                   dates + "Span: Enter will put 11, the days between the dates, in the Span. For the " +
                   "date 3 months after the From Date, empty the To Date first.");
      assert.ok(await tab.on(status, (e) => e.scrollHeight <= e.clientHeight + 1), "answer line cut");
      // The line is the page's own text, which the mouse selects and the browser copies.
      assert.ok(await tab.on(status, (e) => {
        const style = getComputedStyle(e);
        return (style.userSelect || style.webkitUserSelect) !== "none";
      }), "the answer line cannot be selected");
      const span = await need(tab, "textbox", boxNames[2]);
      await tab.press("Enter");
      assert.ok(await poll(async () => (await tab.on(span, (e) => e.value)) === "11"));
      assert.equal(await read(tab, status),
                   dates + told("Span: 11 days later; 12 counting both dates (1 week and 4 days; 9 weekdays, 10 counting both)",
                                "8 business days in the US, 9 counting both, skipping Christmas Day (Friday, December 25, 2026)") +
                   ". Ctrl+Z in the Span brings back your 3 months, which Enter replaced.");
      assert.ok(await tab.on(status, (e) => e.scrollHeight <= e.clientHeight + 1), "answer line cut");
      await tab.click(span);
      await tab.press("Undo");
      assert.ok(await poll(async () => (await tab.on(span, (e) => e.value)) === "3 months"),
                await tab.on(span, (e) => e.value));
      // Whole on the page: no line of it is cut.
      assert.ok(await tab.on(status, (e) => e.scrollHeight <= e.clientHeight + 1), "answer line cut");
      // A click puts the keys there: Ctrl+A selects the line, not the page.
      await tab.click(status);
      assert.ok(await tab.on(status, (e) => document.activeElement === e), "a click leaves no focus on the line");
      await tab.press("SelectAll");
      // The line's text, its line breaks as each engine gives a selection's (WebKit: blanks).
      const words = (text) => text.replace(/\s+/g, " ").trim();
      const line = words(await tab.on(status, (e) => e.textContent));
      assert.ok(await poll(async () => words(await tab.run(() => String(window.getSelection()))) === line),
                await tab.run(() => String(window.getSelection())));
    },
  },
  {
    name: "About shows the picture and closes on OK, the focus back on About",
    async run(env) {
      const tab = await env.open(env.server.url);
      await tab.click(await need(tab, "button", "About"));
      await need(tab, "dialog", "About");
      const face = await need(tab, "img", "Smiling face");
      assert.ok(await poll(() => tab.on(face, (img) => img.complete && img.naturalWidth > 0)));
      await tab.click(await need(tab, "button", "OK"));
      assert.ok(await poll(async () => (await tab.find("dialog", "About")) === null), "About open");
      assert.ok(await hasFocus(tab, await need(tab, "button", "About")));
    },
  },
  {
    name: "Calculate is drawn as the default button: a frame inside its own that Exit lacks",
    async run(env) {
      const tab = await env.open(env.server.url, { width: 800, height: 600 });
      const inside = await tab.run(() => ["btnCalculate", "btnExit"].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        const ratio = devicePixelRatio;
        return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * ratio));
      }));
      const text = (await schemeColours(tab)).text;
      const shot = await tab.screenshot();
      // The text's colour along a line 1 to 3 pixels inside the top edge, where the inner frame
      // runs and no caption is.
      const framed = inside.map(([left, top, width]) =>
        Math.max(...[1, 2, 3].map((down) => shareOf(shot, text, [left + 4, top + down, width - 8, 1]).share)));
      assert.ok(framed[0] > 0.9 && framed[1] < 0.5, `inner frame: Calculate ${framed[0]}, Exit ${framed[1]}`);
    },
  },
  ...["light", "dark"].map((scheme) => ({
    name: `reads well in its own ${scheme} colours, whatever the browser's`,
    scheme,
    async run(env) {
      const tab = await env.open(env.server.url, { width: 800, height: 600 });
      const colours = await schemeColours(tab);
      assert.equal(colours.dark, scheme === "dark");
      const own = scheme === "dark"
        ? { canvas: "rgb(18, 18, 18)", text: "rgb(255, 255, 255)" }
        : { canvas: "rgb(255, 255, 255)", text: "rgb(0, 0, 0)" };
      assert.equal(colours.canvas, own.canvas);
      assert.equal(colours.text, own.text);
      for (const [what, ratio, minimum] of [
        ["title", contrast(colours.title, colours.canvas), 4.5],
        ["caption", contrast(colours.caption, colours.canvas), 4.5],
        ["box text", contrast(colours.fieldText, colours.field), 4.5],
        ["box frame", contrast(colours.frame, colours.canvas), 3],
        ["a dialog's title", contrast(colours.titleBarText, colours.titleBar), 4.5],
        ["a button's caption", contrast(colours.buttonText, colours.button), 4.5],
      ]) assert.ok(ratio >= minimum, `${what} ${ratio.toFixed(2)}:1 in ${JSON.stringify(colours)}`);
      // The screenshot shows the page: mostly its canvas, with the title's colour in it.
      const shot = await tab.screenshot();
      assert.ok(shareOf(shot, colours.canvas).share > 0.5, "the canvas is not what is shown");
      assert.ok(shareOf(shot, colours.title).share > 0.001, "the title is not shown");
    },
  })),
  {
    name: "on a phone: one column the screen's width, text and targets of a size for a finger",
    window: { width: 390, height: 844, ratio: 2 },
    async run(env) {
      const tab = await env.open(env.server.url, this.window);
      await calculateWith(tab, " Dec 25 2026", "", "1y 2mo");
      const at = await phoneLayout(tab);
      // WebKit's MiniBrowser keeps a window some pixels wider than a phone; still narrower than
      // the main window.
      assert.ok(at.width < tables.main.clientWidth, `the screen is ${at.width} wide`);
      assert.ok(at.scrollWidth <= at.width, `scrolls sideways: ${at.scrollWidth}`);
      const faults = [];
      for (const c of at.controls) {
        if (c.left < 0 || c.right > at.width) faults.push(`${c.id} outside the screen`);
        if (!c.whole) faults.push(`${c.id} cut`);
        for (const other of at.controls)
          if (other !== c && overlapping(c, other)) faults.push(`${c.id} on ${other.id}`);
        if (c.tag === "INPUT" || c.tag === "BUTTON") {
          if (c.width < at.width - 64 || c.height < 44) faults.push(`${c.id} ${c.width}x${c.height}`);
        }
        if (c.tag === "INPUT" && c.font < 16) faults.push(`${c.id} text ${c.font}px`);
        if (c.font < 12) faults.push(`${c.id} text ${c.font}px`);
        // Each caption just above its box.
        if (c.labels) {
          const index = at.controls.indexOf(c);
          const box = at.controls[index + 1];
          if (box?.id !== c.labels || c.bottom > box.top || box.top - c.bottom > 16)
            faults.push(`${c.id} is not above ${c.labels}`);
        }
      }
      assert.deepEqual(faults, []);
      // The answer line on the screen without scrolling.
      const answer = at.controls.find((c) => c.tag === "P");
      assert.ok(answer && answer.bottom <= at.height && answer.height > 0, JSON.stringify(answer));
      assert.deepEqual(await boxes(tab), [" Dec 25 2026", "02/25/2028", "1y 2mo"]);
      const png = await tab.screenshot();
      const shot = PNG.decode(png);
      assert.ok(Math.abs(shot.width / at.width - shot.height / at.height) < 0.05,
                `screenshot ${shot.width}x${shot.height} of ${at.width}x${at.height}`);
      // The screenshot is of the page as it is now: the answer line's words are drawn in it.
      const scale = shot.width / at.width;
      const area = [answer.left, answer.top, answer.width, answer.height].map((v) => Math.round(v * scale));
      const inked = shareOf(png, (await schemeColours(tab)).text, area).share;
      assert.ok(inked > 0.02, `the answer line in the screenshot: ${inked}`);
      // A long span shown whole after Calculate is never smaller than a phone reads without
      // zooming in.
      await calculateWith(tab, "01/31/2024", "", "1 year, 2 months and 3 days");
      const span = await need(tab, "textbox", boxNames[2]);
      assert.equal((await boxes(tab))[1], "04/03/2025");
      const size = await tab.on(span, (e) => parseFloat(getComputedStyle(e).fontSize));
      assert.ok(size >= 16, `the Span's text ${size}px on a phone`);
    },
  },
  {
    name: "a link asks a question: the boxes it gives, the others empty, answered at once",
    async run(env) {
      const tab = await env.open(env.server.url + "?from=12/25/2026&span=1y%202mo");
      assert.deepEqual(await boxes(tab), ["12/25/2026", "02/25/2028", "1y 2mo"]);
      // No message where Calculate would complain: the boxes as given, the From Date focused.
      await tab.goto(env.server.url + "?from=bad&span=30");
      assert.deepEqual(await boxes(tab), ["bad", "", "30"]);
      assert.equal(await tab.find("alertdialog"), null);
      assert.ok(await hasFocus(tab, await need(tab, "textbox", "From Date")));
      // One value: nothing to answer yet.
      await tab.goto(env.server.url + "?span=6%20months");
      assert.deepEqual(await boxes(tab), ["", "", "6 months"]);
      // Hostile values stay text.
      await tab.goto(env.server.url + "?from=%3Cimg%20src%3Dx%3E&to=%22%3E");
      assert.deepEqual(await boxes(tab), ["<img src=x>", "\">", ""]);
      assert.equal(await tab.run(() => document.images.length), 1);  // About's face alone
      // After Calculate, the address holds what Calculate read, not what it wrote: opened
      // again, it asks the same question.
      await tab.goto(env.server.url + "?from=today&to=&span=90%20days");
      assert.deepEqual(await tab.run(() => location.search), "?from=today&to=&span=90%20days");
      await fill(tab, "today", "", "90 days");
      await tab.click(await need(tab, "button", "Calculate"));
      assert.equal(await address(tab, "?from=today&span=90%20days"), "?from=today&span=90%20days");
      const answered = (await boxes(tab))[1];
      assert.match(answered, /^\d\d\/\d\d\/\d{4}$/);
      await fill(tab, "05/17/1990", "today", "");
      await tab.click(await need(tab, "button", "Calculate"));
      const [birth, age] = [(await boxes(tab))[0], (await boxes(tab))[2]];
      assert.equal(birth, "05/17/1990");
      assert.match(age, /^\d+$/, JSON.stringify(await boxes(tab)));
      // A date in numbers travels as yyyy-mm-dd, one date in every country.
      assert.equal(await address(tab, "?from=1990-05-17&to=today"), "?from=1990-05-17&to=today");
    },
  },
  {
    name: "reads dates as people say them, and says them back with the week",
    async run(env) {
      const tab = await env.open(env.server.url);
      const status = await poll(() => tab.find("status"));
      await fill(tab, "next friday", "", "3 weeks");
      // The next Friday after today and three weeks on, by the browser's own calendar.
      const [words, written] = await tab.run(() => {
        const day = new Date();
        day.setDate(day.getDate() + ((5 - day.getDay() + 6) % 7) + 1);
        const said = day.toLocaleDateString("en-US", {
          weekday: "long", year: "numeric", month: "long", day: "numeric" });
        day.setDate(day.getDate() + 21);
        const two = (n) => String(n).padStart(2, "0");
        return [said, `${two(day.getMonth() + 1)}/${two(day.getDate())}/${day.getFullYear()}`];
      });
      assert.ok((await read(tab, status)).startsWith(`From: ${words} (week `), await read(tab, status));
      await tab.click(await need(tab, "button", "Calculate"));
      assert.deepEqual(await boxes(tab), ["next friday", written, "3 weeks"]);
      // A date as the words write it reads back; one whose weekday is not its own says so.
      await fill(tab, "Friday, January 1, 2027 (week 53 of 2026, day 1)", "", "1 day");
      await tab.press("Enter");
      assert.deepEqual(await boxes(tab), ["Friday, January 1, 2027 (week 53 of 2026, day 1)", "01/02/2027", "1 day"]);
      await fill(tab, "monday 12/18/2026", "", "1 day");
      const box = await need(tab, "textbox", "From Date");
      assert.equal(await tab.on(box, (e) => e.title), "Not a date: 12/18/2026 is a Friday");
    },
  },
  {
    name: "shows a long typed span whole after Calculate, from its start, selected so that typing replaces it",
    async run(env) {
      const tab = await env.open(env.server.url);
      await fill(tab, "01/31/2024", "", "1 year, 2 months and 3 days");
      const span = await need(tab, "textbox", boxNames[2]);
      const typedSize = await tab.on(span, (e) => parseFloat(getComputedStyle(e).fontSize));
      await tab.press("Enter");
      assert.equal((await boxes(tab))[1], "04/03/2025");
      // Scrolled when the next frame is drawn.
      assert.ok(await poll(async () => (await tab.on(span, (e) => e.scrollLeft)) === 0), "scrolled");
      const [size, whole] = await tab.on(span, (e) => [
        parseFloat(getComputedStyle(e).fontSize), e.scrollWidth <= e.clientWidth]);
      assert.ok(size < typedSize, `font ${size}px after ${typedSize}px`);
      assert.ok(whole || size <= 7 * 4 / 3 + 0.01, "neither whole nor at the smallest size");
      // The focused box's text selected, as after Tab: typing replaces it.
      const length = "1 year, 2 months and 3 days".length;
      assert.deepEqual(await tab.on(span, (e) => [e.selectionStart, e.selectionEnd]), [0, length]);
      await tab.typeHere("13");
      assert.equal((await boxes(tab))[2], "13");
    },
  },
  {
    name: "works offline once visited: a reload with no server answers from the worker",
    async run(env) {
      const { server, tab } = await visited(env);
      server.close();
      await tab.goto(server.url + "?from=12%2F01%2F1997&span=30");
      assert.deepEqual(await boxes(tab), ["12/01/1997", "12/31/1997", "30"]);
      await fill(tab, "12/01/1997", "", "31");
      await tab.click(await need(tab, "button", "Calculate"));
      assert.deepEqual(await boxes(tab), ["12/01/1997", "01/01/1998", "31"]);
    },
  },
  {
    name: "fetches each file once, and its service worker each file once more",
    async run(env) {
      const { server, tab } = await visited(env);
      await calculateWith(tab, "12/01/1997", "", "30");
      // The worker asks past the HTTP cache; so may the browser for the worker's own script
      // (Firefox does), which is the page's request.
      const fromWorker = (r) => r.past && r.path !== "/sw.js";
      const count = (requests) => {
        const counts = {};
        for (const r of requests) counts[r.path] = (counts[r.path] ?? 0) + 1;
        return counts;
      };
      const byPage = count(server.requests.filter((r) => !fromWorker(r)));
      const byWorker = count(server.requests.filter(fromWorker));
      const seen = JSON.stringify({ byPage, byWorker });
      // The WebAssembly is asked for by the page's head and taken by its script: one request
      // in every engine, as for every other file.
      for (const file of ["/", "/tessavel.js", "/tessavel.wasm", "/sw.js"])
        assert.equal(byPage[file], 1, `${file}: ${seen}`);
      assert.ok(Object.values(byPage).every((n) => n === 1), `a file fetched twice: ${seen}`);
      // The worker keeps the site's files fresh from the server (past the HTTP cache): each once.
      assert.ok(Object.values(byWorker).every((n) => n === 1), `a file kept twice: ${seen}`);
    },
  },
  {
    name: "runs under the site's policy with nothing refused, and an injected script is refused",
    async run(env) {
      const reports = [];
      const index = await readFile(path.join(site, "index.html"), "utf8");
      const injected = index.replace("<body>", "<body><script>window.ran = 1</script>");
      const server = await env.serve({ "/injected.html": injected }, reports);
      const tab = await env.open(server.url);
      await calculateWith(tab, "bad", "", "1");
      await messageShown(tab, "You blew it!");
      await tab.press("Enter");
      await tab.click(await need(tab, "button", "About"));
      await need(tab, "img", "Smiling face");
      await tab.goto(server.url + "injected.html");
      assert.equal(await tab.run(() => window.ran ?? null), null);
      // The injected script is reported, and it is the only report.
      assert.ok(await poll(() => reports.length > 0), "no report of the refused script");
      await new Promise((resolve) => setTimeout(resolve, 500));
      const refused = reports.map((r) => JSON.parse(r)["csp-report"]);
      assert.ok(refused.every((r) => r["document-uri"].endsWith("/injected.html")), JSON.stringify(refused));
      server.close();
    },
  },
  // Dates in the order of the browser's language; the words stay English, and a link means one
  // date wherever it is opened.
  ...[
    // language, typed, 30 days on, the answer line's start, December 25 as the boxes write it,
    // two business days after Thursday, December 24, 2026 in the language's region, and the
    // holidays skipped as the words name them (none where the program knows no holidays)
    ["en-US", "03/04/2026", "04/03/2026", "From: Wednesday, March 4, 2026", "12/25/2026",
     "12/29/2026", "2 business days in the US, 3 counting both, skipping Christmas Day (Friday, December 25, 2026)"],
    ["en-GB", "03/04/2026", "03/05/2026", "From: Friday, April 3, 2026", "25/12/2026",
     "30/12/2026", "2 business days in England and Wales, 3 counting both, skipping Christmas Day " +
     "(Friday, December 25, 2026) and Boxing Day (observed Monday, December 28, 2026)"],
    ["de-DE", "3.4.26", "03.05.2026", "From: Friday, April 3, 2026", "25.12.2026",
     "29.12.2026", "2 business days in Germany, 3 counting both, skipping Christmas Day (Friday, December 25, 2026)"],
    ["ja-JP", "2026/4/3", "2026/05/03", "From: Friday, April 3, 2026", "2026/12/25", "2026/12/28", null],
  ].map(([language, typed, written, told, christmas, businessDaysOn, skipping]) => ({
    name: `reads and writes dates in the order of ${language}, its links one date everywhere`,
    language,
    async run(env) {
      const tab = await env.open(env.server.url);
      await calculateWith(tab, typed, "", "30");
      assert.deepEqual(await boxes(tab), [typed, written, "30"]);
      const status = await need(tab, "status");
      assert.ok((await read(tab, status)).startsWith(told), await read(tab, status));
      // The address holds the date as yyyy-mm-dd.
      assert.ok(await poll(async () => /from=2026-0[34]-0[34]/.test(await tab.run(() => location.search))),
                await tab.run(() => location.search));
      // A link written month first, before links held ISO dates, means December 25 here too.
      for (const from of ["2026-12-25", "12%2F25%2F2026"]) {
        await tab.goto(`${env.server.url}?from=${from}&span=0`);
        assert.deepEqual(await boxes(tab), [christmas, christmas, "0"], from);
      }
      // Business days skip the holidays of the language's region, which the words name; where
      // the browser names no language (WebKitGTK without locales says "c"), no region's.
      const named = (await tab.run(() => navigator.language)).toLowerCase() === language.toLowerCase();
      await calculateWith(tab, "2026-12-24", "", "2 business days");
      assert.deepEqual(await boxes(tab),
                       ["2026-12-24", named ? businessDaysOn : "12/28/2026", "2 business days"]);
      const words = await read(tab, await need(tab, "status"));
      if (skipping && named) assert.ok(words.includes(skipping), words);
      else assert.ok(!words.includes("business"), words);
      assert.ok(await tab.on(await need(tab, "status"), (e) => e.scrollHeight <= e.clientHeight + 1),
                "answer line cut");
    },
  })),
];
