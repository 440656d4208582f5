// The page's control loop in Debian's chromium, headless, one browser: for a table of
// designs, parts and loop settings given by link, the figures the loop view shows (the
// operating point, the targets, the crossover and margins achieved, the poles and
// zeros, the compensator's values and the warnings) are sepic-cli loop --json's, and
// its Bode table is sepic-cli loop --csv's; the settings go into the link and come
// back from it; a refused setting is told at its control in the console's words with
// the rest of the page in place; a point in discontinuous conduction or one the losses
// leave no solution says so instead of curves; axe-core finds no violation.
//   node tests/web/loop-page.test.mjs NATIVE_SEPIC_CLI OUT_DIR
// OUT_DIR is what web/build-page.mjs wrote (site/ and sepic.html).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serveSite } from './serve-site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(path.join(root, 'web', 'package.json'));
const { chromium } = require('playwright-core');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const [nativeArg, outArg] = process.argv.slice(2);
const native = path.resolve(nativeArg);
const { server, origin } = await serveSite(path.join(path.resolve(outArg), 'site'));
const browser = await chromium.launch({ executablePath: process.env.SEPIC_CHROMIUM ?? '/usr/bin/chromium', headless: true });
const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 1280, height: 900 } });
let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) ++failures;
}

// The module computes the loop in WebAssembly, whose libm rounds a few functions
// differently from the native one: figures agree to about 1e-15, and a loop refined
// by bisection to its tolerance much closer than this.
const kClose = 1e-9;
const close = (a, b) => (a === null || b === null ? a === b : a === b || Math.abs(a - b) <= kClose * Math.max(Math.abs(a), Math.abs(b)));

// The console's loop for the same link, in the page's language (Russian, the
// browser's here): its JSON (or CSV), status and first error line.
function consoleLoop(link, format = '--json', language = 'ru') {
  const args = ['loop', format, '--lang', language];
  for (const [name, text] of Object.entries(link)) args.push(`--${name}`, text);
  const run = spawnSync(native, args, { env: { ...process.env, LC_ALL: 'C' } });
  const stdout = run.stdout.toString();
  return { status: run.status, out: run.status === 0 && format === '--json' ? JSON.parse(stdout) : stdout, error: run.stderr.toString().split('\n')[0] };
}
// The words a console's usage error gives after the option, as the page tells them
// after the setting's name: "fc takes a number in Hz, not abc".
const consoleWords = (error) => error.replace(/^sepic-cli: --/, '');

const loopSettled = '#loop[data-state]:not([data-state="busy"])';
// A page opened on a link (the design, its parts and the loop settings), which
// computes at once.
async function openLink(link) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(`${origin}/#${new URLSearchParams({ ...link, sep: '.' })}`);
  await loopInSight(page);
  return { page, problems };
}
// The loop's module comes, and the loop is designed, once the view comes into sight.
async function loopInSight(page) {
  await page.waitForSelector('#loop:not([hidden])');
  check(await page.$eval('#loop', (view) => view.dataset.state === 'busy' && view.querySelector('canvas') === null),
    'the loop waits, undesigned, until its view comes into sight');
  await page.$eval('#loop', (view) => view.scrollIntoView());
  await page.waitForSelector(loopSettled);
}
// A control changed as a user does it, and the view settled again.
async function setControl(page, name, text) {
  if (await page.$eval(`#loop-${name}`, (control) => control.tagName === 'SELECT')) await page.selectOption(`#loop-${name}`, text);
  else {
    await page.fill(`#loop-${name}`, text);
    await page.dispatchEvent(`#loop-${name}`, 'change');
  }
  await page.waitForSelector(loopSettled);
}

// What the view shows, with the exact figures its cells keep.
function shownLoop(page) {
  return page.evaluate(() => {
    const figures = {};
    for (const cell of document.querySelectorAll('#loop [data-figure]')) figures[cell.dataset.figure] = Number(cell.dataset.value);
    const roots = (kind) => [...document.querySelectorAll(`#loop tr[data-kind="${kind}"]`)].map((row) => ({
      f: Number(row.cells[1].dataset.value),
      Q: row.cells[2].dataset.value === 'null' ? null : Number(row.cells[2].dataset.value),
      rhp: row.dataset.rhp === 'true',
    }));
    const bode = [...document.querySelectorAll('#loop .loop-table tbody tr')].map((row) => [...row.cells].map((cell) => Number(cell.dataset.value)));
    return {
      state: document.getElementById('loop').dataset.state,
      figures,
      type: Number(document.querySelector('#loop .loop-compensator')?.dataset.type),
      poles: roots('pole'),
      zeros: roots('zero'),
      closed: roots('closed'),
      stable: document.querySelector('#loop .loop-verdict')?.dataset.stable,
      warnings: [...document.querySelectorAll('#loop .loop-warnings li')].map((item) => item.dataset.quantity),
      bode,
      charts: document.querySelectorAll('#loop canvas').length,
      schematic: document.querySelectorAll('#loop .loop-schematic svg text').length,
    };
  });
}

