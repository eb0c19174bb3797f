// The page in a real browser, one engine a run, the same cases in each
// (tests/engines.mjs drives them; npm ci in the source folder installs
// what it needs).  Set by the build:
//   KUU_ENGINE      chromium, firefox or webkit
//   KUU_BROWSER     the engine's program: Chromium, Firefox, WebKitWebDriver
//   KUU_MINIBROWSER for webkit, the browser that WebKitWebDriver starts
//   KUU_DBUS, KUU_PYTHON  for webkit, the D-Bus daemon of its session and
//                   the Python that reads its accessibility tree
//   KUU_PAGE        the page, kuu.html
//   KUU_MODULE      the module that node runs in the other tests, kuu.js,
//                   with its kuu.wasm
//   KUU_SHOTS       a folder for the screenshots
//   KUU_TREE_TIME_SCALE  a factor for every time limit, unless
//                   KUU_TIME_SCALE in the environment gives another
// Each step waits for what the page says of the program (data-olek) and
// for the exact text, never for a while.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {chosenEngine, Q, P, FAR, NEAR, WON} from './engines.mjs';
import {engineCases} from './engine-cases.mjs';
import {serve} from './server.mjs';
import {LABEL, POLICY} from './texts.mjs';

// The names a student sees, as the page has them.
const FIELD = LABEL;
const SEND = 'Saada';
const END = 'Loobu';
const AGAIN = 'Uus mäng';
// What the status says at the end: the guess was right, or the student
// gave up.
const WON_SAID = /Arvasid ära/;
const GAVE_UP_SAID = /Loobusid/;

const chosen = chosenEngine(['KUU_PAGE', 'KUU_MODULE', 'KUU_SHOTS'],
    [['KUU_DBUS', 'dbus-daemon'], ['KUU_PYTHON', 'python3-gi']]);
const {name, limit, until} = chosen;
const page = readFileSync(process.env.KUU_PAGE);
const shot = what => join(process.env.KUU_SHOTS,
    ['kuu-web', what, name === 'chromium' ? '' : name].filter(Boolean).join('-') + '.png');

let browser;
const sel = {};
const cases = [];
const testCase = (title, run) => cases.push([title, run]);
// The controls, found once by what a student reads on them, as the
// browser has started.
async function findControls(started) {
  browser = started;
  const tab = await open();
  Object.assign(sel, await tab.run((FIELD, SEND, END, AGAIN) => {
    const one = (found, what) => {
      if (found.length !== 1 || !found[0].id)
        throw new Error(`not one element with an id for ${what}`);
      return '#' + CSS.escape(found[0].id);
    };
    const button = text => one([...document.querySelectorAll('button')]
        .filter(b => b.textContent.trim() === text), text);
    return {
      field: one([...document.querySelectorAll('input')]
          .filter(e => [...e.labels].some(l => l.textContent.trim() === FIELD)), FIELD),
      send: button(SEND), end: button(END), again: button(AGAIN),
    };
  }, FIELD, SEND, END, AGAIN));
  await closeOpened();
}

// A tab of its own for each case, from a server of its own (or from
// disk), which the page asks for nothing but itself.  The case's tabs
// and servers are closed when it ends, however it ends.  With a `host`
// page, the tab opens that, with the page in its frame.
const opened = [];
async function open(settings = {}, variant = {}) {
  const server = variant.file ? null : await serve(page, variant);
  opened.push(server);
  const where = !server ? pathToFileURL(process.env.KUU_PAGE).href :
      variant.host ? server.hostAddress : server.address;
  if (variant.host)
    settings = {...settings, frame: true};
  const tab = await browser.open(where, settings);
  opened.push(tab);
  tab.server = server;
  tab.where = where;
  return tab;
}
async function closeOpened() {
  for (const what of opened.splice(0).reverse())
    await what?.close();
}
const asked = tab => tab.server.asked;

// Waits until the program is in `state` and the page shows exactly `text`.
async function shows(tab, state, text) {
  const deadline = Date.now() + limit;
  for (;;) {
    const [olek, length] = await tab.run(() => [document.body.dataset.olek,
      document.getElementById('valjund').textContent.length]);
    if (olek === state && length === text.length)
      break;
    if (Date.now() > deadline) {
      const shown = await tab.run(() => document.getElementById('valjund').textContent);
      assert.deepEqual([olek, shown.slice(-300)], [state, text.slice(-300)]);
      assert.fail(`still ${olek}, with ${length} characters shown`);
    }
    await new Promise(resolve => setTimeout(resolve, 20));
  }
  const shown = await tab.run(() => document.getElementById('valjund').textContent);
  if (shown !== text)
    assert.deepEqual(shown.slice(-300), text.slice(-300));
  assert.equal(shown, text);
}

