// A folder served on a free loopback port, for the browser checks and the web benchmark:
// "/" is index.html, nothing outside the folder is reachable, and `pages` adds fixed
// pages by path ({"/bare.html": html}). `headers` go with every file (a host's caching:
// {'Cache-Control': 'max-age=600'}).
//   const { server, origin } = await serveSite(dir);  ...  server.close();
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

export async function serveSite(site, pages = {}, headers = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (Object.hasOwn(pages, name)) {
      response.writeHead(200, { 'Content-Type': types['.html'] }).end(pages[name]);
      return;
    }
    const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream', ...headers });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}