// The view's figures against the console's JSON (null where the console has none).
function compareWithConsole(shown, json, what) {
  const expected = {
    'operating_point.Vin': json.operating_point.Vin, 'operating_point.Iout': json.operating_point.Iout, 'operating_point.D': json.operating_point.D,
    'operating_point.R': json.operating_point.R, 'operating_point.Vout': json.operating_point.Vout,
    'target.fc': json.target.fc, 'target.pm': json.target.pm,
    'achieved.fc': json.fc, 'achieved.pm': json.pm, 'achieved.gm': json.gm, 'achieved.boost': json.boost,
    'achieved.rhp_zero': json.rhp_zero,
    ...(json.fgm === null ? {} : { 'achieved.fgm': json.fgm }),
    ...Object.fromEntries(Object.entries(json.modulator).map(([name, value]) => [`modulator.${name}`, value])),
  };
  for (const group of ['compensator', 'exact']) {
    const values = group === 'compensator' ? json.compensator : json.compensator.exact;
    for (const [name, value] of Object.entries(values)) if (name !== 'type' && name !== 'exact') expected[`${group}.${name}`] = value;
  }
  // A figure the view shows as "—" keeps NaN, where the console has null.
  const shownFigure = (name) => (Number.isNaN(shown.figures[name]) ? null : shown.figures[name]);
  const wrong = Object.entries(expected).filter(([name, value]) => shownFigure(name) === undefined || !close(shownFigure(name), value));
  check(wrong.length === 0, `${what}: the figures are the console's (${wrong.map(([name, value]) => `${name} ${shown.figures[name]} / ${value}`).join('; ')})`);
  check(shown.type === json.compensator.type, `${what}: a Type ${json.compensator.type} compensator, as the console's (${shown.type})`);
  const sameRoots = (a, b) => a.length === b.length && a.every((root, i) => close(root.f, b[i].f) && close(root.Q, b[i].Q) && root.rhp === b[i].rhp);
  check(sameRoots(shown.poles, json.poles) && sameRoots(shown.zeros, json.zeros),
    `${what}: the poles and zeros are the console's (${JSON.stringify([shown.poles, shown.zeros])})`);
  check(sameRoots(shown.closed, json.closed_loop_poles) && shown.stable === String(json.stable),
    `${what}: the closed-loop poles and their verdict are the console's (${JSON.stringify([shown.closed, shown.stable])})`);
  const warned = json.warnings.map((w) => w.quantity);
  check(JSON.stringify(shown.warnings) === JSON.stringify(warned), `${what}: the warnings are the console's (${shown.warnings} / ${warned})`);
}

