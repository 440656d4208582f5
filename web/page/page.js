// The page's behaviour: "Ок" (or Enter in any field) on the first WebAssembly module
// in one call, the result in the page with a status line, the download buttons, the
// decimal separator, the language, the design in the address, the hints; then the
// parts in use, the stage's table and the charts from the second module in one call.
// Every text comes from the page's catalogs (web/page/texts.json and the core's, one
// per language); the window's description (names, limits, the boxes' caption) from the
// core.
'use strict';
(() => {
  const form = JSON.parse(document.getElementById('form-description').textContent);
  // One text catalog per language; the language early.js chose, until it is switched.
  const catalogs = JSON.parse(document.getElementById('page-texts').textContent);
  let language = window.sepicLanguage;
  const say = (key, values = {}) => {
    const all = { file: form.reportFileName, button: catalogs[language].button, ...values };
    return catalogs[language][key].replace(/\{(\w+)\}/g, (whole, name) => (name in all ? all[name] : whole));
  };
  const $ = (id) => document.getElementById(id);
  const edits = form.fields.map((_, i) => $(`Edit${i + 1}`));
  const button = $('Button1');
  const separatorInput = $('separator');
  const separatorProblem = $('separatorProblem');
  const reportView = $('report');
  const designLink = $('designLink');
  const statusLine = $('status');
  const stageView = $('stage');
  const kStatusFault = 1;
  const kStatusRefused = 2;
  // The longest text a part's box or a loop setting's takes (typed or from a link): the
  // longest part text with its unit or a setting reads in well under this.
  const kTextMaxLength = 32;

  // The module: a file of the site, already compiling since early.js asked for it,
  // or inline as base64 in the one-file edition, compiled from a data: address.
  const compiled = window.sepicPageModule ??
    window.sepicCompile(`data:application/wasm;base64,${$('sepic-page-wasm').textContent.trim()}`);
  const coreReady = createSepicPage({
    instantiateWasm(imports, done) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((error) => { showStatus('fault', 'statusError', { text: String(error) }); });
      return {};
    },
  });
  let core = null;

  // The second module (the stage at work) and the third (the control loop): files of
  // the site, or inline as base64 in the one-file edition, and their JavaScript, inline
  // in both (it shares most of its text with the first module's, which the page's
  // compression finds). The stage starts once the first report can be made, so that
  // nothing of it competes with the first module; the loop once it comes into view.
  // Each resolves to its wrapper.
  const laterModules = new Map();
  function loadModule(name, factory) {
    if (!laterModules.has(name)) {
      laterModules.set(name, new Promise((resolve, reject) => {
        const wasm = $(`${name}-wasm`);
        const compiled = window.sepicCompile(wasm.dataset.src ?? `data:application/wasm;base64,${wasm.textContent.trim()}`);
        document.head.append(Object.assign(document.createElement('script'), { textContent: $(`${name}-script`).textContent }));
        window[factory]({
          instantiateWasm(imports, done) {
            compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
              .catch(reject);
            return {};
          },
        }).then((module) => resolve(sepicModule(module)), reject);
      }));
    }
    return laterModules.get(name);
  }
  const loadStage = () => loadModule('stage', 'createSepicStage');
  const loadLoop = () => loadModule('loop', 'createSepicLoop');
  let stage = null;

  // The locale's decimal separator, as the window takes the system's, unless the link
  // gave one. Asked after the window's first frame: the first use of the browser's
  // locale data takes as long as painting the window.
  function fillSeparator() {
    if (separatorInput.value !== '') return;
    const decimal = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    separatorInput.value = decimal ? decimal.value : '.';
  }

  // Why a separator can't be used (the console's rule and words, in the core), or ''
  // when it can.
  const separatorProblemText = (separator) => core.separatorProblem(separator, language);

  // The status line: a text of the catalog, kept so that it can be said again in
  // another language.
  let status = null;
  function showStatus(kind, key, values = {}) {
    status = { kind, key, values };
    delete statusLine.dataset.t;
    statusLine.dataset.kind = kind;
    statusLine.textContent = say(key, values);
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
  // The focus goes back where it was, unless the browser has already put it there and
  // it has moved on since (the close event comes in a task of its own).
  // After a fault whose fields are known, the focus goes to the field to change.
  let fieldToChange = null;
  dialog.addEventListener('close', () => {
    const target = fieldToChange ?? afterDialog;
    const left = document.activeElement;
    fieldToChange = null;
    if (left === document.body || dialog.contains(left) || left === afterDialog) target?.focus();
  });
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
  const partValues = new Map();
  // The link's parameters this script doesn't read (the loop's settings), kept as they
  // came until the loop view, which reads them, is there.
  const otherParameters = [];
  // The link's one rule for every parameter, the design's, the separator, the language,
  // the parts and the loop's settings alike: a name given twice takes its first value,
  // and a text longer than its control takes is cut as typing it would be (the fields
  // to the window's length, the separator to two characters, so that a longer one is
  // still refused, the parts and the loop's settings to kTextMaxLength).
  const cut = (text, length) => [...text].slice(0, length).join('');
  function readAddress() {
    const parameters = new URLSearchParams(location.hash.slice(1));
    form.fields.forEach((field, i) => {
      if (parameters.has(field.name)) edits[i].value = cut(parameters.get(field.name), form.fieldMaxLength);
    });
    if (parameters.has('sep')) separatorInput.value = cut(parameters.get('sep'), 2);
    for (const name of partNames) if (parameters.has(name)) partValues.set(name, cut(parameters.get(name), kTextMaxLength));
    const own = new Set([...form.fields.map((field) => field.name), 'sep', 'lang', ...partNames]);
    for (const [name, value] of parameters) {
      if (!own.has(name) && !otherParameters.some(([other]) => other === name)) otherParameters.push([name, cut(value, kTextMaxLength)]);
    }
    return [...parameters.keys()].some((key) => key !== 'lang');
  }
  // The texts of the design on screen: the last press's, else the fields' as they are.
  // The link and the printed inputs say the computed design, never an edit not pressed.
  let computed = null;
  const designTexts = () => computed ?? { fields: edits.map((edit) => edit.value), separator: separatorInput.value };
  function writeAddress() {
    const parameters = new URLSearchParams();
    const { fields, separator } = designTexts();
    form.fields.forEach((field, i) => parameters.set(field.name, fields[i]));
    parameters.set('sep', separator);
    parameters.set('lang', language);
    for (const [name, value] of partValues) if (value !== '') parameters.set(name, value);
    for (const [name, value] of loopView ? loopView.linkParameters() : otherParameters) parameters.set(name, value);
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

  // The results on screen stop being current: `why` is 'fault' (a fault, a refused
  // separator: nothing can be downloaded) or 'edited' (an input changed since the
  // press: the download, the print and the link stay those of the design computed), or
  // '' when they are current again. Each result says so in words, not by its colour.
  let staleWhy = '';
  function markStale(why) {
    const shown = reportView.textContent !== '';
    staleWhy = shown ? why : '';
    const stale = staleWhy !== '';
    $('stale').hidden = !stale;
    if (stale) $('stale').textContent = say(staleWhy === 'edited' ? 'staleEdited' : 'stale');
    for (const view of document.querySelectorAll('.result')) {
      if (stale) {
        view.dataset.stale = say('staleMark');
        view.setAttribute('aria-describedby', 'stale');
      } else {
        delete view.dataset.stale;
        view.removeAttribute('aria-describedby');
      }
    }
    for (const id of ['download', 'download-utf8']) $(id).disabled = why === 'fault' || lastFile === null;
  }
  // An input edited after a press: every result is out of date until the next one.
  function markEdited() {
    if (!pressed || staleWhy !== '') return;
    markStale('edited');
    showStatus('stale', 'statusEdited');
  }

  // How each field's text was read, where that differs from what was typed: a plain
  // number (with either decimal point) reads as itself.
  // Where that reading is probably not what was meant (250k in F, read as 250), the
  // core's guess is said with it; the inputs that contradict each other (the core's
  // rule) are said at their fields; `faulty`, the fields behind a fault, are marked.
  // Returns the lines said, for the status.
  const kPlainNumber = /^[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?$/;
  function showReadings(texts, values, separator, notes, faulty = []) {
    const list = $('readings');
    list.replaceChildren();
    const said = [];
    const describedBy = form.fields.map((_, i) => [`Hint${i + 1}`]);
    const shown = (value) => (Number.isFinite(value) ? String(value).replace('.', separator) : String(value));
    const sayAt = (fields, text, className) => {
      const item = Object.assign(document.createElement('li'), { id: `Note${list.children.length + 1}`, className, textContent: text });
      list.append(item);
      said.push(text);
      for (const i of fields) describedBy[i].push(item.id);
    };
    form.fields.forEach((field, i) => {
      const text = texts[i];
      const plain = kPlainNumber.test(text) && Number(text.replace(',', '.')) === values[i];
      edits[i].classList.toggle('reread', !plain);
      if (plain) return;
      const unit = say(`Unit${i + 1}`);
      const meant = notes.meant[i];
      let line = `${field.name}: «${text}» — ${say('readAs', { value: `${shown(values[i])} ${unit}` })}`;
      if (Number.isFinite(meant) && meant !== values[i]) line += `; ${say('probablyMeant', { value: `${shown(meant)} ${unit}` })}`;
      sayAt([i], line, 'reading');
    });
    const conflicting = new Set();
    for (const { fields, text } of notes.conflicts) {
      sayAt(new Set(fields), text, 'conflict');
      for (const i of fields) conflicting.add(i);
    }
    edits.forEach((edit, i) => {
      edit.classList.toggle('conflict', conflicting.has(i));
      edit.classList.toggle('fault', faulty.includes(i));
      if (faulty.includes(i)) edit.setAttribute('aria-invalid', 'true');
      else edit.removeAttribute('aria-invalid');
      edit.setAttribute('aria-describedby', describedBy[i].join(' '));
    });
    return said;
  }

  // The computed design's inputs, for the print: each field's name, its text and the
  // value read with its unit.
  function showPrintedInputs(texts, values, separator) {
    const table = $('printInputs');
    table.replaceChildren();
    const caption = Object.assign(document.createElement('caption'), { textContent: say('printInputs') });
    table.append(caption);
    const body = table.createTBody();
    form.fields.forEach((field, i) => {
      const line = body.insertRow();
      line.append(Object.assign(document.createElement('th'), { scope: 'row', textContent: $(`Label${i + 1}`).textContent }));
      line.insertCell().textContent = texts[i];
      const value = Number.isFinite(values[i]) ? String(values[i]).replace('.', separator) : String(values[i]);
      line.insertCell().textContent = `${value} ${say(`Unit${i + 1}`)}`;
    });
  }

  let pending = false;
  let pressed = false;
  // A press made here (the button, Enter), not a link's or the language's.
  let pressedByHand = false;
  const narrow = matchMedia('(max-width: 599px)');
  function press() {
    if (!core) {
      // Answered as soon as the module is ready.
      pending = true;
      showStatus('wait', 'statusLoading');
      return;
    }
    pending = false;
    fillSeparator();
    const texts = edits.map((edit) => edit.value);
    const separator = separatorInput.value;
    pressed = true;
    const outcome = core.press(texts, separator, language);
    const refused = outcome.status === kStatusRefused;
    const notes = core.fieldNotes(texts, language);
    const faulty = outcome.status === kStatusFault ? form.faultFields[outcome.fault.quantity] ?? [] : [];
    const said = showReadings(texts, outcome.fields, refused ? '.' : separator, notes, faulty);
    if (refused) {
      const text = outcome.separator;
      separatorProblem.textContent = text;
      separatorInput.setAttribute('aria-invalid', 'true');
      showStatus('fault', 'statusSeparator', { text });
      markStale('fault');
      showBox(text);
      return;
    }
    separatorInput.removeAttribute('aria-invalid');
    if (outcome.status === kStatusFault) {
      const { text, quantity } = outcome.fault;
      // The fields to change, where the quantity comes straight from them, and the
      // inputs that contradict each other come first.
      const change = faulty.length > 0 ? say('changeFields', { fields: faulty.map((i) => form.fields[i].name).join(', ') }) : '';
      const before = [...notes.conflicts.map((conflict) => conflict.text), change].filter((line) => line !== '').join('. ');
      showStatus('fault', 'statusFault', { text: before ? `${text} ${before}.` : text, quantity });
      markStale('fault');
      showBox([quantity ? `${text}\n${quantity}` : text, before].filter((line) => line !== '').join('\n\n'));
      // The focus goes back to the field to change: one that contradicts the others, if
      // one does, else the first.
      const conflicting = notes.conflicts.flatMap((conflict) => conflict.fields);
      if (faulty.length > 0) fieldToChange = edits[faulty.find((i) => conflicting.includes(i)) ?? faulty[0]];
      return;
    }
    computed = { fields: texts, separator };
    writeAddress();
    // For the print only: off the press's way to the screen.
    const when = new Date();
    setTimeout(() => {
      showPrintedInputs(texts, outcome.fields, separator);
      $('printDate').textContent = say('printedDate', { date: when.toLocaleString(catalogs[language].lang) });
    });
    lastFile = outcome;
    reportView.textContent = outcome.report;
    markStale('');
    if (said.length > 0) showStatus('warn', 'statusDoneWarnings', { lines: said.join('; ') });
    else showStatus('done', 'statusDone');
    // On a narrow screen the result is far below the window: a press takes the view to
    // the status and the report.
    if (pressedByHand && narrow.matches) statusLine.scrollIntoView({ block: 'start' });
    pressedByHand = false;
    stageWanted = { fields: outcome.fields, separator };
    if (stage) computeStage();
    else {
      stageView.hidden = false;
      stageView.dataset.waiting = '';
    }
  }

  // The stage of the last report, from the second module (at once when it is there,
  // else when it comes).
  let stageWanted = null;
  function computeStage() {
    if (!stageWanted) return;
    const { fields, separator } = stageWanted;
    const parts = partNames.map((name) => partValues.get(name) ?? '');
    const outcome = stage.stage(fields, parts, separator, language);
    delete stageView.dataset.waiting;
    if (outcome.status !== 0) return;
    showStage(outcome, separator);
    showLoop({ fields, parts, separator });
  }
  // --- The control loop: its view (web/page/loop.js, with its texts) and its module
  // come once the loop's section first comes into sight; until then the section shows
  // its title only.
  const loopSection = $('loop');
  let loopView = null;
  let loopWanted = null;
  let loopViewReady = null;
  function loadLoopView() {
    loopViewReady ??= new Promise((resolve, reject) => {
      const held = $('loop-view');
      const script = document.createElement('script');
      const ready = () => {
        for (const name of Object.keys(catalogs)) Object.assign(catalogs[name], window.sepicLoopTexts[name]);
        loopView = sepicLoopView({ say, withUnit, chartLibrary: () => chartLibrary(), onSettingsChange: () => writeAddress(),
          maxLength: kTextMaxLength });
        resolve(loopView);
      };
      if (held.dataset.src) {
        script.src = held.dataset.src;
        script.onload = ready;
        script.onerror = () => reject(new Error(`${held.dataset.src} did not load`));
        document.head.append(script);
      } else {
        script.textContent = held.textContent;
        document.head.append(script);
        ready();
      }
    });
    return loopViewReady;
  }
  function showLoopView() {
    loadLoopView().then((view) => {
      const { fields, parts, separator } = loopWanted;
      view.show(loadLoop, fields, parts, separator, language);
    }, (error) => showStatus('fault', 'statusError', { text: String(error) }));
  }
  const loopInSight = typeof IntersectionObserver === 'undefined' ? null : new IntersectionObserver((entries) => {
    if (!entries.some((entry) => entry.isIntersecting)) return;
    loopInSight.disconnect();
    showLoopView();
  });
  function showLoop(wanted) {
    loopWanted = wanted;
    loopSection.hidden = false;
    if (loopView || !loopInSight) showLoopView();
    else {
      loopSection.dataset.state = 'busy';
      loopInSight.observe(loopSection);
    }
  }

  // Printing asks for the loop where it was never in sight, so that the design
  // document has it; until it is there the print leaves its empty section out.
  window.addEventListener('beforeprint', () => {
    if (!loopWanted) return;
    loopInSight?.disconnect();
    if (loopView) loopView.computeNow();
    else loadLoopView().then((view) => { showLoopView(); view.computeNow(); });
  });

  // Taken from the click, as early.js takes one made before this script ran.
  button.addEventListener('click', (event) => {
    event.preventDefault();
    pressedByHand = true;
    press();
  });

  // --- Hints: after the pointer rests, for a while; at once on focus or tap --------------
  const hint = $('hint');
  let hintTimer = 0;
  function hideHint() {
    clearTimeout(hintTimer);
    hint.hidden = true;
  }
  const hintHome = hint.parentElement;
  const stacked = matchMedia('(max-width: 479px)');
  function showHint(i, x, delay, duration) {
    hideHint();
    // Where the fields stack (phones), the hint goes in the flow under its field, so
    // that it covers neither the next label nor the next field.
    if (stacked.matches) {
      hintTimer = setTimeout(() => {
        hint.textContent = say(`Hint${i + 1}`);
        hint.style.left = hint.style.top = '';
        edits[i].after(hint);
        hint.hidden = false;
        if (duration) hintTimer = setTimeout(hideHint, duration);
      }, delay);
      return;
    }
    if (hint.parentElement !== hintHome) hintHome.append(hint);
    const windowBox = hint.parentElement.getBoundingClientRect();
    const y = edits[i].getBoundingClientRect().bottom - windowBox.top + 2;
    hintTimer = setTimeout(() => {
      hint.textContent = say(`Hint${i + 1}`);
      hint.style.left = `${x}px`;
      hint.style.top = `${y}px`;
      hint.hidden = false;
      if (duration) hintTimer = setTimeout(hideHint, duration);
    }, delay);
  }
  edits.forEach((edit, i) => {
    edit.addEventListener('mouseenter', (event) => {
      showHint(i, event.clientX - hintHome.getBoundingClientRect().left, form.hintDelayMs, form.hintDisplayMs);
    });
    edit.addEventListener('mouseleave', hideHint);
    edit.addEventListener('focus', () => {
      showHint(i, edit.getBoundingClientRect().left - hintHome.getBoundingClientRect().left, 0, 0);
    });
    edit.addEventListener('blur', hideHint);
    edit.addEventListener('input', markEdited);
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') hideHint();
  });

  separatorInput.addEventListener('input', () => {
    separatorProblem.textContent = core ? separatorProblemText(separatorInput.value) : '';
    markEdited();
  });

  // --- The stage at work -----------------------------------------------------------------
  const partInputs = new Map();
  const kScales = [1e9, 1e6, 1e3, 1, 1e-3, 1e-6, 1e-9, 1e-12];
  const kLatinPrefixes = ['G', 'M', 'k', '', 'm', 'µ', 'n', 'p'];

  // A value with an SI prefix (from `prefixes`, one a scale of kScales) and its unit,
  // four significant digits, `separator` as the decimal point: 1.4069e-5 H -> "14.07 µH".
  // The part boxes take back what it writes; the loop view writes with its language's.
  function withUnit(value, unit, prefixes = kLatinPrefixes, separator = '.') {
    if (!Number.isFinite(value) || value === 0) return `${value} ${unit}`;
    const at = kScales.findIndex((scale) => Math.abs(value) >= scale * 0.9995);
    const index = at < 0 ? kScales.length - 1 : at;
    return `${String(Number((value / kScales[index]).toPrecision(4))).replace('.', separator)} ${prefixes[index]}${unit}`;
  }

  function renderParts(outcome) {
    const box = $('parts');
    form.parts.forEach(({ name, unit }, i) => {
      let input = partInputs.get(name);
      if (!input) {
        const wrap = Object.assign(document.createElement('div'), { className: 'part' });
        const label = Object.assign(document.createElement('label'), { htmlFor: `part-${name}`, textContent: name });
        input = Object.assign(document.createElement('input'), { id: `part-${name}`, autocomplete: 'off', spellcheck: false, maxLength: kTextMaxLength });
        input.setAttribute('form', 'form');
        input.setAttribute('aria-describedby', `problem-${name}`);
        const problem = Object.assign(document.createElement('span'), { id: `problem-${name}`, className: 'problem' });
        input.addEventListener('input', markEdited);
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
  const kChartIds = ['chartLosses', 'chartLoad', 'chartVin'];
  const kChartWidth = 330;  // px: two charts a row beside the window's 700 px column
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
      for (const id of kChartIds) $(id).replaceChildren();
      return;
    }
    const Chart = await chartLibrary();
    if (mine !== generation) return;  // a later design is on its way
    for (const chart of charts.splice(0)) chart.destroy();
    // The charts' width, read once: each read after a change lays the page out again.
    const width = Math.min(kChartWidth, $('chartLoad').parentElement.clientWidth - 16);
    const number = (value) => (value === null || !Number.isFinite(value) ? '—' : String(Number(value.toPrecision(4))).replace('.', separator));
    drawLossBars(outcome, number, width);
    const critical = outcome.sources[1].critical;
    const drawn = [
      drawChart(Chart, 'chartLoad', say('chartLoad'), 'Iout', say('axisIout'), outcome.load, number, width, critical),
      drawChart(Chart, 'chartVin', say('chartVin'), 'Vin', say('axisVin'), outcome.vin, number, width, null),
    ];
    charts.push(...drawn.map(({ chart }) => chart));
    setTimeout(() => {
      if (mine !== generation) return;
      for (const { fill } of drawn) fill();
      document.documentElement.dataset.charts = String(kChartIds.length);
    });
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

  // The losses (each part's by kind, their total and the efficiency with all of them,
  // KPD_total) as the second module names them, with their groups, in the page's
  // language; a colour for each kind, by its place, and for each group.
  const kEfficiency = 'KPD_total';
  const kTotal = 'P_total';
  const losses = () => stage.stageForm(language).losses;
  const lossKinds = () => losses().filter((loss) => !['total', 'efficiency', 'bound'].includes(loss.group));
  const kGroups = ['switch', 'diode', 'inductors', 'capacitors'];
  const kPalette = ['#1f4e9c', '#5b8fd6', '#9cc0ee', '#0b2f66', '#7f6fd0', '#b03a2e', '#e07a5f', '#f2b5a0',
    '#2e7d32', '#81c784', '#00796b', '#4db6ac', '#8d6e00', '#d4a017', '#f3d37a'];
  const kGroupColours = { [kEfficiency]: '#000000', [kTotal]: '#606060', switch: '#1f4e9c', diode: '#b03a2e', inductors: '#2e7d32', capacitors: '#b08000' };
  const colour = (name) => kGroupColours[name] ?? kPalette[lossKinds().findIndex((loss) => loss.name === name) % kPalette.length];
  const kRegion = 'rgba(200,0,0,0.10)';
  const kRegionSwatch = '#f4d6d6';
  const kBoundary = '#a00000';
  const lossName = (loss, unit = say('unitW')) => say('lossSeries', { label: loss.label, name: loss.name, unit });

  // A chart's frame: its heading, the picture (an image named by the heading and
  // described by the note), the legend, the note and the figures as a table, the
  // picture's text alternative.
  function chartFrame(id, title, note) {
    const container = $(id);
    container.replaceChildren();
    const heading = Object.assign(document.createElement('h3'), { id: `${id}-title`, textContent: title });
    const plot = document.createElement('div');
    plot.className = 'plot';
    plot.setAttribute('role', 'img');
    plot.setAttribute('aria-labelledby', `${id}-title`);
    plot.setAttribute('aria-describedby', `${id}-note`);
    const legend = Object.assign(document.createElement('ul'), { className: 'legend' });
    const addLegend = (text, swatch, className = '') => {
      const item = Object.assign(document.createElement('li'), { className, textContent: text });
      item.style.setProperty('--swatch', swatch);
      legend.append(item);
    };
    const noteView = Object.assign(document.createElement('p'), { className: 'note', id: `${id}-note`, textContent: note });
    const details = document.createElement('details');
    const summary = Object.assign(document.createElement('summary'), { textContent: say('chartTable') });
    const table = document.createElement('table');
    const tableBox = Object.assign(document.createElement('div'), { className: 'table-box', tabIndex: 0 });
    tableBox.setAttribute('role', 'region');
    tableBox.setAttribute('aria-label', `${say('chartTable')}: ${title}`);
    tableBox.append(table);
    details.append(summary, tableBox);
    container.append(heading, plot, legend, noteView, details);
    return { plot, table, addLegend };
  }

  const kSvg = 'http://www.w3.org/2000/svg';
  const svgElement = (name, attributes = {}, text = null) => {
    const element = document.createElementNS(kSvg, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== null) element.textContent = text;
    return element;
  };

  // Round steps for an axis from 0 to `top`: about five of 1, 2 or 5 times a power of ten.
  function axisSteps(top) {
    if (!(top > 0)) return [0, 1];
    const rough = top / 5;
    const power = 10 ** Math.floor(Math.log10(rough));
    const step = [1, 2, 5, 10].map((m) => m * power).find((candidate) => candidate >= rough);
    const steps = [];
    for (let value = 0; value < top + step * 0.999; value += step) steps.push(Number(value.toPrecision(12)));
    return steps;
  }

  // The losses by kind at Vin_min, Vin_typ and Vin_max as stacked bars, one segment per
  // kind that burns anything at one of them, drawn as SVG on a white plot area.
  function drawLossBars(outcome, number, width) {
    const { plot, table, addLegend } = chartFrame('chartLosses', say('chartLosses'), say('efficiencyNote'));
    const sources = ['Vin_min', 'Vin_typ', 'Vin_max'].map((name, i) => ({
      name, vin: stageWanted.fields[form.fields.findIndex((field) => field.name === name)], ...outcome.sources[i],
    }));
    const kinds = lossKinds().filter((loss) => sources.some((source) => source.losses[loss.name] > 0));
    const height = 240;
    const box = { left: 52, right: width - 8, top: 10, bottom: height - 46 };
    const steps = axisSteps(Math.max(...sources.map((source) => source.losses[kTotal])));
    const top = steps.at(-1);
    const y = (value) => box.bottom - (value / top) * (box.bottom - box.top);
    const svg = svgElement('svg', { width, height, viewBox: `0 0 ${width} ${height}`, 'aria-hidden': 'true', class: 'bars' });
    svg.append(svgElement('rect', { x: box.left, y: box.top, width: box.right - box.left, height: box.bottom - box.top, fill: '#ffffff', stroke: '#999999' }));
    for (const step of steps) {
      svg.append(svgElement('line', { x1: box.left - 4, x2: box.right, y1: y(step), y2: y(step), stroke: '#dddddd' }));
      svg.append(svgElement('text', { x: box.left - 6, y: y(step) + 4, 'text-anchor': 'end' }, number(step)));
    }
    svg.append(svgElement('text', { x: 12, y: (box.top + box.bottom) / 2, 'text-anchor': 'middle',
      transform: `rotate(-90 12 ${(box.top + box.bottom) / 2})` }, say('axisLoss')));
    const slot = (box.right - box.left) / sources.length;
    sources.forEach((source, i) => {
      const left = box.left + slot * (i + 0.2);
      let sum = 0;
      for (const loss of kinds) {
        const value = source.losses[loss.name];
        if (!(value > 0)) continue;
        svg.append(svgElement('rect', { x: left, width: slot * 0.6, y: y(sum + value), height: y(sum) - y(sum + value),
          fill: colour(loss.name), 'data-loss': loss.name }));
        sum += value;
      }
      const middle = box.left + slot * (i + 0.5);
      svg.append(svgElement('text', { x: middle, y: box.bottom + 16, 'text-anchor': 'middle' }, source.name));
      svg.append(svgElement('text', { x: middle, y: box.bottom + 30, 'text-anchor': 'middle' }, `${number(source.vin)} ${say('unitV')}`));
    });
    svg.append(svgElement('text', { x: (box.left + box.right) / 2, y: height - 2, 'text-anchor': 'middle' }, say('axisSource')));
    plot.append(svg);
    for (const loss of kinds) addLegend(lossName(loss), colour(loss.name), 'block');

    const head = table.createTHead().insertRow();
    for (const text of [say('lossColumn'), ...sources.map((source) => `${source.name} = ${number(source.vin)} ${say('unitV')}`)]) {
      head.append(Object.assign(document.createElement('th'), { scope: 'col', textContent: text }));
    }
    const body = table.createTBody();
    const totals = losses().filter((loss) => loss.name === kTotal || loss.name === kEfficiency);
    for (const loss of [...kinds, ...totals]) {
      const line = body.insertRow();
      const unit = loss.name === kEfficiency ? '%' : say('unitW');
      line.append(Object.assign(document.createElement('th'), { scope: 'row', textContent: lossName(loss, unit) }));
      sources.forEach((source, i) => {
        Object.assign(line.insertCell(), { textContent: number(source.losses[loss.name]) }).dataset.label = head.cells[i + 1].textContent;
      });
    }
  }

  // The efficiency with every loss (left axis) and the losses by group with their total
  // (right axis) against `x`, each series named in the legend with its unit; the
  // discontinuous region shaded and named in the legend, its boundary (`boundary`, or
  // where the rows change mode) marked; the curves go on through it.
  function drawChart(Chart, id, title, x, xLabel, allRows, number, width, boundary) {
    const rows = allRows.filter((row) => !Number.isNaN(row.ccm));  // a faulted point has nothing to draw
    const { plot, table, addLegend } = chartFrame(id, title, say('efficiencyNote'));
    const xs = rows.map((row) => row[x]);
    const kinds = lossKinds();
    const groupLoss = (row, group) => kinds.reduce((sum, loss) => (loss.group === group ? sum + row[loss.name] : sum), 0);
    const lines = [
      { key: kEfficiency, label: say('seriesEfficiency'), scale: '%', value: (row) => row[kEfficiency] },
      { key: kTotal, label: say('seriesTotal'), scale: 'W', value: (row) => row[kTotal] },
      ...kGroups.map((group) => ({ key: group, label: say(`series_${group}`), scale: 'W', value: (row) => groupLoss(row, group) })),
    ].filter((line) => line.key === kEfficiency || rows.some((row) => line.value(row) > 0));
    const series = [{ label: xLabel }, ...lines.map((line) => ({
      label: line.label, stroke: colour(line.key), width: line.key === kEfficiency ? 2 : 1.5, scale: line.scale,
    }))];
    const data = [xs, ...lines.map((line) => rows.map(line.value))];
    // The region: below `boundary`, or around the discontinuous rows.
    const regions = [];
    if (boundary !== null && xs.length > 0 && boundary > xs[0]) {
      regions.push([xs[0], Math.min(boundary, xs.at(-1))]);
    } else if (boundary === null) {
      rows.forEach((row, i) => {
        if (row.ccm === 1) return;
        const left = i > 0 ? (xs[i - 1] + xs[i]) / 2 : xs[i];
        const right = i + 1 < rows.length ? (xs[i] + xs[i + 1]) / 2 : xs[i];
        regions.push([left, right]);
      });
    }
    const marks = boundary !== null ? (regions.length > 0 && boundary <= xs.at(-1) ? [boundary] : [])
      : rows.flatMap((row, i) => (i > 0 && row.ccm !== rows[i - 1].ccm ? [(xs[i - 1] + xs[i]) / 2] : []));
    const shade = (u) => {
      const { ctx } = u;
      ctx.save();
      ctx.fillStyle = '#ffffff';
      ctx.fillRect(u.bbox.left, u.bbox.top, u.bbox.width, u.bbox.height);
      ctx.fillStyle = kRegion;
      for (const [from, to] of regions) {
        const left = u.valToPos(from, 'x', true);
        const right = u.valToPos(to, 'x', true);
        ctx.fillRect(Math.min(left, right), u.bbox.top, Math.abs(right - left), u.bbox.height);
      }
      ctx.restore();
    };
    const mark = (u) => {
      const { ctx } = u;
      ctx.save();
      ctx.strokeStyle = kBoundary;
      ctx.setLineDash([4, 3]);
      ctx.lineWidth = 1.5;
      for (const at of marks) {
        const position = Math.round(u.valToPos(at, 'x', true)) + 0.5;
        ctx.beginPath();
        ctx.moveTo(position, u.bbox.top);
        ctx.lineTo(position, u.bbox.top + u.bbox.height);
        ctx.stroke();
      }
      ctx.restore();
    };
    const values = (u, ticks) => ticks.map(number);
    const chart = new Chart({
      width, height: 240, series, legend: { show: false },
      scales: { x: { time: false } },
      axes: [
        { label: xLabel, values },
        { scale: '%', label: say('axisEfficiency'), values },
        { scale: 'W', side: 1, label: say('axisLoss'), grid: { show: false }, values },
      ],
      hooks: { drawClear: [shade], draw: [mark] },
    }, data, plot);
    plot.querySelector('canvas')?.setAttribute('aria-hidden', 'true');

    for (const { label, stroke } of series.slice(1)) addLegend(label, stroke);
    if (regions.length > 0) addLegend(say('discontinuous'), kRegionSwatch, 'region');
    if (marks.length > 0) {
      addLegend(boundary !== null ? say('boundaryAt', { value: number(boundary), unit: say('unitA') }) : say('boundary'), kBoundary, 'boundary');
    }

    // The table, a hundred rows in a closed box, is filled in a task after the charts.
    const fill = () => {
      const head = table.createTHead().insertRow();
      for (const text of [xLabel, ...lines.map((line) => line.label), say('modeColumn')]) {
        head.append(Object.assign(document.createElement('th'), { scope: 'col', textContent: text }));
      }
      const body = table.createTBody();
      const labels = [xLabel, ...lines.map((line) => line.label), say('modeColumn')];
      rows.forEach((row, r) => {
        const line = body.insertRow();
        const cells = [number(xs[r]), ...lines.map((series) => number(series.value(row))), say(row.ccm === 1 ? 'modeContinuous' : 'modeDiscontinuous')];
        cells.forEach((text, c) => { Object.assign(line.insertCell(), { textContent: text }).dataset.label = labels[c]; });
      });
    };
    return { chart, fill };
  }

  // --- The language: switched, every text is said again and the design recomputed ----
  $('language').addEventListener('change', (event) => {
    language = event.target.value;
    window.sepicApplyTexts(language);
    hideHint();
    if (core) separatorProblem.textContent = separatorProblemText(separatorInput.value);
    writeAddress();
    if (pressed && core) press();
    else if (status) showStatus(status.kind, status.key, status.values);
  });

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
    if (statusLine.dataset.kind === undefined) showStatus('ready', 'statusReady');
    document.documentElement.dataset.ready = 'true';
    if (pending) press();
    loadStage().then((module) => {
      stage = module;
      document.documentElement.dataset.stage = 'ready';
      computeStage();
    }, (error) => showStatus('fault', 'statusError', { text: String(error) }));
    const whenIdle = window.requestIdleCallback ?? ((job) => setTimeout(job, 200));
    whenIdle(() => {
      // The window's icon is SVG, which the browser lays out in a task of its own: not
      // before the first report.
      const icon = $('icon');
      icon.href = icon.dataset.href;
      // Offline after the first visit, where the page is served. A new build, once its
      // worker holds every file, waits for the next start (sw.js): the page says so.
      if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        navigator.serviceWorker.register('sw.js').then((registration) => {
          const tell = () => {
            if (registration.waiting && navigator.serviceWorker.controller) showStatus('ready', 'statusNewVersion');
          };
          tell();
          registration.addEventListener('updatefound', () => {
            const worker = registration.installing;
            worker?.addEventListener('statechange', () => { if (worker.state === 'installed') tell(); });
          });
        }).catch(() => {});
      }
    });
  }, (error) => {
    showStatus('fault', 'statusError', { text: String(error) });
  });
})();