// Text pasted into the field; a line pasted, and Enter.
const paste = (tab, text) => tab.run((field, text) => {
  const input = document.querySelector(field);
  input.value = text;
  input.dispatchEvent(new Event('input', {bubbles: true}));
}, sel.field, text);
async function send(tab, line) {
  await paste(tab, line);
  await tab.focus(sel.field);
  await tab.press('Enter');
}
const status = tab => tab.run(() => document.querySelector('[role=status]').textContent);
const state = tab => tab.run(field => ({
  olek: document.body.dataset.olek,
  tulemus: document.body.getAttribute('data-tulemus'),
  disabled: document.querySelector(field).disabled,
  focus: document.activeElement === document.querySelector(field),
}), sel.field);
const disabled = tab => tab.run(selectors => selectors.map(s => document.querySelector(s).disabled),
                                [sel.field, sel.send, sel.end]);
// A screenshot once the page has painted what it shows: WebKit lays out
// the log's pieces a frame after they come.
async function picture(tab, what) {
  await tab.run(() => {
    window.kuuPainted = false;
    requestAnimationFrame(() => requestAnimationFrame(() => window.kuuPainted = true));
  });
  await until(tab, () => window.kuuPainted, [], 'no frame was painted');
  await tab.shot(shot(what));
}
// A frame drawn, and what was queued before it run.
const frame = tab => tab.run(() => new Promise(resolve =>
    requestAnimationFrame(() => setTimeout(() => resolve(true), 0))));
// Once a game has ended, the moment in which a key goes nowhere is over
// (the body's data-kaitse), and a key on „Uus mäng“ starts the next game.
const settled = tab => until(tab, () => document.body.dataset.olek === 'lopetas' &&
    !('kaitse' in document.body.dataset) || document.body.dataset.olek, [], 'the game did not end');
const noDigit = text => assert.doesNotMatch(text, /\d/, `the end message has a digit: ${text}`);

// What runs in the page is, byte for byte, what the other suites run
// under node: they hold the page to the same dialogue.
testCase('the page holds the module that node runs', async () => {
  const module = readFileSync(process.env.KUU_MODULE);
  const wasm = readFileSync(process.env.KUU_MODULE.replace(/\.js$/, '.wasm'));
  assert.ok(page.includes(Buffer.concat([Buffer.from('<script>\n'), module, Buffer.from('\n</script>')])));
  assert.ok(page.includes(`type="application/wasm">${wasm.toString('base64')}</script>`));
});

testCase('the first screen is the question and the prompt, and the program waits', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  assert.equal(await status(tab), '');
  assert.deepEqual(await tab.run(() => [document.title, document.documentElement.lang,
    document.getElementById('valjund').getAttribute('role')]), ['Kui kaugel on Kuu?', 'et', 'log']);
  assert.deepEqual(await state(tab), {olek: 'ootab', tulemus: null, disabled: false, focus: true});
  assert.deepEqual(asked(tab), ['/kuu.html']);
});

testCase('each line has its hint, and the right guess wins', async () => {
  const tab = await open();
  let text = Q + P;
  await shows(tab, 'ootab', text);
  for (const [line, answer] of [['100', FAR], ['999999', NEAR], ['sada', '']]) {
    await send(tab, line);
    text += line + '\n' + answer + P;
    await shows(tab, 'ootab', text);
  }
  await send(tab, '384400');
  await shows(tab, 'lopetas', text + '384400\n' + WON);
  const said = await status(tab);
  assert.match(said, WON_SAID);
  noDigit(said);
  assert.deepEqual(await state(tab), {olek: 'lopetas', tulemus: '0', disabled: true, focus: false});
  await picture(tab, '');
  assert.deepEqual(asked(tab), ['/kuu.html']);
});

testCase('several guesses on one line are answered in turn', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await send(tab, '  -5 +999999 abc 0384400 100');
  await shows(tab, 'lopetas',
      Q + P + '  -5 +999999 abc 0384400 100\n' + FAR + P + NEAR + P + P + WON);
});

