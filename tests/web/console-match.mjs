// web/sepic-node.mjs against the native sepic-cli on generated designs: for every
// command line (reports in both encodings, JSON, report files, faults, odd texts,
// usage errors), the same stdout and stderr bytes, the same exit status and the same
// report file.
//   node tests/web/console-match.mjs NATIVE_SEPIC_CLI [COUNT]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const native = path.resolve(process.argv[2] ?? path.join(root, 'build', 'cli', 'sepic-cli'));
const count = Number(process.argv[3] ?? 160);
const nodeProgram = path.join(root, 'web', 'sepic-node.mjs');

// A small fixed-seed generator, so that a failure repeats.
let seed = 0x5e91c;
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}
const pick = (list) => list[Math.floor(random() * list.length)];

const fields = ['Vin_min', 'Vin_typ', 'Vin_max', 'Vout', 'dVout', 'Iout', 'RL1', 'RL2', 'Rsw', 'Rcp', 'Vd', 'Gcp', 'F'];
const separators = ['.', ',', '·', '٫', '/', "'", 'ж'];

// A field text: usually a plausible number, sometimes a fault or an odd text.
function text() {
  const kind = random();
  if (kind < 0.55) {
    const value = (random() * 10 ** Math.floor(random() * 7 - 2)).toPrecision(1 + Math.floor(random() * 8));
    return random() < 0.3 ? value.replace('.', ',') : value;
  }
  return pick([
    '0', '', '-0', '-5', '1e308', '1e-320', '9e15', '-697336818189303424', 'abc', '12abc', ' 12', '1,5,5', 'Ом', '١٢',
    '1e', '+.5', '.', 'nan', 'inf', '0x10', '1.7976931348623157e308', '123456789012345678901234567890', '3,3',
  ]);
}

function commandLine(index) {
  const args = [];
  for (const field of fields) {
    if (random() >= 0.4) continue;
    if (random() < 0.5) args.push(`--${field}`, text());
    else args.push(`--${field}=${text()}`);
  }
  const mode = index % 4;
  if (mode === 0) args.push('--stdout');
  if (mode === 1) args.push('--stdout', '--encoding', 'utf-8');
  if (mode === 2) args.push('--json');
  if (random() < 0.7) args.push('--decimal-separator', pick(separators));
  return args;
}

const fixed = [
  [],
  ['--stdout'],
  ['--json'],
  ['--help'],
  ['--version'],
  [''],
  ['--stdout', '--json'],
  ['--decimal-separator', '5'],
  ['--decimal-separator', ' '],
  ['--decimal-separator', 'E'],
  ['--decimal-separator', '-'],
  ['--decimal-separator', '\t'],
  ['--decimal-separator', ',,'],
  ['--bogus'],
  ['--F'],
  ['--F', '0', '--stdout'],
  ['--F', '0', '--json'],
  ['--Vin_min', '0', '--json'],
  ['--Vout', '1e308', '--Iout', '1e308', '--stdout'],
  ['--stdout', '--encoding', 'koi8'],
  ['--Vin_min', 'Привет', '--stdout', '--encoding', 'utf-8', '--decimal-separator', '€'],
];

function run(program, args, cwd) {
  const command = program === native ? [native, args] : [process.execPath, [nodeProgram, ...args]];
  const result = spawnSync(command[0], command[1], { cwd, env: { ...process.env, LC_ALL: 'C' }, maxBuffer: 1 << 24 });
  const report = path.join(cwd, 'sepic.txt');
  const file = fs.existsSync(report) ? fs.readFileSync(report) : null;
  fs.rmSync(report, { force: true });
  return { status: result.status, stdout: result.stdout, stderr: result.stderr, file };
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'sepic-console-match-'));
let failures = 0;
const cases = [...fixed];
for (let i = 0; i < count; ++i) cases.push(commandLine(i));
for (const args of cases) {
  const expected = run(native, args, scratch);
  const actual = run(nodeProgram, args, scratch);
  for (const key of ['status', 'stdout', 'stderr', 'file']) {
    const same = key === 'status' ? expected[key] === actual[key] : Buffer.compare(expected[key] ?? Buffer.alloc(0), actual[key] ?? Buffer.alloc(0)) === 0 && (expected[key] === null) === (actual[key] === null);
    if (!same) {
      ++failures;
      console.error(`DIFFERENT ${key} for ${JSON.stringify(args)}:\n  native: ${JSON.stringify(String(expected[key]))}\n  wasm:   ${JSON.stringify(String(actual[key]))}`);
    }
  }
}
fs.rmSync(scratch, { recursive: true, force: true });
console.log(`${cases.length} command lines, ${failures} differences`);
process.exit(failures === 0 ? 0 : 1);
