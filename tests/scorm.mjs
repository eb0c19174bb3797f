// The page on a learning platform: a host page, as a platform's player
// is, puts a real SCORM 1.2 runtime (scorm-again, from npm) on window.API
// and opens the page in an iframe of the same origin; the game is played
// from the host's script, through the page's own controls, and the cases
// look at what the runtime then holds and at the calls the page made.
// Hosts whose API fails in every way must leave the game as it is with
// no platform.  Set by the build, as for tests/browser.mjs:
//   KUU_ENGINE, KUU_BROWSER, KUU_MINIBROWSER, KUU_XVFB, KUU_PAGE,
//   KUU_SHOTS (where the runtime's data after each case is written, as
//   scorm-ENGINE.json) and KUU_TREE_TIME_SCALE (unless KUU_TIME_SCALE in
//   the environment gives another).
import assert from 'node:assert/strict';
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join} from 'node:path';
import {chosenEngine, Q, P, FAR, NEAR, WON} from './engines.mjs';
import {engineCases} from './engine-cases.mjs';
import {serveFiles} from './server.mjs';
import {LABEL} from './texts.mjs';

const chosen = chosenEngine(['KUU_PAGE', 'KUU_SHOTS']);
const {name, limit, until} = chosen;
const page = readFileSync(process.env.KUU_PAGE);
let runtime;
try {
  runtime = readFileSync(createRequire(import.meta.url).resolve('scorm-again/scorm12'));
} catch {
  throw new Error('no scorm-again: run npm ci in the source folder');
}