// A paste of a hundred thousand guesses is answered at once, and the log
// stays a handful of nodes, so that the next guess is answered too.  The
// line is short enough for WebKit, which keeps no more than 524 288
// characters of a field's value.
const many = 100000;
const misses = Array.from({length: many}, (_, i) => i % 2 ? '1' : '999999');
const hints = misses.map(miss => (miss === '1' ? FAR : NEAR) + P).join('');
testCase(`${many} guesses pasted on one line, then the right one, win`, async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  const line = misses.join(' ') + ' 384400';
  await send(tab, line);
  await shows(tab, 'lopetas', Q + P + line + '\n' + hints + WON);
  assert.equal(await tab.run(() => document.body.dataset.tulemus), '0');
  const nodes = await tab.run(() => document.getElementById('valjund').childNodes.length);
  assert.ok(nodes <= 8, `the log has ${nodes} nodes`);
});

testCase(`a guess after ${many} misses pasted on one line is answered`, async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  const line = misses.join(' ');
  await send(tab, line);
  const text = Q + P + line + '\n' + hints;
  await shows(tab, 'ootab', text);
  await send(tab, '100');
  await shows(tab, 'ootab', text + '100\n' + FAR + P);
  const nodes = await tab.run(() => document.getElementById('valjund').childNodes.length);
  assert.ok(nodes <= 8, `the log has ${nodes} nodes`);
});

// The button and Ctrl+D, in the field or on the button, all end the
// input, what is typed going first, as it is, shown on a line of its own;
// the program reads the end and says no right guess was made.
for (const [how, end] of [
  ['the button', tab => tab.click(sel.end)],
  ['Ctrl+D in the field', tab => tab.focus(sel.field).then(() => tab.press('Control+d'))],
  // With a Russian layout, the key of D gives „в“.
  ['Ctrl+D by its place on a keyboard of another layout', tab => tab.run(field => {
    document.querySelector(field).dispatchEvent(new KeyboardEvent('keydown',
        {key: 'в', code: 'KeyD', ctrlKey: true, bubbles: true, cancelable: true}));
  }, sel.field)],
  [`Ctrl+D on „${END}“`, tab => tab.focus(sel.end).then(() => tab.press('Control+d'))],
]) {
  testCase(`ending the input with ${how} after a miss ends the game with status 1`, async () => {
    const tab = await open();
    await send(tab, '100');
    await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
    await paste(tab, '99');
    await end(tab);
    await shows(tab, 'lopetas', Q + P + '100\n' + FAR + P + '99\n' + FAR + P + '\n');
    const said = await status(tab);
    assert.match(said, GAVE_UP_SAID);
    noDigit(said);
    assert.equal(await tab.run(() => document.body.dataset.tulemus), '1');
    });
}

// A game ended leaves the focus on "Uus mäng", so that the keyboard alone
// starts the next one and types into it; the new game keeps nothing of
// the one before.
testCase('a new game starts clean, and plays', async () => {
  const tab = await open();
  await send(tab, '999999');
  await shows(tab, 'ootab', Q + P + '999999\n' + NEAR + P);
  await tab.click(sel.end);
  await shows(tab, 'lopetas', Q + P + '999999\n' + NEAR + P + '\n');
  await tab.click(sel.again);
  await shows(tab, 'ootab', Q + P);
  assert.equal(await status(tab), '');
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  assert.equal(await tab.run(() => document.body.dataset.tulemus), '0');
  await settled(tab);
  await tab.press('Enter');
  await shows(tab, 'ootab', Q + P);
  assert.equal(await status(tab), '');
  assert.deepEqual(await state(tab), {olek: 'ootab', tulemus: null, disabled: false, focus: true});
  await tab.type('100');
  await tab.press('Enter');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
});

// A click on "Saada" leaves the focus in the field, for the next guess.
testCase(`after a click on „${SEND}“ the field has the focus`, async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await tab.type('100');
  await tab.click(sel.send);
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  assert.equal((await state(tab)).focus, true);
});

