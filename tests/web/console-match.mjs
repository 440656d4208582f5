// web/sepic-node.mjs against the native sepic-cli on generated designs: for every
// command line (every command: reports in both encodings, JSON, report files, analyse,
// sweep and spice; faults, odd texts, odd separators, usage errors) and in locales
// whose decimal separator is taken or refused, the same stdout and stderr bytes, the
// same exit status and the same report file. Then the hostile runs, each under both
// consoles: a planted temporary link, a read-only or private report, a folder name
// that is not UTF-8 or holds terminal sequences, --open, a deleted working folder, a
// closed or full stdout.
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
// Taken ones mostly, and a few the option refuses (a digit, the exponent letter, a
// space, a line end, an escape).
const separators = ['.', ',', '·', '٫', '/', "'", 'ж', '5', 'E', ' ', '\n', '\x1b'];
const parts = ['L1', 'L2', 'Cp', 'Cout', 'Cin', 'ESR'];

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

// A part's text: a plausible value, or one the part rule refuses.
function part() {
  if (random() < 0.7) return (random() * 10 ** -Math.floor(random() * 7)).toPrecision(3);
  return pick(['0', '-1e-6', '+2.2e-5', 'abc', '', '1e400', 'nan', '1' + '0'.repeat(400), '1,5']);
}

function commandLine(index) {
  const args = [];
  for (const field of fields) {
    if (random() >= 0.4) continue;
    if (random() < 0.5) args.push(`--${field}`, text());
    else args.push(`--${field}=${text()}`);
  }
  const kind = index % 8;
  if (kind >= 4) {
    for (const name of parts) if (random() < 0.15) args.push(`--${name}`, part());
  }
  switch (kind) {
    case 0: args.push('--stdout'); break;
    case 1: args.push('--stdout', '--encoding', 'utf-8'); break;
    case 2: args.push('--json'); break;
    case 3: break;  // the report file
    case 4: args.unshift('analyse'); if (random() < 0.3) args.push('--json'); break;
    case 5: args.unshift('sweep'); args.push('--vin', pick(['9:36:4', '12:12:1', '36:9:3', '1e-5:3e-5:3', '9:x:2']));
      if (random() < 0.5) args.push('--json'); break;
    case 6: args.unshift('sweep'); args.push('--load', pick(['0.1:1:3', '0:1:2', '1:1:1'])); break;
    case 7: args.unshift('spice'); if (random() < 0.5) args.push('--vin', pick(['9', '+24', 'twelve', ''])); break;
  }
  const separatorTaken = kind < 2 || kind === 3 || (kind === 4 && !args.includes('--json'));
  if (separatorTaken && random() < 0.6) args.push('--decimal-separator', pick(separators));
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
  ['--decimal-separator', '\u{1F600}'],
  ['--decimal-separator', '\u{E0020}', '--lang', 'ru'],
  ['--bogus'],
  ['--F'],
  ['--F', '0', '--stdout'],
  ['--F', '0', '--json'],
  ['--Vin_min', '0', '--json'],
  ['--Vout', '1e308', '--Iout', '1e308', '--stdout'],
  ['--stdout', '--encoding', 'koi8'],
  ['--Vin_min', 'Привет', '--stdout', '--encoding', 'utf-8', '--decimal-separator', '€'],
  ['--encoding', ''],
  ['--dir', ''],
  ['analyse'],
  ['analyse', '--json'],
  ['analyse', '--help'],
  ['analyse', '--F', '0'],
  ['analyse', '--F', '0', '--json'],
  ['analyse', '--L1', '+6.8e-6', '--ESR', '+0'],
  ['analyse', '--decimal-separator', ',', '--json'],
  ['sweep'],
  ['sweep', '--json', '--vin', '9:36:5'],
  ['sweep', '--json', '--csv'],
  ['sweep', '--help'],
  ['spice'],
  ['spice', '--vin', '24', '--Cout', '1e-4'],
  ['spice', '--help'],
  ['spice', '--stdout'],
  // A zero figure clamped at 0 (the switch's current flows backwards at turn-off; a
  // Coss of -0) reads 0 from both, never -0.
  ['sweep', '--RL1=0.9194', '--RL2=9e15', '--Rsw', '3.1', '--Vd', '1e', '--F=3187', '--load', '0.1:1:3'],
  ['spice', '--Coss', '-0', '--Qgs', '1e-9', '--Vplateau', '4', '--Vdrive', '10', '--Rdrive', '2'],
  // --lang: the same texts from both consoles in each language, faults and refusals too.
  ['--stdout', '--lang', 'en'],
  ['--lang=en'],
  ['--stdout', '--encoding', 'utf-8', '--lang', 'ru'],
  ['--F', '0', '--stdout', '--lang', 'ru'],
  ['--F', '0', '--json', '--lang', 'en'],
  ['--lang', 'de'],
  ['--decimal-separator', '5', '--lang', 'ru'],
  ['analyse', '--lang', 'en', '--L1', '5e-6'],
  ['analyse', '--lang', 'ru', '--L1', 'abc'],
  ['analyse', '--json', '--lang', 'en', '--Cout', '1e-4'],
  ['sweep', '--lang', 'en', '--vin', '9:36:3'],
  ['spice', '--lang', 'ru', '--ESR', '-1'],
  ['loop', '--lang', 'en'],
  ['loop', '--lang', 'ru', '--pm', '100'],
  ['loop', '--lang', 'en', '--mode', 'current', '--rsense', '0.01'],
  // Values whose netlist numbers are not finite or are denormal: the same bytes, no crash.
  ['spice', '--loop', '--F', '1e300'],
  ['spice', '--loop', '--fc', '4.9e-324'],
  ['loop', '--fc', '4.9e-324'],
  ['tolerance', '--tol', 'L1=±20%', '--tol', 'Cout=-20%+80%', '--samples', '2000', '--json'],
  ['tolerance', '--tol', 'L1=±20%', '--ambient', '0:70', '--theta-sw', '20', '--Rds-tc', '2.2', '--samples', '500', '--csv'],
  ['tolerance', '--lang', 'en', '--tol', 'Rsw=-0%+9000%', '--dist', 'uniform', '--samples', '300'],
  ['tolerance', '--tol', 'L1=±100%'],
];

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'sepic-console-match-'));

