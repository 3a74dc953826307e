// Lighthouse (npm, pinned) on the site served as a real host serves it: compressed, with cache
// headers and the policy. Accessibility, best practices and SEO must score 100 on a phone and on a
// desktop; performance is printed, for the benchmark's note (it moves with the machine's load).
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { gzipSync } from "node:zlib";

import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";

import { site, sitePolicy, types } from "./support.mjs";

// A static host: gzip where the browser takes it, the page and the worker checked at every load,
// the rest kept a day.
async function serveAsAHost() {
  const server = http.createServer(async (request, response) => {
    const name = new URL(request.url, "http://localhost").pathname.replace(/^\/$/, "/index.html");
    const file = path.join(site, path.normalize(name));
    let body;
    try {
      if (!file.startsWith(site)) throw new Error("outside");
      body = await readFile(file);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("Not found");
      return;
    }
    const extension = path.extname(file);
    const headers = {
      "Content-Type": types[extension] || "application/octet-stream",
      "Content-Security-Policy": sitePolicy,
      "Cache-Control": [".html", ".webmanifest"].includes(extension) || name === "/sw.js"
        ? "no-cache" : "public, max-age=86400",
      "X-Content-Type-Options": "nosniff",
    };
    if (extension !== ".png" && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
      body = gzipSync(body);
      headers["Content-Encoding"] = "gzip";
      headers.Vary = "Accept-Encoding";
    }
    response.writeHead(200, headers).end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

let server;
let chrome;
before(async () => {
  server = await serveAsAHost();
  chrome = await chromeLauncher.launch({
    chromePath: process.env.TESSAVEL_CHROMIUM || "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update",
                  "--disable-sync"],
  });
});
after(async () => {
  await chrome?.kill();
  server?.close();
});

describe("Lighthouse", () => {
  for (const [form, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
    test(`scores 100 in accessibility, best practices and SEO (${form})`, async () => {
      const result = await lighthouse(server.url, {
        port: chrome.port, output: "json", logLevel: "error",
        onlyCategories: ["performance", "accessibility", "best-practices", "seo"],
      }, config);
      const { categories, audits } = result.lhr;
      const scores = Object.fromEntries(Object.entries(categories).map(([id, c]) => [id, c.score]));
      console.log(`${form}: ${JSON.stringify(scores)}; first contentful paint ` +
                  `${audits["first-contentful-paint"].displayValue}, largest ` +
                  `${audits["largest-contentful-paint"].displayValue}`);
      const failed = [];
      for (const id of ["accessibility", "best-practices", "seo"])
        for (const ref of categories[id].auditRefs)
          if (ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
            failed.push(`${id}: ${ref.id} ${audits[ref.id].score}`);
      assert.deepEqual(failed, []);
      for (const id of ["accessibility", "best-practices", "seo"]) assert.equal(scores[id], 1, id);
    });
  }
});