testCase('opened from disk, the page plays', async () => {
  const tab = await open({}, {file: true});
  await shows(tab, 'ootab', Q + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  assert.deepEqual(await tab.run(() => performance.getEntriesByType('resource').map(e => e.name)), []);
});

testCase('on a phone-sized touch screen, nothing is wider than the screen', async () => {
  const tab = await open({phone: true});
  await shows(tab, 'ootab', Q + P);
  await tab.tap(sel.field);
  await tab.type('-123456789012345678901234567890');
  await tab.tap(sel.send);
  await shows(tab, 'ootab', Q + P + '-123456789012345678901234567890\n' + FAR + P);
  assert.equal((await state(tab)).focus, true, 'after the tap, the focus is not in the field');
  assert.equal(await tab.run(field => document.querySelector(field).getAttribute('inputmode'),
                             sel.field), 'text');
  const [wide, screen] = await tab.run(
      () => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(wide <= screen, `the page is ${wide} px wide on a ${screen} px screen`);
  await picture(tab, 'phone');
});

// With the page coming slowly, what is typed and Enter change nothing
// until the game can start: the controls are off, the page says it
// loads, and it does not go anywhere.
testCase('typing and Enter while the page loads do not navigate, and then it plays', async () => {
  const held = page.indexOf('<script', page.indexOf('<body'));
  const tab = await open({wait: false}, {held});
  await until(tab, () => document.body?.dataset.olek === 'laeb' &&
                         !!document.querySelector('[role=log]') || document.readyState,
              [], 'the page never showed itself loading');
  assert.deepEqual(await disabled(tab), [true, true, true]);
  assert.notEqual(await status(tab), '');
  await tab.click(sel.field).catch(() => {});
  await tab.type('384400');
  await tab.press('Enter');
  assert.equal(await tab.run(() => document.body.dataset.olek), 'laeb');
  assert.deepEqual(await disabled(tab), [true, true, true]);
  tab.server.release();
  await shows(tab, 'ootab', Q + P);
  assert.equal(await tab.url(), tab.where);
  assert.deepEqual(asked(tab), ['/kuu.html']);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
});

// Without JavaScript the page says it needs it, and Tab to the field, if
// there is one to reach, and Enter go nowhere.  Nothing runs in the page
// here: the engines read the text and the address themselves.
testCase('with JavaScript off the page says it needs JavaScript', async () => {
  const tab = await open({script: false});
  const text = await tab.text('body noscript');
  assert.match(text, /JavaScript/);
  await tab.press('Tab');
  await tab.press('Enter');
  await tab.shot(shot('noscript'));
  assert.equal(await tab.url(), tab.where);
  assert.deepEqual(asked(tab), ['/kuu.html']);
});

// Where the browser's setting or the server's policy stops the game, the
// page says so, and to tell the teacher, and the console says which
// setting or policy, once.  A locked-down browser has no WebAssembly (a
// script takes it away here); Chromium and Firefox have it off by a
// setting too; the server's policy may let the page's scripts run but
// not its WebAssembly.
const TELL = /Ütle seda õpetajale\.$/;
const failures = [
  ['WebAssembly is gone', {}, {noWasm: true}, /jitless.*Lockdown/],
  ['the server\'s policy forbids WebAssembly', {},
   {headers: {'Content-Security-Policy': "script-src 'self' 'unsafe-inline'"}}, /'wasm-unsafe-eval'/],
];
if (name !== 'webkit')
  failures.push(['WebAssembly is off in the browser\'s settings', {wasm: false}, {}, /jitless.*Lockdown/]);
for (const [what, settings, variant, named] of failures) {
  testCase(`where ${what}, the page says to tell the teacher, and the console names the cause`, async () => {
    const tab = await open(settings, {...variant, console: true});
    await until(tab, () => document.body.dataset.olek === 'viga' || document.body.dataset.olek,
                [], 'the page did not fail');
    const said = await status(tab);
    assert.match(said, TELL);
    assert.doesNotMatch(said, /WebAssembly is|undefined|Error|uuesti|brauserit/);
    assert.deepEqual(await disabled(tab), [true, true, true]);
    await frame(tab);
    const errors = await tab.run(() => window.kuuConsole);
    assert.equal(errors.length, 1, JSON.stringify(errors));
    assert.match(errors[0], named);
  });
}

// In a frame whose sandbox runs no scripts, the page says what the page
// without JavaScript says, which tells the student to tell the teacher.
testCase('in a frame sandboxed without scripts, the page says to tell the teacher', async () => {
  const tab = await open({}, {host: host('sandbox=""', 40)});
  const text = await tab.text('body noscript');
  assert.match(text, /JavaScript/);
  assert.match(text, TELL);
});

// Dark mode has dark controls, and in every engine the log has the
// page's size of text.
testCase('in dark mode the controls are dark, and the log has the page\'s size', async () => {
  const tab = await open({dark: true});
  await shows(tab, 'ootab', Q + P);
  const seen = await tab.run(field => {
    const style = e => getComputedStyle(e);
    const input = document.querySelector(field);
    const rgb = style(input).backgroundColor.match(/[\d.]+/g).map(Number);
    return {
      dark: matchMedia('(prefers-color-scheme: dark)').matches,
      controls: /dark/.test(style(input).colorScheme) || rgb[0] + rgb[1] + rgb[2] < 3 * 128,
      log: style(document.getElementById('valjund')).fontSize,
      body: style(document.body).fontSize,
    };
  }, sel.field);
  assert.deepEqual(seen, {dark: true, controls: true, log: seen.body, body: seen.body});
  await picture(tab, 'dark');
});

// What a screen reader finds, in each engine's own accessibility tree:
// the main landmark with the game in it, the log, the status, the
// labelled field and the named buttons.
testCase('the accessibility tree has the main landmark, the log, the status, the field and the buttons', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  const missing = [];
  for (const [role, name] of [['main'], ['log'], ['status'], ['textbox', FIELD],
                              ['button', SEND], ['button', END], ['button', AGAIN]])
    if (!await tab.accessible(role, name))
      missing.push(name === undefined ? role : `${role} „${name}“`);
  assert.deepEqual(missing, []);
});

// Whether the last line of the log, the last prompt, and the field are
// all in the view of the page's own window.
const inView = tab => tab.run((field, prompt) => {
  let last = document.querySelector('[role=log]');
  while (last.lastChild)
    last = last.lastChild;
  const range = document.createRange();
  range.setStart(last, Math.max(last.data.length - prompt.length, 0));
  range.setEnd(last, last.data.length);
  const height = document.documentElement.clientHeight;
  const seen = [range.getBoundingClientRect(), document.querySelector(field).getBoundingClientRect()]
      .map(box => [Math.round(box.top), Math.round(box.bottom)]);
  return seen.every(([top, bottom]) => top >= 0 && bottom <= height) ||
      `prompt and field at ${JSON.stringify(seen)} in a view ${height} px high`;
}, sel.field, P);
async function staysInView(tab, what) {
  await until(tab, () => new Promise(resolve =>
      requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))), [], 'no frame');
  const deadline = Date.now() + limit;
  for (let seen; (seen = await inView(tab)) !== true;) {
    if (Date.now() > deadline)
      assert.fail(`${what}: ${seen}`);
    await new Promise(resolve => setTimeout(resolve, 20));
  }
}

