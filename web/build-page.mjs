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

const pageStyle = read(path.join(here, 'page', 'page.css'));
const earlyScript = read(path.join(here, 'page', 'early.js'));
const moduleScript = read(path.join(moduleDir, `${kModuleName}.js`));
const pageScript = read(path.join(here, 'page', 'page.js'));
const wasmFile = `${kModuleName}.wasm`;

// A script element with `text` inside (kept from ending the element early). page.js
// and early.js find the module and the chart library by data-src, which names a file
// of the site, or else in the element's own text.
const scriptElement = ({ id = null, type = null, src = null, text = '' }) =>
  `<script${id ? ` id="${id}"` : ''}${type ? ` type="${type}"` : ''}${src ? ` data-src="${src}"` : ''}>` +
  `${text.replace(/<\/script/gi, '<\\/script')}</script>`;

// The page with the module and the chart library as files of the site, asked for by
// the head before the body arrives, or (`inline`) with everything in the one file and
// the module as base64.
function edition(inline) {
  const fileOrText = (file, text) => (inline ? { text } : { src: file });
  return page(
    `${scriptElement({ src: inline ? null : wasmFile, text: earlyScript })}\n<style>${pageStyle}</style>`,
    [
      scriptElement({ id: 'chart-library', type: 'text/plain', ...fileOrText(kChartFileName, read(chartScript)) }),
      scriptElement({ id: 'chart-style', type: 'text/plain', ...fileOrText(kChartStyleFileName, read(chartStyle)) }),
      ...(inline ? [scriptElement({ id: 'sepic-page-wasm', type: 'application/octet-stream', text: wasm.toString('base64') })] : []),
      scriptElement({ text: moduleScript }),
      scriptElement({ text: pageScript }),
    ].join('\n'),
  );
}

const site = path.join(outDir, 'site');
fs.mkdirSync(site, { recursive: true });
fs.writeFileSync(path.join(site, 'index.html'), edition(false));
fs.copyFileSync(path.join(moduleDir, wasmFile), path.join(site, wasmFile));
fs.copyFileSync(chartScript, path.join(site, kChartFileName));
fs.copyFileSync(chartStyle, path.join(site, kChartStyleFileName));
fs.writeFileSync(path.join(outDir, kPageFileName), edition(true));
console.log(`${path.join(site, 'index.html')}\n${path.join(outDir, kPageFileName)}`);