// The host: the runtime, or an API of another kind, on window.API, with a
// log of every call and what it gave, when it was made and how many
// frames had begun by then; what the platform has stored, as the
// runtime held it at the last commit or finish that went through; the
// page in an iframe; and what the test does to the game, through the
// controls a student uses, each line and key with its time and frame.
// A platform whose requests block (`blocking`) takes 400 ms for each
// commit and finish; once the tab is closing (`closing`), as on a
// platform whose requests fail in a page's dismissal, nothing more is
// stored.
const host = ({api = 'runtime', preset = null}) => `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Õpikeskkond</title>
<script src="/scorm12.js"></script>
<script>
'use strict';
var runtime = new Scorm12API({logLevel: 5});
var preset = ${JSON.stringify(preset)};
if (preset)
  runtime.loadFromJSON(preset);
var calls = [];
var when = [];
var kept = null;
var closing = false;
var drawn = 0;
var seq = 0;
// Frames are counted in the host's window and in the page's: WebKit
// may leave the host without frames while the page in it has them.
function countFrames(where) {
  (function frame() {
    where.requestAnimationFrame(function() { drawn++; frame(); });
  })();
}
countFrames(window);
function snapshot() {
  var cmi = JSON.parse(JSON.stringify(runtime.cmi));
  var interactions = cmi.interactions || {};
  return {
    status: cmi.core.lesson_status, session_time: cmi.core.session_time, exit: cmi.core.exit,
    suspend_data: cmi.suspend_data,
    interactions: Object.keys(interactions).filter(function(k) { return /^\\d+$/.test(k); })
        .map(function(k) {
          var i = interactions[k];
          return {id: i.id, type: i.type, student_response: i.student_response,
                  result: i.result, time: i.time};
        }),
  };
}
var api = ${JSON.stringify(api)};
var names = ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
             'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'];
var made = {};
names.forEach(function(name) {
  made[name] = function() {
    var args = [].slice.call(arguments);
    if (api === 'throws' || api === 'throws later' && calls.length)
      throw new Error('the platform broke');
    if (api === 'false' || api === 'refuses' && name !== 'LMSInitialize')
      return name === 'LMSGetLastError' ? '101' : 'false';
    var at = Date.now();
    var framesThen = drawn;
    var n = ++seq;
    if (api === 'slow')
      for (var until = Date.now() + 50; Date.now() < until;) {}
    if (api === 'blocking' && /^LMS(Commit|Finish)$/.test(name))
      for (var until = Date.now() + 400; Date.now() < until;) {}
    var result = closing && /^LMS(Commit|Finish)$/.test(name) ? 'false' :
        runtime[name].apply(runtime, args);
    calls.push([name].concat(args, [result]));
    when.push({at: at, drawn: framesThen, n: n});
    if (/^LMS(Commit|Finish)$/.test(name) && result === 'true')
      kept = snapshot();
    return result;
  };
});
if (api === 'blocked')
  Object.defineProperty(window, 'API', {get: function() {
    throw new DOMException('Blocked a frame from accessing a cross-origin frame.', 'SecurityError');
  }});
else if (api !== 'none')
  window.API = made;

function game() { return document.querySelector('iframe').contentDocument; }
function button(text) {
  return [].filter.call(game().querySelectorAll('button'),
                        function(b) { return b.textContent.trim() === text; })[0];
}
function field() {
  return [].filter.call(game().querySelectorAll('input'), function(e) {
    return [].some.call(e.labels, function(l) {
      return l.textContent.trim() === ${JSON.stringify(LABEL)};
    });
  })[0];
}
var errors = [];
var sent = [];
var notes = 0;
window.send = function(line) {
  field().value = line;
  field().dispatchEvent(new Event('input', {bubbles: true}));
  sent.push({at: Date.now(), drawn: drawn, n: ++seq, line: true});
  button('Saada').click();
};
// A key pressed in the field, which adds nothing to it.
window.press = function() {
  sent.push({at: Date.now(), drawn: drawn, n: ++seq});
  field().dispatchEvent(new KeyboardEvent('keydown', {key: 'Shift', code: 'ShiftLeft', bubbles: true}));
  field().dispatchEvent(new KeyboardEvent('keyup', {key: 'Shift', code: 'ShiftLeft', bubbles: true}));
};
window.closeTab = function() {
  closing = true;
  window.leave();
};
// The status that says the results were not saved, and each time it was
// set, from the page's load on.
function listen(frame) {
  frame.contentWindow.addEventListener('error', function(e) { errors.push(String(e.message)); });
  countFrames(frame.contentWindow);
  var note = frame.contentDocument.getElementById('salvestus');
  if (!note)
    return;
  if (note.textContent)
    notes++;
  new MutationObserver(function(changes) { notes += changes.length; })
      .observe(note, {childList: true, characterData: true, subtree: true});
}
window.giveUp = function(typed) {
  field().value = typed;
  sent.push({at: Date.now(), drawn: drawn, n: ++seq, line: true, end: true});
  button('Loobu').click();
};
window.again = function() { button('Uus mäng').click(); };
window.leave = function() {
  sent.push({at: Date.now(), drawn: drawn, n: ++seq, leave: true});
  document.querySelector('iframe').src = '/tuhi.html';
};
window.seen = function() {
  var log = game() && game().querySelector('[role=log]');
  var body = log && game().body;
  return log && {
    olek: body.dataset.olek, tulemus: body.getAttribute('data-tulemus'),
    text: game().querySelector('[role=log]').textContent,
    status: game().querySelector('[role=status]').textContent,
    scorm: body.getAttribute('data-scorm'), wrong: body.getAttribute('data-scorm-viga'),
    note: game().getElementById('salvestus') && game().getElementById('salvestus').textContent,
    notes: notes, errors: errors,
  };
};
window.data = function() {
  var seen = snapshot();
  seen.calls = calls;
  return seen;
};
window.stored = function() { return kept; };
window.timeline = function() { return {when: when, sent: sent}; };
</script></head>
<body><iframe src="/kuu.html" title="Kui kaugel on Kuu?" width="600" height="500"
onload="listen(this)"></iframe>
</body></html>
`;

// One server for a case: its host page, the page, the runtime, and an
// empty page to leave to.
async function serve(variant) {
  return serveFiles({
    '/host.html': Buffer.from(host(variant)),
    '/kuu.html': page,
    '/scorm12.js': runtime,
    '/tuhi.html': Buffer.from('<!DOCTYPE html><title>tühi</title>'),
  });
}

let browser;
const opened = [];
async function open(variant = {}) {
  const server = await serve(variant);
  opened.push(server);
  const tab = await browser.open(server.address);
  opened.push(tab);
  return tab;
}
async function closeOpened() {
  for (const what of opened.splice(0).reverse())
    await what?.close();
}

// The game waits (or has ended), showing exactly `text`.
const shows = (tab, olek, text) => until(tab, (olek, text) => {
  const seen = window.seen();
  return !!seen && seen.olek === olek && seen.text === text || seen;
}, [olek, text], `not ${olek} with ${JSON.stringify(text.slice(-80))}`);
// The page has made the call, and all it had to make before it.
const called = (tab, name, times = 1) => until(tab, (name, times) =>
  window.data().calls.filter(call => call[0] === name).length >= times ||
      window.data().calls.map(call => call[0]), [name, times], `no ${times} × ${name}`);
