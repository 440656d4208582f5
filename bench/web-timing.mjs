// Times the page in headless chromium (run by bench/web.sh):
//  1. the window painted: the first contentful paint of the page against a bare page
//     with the same schematic, thirteen inputs and a button (target: 1.1 or less);
//  2. the first result, pressed at once: from navigation to the frame that shows the
//     report when "Ок" is pressed as soon as the page is there (the press waits for the
//     first module), against the bare page that only fetches and compiles the page's
//     first module as early.js does (target: 1.15 or less);
//     and, for reference, against that bare page asking the locale's decimal separator
//     too (Intl.NumberFormat's first use), which the page's first report needs;
//  3. press to result, both modules ready: the press and everything it puts on screen
//     (the report, the ratings, the parts and the three charts) to the layout done, over
//     100 presses; the median and the 95th percentile (target: 16 ms or less at the 95th).
//   node bench/web-timing.mjs SITE_DIR [RUNS]
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../tests/web/serve-site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = createRequire(path.join(root, 'web', 'package.json'))('playwright-core');
const site = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 21);

// The bare page: the same schematic, the fields counted in the window's description
// that the site's page carries, and a button; nothing else.
const schematic = fs.readFileSync(path.join(root, 'form', 'schematic.svg'), 'utf8').replace(/<\?xml[^>]*>/, '');
const index = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
const form = JSON.parse(index.match(/<script id="form-description" type="application\/json">([^<]*)<\/script>/)[1]);
const { button } = JSON.parse(index.match(/<script id="page-texts" type="application\/json">([^<]*)<\/script>/)[1]).ru;
const inputs = form.fields.map((_, i) => `<input id="Edit${i + 1}" value="1">`).join('');
const barePage = (head, body) => `<!DOCTYPE html><html><head><meta charset="utf-8"><title>bare</title><link rel="icon" href="data:,">${head}</head><body>${schematic}${inputs}<button>${button}</button>${body}</body></html>`;
const ready = "document.documentElement.dataset.ready = 'true';";
const early = fs.readFileSync(path.join(root, 'web', 'page', 'early.js'), 'utf8');
const pages = {
  '/bare.html': barePage('', ''),
  '/bare-module.html': barePage(`<script data-src="sepic-page.wasm">${early}</script>`,
    `<script>window.sepicPageModule.then(() => { ${ready} });</script>`),
  '/bare-module-separator.html': barePage(`<script data-src="sepic-page.wasm">${early}</script>`,
    `<script>window.sepicPageModule.then(() => { new Intl.NumberFormat().formatToParts(1.5); ${ready} });</script>`),
};

const { server, origin } = await serveSite(site, pages);
const browser = await chromium.launch({ executablePath: process.env.SEPIC_CHROMIUM ?? '/usr/bin/chromium', headless: true });

// Milliseconds from navigation start: `paint`, to the first contentful paint; `report`,
// to the frame that shows the report of a press made as soon as the button is there;
// `floor`, to the frame after the bare page's module is compiled.
async function measure(url, kind) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript((kind) => {
    const painted = () => requestAnimationFrame(() => { window.__shown = performance.now(); });
    if (kind === 'paint') {
      new PerformanceObserver((list) => {
        const entry = list.getEntriesByName('first-contentful-paint')[0];
        if (entry) window.__shown = entry.startTime;
      }).observe({ type: 'paint', buffered: true });
      return;
    }
    let pressed = false;
    new MutationObserver((changes, observer) => {
      if (kind === 'floor') {
        if (document.documentElement.dataset.ready === 'true') {
          observer.disconnect();
          painted();
        }
        return;
      }
      const button = document.getElementById('Button1');
      const report = document.getElementById('report');
      if (!pressed && button && report) {
        pressed = true;
        button.click();
      }
      if (report && report.textContent !== '') {
        observer.disconnect();
        painted();
      }
    }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  }, kind);
  await page.goto(url);
  await page.waitForFunction(() => window.__shown !== undefined);
  const shown = await page.evaluate(() => window.__shown);
  await context.close();
  return shown;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
// Chromium gives paint times in 4 ms steps, so a median moves by whole steps; the mean of
// the middle 80 % shows where between them a page lies.
const middleMean = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.slice(Math.floor(sorted.length / 10), sorted.length - Math.floor(sorted.length / 10));
  return middle.reduce((sum, value) => sum + value, 0) / middle.length;
};
const loads = [
  { name: 'window painted', url: '/', kind: 'paint' },
  { name: 'bare page painted', url: '/bare.html', kind: 'paint' },
  { name: 'first result, pressed at once', url: '/', kind: 'report' },
  { name: 'bare page fetching and compiling the module', url: '/bare-module.html', kind: 'floor' },
  { name: 'bare page compiling the module and asking the separator', url: '/bare-module-separator.html', kind: 'floor' },
];
for (const load of loads) {
  load.times = [];
  await measure(`${origin}${load.url}`, load.kind);  // warm the browser's caches
}
for (let i = 0; i < runs; ++i) {
  for (const load of loads) load.times.push(await measure(`${origin}${load.url}`, load.kind));
}
for (const load of loads) {
  load.median = median(load.times);
  load.mean = middleMean(load.times);
  console.log(`${load.name}: ${load.median.toFixed(1)} ms (median of ${runs}; mean of the middle 80 % ${load.mean.toFixed(1)} ms)`);
}
const ratios = (a, b) => `${(a.median / b.median).toFixed(2)} (means ${(a.mean / b.mean).toFixed(2)})`;
console.log(`window painted against the bare page: ${ratios(loads[0], loads[1])} (target 1.1)`);
console.log(`first result against the bare page compiling the module: ${ratios(loads[2], loads[3])} (target 1.15)`);
console.log(`first result against the bare page compiling the module and asking the separator: ${ratios(loads[2], loads[4])}`);

// Press to result with the module ready, 100 presses of the default design.
{
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready="true"][data-stage="ready"]');
  const times = await page.evaluate(async () => {
    const button = document.getElementById('Button1');
    const pressOnce = async () => {
      const start = performance.now();
      button.click();
      // The charts are drawn once the press's task has handed over (the chart library
      // is already there after the first press); then the layout of it all.
      await new Promise((resolve) => setTimeout(resolve));
      void document.body.offsetHeight;
      return performance.now() - start;
    };
    await pressOnce();  // fetches the chart library
    const samples = [];
    for (let i = 0; i < 100; ++i) samples.push(await pressOnce());
    return samples.sort((a, b) => a - b);
  });
  console.log(`press to result: median ${times[49].toFixed(2)} ms, 95th percentile ${times[94].toFixed(2)} ms (target 16 ms)`);
  await context.close();
}
await browser.close();
server.close();
