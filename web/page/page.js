// The page's behaviour: the window's command on the WebAssembly core, the decimal
// separator, the design in the address, the hints and the stage at work.
'use strict';
(() => {
  const form = JSON.parse(document.getElementById('form-description').textContent);
  const edits = form.fields.map((_, i) => document.getElementById(`Edit${i + 1}`));
  const button = document.getElementById('Button1');
  const separatorInput = document.getElementById('separator');
  const separatorProblem = document.getElementById('separatorProblem');
  const reportView = document.getElementById('report');
  const designLink = document.getElementById('designLink');
  const kStatusFault = 1;

  // The module: a file of the site, already compiling since early.js asked for it,
  // or inline as base64 in the one-file edition, compiled from a data: address.
  const compiled = window.sepicPageModule ??
    window.sepicCompile(`data:application/wasm;base64,${document.getElementById('sepic-page-wasm').textContent.trim()}`);
  const coreReady = createSepicPage({
    instantiateWasm(imports, done) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((error) => { reportView.textContent = String(error); });
      return {};
    },
  });
  let core = null;

  // Calls an entry point with texts (UTF-8, NUL-separated); returns its status and parts.
  function call(name, texts, ...numbers) {
    const bytes = new TextEncoder().encode(texts.join('\0'));
    const pointer = core._malloc(bytes.length + 1);
    core.HEAPU8.set(bytes, pointer);
    const status = core[name](pointer, bytes.length, ...numbers);
    core._free(pointer);
    const part = (index) => core.HEAPU8.slice(core._sepic_part(index), core._sepic_part(index) + core._sepic_part_size(index));
    return { status, part, text: (index) => new TextDecoder().decode(part(index)) };
  }

  // The locale's decimal separator, as the window takes the system's.
  function localeSeparator() {
    const decimal = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return decimal ? decimal.value : '.';
  }

  // Why a separator can't be used (the console's own words), or '' when it can.
  function separatorProblemText(separator) {
    if (separator.length !== 1) return 'takes exactly one character';
    const outcome = call('_sepic_separator', [], separator.charCodeAt(0));
    return outcome.status === 0 ? '' : outcome.text(1);
  }

  // --- Message boxes -------------------------------------------------------------
  const dialog = document.getElementById('dialog');
  const dialogOk = document.getElementById('dialogOk');
  let afterDialog = null;
  document.getElementById('dialogTitle').textContent = form.applicationTitle;
  function showBox(kind, text) {
    document.getElementById('dialogIcon').textContent = kind === 'error' ? '⛔' : 'ℹ';
    document.getElementById('dialogText').textContent = text;
    dialog.dataset.kind = kind;
    afterDialog = document.activeElement;
    dialog.hidden = false;
    dialogOk.focus();
  }
  function closeBox() {
    dialog.hidden = true;
    if (afterDialog) afterDialog.focus();
  }
  dialogOk.addEventListener('click', closeBox);
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeBox();
  });

  // --- The design in the address ---------------------------------------------------
  const partNames = ['L1', 'L2', 'Cp', 'Cout', 'Cin', 'ESR'];
  const partInputs = new Map();
  function readAddress() {
    const parameters = new URLSearchParams(location.hash.slice(1));
    form.fields.forEach((field, i) => {
      if (parameters.has(field.name)) edits[i].value = parameters.get(field.name);
    });
    if (parameters.has('sep')) separatorInput.value = parameters.get('sep');
    for (const name of partNames) if (parameters.has(name)) partValues.set(name, parameters.get(name));
  }
  const partValues = new Map();
  function writeAddress() {
    const parameters = new URLSearchParams();
    form.fields.forEach((field, i) => parameters.set(field.name, edits[i].value));
    parameters.set('sep', separatorInput.value);
    for (const [name, value] of partValues) if (value !== '') parameters.set(name, value);
    const address = `${location.href.split('#')[0]}#${parameters.toString()}`;
    history.replaceState(null, '', address);
    designLink.href = address;
  }

  // --- The window's command ----------------------------------------------------------
  function saveFile(bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = form.reportFileName;
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // Runs `job` in a task after the next frame is painted.
  function afterFrame(job) {
    requestAnimationFrame(() => setTimeout(job));
  }

  function currentSeparator() {
    const separator = separatorInput.value;
    return separatorProblemText(separator) === '' ? separator : null;
  }

  function press() {
    if (!core) return;
    const separator = currentSeparator();
    if (separator === null) {
      showBox('error', separatorProblemText(separatorInput.value));
      return;
    }
    const outcome = call('_sepic_window', edits.map((edit) => edit.value), separator.charCodeAt(0));
    if (outcome.status === kStatusFault) {
      const quantity = outcome.text(1);
      showBox('error', quantity ? `${outcome.text(0)}\n${quantity}` : outcome.text(0));
      return;
    }
    if (outcome.status !== 0) {
      showBox('error', outcome.text(1));
      return;
    }
    const bytes = outcome.part(0);
    const notice = outcome.text(1);
    reportView.textContent = new TextDecoder('windows-1251').decode(bytes);
    // Once the report is on screen: the file and the notice, then the stage at work.
    const texts = edits.map((edit) => edit.value);
    afterFrame(() => {
      saveFile(bytes);
      showBox('notice', notice);
      afterFrame(() => stage.update(texts, separator));
    });
  }
  button.addEventListener('click', press);

  // --- Hints: after the pointer rests, for a while -------------------------------------
  const hint = document.getElementById('hint');
  let hintTimer = 0;
  function hideHint() {
    clearTimeout(hintTimer);
    hint.hidden = true;
  }
  edits.forEach((edit, i) => {
    edit.addEventListener('mouseenter', (event) => {
      hideHint();
      const windowBox = hint.parentElement.getBoundingClientRect();
      const x = event.clientX - windowBox.left;
      const y = edit.getBoundingClientRect().bottom - windowBox.top + 2;
      hintTimer = setTimeout(() => {
        hint.textContent = form.fields[i].hint;
        hint.style.left = `${x}px`;
        hint.style.top = `${y}px`;
        hint.hidden = false;
        hintTimer = setTimeout(hideHint, form.hintDisplayMs);
      }, form.hintDelayMs);
    });
    edit.addEventListener('mouseleave', hideHint);
    edit.addEventListener('input', writeAddress);
  });

  separatorInput.addEventListener('input', () => {
    separatorProblem.textContent = core ? separatorProblemText(separatorInput.value) : '';
    writeAddress();
  });

  // --- The stage at work -----------------------------------------------------------------
  // The analysis comes as the console's "analyse --json" object and the sweeps as its
  // "sweep --json" rows; the page only lays them out.
  const stageView = document.getElementById('stage');
  const kLossNames = ['Prl1', 'Prl2', 'Psw', 'Pcp', 'Pd1'];
  const kEfficiencyName = 'KPD';
  const charts = [];
  const stage = {
    analyse(texts, separator) {
      const parts = partNames.map((name) => partValues.get(name) ?? '');
      const outcome = call('_sepic_analyse', [...texts, ...parts], separator.charCodeAt(0));
      if (outcome.status !== 0) return null;
      return { json: JSON.parse(outcome.text(0)), table: outcome.text(1) };
    },
    sweep(texts, separator, axis) {
      const parts = partNames.map((name) => partValues.get(name) ?? '');
      const outcome = call('_sepic_sweep', [...texts, ...parts, axis], separator.charCodeAt(0));
      // Rows that faulted (ccm null) have nothing to draw.
      return outcome.status === 0 ? JSON.parse(outcome.text(0)).rows.filter((row) => row.ccm !== null) : [];
    },
    generation: 0,
    async update(texts, separator) {
      const generation = ++stage.generation;
      const analysis = stage.analyse(texts, separator);
      stageView.hidden = analysis === null;
      document.documentElement.dataset.charts = '0';
      if (analysis === null) return;
      renderParts(analysis.json.parts);
      renderRatings(analysis.table);
      const load = stage.sweep(texts, separator, 'load');
      const vin = stage.sweep(texts, separator, 'vin');
      const Chart = await chartLibrary();
      if (generation !== stage.generation) return;  // a later design is on its way
      for (const chart of charts.splice(0)) chart.destroy();
      charts.push(drawChart(Chart, 'chartLoad', 'КПД и потери от тока нагрузки', 'Iout', load));
      charts.push(drawChart(Chart, 'chartVin', 'КПД и потери от напряжения источника', 'Vin', vin));
      document.documentElement.dataset.charts = String(charts.length);
    },
  };

  // Five significant digits: enough to recognise a part, and read back as typed.
  function shortNumber(value) {
    if (typeof value !== 'number' || value === 0) return String(value);
    return Math.abs(value) < 1e-3 ? value.toExponential(4) : String(Number(value.toPrecision(5)));
  }

  function renderParts(parts) {
    const box = document.getElementById('parts');
    for (const name of partNames) {
      let input = partInputs.get(name);
      if (!input) {
        const label = document.createElement('label');
        label.textContent = `${name} `;
        input = document.createElement('input');
        input.id = `part-${name}`;
        input.addEventListener('change', () => {
          if (input.value.trim() === '') partValues.delete(name);
          else partValues.set(name, input.value.trim());
          writeAddress();
          if (core) stage.update(edits.map((edit) => edit.value), currentSeparator() ?? '.');
        });
        label.append(input);
        box.append(label);
        partInputs.set(name, input);
      }
      if (document.activeElement !== input) input.value = partValues.get(name) || shortNumber(parts[name]);
    }
  }

  // The console's readable table: parts, ratings at the three source voltages, the ESR
  // budget and the warnings (or that there are none).
  function renderRatings(table) {
    document.getElementById('ratings').textContent = table;
  }

  // The chart library and its style come only when the first chart is drawn, so that
  // the page starts without them: files of the site, or text in the one-file edition.
  let chartLibraryReady = null;
  function chartLibrary() {
    const style = document.getElementById('chart-style');
    const library = document.getElementById('chart-library');
    chartLibraryReady ??= new Promise((resolve, reject) => {
      let sheet;
      if (style.dataset.src) {
        sheet = Object.assign(document.createElement('link'), { rel: 'stylesheet', href: style.dataset.src });
      } else {
        sheet = Object.assign(document.createElement('style'), { textContent: style.textContent });
      }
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

  // Efficiency (left axis) and losses (right axis) against `x`, one line per source
  // voltage when the rows hold several; the discontinuous region shaded.
  function drawChart(Chart, id, title, x, rows) {
    const container = document.getElementById(id);
    container.replaceChildren();
    const efficiency = rows.length && kEfficiencyName in rows[0] ? kEfficiencyName : null;
    const xs = rows.map((row) => row[x]);
    const series = [{ label: x }];
    const data = [xs];
    if (efficiency) {
      series.push({ label: 'КПД, %', stroke: '#000', scale: '%' });
      data.push(rows.map((row) => (row.ccm ? row[efficiency] : null)));
    }
    const colours = ['#c00', '#06c', '#090', '#c60', '#909'];
    kLossNames.filter((name) => rows.length && name in rows[0]).forEach((name, i) => {
      series.push({ label: `${name}, Вт`, stroke: colours[i], scale: 'W' });
      data.push(rows.map((row) => (row.ccm ? row[name] : null)));
    });
    const shade = (u) => {
      const { ctx } = u;
      ctx.save();
      ctx.fillStyle = 'rgba(200,0,0,0.08)';
      rows.forEach((row, i) => {
        if (row.ccm || i + 1 >= rows.length) return;
        const left = u.valToPos(xs[i], 'x', true);
        const right = u.valToPos(xs[i + 1], 'x', true);
        ctx.fillRect(Math.min(left, right), u.bbox.top, Math.abs(right - left), u.bbox.height);
      });
      ctx.restore();
    };
    return new Chart({
      title, width: 340, height: 240, series,
      scales: { x: { time: false } },
      axes: [{ label: x }, { scale: '%', label: '%' }, { scale: 'W', side: 1, label: 'Вт', grid: { show: false } }],
      hooks: { drawClear: [shade] },
    }, data, container);
  }

  readAddress();
  const whenIdle = window.requestIdleCallback ?? ((job) => setTimeout(job, 200));
  if (separatorInput.value === '') separatorInput.value = localeSeparator();
  coreReady.then((module) => {
    core = module;
    separatorProblem.textContent = separatorProblemText(separatorInput.value);
    writeAddress();
    document.documentElement.dataset.ready = 'true';
    whenIdle(() => {
      // The window's icon is SVG, which the browser lays out in a task of its own: not
      // before the first report.
      const icon = document.getElementById('icon');
      icon.href = icon.dataset.href;
    });
  }, (error) => {
    reportView.textContent = String(error);
  });
})();
