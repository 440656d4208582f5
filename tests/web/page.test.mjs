// The page in Debian's chromium, headless, driven by playwright-core, at a desk size and
// at a phone's 390 x 844: it loads with no console error and no request off its origin;
// Enter in a field computes and shows the result in the page (a press downloads
// nothing, the download buttons give the native console's bytes); a fault opens the
// error box, which keeps the keyboard's focus, names the quantity in the status line
// and marks the old results stale; fields show how their texts were read; the parts
// take the console's rule and words (one table run through both) and SI prefixes; a
// link computes at once; a press before the module is ready is answered; phones get
// one column with the button in reach; axe-core finds no violation; the service worker
// reloads the page offline; print shows the results without the controls; the one-file
// edition works from a file:// address.
//   node tests/web/page.test.mjs NATIVE_SEPIC_CLI OUT_DIR [SCREENSHOT.png]
// OUT_DIR is what web/build-page.mjs wrote (site/ and sepic.html).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL, fileURLToPath } from 'node:url';
import { serveSite } from './serve-site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(path.join(root, 'web', 'package.json'));
const { chromium } = require('playwright-core');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const [nativeArg, outArg, screenshot] = process.argv.slice(2);
const native = path.resolve(nativeArg);
const outDir = path.resolve(outArg);
const site = path.join(outDir, 'site');

const { server, origin } = await serveSite(site);

const browser = await chromium.launch({ executablePath: process.env.SEPIC_CHROMIUM ?? '/usr/bin/chromium', headless: true });
let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) ++failures;
}

const kDesk = { width: 1280, height: 900 };
const kPhone = { width: 390, height: 844 };

// A fresh page that records console errors, page errors, requests off `allowedOrigin`
// (null: off the page's own file) and downloads.
async function openPage(url, allowedOrigin, { locale = 'ru-RU', viewport = kDesk, waitReady = true, route = null } = {}) {
  const context = await browser.newContext({ acceptDownloads: true, locale, viewport, hasTouch: viewport === kPhone });
  if (route) await context.route(...route);
  const page = await context.newPage();
  const problems = [];
  const downloads = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('download', (download) => downloads.push(download));
  page.on('request', (request) => {
    const address = request.url();
    if (address.startsWith('data:') || address.startsWith('blob:')) return;
    if (allowedOrigin === null ? !address.startsWith(url.split('#')[0]) : new URL(address).origin !== allowedOrigin) {
      problems.push(`request off the origin: ${address}`);
    }
  });
  await page.goto(url);
  if (waitReady) await page.waitForSelector('html[data-ready="true"]');
  return { page, context, problems, downloads };
}

function nativeRun(args) {
  return spawnSync(native, args, { env: { ...process.env, LC_ALL: 'C' } });
}
function nativeReport(fields, separator, encoding = 'cp1251', language = 'ru') {
  const args = ['--stdout', '--decimal-separator', separator, '--encoding', encoding, '--lang', language];
  for (const [name, text] of Object.entries(fields)) args.push(`--${name}`, text);
  return nativeRun(args).stdout;
}

// The default texts with `edits` over them, typed, the separator set, and Enter pressed
// in `enterIn` (a field id, or Button1 for the button); waits for the status line to
// say how it went.
async function press(page, edits, separator, enterIn = 'Edit1') {
  const form = JSON.parse(await page.textContent('#form-description'));
  const typed = Object.fromEntries(form.fields.map((field, i) => [`Edit${i + 1}`, field.defaultText]));
  for (const [id, text] of Object.entries({ ...typed, ...edits })) await page.fill(`#${id}`, text);
  await page.fill('#separator', separator);
  await page.evaluate(() => { document.getElementById('status').dataset.kind = 'pressing'; });
  await page.focus(`#${enterIn}`);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#status:not([data-kind="pressing"])');
  return page.getAttribute('#status', 'data-kind');
}

async function downloadBytes(page, id) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(`#${id}`)]);
  return { bytes: fs.readFileSync(await download.path()), name: download.suggestedFilename() };
}

// axe-core's violations on the page as it is now (rule ids and where).
async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// A few words of each language the stage's checks look for.
const kStageWords = {
  ru: { unitW: 'Вт', region: 'Прерывистый ток', boundary: 'Граница непрерывного тока', discontinuous: 'прерывистый', note: 'КПД учитывает все потери' },
  en: { unitW: 'W', region: 'Discontinuous conduction', boundary: 'Continuous conduction boundary', discontinuous: 'discontinuous', note: 'The efficiency counts every loss' },
};
// The page's figures to four significant digits with the decimal comma, as it shows them.
const shown = (value) => String(Number(value.toPrecision(4))).replace('.', ',');

