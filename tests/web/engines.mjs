// The three browser engines behind one small set of verbs, so that one table of cases runs in
// each: Chromium (Debian's, driven by playwright-core), Firefox ESR (Debian's, by puppeteer-core
// over WebDriver BiDi) and WebKitGTK (Debian's WebKitWebDriver with its MiniBrowser, under an X
// server that this starts, by selenium-webdriver given the driver's address). Nothing here
// downloads a browser or a driver.
//
// A session is one browser in one colour scheme and one language (navigator.language, en-US
// unless asked); `open` shows the page in a window of the size asked, and gives a tab: `find(role, name)` a control by role and accessible name, as a screen
// reader finds it, or by role alone (null unless exactly one is shown); `on(control, fn)` runs fn on it in the page;
// `click`, `type` (the box emptied, then the text typed key by key), `typeHere` (the text typed
// key by key where the focus is, over a selection), `press` ("Enter", "Escape", "Tab", "Undo":
// Ctrl+Z, or "SelectAll": Ctrl+A, to the focused control), `run(fn, ...args)` in the page, `goto` (an address, until the
// program is ready there), `screenshot` (a PNG) and `close`.
import { spawn } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import net from "node:net";
import os from "node:os";
import path from "node:path";

const READY = "html[data-ready]";
const kReadyTimeout = 20000;

// Waits until `check` gives something true, for `timeout` ms; gives its last answer.
export async function poll(check, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value || Date.now() > deadline) return value;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A free port on this machine.
async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// ARIA 1.3 names a picture's role "image" too; engines answer with either.
const kSameRoles = { img: ["img", "image"] };
const rolesOf = (role) => kSameRoles[role] ?? [role];

// A function's source called with JSON arguments, for engines that run only text.
const call = (fn, args) => `return (${fn})(...${JSON.stringify(args)});`;

// What playwright's and puppeteer's pages do alike: run a function in the page, and go to an
// address and wait there until the program is ready.
function pageVerbs(page) {
  return {
    run: (fn, ...args) => page.evaluate(new Function(call(fn, args))),
    goto: async (address) => {
      await page.goto(address);
      await page.waitForSelector(READY, { timeout: kReadyTimeout });
    },
  };
}

// ---- Chromium, by playwright-core --------------------------------------------------------------