// The Bode table against the console's CSV: f, then Gp, Gc, T and Gvd in dB and degrees.
function compareBode(shown, csv, what) {
  const [header, ...lines] = csv.trim().split('\r\n');
  const names = header.split(',');
  const columns = ['f', 'Gp_dB', 'Gp_deg', 'Gc_dB', 'Gc_deg', 'T_dB', 'T_deg', 'Gvd_dB', 'Gvd_deg'].map((name) => names.indexOf(name));
  const rows = lines.map((line) => line.split(',').map(Number));
  const wrong = rows.findIndex((row, r) => !shown.bode[r] || columns.some((c, i) => !close(shown.bode[r][i], row[c])));
  check(shown.bode.length === rows.length && wrong < 0, `${what}: the Bode table is loop --csv's, ${rows.length} frequencies F/1000 to F/2 (${shown.bode.length} rows; first differing row ${wrong})`);
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

try {
  // Designs, parts and settings by link: the figures and the Bode data are the console's.
  const designs = [
    { what: 'the defaults', link: {} },
    { what: 'peak current mode', link: { mode: 'current', rsense: '0.01', fc: '4000', pm: '55' } },
    { what: 'Type II in voltage mode at 11 V and 80 % load, another design and L1',
      link: { Vin_min: '9', F: '300000', L1: '2.2e-5', type: '2', vramp: '2.5', vin: '11', load: '0.8', vref: '2.5' } },
    { what: 'a crossover beyond what the plant allows', link: { fc: '40000', pm: '70' } },
  ];
  let first = null;
  for (const { what, link } of designs) {
    const { page, problems } = await openLink(link);
    const shown = await shownLoop(page);
    const json = consoleLoop(link);
    check(shown.state === 'designed' && json.status === 0, `${what}: designed (${shown.state})`);
    compareWithConsole(shown, json.out, what);
    compareBode(shown, consoleLoop(link, '--csv').out, what);
    check(shown.charts === 2 && shown.schematic >= 12, `${what}: two Bode plots and the compensator's drawing (${shown.charts}, ${shown.schematic} labels)`);
    check(problems.length === 0, `${what}: no console error ${problems.join('; ')}`);
    if (first) await page.close();
    else first = page;
  }
  check(close((await shownLoop(first)).figures['achieved.pm'], consoleLoop({}).out.pm), 'the page started with the defaults');
  check((await axeViolations(first)).length === 0, `axe-core: no violation with a loop ${await axeViolations(first)}`);

  // The settings go into the link and come back from it, a choice among them.
  {
    const page = first;
    await setControl(page, 'mode', 'current');
    await setControl(page, 'rsense', '0.02');
    await setControl(page, 'fc', '5000');
    const link = await page.getAttribute('#designLink', 'href');
    const hash = new URLSearchParams(link.split('#')[1]);
    check(hash.get('mode') === 'current' && hash.get('rsense') === '0.02' && hash.get('fc') === '5000' && hash.get('Vin_min') === '12',
      `the settings are in the link beside the design (${link.split('#')[1]})`);
    const again = await context.newPage();
    await again.goto(link);
    await loopInSight(again);
    const restored = await Promise.all(['mode', 'rsense', 'fc', 'pm'].map((name) => again.inputValue(`#loop-${name}`)));
    check(JSON.stringify(restored) === JSON.stringify(['current', '0.02', '5000', '']), `the link restores the settings (${restored})`);
    const shown = await shownLoop(again);
    compareWithConsole(shown, consoleLoop({ mode: 'current', rsense: '0.02', fc: '5000' }).out, 'the restored settings');
    check(await again.isHidden('#loop-vramp'), 'in current mode the voltage mode\'s ramp is not asked for');
    await again.close();
    await setControl(page, 'fc', '');
    await setControl(page, 'rsense', '');
    await setControl(page, 'mode', 'voltage');
  }

  // A refused setting: told at its control in the console's words; the report, the
  // stage and the other settings stay.
  {
    const page = first;
    const refusals = [
      { name: 'fc', text: 'abc' },
      { name: 'fc', text: '125000' },  // F/2
      { name: 'pm', text: '90' },
      { name: 'vref', text: '25' },  // Vout
      { name: 'load', text: '-1' },
      { name: 'vin', text: '12 W' },
      { name: 'vin', text: '12,5' },  // "," is not this page's separator
    ];
    for (const { name, text } of refusals) {
      await setControl(page, name, text);
      const told = await page.textContent(`#loop-${name}-problem`);
      const expected = consoleWords(consoleLoop({ [name]: text }).error);
      check(told === expected, `${name} "${text}": the page and the console say the same ("${told}" / "${expected}")`);
      check((await page.getAttribute(`#loop-${name}`, 'aria-invalid')) === 'true' && (await shownLoop(page)).state === 'refused' &&
        (await page.isVisible('#loopMessage')) && (await page.$$('#loop canvas')).length === 0, `${name} "${text}": marked at its control, no curve`);
      check((await page.textContent('#report')).includes('Vin_min=12') && (await page.isVisible('#ratings')) && (await page.isVisible('#chartLoad canvas')),
        `${name} "${text}": the report and the stage stay`);
      await setControl(page, name, '');
    }
    check((await shownLoop(page)).state === 'designed' && (await page.textContent('#loop-fc-problem')) === '', 'an emptied setting designs the loop again');
    // The page's rule for numbers: its separator (here ".", from the link) or the point,
    // SI prefixes and units in either language; each designs as the plain number does.
    const plain = [{ name: 'fc', text: '5k', value: '5000' }, { name: 'fc', text: '5 кГц', value: '5000' },
      { name: 'vin', text: '12.5 В', value: '12.5' }, { name: 'load', text: '800m', value: '0.8' }, { name: 'pm', text: '55°', value: '55' }];
    for (const { name, text, value } of plain) {
      await setControl(page, name, text);
      const shown = await shownLoop(page);
      check(shown.state === 'designed' && (await page.textContent(`#loop-${name}-problem`)) === '', `${name} "${text}" is taken (${shown.state})`);
      compareWithConsole(shown, consoleLoop({ [name]: value }).out, `${name} "${text}" as ${value}`);
      await setControl(page, name, '');
    }
    // Current mode without the sense resistance names the one it needs.
    await setControl(page, 'mode', 'current');
    check((await page.textContent('#loop-rsense-problem')) === consoleWords(consoleLoop({ mode: 'current' }).error), 'current mode without rsense is told at rsense');
    check((await axeViolations(page)).length === 0, `axe-core: no violation with a refused setting ${await axeViolations(page)}`);
    await setControl(page, 'mode', 'voltage');
  }

  // A link that names a parameter twice takes the first of each, whoever reads it (the
  // design, the separator, the language, a part, a loop setting), and a long text is cut
  // as typing it would be: the fields to their 10 characters, a part and a setting to
  // what their boxes take; the address written back holds the same.
  {
    const page = await context.newPage();
    const long = '1'.repeat(300000);  // three of them: within the browser's 2 MB address
    await page.goto(`${origin}/#Vin_min=9&Vin_min=10&sep=.&sep=,&lang=en&lang=ru&fc=3000&fc=4000&L1=2.2e-5&L1=3.3e-5` +
      `&Vin_typ=${long}&Cout=${long}&pm=${long}`);
    await loopInSight(page);
    const shown = await Promise.all(['#Edit1', '#separator', '#loop-fc', '#part-L1', '#Edit2', '#part-Cout', '#loop-pm']
      .map((id) => page.inputValue(id)));
    const language = await page.evaluate(() => document.documentElement.lang);
    check(JSON.stringify(shown.slice(0, 4)) === JSON.stringify(['9', '.', '3000', '2.2e-5']) && language === 'en',
      `a parameter given twice takes its first value, for every parameter (${shown.slice(0, 4)}, ${language})`);
    const lengths = shown.slice(4).map((text) => text.length);
    const problems = (await page.$$eval('.problem, #readings, #status', (nodes) => nodes.map((node) => node.textContent))).join('');
    check(lengths[0] === 10 && lengths[1] > 10 && lengths[1] <= 40 && lengths[2] === lengths[1] && problems.length < 4000,
      `a long text is cut as its control cuts typing (${lengths}), and no text on the page echoes it whole (${problems.length} characters)`);
    const hash = new URLSearchParams((await page.getAttribute('#designLink', 'href')).split('#')[1]);
    check(hash.getAll('fc').join() === '3000' && hash.getAll('L1').join() === '2.2e-5' && hash.getAll('lang').join() === 'en' &&
      hash.get('pm').length === lengths[2], `the address written back names each once, as read (${[...hash.keys()].length} names)`);
    await page.close();
  }

  // A link's texts for the choices that are none of them: each told at its control.
  {
    const { page } = await openLink({ mode: 'sideways', type: '4' });
    for (const name of ['mode', 'type']) {
      const told = await page.textContent(`#loop-${name}-problem`);
      const expected = consoleWords(consoleLoop({ [name]: name === 'mode' ? 'sideways' : '4' }).error);
      check(told === expected, `a link's ${name}: the console's words at its control ("${told}" / "${expected}")`);
    }
    await page.close();
  }

  // No loop at the point: discontinuous conduction, or no solution at that source voltage.
  {
    const page = first;
    await setControl(page, 'load', '0.01');
    const discontinuous = consoleLoop({ load: '0.01' });
    const message = await page.textContent('#loopMessage');
    check((await shownLoop(page)).state === 'discontinuous' && message.includes('прерывистого тока') && message.includes(consoleWords(discontinuous.error).replace(/^load /, '')) &&
      (await page.$$('#loop canvas')).length === 0 && discontinuous.status === 2, `light load: the discontinuous point says so instead of curves ("${message}")`);
    check((await axeViolations(page)).length === 0, `axe-core: no violation at a discontinuous point ${await axeViolations(page)}`);
    await setControl(page, 'load', '');
    await setControl(page, 'vin', '0.5');
    const infeasible = consoleLoop({ vin: '0.5' });
    const told = await page.textContent('#loopMessage');
    check((await shownLoop(page)).state === 'infeasible' && infeasible.status === 1 && told.includes(infeasible.error) && told.includes('Aa_min') &&
      (await page.$$('#loop canvas')).length === 0, `a source voltage the losses leave no solution at says so instead of curves ("${told}")`);
    await setControl(page, 'vin', '');
    check((await shownLoop(page)).state === 'designed', 'and the loop comes back with the setting emptied');
  }
  // In English, the loop's words are the console's --lang en ones.
  {
    const { page } = await openLink({ lang: 'en', fc: '125000' });
    const told = await page.textContent('#loop-fc-problem');
    const expected = consoleWords(consoleLoop({ fc: '125000' }, '--json', 'en').error);
    check(told === expected && /^[\x20-\x7e]*$/.test(told), `in English, a refused setting in the console's English words ("${told}" / "${expected}")`);
    check((await page.textContent('#loopTitle')) !== '' && !/[\u0400-\u04ff]/.test(await page.textContent('#loop')), 'in English, the loop view holds no Russian word');
  }
} finally {
  await browser.close();
  server.close();
}
console.log(failures === 0 ? 'all loop page checks passed' : `${failures} loop page checks failed`);
process.exit(failures === 0 ? 0 : 1);