const holds = (tab, count) => until(tab, count => window.data().interactions.length === count ||
    window.data().interactions, [count], `not ${count} interactions`);
const send = (tab, line) => tab.run(line => window.send(line), line);
// Sends each line in turn, and waits until the page shows it with the
// program's answer; gives the whole text shown by then.
const playLines = async (tab, pairs, text = Q + P) => {
  for (const [line, answer] of pairs) {
    await send(tab, line);
    text += line + '\n' + answer;
    await shows(tab, 'ootab', text);
  }
  return text;
};
const data = tab => tab.run(() => window.data());
const timeline = tab => tab.run(() => window.timeline());
const stored = tab => tab.run(() => window.stored());
const PAUSE = 500;
const NO_FRAME = 250;

// What every case asks of the calls: LMSInitialize first, once; every
// value taken by the runtime; a commit after each line's record; and
// nothing after LMSFinish; and of their times: each call comes after a
// frame begun since the last line sent, and so after its answer was
// drawn (or, where no frame comes, as WebKit's here may not, a quarter of
// a second after the line), but for the calls as the page is left; each
// commit carries a value that the platform stores (more than the
// session's time, which Moodle keeps only at LMSFinish); and each commit
// but one at a game's end comes after half a second without a line or a
// key.
const recorded = {};
function timely(calls, {when, sent}) {
  let since = [];
  calls.forEach((call, i) => {
    const at = when[i];
    const before = sent.filter(s => s.n < at.n);
    const line = before.filter(s => s.line).at(-1);
    // What the page does as it is left cannot wait for a frame.
    if (line && !before.some(s => s.leave))
      assert.ok(at.drawn > line.drawn || at.at - line.at >= NO_FRAME - 5,
                `${JSON.stringify(call)} before the answer was drawn ` +
                `(${at.at - line.at} ms after the line, frame ${line.drawn} at both)`);
    if (call[0] === 'LMSCommit') {
      assert.ok(since.some(c => c[0] === 'LMSSetValue' && c[1] !== 'cmi.core.session_time'),
                `an empty commit: ${JSON.stringify(since)}`);
      const last = before.at(-1);
      if (last && !last.end)
        assert.ok(at.at - last.at >= PAUSE - 20,
                  `a commit ${at.at - last.at} ms after the student's last line or key`);
    }
    since = /^LMS(Commit|Initialize)$/.test(call[0]) ? [] : [...since, call];
  });
}
function sane(seen, {finished, timeline}) {
  timely(seen.calls, timeline);
  const names = seen.calls.map(call => call[0]);
  assert.equal(names[0], 'LMSInitialize');
  assert.equal(names.filter(n => n === 'LMSInitialize').length, 1);
  for (const call of seen.calls)
    if (call[0] !== 'LMSGetValue')
      assert.equal(call.at(-1), 'true', `${JSON.stringify(call)} was refused`);
  const finish = names.indexOf('LMSFinish');
  if (finished)
    assert.equal(finish, names.length - 1, `calls after LMSFinish: ${names.slice(finish)}`);
  else
    assert.equal(finish, -1);
  assert.match(seen.session_time, /^\d{2,4}:[0-5]\d:[0-5]\d(\.\d\d?)?$/);
  for (const interaction of seen.interactions) {
    assert.equal(interaction.type, 'fill-in');
    assert.match(interaction.time, /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/);
  }
  const lines = seen.calls.filter(call => call[0] === 'LMSSetValue' && /\.result$/.test(call[1]));
  for (const line of lines) {
    const next = seen.calls.slice(seen.calls.indexOf(line)).find(call => /LMSCommit|LMSFinish/.test(call[0]));
    assert.ok(next, `no commit after ${line[1]}`);
  }
}
const record = (title, seen) => {
  recorded[title] = {...seen, calls: seen.calls.map(call => call[0]).reduce((counts, n) =>
    ({...counts, [n]: (counts[n] || 0) + 1}), {})};
};
const lines = seen => seen.interactions.map(i => [i.id, i.student_response, i.result]);

const cases = [];
const testCase = (title, run) => cases.push([title, run]);

