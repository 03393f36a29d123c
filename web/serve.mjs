// A small static server for build/web: the right types for the game's files, gzip where the
// browser asks for it (as a static host would serve them), and no caching headers of its own
// (the page's service worker does the caching). Used by scripts/web --serve and the tests.
import { createServer } from 'node:http';
import { readdir, readFile, stat } from 'node:fs/promises';
import { promisify } from 'node:util';
import { extname, join, normalize, sep } from 'node:path';
import { gzip as gzipCallback } from 'node:zlib';

const gzip = promisify(gzipCallback);

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.ogg': 'audio/ogg', '.svg': 'image/svg+xml', '.css': 'text/css',
};

async function filesUnder(folder) {
  const found = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) found.push(...(await filesUnder(path)));
    else found.push(path);
  }
  return found;
}

/// Serves ROOT on 127.0.0.1 (port 0: any free one); resolves to { server, url }. Every file is
/// compressed before the first request, as a static host keeps them, so no request waits for it.
export async function serve(root, port = 0) {
  const zipped = new Map();
  for (const file of await filesUnder(root)) zipped.set(normalize(file), await gzip(await readFile(file)));
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      let file = normalize(join(root, path));
      if (!(file + sep).startsWith(normalize(root + sep))) throw new Error('outside');
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      let body = await readFile(file);
      const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        if (!zipped.has(file)) zipped.set(file, await gzip(body));
        body = zipped.get(file);
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  const { url } = await serve(root, port);
  console.log(`Serving ${root} at ${url} (Ctrl+C stops)`);
}
