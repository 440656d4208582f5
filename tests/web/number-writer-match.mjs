// The WebAssembly build's number writer (web/compat's std::to_chars stand-in) against
// the native library's: tests/NumberWriterProbe.cpp built both ways prints the same
// edge values (zeros, infinities, NaNs, denormals, the largest doubles, every power of
// two, the decades, random bit patterns) and the two outputs must be the same bytes.
//   node tests/web/number-writer-match.mjs build/tests/number-writer-probe build-wasm/tests/number-writer-probe.js
import { spawnSync } from 'node:child_process';

const [native, wasm] = process.argv.slice(2);
if (!native || !wasm) {
  console.error('usage: number-writer-match.mjs NATIVE_PROBE WASM_PROBE_JS');
  process.exit(2);
}

const run = (command, args) => {
  const result = spawnSync(command, args, { encoding: 'utf8', maxBuffer: 256 << 20 });
  if (result.status !== 0) {
    console.error(`${command} ${args.join(' ')}: status ${result.status}\n${result.stderr}`);
    process.exit(1);
  }
  return result.stdout.split('\n');
};

const expected = run(native, []);
const actual = run(process.execPath, ['--no-experimental-fetch', wasm]);
let differing = 0;
for (let i = 0; i < Math.max(expected.length, actual.length); ++i) {
  if (expected[i] === actual[i]) continue;
  if (++differing <= 10) console.error(`native: ${expected[i]}\nwasm:   ${actual[i]}`);
}
if (differing > 0) {
  console.error(`number-writer-match: ${differing} of ${expected.length - 1} values written differently`);
  process.exit(1);
}
console.log(`number-writer-match: ${expected.length - 1} values written alike`);