// Locales for LC_ALL: the C locale, a real one with a comma, and made ones whose point
// the refusal rule replaces (the exponent letter, a digit, a line end, an escape).
// Both consoles read them from the C library's data, LOCPATH included.
const locales = ['C'];
const localeFolder = path.join(scratch, 'locales');
fs.mkdirSync(localeFolder);
function makeLocale(name, source) {
  const made = spawnSync('localedef', ['-f', 'UTF-8', '-i', source, path.join(localeFolder, name)]);
  if (made.status === 0 || fs.existsSync(path.join(localeFolder, name))) locales.push(name);
  else console.log(`note: localedef could not make ${name}; its cases were not run`);
}
makeLocale('ru_RU.UTF-8', 'ru_RU');
const cLocale = '/usr/share/i18n/locales/C';
if (fs.existsSync(cLocale)) {
  const text = fs.readFileSync(cLocale, 'utf8');
  for (const point of ['0045', '0035', '000A', '001B']) {
    const source = path.join(localeFolder, `p${point}`);
    fs.writeFileSync(source, text.replace(/^LC_NUMERIC$[\s\S]*?^END LC_NUMERIC$/m,
      `LC_NUMERIC\ndecimal_point "<U${point}>"\nthousands_sep ""\ngrouping -1\nEND LC_NUMERIC`));
    makeLocale(`p${point}.UTF-8`, source);
  }
}

// Runs one console; `shell` (optional) wraps the command line, which it finds in "$@".
function run(program, args, cwd, { locale = 'C', shell } = {}) {
  const command = program === native ? [native, ...args] : [process.execPath, nodeProgram, ...args];
  const env = { ...process.env, LC_ALL: locale, LOCPATH: localeFolder };
  const result = shell
    ? spawnSync('sh', ['-c', shell, 'sh', ...command], { cwd, env, maxBuffer: 1 << 24 })
    : spawnSync(command[0], command.slice(1), { cwd, env, maxBuffer: 1 << 24 });
  const report = path.join(cwd, 'sepic.txt');
  const file = fs.existsSync(report) ? fs.readFileSync(report) : null;
  fs.rmSync(report, { force: true });
  return { status: result.status, stdout: result.stdout, stderr: result.stderr, file };
}