// A host page, as a course page holds the game: text above it, the
// frame (with `attributes`), and text below.
const host = (attributes, above) => '<!DOCTYPE html><html lang="et"><head><meta charset="utf-8">' +
    '<title>Kursus</title><link rel="icon" href="data:,"></head><body><h1>Kuu</h1>' +
    `<p style="height: ${above}px">Kui kaugel on Kuu? Arva ära.</p>` +
    `<iframe src="/kuu.html" title="Kui kaugel on Kuu?" width="100%" height="640" ${attributes}></iframe>` +
    '<p style="height: 1500px">Kursuse lõpp.</p></body></html>';
const framed = tab => tab.server.asked.filter(url => url !== '/host.html');

// A learning platform's frame may allow scripts and nothing else, not
// even a form's submission: the whole game plays there.  The student
// clicks into the frame first: WebKit gives a script's focus() in a
// sandboxed frame no focus of the window's.
testCase('inside a frame sandboxed to scripts alone, a whole game plays', async () => {
  const tab = await open({}, {host: host('sandbox="allow-scripts"', 40)});
  await shows(tab, 'ootab', Q + P);
  await tab.click(sel.field);
  let text = Q + P;
  for (const [line, answer] of [['100', FAR], ['999999', NEAR]]) {
    await paste(tab, line);
    await tab.press('Enter');
    text += line + '\n' + answer + P;
    await shows(tab, 'ootab', text);
  }
  await tab.type('384400');
  await tab.click(sel.send);
  await shows(tab, 'lopetas', text + '384400\n' + WON);
  assert.match(await status(tab), WON_SAID);
  await picture(tab, 'sandbox');
  assert.deepEqual(framed(tab), ['/kuu.html']);
});

