// What the browser tests and the page's benchmark share: the page served
// as a static file from 127.0.0.1, and nothing else, and a headless
// Chromium that makes no connection of its own.
import {createServer} from 'node:http';
import {chromium} from 'playwright-core';

export async function serve(page) {
  const server = createServer((request, response) => {
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    response.end(page);
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  return {address: `http://127.0.0.1:${server.address().port}/kuu.html`,
          close: () => server.close()};
}

export function launch(executablePath) {
  return chromium.launch({
    executablePath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
}