let failures = 0;
function fail(message) {
  ++failures;
  console.error(message);
}

function compare(what, expected, actual, keys = ['status', 'stdout', 'stderr', 'file']) {
  for (const key of keys) {
    const a = expected[key];
    const b = actual[key];
    const same = Buffer.isBuffer(a) || Buffer.isBuffer(b) || a === null || b === null
      ? (a === null) === (b === null) && Buffer.compare(Buffer.from(a ?? ''), Buffer.from(b ?? '')) === 0
      : JSON.stringify(a) === JSON.stringify(b);
    if (!same) {
      fail(`DIFFERENT ${key} for ${what}:\n  native: ${JSON.stringify(String(a))}\n  wasm:   ${JSON.stringify(String(b))}`);
    }
  }
}

const cases = [...fixed];
for (let i = 0; i < count; ++i) cases.push(commandLine(i));
cases.forEach((args, index) => {
  const locale = index < fixed.length ? locales[index % locales.length] : pick(locales);
  const expected = run(native, args, scratch, { locale });
  const actual = run(nodeProgram, args, scratch, { locale });
  compare(`${JSON.stringify(args)} in ${locale}`, expected, actual);
});

// What a folder holds, by name: kind, permission bits and bytes (a link: its target).
function listing(folder) {
  const entries = {};
  for (const name of fs.readdirSync(folder, { encoding: 'buffer' })) {
    const full = Buffer.concat([Buffer.from(folder + '/'), name]);
    const status = fs.lstatSync(full);
    const key = name.toString('latin1');
    if (status.isSymbolicLink()) entries[key] = `link to ${path.relative(folder, fs.readlinkSync(full))}`;
    else if (status.isDirectory()) entries[key] = `folder ${(status.mode & 0o777).toString(8)}`;
    else entries[key] = `file ${(status.mode & 0o777).toString(8)} ${fs.readFileSync(full).toString('hex')}`;
  }
  return entries;
}