// The page in a frame below the course's text scrolls neither the host
// page, at its start or after a guess, nor itself at its start.
testCase('in a frame, the page leaves the host page where it was', async () => {
  const tab = await open({}, {host: host('', 1500)});
  await shows(tab, 'ootab', Q + P);
  const scrolled = () => tab.run(() => new Promise(resolve =>
      requestAnimationFrame(() => requestAnimationFrame(() => resolve(window.scrollY)))));
  const hostScrolled = () => tab.host(() => window.scrollY);
  assert.deepEqual([await hostScrolled(), await scrolled()], [0, 0], 'scrolled at the start');
  await tab.host(() => window.scrollTo(0, document.querySelector('iframe').offsetTop - 200));
  await paste(tab, '100');
  await tab.focus(sel.field);
  const before = await hostScrolled();
  await tab.press('Enter');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  await scrolled();
  assert.equal(await hostScrolled(), before, 'the host page scrolled after a guess');
});

// Where the server's policy forbids the page's own scripts, the page says
// what to do, and not that the game loads; under the policy that the
// teachers' guides give, it plays.
testCase('under a policy of its own origin\'s files alone, the page says what to do', async () => {
  const tab = await open({}, {host: host('', 40),
                              headers: {'Content-Security-Policy': "default-src 'self'"}});
  const said = await tab.text('[role=status]');
  assert.match(said, /[a-zäöõü]{3}.*\./i);
  assert.doesNotMatch(said, /laaditakse|…/);
  await tab.host(() => new Promise(resolve =>
      requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))));
  await tab.shot(shot('csp'));
});
testCase('under the policy that the guides give, the page plays', async () => {
  const tab = await open({}, {headers: {'Content-Security-Policy': POLICY}});
  await shows(tab, 'ootab', Q + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
});

// A screen reader reads the log from the engine's own accessibility tree.
testCase('the log\'s text is in the accessibility tree', async () => {
  const tab = await open({tree: true});
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  const lines = [Q, P, '100', FAR].map(line => line.trim());
  const deadline = Date.now() + limit;
  for (let read; !lines.every(line => read?.includes(line));) {
    if (Date.now() > deadline)
      assert.fail(`the tree's log reads ${JSON.stringify(read)}`);
    read = await tab.logText();
  }
});

// After a long paste the whole log is in the tree, every line of it, for
// a screen reader's browse mode to read; while what it announces of the
// update, the text of the tree's live regions, is short enough to hear:
// how many lines came, and the last ones.  The engines break and space
// the lines their own ways: the texts are held to each other without
// their white space.
testCase(`after ${many} guesses pasted, the whole log is in the tree, and little is announced`, async () => {
  const tab = await open({tree: true});
  await shows(tab, 'ootab', Q + P);
  const line = misses.join(' ');
  await send(tab, line);
  const text = Q + P + line + '\n' + hints;
  await shows(tab, 'ootab', text);
  const bare = text => text.replace(/\s+/g, '');
  const deadline = Date.now() + limit;
  for (let read; bare(read ?? '') !== bare(text);) {
    if (Date.now() > deadline) {
      const [want, got] = [bare(text), bare(read ?? '')];
      let at = 0;
      while (at < want.length && want[at] === got[at])
        at++;
      assert.fail(`the tree's log has ${got.length} of ${want.length} characters, ` +
                  `the same up to ${at}: ${JSON.stringify(got.slice(0, 80))}…`);
    }
    read = await tab.logText();
  }
  const announced = await tab.liveText();
  assert.ok(announced.length < 1000, `the live regions hold ${announced.length} characters: ` +
            JSON.stringify(announced.slice(0, 200)));
  assert.match(announced, new RegExp(`${many + 2}\\D.*${FAR.trim()}\\s*${P.trim()}\\s*$`, 's'));
});

// Enter held down on the winning guess, or pressed again with it, goes
// to „Uus mäng“, which has the focus then: it does not wipe the win.  A
// new press, once the key is up, starts the next game.
testCase('Enter held on the winning guess leaves the win on the screen', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await paste(tab, '384400');
  await tab.focus(sel.field);
  await tab.down('Enter');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  await tab.down('Enter');
  await tab.up('Enter');
  await tab.run(() => new Promise(resolve => requestAnimationFrame(() => resolve())));
  assert.equal(await tab.run(() => document.body.dataset.olek), 'lopetas');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  assert.match(await status(tab), WON_SAID);
  await settled(tab);
  await tab.press('Enter');
  await shows(tab, 'ootab', Q + P);
});

