// The first thing the page runs, in its head: it starts what can run beside the page
// while the page arrives and is laid out.
'use strict';

// The WebAssembly module, which the browser compiles as it streams in, on threads of
// its own. The script's data-src names the module's file; the one-file edition has
// none, and page.js compiles its inline copy.
window.sepicCompile = (address) =>
  WebAssembly.compileStreaming(fetch(address)).catch(() =>
    // A server that doesn't say application/wasm: the same bytes, compiled whole.
    fetch(address).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
window.sepicPageModule = document.currentScript.dataset.src ? window.sepicCompile(document.currentScript.dataset.src) : null;

// The locale's decimal separator (null if this can't be asked beside the page). A
// browser's first use of its number formats costs some 50 ms, so a worker asks.
window.sepicLocaleSeparator = new Promise((resolve) => {
  try {
    const ask = "postMessage(new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.')";
    const worker = new Worker(URL.createObjectURL(new Blob([ask], { type: 'text/javascript' })));
    worker.onmessage = (event) => {
      resolve(event.data);
      worker.terminate();
    };
    worker.onerror = () => resolve(null);
  } catch {
    resolve(null);
  }
});
