// The page served from 127.0.0.1, with a log of every request, for the
// browser tests and the page's benchmarks; and a server of a set of files,
// for a learning platform's host page.
import {createServer} from 'node:http';

// The page, and the server's log of what was asked for.  A variant can
// hold the page after its first `held` bytes until release() is called,
// and then trickle the rest; put a script first that takes WebAssembly
// away, as a locked-down browser does; put one first that keeps what the
// page writes with console.error in window.kuuConsole (`console`), which
// no engine's WebDriver reads; send the page with more `headers`; or
// serve a `host` page beside it, at /host.html (hostAddress).
export async function serve(page, {held = 0, noWasm = false, console: errors = false, headers = {},
                                   host} = {}) {
  const asked = [];
  let release;
  const released = new Promise(resolve => release = resolve);
  const first = script => {
    const head = page.indexOf('<head>') + '<head>'.length;
    page = Buffer.concat([page.subarray(0, head), Buffer.from(`<script>${script}</script>`),
                          page.subarray(head)]);
  };
  if (noWasm)
    first('delete window.WebAssembly;');
  if (errors)
    first('window.kuuConsole = []; var kuuError = console.error; console.error = function() {' +
          ' kuuConsole.push([].join.call(arguments, " ")); return kuuError.apply(console, arguments); };');
  const server = createServer(async (request, response) => {
    asked.push(request.url);
    if (host !== undefined && request.url === '/host.html') {
      response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'}).end(host);
      return;
    }
    if (request.url.split('?')[0] !== '/kuu.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8', ...headers});
    if (!held) {
      response.end(page);
      return;
    }
    response.write(page.subarray(0, held));
    await released;
    for (let at = held; at < page.length; at += 16384) {
      response.write(page.subarray(at, at + 16384));
      await new Promise(resolve => setTimeout(resolve, 5));
    }
    response.end();
  });
  server.keepAliveTimeout = 0;
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}`;
  return {address: `${base}/kuu.html`, hostAddress: `${base}/host.html`, asked, release,
          close: () => { release(); server.closeAllConnections(); server.close(); }};
}

// A server on 127.0.0.1 of FILES, by path ({'/host.html': bytes, ...}),
// each sent with the type that its name ends in, and of nothing else;
// its address is that of the host page, /host.html.
export async function serveFiles(files) {
  const types = {html: 'text/html; charset=utf-8', js: 'text/javascript'};
  const server = createServer((request, response) => {
    const path = request.url.split('?')[0];
    if (!files[path]) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.split('.').pop()]});
    response.end(files[path]);
  });
  server.keepAliveTimeout = 0;
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  return {address: `http://127.0.0.1:${server.address().port}/host.html`,
          close: () => { server.closeAllConnections(); server.close(); }};
}