// Enter, or Space, pressed again at once after the winning guess goes to
// „Uus mäng“, which has the focus by then: it does not wipe the win.  A
// second press is looked at once it has come within a quarter of a second
// of the focus, as a doubled key does; one that comes later, on a machine
// that is slow, may start a new game, and the game is played again.
for (const [what, key] of [['Enter', 'Enter'], ['Space', ' ']]) {
  testCase(`Enter on the winning guess and ${what} at once after it leave the win on the screen`, async () => {
    const tab = await open();
    await shows(tab, 'ootab', Q + P);
    await tab.run(again => {
      window.kuuSeen = {};
      document.addEventListener('focusin', e => {
        if (e.target === document.querySelector(again) && !kuuSeen.focus)
          kuuSeen.focus = performance.now();
      }, true);
      window.addEventListener('keydown', () => {
        if (kuuSeen.focus && !kuuSeen.key)
          kuuSeen.key = performance.now();
      }, true);
    }, sel.again);
    const deadline = Date.now() + limit;
    for (;;) {
      await tab.run(() => window.kuuSeen = {});
      await paste(tab, '384400');
      await tab.focus(sel.field);
      await tab.press('Enter');
      await until(tab, again => document.activeElement === document.querySelector(again),
                  [sel.again], 'the focus did not reach „Uus mäng“');
      await tab.press(key);
      await frame(tab);
      const {focus, key: pressed} = await tab.run(() => window.kuuSeen);
      const olek = await tab.run(() => document.body.dataset.olek);
      if (pressed - focus <= 250) {
        assert.equal(olek, 'lopetas', `${what} ${Math.round(pressed - focus)} ms after the focus`);
        await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
        assert.match(await status(tab), WON_SAID);
        break;
      }
      if (Date.now() > deadline)
        assert.fail(`no ${what} came within 250 ms of the focus: the last, ${pressed - focus} ms`);
      if (olek === 'lopetas')
        await tab.click(sel.again);
      await shows(tab, 'ootab', Q + P);
    }
    await settled(tab);
    await tab.press('Enter');
    await shows(tab, 'ootab', Q + P);
  });
}

// Enter held at the win, and the window left before it is let go: the
// key is let go where the page does not hear it, and the first Enter on
// „Uus mäng“, back in the window, starts the next game.
testCase('after the window is left with Enter held at the win, Enter starts a new game', async () => {
  const tab = await open({}, {host: host('', 40)});
  await shows(tab, 'ootab', Q + P);
  await tab.click(sel.field);
  await paste(tab, '384400');
  await tab.down('Enter');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  await until(tab, again => document.activeElement === document.querySelector(again),
              [sel.again], 'the focus did not reach „Uus mäng“');
  await tab.run(() => window.addEventListener('blur', () => window.kuuLeft = true));
  await tab.host(() => {
    const other = document.createElement('input');
    document.body.prepend(other);
    other.focus();
  });
  await until(tab, () => window.kuuLeft === true, [], 'the window did not lose the focus');
  await tab.up('Enter');
  await tab.focus(sel.again);
  await settled(tab);
  await tab.press('Enter');
  await shows(tab, 'ootab', Q + P);
});

// „Uus mäng“ is offered once a game has ended, not beside „Loobu“.
testCase(`„${AGAIN}“ is off during a game, and on, with the focus, once it has ended`, async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  const offered = () => tab.run(again => [document.querySelector(again).disabled,
      document.activeElement === document.querySelector(again)], sel.again);
  assert.deepEqual(await offered(), [true, false]);
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  assert.deepEqual(await offered(), [true, false]);
  await tab.click(sel.end);
  await shows(tab, 'lopetas', Q + P + '100\n' + FAR + P + '\n');
  assert.deepEqual(await offered(), [false, true]);
  await tab.click(sel.again);
  await shows(tab, 'ootab', Q + P);
  assert.deepEqual(await offered(), [true, false]);
});

// Enter in an empty field sends nothing, so the log gains no empty line;
// the status says what to type, as the line under the field does.
testCase('Enter in an empty field sends nothing, and the status says what to type', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await tab.focus(sel.field);
  await tab.press('Enter');
  await until(tab, () => document.querySelector('[role=status]').textContent ===
      document.getElementById(document.querySelector('input').getAttribute('aria-describedby')
          .split(' ')[0]).textContent || document.querySelector('[role=status]').textContent,
      [], 'the status does not say what to type');
  await shows(tab, 'ootab', Q + P);
  await tab.click(sel.send);
  await frame(tab);
  await shows(tab, 'ootab', Q + P);
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  assert.equal(await status(tab), '');
});

