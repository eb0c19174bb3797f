// The page's costs, in a headless Chromium: the time from navigation to the
// first prompt, served from 127.0.0.1, and the CPU time the browser spends
// while the program waits for a guess.
//   node bench/web.mjs build-web/cross/kuu.html [chromium]
import {readFileSync, readdirSync} from 'node:fs';
import {serve, launch} from '../tests/chromium.mjs';

const [pagePath, browserPath = 'chromium'] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/web.mjs PAGE [CHROMIUM]');
  process.exit(2);
}
const loads = 20;
const idle = 3000;

const server = await serve(readFileSync(pagePath));
const {address} = server;
const browser = await launch(browserPath);

// The moment the page first says the program waits, with the prompt shown,
// in the page's own clock, which starts at the navigation.
function watch() {
  new MutationObserver((changes, observer) => {
    const shown = document.getElementById('valjund')?.textContent;
    if (document.body.dataset.olek === 'ootab' && shown?.endsWith('Tee oma pakkumine: ')) {
      window.kuuPrompt = performance.now();
      observer.disconnect();
    }
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-olek']});
}

const times = [];
for (let i = 0; i < loads; i++) {
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.addInitScript(watch);
  await tab.goto(address);
  await tab.waitForFunction(() => window.kuuPrompt !== undefined);
  times.push(await tab.evaluate(() => window.kuuPrompt));
  await context.close();
}
await browser.close();

// CPU time of every process of a browser (the children of this one and
// theirs), from the kernel's counts, in seconds.
const tick = 100;  // USER_HZ on Linux
function cpu() {
  const parents = new Map();
  for (const pid of readdirSync('/proc').filter(name => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(pid, {ppid: fields[1], time: Number(fields[11]) + Number(fields[12])});
    } catch {}
  }
  const ours = new Set([String(process.pid)]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, {ppid}] of parents)
      if (!ours.has(pid) && ours.has(ppid))
        ours.add(pid), grown = true;
  }
  ours.delete(String(process.pid));
  let time = 0;
  for (const pid of ours)
    time += parents.get(pid).time;
  return time / tick;
}

// The waiting page alone in a browser of its own, against an empty page
// in another: the page's main thread's busy time, and the whole
// browser's, once its start has settled.
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
async function waiting(where, ready) {
  const alone = await launch(browserPath);
  const tab = await alone.newPage();
  await tab.goto(where);
  await ready(tab);
  await sleep(1000);
  const session = await tab.context().newCDPSession(tab);
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
      .find(m => m.name === 'TaskDuration').value;
  const [cpu0, busy0, start] = [cpu(), await busy(), performance.now()];
  await sleep(idle);
  const [cpu1, busy1] = [cpu(), await busy()];
  const seconds = (performance.now() - start) / 1000;
  const state = await tab.evaluate(() => document.body.dataset.olek);
  await alone.close();
  return {state, seconds, page: (busy1 - busy0) / seconds, browser: (cpu1 - cpu0) / seconds};
}
const kuu = await waiting(address, tab => tab.waitForFunction(
    () => document.body.dataset.olek === 'ootab'));
const empty = await waiting('about:blank', async () => {});
server.close();

times.sort((a, b) => a - b);
const ms = t => t.toFixed(1);
const share = f => (100 * f).toFixed(2) + ' %';
console.log(`first prompt, ${loads} loads: min ${ms(times[0])} ms, median ` +
    `${ms(times[loads >> 1])} ms, max ${ms(times[loads - 1])} ms`);
console.log(`${kuu.seconds.toFixed(1)} s of waiting (${kuu.state}): the page's own work ` +
    `${share(kuu.page)}, the whole browser ${share(kuu.browser)} of a core ` +
    `(an empty page: ${share(empty.page)}, ${share(empty.browser)})`);
