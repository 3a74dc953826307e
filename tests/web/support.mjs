// What the browser tests share: Debian's Chromium, a small static server for the site (with the
// Content-Security-Policy that the README asks of a server), and the page opened and ready.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";

export const build = process.env.TESSAVEL_WEB_BUILD;
export const site = path.join(build, "site");
export const singleFile = path.join(build, "tessavel.html");
// The policy that the site asks of its host (its sample headers): what its page carries itself.
export const sitePolicy = readFileSync(path.join(build, "headers.txt"), "utf8")
  .match(/Content-Security-Policy: (.*)/)[1];

export function launch() {
  return chromium.launch({
    executablePath: process.env.TESSAVEL_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required"],
  });
}

export const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the site on a free port of this machine; every answer carries `policy`. `pages` stand in
// for the site's files of their names. With `reports`, the policy asks the browser to report what
// it refuses, and the reports are gathered there.
export async function serveSite(policy = sitePolicy, pages = {}, reports = null) {
  const reportPath = "/policy-report";
  if (reports) policy += `; report-uri ${reportPath}`;
  // Every file asked for, and whether it was asked for past the browser's cache (a service
  // worker's "reload": no-cache).
  const requests = [];
  const server = http.createServer(async (request, response) => {
    const past = /no-cache/.test(request.headers["cache-control"] ?? "");
    requests.push({ path: new URL(request.url, "http://localhost").pathname, past });
    if (reports && request.method === "POST" && request.url === reportPath) {
      let body = "";
      request.on("data", (chunk) => { body += chunk; });
      request.on("end", () => {
        reports.push(body);
        response.writeHead(204).end();
      });
      return;
    }
    const name = new URL(request.url, "http://localhost").pathname.replace(/^\/$/, "/index.html");
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site)) return response.writeHead(403).end();
    try {
      const body = name in pages ? pages[name] : await readFile(file);
      response.writeHead(200, {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        "Content-Security-Policy": policy,
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  // Closed, it answers nothing more, as a network that has gone.
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, close, requests };
}

// One browser and one server for a test file: started before its tests, stopped after them.
export function browserSession() {
  const session = { browser: null, server: null };
  before(async () => {
    session.browser = await launch();
    session.server = await serveSite();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.close();
  });
  return session;
}

// Counts the beeps: each is one tone of the page's audio.
const countBeeps = () => {
  window.beeps = 0;
  const Context = window.AudioContext;
  const start = Context.prototype.createOscillator;
  Context.prototype.createOscillator = function (...args) {
    window.beeps += 1;
    return start.apply(this, args);
  };
};

// Opens `url` in a new context and waits until the program has filled the boxes, in en-US
// unless `contextOptions` gives another locale. Console errors and refused content (a policy's
// violations) are gathered in `problems`.
export async function openPage(browser, url, contextOptions = {}, beforeLoad) {
  const context = await browser.newContext({ locale: "en-US", ...contextOptions });
  const page = await context.newPage();
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  await page.addInitScript(countBeeps);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url);
  await page.waitForSelector("html[data-ready]", { timeout: 20000 });
  return { context, page, problems };
}

// Today's date as the page writes it, in the browser's clock and zone: run in the page.
export const todayInPage = () => {
  const d = new Date();
  const two = (n) => String(n).padStart(2, "0");
  return `${two(d.getMonth() + 1)}/${two(d.getDate())}/${d.getFullYear()}`;
};

export const box = (page, name) => page.getByRole("textbox", { name, exact: true });
export const button = (page, name) => page.getByRole("button", { name, exact: true });

export async function fill(page, from, to, span) {
  await box(page, "From Date").fill(from);
  await box(page, "To Date").fill(to);
  await box(page, "Span").fill(span);
}

export async function boxes(page) {
  return [
    await box(page, "From Date").inputValue(),
    await box(page, "To Date").inputValue(),
    await box(page, "Span").inputValue(),
  ];
}

// The accessibility tree as a screen reader gets it from the browser.
export async function accessibleNodes(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  await session.detach();
  return nodes.filter((node) => !node.ignored);
}

export async function accessibleDescription(page, role, name) {
  const nodes = await accessibleNodes(page);
  const node = nodes.find((n) => n.role?.value === role && n.name?.value === name);
  assert.ok(node, `no ${role} named ${name}`);
  return node.description?.value ?? "";
}

export async function focusedId(page) {
  return page.evaluate(() => document.activeElement?.id ?? "");
}

// The message box that is open: its title, text, whether it shows the exclamation icon.
export async function openMessage(page) {
  const dialog = page.getByRole("alertdialog");
  await dialog.waitFor({ state: "visible", timeout: 5000 });
  return page.evaluate(() => ({
    title: document.getElementById("message-caption").textContent,
    text: document.getElementById("message-text").textContent,
    icon: !document.getElementById("message-icon").hidden,
  }));
}

// WCAG's contrast ratio of two CSS colours as the browser computes them ("rgb(r, g, b)").
export function contrast(a, b) {
  const luminance = (css) => {
    const [r, g, bl] = css.match(/[\d.]+/g).slice(0, 3).map(Number).map((c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}
