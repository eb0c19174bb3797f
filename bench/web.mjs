// The page's costs, in headless Chromium and Firefox, both driven by
// puppeteer-core (Firefox over WebDriver BiDi), the page served from
// 127.0.0.1:
// - a paste of 1 000, 10 000 and 100 000 guesses on one line, the last one
//   right, from Enter to the win shown on the screen;
// - one guess after 100 000 wrong ones, from Enter to its hint shown;
// - the time from navigation to the first prompt, and to the frame that
//   shows it drawn, and in Chromium also with its CPU slowed 6 times, as a
//   ratio to a floor page: the same page, made of the same template, with
//   a few lines of JavaScript in the place of the program, which write
//   its first screen and wait, and no WebAssembly; the two load in turn;
// - in Chromium, the CPU time the browser spends while the program waits
//   for a guess.
//   node bench/web.mjs build-web/cross/kuu.html [CHROMIUM [FIREFOX]]
import {readFileSync, readdirSync} from 'node:fs';
import {launchers} from './browsers.mjs';
import {serve} from '../tests/server.mjs';
import {Q, P, FAR, WON} from '../tests/engines.mjs';

const [pagePath, chromiumPath = '/usr/bin/chromium', firefoxPath = '/usr/bin/firefox-esr'] =
    process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/web.mjs PAGE [CHROMIUM [FIREFOX]]');
  process.exit(2);
}
const loads = 20;
const slowLoads = 20;
const idle = 3000;
const pastes = [1000, 10000, 100000];
const patience = 60000;  // a paste not answered by then is given up

const page = readFileSync(pagePath, 'latin1');
const server = await serve(Buffer.from(page, 'latin1'));
const {address} = server;

// The floor page: the program's module, the last script before the one
// that starts the game, and its WebAssembly are taken out of the page,
// and a stand-in put in the module's place, which gives the page the
// program's first screen as bytes and waits for ever.
const standIn = `function kuu(moodul) {
  return Promise.resolve({ccall: function() {
    var tekst = ${JSON.stringify(Q + P)};
    var baidid = new Uint8Array(tekst.length);
    for (var i = 0; i < tekst.length; i++)
      baidid[i] = tekst.charCodeAt(i);
    moodul.kuuKirjuta(1, baidid);
    moodul.kuuOotab(true);
    return new Promise(function() {});
  }});
}`;
function floorOf(page) {
  const start = page.lastIndexOf('<script>if (window.kuuAlusta)');
  const module = page.lastIndexOf('<script>\n', start);
  const wasm = /(<script id="kuu-wasm" type="application\/wasm">)[^<]*(<\/script>)/;
  if (start < 0 || module < 0 || !wasm.test(page))
    throw new Error(`${pagePath} is not the page that this benchmark knows`);
  return (page.slice(0, module) + '<script>\n' + standIn + '\n</script>\n' + page.slice(start))
      .replace(wasm, '$1$2');
}
const floor = await serve(Buffer.from(floorOf(page), 'latin1'));

const engines = launchers(chromiumPath, firefoxPath);

