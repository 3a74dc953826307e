// The core in WebAssembly gives the very answers of the native core: the same generated cases
// (every road, the errors, typed forms, fractions, nonsense) through both, compared line by line,
// for the Calculate command and for the Span in calendar terms.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const native = process.env.TESSAVEL_NATIVE_LINES;
const wasm = process.env.TESSAVEL_WASM_LINES;
const CASES = 120000;

// The cases come from the one generator of the core's checks (tests/differential/cases.py): its
// labelled cases and box texts of every kind, nonsense included.
const GENERATOR = fileURLToPath(new URL("../differential/cases.py", import.meta.url));

function cases(kind) {
  const result = spawnSync("/usr/bin/python3", [GENERATOR, kind, String(CASES)],
                           { encoding: "utf8", maxBuffer: 1 << 28 });
  assert.equal(result.status, 0, result.stderr);
  return result.stdout;
}

function run(command, args, input) {
  const result = spawnSync(command, args, { input, encoding: "utf8", maxBuffer: 1 << 28 });
  assert.equal(result.status, 0, result.stderr);
  return result.stdout.split("\n");
}

// The native core is the default preset's build: without it the comparison is skipped, and says so.
const nativeBuilt = existsSync(native);
if (!nativeBuilt) console.log(`SKIP: ${native} is not built (cmake --build --preset default)`);

const kinds = { "--describe-span": "describe-span", "--read-date": "read-date" };
for (const mode of [[], ["--describe-span"], ["--read-date"]]) {
  test(`the WebAssembly core answers as the native one ${mode[0] ?? "(Calculate)"}`,
       { skip: !nativeBuilt }, () => {
    const input = cases(kinds[mode[0]] ?? "calculate");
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
