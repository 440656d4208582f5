// The page's control loop: its settings (the console's loop options, in the address
// beside the design), and for the design on screen and the parts in use, from one call
// to the page's third module (WebLoop.cpp), loaded once the view first comes into
// sight, so that a page whose loop is never looked at never fetches it: the Bode plots of the plant, the compensator and the
// loop with their table, the poles and zeros, the compensator's schematic with its
// values, the crossover and margins beside their targets, and the warnings; or, in
// their place, why a setting is refused or why the operating point has no loop.
// page.js makes the view and shows it after each press:
//   const loopView = sepicLoopView({ say, withUnit, chartLibrary, onSettingsChange: writeAddress, maxLength: 32 });
//   (maxLength: the longest text a setting's control takes, a link's cut to it)
//   loopView.show(loadModule, fields, partTexts, separator, language);   (loadModule:
//     a function that returns a promise of the module's wrapper)
//   loopView.linkParameters()  -> [[name, text], ...] for the address
'use strict';
function sepicLoopView({ say, withUnit: quantity, chartLibrary, onSettingsChange, maxLength }) {
  const $ = (id) => document.getElementById(id);
  const view = $('loop');
  // The console's loop options the page takes, by their names; `mode`: shown (and
  // given to the module) in that control mode only; `choices`: a list to pick from.
  const kSettings = [
    { name: 'mode', choices: ['voltage', 'current'] },
    { name: 'type', choices: ['', '2', '3'] },
    { name: 'vin' },
    { name: 'load' },
    { name: 'vramp', mode: 'voltage' },
    { name: 'rsense', mode: 'current' },
    { name: 'se', mode: 'current' },
    { name: 'fc' },
    { name: 'pm' },
    { name: 'vref' },
  ];
  // The settings' texts as given ('' or missing: the console's default), from the link
  // first: as page.js reads every parameter, a name given twice takes its first value,
  // cut to what the control takes.
  const settings = new Map();
  const linked = new URLSearchParams(location.hash.slice(1));
  for (const { name } of kSettings) if (linked.has(name)) settings.set(name, [...linked.get(name)].slice(0, maxLength).join(''));
  const modeOf = () => (settings.get('mode') === 'current' ? 'current' : 'voltage');
  const applies = (setting) => !setting.mode || setting.mode === modeOf();

  let design = null;  // what the last press showed: {loadModule, fields, parts, separator, language}
  let generation = 0;
  const charts = [];

  // --- Numbers -------------------------------------------------------------------------
  const plain = (value, separator) => String(Number(value.toPrecision(4))).replace('.', separator);
  // Four significant digits with an SI prefix and the unit (texts' unit key), both in
  // the page's language, by the page's rule (quantity): "5,582 кГц".
  function withUnit(value, unitKey, separator) {
    if (!Number.isFinite(value)) return say('loopNone');
    return quantity(value, say(unitKey), say('loopSiPrefixes').split(','), separator);
  }
  const degrees = (value, separator) => (Number.isFinite(value) ? `${plain(value, separator)}${say('loopUnitDeg')}` : say('loopNone'));
  const decibels = (value, separator) => (Number.isFinite(value) ? `${plain(value, separator)} ${say('loopUnitDb')}` : say('loopNone'));
  const number = (value, separator) => (Number.isFinite(value) ? plain(value, separator) : say('loopNone'));
  // A warning's value or limit as the console's table gives it, by its quantity.
  const kWarningUnits = { fc: 'loopUnitHz', Iout: 'unitA' };
  function warned(quantity, value, separator) {
    if (quantity in kWarningUnits) return withUnit(value, kWarningUnits[quantity], separator);
    if (quantity === 'pm' || quantity === 'boost') return degrees(value, separator);
    if (quantity === 'gm') return decibels(value, separator);
    return number(value, separator);
  }

  const element = (tag, properties = {}, ...children) => {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
  };
  // A cell showing `text` that keeps the exact figure (and its name) for whoever reads it.
  function figureCell(tag, text, value, figure = null) {
    const cell = element(tag, { textContent: text });
    if (value !== undefined) cell.dataset.value = String(value);
    if (figure) cell.dataset.figure = figure;
    return cell;
  }

  // --- The settings --------------------------------------------------------------------
  view.replaceChildren();
  const title = element('h2', { id: 'loopTitle' });
  const legend = element('legend');
  const box = element('fieldset', { className: 'loop-settings' }, legend);
  const controls = new Map();
  for (const setting of kSettings) {
    const { name, choices } = setting;
    const control = element(choices ? 'select' : 'input', { id: `loop-${name}` });
    if (!choices) Object.assign(control, { autocomplete: 'off', spellcheck: false, inputMode: 'decimal', maxLength });
    control.setAttribute('aria-describedby', `loop-${name}-problem`);
    const label = element('label', { htmlFor: control.id });
    const problem = element('span', { id: `loop-${name}-problem`, className: 'problem' });
    const wrap = element('div', { className: 'loop-setting' }, label, control, problem);
    control.addEventListener('change', () => {
      settings.set(name, choices ? control.value : control.value.trim());
      if (settings.get(name) === '') settings.delete(name);
      onSettingsChange();
      render();
    });
    box.append(wrap);
    controls.set(name, { setting, control, label, problem, wrap });
  }
  const message = element('p', { id: 'loopMessage', className: 'problem', hidden: true });
  message.setAttribute('aria-live', 'polite');
  const result = element('div', { id: 'loopResult' });
  view.append(title, box, message, result);

  // The controls' texts and values (again on each show, so that they follow the texts).
  function fillControls() {
    title.textContent = say('loopTitle');
    legend.textContent = say('loopSettingsLegend');
    for (const [name, { setting, control, label, wrap }] of controls) {
      label.textContent = say(`loopSetting_${name}`);
      wrap.hidden = !applies(setting);
      const text = settings.get(name) ?? '';
      if (setting.choices) {
        // A link's text that is no choice stays as given, for the console's words beside it.
        const choices = setting.choices.includes(text) || (name === 'mode' && text === '') ? setting.choices : [...setting.choices, text];
        control.replaceChildren(...choices.map((choice) => element('option', {
          value: choice, textContent: setting.choices.includes(choice) ? say(`loopChoice_${name}_${choice}`) : choice,
        })));
        control.value = text === '' && name === 'mode' ? 'voltage' : text;
      } else {
        control.placeholder = say('loopDefault');
        if (document.activeElement !== control) control.value = text;
      }
    }
  }

  // --- Showing a loop --------------------------------------------------------------------
  function showProblems(refused) {
    for (const [name, { control, problem }] of controls) {
      const words = refused[name];
      problem.textContent = words ? say('loopSettingProblem', { name, words }) : '';
      if (words) control.setAttribute('aria-invalid', 'true');
      else control.removeAttribute('aria-invalid');
    }
  }

  function clearResult() {
    for (const chart of charts.splice(0)) chart.destroy();
    result.replaceChildren();
    result.hidden = true;
  }

  async function render() {
    if (!design) return;
    const mine = ++generation;
    view.dataset.state = 'busy';
    fillControls();
    const { loadModule, fields, parts, separator, language } = design;
    const core = await loadModule();
    if (mine !== generation) return;  // a later loop is on its way
    const given = [...settings].filter(([name, text]) => text !== '' && applies(controls.get(name).setting));
    // The parts are read with the page's separator, as the stage reads them.
    const loop = core.loop(fields, parts, [...given, ['sep', separator]], language);
    showProblems(loop.settings ?? {});
    message.hidden = !!loop.designed;
    if (!loop.designed) {
      clearResult();
      if (loop.settings) message.textContent = say('loopRefused');
      else if (loop.discontinuous) message.textContent = say('loopDiscontinuous', { words: loop.discontinuous });
      else message.textContent = say('loopInfeasible', loop.infeasible);
      view.dataset.state = loop.settings ? 'refused' : loop.discontinuous ? 'discontinuous' : 'infeasible';
      return;
    }
    const Chart = await chartLibrary();
    if (mine !== generation) return;  // a later loop is on its way
    clearResult();
    result.hidden = false;
    drawLoop(Chart, loop, separator);
    view.dataset.state = 'designed';
  }

  function drawLoop(Chart, loop, separator) {
    const { operating_point: point, modulator, achieved, compensator, exact } = loop.figures;
    const at = (value, unitKey) => withUnit(value, unitKey, separator);
    // The operating point and the modulator, each figure kept for whoever reads it.
    const line = (key, values) => {
      const paragraph = element('p', { className: 'loop-line' });
      const pieces = say(key).split(/\{(\w+)\}/);
      pieces.forEach((piece, i) => {
        if (i % 2 === 0) paragraph.append(piece);
        else paragraph.append(figureCell('span', values[piece][0], values[piece][1], values[piece][2]));
      });
      return paragraph;
    };
    const op = (name, unitKey) => [unitKey ? at(point[name], unitKey) : number(point[name], separator), point[name], `operating_point.${name}`];
    const mod = (name, unitKey) => [unitKey ? at(modulator[name], unitKey) : number(modulator[name], separator), modulator[name], `modulator.${name}`];
    result.append(line('loopPoint', {
      Vin: op('Vin', 'unitV'), Iout: op('Iout', 'unitA'), D: op('D'), R: op('R', 'loopUnitOhm'), Vout: op('Vout', 'unitV'),
    }));
    result.append(loop.mode === 'voltage'
      ? line('loopVoltageMode', { Vramp: mod('Vramp', 'unitV') })
      : line('loopCurrentMode', { Rsense: mod('Rsense', 'loopUnitOhm'), Se: mod('Se', 'loopUnitVs'), Sn: mod('Sn', 'loopUnitVs'), Fm: [`${number(modulator.Fm, separator)} ${say('loopUnitPerV')}`, modulator.Fm, 'modulator.Fm'], Q_half: mod('Q_half') }));

    drawBode(Chart, loop, separator);

    const columns = element('div', { className: 'loop-columns' });
    columns.append(marginsBlock(loop, separator), rootsBlock(loop, separator));
    result.append(columns, compensatorBlock(compensator, exact, achieved.vref, separator));
  }

  // The crossover and margins achieved beside their targets, then the warnings.
  function marginsBlock(loop, separator) {
    const { target, achieved } = loop.figures;
    // Focusable, as it scrolls sideways on a narrow screen.
    const block = element('section', { className: 'loop-block', tabIndex: 0 });
    block.setAttribute('aria-labelledby', 'loopMarginsTitle');
    block.append(element('h3', { id: 'loopMarginsTitle', textContent: say('loopMarginsTitle') }));
    const table = element('table');
    const head = table.createTHead().insertRow();
    for (const key of ['loopQuantity', 'loopTarget', 'loopAchieved']) head.append(element('th', { scope: 'col', textContent: say(key) }));
    const body = table.createTBody();
    const row = (key, targetCell, achievedCell) => {
      const tr = body.insertRow();
      tr.append(element('th', { scope: 'row', textContent: say(key) }), targetCell, achievedCell);
    };
    row('loopFc', figureCell('td', withUnit(target.fc, 'loopUnitHz', separator), target.fc, 'target.fc'),
      figureCell('td', withUnit(achieved.fc, 'loopUnitHz', separator), achieved.fc, 'achieved.fc'));
    row('loopPm', figureCell('td', degrees(target.pm, separator), target.pm, 'target.pm'),
      figureCell('td', degrees(achieved.pm, separator), achieved.pm, 'achieved.pm'));
    const gm = element('td');
    gm.append(figureCell('span', decibels(achieved.gm, separator), achieved.gm, 'achieved.gm'));
    if (Number.isFinite(achieved.gm)) gm.append(` (${say('loopAt')} `, figureCell('span', withUnit(achieved.fgm, 'loopUnitHz', separator), achieved.fgm, 'achieved.fgm'), ')');
    row('loopGm', element('td', { textContent: say('loopNone') }), gm);
    row('loopBoost', figureCell('td', degrees(achieved.boost, separator), achieved.boost, 'achieved.boost'), element('td', { textContent: say('loopNone') }));
    block.append(table);
    block.append(...judgement(loop, separator));

    block.append(element('h3', { id: 'loopWarningsTitle', textContent: say('loopWarningsTitle') }));
    if (loop.warnings.length === 0) {
      block.append(element('p', { className: 'loop-none', textContent: say('loopNoWarnings') }));
    } else {
      const list = element('ul', { className: 'loop-warnings' });
      list.setAttribute('aria-labelledby', 'loopWarningsTitle');
      for (const { quantity, text, value, limit } of loop.warnings) {
        const item = element('li', {
          textContent: say('loopWarning', { quantity, value: warned(quantity, value, separator), limit: warned(quantity, limit, separator), text }),
        });
        item.dataset.quantity = quantity;
        list.append(item);
      }
      block.append(list);
    }
    return block;
  }

  // What the closed loop's poles say (the poles decide), the least-damped one, and a
  // target not met with the crossover offered instead.
  function judgement(loop, separator) {
    const { closed_loop: closed } = loop.figures;
    const lines = [];
    if (Number.isFinite(closed.miss_fc)) {
      lines.push(element('p', { className: 'loop-miss', textContent: say('loopNotDesigned', { fc: withUnit(closed.miss_fc, 'loopUnitHz', separator), reasons: loop.miss_reasons.join('; ') }) }));
      lines.push(element('p', {
        textContent: Number.isFinite(closed.offered_fc) ? say('loopOffered', { fc: withUnit(closed.offered_fc, 'loopUnitHz', separator) }) : say('loopNoneHolds'),
      }));
    }
    if (Number.isFinite(closed.least_f)) {
      lines.push(element('p', {
        textContent: say('loopLeastDamped', { f: withUnit(closed.least_f, 'loopUnitHz', separator), zeta: number(closed.least_damping, separator), sigma: number(closed.least_sigma, separator) }),
      }));
    }
    const verdict = element('p', { className: 'loop-verdict', textContent: loop.verdict });
    verdict.dataset.stable = String(loop.stable);
    lines.push(verdict);
    return lines;
  }

  // The plant's poles and zeros: frequency, Q (a real one has none), half plane; the
  // lowest right-half-plane zero named.
  function rootsBlock(loop, separator) {
    const block = element('section', { className: 'loop-block', tabIndex: 0 });
    block.setAttribute('aria-labelledby', 'loopRootsTitle');
    block.append(element('h3', { id: 'loopRootsTitle', textContent: say('loopRootsTitle') }));
    const table = element('table', { className: 'loop-roots' });
    const head = table.createTHead().insertRow();
    for (const key of ['loopRootKind', 'loopRootF', 'loopRootQ', 'loopRootHalf']) head.append(element('th', { scope: 'col', textContent: say(key) }));
    const body = table.createTBody();
    for (const [kind, list] of [['pole', loop.poles], ['zero', loop.zeros], ['closed', loop.closed_loop_poles]]) {
      for (const { f, Q, rhp } of list) {
        const tr = body.insertRow();
        tr.dataset.kind = kind;
        tr.dataset.rhp = String(rhp);
        tr.append(
          element('th', { scope: 'row', textContent: say({ pole: 'loopPole', zero: 'loopZero', closed: 'loopClosedPole' }[kind]) }),
          figureCell('td', withUnit(f, 'loopUnitHz', separator), f),
          figureCell('td', Number.isFinite(Q) ? number(Q, separator) : say('loopReal'), Number.isFinite(Q) ? Q : 'null'),
          element('td', { textContent: say(rhp ? 'loopRight' : 'loopLeft'), className: rhp ? 'loop-rhp' : '' }),
        );
      }
    }
    block.append(table);
    const rhpZero = loop.figures.achieved.rhp_zero;
    const note = element('p');
    if (Number.isFinite(rhpZero)) {
      const [before, after] = say('loopRhpZero').split('{f}');
      note.append(before, figureCell('strong', withUnit(rhpZero, 'loopUnitHz', separator), rhpZero, 'achieved.rhp_zero'), after);
    } else {
      note.textContent = say('loopNoRhpZero');
    }
    block.append(note);
    return block;
  }

  // --- The Bode plots --------------------------------------------------------------------
  // Gvd last and dashed: in voltage mode with a 1 V ramp it lies on Gp.
  const kBodeSeries = [
    { name: 'Gp', stroke: '#0060c0', width: 1.5 },
    { name: 'Gc', stroke: '#008000', width: 1.5 },
    { name: 'T', stroke: '#c00000', width: 2.5 },
    { name: 'Gvd', stroke: '#505050', dash: [6, 4], width: 1.5 },
  ];
  const kMarkColour = '#000000';

  function drawBode(Chart, loop, separator) {
    const rows = loop.bode.rows;
    const fs = rows.map((row) => row.f);
    const fc = loop.figures.achieved.fc;
    const finite = (value) => (Number.isFinite(value) ? value : null);
    const frequency = (value) => withUnit(value, 'loopUnitHz', separator);
    const width = Math.min(680, (view.clientWidth || 680) - 16);
    const plots = element('div', { className: 'charts loop-charts' });
    const note = say('loopCrossoverMark', { fc: frequency(fc) });
    // The frequency axis' ticks: 1, 2 and 5 times each power of ten in the plots' span.
    const ticks = [];
    for (let decade = 10 ** Math.floor(Math.log10(fs[0])); decade <= fs.at(-1); decade *= 10) {
      for (const step of [1, 2, 5]) if (decade * step >= fs[0] && decade * step <= fs.at(-1)) ticks.push(decade * step);
    }
    for (const [id, suffix, axisKey, titleKey] of [['loopMagnitude', '_dB', 'loopAxisDb', 'loopBodeMagnitude'], ['loopPhase', '_deg', 'loopAxisDeg', 'loopBodePhase']]) {
      const container = element('div', { id, className: 'chart' });
      const heading = element('h3', { id: `${id}-title`, textContent: say(titleKey) });
      const plot = element('div');
      plot.setAttribute('role', 'img');
      plot.setAttribute('aria-labelledby', `${id}-title`);
      plot.setAttribute('aria-describedby', `${id}-note loopBodeTableTitle`);
      const series = [{ label: say('loopAxisF') }, ...kBodeSeries.map(({ name, stroke, dash, width: w }) => ({ label: say(`loopSeries${name}`), stroke, dash, width: w }))];
      const data = [fs, ...kBodeSeries.map(({ name }) => rows.map((row) => finite(row[`${name}${suffix}`])))];
      // White plot area; the crossover as a vertical line, and on the phase -180 deg.
      const marks = (u) => {
        const { ctx } = u;
        ctx.save();
        ctx.strokeStyle = kMarkColour;
        ctx.setLineDash([3, 3]);
        ctx.lineWidth = 1;
        const lineAt = (x0, y0, x1, y1) => { ctx.beginPath(); ctx.moveTo(x0, y0); ctx.lineTo(x1, y1); ctx.stroke(); };
        if (Number.isFinite(fc)) {
          const x = u.valToPos(fc, 'x', true);
          lineAt(x, u.bbox.top, x, u.bbox.top + u.bbox.height);
        }
        const level = suffix === '_dB' ? 0 : -180;
        const y = u.valToPos(level, 'y', true);
        if (y >= u.bbox.top && y <= u.bbox.top + u.bbox.height) lineAt(u.bbox.left, y, u.bbox.left + u.bbox.width, y);
        ctx.restore();
      };
      const white = (u) => {
        u.ctx.save();
        u.ctx.fillStyle = '#ffffff';
        u.ctx.fillRect(u.bbox.left, u.bbox.top, u.bbox.width, u.bbox.height);
        u.ctx.restore();
      };
      const chart = new Chart({
        width, height: 220, series, legend: { show: false },
        scales: { x: { time: false, distr: 3, log: 10, range: () => [fs[0], fs.at(-1)] } },
        axes: [
          { label: say('loopAxisF'), splits: () => ticks, values: (u, values) => values.map((v) => (v === null ? '' : frequency(v))) },
          { label: say(axisKey), values: (u, values) => values.map((v) => number(v, separator)) },
        ],
        hooks: { drawClear: [white], draw: [marks] },
      }, data, plot);
      plot.querySelector('canvas')?.setAttribute('aria-hidden', 'true');
      charts.push(chart);
      const legendList = element('ul', { className: 'legend' });
      for (const { label, stroke } of series.slice(1)) {
        const item = element('li', { textContent: label });
        item.style.setProperty('--swatch', stroke);
        legendList.append(item);
      }
      container.append(heading, plot, legendList, element('p', { className: 'note', id: `${id}-note`, textContent: note }));
      plots.append(container);
    }
    result.append(plots);

    // Both plots' figures as one table, their text alternative.
    const details = element('details', { className: 'loop-table' });
    details.append(element('summary', { id: 'loopBodeTableTitle', textContent: say('loopBodeTable') }));
    const table = element('table');
    const head = table.createTHead().insertRow();
    head.append(element('th', { scope: 'col', textContent: say('loopAxisF') }));
    for (const { name } of kBodeSeries) {
      head.append(element('th', { scope: 'col', textContent: `|${name}|, ${say('loopUnitDb')}` }), element('th', { scope: 'col', textContent: `∠${name}, ${say('loopUnitDeg')}` }));
    }
    const body = table.createTBody();
    for (const row of rows) {
      const tr = body.insertRow();
      tr.append(figureCell('td', frequency(row.f), row.f));
      for (const { name } of kBodeSeries) {
        tr.append(figureCell('td', number(row[`${name}_dB`], separator), row[`${name}_dB`]), figureCell('td', number(row[`${name}_deg`], separator), row[`${name}_deg`]));
      }
    }
    const tableBox = element('div', { className: 'table-box', tabIndex: 0 });
    tableBox.setAttribute('role', 'region');
    tableBox.setAttribute('aria-label', say('loopBodeTable'));
    tableBox.append(table);
    details.append(tableBox);
    result.append(details);
  }

  // --- The compensator ---------------------------------------------------------------------
  // The error amplifier as drawn: Vout through R1 (with R3 and C3 across it in Type III)
  // to the inverting input, Rb from there to ground, R2 and C1 in series with C2 across
  // both from the inverting input to the output vc, Vref on the other input.
  function compensatorBlock(values, exact, vref, separator) {
    const three = values.type === 3;
    const typeName = three ? 'III' : 'II';
    const figure = element('figure', { className: 'loop-block loop-compensator' });
    const caption = element('figcaption', { id: 'loopCompensatorTitle' });
    caption.append(say('loopCompensatorTitle', { type: typeName }), ' ', figureCell('span', withUnit(vref, 'unitV', separator), vref, 'achieved.vref'));
    const name = (part, unitKey) => `${part} ${withUnit(values[part], unitKey, separator)}`;
    const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const resistorH = (x1, x2, y) => {
      const step = (x2 - x1 - 10) / 12;
      const points = [[x1, y], [x1 + 5, y]];
      for (let i = 0; i < 12; ++i) points.push([x1 + 5 + step * (i + 0.5), y + (i % 2 === 0 ? -5 : 5)]);
      points.push([x2 - 5, y], [x2, y]);
      return `<polyline points="${points.map((p) => p.join(',')).join(' ')}"/>`;
    };
    const resistorV = (x, y1, y2) => {
      const step = (y2 - y1 - 10) / 12;
      const points = [[x, y1], [x, y1 + 5]];
      for (let i = 0; i < 12; ++i) points.push([x + (i % 2 === 0 ? -5 : 5), y1 + 5 + step * (i + 0.5)]);
      points.push([x, y2 - 5], [x, y2]);
      return `<polyline points="${points.map((p) => p.join(',')).join(' ')}"/>`;
    };
    const capacitorH = (x, y) => `<line x1="${x}" y1="${y - 10}" x2="${x}" y2="${y + 10}"/><line x1="${x + 8}" y1="${y - 10}" x2="${x + 8}" y2="${y + 10}"/>`;
    const wire = (...points) => `<polyline points="${points.map((p) => p.join(',')).join(' ')}"/>`;
    const ground = (x, y) => `<line x1="${x - 9}" y1="${y}" x2="${x + 9}" y2="${y}"/><line x1="${x - 6}" y1="${y + 5}" x2="${x + 6}" y2="${y + 5}"/><line x1="${x - 3}" y1="${y + 10}" x2="${x + 3}" y2="${y + 10}"/>`;
    const dot = (x, y) => `<circle cx="${x}" cy="${y}" r="2.5" fill="#000"/>`;
    const label = (x, y, text, anchor = 'middle') => `<text x="${x}" y="${y}" text-anchor="${anchor}">${escape(text)}</text>`;
    const drawing = [
      // Vout, R1 to the inverting input's node at x 220.
      '<circle cx="26" cy="150" r="3"/>', wire([29, 150], [70, 150]), resistorH(70, 130, 150), wire([130, 150], [300, 150]),
      label(26, 138, 'Vout'), label(100, 136, name('R1', 'loopUnitOhm')),
      // Rb to ground.
      wire([220, 150], [220, 170]), resistorV(220, 170, 220), wire([220, 220], [220, 240]), ground(220, 240),
      label(212, 200, name('Rb', 'loopUnitOhm'), 'end'), dot(220, 150),
      // The feedback: R2 and C1 in series, C2 across them, to the output.
      wire([220, 150], [220, 50], [250, 50]), resistorH(250, 320, 50), wire([320, 50], [380, 50]), capacitorH(380, 50), wire([388, 50], [440, 50], [440, 170]),
      label(285, 36, name('R2', 'loopUnitOhm')), label(384, 32, name('C1', 'loopUnitF')),
      wire([220, 100], [380, 100]), capacitorH(380, 100), wire([388, 100], [440, 100]), dot(220, 100), dot(440, 100),
      label(384, 82, name('C2', 'loopUnitF')),
      // The amplifier, Vref on its non-inverting input, the output vc.
      '<polygon points="300,130 300,210 370,170"/>', label(308, 155, '−', 'start'), label(308, 195, '+', 'start'),
      wire([300, 190], [270, 190], [270, 206]), '<circle cx="270" cy="218" r="12"/>', label(270, 222, '+'), wire([270, 230], [270, 242]), ground(270, 242),
      label(288, 236, `Vref ${withUnit(vref, 'unitV', separator)}`, 'start'),
      wire([370, 170], [490, 170]), dot(440, 170), '<circle cx="493" cy="170" r="3"/>', label(493, 158, 'vc'),
      label(470, 190, say('loopSchematicOutput'), 'middle'),
    ];
    if (three) {
      drawing.push(
        wire([50, 150], [50, 95], [70, 95]), resistorH(70, 120, 95), wire([120, 95], [140, 95]), capacitorH(140, 95), wire([148, 95], [180, 95], [180, 150]),
        dot(50, 150), dot(180, 150), label(95, 80, name('R3', 'loopUnitOhm')), label(144, 70, name('C3', 'loopUnitF')),
      );
    }
    const picture = element('div', { className: 'loop-schematic' });
    picture.innerHTML = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 520 260" width="520" height="260" role="img" aria-label="${escape(say('loopSchematicLabel', { type: typeName }))}">` +
      `<rect width="520" height="260" fill="#ffffff"/><g fill="none" stroke="#000" stroke-width="1.2">${drawing.filter((piece) => !piece.startsWith('<text')).join('')}</g>` +
      `<g font-size="12" font-family="sans-serif" fill="#000">${drawing.filter((piece) => piece.startsWith('<text')).join('')}</g></svg>`;
    // The values, snapped and exact: the drawing's text alternative too.
    const table = element('table');
    const head = table.createTHead().insertRow();
    for (const key of ['loopPartName', 'loopPartSnapped', 'loopPartExact']) head.append(element('th', { scope: 'col', textContent: say(key) }));
    const body = table.createTBody();
    for (const [part, unitKey] of [['R1', 'loopUnitOhm'], ['Rb', 'loopUnitOhm'], ['R2', 'loopUnitOhm'], ['C1', 'loopUnitF'], ['C2', 'loopUnitF'], ...(three ? [['R3', 'loopUnitOhm'], ['C3', 'loopUnitF']] : [])]) {
      const tr = body.insertRow();
      tr.append(element('th', { scope: 'row', textContent: part }),
        figureCell('td', withUnit(values[part], unitKey, separator), values[part], `compensator.${part}`),
        figureCell('td', withUnit(exact[part], unitKey, separator), exact[part], `exact.${part}`));
    }
    figure.append(caption, picture, table);
    figure.dataset.type = String(values.type);
    return figure;
  }

  // Whether the view has come into sight: a loop asked for before then is computed
  // (and its module fetched) when it does.
  let seen = typeof IntersectionObserver === 'undefined';
  let whenSeen = null;
  let observer = null;
  const beSeen = () => {
    seen = true;
    observer?.disconnect();
    whenSeen?.();
  };
  if (!seen) {
    observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) beSeen();
    }, { rootMargin: '0px' });
    observer.observe(view);
  }

  return {
    // The loop wanted now, in sight or not (for the print).
    computeNow: beSeen,
    // The settings given, for the address.
    linkParameters: () => [...settings].filter(([, text]) => text !== ''),
    // The loop of the design "Ок" has just shown, from the module `loadModule` gives:
    // the fields as the press read them, the part texts, the report's separator and the
    // page's language. The loop is computed once the stage has been painted, so that
    // the stage shows no later for it, and not before the view first comes into sight.
    show(loadModule, fields, parts, separator, language) {
      design = { loadModule, fields, parts, separator, language };
      // The title and the settings show at once, in the page's language, whether or
      // not the loop is yet in sight.
      fillControls();
      view.hidden = false;
      view.dataset.state = 'busy';
      const mine = ++generation;
      let started = false;
      const start = () => {
        if (started || mine !== generation) return;
        if (!seen) {
          whenSeen = start;
          return;
        }
        started = true;
        render();
      };
      requestAnimationFrame(() => setTimeout(start));
      setTimeout(start, 100);
    },
  };
}
