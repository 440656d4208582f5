// The JavaScript side of the WebAssembly modules' interface, written once for the page,
// its builder, the benchmark and the node console, for each module (the page's first,
// sepic-page, its second, sepic-stage, its third, sepic-loop, and the console's): texts
// go in as UTF-8 (or as bytes), NUL-separated with an explicit length (a NUL inside a
// text, which a link can carry, goes in as U+FFFD, so that it can't shift the texts
// after it), and an outcome is a status and up to four byte parts, read before the next
// call (web/WebOutcome.h). Each method calls an entry point of one module.
//   const core = sepicModule(await createSepicPage({ wasmBinary }));
//   const outcome = core.call('_sepic_press', [...texts, separator], 0);
//   outcome.status; outcome.part(0) (a copy of the bytes); outcome.text(2) (as UTF-8)
// The page's builder inlines this file as a plain script (without the word "export"),
// where sepicModule is a global function.
// The languages the core writes in, their codes in the order of its table of languages
// (sepic_languages in web/WebOutcome.cpp): the first module made ready by sepicModule
// fills it in, and every module after it must agree.
export let kLanguages = [];

export function sepicModule(instance) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const kNul = new Uint8Array([0]);

  // Calls an entry point with texts (strings or byte arrays) and numbers after them.
  function call(name, texts = [], ...numbers) {
    const pieces = texts.flatMap((text, i) => [...(i > 0 ? [kNul] : []), typeof text === 'string' ? encoder.encode(text.replaceAll('\0', '\uFFFD')) : text]);
    const size = pieces.reduce((sum, piece) => sum + piece.length, 0);
    const pointer = instance._malloc(size + 1);
    let at = pointer;
    for (const piece of pieces) {
      instance.HEAPU8.set(piece, at);
      at += piece.length;
    }
    const status = instance[name](pointer, size, ...numbers);
    instance._free(pointer);
    const part = (index) => instance.HEAPU8.slice(instance._sepic_part(index), instance._sepic_part(index) + instance._sepic_part_size(index));
    return { status, part, text: (index) => decoder.decode(part(index)) };
  }

  // The core's languages ({code, name in its own words}), and a language's code ('ru',
  // 'en') as the entry points take it: its place among them.
  const languages = JSON.parse(call('_sepic_languages').text(2));
  const codes = languages.map(({ code }) => code);
  if (kLanguages.length === 0) kLanguages = codes;
  else if (codes.join() !== kLanguages.join()) throw new Error(`a module speaks ${codes.join()}, another ${kLanguages.join()}`);
  const languageNumber = (language) => codes.indexOf(language);
  // The fields as press() read them, as the second module's entry points take them
  // first (ReadFieldsOf in web/WebOutcome.h).
  const fieldsAsRead = (fields) => new Uint8Array(Float64Array.from(fields).buffer);
  const descriptions = new Map();
  const describe = (name, language) => {
    const key = `${name} ${language}`;
    if (!descriptions.has(key)) descriptions.set(key, JSON.parse(call(name, [], languageNumber(language)).text(0)));
    return descriptions.get(key);
  };

  return {
    instance,
    call,
    languages,
    // The window's description in a language (WebWindow.cpp), from which the page is
    // laid out.
    form: (language = codes[0]) => describe('_sepic_form', language),
    // Why the separator field's text can't be used, in the console's words in a
    // language, or '' when it can: the core reads the text as typed (its bytes, a NUL
    // included), by the console's rule (WebWindow.cpp).
    separatorProblem(separator, language = codes[0]) {
      const outcome = call('_sepic_separator', [encoder.encode(separator)], languageNumber(language));
      return outcome.status === 0 ? '' : outcome.text(1);
    },
    // "Ок" in the page's first module (WebPress.cpp): thirteen field texts, the
    // separator field's text as typed and a language. Returns the status, the report's
    // file bytes and its UTF-8 text, the description's members and `fields`, the texts as
    // read (numbers).
    press(fields, separator, language = codes[0]) {
      const outcome = call('_sepic_press', [...fields, encoder.encode(separator)], languageNumber(language));
      const result = { status: outcome.status, file: outcome.part(0), report: outcome.text(1), ...JSON.parse(outcome.text(2)) };
      result.fields = Array.from(new Float64Array(outcome.part(3).buffer));
      return result;
    },
    // What the page says at the fields after a press (WebFields.cpp): the thirteen
    // field texts and a language. Returns `meant` (what each text probably meant, NaN
    // where nothing is said) and `conflicts` ({fields: [i, j], text}).
    fieldNotes(fields, language = kLanguages[0]) {
      const outcome = call('_sepic_field_notes', fields, languageNumber(language));
      const result = JSON.parse(outcome.text(2));
      result.meant = Array.from(new Float64Array(outcome.part(3).buffer));
      return result;
    },
    // The stage's description in a language in the second module (WebStage.cpp): the
    // parts, the sweeps' columns and the losses.
    stageForm: (language = codes[0]) => describe('_sepic_stage_form', language),
    // The stage at work in the second module (WebStage.cpp): the fields as press() read
    // them, the part texts ('' for the report's minimum), the separator press() took
    // (one UTF-16 unit) and a language. Returns the status (0, or that of the press, which tells why), the
    // description's members and its numbers: `partsInUse` (one per part), `sources`
    // (Vin_min, Vin_typ, Vin_max, each with `continuous`, `critical` and `losses` by
    // the stageForm's loss names) and the sweeps' rows as objects named by its
    // sweepColumns, `load` and `vin`.
    stage(fields, parts, separator, language = codes[0]) {
      const { sweepColumns, losses } = this.stageForm(language);
      const outcome = call('_sepic_stage', [fieldsAsRead(fields), ...parts], separator.charCodeAt(0),
        languageNumber(language));
      const result = { status: outcome.status, ...JSON.parse(outcome.text(2)) };
      if (result.loadRows === undefined) return result;
      const numbers = new Float64Array(outcome.part(3).buffer);
      let at = 0;
      result.partsInUse = Array.from(numbers.subarray(at, (at += parts.length)));
      result.sources = [0, 1, 2].map(() => {
        const source = { continuous: numbers[at++] === 1, critical: numbers[at++], losses: {} };
        for (const { name } of losses) source.losses[name] = numbers[at++];
        return source;
      });
      const rows = (count) => {
        const list = new Array(count);
        for (let r = 0; r < count; ++r) {
          const row = {};
          for (let c = 0; c < sweepColumns.length; ++c) row[sweepColumns[c]] = numbers[at++];
          list[r] = row;
        }
        return list;
      };
      result.load = rows(result.loadRows);
      result.vin = rows(result.vinRows);
      return result;
    },
    // The control loop in the second module (WebLoop.cpp): the fields as press() read
    // them, the part texts, the loop's settings as [name, text] pairs (or a Map), named
    // as the console's options without their dashes, and a language. Returns the status
    // and the description's members; once designed, its numbers: `figures` in groups
    // as the console's JSON names them (figures.achieved.pm), `poles`, `zeros` and
    // `closed_loop_poles`
    // ({f, Q, rhp}, Q NaN for a real one), each warning's `value` and `limit`, and the
    // Bode rows as objects named by bode.columns.
    loop(fields, parts, settings, language = codes[0]) {
      const outcome = call('_sepic_loop', [fieldsAsRead(fields), ...parts, ...[...settings].flat()],
        languageNumber(language));
      const result = { status: outcome.status, ...JSON.parse(outcome.text(2)) };
      if (!result.designed) return result;
      const numbers = new Float64Array(outcome.part(3).buffer);
      let at = 0;
      const named = (names) => Object.fromEntries(names.map((name) => [name, numbers[at++]]));
      result.figures = Object.fromEntries(result.figures.map(([group, names]) => [group, named(names)]));
      const roots = (count) => Array.from({ length: count }, () => ({ f: numbers[at++], Q: numbers[at++], rhp: numbers[at++] === 1 }));
      result.poles = roots(result.poles);
      result.zeros = roots(result.zeros);
      result.closed_loop_poles = roots(result.closed_loop_poles);
      for (const warning of result.warnings) Object.assign(warning, named(['value', 'limit']));
      result.bode.rows = Array.from({ length: result.bode.rows }, () => named(result.bode.columns));
      return result;
    },
  };
}
