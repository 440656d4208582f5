// The page's behaviour: "Ок" (or Enter in any field) on the WebAssembly core in one
// call, the result in the page with a status line, the download buttons, the decimal
// separator, the design in the address, the hints, the parts in use and the charts.
// Every text comes from the page's text table (web/page/texts.json); the window's
// description (names, limits, the boxes' caption) from the core.
'use strict';
(() => {
  const form = JSON.parse(document.getElementById('form-description').textContent);
  const texts = JSON.parse(document.getElementById('page-texts').textContent);
  const say = (key, values = {}) => texts[key].replace(/\{(\w+)\}/g, (whole, name) => (name in values ? values[name] : whole));
  const $ = (id) => document.getElementById(id);
  const edits = form.fields.map((_, i) => $(`Edit${i + 1}`));
  const button = $('Button1');
  const separatorInput = $('separator');
  const separatorProblem = $('separatorProblem');
  const reportView = $('report');
  const designLink = $('designLink');
  const statusLine = $('status');
  const kStatusFault = 1;
  const kStatusRefused = 2;

  // The module: a file of the site, already compiling since early.js asked for it,
  // or inline as base64 in the one-file edition, compiled from a data: address.
  const compiled = window.sepicPageModule ??
    window.sepicCompile(`data:application/wasm;base64,${$('sepic-page-wasm').textContent.trim()}`);
  const coreReady = createSepicPage({
    instantiateWasm(imports, done) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((error) => { showStatus('fault', String(error)); });
      return {};
    },
  });
  let core = null;

  // The locale's decimal separator, as the window takes the system's, unless the link
  // gave one. Asked after the window's first frame: the first use of the browser's
  // locale data takes as long as painting the window.
  function fillSeparator() {
    if (separatorInput.value !== '') return;
    const decimal = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    separatorInput.value = decimal ? decimal.value : '.';
  }

  // Why a separator can't be used (the console's own words), or '' when it can.
  function separatorProblemText(separator) {
    if ([...separator].length !== 1) return say('separatorLength');
    return core.separatorProblem(separator);
  }

  function showStatus(kind, text) {
    statusLine.dataset.kind = kind;
    statusLine.textContent = text;
  }

  // --- The error box: a modal dialog that keeps the focus, closed by Esc, Enter or OK --
  const dialog = $('dialog');
  const dialogOk = $('dialogOk');
  let afterDialog = null;
  $('dialogTitle').textContent = form.boxTitle;
  function showBox(text) {
    $('dialogText').textContent = text;
    afterDialog = document.activeElement;
    if (!dialog.open) dialog.showModal();
    dialogOk.focus();
  }
  function closeBox() {
    if (dialog.open) dialog.close();
  }
  dialog.addEventListener('close', () => afterDialog?.focus());
  dialogOk.addEventListener('click', closeBox);
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      closeBox();
    } else if (event.key === 'Tab') {
      // The focus goes round the box's own controls and never leaves it.
      const stops = [...dialog.querySelectorAll('button, [href], input, [tabindex]:not([tabindex="-1"])')];
      const at = stops.indexOf(document.activeElement);
      event.preventDefault();
      stops[(at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
    }
  });

  // --- The design in the address ---------------------------------------------------
  const partNames = form.parts.map((part) => part.name);
  const loopView = sepicLoopView({ say, chartLibrary: () => chartLibrary(), onSettingsChange: () => writeAddress() });
  const partValues = new Map();
  function readAddress() {
    const parameters = new URLSearchParams(location.hash.slice(1));
    // A text longer than a field takes is cut as typing it would be.
    form.fields.forEach((field, i) => {
      if (parameters.has(field.name)) edits[i].value = [...parameters.get(field.name)].slice(0, form.fieldMaxLength).join('');
    });
    if (parameters.has('sep')) separatorInput.value = [...parameters.get('sep')].slice(0, 2).join('');
    for (const name of partNames) if (parameters.has(name)) partValues.set(name, parameters.get(name));
    return [...parameters.keys()].length > 0;
  }
  function writeAddress() {
    const parameters = new URLSearchParams();
    form.fields.forEach((field, i) => parameters.set(field.name, edits[i].value));
    parameters.set('sep', separatorInput.value);
    for (const [name, value] of partValues) if (value !== '') parameters.set(name, value);
    for (const [name, value] of loopView.linkParameters()) parameters.set(name, value);
    const address = `${location.href.split('#')[0]}#${parameters.toString()}`;
    history.replaceState(null, '', address);
    designLink.href = address;
    $('printLink').textContent = say('printedLink', { link: address });
  }

  // --- The result ------------------------------------------------------------------------
  let lastFile = null;
  function saveFile(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    const anchor = Object.assign(document.createElement('a'), { href: url, download: name });
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
  $('download').addEventListener('click', () => saveFile(lastFile.file, form.reportFileName));
  $('download-utf8').addEventListener('click', () => {
    const [stem, extension] = form.reportFileName.split('.');
    saveFile(new TextEncoder().encode(lastFile.report), `${stem}-utf8.${extension}`);
  });

  // The results on screen stop being current (a fault, a refused separator).
  function markStale(stale) {
    const shown = reportView.textContent !== '';
    $('stale').hidden = !(stale && shown);
    for (const view of document.querySelectorAll('.result')) {
      if (stale && shown) view.dataset.stale = '';
      else delete view.dataset.stale;
    }
    for (const id of ['download', 'download-utf8']) $(id).disabled = stale || lastFile === null;
  }

  // How each field's text was read, where that differs from what was typed: a plain
  // number (with either decimal point) reads as itself.
  const kPlainNumber = /^[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?$/;
  function showReadings(values, separator) {
    const list = $('readings');
    list.replaceChildren();
    form.fields.forEach((field, i) => {
      const text = edits[i].value;
      const plain = kPlainNumber.test(text) && Number(text.replace(',', '.')) === values[i];
      edits[i].classList.toggle('reread', !plain);
      const describedBy = [`Hint${i + 1}`];
      if (!plain) {
        const item = document.createElement('li');
        item.id = `Read${i + 1}`;
        const shown = Number.isFinite(values[i]) ? String(values[i]).replace('.', separator) : String(values[i]);
        item.textContent = `${$(`Label${i + 1}`).textContent}: «${text}» — ${say('readAs', { value: shown })}`;
        list.append(item);
        describedBy.push(item.id);
      }
      edits[i].setAttribute('aria-describedby', describedBy.join(' '));
    });
  }

  let pending = false;
  function press() {
    if (!core) {
      // Answered as soon as the module is ready.
      pending = true;
      showStatus('wait', say('statusLoading', { button: form.button.caption }));
      return;
    }
    pending = false;
    fillSeparator();
    writeAddress();
    const separator = separatorInput.value;
    const lengthProblem = [...separator].length === 1 ? '' : say('separatorLength');
    const parts = partNames.map((name) => partValues.get(name) ?? '');
    const outcome = core.press(edits.map((edit) => edit.value), parts, lengthProblem ? '.' : separator);
    showReadings(outcome.fields, lengthProblem ? '.' : separator);
    if (lengthProblem || outcome.status === kStatusRefused) {
      const text = lengthProblem || outcome.separator;
      separatorProblem.textContent = text;
      separatorInput.setAttribute('aria-invalid', 'true');
      showStatus('fault', say('statusSeparator', { text }));
      markStale(true);
      showBox(text);
      return;
    }
    separatorInput.removeAttribute('aria-invalid');
    if (outcome.status === kStatusFault) {
      const { text, quantity } = outcome.fault;
      showStatus('fault', say('statusFault', { text, quantity }));
      markStale(true);
      showBox(quantity ? `${text}\n${quantity}` : text);
      return;
    }
    lastFile = outcome;
    reportView.textContent = outcome.report;
    markStale(false);
    showStatus('done', say('statusDone', { file: form.reportFileName }));
    showStage(outcome, separator);
    loopView.show(core, edits.map((edit) => edit.value), parts, separator);
  }
  $('form').addEventListener('submit', (event) => {
    event.preventDefault();
    press();
  });

  // --- Hints: after the pointer rests, for a while; at once on focus or tap --------------
  const hint = $('hint');
  let hintTimer = 0;
  function hideHint() {
    clearTimeout(hintTimer);
    hint.hidden = true;
  }
  function showHint(i, x, delay, duration) {
    hideHint();
    const windowBox = hint.parentElement.getBoundingClientRect();
    const y = edits[i].getBoundingClientRect().bottom - windowBox.top + 2;
    hintTimer = setTimeout(() => {
      hint.textContent = form.fields[i].hint;
      hint.style.left = `${x}px`;
      hint.style.top = `${y}px`;
      hint.hidden = false;
      if (duration) hintTimer = setTimeout(hideHint, duration);
    }, delay);
  }
  edits.forEach((edit, i) => {
    edit.addEventListener('mouseenter', (event) => {
      showHint(i, event.clientX - hint.parentElement.getBoundingClientRect().left, form.hintDelayMs, form.hintDisplayMs);
    });
    edit.addEventListener('mouseleave', hideHint);
    edit.addEventListener('focus', () => {
      showHint(i, edit.getBoundingClientRect().left - hint.parentElement.getBoundingClientRect().left, 0, 0);
    });
    edit.addEventListener('blur', hideHint);
    edit.addEventListener('input', writeAddress);
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') hideHint();
  });

  separatorInput.addEventListener('input', () => {
    separatorProblem.textContent = core ? separatorProblemText(separatorInput.value) : '';
    writeAddress();
  });

  // --- The stage at work -----------------------------------------------------------------
  const stageView = $('stage');
  const partInputs = new Map();
  const kPrefixes = [[1e9, 'G'], [1e6, 'M'], [1e3, 'k'], [1, ''], [1e-3, 'm'], [1e-6, 'µ'], [1e-9, 'n'], [1e-12, 'p']];

  // A value with an SI prefix and its unit, four significant digits: 1.4069e-5 H -> "14.07 µH".
  function withUnit(value, unit) {
    if (!Number.isFinite(value) || value === 0) return `${value} ${unit}`;
    const [scale, prefix] = kPrefixes.find(([s]) => Math.abs(value) >= s * 0.9995) ?? kPrefixes.at(-1);
    return `${Number((value / scale).toPrecision(4))} ${prefix}${unit}`;
  }

  function renderParts(outcome) {
    const box = $('parts');
    form.parts.forEach(({ name, unit }, i) => {
      let input = partInputs.get(name);
      if (!input) {
        const wrap = Object.assign(document.createElement('div'), { className: 'part' });
        const label = Object.assign(document.createElement('label'), { htmlFor: `part-${name}`, textContent: name });
        input = Object.assign(document.createElement('input'), { id: `part-${name}`, autocomplete: 'off', spellcheck: false });
        input.setAttribute('form', 'form');
        input.setAttribute('aria-describedby', `problem-${name}`);
        const problem = Object.assign(document.createElement('span'), { id: `problem-${name}`, className: 'problem' });
        input.addEventListener('change', () => {
          if (input.value.trim() === '') partValues.delete(name);
          else partValues.set(name, input.value.trim());
          press();
        });
        wrap.append(label, input, problem);
        box.append(wrap);
        partInputs.set(name, input);
      }
      const chosen = partValues.get(name);
      const problem = outcome.parts[i];
      $(`problem-${name}`).textContent = problem ? say('partProblem', { name, words: problem }) : '';
      if (problem) input.setAttribute('aria-invalid', 'true');
      else input.removeAttribute('aria-invalid');
      input.classList.toggle('minimum', chosen === undefined || problem !== '');
      if (document.activeElement !== input) {
        input.value = chosen !== undefined ? chosen : outcome.partsInUse ? withUnit(outcome.partsInUse[i], unit) : '';
      }
    });
  }

  let generation = 0;
  const charts = [];
  async function showStage(outcome, separator) {
    const mine = ++generation;
    stageView.hidden = false;
    renderParts(outcome);
    const fault = $('analysisFault');
    fault.hidden = !outcome.analysisFault;
    fault.textContent = outcome.analysisFault ? say('analysisFault', outcome.analysisFault) : '';
    $('ratings').textContent = outcome.table ?? '';
    document.documentElement.dataset.charts = '0';
    if (!outcome.load) {
      for (const chart of charts.splice(0)) chart.destroy();
      for (const id of ['chartLoad', 'chartVin']) $(id).replaceChildren();
      return;
    }
    const Chart = await chartLibrary();
    if (mine !== generation) return;  // a later design is on its way
    for (const chart of charts.splice(0)) chart.destroy();
    charts.push(drawChart(Chart, 'chartLoad', say('chartLoad'), 'Iout', say('axisIout'), outcome.load, separator));
    charts.push(drawChart(Chart, 'chartVin', say('chartVin'), 'Vin', say('axisVin'), outcome.vin, separator));
    document.documentElement.dataset.charts = String(charts.length);
  }

  // The chart library and its style come only when the first chart is drawn, so that
  // the page starts without them: files of the site, or text in the one-file edition.
  let chartLibraryReady = null;
  function chartLibrary() {
    const style = $('chart-style');
    const library = $('chart-library');
    chartLibraryReady ??= new Promise((resolve, reject) => {
      const sheet = style.dataset.src
        ? Object.assign(document.createElement('link'), { rel: 'stylesheet', href: style.dataset.src })
        : Object.assign(document.createElement('style'), { textContent: style.textContent });
      const script = document.createElement('script');
      if (library.dataset.src) {
        script.src = library.dataset.src;
        script.onload = () => resolve(uPlot);
        script.onerror = () => reject(new Error(`${library.dataset.src} did not load`));
      } else {
        script.textContent = library.textContent;
      }
      document.head.append(sheet, script);
      if (!library.dataset.src) resolve(uPlot);
    });
    return chartLibraryReady;
  }

  const kEfficiency = 'KPD';
  const kLosses = ['Prl1', 'Prl2', 'Psw', 'Pcp', 'Pd1'];
  const kColours = { KPD: '#000000', Prl1: '#c00000', Prl2: '#0060c0', Psw: '#008000', Pcp: '#b05000', Pd1: '#900090' };
  const kRegion = 'rgba(200,0,0,0.10)';
  const kRegionSwatch = '#f4d6d6';

  // Efficiency (left axis) and losses (right axis) against `x`, each series named in the
  // legend with its unit; the discontinuous region shaded, named in the legend and left
  // undrawn; the figures also as a table, the chart's text alternative.
  function drawChart(Chart, id, title, x, xLabel, allRows, separator) {
    const rows = allRows.filter((row) => !Number.isNaN(row.ccm));  // a faulted point has nothing to draw
    const container = $(id);
    container.replaceChildren();
    const heading = Object.assign(document.createElement('h3'), { id: `${id}-title`, textContent: title });
    const plot = document.createElement('div');
    plot.setAttribute('role', 'img');
    plot.setAttribute('aria-labelledby', `${id}-title`);
    plot.setAttribute('aria-describedby', `${id}-note`);
    const names = [kEfficiency, ...kLosses];
    const xs = rows.map((row) => row[x]);
    const series = [{ label: xLabel }, ...names.map((name) => ({
      label: say(`series${name}`), stroke: kColours[name], width: name === kEfficiency ? 2 : 1.5, scale: name === kEfficiency ? '%' : 'W',
    }))];
    const data = [xs, ...names.map((name) => rows.map((row) => (row.ccm === 1 ? row[name] : null)))];
    const shade = (u) => {
      const { ctx } = u;
      ctx.save();
      ctx.fillStyle = '#ffffff';
      ctx.fillRect(u.bbox.left, u.bbox.top, u.bbox.width, u.bbox.height);
      ctx.fillStyle = kRegion;
      rows.forEach((row, i) => {
        if (row.ccm === 1 || i + 1 >= rows.length) return;
        const left = u.valToPos(xs[i], 'x', true);
        const right = u.valToPos(xs[i + 1], 'x', true);
        ctx.fillRect(Math.min(left, right), u.bbox.top, Math.abs(right - left), u.bbox.height);
      });
      ctx.restore();
    };
    const number = (value) => (value === null || Number.isNaN(value) ? '—' : String(Number(value.toPrecision(4))).replace('.', separator));
    const width = Math.min(340, container.parentElement.clientWidth - 16);
    const chart = new Chart({
      width, height: 240, series, legend: { show: false },
      scales: { x: { time: false } },
      axes: [
        { label: xLabel, values: (u, values) => values.map(number) },
        { scale: '%', label: say('axisEfficiency'), values: (u, values) => values.map(number) },
        { scale: 'W', side: 1, label: say('axisLoss'), grid: { show: false }, values: (u, values) => values.map(number) },
      ],
      hooks: { drawClear: [shade] },
    }, data, plot);
    plot.querySelector('canvas')?.setAttribute('aria-hidden', 'true');

    const legend = Object.assign(document.createElement('ul'), { className: 'legend' });
    for (const { label, stroke } of series.slice(1)) {
      const item = Object.assign(document.createElement('li'), { textContent: label });
      item.style.setProperty('--swatch', stroke);
      legend.append(item);
    }
    if (rows.some((row) => row.ccm !== 1)) {
      const item = Object.assign(document.createElement('li'), { className: 'region', textContent: say('discontinuous') });
      item.style.setProperty('--swatch', kRegionSwatch);
      legend.append(item);
    }
    const note = Object.assign(document.createElement('p'), { className: 'note', id: `${id}-note`, textContent: say('efficiencyNote') });

    const details = document.createElement('details');
    const summary = Object.assign(document.createElement('summary'), { textContent: say('chartTable') });
    const table = document.createElement('table');
    const head = table.createTHead().insertRow();
    for (const { label } of series) head.append(Object.assign(document.createElement('th'), { scope: 'col', textContent: label }));
    const body = table.createTBody();
    rows.forEach((row, r) => {
      const line = body.insertRow();
      line.insertCell().textContent = number(xs[r]);
      for (const name of names) line.insertCell().textContent = number(row.ccm === 1 ? row[name] : null);
    });
    const tableBox = Object.assign(document.createElement('div'), { className: 'table-box', tabIndex: 0 });
    tableBox.setAttribute('role', 'region');
    tableBox.setAttribute('aria-label', `${say('chartTable')}: ${title}`);
    tableBox.append(table);
    details.append(summary, tableBox);
    container.append(heading, plot, legend, note, details);
    return chart;
  }

  // --- Start ---------------------------------------------------------------------------------
  const fromLink = readAddress();
  requestAnimationFrame(() => setTimeout(fillSeparator));
  // A link computes at once, as does a press made before this script ran; both are
  // answered when the module is ready.
  if (fromLink || window.sepicEarlyPress) press();
  coreReady.then((module) => {
    core = sepicModule(module);
    fillSeparator();
    separatorProblem.textContent = separatorProblemText(separatorInput.value);
    writeAddress();
    if (statusLine.dataset.kind === undefined) showStatus('ready', say('statusReady', { button: form.button.caption }));
    document.documentElement.dataset.ready = 'true';
    if (pending) press();
    const whenIdle = window.requestIdleCallback ?? ((job) => setTimeout(job, 200));
    whenIdle(() => {
      // The window's icon is SVG, which the browser lays out in a task of its own: not
      // before the first report.
      const icon = $('icon');
      icon.href = icon.dataset.href;
      // Offline after the first visit, where the page is served.
      if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        const hadController = navigator.serviceWorker.controller !== null;
        navigator.serviceWorker.addEventListener('controllerchange', () => {
          if (hadController) showStatus('ready', say('statusNewVersion'));
        });
        navigator.serviceWorker.register('sw.js').catch(() => {});
      }
    });
  }, (error) => {
    showStatus('fault', String(error));
  });
})();
