// Lays the page out from the window's description (read from the page's WebAssembly
// module itself) and the page's text table (page/texts.json), and writes it twice:
//  - OUT_DIR/site/: the page to serve. The modules and the chart library are files of
//    their own: the browser compiles the first module while it streams in, beside the
//    page, the second (the stage at work) once the first is ready, the third (the
//    control loop) when the loop comes into view, and fetches the chart library only
//    when the first chart is drawn; a web app
//    manifest with the icon, and a service worker that keeps the site's files for use
//    offline (a new build is a new cache, taken when the browser next checks);
//  - OUT_DIR/sepic.html: one self-contained file that opens from disk, with the
//    modules as base64 and the chart library inline.
//   node web/build-page.mjs MODULE_DIR OUT_DIR   (MODULE_DIR holds sepic-page.js/.wasm,
//   sepic-stage.js/.wasm and sepic-loop.js/.wasm)
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { createHash } from 'node:crypto';
import { fileURLToPath } from 'node:url';
import { kLanguages, sepicModule } from './module.mjs';

const require = createRequire(import.meta.url);
const { minify } = require('terser');

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(here);
const [moduleDir, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (!moduleDir || !outDir) {
  console.error('usage: node web/build-page.mjs MODULE_DIR OUT_DIR');
  process.exit(2);
}
const kModuleName = 'sepic-page';
const kStageModuleName = 'sepic-stage';
const kLoopModuleName = 'sepic-loop';
const kChartFileName = 'uPlot.iife.min.js';
const kChartStyleFileName = 'uPlot.min.css';
const kIconFileName = 'sepic.svg';
const kManifestFileName = 'manifest.webmanifest';
const kWorkerFileName = 'sw.js';
const kLoopViewFileName = 'loop-view.js';

const read = (file) => fs.readFileSync(file, 'utf8');
const chartDir = path.join(here, 'node_modules', 'uplot', 'dist');
const chartScript = path.join(chartDir, kChartFileName);
const chartStyle = path.join(chartDir, kChartStyleFileName);
if (!fs.existsSync(chartScript)) {
  console.error('web/node_modules is missing: run "npm ci" in web/ first');
  process.exit(3);
}

// The window's description and the stage's, from the same modules the page runs.
const createSepicPage = require(path.join(moduleDir, `${kModuleName}.js`));
const createSepicStage = require(path.join(moduleDir, `${kStageModuleName}.js`));
const wasm = fs.readFileSync(path.join(moduleDir, `${kModuleName}.wasm`));
const stageWasm = fs.readFileSync(path.join(moduleDir, `${kStageModuleName}.wasm`));
const loopWasm = fs.readFileSync(path.join(moduleDir, `${kLoopModuleName}.wasm`));
const pageCore = sepicModule(await createSepicPage({ wasmBinary: wasm }));
const stageCore = sepicModule(await createSepicStage({ wasmBinary: stageWasm }));
// The language the page is written in; early.js puts another in its place before the
// first frame, where the browser prefers it or the link names it.
const kLanguage = kLanguages[0];
// The stage's parts are named before the second module is there (a link may choose
// them); the rest of its description the page asks the second module for.
const form = { ...pageCore.form(kLanguage), parts: stageCore.stageForm(kLanguage).parts };
const kPageFileName = form.pageFileName;

// One catalog per language: the page's own texts (page/texts.json), the window's
// caption, button, labels and hints in the core's words for it.
// The page's "label:NAME" and "hint:NAME" texts stand in for the window's own where
// they mend its wording.
const pageTexts = JSON.parse(read(path.join(here, 'page', 'texts.json')));
const catalogs = Object.fromEntries(kLanguages.map((language) => {
  const own = pageTexts[language];
  const windowForm = pageCore.form(language);
  const catalog = { caption: windowForm.caption, button: windowForm.button.caption };
  windowForm.fields.forEach((field, i) => {
    catalog[`Label${i + 1}`] = own[`label:${field.name}`] ?? field.label;
    catalog[`Hint${i + 1}`] = own[`hint:${field.name}`] ?? field.hint;
    catalog[`Unit${i + 1}`] = field.unit;
  });
  for (const [key, text] of Object.entries(own)) if (!/^(label|hint):/.test(key)) catalog[key] = text;
  return [language, catalog];
}));
for (const language of kLanguages) {
  const missing = Object.keys(catalogs[kLanguage]).filter((key) => !(key in catalogs[language]));
  if (missing.length > 0) {
    console.error(`page/texts.json: "${language}" lacks ${missing.join(', ')}`);
    process.exit(3);
  }
}
// The loop view's texts (keys beginning with "loop", but those page.html shows) go
// with its script, which the page fetches only once the loop comes into sight.
const pageHtml = read(path.join(here, 'page', 'page.html'));
const isLoopViewText = (key) => key.startsWith('loop') && !pageHtml.includes(`@T:${key}@`);
const loopViewCatalogs = Object.fromEntries(kLanguages.map((language) => {
  const catalog = catalogs[language];
  const taken = Object.fromEntries(Object.keys(catalog).filter(isLoopViewText).map((key) => [key, catalog[key]]));
  for (const key of Object.keys(taken)) delete catalog[key];
  return [language, taken];
}));
const texts = catalogs[kLanguage];
// The values every text may name.
const kTextValues = { file: form.reportFileName, button: texts.button };
const say = (key, values = kTextValues) => texts[key].replace(/\{(\w+)\}/g, (whole, name) => (name in values ? values[name] : whole));

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const fieldsHtml = form.fields
  .map((field, i) => {
    const n = i + 1;
    const labelRight = form.clientWidth - (field.left - form.labelGap);
    return (
      `      <label id="Label${n}" for="Edit${n}" data-t="Label${n}" style="right:${labelRight}px;top:${field.labelTop}px">${escapeHtml(say(`Label${n}`))}</label>\n` +
      `      <input id="Edit${n}" name="${field.name}" value="${escapeHtml(field.defaultText)}" maxlength="${form.fieldMaxLength}" ` +
      `autocomplete="off" spellcheck="false" inputmode="decimal" aria-describedby="Hint${n}" style="left:${field.left}px;top:${field.top}px;width:${form.fieldWidth}px;height:${form.fieldHeight}px">`
    );
  })
  .join('\n');
// Each field's hint as its description, for the keyboard and screen readers.
const hintsHtml = form.fields.map((field, i) => `  <span id="Hint${i + 1}" data-t="Hint${i + 1}" hidden>${escapeHtml(say(`Hint${i + 1}`))}</span>`).join('\n');
const schematic = read(path.join(root, 'form', 'schematic.svg'))
  .replace(/<\?xml[^>]*>\s*/, '')
  .replace(/<!--[\s\S]*?-->\s*/g, '')
  .replace('<svg', `<svg role="img" aria-label="${escapeHtml(say('caption'))}" data-t-aria-label="caption"`);

function page(head, scripts) {
  const values = {
    CLIENT_WIDTH: form.clientWidth,
    CLIENT_HEIGHT: form.clientHeight,
    IMAGE_HEIGHT: form.clientHeight - form.panelHeight,
    PANEL_HEIGHT: form.panelHeight,
    FONT_FAMILIES: escapeHtml(form.fontFamilies.map((f) => `'${f}'`).join(', ') + ', sans-serif'),
    FONT_SIZE: form.fontPointSize,
    SCHEMATIC: schematic,
    FIELDS: fieldsHtml,
    HINTS: hintsHtml,
    LANGUAGE_OPTIONS: kLanguages.map((language) =>
      `<option value="${language}" lang="${language}"${language === kLanguage ? ' selected' : ''}>${escapeHtml(catalogs[language].languageName)}</option>`).join(''),
    TEXTS_JSON: JSON.stringify(catalogs).replace(/</g, '\\u003c'),
    BUTTON_LEFT: form.button.left,
    BUTTON_TOP: form.button.top,
    BUTTON_WIDTH: form.button.width,
    BUTTON_HEIGHT: form.button.height,
    REPORT_FILE: escapeHtml(form.reportFileName),
    ICON: `data:image/svg+xml;base64,${fs.readFileSync(path.join(root, 'packaging', 'sepic.svg')).toString('base64')}`,
    // The description without its texts, which the catalogs hold.
    FORM_JSON: JSON.stringify({
      ...form,
      caption: undefined,
      button: { ...form.button, caption: undefined },
      fields: form.fields.map(({ label, hint, unit, ...field }) => field),
    }).replace(/</g, '\\u003c'),
    HEAD: head,
    SCRIPTS: scripts,
  };
  return read(path.join(here, 'page', 'page.html'))
    .replace(/@T:(\w+)@/g, (whole, key) => escapeHtml(say(key)))
    .replace(/@([A-Z_0-9]+)@/g, (whole, key) => (key in values ? String(values[key]) : whole));
}

// The scripts go out minified (names inside functions shortened, comments and spaces
// dropped): what the page loads before its first report is counted in bytes.
const minified = async (text) => (await minify(text, { ecma: 2020, compress: { passes: 2 }, mangle: true })).code;
const pageStyle = read(path.join(here, 'page', 'page.css'));
const earlyScript = await minified(read(path.join(here, 'page', 'early.js')));
const moduleScript = await minified(read(path.join(moduleDir, `${kModuleName}.js`)));
const stageScript = await minified(read(path.join(moduleDir, `${kStageModuleName}.js`)));
const loopScript = await minified(read(path.join(moduleDir, `${kLoopModuleName}.js`)));
// The module's wrapper as a plain script before the page's own, which calls it.
const pageScript = await minified(read(path.join(here, 'module.mjs')).replace(/^export /gm, '') + read(path.join(here, 'page', 'page.js')));
// The loop view, its texts, which page.js adds to its catalogs, and its style.
const loopViewScript = await minified(`window.sepicLoopTexts = ${JSON.stringify(loopViewCatalogs)};
document.head.append(Object.assign(document.createElement('style'), { textContent: ${JSON.stringify(read(path.join(here, 'page', 'loop.css')))} }));
${read(path.join(here, 'page', 'loop.js'))}`);
const wasmFile = `${kModuleName}.wasm`;
const stageWasmFile = `${kStageModuleName}.wasm`;
const loopWasmFile = `${kLoopModuleName}.wasm`;

// A script element with `text` inside (kept from ending the element early). page.js
// and early.js find the modules and the chart library by data-src, which names a file
// of the site, or else in the element's own text. The second module's JavaScript is
// text in both editions: it is most of it the first module's, which gzip finds in the
// same page (0.4 KB more instead of a 2.5 KB file).
const scriptElement = ({ id = null, type = null, src = null, text = '' }) =>
  `<script${id ? ` id="${id}"` : ''}${type ? ` type="${type}"` : ''}${src ? ` data-src="${src}"` : ''}>` +
  `${text.replace(/<\/script/gi, '<\\/script')}</script>`;

// The page with the module and the chart library as files of the site, asked for by
// the head before the body arrives, or (`inline`) with everything in the one file and
// the module as base64.
function edition(inline) {
  const fileOrText = (file, text) => (inline ? { text } : { src: file });
  const manifest = inline ? '' : `\n<link rel="manifest" href="${kManifestFileName}">`;
  return page(
    `${scriptElement({ src: inline ? null : wasmFile, text: earlyScript })}\n<style>${pageStyle}</style>${manifest}`,
    [
      scriptElement({ id: 'chart-library', type: 'text/plain', ...fileOrText(kChartFileName, read(chartScript)) }),
      scriptElement({ id: 'chart-style', type: 'text/plain', ...fileOrText(kChartStyleFileName, read(chartStyle)) }),
      scriptElement({ id: 'stage-script', type: 'text/plain', text: stageScript }),
      scriptElement({ id: 'stage-wasm', type: 'application/octet-stream', ...fileOrText(stageWasmFile, stageWasm.toString('base64')) }),
      scriptElement({ id: 'loop-script', type: 'text/plain', text: loopScript }),
      scriptElement({ id: 'loop-view', type: 'text/plain', ...fileOrText(kLoopViewFileName, loopViewScript) }),
      scriptElement({ id: 'loop-wasm', type: 'application/octet-stream', ...fileOrText(loopWasmFile, loopWasm.toString('base64')) }),
      ...(inline ? [scriptElement({ id: 'sepic-page-wasm', type: 'application/octet-stream', text: wasm.toString('base64') })] : []),
      // Started by early.js once the window is painted.
      scriptElement({ type: 'text/x-sepic-later', text: moduleScript }),
      scriptElement({ type: 'text/x-sepic-later', text: pageScript }),
    ].join('\n'),
  );
}

const site = path.join(outDir, 'site');
fs.mkdirSync(site, { recursive: true });
fs.writeFileSync(path.join(site, 'index.html'), edition(false));
for (const file of [wasmFile, stageWasmFile, loopWasmFile]) fs.copyFileSync(path.join(moduleDir, file), path.join(site, file));
fs.writeFileSync(path.join(site, kLoopViewFileName), loopViewScript);
fs.copyFileSync(chartScript, path.join(site, kChartFileName));
fs.copyFileSync(chartStyle, path.join(site, kChartStyleFileName));
fs.copyFileSync(path.join(root, 'packaging', 'sepic.svg'), path.join(site, kIconFileName));
fs.writeFileSync(path.join(site, kManifestFileName), `${JSON.stringify({
  name: kLanguages.map((language) => catalogs[language].caption).join(' / '),
  short_name: form.boxTitle,
  lang: texts.lang,
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#dcdcdc',
  theme_color: '#0a246a',
  icons: [{ src: kIconFileName, sizes: 'any', type: 'image/svg+xml', purpose: 'any' }],
}, null, 2)}\n`);
// The service worker names its cache after the files' contents, so that a new build
// installs beside the old one and takes over from it.
const cached = ['index.html', wasmFile, stageWasmFile, loopWasmFile, kLoopViewFileName, kChartFileName, kChartStyleFileName, kIconFileName, kManifestFileName];
const version = createHash('sha256');
for (const file of cached) version.update(fs.readFileSync(path.join(site, file)));
fs.writeFileSync(path.join(site, kWorkerFileName), read(path.join(here, 'page', 'sw.js'))
  .replace('@VERSION@', version.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./', ...cached])));
fs.writeFileSync(path.join(outDir, kPageFileName), edition(true));
console.log(`${path.join(site, 'index.html')}\n${path.join(outDir, kPageFileName)}`);
