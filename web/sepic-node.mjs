#!/usr/bin/env node
// The console calculator on the WebAssembly core: the same options, output bytes and
// exit statuses as sepic-cli (the report file is written here, in JavaScript, since the
// module reaches no file system).
//   node web/sepic-node.mjs --stdout --Vin_min 9        (after scripts/package-web or the web build)
// SEPIC_CORE_DIR names the folder holding sepic-core.js and sepic-core.wasm; by default
// the web build's (build-wasm/web) or dist/web of scripts/package-web.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(here);

function coreDirectory() {
  const candidates = [process.env.SEPIC_CORE_DIR, path.join(root, 'build-wasm', 'web'), path.join(root, 'dist', 'web')];
  for (const candidate of candidates) {
    if (candidate && fs.existsSync(path.join(candidate, 'sepic-core.wasm'))) return path.resolve(candidate);
  }
  process.stderr.write('sepic-node: the WebAssembly core is not built; run scripts/package-web first\n');
  process.exit(3);
}

// The decimal separator of the locale the environment names, as the native console
// reads it: the C and POSIX locales write ".".
function localeSeparator() {
  let name = '';
  for (const variable of ['LC_ALL', 'LC_NUMERIC', 'LANG']) {
    if (process.env[variable]) {
      name = process.env[variable];
      break;
    }
  }
  if (name === '' || name === 'C' || name === 'POSIX' || name.startsWith('C.')) return '.';
  const tag = name.split(/[.@]/)[0].replace('_', '-');
  try {
    const part = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  } catch {
    return '.';
  }
}

function writeOut(stream, bytes) {
  if (bytes.length === 0) return;
  try {
    fs.writeSync(stream, bytes);
  } catch (error) {
    if (stream === 1) {
      fs.writeSync(2, `sepic-cli: cannot write to standard output: ${error.message}\n`);
      process.exit(3);
    }
  }
}

// The report replaces sepic.txt whole: a temporary file beside it, then a rename.
function writeReport(directory, bytes) {
  const folder = fs.realpathSync(path.resolve(directory));
  const target = path.join(folder, 'sepic.txt');
  const temporary = path.join(folder, `.sepic.txt.${process.pid}`);
  try {
    fs.writeFileSync(temporary, bytes);
    fs.renameSync(temporary, target);
  } catch (error) {
    fs.rmSync(temporary, { force: true });
    throw error;
  }
  return target;
}

const dir = coreDirectory();
const require = createRequire(import.meta.url);
const createSepicCore = require(path.join(dir, 'sepic-core.js'));
const core = await createSepicCore({ wasmBinary: fs.readFileSync(path.join(dir, 'sepic-core.wasm')) });

const encoded = Buffer.concat(process.argv.slice(2).flatMap((a, i) => (i > 0 ? [Buffer.from([0]), Buffer.from(a)] : [Buffer.from(a)])));
const pointer = core._malloc(encoded.length + 1);
core.HEAPU8.set(encoded, pointer);
const status = core._sepic_console(pointer, encoded.length, process.argv.length - 2, localeSeparator().charCodeAt(0));
core._free(pointer);
const part = (index) => Buffer.from(core.HEAPU8.subarray(core._sepic_part(index), core._sepic_part(index) + core._sepic_part_size(index)));

if (status === -1) {
  let target = path.join(path.resolve(part(3).toString()), 'sepic.txt');
  try {
    target = writeReport(part(3).toString(), part(2));
  } catch (error) {
    writeOut(2, Buffer.concat([part(1), Buffer.from(`${target}\n${error.message}\n`)]));
    process.exit(3);
  }
  writeOut(1, Buffer.concat([part(0), Buffer.from(`${target}\n`)]));
  process.exit(0);
}
writeOut(1, part(0));
writeOut(2, part(1));
process.exit(status);