testCase('a won game: each line is one interaction, the last one correct, and passed', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await until(tab, () => window.data().status === 'incomplete' || window.data().status, [],
              'the status not incomplete');
  // A blank line is no guess, and gets no new prompt (an empty one the
  // page does not send at all).
  const text = await playLines(tab, [['100', FAR + P], [' ', ''], ['sada', P], ['999999', NEAR + P]]);
  await send(tab, '384400');
  await shows(tab, 'lopetas', text + '384400\n' + WON);
  await called(tab, 'LMSFinish');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [['mang1-rida1', '100', 'wrong'], ['mang1-rida2', 'sada', 'wrong'],
                                 ['mang1-rida3', '999999', 'wrong'], ['mang1-rida4', '384400', 'correct']]);
  assert.equal(seen.status, 'passed');
  assert.equal(seen.exit, '');
  assert.equal((await tab.run(() => window.seen())).scorm, 'lopetas');
  record('won', seen);
});

testCase('a game given up stays incomplete, and a new game in the page goes on recording', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  await tab.run(() => window.giveUp('99'));
  await shows(tab, 'lopetas', Q + P + '100\n' + FAR + P + '99\n' + FAR + P + '\n');
  await holds(tab, 2);
  let seen = await data(tab);
  sane(seen, {finished: false, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [['mang1-rida1', '100', 'wrong'], ['mang1-rida2', '99', 'wrong']]);
  assert.equal(seen.status, 'incomplete');
  record('given up', seen);

  await tab.run(() => window.again());
  await shows(tab, 'ootab', Q + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  await called(tab, 'LMSFinish');
  seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen).at(-1), ['mang2-rida1', '384400', 'correct']);
  assert.equal(seen.interactions.length, 3);
  assert.equal(seen.status, 'passed');
  record('given up, then a new game won', seen);
});

testCase('a line of several numbers is one interaction, correct if the game was won on it', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await send(tab, '100 200');
  await shows(tab, 'ootab', Q + P + '100 200\n' + FAR + P + FAR + P);
  const line = '  -5 +999999 abc 0384400 100';
  await send(tab, line);
  await shows(tab, 'lopetas', Q + P + '100 200\n' + FAR + P + FAR + P + line + '\n' +
                              FAR + P + NEAR + P + P + WON);
  await called(tab, 'LMSFinish');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [['mang1-rida1', '100 200', 'wrong'], ['mang1-rida2', line, 'correct']]);
  assert.equal(seen.status, 'passed');
  record('several numbers on a line', seen);
});

testCase('a new game after a win leaves the record as the win made it', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  await called(tab, 'LMSFinish');
  const won = await data(tab);
  await tab.run(() => window.again());
  await shows(tab, 'ootab', Q + P);
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  await tab.run(() => window.giveUp(''));
  await shows(tab, 'lopetas', Q + P + '100\n' + FAR + P + '\n');
  await tab.run(() => window.leave());
  await until(tab, () => document.querySelector('iframe').contentDocument?.title === 'tühi',
              [], 'the page was not left');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(seen, won);
  assert.deepEqual(lines(seen), [['mang1-rida1', '384400', 'correct']]);
  assert.equal(seen.status, 'passed');
  record('a new game after a win', seen);
});

testCase('the page left midway finishes, with its lines and the status incomplete', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await playLines(tab, [['100', FAR + P], ['999999', NEAR + P]]);
  await tab.run(() => window.leave());
  await called(tab, 'LMSFinish');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [['mang1-rida1', '100', 'wrong'], ['mang1-rida2', '999999', 'wrong']]);
  assert.equal(seen.status, 'incomplete');
  assert.equal(seen.exit, 'suspend');
  record('left midway', seen);
});

// A platform that comes back to an attempt keeps what it had: the new
// lines come after the old ones, in a game of a new number, and a status
// of its own is not lowered.
testCase('a resumed attempt adds to its interactions', async () => {
  const tab = await open({preset: {
    core: {lesson_status: 'incomplete', entry: 'resume'}, suspend_data: '1',
    interactions: {0: {id: 'mang1-rida1', type: 'fill-in', student_response: '5',
                       result: 'wrong', time: '09:00:00'}},
  }});
  await shows(tab, 'ootab', Q + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  await called(tab, 'LMSFinish');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [['mang1-rida1', '5', 'wrong'], ['mang2-rida1', '384400', 'correct']]);
  assert.equal(seen.status, 'passed');
  assert.equal(seen.suspend_data, '2');
  record('a resumed attempt', seen);
});