// The default design's stage (computed with "," as the separator) against the native
// console: the stacked bars at Vin_min, Vin_typ and Vin_max have a segment for each
// loss kind that burns anything, stacked as high as the console's total, named with its
// unit in the legend and given as a table; the efficiency against load starts at 1 % of
// Iout and goes on through the light-load points, which the legend names as a shaded
// region with its boundary, and its first point is the console's.
async function checkStageCharts(page, language) {
  const words = kStageWords[language];
  const analysis = JSON.parse(nativeRun(['analyse', '--json']).stdout);
  // The totals and the figures beside them (a bound, the light-load band) are no kind.
  const notKinds = ['P_total', 'KPD_total', 'Psw_off_bound', 'P_total_valley', 'P_total_peak'];
  const burning = Object.keys(analysis.losses[0]).filter((name) => !notKinds.includes(name)
    && analysis.losses.some((losses) => losses[name] > 0));
  const bars = await page.$$eval('#chartLosses rect[data-loss]', (rects) => rects.map((rect) => ({
    loss: rect.dataset.loss, x: Number(rect.getAttribute('x')), height: Number(rect.getAttribute('height')),
  })));
  const stacks = [...new Set(bars.map((bar) => bar.x))].map((x) => bars.filter((bar) => bar.x === x));
  check(stacks.length === 3 && stacks.every((stack) => JSON.stringify(stack.map((bar) => bar.loss)) === JSON.stringify(burning)),
    `${language}: a stacked bar per source voltage with a segment per loss kind that burns anything (${burning})`);
  const heights = stacks.map((stack) => stack.reduce((sum, bar) => sum + bar.height, 0));
  check(heights.length === 3 && heights.every((height, i) => Math.abs(height / heights[0] - analysis.losses[i].P_total / analysis.losses[0].P_total) < 0.01),
    `${language}: the bars stand as high as the console's totals (${heights.map((h) => h.toFixed(1))})`);
  const barLegend = await page.$$eval('#chartLosses .legend li', (items) => items.map((item) => item.textContent));
  check(burning.every((name) => barLegend.some((text) => text.includes(`(${name}), ${words.unitW}`))), `${language}: the bars' legend names each kind with its unit (${barLegend.join(' | ')})`);
  const totalRow = await page.$$eval('#chartLosses tbody tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent))
    .find((cells) => cells[0].includes('(P_total)')));
  check(JSON.stringify(totalRow?.slice(1)) === JSON.stringify(analysis.losses.map((losses) => shown(losses.P_total))), `${language}: the bars' table gives the console's totals (${totalRow})`);
  check((await page.getAttribute('#chartLosses svg rect:not([data-loss])', 'fill')) === '#ffffff', `${language}: the bars' plot area is white`);

  const loadRows = await page.$$eval('#chartLoad tbody tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  const [header] = await page.$$eval('#chartLoad thead tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  const efficiency = header.findIndex((text) => text.includes('KPD_total'));
  const light = loadRows.filter((cells) => cells.at(-1) === words.discontinuous);
  const sweep = nativeRun(['sweep', '--csv', '--vin', '12.5:12.5:1', '--load', '0.01:0.01:1']).stdout.toString().trim().split('\n');
  const firstPoint = Object.fromEntries(sweep[0].split(',').map((name, i) => [name, sweep[1].split(',')[i]]));
  check(loadRows.length === 60 && loadRows[0][0] === shown(0.05) && loadRows[0][efficiency] === shown(Number(firstPoint.KPD_total)),
    `${language}: the efficiency starts at 1 % of Iout with the console's figure (${loadRows[0]?.slice(0, efficiency + 1)} / ${firstPoint.KPD_total})`);
  check(light.length > 0 && loadRows.every((cells) => cells[efficiency] !== '—') && loadRows.slice(0, light.length).every((cells) => cells.at(-1) === words.discontinuous),
    `${language}: the efficiency goes on through the ${light.length} light-load points, which come first`);
  const loadLegend = await page.textContent('#chartLoad .legend');
  check(loadLegend.includes(words.region) && loadLegend.includes(words.boundary), `${language}: the load chart's legend names the light-load region and its boundary (${loadLegend})`);
  check((await page.textContent('#chartLoad .note')).startsWith(words.note), `${language}: the chart says what the efficiency counts`);
}

try {
  // Loads clean; the window's parts are there; a press computes in the page.
  {
    const { page, context, problems, downloads } = await openPage(`${origin}/`, origin);
    check(problems.length === 0, `loads with no console error and no request off its origin ${problems.join('; ')}`);
    check((await page.title()) === 'Расчет параметров SEPIC', 'the caption is the window title');
    check((await page.$$('h1')).length === 1 && (await page.textContent('h1')) === 'Расчет параметров SEPIC', 'one h1, the caption');
    check((await page.$$('input[id^="Edit"]')).length === 13 && (await page.inputValue('#Edit13')) === '250000', 'thirteen fields with their default texts');
    check((await page.textContent('#Button1')) === 'Ок', 'the button is "Ок"');
    check((await page.inputValue('#separator')) === ',', 'the separator comes from the browser locale (ru-RU: ",")');
    check((await axeViolations(page)).length === 0, `axe-core: no violation before a result ${await axeViolations(page)}`);

    // Enter in a field (or on the button) shows the native console's report in the page;
    // the download buttons give its bytes, and the UTF-8 copy; nothing downloads by itself.
    const cases = [
      { edits: {}, fields: {}, separator: ',', enterIn: 'Button1' },
      { edits: { Edit1: '9', Edit6: '2,5', Edit13: '300000' }, fields: { Vin_min: '9', Iout: '2,5', F: '300000' }, separator: '.', enterIn: 'Edit6' },
      { edits: { Edit4: '1e2', Edit7: 'abc', Edit11: '-0.7' }, fields: { Vout: '1e2', RL1: 'abc', Vd: '-0.7' }, separator: '·', enterIn: 'separator', status: 'warn' },
    ];
    for (const { edits, fields, separator, enterIn, status = 'done' } of cases) {
      const kind = await press(page, edits, separator, enterIn);
      const what = `${JSON.stringify(fields)} with "${separator}", Enter in ${enterIn}`;
      check(kind === status && !(await page.isVisible('#dialog')), `a press shows the result with no box, warning where a field reads otherwise (${what})`);
      const expected = nativeReport(fields, separator);
      check((await page.textContent('#report')) === new TextDecoder('windows-1251').decode(expected), `the report shown is sepic-cli's (${what})`);
      const file = await downloadBytes(page, 'download');
      check(file.name === 'sepic.txt' && Buffer.compare(file.bytes, expected) === 0, `"download" saves sepic-cli --stdout's bytes as sepic.txt (${what})`);
      const utf8 = await downloadBytes(page, 'download-utf8');
      check(Buffer.compare(utf8.bytes, nativeReport(fields, separator, 'utf-8')) === 0, `the UTF-8 copy is sepic-cli --encoding utf-8's (${what})`);
    }
    check(downloads.length === 6, `only the buttons download (${downloads.length} downloads for 3 presses and 6 clicks)`);
    check((await axeViolations(page)).length === 0, `axe-core: no violation with a result ${await axeViolations(page)}`);

    // The stage at work: the table, the parts in use with units and the two charts,
    // each with named series, the light-load region and the efficiency's note in its
    // legend, and its figures as a table.
    await press(page, {}, ',');
    await page.waitForSelector('html[data-charts="3"]');
    check((await page.textContent('#ratings')).length > 100, 'the stage at work shows its table');
    check(/^\d+(\.\d+)? µH$/.test(await page.inputValue('#part-L1')), `a part in use shows with its unit (${await page.inputValue('#part-L1')})`);
    const inked = await page.evaluate(() => [...document.querySelectorAll('#chartLoad canvas, #chartVin canvas')].map((canvas) => {
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let dark = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i + 3] > 0 && pixels[i] + pixels[i + 1] + pixels[i + 2] < 600) ++dark;
      return dark;
    }));
    check(inked.length === 2 && inked.every((dark) => dark > 500), `both line charts are drawn (${inked} inked pixels)`);
    await checkStageCharts(page, 'ru');
    // A fault: the error box, the status line naming the quantity, the old results stale.
    const before = await page.textContent('#report');
    const kind = await press(page, { Edit13: '0' }, '.');
    const consoleFault = nativeRun(['--stdout', '--lang', 'ru', '--F', '0']).stderr.toString().split('\n')[0];
    check(kind === 'fault' && (await page.textContent('#dialogText')).startsWith(`${consoleFault}\nCp\n\n`), `a fault shows the error box with the console's text and the quantity (${consoleFault})`);
    check((await page.textContent('#status')).includes('Cp') && await page.isVisible('#stale'), 'the status line names the quantity and the old results are marked stale');
    check((await page.textContent('#report')) === before && (await page.isDisabled('#download')), 'the old report stays, marked, and can\'t be downloaded');
    check((await axeViolations(page)).length === 0, `axe-core: no violation with the box open ${await axeViolations(page)}`);
    // The box keeps the keyboard: Tab and Shift+Tab stay in it; Esc closes it, Enter too.
    for (const key of ['Tab', 'Tab', 'Shift+Tab']) await page.keyboard.press(key);
    check((await page.evaluate(() => document.activeElement.id)) === 'dialogOk', 'Tab stays in the box');
    await page.keyboard.press('Escape');
    check(!(await page.isVisible('#dialog')) && (await page.evaluate(() => document.activeElement.id)) === 'Edit13', 'Esc closes the box and puts the focus in the field to change (F)');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#dialog[open]');
    await page.keyboard.press('Enter');
    check(!(await page.isVisible('#dialog')), 'Enter closes the box');

    // How each field's text was read, where that differs from what was typed.
    const readings = [
      { text: 'abc', shown: '0' },
      { text: '12abc', shown: '12' },
      { text: '1,5', shown: null },
      { text: '1e1', shown: null },
      { text: ' 7', shown: '7' },
    ];
    for (const { text, shown } of readings) {
      await press(page, { Edit7: text }, '.');
      // RL1 of 12 ohm leaves the design no solution: its box is closed before the next press.
      if (await page.isVisible('#dialog')) {
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.activeElement?.id === 'Edit1');  // the box gives the focus back
      }
      const list = await page.textContent('#readings');
      const told = list.includes('RL1') ? list : null;
      check(shown === null ? told === null : told !== null && told.includes(`прочитано как ${shown}`), `"${text}" in RL1 ${shown === null ? 'reads as typed' : `is shown read as ${shown}`} (${list})`);
    }

    // A refused separator is told and computes nothing.
    await page.fill('#separator', '5');
    check((await page.textContent('#separatorProblem')).includes('не может быть цифрой'), `a digit separator is refused in the page's language (${await page.textContent('#separatorProblem')})`);
    await page.focus('#separator');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#dialog[open]');
    check((await page.textContent('#status')).includes('не может быть цифрой'), 'a press with it says why in the status line');
    await page.keyboard.press('Escape');
    // The box gives the focus back in a task of its own: typing before that would land there.
    await page.waitForFunction(() => document.activeElement?.id === 'separator');

    // The address round-trips a design.
    await page.fill('#Edit7', '0,05');  // RL1 of 7 ohm above leaves no solution, which keeps the link
    await page.fill('#Edit2', '13,25');
    await page.fill('#Edit12', '3');
    await page.fill('#separator', ',');
    check(!(await page.getAttribute('#designLink', 'href')).includes('Vin_typ=13%2C25'), 'an edit changes the link only at the press');
    await page.focus('#Edit2');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('designLink').href.includes('Vin_typ=13%2C25'));
    const link = await page.getAttribute('#designLink', 'href');
    const second = await openPage(link, origin);
    const reopened = [await second.page.inputValue('#Edit2'), await second.page.inputValue('#Edit12'), await second.page.inputValue('#separator')];
    check(JSON.stringify(reopened) === JSON.stringify(['13,25', '3', ',']), `the address round-trips the design (${reopened} from ${link})`);
    await second.context.close();
    check(problems.length === 0, `no console error after use ${problems.join('; ')}`);
    await context.close();
  }

  // The language: English where the browser prefers no Russian (the window's words, the
  // English report and the stage as the console writes them in English), a switch that
  // says every text again in the other language and recomputes, the choice in the link;
  // axe-core clean in English before and with a result.
  {
    const { page, context, problems } = await openPage(`${origin}/`, origin, { locale: 'en-US' });
    const english = await page.evaluate(() => [document.documentElement.lang, document.title, document.getElementById('Button1').textContent,
      document.getElementById('Label1').textContent, document.getElementById('language').value]);
    check(JSON.stringify(english) === JSON.stringify(['en', 'SEPIC parameter calculation', 'OK', 'Vin_min (V)', 'en']), `an en-US browser gets the page in English (${english})`);
    check((await axeViolations(page)).length === 0, `axe-core in English: no violation before a result ${await axeViolations(page)}`);
    await press(page, {}, '.');
    const golden = fs.readFileSync(path.join(root, 'tests', 'data', 'default-report-en.txt'));
    const file = await downloadBytes(page, 'download');
    check(Buffer.compare(file.bytes, golden) === 0, 'the English page saves the English report\'s bytes (tests/data/default-report-en.txt)');
    const rows = (await page.textContent('#report')).split('\r\n');
    check(rows[0] === 'SEPIC parameters' && rows.includes('Vin_min=12 Minimum voltage'), `the English report's rows are on screen (${rows.slice(0, 3)})`);
    await press(page, {}, ',');
    await page.waitForSelector('html[data-charts="3"]');
    const table = nativeRun(['analyse', '--lang', 'en', '--decimal-separator', ',']).stdout.toString();
    check((await page.textContent('#ratings')) === table, 'the stage\'s table is the console\'s English one');
    await checkStageCharts(page, 'en');
    check((await axeViolations(page)).length === 0, `axe-core in English: no violation with a result ${await axeViolations(page)}`);

    // The switch: every text again in Russian, the design recomputed, the link told.
    await page.evaluate(() => { document.getElementById('status').dataset.kind = 'pressing'; });
    await page.selectOption('#language', 'ru');
    await page.waitForSelector('#status[data-kind="done"]');
    await page.waitForSelector('html[data-charts="3"]');
    const russian = await page.evaluate(() => [document.documentElement.lang, document.title, document.getElementById('Button1').textContent,
      document.getElementById('Label6').textContent, document.getElementById('Hint6').textContent, document.getElementById('stageTitle').textContent]);
    check(JSON.stringify(russian) === JSON.stringify(['ru', 'Расчет параметров SEPIC', 'Ок', 'Iout (А)', 'Максимальный ток на выходе СЕПИК (А)', 'Режим работы']),
      `the switch says the window's texts in Russian, its slips mended (${russian})`);
    check((await page.textContent('#report')) === new TextDecoder('windows-1251').decode(nativeReport({}, ',')), 'and recomputes the Russian report');
    check((await page.textContent('#status')).startsWith('Расчет выполнен') && (await page.textContent('#chartLosses h3')).startsWith('Потери по видам')
      && (await page.textContent('#ratings')) === nativeRun(['analyse', '--lang', 'ru', '--decimal-separator', ',']).stdout.toString(), 'the status, the charts and the table are in Russian');
    await checkStageCharts(page, 'ru');
    const link = await page.getAttribute('#designLink', 'href');
    check(link.includes('lang=ru'), `the link keeps the language (${link})`);
    check((await axeViolations(page)).length === 0, `axe-core after the switch: no violation ${await axeViolations(page)}`);
    await context.close();
    // A link's language wins over the browser's.
    const linked = await openPage(`${origin}/#lang=en`, origin);
    check((await linked.page.evaluate(() => document.documentElement.lang)) === 'en' && (await linked.page.textContent('#status')).startsWith('Enter the parameters'),
      'a link with lang=en opens in English in a Russian browser, and computes nothing by itself');
    await linked.context.close();
    check(problems.length === 0, `no console error in either language ${problems.join('; ')}`);
  }

  // The parts: the console's rule and words for the same texts (the page's message is
  // the part's name and the console's words after its option), SI prefixes and units
  // beside; a refused part is told at the part and the stage stays.
  {
    const { page, context } = await openPage(`${origin}/`, origin);
    await press(page, {}, '.');
    await page.waitForSelector('html[data-charts="3"]');
    const parts = [
      { part: 'L1', text: '0' },
      { part: 'L1', text: 'abc' },
      { part: 'L1', text: '+nan' },
      { part: 'L1', text: '-1e-6' },
      { part: 'Cout', text: 'inf' },
      { part: 'Cout', text: '1e999' },
      { part: 'ESR', text: '-0.01' },
      { part: 'ESR', text: '0' },
      { part: 'Cp', text: '2.2e-5' },
    ];
    for (const { part, text } of parts) {
      await page.fill(`#part-${part}`, text);
      await page.dispatchEvent(`#part-${part}`, 'change');
      const told = await page.textContent(`#problem-${part}`);
      const console = nativeRun(['analyse', '--lang', 'ru', `--${part}`, text]);
      const consoleWords = console.status === 0 ? '' : console.stderr.toString().split('\n')[0].replace(`sepic-cli: --${part} `, `${part} `);
      check(told === consoleWords, `${part} "${text}": the page and the console say the same ("${told}" / "${consoleWords}")`);
      check(!(await page.isHidden('#stage')) && (await page.textContent('#ratings')).length > 100, `${part} "${text}": the stage stays on screen`);
      await page.fill(`#part-${part}`, '');
      await page.dispatchEvent(`#part-${part}`, 'change');
    }
    const prefixes = [
      { part: 'Cp', text: '22u', table: '22 мкФ' },
      { part: 'Cp', text: '4.7µ', table: '4,7 мкФ' },
      { part: 'L1', text: '10 µH', table: '10 мкГн' },
      { part: 'Cin', text: '10n', table: '10 нФ' },
      { part: 'ESR', text: '1m', table: '1 мОм' },
      // The page's separator, Cyrillic prefixes and units, and the page's own writing.
      { part: 'Cp', text: '4,7u', table: '4,7 мкФ' },
      { part: 'L1', text: '22 мкГн', table: '22 мкГн' },
      { part: 'L1', text: '6,731\u00A0мкГн', table: '6,731 мкГн' },
      { part: 'Cout', text: '100мк', table: '100 мкФ' },
      { part: 'ESR', text: '5 мОм', table: '5 мОм' },
    ];
    await page.fill('#separator', ',');
    for (const { part, text, table } of prefixes) {
      await page.fill(`#part-${part}`, text);
      await page.dispatchEvent(`#part-${part}`, 'change');
      const ratings = await page.textContent('#ratings');
      const line = ratings.split('\n').find((row) => row.trim().startsWith(`${part} `)) ?? '';
      check(line.includes(table) && (await page.textContent(`#problem-${part}`)) === '', `"${text}" for ${part} reads as ${table} (${line.trim()})`);
      check((await page.getAttribute('#designLink', 'href')).includes(`${part}=${encodeURIComponent(text).replace(/%20/g, '+')}`), `"${text}" for ${part} goes into the address`);
      await page.fill(`#part-${part}`, '');
      await page.dispatchEvent(`#part-${part}`, 'change');
    }
    await context.close();
  }

  // A link computes at once and downloads nothing; its texts obey the fields' limits;
  // refused parts are told at the part and the stage stays.
  {
    const link = `${origin}/#Vin_min=10&F=25000000000000&L1=-1e-6&ESR=0&Cout=abc&sep=.&lang=en`;
    const { page, context, problems, downloads } = await openPage(link, origin);
    await page.waitForSelector('#status[data-kind="done"]');
    check((await page.inputValue('#Edit13')) === '2500000000', `a link's text is cut to the field's length (${await page.inputValue('#Edit13')})`);
    check((await page.textContent('#report')).includes('Vin_min=10'), 'a link computes at once');
    check((await page.textContent('#problem-L1')) === 'L1 must be above 0' && (await page.textContent('#problem-Cout')).startsWith('Cout takes a number'), 'a link\'s refused parts are told at the part');
    check(!(await page.isHidden('#stage')), 'the stage stays on screen with refused parts');
    await page.waitForTimeout(300);
    check(downloads.length === 0 && problems.length === 0, `opening a link downloads nothing ${problems.join('; ')}`);
    await context.close();
  }

  // A NUL in a link's text (a field's, a part's) is that text's alone: it can't shift the
  // texts after it into other fields.
  {
    const { page, context } = await openPage(`${origin}/#Vin_min=12%00&Vin_typ=12.5&Vin_max=13&L1=1%00u&sep=.&lang=en`, origin);
    await page.waitForSelector('#status[data-kind="warn"]');  // Vin_min reads as 12, not as typed
    const report = await page.textContent('#report');
    const expected = nativeReport({ Vin_min: '12\uFFFD', Vin_typ: '12.5', Vin_max: '13' }, '.', 'utf-8', 'en').toString();
    check(report.replace(/\r?\n/g, '\n') === expected.replace(/\r?\n/g, '\n'), 'a NUL in a link\'s field shifts no other field');
    check((await page.textContent('#problem-L1')) !== '' && (await page.textContent('#problem-L2')) === '', 'a NUL in a link\'s part is told at that part alone');
    await context.close();
  }

  // What is on screen is what was computed: an edit marks every result out of date, in
  // words, until the next press; the download, the print and the link stay those of the
  // design computed; a field read otherwise than typed, or contradicting another, is a
  // warning at the field and in the status; a fault names the field to change. axe-core
  // is clean in each state, in both languages.
  for (const language of ['ru', 'en']) {
    const words = {
      ru: { stale: 'Устарело', read: 'F: «250k» — прочитано как 250 Гц; вероятно, имелось в виду 250000 Гц', above: 'Vin_min выше, чем Vin_typ',
        iout: 'Iout: «2mA» — прочитано как 2 А; вероятно, имелось в виду 0,002 А', change: 'Измените Vin_min', printed: 'Исходные данные расчета' },
      en: { stale: 'Out of date', read: 'F: «250k» — read as 250 Hz; probably meant 250000 Hz', above: 'Vin_min is above Vin_typ',
        iout: 'Iout: «2mA» — read as 2 A; probably meant 0,002 A', change: 'Change Vin_min', printed: 'The design\'s inputs' },
    }[language];
    const { page, context, problems } = await openPage(`${origin}/#lang=${language}`, origin);
    await press(page, {}, ',');
    await page.waitForSelector('html[data-charts="3"]');
    const link = await page.getAttribute('#designLink', 'href');
    await page.fill('#Edit1', '14');
    const marked = await page.$$eval('.result', (views) => views.filter((view) => !view.hidden).map((view) => [view.id, 'stale' in view.dataset]));
    check(marked.length >= 2 && marked.every(([, stale]) => stale) && (await page.getAttribute('#status', 'data-kind')) === 'stale'
      && (await page.textContent('#stale')).startsWith(words.stale), `${language}: an edit marks every result out of date (${marked})`);
    const markText = await page.$eval('#report', (view) => getComputedStyle(view, '::before').content);
    check(markText.includes(words.stale), `${language}: each result says it in words (${markText})`);
    check((await page.getAttribute('#designLink', 'href')) === link, `${language}: the edit leaves the link that of the design computed`);
    const file = await downloadBytes(page, 'download');
    check(Buffer.compare(file.bytes, nativeReport({}, ',', 'cp1251', language)) === 0, `${language}: the download is still the computed design's report`);
    check((await axeViolations(page)).length === 0, `${language}: axe-core: no violation with stale results ${await axeViolations(page)}`);
    await page.emulateMedia({ media: 'print' });
    const printed = await page.textContent('#printInputs');
    check(printed.includes(words.printed) && printed.includes('Vin_min') && !printed.includes('14') && (await page.textContent('#printLink')).includes('Vin_min=12&'),
      `${language}: the print gives the computed design's inputs and link, not the edit (${printed.slice(0, 60)})`);
    await page.emulateMedia({ media: 'screen' });

    // At the press: Vin_min above Vin_typ is said at both fields; the results are current.
    check((await press(page, { Edit1: '14' }, ',')) === 'warn', `${language}: Vin_min above Vin_typ computes with a warning`);
    const readings = await page.textContent('#readings');
    const noteIds = (await page.getAttribute('#Edit1', 'aria-describedby')).split(' ').slice(1);
    check(readings.includes(words.above) && (await page.textContent('#status')).includes(words.above) && noteIds.length === 1
      && (await page.getAttribute('#Edit2', 'aria-describedby')).includes(noteIds[0]) && !(await page.isVisible('#stale')),
    `${language}: the contradiction is said at both fields and in the status (${readings})`);
    check((await page.getAttribute('#designLink', 'href')).includes('Vin_min=14'), `${language}: the press takes the link along`);

    // 250k in F and 2mA in Iout: read by the window's rule, with what was probably meant.
    check((await press(page, { Edit13: '250k', Edit6: '2mA' }, ',')) === 'warn', `${language}: a prefixed F is not plainly "calculated"`);
    const status = await page.textContent('#status');
    check(status.includes(words.read) && status.includes(words.iout) && (await page.textContent('#readings')).includes(words.read),
      `${language}: the status and the field say how F and Iout were read and what was meant (${status})`);
    check(/(Freq|F)=250 /.test(await page.textContent('#report')), `${language}: the value read stays the window's (250 Hz)`);
    check((await axeViolations(page)).length === 0, `${language}: axe-core: no violation with warnings ${await axeViolations(page)}`);

    // An empty Vin_min faults in Ai_min: the fault names Vin_min and marks it.
    check((await press(page, { Edit1: '' }, ',')) === 'fault', `${language}: an empty Vin_min faults`);
    check((await page.textContent('#status')).includes(words.change) && (await page.getAttribute('#Edit1', 'aria-invalid')) === 'true'
      && (await page.textContent('#dialogText')).includes(words.change), `${language}: the fault names the field to change (${await page.textContent('#status')})`);
    check((await axeViolations(page)).length === 0, `${language}: axe-core: no violation with the fault's box ${await axeViolations(page)}`);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
    check((await press(page, { Edit4: '-12' }, ',')) === 'fault' && (await page.textContent('#status')).includes(language === 'ru' ? 'Vout: нужно значение больше 0' : 'Vout takes a value above 0'),
      `${language}: a negative Vout is said at the field (${await page.textContent('#status')})`);
    check(problems.length === 0, `${language}: no console error ${problems.join('; ')}`);
    await context.close();
  }

  // The window is typeable before the module is ready; a press then is answered once it is.
  {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const route = ['**/sepic-page.wasm', async (r) => { await held; await r.continue(); }];
    const { page, context } = await openPage(`${origin}/`, origin, { waitReady: false, route });
    await page.waitForSelector('#Edit1');
    await page.evaluate(() => {
      window.submits = 0;
      document.addEventListener('submit', () => { window.submits += 1; }, true);
    });
    await page.fill('#Edit1', '10');
    await page.focus('#Edit1');
    await page.keyboard.press('Enter');
    check((await page.getAttribute('#status', 'data-kind')) === 'wait' && (await page.textContent('#report')) === '', 'a press before the module is ready is told to wait');
    check(await page.isVisible('#status'), 'the result column, shown after the window\'s first frame, is there without the module');
    release();
    await page.waitForSelector('#status[data-kind="done"]');
    check((await page.textContent('#report')).includes('Vin_min=10'), 'and is answered when the module is ready');
    await page.focus('#Edit2');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('status').dataset.kind === 'done');
    check(await page.evaluate(() => window.submits === 0 && location.search === ''),
      'a press, early or not, is taken from the click: the form is never submitted (which lays the page out first)');
    await context.close();
  }

  // The report comes from the first module alone: with the second one held back, a
  // press shows the report and says the stage is on its way; the stage is filled from
  // the second module once it comes.
  {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const route = ['**/sepic-stage.wasm', async (r) => { await held; await r.continue(); }];
    const { page, context, problems } = await openPage(`${origin}/`, origin, { route });
    await press(page, { Edit1: '10' }, ',');
    check((await page.textContent('#report')).includes('Vin_min=10') && (await page.isVisible('#stageWaiting'))
      && (await page.textContent('#ratings')) === '', 'the report shows before the second module, which the stage waits for');
    release();
    await page.waitForSelector('html[data-charts="3"]');
    check(!(await page.isVisible('#stageWaiting')) && (await page.textContent('#ratings')) === nativeRun(['analyse', '--lang', 'ru', '--decimal-separator', ',', '--Vin_min', '10']).stdout.toString(),
      'the second module fills the stage of the design on screen');
    check(problems.length === 0, `no console error ${problems.join('; ')}`);
    await context.close();
  }

  // Keyboard only: Tab from the start reaches the first field; typing and Enter compute.
  {
    const { page, context } = await openPage(`${origin}/`, origin);
    let focused = '';
    for (let i = 0; i < 5 && focused !== 'Edit1'; ++i) {
      await page.keyboard.press('Tab');
      focused = await page.evaluate(() => document.activeElement.id);
    }
    check(focused === 'Edit1', 'Tab reaches the first field');
    const hinted = await page.waitForSelector('#hint', { state: 'visible', timeout: 2000 }).then(() => true, () => false);
    check(hinted && (await page.textContent('#hint')) === 'Минимальное напряжение источника (В)', 'a focused field shows its hint');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('11');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#status[data-kind="done"]');
    check((await page.textContent('#report')).includes('Vin_min=11'), 'typing and Enter compute');
    // The result follows the window for the keyboard too: from "Ок" to the download in a few stops.
    await page.focus('#Button1');
    let stops = 0;
    for (focused = ''; focused !== 'download' && stops < 40; ++stops) {
      await page.keyboard.press('Tab');
      focused = await page.evaluate(() => document.activeElement.id);
    }
    check(focused === 'download' && stops <= 5, `Tab reaches the download from "Ок" in ${stops} stops`);
    await context.close();
  }

  // A phone: one column, 40 px targets, the button in reach wherever the page is
  // scrolled, long lines scroll inside their boxes, hints on tap; axe-core clean.
  {
    const { page, context } = await openPage(`${origin}/`, origin, { viewport: kPhone });
    const inView = async () => page.$eval('#Button1', (b) => {
      const box = b.getBoundingClientRect();
      return box.top >= 0 && box.bottom <= innerHeight && box.height >= 40;
    });
    check(await inView(), 'the button is on screen at the top');
    const boxes = await page.$$eval('input[id^="Edit"]', (edits) => edits.map((e) => e.getBoundingClientRect()).map((r) => ({ left: r.left, height: r.height })));
    check(boxes.every((b) => b.height >= 40 && Math.abs(b.left - boxes[0].left) < 1), 'the fields stack in one column, 40 px high');
    check(await page.$eval('#language', (select) => select.getBoundingClientRect().height >= 40), 'the language switch is a 40 px target');
    await page.tap('#Edit6');
    // The hint comes in the task after the focus, which the second module's start may hold.
    const hinted = await page.waitForSelector('#hint', { state: 'visible', timeout: 2000 }).then(() => true, () => false);
    check(hinted, 'a tap on a field shows its hint');
    const [hintBox, nextLabel] = await page.evaluate(() => ['hint', 'Label7'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
    const editBox = await page.$eval('#Edit6', (edit) => edit.getBoundingClientRect().toJSON());
    check(hintBox.top >= editBox.bottom - 1 && hintBox.bottom <= nextLabel.top + 1, `the hint sits under its field and covers neither the next label nor field (${Math.round(hintBox.top)}–${Math.round(hintBox.bottom)} under ${Math.round(editBox.bottom)}, next label at ${Math.round(nextLabel.top)})`);
    check(await page.$$eval('input[id^="Edit"]', (edits) => edits.every((edit) => edit.inputMode === 'decimal')), 'the fields ask for the decimal keyboard');
    await press(page, {}, ',', 'Button1');
    await page.waitForSelector('html[data-charts="3"]');
    const statusBox = await page.$eval('#status', (status) => status.getBoundingClientRect().toJSON());
    check(statusBox.top >= 0 && statusBox.top < kPhone.height / 2, `after OK the view moves to the status and the report (status at y = ${Math.round(statusBox.top)})`);
    const cell = await page.$eval('#chartLoad tbody td', (td) => [getComputedStyle(td).display, getComputedStyle(td, '::before').content]);
    check(cell[0] === 'flex' && cell[1].includes('Iout'), `a chart's table reflows into label/value rows (${cell})`);
    if (screenshot) await page.screenshot({ path: screenshot.replace(/\.png$/, '-phone.png') });
    else await page.screenshot({ path: path.join(os.tmpdir(), 'sepic-page-phone.png') });
    const widths = await page.evaluate(() => ({ page: document.documentElement.scrollWidth, report: document.getElementById('report').scrollWidth, reportBox: document.getElementById('report').clientWidth }));
    check(widths.page <= kPhone.width && widths.report > widths.reportBox, `long report lines scroll inside their box, not the page (${JSON.stringify(widths)})`);
    await page.evaluate(() => scrollTo(0, document.body.scrollHeight));
    check(await inView(), 'the button is on screen at the bottom');
    check((await axeViolations(page)).length === 0, `axe-core on a phone: no violation with a result ${await axeViolations(page)}`);
    await page.fill('#Edit1', '13');
    check(await page.isVisible('#stale') && (await axeViolations(page)).length === 0, `axe-core on a phone: no violation with stale results ${await axeViolations(page)}`);
    await context.close();
  }

  // Print: the inputs, report, ratings and charts and the design's link, no controls, A4.
  {
    const { page, context } = await openPage(`${origin}/`, origin);
    await press(page, {}, ',');
    await page.waitForSelector('html[data-charts="3"]');
    await page.emulateMedia({ media: 'print' });
    const hidden = await Promise.all(['#Button1', '#download', '#separator', '#status'].map((s) => page.isHidden(s)));
    const shown = await Promise.all(['#printInputs', '#report', '#ratings', '#chartLoad canvas', '#printLink'].map((s) => page.isVisible(s)));
    check(hidden.every(Boolean) && shown.every(Boolean), `print hides the controls (${hidden}) and shows the results (${shown})`);
    check((await page.textContent('#printLink')).includes('#Vin_min=12'), 'print gives the design\'s link');
    check(/^Рассчитано: .*\d{4}/.test(await page.textContent('#printDate')), `and the date it was calculated (${await page.textContent('#printDate')})`);
    // The inputs and the report come first, on the first A4 page, the stage after them.
    const tops = await page.evaluate(() => ['printInputs', 'report', 'stage'].map((id) => document.getElementById(id).getBoundingClientRect().top));
    check(tops[0] < 200 && tops[0] < tops[1] && tops[1] < 1000 && tops[1] < tops[2], `print puts the inputs and the report first, then the stage (${tops.map(Math.round)})`);
    check(await page.$eval('#loop', (loop) => getComputedStyle(loop).display === 'none'), 'a loop never in sight leaves no empty section on paper');
    await page.evaluate(() => dispatchEvent(new Event('beforeprint')));
    await page.waitForSelector('#loop[data-state="designed"]', { state: 'attached' });
    const loopText = await page.textContent('#loop');
    const loopTop = await page.$eval('#loop', (loop) => loop.getBoundingClientRect().top);
    check(loopTop > tops[2] && await page.isVisible('#loop') && /PM|запас/i.test(loopText), `printing computes the loop, margins and all, when it was never opened (${loopText.slice(0, 80)})`);
    const pdf = await page.pdf({ preferCSSPageSize: true });
    const size = pdf.toString('latin1').match(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/);
    check(size && Math.abs(Number(size[1]) - 595.92) < 2 && Math.abs(Number(size[2]) - 842.88) < 2, `it prints on A4 (${size?.slice(1)})`);
    await context.close();
  }

  // Offline after the first visit: the service worker serves the site from its cache; a
  // new build replaces it whole, fresh from the network, though the host lets the
  // browser's HTTP cache keep every file for ten minutes; a build with a file that
  // can't be fetched leaves the one before whole. The builds differ in one line of
  // the report (in the first module), so that the page shows which module it runs.
  {
    const kOld = 'Given source voltage';
    const kNew = 'Given source VOLTAGE';
    const live = fs.mkdtempSync(path.join(os.tmpdir(), 'sepic-site-'));
    fs.cpSync(site, live, { recursive: true });
    // The next build: its own first module and the worker with its own cache name.
    const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    const wasm = fs.readFileSync(path.join(site, 'sepic-page.wasm'));
    const deploy = (version, { missing = null } = {}) => {
      const at = wasm.indexOf(kOld);
      const changed = Buffer.concat([wasm.subarray(0, at), Buffer.from(kNew), wasm.subarray(at + kNew.length)]);
      fs.writeFileSync(path.join(live, 'sepic-page.wasm'), changed);
      if (missing) fs.rmSync(path.join(live, missing));
      fs.writeFileSync(path.join(live, 'sw.js'), worker.replace(/sepic-[0-9a-f]+/, `sepic-${version}`));
    };
    const local = await serveSite(live, {}, { 'Cache-Control': 'max-age=600' });
    const link = `${local.origin}/#Vin_min=12&lang=en`;
    const { page, context } = await openPage(link, local.origin);
    const reportShows = async (target) => {
      await target.waitForSelector('#status[data-kind="done"]');
      const report = await target.textContent('#report');
      return report.includes(kNew) ? 'new' : report.includes(kOld) ? 'old' : 'neither';
    };
    check(await reportShows(page) === 'old', 'the first visit shows the first build');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    check(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker controls the page');
    // Updates: the browser's check takes the next worker; it installs, or fails to, and
    // the page is told only when it holds the whole next build.
    const update = (target) => target.evaluate(() => navigator.serviceWorker.getRegistration().then(async (registration) => {
      await registration.update().catch(() => {});
      while (registration.installing) await new Promise((resolve) => setTimeout(resolve, 50));
      return { waiting: registration.waiting !== null, caches: (await caches.keys()).length };
    }));
    deploy('0123456789abcdef');
    const updated = await update(page);
    check(updated.waiting, 'the next build is installed beside the first');
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('new version'));
    check(true, 'the page says a new version has been loaded');
    // What the open page fetches from now on (the modules it loads later) is still its own build's.
    const fetched = await page.evaluate(() => fetch('sepic-page.wasm').then((r) => r.arrayBuffer()).then((b) => new TextDecoder('latin1').decode(b)));
    check(fetched.includes(kOld) && !fetched.includes(kNew), 'the open page is served its own build\'s files, no mix');
    // The next start: the page closed and opened again.
    await page.close();
    const next = await context.newPage();
    await next.goto(link);
    check(await reportShows(next) === 'new', 'online, the next start runs the next build, not the first build\'s files from the HTTP cache');
    // A build with a file the host can't serve: the worker can't install it.
    deploy('fedcba9876543210', { missing: 'sepic-loop.wasm' });
    const failed = await update(next);
    check(!failed.waiting && failed.caches === 1, `a build with a missing file is not installed and leaves no cache (${JSON.stringify(failed)})`);
    local.server.close();
    await context.setOffline(true);
    await next.reload();
    await next.waitForSelector('html[data-ready="true"]');
    check(await reportShows(next) === 'new', 'offline, the page reloads the whole build it had from the cache');
    await press(next, { Edit1: '10' }, ',');
    check((await next.textContent('#report')).includes('Vin_min=10'), 'offline, the page computes');
    const staged = await next.waitForSelector('html[data-charts="3"]', { timeout: 10000 }).then(() => true, () => false);
    check(staged, 'offline, the second module and the charts come from the cache too');
    await context.close();
    fs.rmSync(live, { recursive: true, force: true });
  }

  // The locale's separator, region included.
  for (const [locale, expected, language] of [['de-CH', '.', 'en'], ['pt-BR', ',', 'en'], ['ru', ',', 'ru']]) {
    const { page, context } = await openPage(`${origin}/`, origin, { locale });
    const separator = await page.inputValue('#separator');
    check(separator === expected, `the separator for ${locale} is "${expected}" ("${separator}")`);
    check((await page.evaluate(() => document.documentElement.lang)) === language, `the page for ${locale} is in ${language}`);
    await context.close();
  }

  // A crafted link's separator is read by the console's rule, in the core, with the
  // console's words: one character of one UTF-16 unit (not an emoji, a tag character or
  // two characters), then refused when it draws nothing (a grapheme joiner, a variation
  // selector, a Hangul filler, the braille blank), sits on the digit before it (a
  // combining accent) or is a control character (a NUL): "12" + it + "5" would show 125.
  // The press it starts computes nothing and offers no report.
  const invisible = "can't be a space or an invisible character";
  const notOne = (shown) => `takes exactly one character, not «${shown}»`;
  for (const [encoded, refusal] of [['%CD%8F', invisible], ['%EF%B8%8F', invisible], ['%E3%85%A4', invisible],
    ['%E2%A0%80', invisible], ['%CC%80', "can't be a combining mark"], ['%00', "can't be a control character"],
    ['%F0%9F%98%80', notOne('\u{1F600}')], ['%F3%A0%80%A0', notOne('\u{E0020}')], ['ab', notOne('ab')],
    ['%D0%B6%CC%81', notOne('\u0436\u0301')]]) {
    const { page, context } = await openPage(`${origin}/#sep=${encoded}&lang=en`, origin);
    const told = await page.textContent('#separatorProblem');
    check(told.includes(refusal), `the link's separator ${encoded} is refused beside the field (${told})`);
    await page.waitForSelector('#status[data-kind="fault"]');
    const status = await page.textContent('#status');
    check(status.includes(refusal) && (await page.textContent('#report')) === '' && await page.isDisabled('#download'),
      `the link's separator ${encoded} computes nothing and offers no report (${status})`);
    await context.close();
  }

  // The picture for the README: the default design computed, its control loop designed
  // (the loop's view comes once it is in sight).
  if (screenshot) {
    const { page, context } = await openPage(`${origin}/`, origin);
    await page.setViewportSize({ width: 1280, height: 1000 });
    await press(page, {}, ',');
    await page.waitForSelector('html[data-charts="3"]');
    await page.$eval('#loop', (view) => view.scrollIntoView());
    await page.waitForSelector('#loop[data-state]:not([data-state="busy"])');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: screenshot, fullPage: true });
    await context.close();
  }

  // The one file from disk.
  {
    const url = pathToFileURL(path.join(outDir, 'sepic.html')).href;
    const { page, context, problems } = await openPage(url, null);
    await press(page, { Edit3: '20' }, '.');
    const file = await downloadBytes(page, 'download');
    check(Buffer.compare(file.bytes, nativeReport({ Vin_max: '20' }, '.')) === 0, 'the file:// edition saves the same bytes');
    await page.waitForSelector('html[data-charts="3"]');
    check(problems.length === 0, `the file:// edition has no console error and no outside request ${problems.join('; ')}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
console.log(failures === 0 ? 'all page checks passed' : `${failures} page checks failed`);
process.exit(failures === 0 ? 0 : 1);
