// Lays the page out from the window's description (read from the page's WebAssembly
// module itself) and writes it twice:
//  - OUT_DIR/site/: the page to serve. The module and the chart library are files of
//    their own: the browser compiles the module while it streams in, beside the page,
//    and fetches the chart library only when the first chart is drawn;
//  - OUT_DIR/sepic.html: one self-contained file that opens from disk, with the module
//    as base64 and the chart library inline.
//   node web/build-page.mjs MODULE_DIR OUT_DIR   (MODULE_DIR holds sepic-page.js/.wasm)
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(here);
const [moduleDir, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (!moduleDir || !outDir) {
  console.error('usage: node web/build-page.mjs MODULE_DIR OUT_DIR');
  process.exit(2);
}
const kPageFileName = 'sepic.html';
const kModuleName = 'sepic-page';
const kChartFileName = 'uPlot.iife.min.js';
const kChartStyleFileName = 'uPlot.min.css';

const read = (file) => fs.readFileSync(file, 'utf8');
const chartDir = path.join(here, 'node_modules', 'uplot', 'dist');
const chartScript = path.join(chartDir, kChartFileName);
const chartStyle = path.join(chartDir, kChartStyleFileName);
if (!fs.existsSync(chartScript)) {
  console.error('web/node_modules is missing: run "npm ci" in web/ first');
  process.exit(3);
}

// The window's description, from the same module the page runs.
const require = createRequire(import.meta.url);
const createSepicPage = require(path.join(moduleDir, `${kModuleName}.js`));
const wasm = fs.readFileSync(path.join(moduleDir, `${kModuleName}.wasm`));
const core = await createSepicPage({ wasmBinary: wasm });
core._sepic_form();
const form = JSON.parse(Buffer.from(core.HEAPU8.subarray(core._sepic_part(0), core._sepic_part(0) + core._sepic_part_size(0))).toString());
// The message boxes' title, derived from the program's file name as the window does:
// the stem, its first letter kept, the rest in lower case.
const stem = kPageFileName.split('.')[0];
form.applicationTitle = stem.slice(0, 1) + stem.slice(1).toLowerCase();

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const fieldsHtml = form.fields
  .map((field, i) => {
    const n = i + 1;
    const labelRight = form.clientWidth - (field.left - form.labelGap);
    return (
      `      <label id="Label${n}" for="Edit${n}" style="right:${labelRight}px;top:${field.labelTop}px">${escapeHtml(field.label)}</label>\n` +
      `      <input id="Edit${n}" name="${field.name}" value="${escapeHtml(field.defaultText)}" maxlength="${form.fieldMaxLength}" ` +
      `autocomplete="off" spellcheck="false" aria-describedby="hint" style="left:${field.left}px;top:${field.top}px;width:${form.fieldWidth}px;height:${form.fieldHeight}px">`
    );
  })
  .join('\n');
const schematic = read(path.join(root, 'form', 'schematic.svg'))
  .replace(/<\?xml[^>]*>\s*/, '')
  .replace(/<!--[\s\S]*?-->\s*/g, '');

function page(head, scripts) {
  const values = {
    CAPTION: escapeHtml(form.caption),
    CLIENT_WIDTH: form.clientWidth,
    CLIENT_HEIGHT: form.clientHeight,
    IMAGE_HEIGHT: form.clientHeight - form.panelHeight,
    PANEL_HEIGHT: form.panelHeight,
    FONT_FAMILIES: escapeHtml(form.fontFamilies.map((f) => `'${f}'`).join(', ') + ', sans-serif'),
    FONT_SIZE: form.fontPointSize,
    SCHEMATIC: schematic,
    FIELDS: fieldsHtml,
    BUTTON_LEFT: form.button.left,
    BUTTON_TOP: form.button.top,
    BUTTON_WIDTH: form.button.width,
    BUTTON_HEIGHT: form.button.height,
    BUTTON_CAPTION: escapeHtml(form.button.caption),
    REPORT_FILE: escapeHtml(form.reportFileName),
    ICON: `data:image/svg+xml;base64,${fs.readFileSync(path.join(root, 'packaging', 'sepic.svg')).toString('base64')}`,
    FORM_JSON: JSON.stringify(form).replace(/</g, '\\u003c'),
    HEAD: head,
    SCRIPTS: scripts,
  };
  return read(path.join(here, 'page', 'page.html')).replace(/@([A-Z_]+)@/g, (whole, key) => (key in values ? String(values[key]) : whole));
}

const inlineScript = (text) => `<script>${text.replace(/<\/script/gi, '<\\/script')}</script>`;
const pageStyle = read(path.join(here, 'page', 'page.css'));
const moduleScript = read(path.join(moduleDir, `${kModuleName}.js`));
const pageScript = read(path.join(here, 'page', 'page.js'));
// Where page.js finds the module and the chart library: a file named by data-src, or
// the element's own text.
const dataElement = (id, type, { src = null, text = '' }) =>
  `<script id="${id}" type="${type}"${src ? ` data-src="${src}"` : ''}>${text.replace(/<\/script/gi, '<\\/script')}</script>`;
// The head's script that starts compiling the module (from `src`, when it is a file).
const earlyScript = (src) => `<script${src ? ` data-src="${src}"` : ''}>${read(path.join(here, 'page', 'early.js')).replace(/<\/script/gi, '<\\/script')}</script>`;

// The site: the module is asked for before the page's body arrives.
const site = path.join(outDir, 'site');
fs.mkdirSync(site, { recursive: true });
const wasmFile = `${kModuleName}.wasm`;
fs.writeFileSync(path.join(site, 'index.html'), page(
    `${earlyScript(wasmFile)}\n<style>${pageStyle}</style>`,
    [
      dataElement('chart-library', 'text/plain', { src: kChartFileName }),
      dataElement('chart-style', 'text/plain', { src: kChartStyleFileName }),
      inlineScript(moduleScript),
      inlineScript(pageScript),
    ].join('\n'),
));
fs.copyFileSync(path.join(moduleDir, wasmFile), path.join(site, wasmFile));
fs.copyFileSync(chartScript, path.join(site, kChartFileName));
fs.copyFileSync(chartStyle, path.join(site, kChartStyleFileName));

// One file: styles and scripts inline, the module as base64.
fs.writeFileSync(path.join(outDir, kPageFileName), page(
    `${earlyScript(null)}\n<style>${pageStyle}</style>`,
    [
      dataElement('chart-library', 'text/plain', { text: read(chartScript) }),
      dataElement('chart-style', 'text/plain', { text: read(chartStyle) }),
      dataElement('sepic-page-wasm', 'application/octet-stream', { text: wasm.toString('base64') }),
      inlineScript(moduleScript),
      inlineScript(pageScript),
    ].join('\n'),
));
console.log(`${path.join(site, 'index.html')}\n${path.join(outDir, kPageFileName)}`);
