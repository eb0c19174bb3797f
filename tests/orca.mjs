// What a blind student hears of the page: Orca, the screen reader, reads
// it in a Firefox ESR with a window, on an Xvfb, a D-Bus session and an
// accessibility bus of the test's own, and speaks through a
// speech-dispatcher of its own, whose one output module writes each text
// it is given to a file instead of a voice.  The keys are pressed on the
// X server (xdotool), as a student presses them; the driver (puppeteer-core
// over WebDriver BiDi) only opens the page and waits for what it says of
// the program (data-olek).  Set by the build:
//   KUU_BROWSER     Firefox ESR
//   KUU_ORCA, KUU_SPEECHD, KUU_XDOTOOL, KUU_XVFB, KUU_DBUS
//                   Orca, speech-dispatcher, xdotool, Xvfb and dbus-daemon
//   KUU_SD_MODULES  the folder of speech-dispatcher's output modules
//   KUU_PAGE        the page, kuu.html
//   KUU_TIME_SCALE  a factor for every time limit
// What is heard is held to the texts of the program and of the page: each
// case waits until what it expects has been said, and then for a quiet
// moment, so that a text said twice is heard twice; a right page passes
// however slowly the machine speaks.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {spawn, execFile} from 'node:child_process';
import {existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {startDesktop, timeScale, Q, P, FAR, WON} from './engines.mjs';
import {serve} from './server.mjs';

for (const variable of ['KUU_BROWSER', 'KUU_ORCA', 'KUU_SPEECHD', 'KUU_XDOTOOL', 'KUU_PAGE'])
  if (!process.env[variable])
    throw new Error(`${variable} is not set`);
const scale = timeScale();
const limit = 30000 * scale;
const quiet = 1500 * scale;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const page = readFileSync(process.env.KUU_PAGE);

// What the status says at the end.
const WON_SAID = 'Arvasid ära! Mäng on läbi.';
const GAVE_UP_SAID = 'Loobusid. Mäng on läbi.';

const scratch = mkdtempSync(join(tmpdir(), 'kuu-orca-'));
const said = join(scratch, 'said');
const children = [];
let desktop;
let browser;
let server;

// speech-dispatcher's output module: the text of each message, whole,
// and a record separator, appended to the file.  Its audio goes nowhere.
function speechConfig() {
  const folder = join(scratch, 'speech-dispatcher');
  mkdirSync(join(folder, 'modules'), {recursive: true});
  mkdirSync(join(scratch, 'log'));
  writeFileSync(join(folder, 'speechd.conf'), [
    `LogDir "${join(scratch, 'log')}"`, 'LogLevel 3',
    'AudioOutputMethod "alsa"', 'AudioALSADevice "null"',
    'AddModule "file" "sd_generic" "file.conf"', 'DefaultModule file',
    'DefaultLanguage "et"', ''].join('\n'));
  writeFileSync(join(folder, 'modules', 'file.conf'), [
    `GenericExecuteSynth "printf '%s\\\\036' \\'$DATA\\' >> ${said}"`,
    'GenericCmdDependency "printf"', 'GenericDefaultCharset "utf-8"',
    // A message whole, not in pieces at its punctuation.
    'GenericMaxChunkLength 1000000', 'GenericDelimiters ""',
    ...['et', 'en'].map(language => `GenericLanguage "${language}" "${language}" "utf-8"`),
    ...['et', 'en'].map(language => `AddVoice "${language}" "MALE1" "file"`),
    'DefaultVoice "file"', ''].join('\n'));
  return folder;
}

const heard = () => existsSync(said) ? readFileSync(said, 'utf8').split('\x1e').slice(0, -1) : [];
const run = (program, args, env) => new Promise((resolve, reject) =>
  execFile(program, args, {env, timeout: limit}, (error, stdout) =>
    error ? reject(error) : resolve(stdout)));
const xdotool = (...args) => run(process.env.KUU_XDOTOOL, args, desktop.env);

// Waits until `fn` of what has been said since `from` gives true, then for
// a quiet moment; gives what was said since then.
async function hear(from, fn, what) {
  const deadline = Date.now() + limit;
  for (;;) {
    const since = heard().slice(from);
    if (fn(since))
      break;
    if (Date.now() > deadline)
      assert.fail(`${what}; heard ${JSON.stringify(since)}`);
    await sleep(50);
  }
  for (let count = heard().length; ;) {
    await sleep(quiet);
    const now = heard().length;
    if (now === count)
      break;
    count = now;
  }
  return heard().slice(from);
}

before(async () => {
  desktop = await startDesktop(process.env.KUU_XVFB, process.env.KUU_DBUS);
  const config = speechConfig();
  const socket = join(scratch, 'speechd.sock');
  const home = join(scratch, 'home');
  mkdirSync(home);
  const env = {...desktop.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'),
               XDG_DATA_HOME: join(home, '.local', 'share'), XDG_CACHE_HOME: join(home, '.cache'),
               SPEECHD_ADDRESS: `unix_socket:${socket}`, GNOME_ACCESSIBILITY: '1'};
  desktop.env = env;
  children.push(spawn(process.env.KUU_SPEECHD, ['-s', '-t', '0', '-C', config, '-S', socket,
                                                '-c', 'unix_socket',
                                                ...process.env.KUU_SD_MODULES ? ['-m', process.env.KUU_SD_MODULES] : []],
                      {env, stdio: ['ignore', 'ignore', 'inherit']}));
  for (const deadline = Date.now() + limit; !existsSync(socket);) {
    if (Date.now() > deadline)
      assert.fail('speech-dispatcher made no socket');
    await sleep(50);
  }
  children.push(spawn(process.env.KUU_ORCA, ['--replace', '--debug-file', join(scratch, 'orca.debug')],
                      {env, stdio: ['ignore', 'ignore', 'inherit']}));
  await hear(0, since => since.length > 0, 'Orca said nothing at its start');
  const {default: puppeteer} = await import('puppeteer-core');
  browser = await puppeteer.launch({browser: 'firefox', executablePath: process.env.KUU_BROWSER,
                                    headless: false, env});
  server = await serve(page);
});

after(async () => {
  await browser?.close();
  server?.close();
  for (const child of children.reverse())
    if (child.exitCode === null && child.signalCode === null) {
      child.kill();
      await new Promise(resolve => child.once('exit', resolve));
    }
  await desktop?.stop();
  if (process.env.KUU_KEEP)
    console.log(scratch);
  else
    rmSync(scratch, {recursive: true, force: true});
});

const state = tab => tab.evaluate(() => document.body.dataset.olek);
async function until(tab, olek) {
  for (const deadline = Date.now() + limit; await state(tab) !== olek;) {
    if (Date.now() > deadline)
      assert.fail(`the page is not ${olek} but ${await state(tab)}`);
    await sleep(20);
  }
}

// A tab of its own, its window given the X server's focus, as a student
// clicks it: the page's first screen, and what was said before it.
async function open() {
  const tab = await browser.newPage();
  const windows = (await xdotool('search', '--onlyvisible', '--class', 'firefox')).trim().split('\n');
  await xdotool('windowfocus', '--sync', windows.at(-1));
  await sleep(quiet);
  const from = heard().length;
  await tab.goto(server.address);
  await until(tab, 'ootab');
  return {tab, from};
}

// What was heard, one text a message, its white space (and the module's
// escaped line ends) made single spaces; how many times `text` is heard,
// as words of its own, in all of it.
const spoken = since => since.map(text => text.replace(/\\n|\s+/g, ' ').trim());
const bare = text => text.replace(/\s+/g, ' ').trim();
function times(since, text) {
  const all = spoken(since).join(' ');
  const words = bare(text).replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return all.match(new RegExp(`(?<![\\p{L}\\d])${words}(?![\\p{L}\\d])`, 'gu'))?.length ?? 0;
}
const heardAll = texts => since => texts.every(text => times(since, text) > 0);
// Each of `texts` heard exactly once.
function once(since, texts) {
  assert.deepEqual(Object.fromEntries(texts.map(text => [bare(text), times(since, text)])),
                   Object.fromEntries(texts.map(text => [bare(text), 1])),
                   `heard ${JSON.stringify(spoken(since))}`);
}
const key = (...keys) => xdotool('key', '--delay', String(100 * scale), ...keys);
const type = text => xdotool('type', '--delay', String(100 * scale), text);

// Each case in a tab of its own, closed when it ends.
const cases = [];
const testCase = (title, fn) => cases.push([title, fn]);

testCase('at the start the question and the prompt are heard, once each', async () => {
  const {tab, from} = await open();
  once(await hear(from, heardAll([Q, P]), 'the question and the prompt were not heard'), [Q, P]);
  return tab;
});

testCase('a guess is heard with its hint and the prompt, once each', async () => {
  const {tab, from} = await open();
  await hear(from, heardAll([Q, P]), 'the first screen was not heard');
  const at = heard().length;
  await type('100');
  await key('Return');
  await until(tab, 'ootab');
  once(await hear(at, heardAll(['100', FAR, P]), 'the guess, its hint and the prompt were not heard'),
       ['100', FAR, P]);
  return tab;
});

testCase('the win is heard, and then the status', async () => {
  const {tab, from} = await open();
  await hear(from, heardAll([Q, P]), 'the first screen was not heard');
  const at = heard().length;
  await type('384400');
  await key('Return');
  await until(tab, 'lopetas');
  const since = await hear(at, heardAll([WON, WON_SAID]), 'the win and the status were not heard');
  once(since, [WON, WON_SAID]);
  const said = spoken(since);
  assert.ok(said.findIndex(text => text.includes(bare(WON))) <
            said.findIndex(text => text.includes(WON_SAID)), `heard ${JSON.stringify(said)}`);
  return tab;
});

// Enter pressed twice on the winning guess, as a quick hand does: the
// second press starts no new game, and the win is heard all the same.
testCase('after a doubled Enter on the winning guess the win is heard', async () => {
  const {tab, from} = await open();
  await hear(from, heardAll([Q, P]), 'the first screen was not heard');
  const at = heard().length;
  await type('384400');
  await xdotool('key', '--delay', '0', 'Return', 'Return');
  const since = await hear(at, heardAll([WON, WON_SAID]), 'the win and the status were not heard');
  assert.equal(await state(tab), 'lopetas', 'the second Enter started a new game');
  once(since, [WON, WON_SAID]);
  assert.equal(times(since, P), 0, `a new game's prompt was heard: ${JSON.stringify(spoken(since))}`);
  return tab;
});

testCase('giving up with Ctrl+D is heard as the status', async () => {
  const {tab, from} = await open();
  await hear(from, heardAll([Q, P]), 'the first screen was not heard');
  let at = heard().length;
  await type('100');
  await key('Return');
  await until(tab, 'ootab');
  await hear(at, heardAll([FAR, P]), 'the hint was not heard');
  at = heard().length;
  await key('ctrl+d');
  await until(tab, 'lopetas');
  once(await hear(at, heardAll([GAVE_UP_SAID]), 'the status was not heard'), [GAVE_UP_SAID]);
  return tab;
});

// A long paste is heard as how many lines came, and the last of them.
// What Orca reads of the field's new text, before Enter, is its own.
const pasted = 10000;
testCase(`${pasted} guesses pasted on one line are heard as how many lines came and the last ones`, async () => {
  const {tab, from} = await open();
  await hear(from, heardAll([Q, P]), 'the first screen was not heard');
  await tab.evaluate(line => {
    document.getElementById('rida').value = line;
  }, Array.from({length: pasted}, (_, i) => i % 2 ? '1' : '999999').join(' '));
  await hear(heard().length, () => true);
  const at = heard().length;
  await key('Return');
  await until(tab, 'ootab');
  const since = await hear(at, since => times(since, FAR) > 0 && times(since, P) > 0,
                           'the end of the paste was not heard');
  const length = spoken(since).join(' ').length;
  assert.ok(length < 1000, `heard ${length} characters: ${JSON.stringify(spoken(since).map(t => t.length > 200 ? t.slice(0, 100) + '…' + t.slice(-100) + ` (${t.length})` : t))}`);
  assert.ok(times(since, String(pasted + 2)) === 1, `heard ${JSON.stringify(spoken(since))}`);
  return tab;
});

for (const [title, fn] of cases)
  test(title, {timeout: 8 * limit}, async () => {
    const tab = await fn();
    await tab.close();
  });
