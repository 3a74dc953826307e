// The core in WebAssembly gives the very answers of the native core: the same generated cases
// (every road, the errors, typed forms, fractions, nonsense) through both, compared line by line,
// for the Calculate command and for the Span in calendar terms.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";

const native = process.env.TESSAVEL_NATIVE_LINES;
const wasm = process.env.TESSAVEL_WASM_LINES;
const CASES = 120000;

// A small seeded generator (mulberry32), so that every run checks the same cases.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const NAMES = ["January", "February", "March", "April", "May", "June", "July", "August",
               "September", "October", "November", "December"];

function cases(next) {
  const pick = (list) => list[Math.floor(next() * list.length)];
  const int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  const two = (n) => String(n).padStart(2, "0");
  const date = () => {
    const y = pick([int(100, 9999), int(1900, 2100), int(0, 99), int(9990, 10005), int(95, 105)]);
    const m = pick([int(1, 12), int(0, 13)]);
    const d = pick([int(1, 28), int(29, 31), int(0, 32)]);
    switch (int(0, 9)) {
      case 0: return `${two(m)}/${two(d)}/${String(y).padStart(4, "0")}`;
      case 1: return `${m}/${d}/${y}`;
      case 2: return `${y}-${two(m)}-${two(d)}`;
      case 3: return `${MONTHS[(m + 11) % 12]} ${d} ${y}`;
      case 4: return `${NAMES[(m + 11) % 12]} ${d}, ${y}`;
      case 5: return `${d}-${MONTHS[(m + 11) % 12].toUpperCase()}-${y}`;
      case 6: return ` ${m}.${d}.${y} `;
      case 7: return `${two(m)}${two(d)}${y}`;
      case 8: return pick(["", " ", "abc", "12x01x1997", "Dec 1", "1/2/3", "\u00e9t\u00e9", "02/30/1997"]);
      default: return `${m} ${d}`;
    }
  };
  const span = () => {
    switch (int(0, 8)) {
      case 0: return String(int(-4000000, 4000000));
      case 1: return String(int(-800, 800));
      case 2: return (next() * 2000 - 1000).toFixed(int(1, 9));
      case 3: return String((int(-20000, 20000) + 0.5) / 1440);
      case 4: return `${int(1, 999)},${String(int(0, 999)).padStart(3, "0")}`;
      case 5: return `${(next() * 10).toFixed(2)}e${int(-5, 7)}`;
      case 6: return pick(["", " ", "x", "nan", "inf", "1e400", "-0", "0x10", "1,00", ".5", "5."]);
      case 7: return String(-int(0, 1000) - 0.999999);
      default: return "0";
    }
  };
  const lines = [];
  for (let i = 0; i < CASES; ++i) {
    const road = int(0, 4);
    const texts = [date(), date(), span()];
    if (road < 3) texts[road] = "";  // the box that Calculate fills in
    lines.push(texts.join("\t"));
  }
  return lines.join("\n") + "\n";
}

function run(command, args, input) {
  const result = spawnSync(command, args, { input, encoding: "utf8", maxBuffer: 1 << 28 });
  assert.equal(result.status, 0, result.stderr);
  return result.stdout.split("\n");
}

for (const mode of [[], ["--describe-span"]]) {
  test(`the WebAssembly core answers as the native one ${mode[0] ?? "(Calculate)"}`, () => {
    const input = cases(random(mode.length ? 20261213 : 19971201));
    const mine = run(native, mode, input);
    const theirs = run(process.execPath, ["--no-experimental-fetch", wasm, ...mode], input);
    assert.equal(mine.length, CASES + 1);
    assert.equal(theirs.length, mine.length);
    const lines = input.split("\n");
    const differences = [];
    for (let i = 0; i < mine.length; ++i)
      if (mine[i] !== theirs[i]) differences.push(`${JSON.stringify(lines[i])}: ${mine[i]} / ${theirs[i]}`);
    assert.deepEqual(differences.slice(0, 10), []);
    // The cases reach every outcome: results, each message, the beep.
    const shown = new Set(mine.map((line) => line.split("\t")[3]));
    if (!mode.length)
      for (const outcome of ["-", "BEEP", "Too many fields missing!", "The From Date is in error",
                             "The To Date is in error", "The span that you entered is invalid"])
        assert.ok(shown.has(outcome), `no case gives ${outcome}`);
  });
}
