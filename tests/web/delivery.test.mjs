// How the page reaches people: the site from any static server under a strict policy, drawn
// before its WebAssembly arrives, installable with its manifest; and the single file, opened
// from disk with no server and no network.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { describe, test } from "node:test";

import { poll } from "./engines.mjs";
import { PNG } from "./png.mjs";
import {
  box, browserSession, button, fill, openPage, serveSite, singleFile, site, sitePolicy, types,
} from "./support.mjs";

const session = browserSession();

async function calculates(page) {
  await fill(page, "12/01/1997", "", "30");
  await button(page, "Calculate").click();
  assert.equal(await box(page, "To Date").inputValue(), "12/31/1997");
}

describe("delivery", () => {
  test("the site works under the policy that it asks of its host, with nothing refused", async () => {
    const { page, problems, context } = await openPage(session.browser, session.server.url);
    await calculates(page);
    await button(page, "About").click();
    assert.ok(await page.getByRole("img", { name: "Smiling face" }).evaluate((img) => img.naturalWidth > 0));
    assert.deepEqual(problems, []);
    // Its page carries a policy of its own, for a host that sends none: no inline style but its
    // one sheet, by its hash; no style attribute anywhere.
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
    assert.match(policy, /style-src 'sha256-[^']+'/);
    assert.doesNotMatch(policy, /unsafe-inline/);
    for (const file of [path.join(site, "index.html"), singleFile])
      assert.doesNotMatch(await readFile(file, "utf8"), /<[^>]* style=/, file);
    assert.equal(await page.locator('meta[name="description"]').count(), 1);
    await context.close();
  });

  test("under a host's policy that refuses every inline script, the script asks for the WebAssembly itself", async () => {
    const server = await serveSite("script-src 'self' 'wasm-unsafe-eval'");
    const { page, problems, context } = await openPage(session.browser, server.url);
    await calculates(page);
    // The head's request refused, and nothing else; the WebAssembly asked for once all the same.
    assert.equal(problems.length, 1, problems.join("\n"));
    assert.match(problems[0], /inline script/);
    assert.equal(server.requests.filter((r) => r.path === "/tessavel.wasm" && !r.past).length, 1);
    await context.close();
    server.close();
  });

  test("offline once visited, and a new build taken on the next load", async () => {
    // A server of its own, whose files this test can change as a new build would.
    const changed = {};
    const server = await serveSite(undefined, changed);
    const { page, problems, context } = await openPage(session.browser, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                               { timeout: 20000 });
    const kept = await page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith("tessavel-")));
    assert.equal(kept.length, 1);
    // No network: the page, its address's boxes and Calculate all work from the cache.
    await context.setOffline(true);
    await page.goto(server.url + "?from=12%2F01%2F1997&to=&span=30");
    await page.waitForSelector("html[data-ready]");
    await button(page, "Calculate").click();
    assert.equal(await box(page, "To Date").inputValue(), "12/31/1997");
    // A new build: the next load finds the new worker, which keeps the new files in a cache of
    // its own and deletes the old one; the load after it is the new build.
    await context.setOffline(false);
    const worker = await readFile(path.join(site, "sw.js"), "utf8");
    changed["/sw.js"] = worker.replace(/const CACHE = "[^"]*"/, 'const CACHE = "tessavel-next"');
    changed["/index.html"] = (await readFile(path.join(site, "index.html"), "utf8"))
      .replace("<title>", "<title>Next ");
    await page.reload();
    let names = [];
    await poll(async () => (names = await page.evaluate(() => caches.keys())).join() === "tessavel-next");
    assert.deepEqual(names, ["tessavel-next"]);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.match(await page.title(), /^Next /);
    assert.deepEqual(problems, []);
    await context.close();
    server.close();
  });

  test("the window is drawn before the WebAssembly arrives", async () => {
    const context = await session.browser.newContext();
    const page = await context.newPage();
    await page.route("**/*.wasm", () => {});  // never answered
    await page.goto(session.server.url, { waitUntil: "domcontentloaded" });
    for (const name of ["Calculate", "Exit", "About"])
      assert.ok(await button(page, name).isVisible(), name);
    for (const name of ["From Date", "To Date", "Span"]) assert.ok(await box(page, name).isVisible(), name);
    assert.ok(await page.getByRole("heading", { name: "Tessavel" }).isVisible());
    await context.close();
  });

  test("starts once the page is all there, when its script and WebAssembly come first", async () => {
    // A host that sends the page's head, with the script, and the rest a second after the script
    // and the WebAssembly have gone: the program is ready before the boxes exist.
    const html = await readFile(path.join(site, "index.html"), "utf8");
    const cut = html.indexOf("<body>");
    const sent = new Set();
    const server = http.createServer(async (request, response) => {
      const name = new URL(request.url, "http://localhost").pathname;
      const headers = { "Content-Security-Policy": sitePolicy };
      if (name === "/") {
        response.writeHead(200, { ...headers, "Content-Type": types[".html"] });
        response.write(html.slice(0, cut));
        while (!(sent.has("/tessavel.js") && sent.has("/tessavel.wasm")))
          await new Promise((resolve) => setTimeout(resolve, 20));
        await new Promise((resolve) => setTimeout(resolve, 1000));
        response.end(html.slice(cut));
        return;
      }
      try {
        const body = await readFile(path.join(site, path.basename(name)));
        response.writeHead(200, { ...headers, "Content-Type": types[path.extname(name)] || "" });
        response.end(body, () => sent.add(name));
      } catch {
        response.writeHead(404).end();
      }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { page, problems, context } = await openPage(session.browser,
                                                       `http://127.0.0.1:${server.address().port}/`);
    assert.match(await box(page, "From Date").inputValue(), /^\d\d\/\d\d\/\d{4}$/);
    assert.equal(await page.evaluate(() => document.activeElement.id), "txtFromDate");
    await calculates(page);
    assert.deepEqual(problems, []);
    await context.close();
    server.close();
  });

  test("the manifest names the program and icons of 192 and 512 pixels, maskable too", async () => {
    const manifest = JSON.parse(await readFile(path.join(site, "manifest.webmanifest"), "utf8"));
    assert.equal(manifest.name, "Tessavel");
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.id, "./");
    const sizes = [];
    for (const icon of manifest.icons) {
      const png = PNG.decode(await readFile(path.join(site, icon.src)));
      assert.equal(`${png.width}x${png.height}`, icon.sizes);
      sizes.push(`${icon.sizes} ${icon.purpose ?? "any"}`);
      if (icon.purpose !== "maskable") continue;
      // A launcher may cut it to a circle of 80 % of its side: opaque everywhere, and what is not
      // its background (the face) inside that circle, and there.
      const { width, pixels } = png;
      const faults = new Set();
      let face = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        const [x, y] = [(i / 4) % width + 0.5, Math.floor(i / 4 / width) + 0.5];
        if (pixels[i + 3] !== 255) faults.add("not opaque");
        if (pixels[i] === 255 && pixels[i + 1] === 255 && pixels[i + 2] === 255) continue;
        ++face;
        if (Math.hypot(x - width / 2, y - width / 2) > 0.4 * width) faults.add(`${x},${y} outside`);
      }
      assert.deepEqual([...faults].slice(0, 3), [], icon.src);
      assert.ok(face > 0.15 * width * width, `${icon.src}: the face is ${face} pixels`);
    }
    assert.deepEqual(sizes.sort(), ["192x192 any", "192x192 maskable", "512x512 any",
                                    "512x512 maskable"]);
    const page = await (await session.browser.newContext()).newPage();
    await page.goto(session.server.url);
    assert.equal(await page.locator('link[rel="manifest"]').getAttribute("href"), "manifest.webmanifest");
    assert.equal(await page.locator('link[rel="apple-touch-icon"]').getAttribute("href"),
                 "icon-maskable-192.png");
    await page.context().close();
  });

  test("the single file opens from disk and works with no network, under its own policy", async () => {
    const requests = [];
    const { page, problems, context } = await openPage(
      session.browser, pathToFileURL(singleFile).href, { offline: true },
      (p) => p.on("request", (request) => requests.push(request.url())));
    await calculates(page);
    await button(page, "About").click();
    assert.ok(await page.getByRole("img", { name: "Smiling face" }).evaluate((img) => img.naturalWidth > 0));
    assert.deepEqual(problems, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith("data:") && !url.startsWith("file:")), []);
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
    assert.match(policy, /script-src 'sha256-[^']+' 'wasm-unsafe-eval'/);
    assert.match(policy, /default-src 'none'/);
    assert.match(policy, /style-src 'sha256-[^']+'/);
    assert.doesNotMatch(policy, /unsafe-inline/);
    await context.close();
  });

  test("the single file's policy refuses any script but its own", async () => {
    // The page with one more script, of the kind an injection would add: refused, and the page
    // still works.
    const html = (await readFile(singleFile, "utf8")).replace("</body>", "<script>window.injected = 1</script></body>");
    const { page, problems, context } = await openPage(session.browser, "http://tessavel.test/", {},
      (p) => p.route("http://tessavel.test/",
                     (route) => route.fulfill({ body: html, contentType: "text/html" })));
    assert.equal(await page.evaluate(() => window.injected), undefined);
    assert.ok(problems.some((text) => /Content Security Policy/.test(text)), problems.join("; "));
    await calculates(page);
    await context.close();
  });
});