// Each hostile run in a fresh folder per console, prepared alike; then the same
// output, status and folder afterwards, and what must hold of it.
const hostile = [
  {
    what: 'a planted link among the temporaries reaches nothing',
    prepare: (d) => {
      fs.writeFileSync(path.join(d, 'victim'), 'keep');
      for (const name of ['.sepic.txt.tmp', `.sepic.txt.${process.pid}`, '.sepic.txt.sepic-tmp-AAAAAA']) {
        fs.symlinkSync(path.join(d, 'victim'), path.join(d, name));
      }
    },
    args: () => [],
    check: (d) => fs.readFileSync(path.join(d, 'victim'), 'utf8') === 'keep' && fs.statSync(path.join(d, 'sepic.txt')).isFile(),
  },
  {
    what: 'a read-only report is not replaced',
    prepare: (d) => {
      fs.writeFileSync(path.join(d, 'sepic.txt'), 'earlier');
      fs.chmodSync(path.join(d, 'sepic.txt'), 0o444);
    },
    args: () => [],
    check: (d, r) => r.status === 3 && fs.readFileSync(path.join(d, 'sepic.txt'), 'utf8') === 'earlier',
  },
  {
    what: 'a private report stays private',
    prepare: (d) => {
      fs.writeFileSync(path.join(d, 'sepic.txt'), 'earlier');
      fs.chmodSync(path.join(d, 'sepic.txt'), 0o600);
    },
    args: () => [],
    check: (d, r) => r.status === 0 && (fs.statSync(path.join(d, 'sepic.txt')).mode & 0o777) === 0o600,
  },
  {
    what: 'no temporaries are left',
    prepare: () => {},
    args: () => [],
    check: (d) => fs.readdirSync(d).join(' ') === 'sepic.txt',
  },
  {
    what: 'a folder name that is not UTF-8 names no other folder',
    prepare: (d) => {
      fs.mkdirSync(Buffer.from(`${d}/d\xff`, 'latin1'));
      fs.mkdirSync(path.join(d, 'd\ufffd'));
    },
    args: () => [],
    shell: 'exec "$@" --dir "$(printf "d\\377")"',
    // Natively the report goes into that folder; node can name files by text only, so
    // it refuses the name as the system refuses one it can't take.
    keys: [],
    check: (d, r, program) => fs.readdirSync(path.join(d, 'd\ufffd')).length === 0 &&
      (program === native ? r.status === 0 : r.status === 3 && r.stderr.toString().endsWith('\nIllegal byte sequence\n')),
  },
  {
    what: 'terminal sequences in a folder name reach the terminal escaped',
    prepare: (d) => fs.mkdirSync(path.join(d, 'a\x1b[31m\r')),
    args: (d) => ['--dir', path.join(d, 'a\x1b[31m\r')],
    check: (d, r) => r.status === 0 && !r.stdout.includes(0x1b) && !r.stdout.includes(0x0d),
  },
  {
    what: '--open says whether the report was opened',
    prepare: () => {},
    args: () => ['--open'],
    // Natively the desktop's viewer runs (or its failure is told); node says it has none.
    // The report and stdout are the same.
    keys: ['status', 'stdout', 'file'],
    check: (d, r, program) => r.status === 0 && (program === native || r.stderr.toString().includes('no viewer')),
    environment: { PATH: '/nonexistent' },
  },
  {
    what: 'a deleted working folder',
    prepare: (d) => fs.mkdirSync(path.join(d, 'gone')),
    args: () => [],
    shell: 'cd gone && rmdir ../gone && exec "$@"',
    check: (d, r) => r.status === 3 && r.stderr.toString().startsWith('sepic-cli: the working folder no longer exists') && !r.stderr.includes('./sepic.txt'),
  },
  {
    what: 'a closed stdout',
    prepare: () => {},
    args: () => ['--stdout'],
    shell: 'exec "$@" >&-',
    check: (d, r) => r.status === 3 && r.stderr.toString().includes('cannot write to standard output'),
  },
  {
    what: 'a closed stdout under analyse',
    prepare: () => {},
    args: () => ['analyse'],
    shell: 'exec "$@" >&-',
    check: (d, r) => r.status === 3,
  },
  {
    what: 'a full stdout',
    prepare: () => {},
    args: () => ['sweep', '--vin', '9:36:100'],
    shell: 'exec "$@" >/dev/full',
    check: (d, r) => r.status === 3 && r.stderr.toString().includes('No space left on device'),
  },
];

for (const run1 of hostile) {
  const results = [];
  for (const program of [native, nodeProgram]) {
    const folder = fs.mkdtempSync(path.join(scratch, 'hostile-'));
    run1.prepare(folder);
    const argv = run1.args(folder);
    const command = program === native ? [native, ...argv] : [process.execPath, nodeProgram, ...argv];
    const env = { ...process.env, LC_ALL: 'C', ...(run1.environment ?? {}) };
    const result = run1.shell
      ? spawnSync('sh', ['-c', run1.shell, 'sh', ...command], { cwd: folder, env })
      : spawnSync(command[0], command.slice(1), { cwd: folder, env });
    // Messages name the folder: the same name in both runs.
    const strip = (buffer) => Buffer.from(buffer.toString('latin1').split(folder).join('FOLDER'), 'latin1');
    const outcome = { status: result.status, stdout: strip(result.stdout), stderr: strip(result.stderr) };
    if (!run1.check(folder, result, program)) fail(`HOSTILE "${run1.what}" failed for ${program}: ${JSON.stringify(outcome.stderr.toString())}`);
    outcome.file = JSON.stringify(fs.existsSync(folder) ? listing(folder) : null);
    results.push(outcome);
    fs.chmodSync(folder, 0o700);
  }
  compare(`hostile "${run1.what}"`, results[0], results[1], run1.keys);
}

fs.rmSync(scratch, { recursive: true, force: true });
console.log(`${cases.length} command lines in ${locales.length} locales, ${hostile.length} hostile runs, ${failures} differences`);
process.exit(failures === 0 ? 0 : 1);