// After a long paste, and in a view of 320 px (a 1280 px screen at
// 400 %), the last prompt and the field are in sight after each update.
testCase(`after ${many} guesses pasted, the last prompt and the field are in sight`, async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  const line = misses.join(' ');
  await send(tab, line);
  await shows(tab, 'ootab', Q + P + line + '\n' + hints);
  await staysInView(tab, 'after the paste');
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + line + '\n' + hints + '100\n' + FAR + P);
  await staysInView(tab, 'after the guess after it');
});
// After a win or a give-up, in a view of 320 px, the status and the
// focused „Uus mäng“ are in sight.
for (const [how, end, said] of [
  ['a win', tab => send(tab, '384400'), WON_SAID],
  ['giving up', tab => tab.click(sel.end), GAVE_UP_SAID],
]) {
  testCase(`in a view 320 px wide, the status and „${AGAIN}“ are in sight after ${how}`, async () => {
    const tab = await open({size: {width: 320, height: 256}});
    await shows(tab, 'ootab', Q + P);
    await send(tab, '100');
    await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
    // In so small a view the page scrolls after an answer, and again a
    // frame later: a click is aimed once the buttons have come to rest, or
    // it can land where „Loobu“ was.
    await frame(tab);
    await frame(tab);
    await end(tab);
    await until(tab, () => document.body.dataset.olek === 'lopetas' || document.body.dataset.olek,
                [], 'the game did not end');
    assert.match(await status(tab), said);
    await frame(tab);
    const deadline = Date.now() + limit;
    for (;;) {
      const seen = await tab.run(again => {
        const height = document.documentElement.clientHeight;
        const boxes = [document.querySelector('[role=status]'), document.querySelector(again)]
            .map(e => e.getBoundingClientRect()).map(box => [Math.round(box.top), Math.round(box.bottom)]);
        return boxes.every(([top, bottom]) => top >= 0 && bottom <= height) ||
            `status and button at ${JSON.stringify(boxes)} in a view ${height} px high`;
      }, sel.again);
      if (seen === true)
        break;
      if (Date.now() > deadline)
        assert.fail(seen);
      await frame(tab);
    }
  });
}

testCase('in a view 320 px wide, the last prompt and the field are in sight after each guess', async () => {
  const tab = await open({size: {width: 320, height: 256}});
  let text = Q + P;
  await shows(tab, 'ootab', text);
  for (const guess of ['100', '999999', '1', '500000', '2', '300000']) {
    await send(tab, guess);
    text += guess + '\n' + (Number(guess) < 384400 ? FAR : NEAR) + P;
    await shows(tab, 'ootab', text);
    await staysInView(tab, `after ${guess}`);
  }
});

// In forced colours (a high contrast theme) the log keeps a border of the
// text's colour, where its background is gone.  WebKit has no forced
// colours.
if (name !== 'webkit')
  testCase('in forced colours the log has a visible border', async () => {
    const tab = await open({forced: true});
    await shows(tab, 'ootab', Q + P);
    const seen = await tab.run(() => {
      const style = getComputedStyle(document.querySelector('[role=log]'));
      return {forced: matchMedia('(forced-colors: active)').matches,
              width: parseFloat(style.borderTopWidth) >= 1 && parseFloat(style.borderBottomWidth) >= 1,
              style: style.borderTopStyle,
              colour: style.borderTopColor !== getComputedStyle(document.body).backgroundColor};
    });
    assert.deepEqual(seen, {forced: true, width: true, style: 'solid', colour: true});
    await picture(tab, 'forced');
  });

// On paper, the title and the log alone: not the field, the buttons, the
// hints or the status.  The page's rules for print are given to the screen,
// since two of the engines' WebDriver have no print media; what is shown
// is then what the engine lays out.
testCase('printed, the page shows the title and the log alone', async () => {
  const tab = await open();
  await send(tab, '100');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  const shown = await tab.run(() => {
    for (const sheet of document.styleSheets)
      for (const rule of sheet.cssRules)
        if (rule.media && rule.media.mediaText === 'print')
          rule.media.mediaText = 'all';
    return document.body.innerText;
  });
  assert.ok(shown.includes(Q.trim()), shown);
  assert.ok(shown.includes('100'), shown);
  assert.ok(shown.includes(FAR.trim()), shown);
  for (const away of [FIELD, SEND, END, AGAIN, 'Kirjuta arv', 'Pakkumise saatmiseks'])
    assert.ok(!shown.includes(away), `printed: ${away}`);
});

engineCases(chosen, cases, {started: findControls, closeOpened, timeout: 4 * limit});