// A long line is cut to the 255 characters that a response holds.
testCase('a line longer than a response holds is cut, and ends in an ellipsis', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  const line = Array(200).fill('1').join(' ');
  await send(tab, line);
  await shows(tab, 'ootab', Q + P + line + '\n' + (FAR + P).repeat(200));
  await tab.run(() => window.leave());
  await called(tab, 'LMSFinish');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [['mang1-rida1', line.slice(0, 254) + '…', 'wrong']]);
});

// An attempt that the platform opens again only to be looked at, as
// Moodle opens a passed one for review, or one opened to browse, or
// without credit: the game plays, and nothing of it reaches the
// platform; the session is begun and finished, and only read.
const passed = {0: {id: 'mang1-rida1', type: 'fill-in', student_response: '384400',
                    result: 'correct', time: '09:00:00'}};
for (const [how, core] of [
  ['for review after a win', {lesson_mode: 'review', credit: 'no-credit', lesson_status: 'passed'}],
  ['to browse', {lesson_mode: 'browse', credit: 'no-credit', lesson_status: 'browsed'}],
  ['without credit', {lesson_mode: 'normal', credit: 'no-credit', lesson_status: 'incomplete'}],
]) {
  testCase(`an attempt opened ${how} is played, and nothing of it is reported`, async () => {
    const tab = await open({preset: {core, suspend_data: '1', interactions: passed}});
    const before = await data(tab);
    await shows(tab, 'ootab', Q + P);
    await send(tab, '100');
    await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
    await send(tab, '384400');
    await shows(tab, 'lopetas', Q + P + '100\n' + FAR + P + '384400\n' + WON);
    await called(tab, 'LMSFinish');
    await tab.run(() => window.again());
    await shows(tab, 'ootab', Q + P);
    await tab.run(() => window.giveUp('5'));
    await shows(tab, 'lopetas', Q + P + '5\n' + FAR + P + '\n');
    const {note} = await tab.run(() => window.seen());
    await tab.run(() => window.leave());
    await until(tab, () => document.querySelector('iframe').contentDocument?.title === 'tühi',
                [], 'the page was not left');
    const seen = await data(tab);
    const names = seen.calls.map(call => call[0]);
    assert.deepEqual(names.filter(n => n !== 'LMSGetValue'), ['LMSInitialize', 'LMSFinish'],
                     `calls: ${names}`);
    assert.equal(names[0], 'LMSInitialize');
    assert.equal(names.at(-1), 'LMSFinish');
    const {calls: _, ...kept} = seen;
    const {calls: __, ...had} = before;
    assert.deepEqual(kept, had);
    assert.equal(note, '');
  });
}

// Each line is written as soon as the program has answered it, and
// committed once the student pauses: what the platform has stored holds
// every line answered, before the next one comes.  A key pressed in the
// field puts the commit off, as a line does.
testCase('each line is written once answered, and committed when the student pauses', async () => {
  const tab = await open();
  let text = Q + P;
  await shows(tab, 'ootab', text);
  const answered = [];
  for (const [line, answer] of [['100', FAR + P], ['sada', P], ['999999', NEAR + P]]) {
    await send(tab, line);
    text += line + '\n' + answer;
    await shows(tab, 'ootab', text);
    answered.push([`mang1-rida${answered.length + 1}`, line, 'wrong']);
    await holds(tab, answered.length);
    assert.deepEqual(lines(await data(tab)), answered);
    for (let i = 0; i < 3; i++) {
      await tab.run(() => window.press());
      await new Promise(resolve => setTimeout(resolve, 200));
    }
    await until(tab, count => (window.stored()?.interactions.length ?? 0) >= count ||
                    window.stored(), [answered.length], 'not stored');
    assert.deepEqual(lines(await stored(tab)), answered);
  }
  await send(tab, '384400');
  await shows(tab, 'lopetas', text + '384400\n' + WON);
  await called(tab, 'LMSFinish');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [...answered, ['mang1-rida4', '384400', 'correct']]);
  assert.deepEqual(lines(await stored(tab)), lines(seen));
});