// The moment the page first says the program waits, with the prompt shown,
// and the moment after the next frame, which has drawn it, in the page's
// own clock, which starts at the navigation.
function watch(prompt) {
  new MutationObserver((changes, observer) => {
    const shown = document.getElementById('valjund')?.textContent;
    if (document.body.dataset.olek === 'ootab' && shown?.endsWith(prompt)) {
      window.kuuPrompt = performance.now();
      requestAnimationFrame(() => setTimeout(() => window.kuuDrawn = performance.now()));
      observer.disconnect();
    }
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-olek']});
}

// Loads of the page and of the floor page in turn, each in a context of
// its own: the times of each, sorted.
async function firstPrompts(browser, count, slowdown) {
  const times = {page: {prompt: [], drawn: []}, floor: {prompt: [], drawn: []}};
  for (let i = 0; i < count; i++)
    for (const [which, where] of [['page', address], ['floor', floor.address]]) {
      const context = await browser.createBrowserContext();
      const tab = await context.newPage();
      if (slowdown)
        await tab.emulateCPUThrottling(slowdown);
      await tab.evaluateOnNewDocument(watch, P);
      await tab.goto(where);
      await tab.waitForFunction(() => window.kuuDrawn !== undefined);
      times[which].prompt.push(await tab.evaluate(() => window.kuuPrompt));
      times[which].drawn.push(await tab.evaluate(() => window.kuuDrawn));
      await context.close();
    }
  for (const which of Object.values(times))
    for (const t of Object.values(which))
      t.sort((a, b) => a - b);
  return times;
}

// Sends a line as Enter would, and gives the time until the page, in
// `state` and with its log ending in `end`, has been drawn.
async function answer(tab, line, state, end) {
  return tab.evaluate((line, state, end) => new Promise(resolve => {
    const rida = document.getElementById('rida');
    const valjund = document.getElementById('valjund');
    rida.value = line;
    const start = performance.now();
    const drawn = () => requestAnimationFrame(() => setTimeout(
        () => resolve(performance.now() - start)));
    const done = () => document.body.dataset.olek === state &&
        valjund.textContent.endsWith(end);
    new MutationObserver((changes, observer) => {
      if (done()) {
        observer.disconnect();
        drawn();
      }
    }).observe(document.body, {attributes: true, attributeFilter: ['data-olek']});
    document.getElementById('saada').click();
  }), line, state, end);
}

// Each paste in a page of its own; one that takes too long is given up,
// with the browser, whose page is busy.
async function pasted(engine) {
  const times = {};
  let browser = await engines[engine]();
  async function timed(work) {
    const tab = await browser.newPage();
    await tab.goto(address);
    await tab.waitForFunction(() => document.body.dataset.olek === 'ootab');
    let timer;
    const result = await Promise.race([
      work(tab),
      new Promise(resolve => timer = setTimeout(resolve, patience)),
    ]);
    clearTimeout(timer);
    if (result === undefined) {
      browser.process()?.kill('SIGKILL');
      browser = await engines[engine]();
    } else {
      await tab.close();
    }
    return result;
  }
  const misses = n => '100 '.repeat(n);
  for (const n of pastes)
    times[n] = await timed(tab => answer(tab, misses(n - 1) + '384400', 'lopetas', WON));
  times.next = await timed(async tab => {
    const first = await answer(tab, misses(pastes.at(-1)).trimEnd(), 'ootab', FAR + P);
    return first === undefined ? undefined :
        answer(tab, '384400', 'lopetas', WON);
  });
  await browser.close();
  return times;
}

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

// The waiting page alone in a Chromium of its own, against an empty page
// in another: the page's main thread's busy time, and the whole
// browser's, once its start has settled.
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
async function waiting(where, ready) {
  const alone = await engines.chromium();
  const tab = await alone.newPage();
  await tab.goto(where);
  await ready(tab);
  await sleep(1000);
  const session = await tab.createCDPSession();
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

const ms = t => t === undefined ? `> ${patience / 1000} s` : `${t.toFixed(1)} ms`;
const median = t => t[t.length >> 1];
const spread = t => `min ${ms(t[0])}, median ${ms(median(t))}, max ${ms(t.at(-1))}`;
// The page's times, the floor page's median, and the ratio of the medians.
const against = (times, what) => `${spread(times.page[what])}; floor page median ` +
    `${ms(median(times.floor[what]))}; ratio ${(median(times.page[what]) / median(times.floor[what])).toFixed(2)}`;
const share = f => (100 * f).toFixed(2) + ' %';
for (const engine of Object.keys(engines)) {
  const browser = await engines[engine]();
  const version = await browser.version();
  const prompts = await firstPrompts(browser, loads);
  const slow = engine === 'chromium' ? await firstPrompts(browser, slowLoads, 6) : null;
  await browser.close();
  const times = await pasted(engine);
  console.log(`${engine} (${version}):`);
  console.log(`  first prompt, ${loads} loads: ${against(prompts, 'prompt')}`);
  console.log(`  first prompt drawn, ${loads} loads: ${against(prompts, 'drawn')}`);
  if (slow) {
    console.log(`  first prompt, CPU 6x slower, ${slowLoads} loads: ${against(slow, 'prompt')}`);
    console.log(`  first prompt drawn, CPU 6x slower, ${slowLoads} loads: ${against(slow, 'drawn')}`);
  }
  for (const n of pastes)
    console.log(`  ${n} guesses on one line, answered with the win: ${ms(times[n])}`);
  console.log(`  one guess after ${pastes.at(-1)} on one line: ${ms(times.next)}`);
}
const kuu = await waiting(address, tab => tab.waitForFunction(
    () => document.body.dataset.olek === 'ootab'));
const empty = await waiting('about:blank', async () => {});
server.close();
floor.close();
console.log(`chromium, ${kuu.seconds.toFixed(1)} s of waiting (${kuu.state}): the page's own ` +
    `work ${share(kuu.page)}, the whole browser ${share(kuu.browser)} of a core ` +
    `(an empty page: ${share(empty.page)}, ${share(empty.browser)})`);
