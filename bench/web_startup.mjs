// The web page's start-up against a static page with the same controls and no WebAssembly, in
// the same Chromium: first paint of each, and when today's date is in From Date and Calculate
// answers, found from inside the page; medians of interleaved loads, first visits (cold) and
// visits after one (repeat, the service worker in charge). Then what the site and the single file
// weigh, gzip, and how long Calculate takes once the page works.
// Usage (after cmake --build --preset web and npm ci in tests/web):
//   TESSAVEL_WEB_BUILD=build/web node bench/web_startup.mjs [loads]
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { launch, serveSite, site, singleFile } from "../tests/web/support.mjs";

const loads = Number(process.argv[2] || 21);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The reference: the same page, its scripts taken out (the program's, and the head's that asks
// for the WebAssembly), served from memory beside the site (the deployable folder is left as the
// build wrote it).
const page = await readFile(path.join(site, "index.html"), "utf8");
const reference = page.replace(/<script\b[^>]*>[^<]*<\/script>\n/g, "");
if (/<script/.test(reference)) throw new Error("a script left in the static page");

// Probes the page from inside as a user would find it: the moment From Date holds a date and
// Calculate, pressed with a span of 1, fills in To Date. Tried every millisecond from the start.
const probe = () => {
  const tryIt = () => {
    const [from, to, span, calculate] = ["txtFromDate", "txtToDate", "txtSpan", "btnCalculate"]
      .map((id) => document.getElementById(id));
    if (from && /^\d\d\/\d\d\/\d{4}$/.test(from.value) && calculate) {
      to.value = "";
      span.value = "1";
      calculate.click();
      if (to.value !== "") {
        window.workingAt = performance.now();
        return;
      }
    }
    setTimeout(tryIt, 1);
  };
  tryIt();
};

const browser = await launch();
const server = await serveSite(undefined, { "/static-reference.html": reference });
// First paint, and the moment the page works, of a first visit (cold) or of the visit after one
// (repeat: the browser's cache and, for the site, its service worker in charge).
async function load(name, repeat) {
  const context = await browser.newContext();
  const tab = await context.newPage();
  if (repeat) {
    await tab.goto(server.url + name, { waitUntil: "load" });
    if (name === "") await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
  }
  // The static page gets the probe too (it never finds a working page there), so that both
  // carry the same script from the start.
  await tab.addInitScript(probe);
  await tab.goto(server.url + name, { waitUntil: "load" });
  if (name === "") await tab.waitForFunction(() => window.workingAt !== undefined);
  await tab.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length);
  const times = await tab.evaluate(() => ({
    paint: performance.getEntriesByName("first-contentful-paint")[0].startTime,
    ready: window.workingAt ?? null,
    mark: performance.getEntriesByName("tessavel-ready")[0]?.startTime ?? null,
    // Calculate pressed five times more, as a person does once the page works: the slowest
    // press, from the click to the answer in To Date.
    press: window.workingAt === undefined ? null : (() => {
      const [to, span, calculate] = ["txtToDate", "txtSpan", "btnCalculate"]
        .map((id) => document.getElementById(id));
      let slowest = 0;
      for (let i = 2; i <= 6; ++i) {
        to.value = "";
        span.value = String(i);
        const start = performance.now();
        calculate.click();
        slowest = Math.max(slowest, performance.now() - start);
      }
      return slowest;
    })(),
  }));
  await context.close();
  return times;
}
await load("", false);
await load("static-reference.html", false);
const results = [];
for (const repeat of [false, true]) {
  const program = [], static_ = [];
  for (let i = 0; i < loads; ++i) {
    program.push(await load("", repeat));
    static_.push(await load("static-reference.html", repeat));
  }
  results.push([repeat ? "repeat" : "cold", program, static_]);
}
await browser.close();
server.close();

for (const [kind, program, static_] of results) {
  const base = median(static_.map((t) => t.paint));
  const paint = median(program.map((t) => t.paint));
  const ready = median(program.map((t) => t.ready));
  console.log(`${loads} ${kind} loads each, medians`);
  console.log(`  static page, first paint      ${base.toFixed(1)} ms`);
  console.log(`  Tessavel, first paint         ${paint.toFixed(1)} ms  (${(paint / base).toFixed(2)}x)`);
  console.log(`  Tessavel, date in, Calculate  ${ready.toFixed(1)} ms  (${(ready / base).toFixed(2)}x)`);
  console.log(`  (the program's own mark      ${median(program.map((t) => t.mark)).toFixed(1)} ms)`);
  console.log(`  Calculate pressed again      ${median(program.map((t) => t.press)).toFixed(1)} ms (the slowest of five)`);
}

let siteBytes = 0;
for (const name of await readdir(site)) {
  if (/^icon-(maskable-)?(192|512)\.png$/.test(name)) continue;
  siteBytes += gzipSync(await readFile(path.join(site, name)), { level: 9 }).length;
}
const single = gzipSync(await readFile(singleFile), { level: 9 }).length;
console.log(`site, gzip (the page and what it loads; install icons apart): ${(siteBytes / 1024).toFixed(1)} KB`);
console.log(`single file, gzip: ${(single / 1024).toFixed(1)} KB`);
