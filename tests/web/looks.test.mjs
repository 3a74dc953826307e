// How the page looks: readable in light and dark schemes, the face crisp at every pixel ratio,
// the whole window on a narrow screen, and nothing that an accessibility scan finds.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { describe, test } from "node:test";

import { PNG } from "./png.mjs";
import { box, browserSession, contrast, fill, openPage } from "./support.mjs";

const session = browserSession();

const colours = (page) =>
  page.evaluate(() => {
    const style = (id) => getComputedStyle(document.getElementById(id));
    const window = getComputedStyle(document.getElementById("Form1"));
    return {
      background: window.backgroundColor,
      title: style("Label1").color,
      label: style("lblFromDate").color,
      frame: style("txtFromDate").borderTopColor,
      box: style("txtFromDate").backgroundColor,
      text: style("txtFromDate").color,
    };
  });

describe("looks", () => {
  for (const colorScheme of ["light", "dark"]) {
    test(`reads in a ${colorScheme} scheme: text 4.5:1, box frames 3:1`, async () => {
      const { page, context } = await openPage(session.browser, session.server.url, { colorScheme });
      const c = await colours(page);
      assert.ok(contrast(c.title, c.background) >= 4.5, `title ${c.title} on ${c.background}`);
      assert.ok(contrast(c.label, c.background) >= 4.5, `label ${c.label} on ${c.background}`);
      assert.ok(contrast(c.text, c.box) >= 4.5, `box text ${c.text} on ${c.box}`);
      assert.ok(contrast(c.frame, c.background) >= 3, `frame ${c.frame} on ${c.background}`);
      // The page's own colours, whatever the browser's: the ones the contrasts were made against.
      assert.equal(c.background, colorScheme === "light" ? "rgb(255, 255, 255)" : "rgb(18, 18, 18)");
      assert.equal(c.box, colorScheme === "light" ? "rgb(255, 255, 255)" : "rgb(59, 59, 59)");
      // The title keeps its hue: blue.
      const [r, g, b] = c.title.match(/\d+/g).map(Number);
      assert.ok(b > r && b > g, `title ${c.title}`);
      await context.close();
    });
  }

  for (const deviceScaleFactor of [1, 1.25, 1.5, 2]) {
    test(`the face fills its box, crisp, at ${deviceScaleFactor}x`, async () => {
      const { page, context } = await openPage(session.browser, session.server.url, { deviceScaleFactor });
      await page.getByRole("button", { name: "About" }).click();
      const face = page.getByRole("img", { name: "Smiling face" });
      const size = await face.evaluate((img) => [img.getBoundingClientRect().width,
                                                  img.getBoundingClientRect().height]);
      assert.deepEqual(size, [32, 32]);  // the box that the table gives it
      await page.getByRole("button", { name: "OK" }).focus();
      // The face and a little of the window around it, in the screen's own pixels.
      // (A clip on whole screen pixels, so that the screenshot itself blends nothing.)
      const at = await face.boundingBox();
      const pixel = (css) => Math.floor(css * deviceScaleFactor) / deviceScaleFactor;
      const margin = 4 / deviceScaleFactor;
      const shot = PNG.decode(await page.screenshot({
        scale: "device",
        clip: { x: pixel(at.x) - margin, y: pixel(at.y) - margin, width: at.width + 2 * margin,
                height: at.height + 2 * margin },
      }));
      // Nearest pixels: the picture's black, yellow and red and the background, nothing between.
      const seen = new Set();
      let left = Infinity, right = -1, top = Infinity, bottom = -1;
      for (let y = 0; y < shot.height; ++y) {
        for (let x = 0; x < shot.width; ++x) {
          const colour = shot.pixels.slice((y * shot.width + x) * 4, (y * shot.width + x) * 4 + 3);
          seen.add(colour.join(","));
          if (colour.join(",") !== "255,255,0") continue;
          left = Math.min(left, x), right = Math.max(right, x);
          top = Math.min(top, y), bottom = Math.max(bottom, y);
        }
      }
      const allowed = new Set(["0,0,0", "255,255,0", "255,0,0", "255,255,255"]);
      assert.deepEqual([...seen].filter((colour) => !allowed.has(colour)), []);
      // The yellow runs from the picture's second pixel to its thirtieth, at the screen's scale.
      const side = 32 * deviceScaleFactor;
      for (const extent of [right - left + 1, bottom - top + 1])
        assert.ok(Math.abs(extent - side * 29 / 32) <= 1, `yellow ${extent} of ${side}`);
      await context.close();
    });
  }

  test("fits a screen 320 pixels wide in one column, its text whole and readable", async () => {
    const { page, context } = await openPage(session.browser, session.server.url,
                                             { viewport: { width: 320, height: 640 } });
    const fits = await page.evaluate(() => ({
      scroll: document.documentElement.scrollWidth,
      right: document.getElementById("Form1").getBoundingClientRect().right,
    }));
    assert.ok(fits.scroll <= 320 && fits.right <= 320, JSON.stringify(fits));
    // Captions above their boxes: the column, not the drawn window.
    const [caption, from] = [await page.locator("#lblFromDate").boundingBox(),
                             await box(page, "From Date").boundingBox()];
    assert.ok(caption.y + caption.height <= from.y && from.width >= 320 - 40, JSON.stringify([caption, from]));
    // A message's text and OK are on the screen too.
    await fill(page, "bad", "", "1");
    await page.keyboard.press("Enter");
    const message = await page.getByRole("alertdialog").boundingBox();
    assert.ok(message.x >= 0 && message.x + message.width <= 320, JSON.stringify(message));
    assert.ok(parseFloat(await page.locator("#message-text").evaluate((p) => getComputedStyle(p).fontSize)) >= 16);
    await page.keyboard.press("Enter");
    await page.getByRole("button", { name: "About" }).click();
    // Every caption's text is drawn whole, inside its window, and apart from the others.
    const cut = await page.evaluate(() => {
      const shown = [...document.querySelectorAll(".control")]
        .filter((c) => c.tagName !== "INPUT" && c.tagName !== "IMG" && c.offsetParent);
      const extent = (c) => {
        const range = document.createRange();
        range.selectNodeContents(c);
        return range.getBoundingClientRect();
      };
      const faults = [];
      for (const c of shown) {
        const text = extent(c);
        const window = c.closest(".window").getBoundingClientRect();
        if (text.left < window.left || text.right > window.right) faults.push(`${c.id} outside`);
        if (c.tagName === "BUTTON" && c.scrollWidth > c.clientWidth + 1) faults.push(`${c.id} cut`);
        for (const other of shown) {
          if (other === c || other.closest(".window") !== c.closest(".window")) continue;
          const o = extent(other);
          const overlaps = text.left < o.right && o.left < text.right && text.top < o.bottom &&
                           o.top < text.bottom && text.width > 0;
          if (overlaps && !c.contains(other) && !other.contains(c)) faults.push(`${c.id} on ${other.id}`);
        }
      }
      return faults;
    });
    assert.deepEqual(cut, []);
    const smallest = await page.evaluate(() => Math.min(...[...document.querySelectorAll(".control")]
      .filter((c) => c.offsetParent && c.tagName !== "IMG")
      .map((c) => parseFloat(getComputedStyle(c).fontSize))));
    assert.ok(smallest >= 12, `smallest text ${smallest}px`);
    const about = await page.getByRole("dialog", { name: "About" }).boundingBox();
    assert.ok(about.x >= 0 && about.x + about.width <= 320, JSON.stringify(about));
    await context.close();
  });

  test("an accessibility scan finds nothing, with About and a message open", async () => {
    const require = createRequire(import.meta.url);
    const axe = await readFile(require.resolve("axe-core/axe.min.js"), "utf8");
    const { page, context } = await openPage(session.browser, session.server.url, { bypassCSP: true });
    const scan = async () => {
      await page.addScriptTag({ content: axe });
      return page.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`));
    };
    assert.deepEqual(await scan(), []);
    await page.getByRole("button", { name: "About" }).click();
    assert.deepEqual(await scan(), []);
    await page.getByRole("button", { name: "OK" }).click();
    await page.getByRole("textbox", { name: "Span" }).fill("x");
    await page.getByRole("textbox", { name: "To Date" }).fill("");
    await page.getByRole("button", { name: "Calculate" }).click();
    assert.deepEqual(await scan(), []);
    await context.close();
  });
});
