// The JavaScript side of the WebAssembly modules' interface, written once for the page,
// its builder, the benchmark and the node console: texts go in as UTF-8 (or as bytes),
// NUL-separated with an explicit length, and an outcome is a status and up to four
// byte parts, read before the next call (web/WebOutcome.h).
//   const core = sepicModule(await createSepicPage({ wasmBinary }));
//   const outcome = core.call('_sepic_press', texts, separator.charCodeAt(0));
//   outcome.status; outcome.part(0) (a copy of the bytes); outcome.text(2) (as UTF-8)
// The page's builder inlines this file as a plain script (without the word "export"),
// where sepicModule is a global function.
export function sepicModule(instance) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const kNul = new Uint8Array([0]);

  // Calls an entry point with texts (strings or byte arrays) and numbers after them.
  function call(name, texts = [], ...numbers) {
    const pieces = texts.flatMap((text, i) => [...(i > 0 ? [kNul] : []), typeof text === 'string' ? encoder.encode(text) : text]);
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

  let description = null;
  const form = () => (description ??= JSON.parse(call('_sepic_form').text(0)));

  return {
    instance,
    call,
    // The window's description (WebWindow.cpp), from which the page is laid out.
    form,
    // Why a decimal separator can't be used, in the console's words, or '' when it can.
    separatorProblem(separator) {
      const outcome = call('_sepic_separator', [], separator.codePointAt(0) ?? 0);
      return outcome.status === 0 ? '' : outcome.text(1);
    },
    // "Ок" in the page (WebPress.cpp): thirteen field texts, six part texts ('' for the
    // report's minimum) and a one-character separator. Returns the status, the report's
    // file bytes and its UTF-8 text, the description's members, and its numbers:
    // `fields` (as read), `partsInUse` (six) and the sweeps' rows as objects named by
    // the form's sweepColumns, `load` and `vin`.
    press(fields, parts, separator) {
      const columns = form().sweepColumns;
      const outcome = call('_sepic_press', [...fields, ...parts], separator.charCodeAt(0));
      const result = { status: outcome.status, file: outcome.part(0), report: outcome.text(1), ...JSON.parse(outcome.text(2)) };
      const numbers = new Float64Array(outcome.part(3).buffer);
      let at = 0;
      const take = (count) => Array.from(numbers.subarray(at, (at += count)));
      result.fields = take(fields.length);
      if (result.loadRows === undefined) return result;
      result.partsInUse = take(parts.length);
      const rows = (count) => {
        const list = new Array(count);
        for (let r = 0; r < count; ++r) {
          const row = {};
          for (let c = 0; c < columns.length; ++c) row[columns[c]] = numbers[at++];
          list[r] = row;
        }
        return list;
      };
      result.load = rows(result.loadRows);
      result.vin = rows(result.vinRows);
      return result;
    },
    // The control loop (WebLoop.cpp): the texts "Ок" takes and the loop's settings as
    // [name, text] pairs (or a Map), named as the console's options without their
    // dashes. Returns the status
    // and the description's members; once designed, its numbers: `figures` in groups
    // as the console's JSON names them (figures.achieved.pm), `poles` and `zeros`
    // ({f, Q, rhp}, Q NaN for a real one), each warning's `value` and `limit`, and the
    // Bode rows as objects named by bode.columns.
    loop(fields, parts, settings) {
      const outcome = call('_sepic_loop', [...fields, ...parts, ...[...settings].flat()]);
      const result = { status: outcome.status, ...JSON.parse(outcome.text(2)) };
      if (!result.designed) return result;
      const numbers = new Float64Array(outcome.part(3).buffer);
      let at = 0;
      const named = (names) => Object.fromEntries(names.map((name) => [name, numbers[at++]]));
      result.figures = Object.fromEntries(result.figures.map(([group, names]) => [group, named(names)]));
      const roots = (count) => Array.from({ length: count }, () => ({ f: numbers[at++], Q: numbers[at++], rhp: numbers[at++] === 1 }));
      result.poles = roots(result.poles);
      result.zeros = roots(result.zeros);
      for (const warning of result.warnings) Object.assign(warning, named(['value', 'limit']));
      result.bode.rows = Array.from({ length: result.bode.rows }, () => named(result.bode.columns));
      return result;
    },
  };
}
