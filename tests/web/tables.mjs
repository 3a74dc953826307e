// The program's window tables and box table, as the page generator writes them beside the site
// (tables.json), so that the tests take the controls' order and names from the program instead of
// writing them out again.
import { readFileSync } from "node:fs";
import path from "node:path";

export const tables = JSON.parse(
  readFileSync(path.join(process.env.TESSAVEL_WEB_BUILD, "tables.json"), "utf8"));

// The controls that Tab visits after the window's first stop, each as `as` gives it (its element
// id in the main window is its name). After the last, Tab leaves the page for the browser's own
// controls, as it does on any page: a page that kept it would trap a keyboard user.
export function tabStopsAfterFirst(window, as = (control) => control.name) {
  const byName = new Map(window.controls.map((control) => [control.name, control]));
  return window.tabOrder.slice(1).map((name) => as(byName.get(name)));
}
