// The web page's start-up against a static page with the same controls and no WebAssembly, in
// the same Chromium: first paint of each, and when the page's dates are filled in and Calculate
// works; medians of interleaved cold loads. Then what the site and the single file weigh, gzip.
// Usage (after cmake --build --preset web and npm ci in tests/web):
//   TESSAVEL_WEB_BUILD=build/web node bench/web_startup.mjs [loads]
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { launch, serveSite, site, singleFile } from "../tests/web/support.mjs";

const loads = Number(process.argv[2] || 21);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The reference: the same page, its script taken out, served from memory beside the site (the
// deployable folder is left as the build wrote it).
const page = await readFile(path.join(site, "index.html"), "utf8");
const reference = page.replace('<script src="tessavel.js" defer></script>\n', "");

const browser = await launch();
const server = await serveSite(undefined, { "/static-reference.html": reference });
async function load(name) {
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(server.url + name, { waitUntil: "load" });
  if (name === "") await tab.waitForSelector("html[data-ready]");
  await tab.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length);
  const times = await tab.evaluate(() => ({
    paint: performance.getEntriesByName("first-contentful-paint")[0].startTime,
    ready: performance.getEntriesByName("tessavel-ready")[0]?.startTime ?? null,
  }));
  await context.close();
  return times;
}
await load("");
await load("static-reference.html");
const program = [], static_ = [];
for (let i = 0; i < loads; ++i) {
  program.push(await load(""));
  static_.push(await load("static-reference.html"));
}
await browser.close();
server.close();

const base = median(static_.map((t) => t.paint));
const paint = median(program.map((t) => t.paint));
const ready = median(program.map((t) => t.ready));
console.log(`${loads} cold loads each, medians`);
console.log(`static page, first paint      ${base.toFixed(1)} ms`);
console.log(`Tessavel, first paint         ${paint.toFixed(1)} ms  (${(paint / base).toFixed(2)}x)`);
console.log(`Tessavel, dates in, working   ${ready.toFixed(1)} ms  (${(ready / base).toFixed(2)}x)`);

let siteBytes = 0;
for (const name of await readdir(site)) {
  if (/^icon-(maskable-)?(192|512)\.png$/.test(name)) continue;
  siteBytes += gzipSync(await readFile(path.join(site, name)), { level: 9 }).length;
}
const single = gzipSync(await readFile(singleFile), { level: 9 }).length;
console.log(`site, gzip (the page and what it loads; install icons apart): ${(siteBytes / 1024).toFixed(1)} KB`);
console.log(`single file, gzip: ${(single / 1024).toFixed(1)} KB`);
