// Lays the page out from the window's description (read from the WebAssembly core
// itself) and writes it as one self-contained file that opens from disk, and as the
// page of a site to serve (the same bytes as index.html).
//   node web/build-page.mjs CORE_DIR OUT_DIR   (CORE_DIR holds sepic-core.js/.wasm)
//   -> OUT_DIR/site/..., OUT_DIR/sepic.html
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(here);
const [coreDir, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (!coreDir || !outDir) {
  console.error('usage: node web/build-page.mjs CORE_DIR OUT_DIR');
  process.exit(2);
}
const kPageFileName = 'sepic.html';

const read = (file) => fs.readFileSync(file, 'utf8');
const chartDir = path.join(here, 'node_modules', 'uplot', 'dist');
const chartScript = path.join(chartDir, 'uPlot.iife.min.js');
const chartStyle = path.join(chartDir, 'uPlot.min.css');
if (!fs.existsSync(chartScript)) {
  console.error('web/node_modules is missing: run "npm ci" in web/ first');
  process.exit(3);
}

// The window's description, from the same module the page runs.
const require = createRequire(import.meta.url);
const createSepicCore = require(path.join(coreDir, 'sepic-core.js'));
const wasm = fs.readFileSync(path.join(coreDir, 'sepic-core.wasm'));
const core = await createSepicCore({ wasmBinary: wasm });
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

function page(styles, scripts) {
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
    STYLES: styles,
    SCRIPTS: scripts,
  };
  return read(path.join(here, 'page', 'page.html')).replace(/@([A-Z_]+)@/g, (whole, key) => (key in values ? String(values[key]) : whole));
}

const inlineScript = (text) => `<script>${text.replace(/<\/script/gi, '<\\/script')}</script>`;
const pageStyle = read(path.join(here, 'page', 'page.css'));

// One file: styles and scripts inline, the module as base64. It is also the site's
// page: one request, the module decoded in memory while the page is laid out.
const onePage = page(
    `<style>${read(chartStyle)}\n${pageStyle}</style>`,
    [
      `<script id="chart-library" type="text/plain">${read(chartScript).replace(/<\/script/gi, '<\\/script')}</script>`,
      `<script id="sepic-core-wasm" type="application/octet-stream">${wasm.toString('base64')}</script>`,
      inlineScript(read(path.join(coreDir, 'sepic-core.js'))),
      inlineScript(read(path.join(here, 'page', 'page.js'))),
    ].join('\n'),
);
const site = path.join(outDir, 'site');
fs.mkdirSync(site, { recursive: true });
fs.writeFileSync(path.join(outDir, kPageFileName), onePage);
fs.writeFileSync(path.join(site, 'index.html'), onePage);
console.log(`${path.join(site, 'index.html')}\n${path.join(outDir, kPageFileName)}`);
