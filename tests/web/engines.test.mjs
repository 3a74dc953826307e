// The table of cases (cases.mjs) in one browser engine, named by TESSAVEL_ENGINE: chromium,
// firefox or webkit. A browser for each colour scheme, started when a case first needs it; every
// case in a window of its own.
import { after, describe, test } from "node:test";

import { cases } from "./cases.mjs";
import { engines } from "./engines.mjs";
import { serveSite, sitePolicy } from "./support.mjs";

const engine = process.env.TESSAVEL_ENGINE;
if (!engines[engine]) throw new Error(`TESSAVEL_ENGINE is ${engine}: chromium, firefox or webkit`);

const sessions = {};
const servers = [];
const serve = async (pages = {}, reports = null) => {
  const server = await serveSite(sitePolicy, pages, reports);
  servers.push(server);
  return server;
};
const server = await serve();

after(async () => {
  for (const session of Object.values(sessions)) await (await session).close();
  for (const s of servers) s.close();
});

// TESSAVEL_CASE, when set, runs only the cases whose names hold it (to look into one).
const only = process.env.TESSAVEL_CASE;

describe(`the page in ${engine}`, () => {
  for (const c of cases.filter((c) => !only || c.name.includes(only))) {
    // WebKitGTK gives pages the language of the system's installed locales, and the test
    // machine installs none but C: the cases in another language run in the other two engines.
    const skip = c.language && c.language !== "en-US" && engine === "webkit" &&
                 "WebKitGTK takes its language from installed locales";
    test(c.name, { skip }, async () => {
      const scheme = c.scheme ?? "light";
      const language = c.language ?? "en-US";
      sessions[`${scheme} ${language}`] ??= engines[engine]({ dark: scheme === "dark", language });
      const session = await sessions[`${scheme} ${language}`];
      const tabs = [];
      const open = async (url, window) => {
        const tab = await session.open(url, window);
        tabs.push(tab);
        return tab;
      };
      try {
        await c.run.call(c, { engine, server, serve, open });
      } finally {
        for (const tab of tabs) await tab.close().catch(() => {});
      }
    });
  }
});
