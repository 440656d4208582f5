// The first thing the page runs, in its head: it starts compiling the WebAssembly
// module while the rest of the page arrives and is laid out (the browser compiles it
// as it streams in, on threads of its own), holds a press made before page.js runs
// (the window is typeable at once) for page.js to answer, and chooses the language. The script's data-src
// names the module's file; the one-file edition has none, and page.js compiles its
// inline copy.
'use strict';
window.sepicCompile = (address) =>
  WebAssembly.compileStreaming(fetch(address)).catch(() =>
    // A server that doesn't say application/wasm: the same bytes, compiled whole.
    fetch(address).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
window.sepicPageModule = document.currentScript.dataset.src ? window.sepicCompile(document.currentScript.dataset.src) : null;
window.sepicEarlyPress = false;

// The page's language among `codes`, those of its catalogs (#page-texts, one per
// language of the core): the link's (lang=CODE), else the browser's first preferred
// language the page has (its primary tag: ru-RU is ru), else English, the most widely read.
const chooseLanguage = (codes) => {
  const fromLink = new URLSearchParams(location.hash.slice(1)).get('lang');
  if (codes.includes(fromLink)) return fromLink;
  for (const tag of navigator.languages ?? [navigator.language]) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (codes.includes(primary)) return primary;
  }
  return 'en';
};
// Puts every fixed text of the page in `language` (from its catalog in #page-texts):
// the elements' data-t and data-t-aria-label name their texts. page.js calls it again
// when the language is switched.
window.sepicApplyTexts = (language) => {
  const catalogs = JSON.parse(document.getElementById('page-texts').textContent);
  const texts = catalogs[language];
  const values = { file: JSON.parse(document.getElementById('form-description').textContent).reportFileName, button: texts.button };
  const say = (key) => texts[key].replace(/\{(\w+)\}/g, (whole, name) => (name in values ? values[name] : whole));
  document.documentElement.lang = texts.lang;
  for (const element of document.querySelectorAll('[data-t]')) element.textContent = say(element.dataset.t);
  for (const element of document.querySelectorAll('[data-t-aria-label]')) element.setAttribute('aria-label', say(element.dataset.tAriaLabel));
  document.getElementById('language').value = language;
};
// A press (the button, or Enter in a field, which clicks the form's default button) is
// taken from the click and the form never submitted: the browser's submission lays the
// whole page out before it is heard, mid-parse for a press that early.
document.addEventListener('click', (event) => {
  if (event.target.id !== 'Button1') return;
  event.preventDefault();
  window.sepicEarlyPress = true;
}, true);
// The window's first frame holds the window alone: the result column (marked
// data-after-first-frame, its form controls cost the first frame as much as the window
// does) is shown after it, and the page's scripts (the module's glue and page.js), which
// come as text, start then, so that the window paints and takes typing without waiting
// for them (or after 200 ms where no frame comes, as in a tab in the background).
document.addEventListener('DOMContentLoaded', () => {
  // The page is written in one language: another one goes in before the first frame.
  window.sepicLanguage = chooseLanguage(Object.keys(JSON.parse(document.getElementById('page-texts').textContent)));
  if (document.documentElement.lang !== window.sepicLanguage) window.sepicApplyTexts(window.sepicLanguage);
  let started = false;
  const start = () => {
    if (started) return;
    started = true;
    for (const later of document.querySelectorAll('[data-after-first-frame]')) later.hidden = false;
    for (const held of document.querySelectorAll('script[type="text/x-sepic-later"]')) {
      const script = document.createElement('script');
      script.textContent = held.textContent;
      held.replaceWith(script);
    }
  };
  requestAnimationFrame(() => setTimeout(start));
  setTimeout(start, 200);
});
