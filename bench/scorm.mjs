// The page on a learning platform whose requests block: a host page, as a
// platform's player is, puts scorm-again's SCORM 1.2 runtime (from npm) on
// window.API, with each LMSCommit and LMSFinish made to take 400 ms of the
// page's main thread, as a synchronous request to a slow server does, and
// opens the page in an iframe.  A student then types ten guesses, key by
// key, at a steady pace, each pace in a page of its own: an Enter every
// 250 ms, 700 ms and 1500 ms, the keys spread over the time between;
// every 950 ms, the keys in the first 300 ms (a guess checked before it
// is sent); and every 1200 ms, the keys from 600 ms to 1100 ms (an answer
// read before the next guess is typed); and the last guess right.  For
// each Enter, the time until the frame that draws its answer, and the
// longest that a key of a guess waited before the page took it, in
// headless Chromium and Firefox, both driven by puppeteer-core (Firefox
// over WebDriver BiDi), served from 127.0.0.1.  Each page named is
// measured in turn, so that two builds can be set side by side.
//   node bench/scorm.mjs PAGE [PAGE...]
// with the browsers in KUU_CHROMIUM and KUU_FIREFOX (by default
// /usr/bin/chromium and /usr/bin/firefox-esr).
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {launchers} from './browsers.mjs';
import {serveFiles} from '../tests/server.mjs';

const pages = process.argv.slice(2);
if (!pages.length) {
  console.error('usage: node bench/scorm.mjs PAGE [PAGE...]');
  process.exit(2);
}
const chromiumPath = process.env.KUU_CHROMIUM || '/usr/bin/chromium';
const firefoxPath = process.env.KUU_FIREFOX || '/usr/bin/firefox-esr';
const runtime = readFileSync(createRequire(import.meta.url).resolve('scorm-again/scorm12'));
const blocks = 400;
// How the student types: an Enter every `every` ms, and the guess's keys
// spread over the time from `from` to `to` ms after the Enter before.
const paces = [{every: 250}, {every: 700}, {every: 1500}, {every: 950, to: 300},
               {every: 1200, from: 600, to: 1100}];
// Misses all, far from the Moon's range of distances.
const guesses = ['100', '999999', '200000', '500000', '300000', '450000', '250000', '600000',
                 '150000', '700000'];

// In the host, each commit and finish blocks; in the page, each time its
// log grows, the moment of the frame that draws it.
const host = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Õpikeskkond</title>
<script src="/scorm12.js"></script>
<script>
'use strict';
var runtime = new Scorm12API({logLevel: 5});
var api = {};
['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
 'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'].forEach(function(name) {
  api[name] = function() {
    if (name === 'LMSCommit' || name === 'LMSFinish')
      for (var until = Date.now() + ${blocks}; Date.now() < until;) {}
    return runtime[name].apply(runtime, arguments);
  };
});
window.API = api;
window.drawn = [];
window.keys = [];
function watch(frame) {
  var log = frame.contentDocument.getElementById('valjund');
  if (!log)
    return;
  frame.contentDocument.addEventListener('input', function() { window.keys.push(Date.now()); }, true);
  var length = log.textContent.length;
  window.watching = true;
  new MutationObserver(function() {
    var text = log.textContent;
    if (text.length > length && /(: |\\n)$/.test(text)) {
      length = text.length;
      var answers = (text.split('\\n').length - 2) / 2;
      frame.contentWindow.requestAnimationFrame(function() {
        window.drawn.push({answers: answers, at: Date.now()});
      });
    }
  }).observe(log, {childList: true, subtree: true, characterData: true});
}
</script></head>
<body><iframe src="/kuu.html" title="Kui kaugel on Kuu?" width="600" height="500"
onload="watch(this)"></iframe></body></html>
`;

function serve(page) {
  return serveFiles({'/host.html': Buffer.from(host), '/kuu.html': page, '/scorm12.js': runtime});
}

const engines = launchers(chromiumPath, firefoxPath);

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const until = async (tab, fn, args = []) => {
  for (const deadline = Date.now() + 30000; !await tab.evaluate(fn, ...args);) {
    if (Date.now() > deadline)
      throw new Error(`waited in vain for ${fn}`);
    await sleep(10);
  }
};

// One game at one pace: each guess's keys spread over the pace, then
// Enter at its time; the times from each Enter, as the student pressed
// it, to its answer drawn.  A key that the page takes late holds back
// those after it, as it does a student's.
async function game(browser, address, {every: pace, from = 0, to = pace}) {
  const tab = await browser.newPage();
  await tab.goto(address);
  await until(tab, () => window.watching &&
      document.querySelector('iframe').contentDocument.body.dataset.olek === 'ootab');
  const frame = tab.frames().find(f => f.url().endsWith('/kuu.html'));
  await frame.focus('#rida');
  const enters = [];
  const pressed = [];
  let next = Date.now() + pace;
  for (const guess of [...guesses, '384400']) {
    for (const [i, key] of [...guess].entries()) {
      const at = next - pace + from + (to - from) * (i + 1) / (guess.length + 1);
      await sleep(Math.max(at - Date.now(), 0));
      pressed.push(at);
      await tab.keyboard.press(key);
    }
    await sleep(Math.max(next - Date.now(), 0));
    enters.push(next);
    await tab.keyboard.press('Enter');
    next += pace;
  }
  await until(tab, count => window.drawn.some(d => d.answers >= count), [enters.length]);
  const drawn = await tab.evaluate(() => window.drawn);
  const keys = await tab.evaluate(() => window.keys);
  await tab.close();
  return {answers: enters.map((enter, i) => drawn.find(d => d.answers >= i + 1).at - enter),
          keys: pressed.map((at, i) => keys[i] - at)};
}

const ms = t => `${Math.round(t)} ms`;
for (const path of pages) {
  const server = await serve(readFileSync(path));
  console.log(`${path}, each commit and finish blocking ${blocks} ms:`);
  for (const engine of Object.keys(engines)) {
    const browser = await engines[engine]();
    const version = await browser.version();
    for (const pace of paces) {
      const {answers: times, keys} = await game(browser, server.address, pace);
      const lines = times.slice(0, -1).sort((a, b) => a - b);
      const how = `an Enter every ${pace.every} ms, the keys from ` +
          `${pace.from ?? 0} to ${pace.to ?? pace.every} ms after the one before`;
      console.log(`  ${engine} (${version}), ${how}: Enter to answer drawn ` +
          `median ${ms(lines[lines.length >> 1])}, max ${ms(lines.at(-1))}; ` +
          `the win ${ms(times.at(-1))}; a key taken at most ${ms(Math.max(...keys))} late`);
    }
    await browser.close();
  }
  server.close();
}