async function chromiumSession({ dark, language = "en-US" }) {
  const { chromium } = await import("playwright-core");
  const browser = await chromium.launch({
    executablePath: process.env.TESSAVEL_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required", `--lang=${language}`],
  });
  return {
    async open(url, { width = 1024, height = 768, ratio = 1 } = {}) {
      const context = await browser.newContext({
        viewport: { width, height }, deviceScaleFactor: ratio, colorScheme: dark ? "dark" : "light",
        locale: language,
      });
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForSelector(READY, { timeout: kReadyTimeout });
      const keys = { Enter: "Enter", Escape: "Escape", Tab: "Tab", Undo: "Control+z",
                     SelectAll: "Control+a" };
      return {
        find: async (role, name) => {
          const found = name === undefined ? page.getByRole(role)
                                           : page.getByRole(role, { name, exact: true });
          return (await found.count()) === 1 && (await found.isVisible()) ? found : null;
        },
        on: (control, fn) => control.evaluate(fn),
        click: (control) => control.click(),
        type: async (control, text) => {
          await control.fill("");
          await control.pressSequentially(text);
        },
        press: (key) => page.keyboard.press(keys[key]),
        typeHere: (text) => page.keyboard.type(text),
        ...pageVerbs(page),
        screenshot: () => page.screenshot(),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

// ---- Firefox ESR, by puppeteer-core over WebDriver BiDi ----------------------------------------

async function firefoxSession({ dark, language = "en-US" }) {
  const { default: puppeteer } = await import("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.TESSAVEL_FIREFOX || "/usr/bin/firefox-esr",
    headless: true,
    // 0 is dark, 1 light: the scheme that pages are told, whatever the desktop's.
    extraPrefsFirefox: {
      "layout.css.prefers-color-scheme.content-override": dark ? 0 : 1,
      "media.autoplay.default": 0,
      "intl.accept_languages": language,
    },
  });
  return {
    async open(url, { width = 1024, height = 768, ratio = 1 } = {}) {
      const page = await browser.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: ratio });
      await page.goto(url);
      await page.waitForSelector(READY, { timeout: kReadyTimeout });
      return {
        find: async (role, name) => {
          const quoted = JSON.stringify(name ?? "").slice(1, -1).replace(/'/g, "\\'");
          const named = name === undefined ? "" : `[name='${quoted}']`;
          const found = [];
          for (const each of rolesOf(role))
            found.push(...await page.$$(`::-p-aria(${named}[role='${each}'])`));
          const shown = [];
          for (const control of found) if (await control.isVisible()) shown.push(control);
          return shown.length === 1 ? shown[0] : null;
        },
        on: (control, fn) => control.evaluate(fn),
        click: (control) => control.click(),
        type: async (control, text) => {
          await control.focus();
          await control.evaluate((element) => element.select());
          await page.keyboard.press("Backspace");
          await page.keyboard.type(text);
        },
        press: async (key) => {
          const letter = { Undo: "z", SelectAll: "a" }[key];
          if (!letter) return page.keyboard.press(key);
          await page.keyboard.down("Control");
          await page.keyboard.press(letter);
          await page.keyboard.up("Control");
        },
        typeHere: (text) => page.keyboard.type(text),
        ...pageVerbs(page),
        screenshot: async () => Buffer.from(await page.screenshot()),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

// ---- WebKitGTK, by selenium-webdriver and WebKitWebDriver --------------------------------------

// The elements that may have each role, to ask the engine their computed role and name.
const kRoleCandidates = {
  textbox: "input,textarea",
  button: "button",
  dialog: "dialog",
  alertdialog: "dialog,[role=alertdialog]",
  status: "[role=status]",
  img: "img",
  heading: "h1,h2",
};

async function startProgram(command, args, environment) {
  const child = spawn(command, args, { stdio: "ignore", env: { ...process.env, ...environment } });
  child.on("error", () => {});
  return child;
}

async function webkitSession({ dark }) {
  const { Builder, Key } = await import("selenium-webdriver");
  // An X server of its own, on a display number that no other holds.
  let display = 90 + (process.pid % 500);
  while (await import("node:fs").then((fs) => fs.existsSync(`/tmp/.X11-unix/X${display}`)))
    ++display;
  const xvfb = await startProgram("Xvfb", [`:${display}`, "-screen", "0", "1280x1024x24",
                                           "-nolisten", "tcp"]);
  await poll(() => import("node:fs").then((fs) => fs.existsSync(`/tmp/.X11-unix/X${display}`)),
             10000);
  const port = await freePort();
  const home = await mkdtemp(path.join(os.tmpdir(), "tessavel-webkit-"));
  const driverProcess = await startProgram("WebKitWebDriver", [`--port=${port}`], {
    DISPLAY: `:${display}`, HOME: home, XDG_CACHE_HOME: home, XDG_DATA_HOME: home,
    XDG_CONFIG_HOME: home, NO_AT_BRIDGE: "1",
  });
  const driverUrl = `http://127.0.0.1:${port}`;
  await poll(() => new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1", () => { socket.end(); resolve(true); });
    socket.on("error", () => resolve(false));
  }), 10000);
  const binary = process.env.TESSAVEL_MINIBROWSER ||
                 "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
  const stop = async () => {
    driverProcess.kill();
    xvfb.kill();
    await rm(home, { recursive: true, force: true });
  };
  const keys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB,
                 SelectAll: Key.chord(Key.CONTROL, "a") };
  const opened = [];
  return {
    async open(url, { width = 1024, height = 768 } = {}) {
      const driver = await new Builder().usingServer(driverUrl).withCapabilities({
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": {
          binary, args: ["--automation", ...(dark ? ["--dark-mode"] : [])],
        },
      }).build();
      opened.push(driver);
      // The window's size less its frame; MiniBrowser keeps a window of some minimum width.
      await driver.manage().window().setRect({ width, height });
      const ready = async () => {
        await driver.wait(() => driver.executeScript(
          `return document.querySelector("${READY}") !== null`), kReadyTimeout);
      };
      await driver.get(url);
      await ready();
      return {
        find: async (role, name) => {
          const shown = [];
          for (const control of await driver.findElements({ css: kRoleCandidates[role] })) {
            if (!(await control.isDisplayed())) continue;
            if (!rolesOf(role).includes(await control.getAriaRole())) continue;
            if (name === undefined || (await control.getAccessibleName()) === name) shown.push(control);
          }
          return shown.length === 1 ? shown[0] : null;
        },
        on: (control, fn) => driver.executeScript(`return (${fn})(arguments[0]);`, control),
        click: (control) => control.click(),
        type: async (control, text) => {
          await control.clear();
          if (text) await control.sendKeys(text);
        },
        // WebKitGTK's driver types keys that its key bindings never see: Ctrl+Z is sent as the
        // editing command that the binding runs, on the same undo history.
        press: async (key) => key === "Undo"
          ? driver.executeScript("document.execCommand('undo')")
          : driver.switchTo().activeElement().then((e) => e.sendKeys(keys[key])),
        typeHere: async (text) => driver.switchTo().activeElement().then((e) => e.sendKeys(text)),
        run: (fn, ...args) => driver.executeScript(call(fn, args)),
        goto: async (address) => {
          await driver.get(address);
          await ready();
        },
        // WebKitGTK may give the last frame drawn rather than what the page now shows: a moment
        // first, then shots until two in a row are the same (three seconds at most).
        screenshot: async () => {
          const pause = () => new Promise((resolve) => setTimeout(resolve, 250));
          await pause();
          let shot = Buffer.from(await driver.takeScreenshot(), "base64");
          for (let tries = 0; tries < 12; ++tries) {
            await pause();
            const next = Buffer.from(await driver.takeScreenshot(), "base64");
            if (next.equals(shot)) break;
            shot = next;
          }
          return shot;
        },
        close: () => driver.quit(),
      };
    },
    async close() {
      for (const driver of opened) await driver.quit().catch(() => {});
      await stop();
    },
  };
}

export const engines = { chromium: chromiumSession, firefox: firefoxSession, webkit: webkitSession };