// A tab closed soon after an answer, on a platform whose requests fail
// in the page's dismissal (LMSFinish in pagehide stores nothing): what
// the platform has stored holds every line answered.
testCase('a tab closed a second after an answer keeps every answered line', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await playLines(tab, [['100', FAR + P], ['999999', NEAR + P]]);
  const {sent} = await timeline(tab);
  await until(tab, after => window.timeline().when.some((w, i) =>
                  w.n > after && window.data().calls[i][0] === 'LMSCommit') || window.data().calls,
              [sent.at(-1).n], 'no commit after the last line');
  await tab.run(() => window.closeTab());
  await called(tab, 'LMSFinish');
  const kept = await stored(tab);
  assert.deepEqual(lines(kept), [['mang1-rida1', '100', 'wrong'], ['mang1-rida2', '999999', 'wrong']]);
  assert.equal(kept.status, 'incomplete');
  assert.match(kept.session_time, /^\d{2,4}:[0-5]\d:[0-5]\d(\.\d\d?)?$/);
});

// A platform whose commit blocks the page for 400 ms: the game plays
// as ever, each answer is drawn before the calls that follow it, and no
// commit is made with nothing in it.
testCase('a platform whose commit blocks: answers drawn first, and no empty commit', async () => {
  const tab = await open({api: 'blocking'});
  await shows(tab, 'ootab', Q + P);
  const text = await playLines(tab, [['100', FAR + P], [' ', ''], ['sada', P], ['999999', NEAR + P]]);
  await tab.run(() => window.giveUp('99'));
  await shows(tab, 'lopetas', text + '99\n' + FAR + P + '\n');
  await called(tab, 'LMSCommit');
  await tab.run(() => window.again());
  await shows(tab, 'ootab', Q + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  await called(tab, 'LMSFinish');
  const seen = await data(tab);
  sane(seen, {finished: true, timeline: await timeline(tab)});
  assert.deepEqual(lines(seen), [['mang1-rida1', '100', 'wrong'], ['mang1-rida2', 'sada', 'wrong'],
                                 ['mang1-rida3', '999999', 'wrong'], ['mang1-rida4', '99', 'wrong'],
                                 ['mang2-rida1', '384400', 'correct']]);
  assert.deepEqual(lines(await stored(tab)), lines(seen));
  assert.equal(seen.status, 'passed');
});

// Whatever the platform's API does, the game is the one without a
// platform: the same texts, the same end, nothing thrown in the page;
// and where the platform is there but does not take the results, the
// student is told so, once.
const NOTE = 'Tulemust ei õnnestunud õpikeskkonda salvestada. Ütle seda õpetajale.';
const played = async tab => {
  await shows(tab, 'ootab', Q + P);
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '100\n' + FAR + P + '384400\n' + WON);
  await tab.run(() => window.again());
  await shows(tab, 'ootab', Q + P);
  await tab.run(() => window.giveUp('1'));
  await shows(tab, 'lopetas', Q + P + '1\n' + FAR + P + '\n');
  const seen = await tab.run(() => window.seen());
  await tab.run(() => window.leave());
  return seen;
};
let alone;
for (const [api, wrong] of [
  ['none', null], ['false', /^LMSInitialize: false \(101\)$/], ['refuses', /^LMS\w+( \S+)?: false \(101\)$/],
  ['throws', /^LMSInitialize: Error: the platform broke$/],
  ['throws later', /^LMSGetValue cmi.core.lesson_mode: Error: the platform broke$/],
  ['slow', null], ['blocked', null],
]) {
  testCase(`an API that is ${api === 'none' ? 'not there' : api}: the game plays as without a platform`, async () => {
    const tab = await open({api});
    const seen = await played(tab);
    const scorm = {none: null, blocked: null, slow: 'lopetas', throws: 'katkes',
                   'throws later': 'katkes', false: null, refuses: 'lopetas'}[api];
    assert.equal(seen.scorm, scorm);
    if (wrong)
      assert.match(seen.wrong ?? '', wrong);
    else
      assert.equal(seen.wrong, null);
    const told = ['false', 'refuses', 'throws', 'throws later'].includes(api);
    assert.deepEqual([seen.note || '', seen.notes], told ? [NOTE, 1] : ['', 0]);
    const {wrong: _, scorm: __, note: ___, notes: ____, ...game} = seen;
    if (api === 'none')
      alone = game;
    else
      assert.deepEqual(game, alone);
    assert.deepEqual(game.errors, []);
  });
}

engineCases(chosen, cases, {
  started: async started => { browser = started; },
  ended: () => writeFileSync(join(process.env.KUU_SHOTS, `scorm-${name}.json`),
                             JSON.stringify(recorded, null, 1) + '\n'),
  closeOpened,
});
