// The page in a real browser: Chromium, headless, driven by playwright-core
// (npm ci in the source folder installs it).  Set by the build:
//   KUU_PAGE        the page, kuu.html
//   KUU_MODULE      the module that node runs in the other tests, kuu.js,
//                   with its kuu.wasm
//   KUU_CHROMIUM    the browser to run
//   KUU_SHOTS       a folder for the screenshots
//   KUU_TIME_SCALE  a factor for every time limit
// Each step waits for what the page says of the program (data-olek) and
// for the exact text, never for a while.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

let serve, launch;
try {
  ({serve, launch} = await import('./chromium.mjs'));
} catch (e) {
  if (e.code !== 'ERR_MODULE_NOT_FOUND')
    throw e;
  throw new Error('no playwright-core: run npm ci in the source folder');
}
for (const name of ['KUU_PAGE', 'KUU_MODULE', 'KUU_CHROMIUM', 'KUU_SHOTS'])
  if (!process.env[name])
    throw new Error(`${name} is not set (KUU_CHROMIUM: no Chromium was found)`);

const limit = 30000 * Number(process.env.KUU_TIME_SCALE || 1);
const Q = 'Kui kaugel on Kuu?\n';
const P = 'Tee oma pakkumine: ';
const FAR = 'Kuu on kaugemal\n';
const NEAR = 'Kuu on lähemal\n';
const WON = 'Tubli! Kuu on 384400 km kaugusel\n';

const page = readFileSync(process.env.KUU_PAGE);
let server, browser, address;
before(async () => {
  server = await serve(page);
  address = server.address;
  browser = await launch(process.env.KUU_CHROMIUM);
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A page of its own for each case, which asks for nothing but itself.
async function open(options = {}, where = address) {
  const context = await browser.newContext(options);
  const tab = await context.newPage();
  tab.setDefaultTimeout(limit);
  tab.asked = [];
  tab.on('request', request => tab.asked.push(request.url()));
  await tab.goto(where);
  return tab;
}

// Waits until the program is in `state` and the page shows exactly `text`.
async function shows(tab, state, text) {
  try {
    await tab.waitForFunction(([state, text]) =>
      document.body.dataset.olek === state &&
      document.getElementById('valjund').textContent === text,
      [state, text], {timeout: limit});
  } catch (e) {
    const seen = await tab.evaluate(() => [document.body.dataset.olek,
      document.getElementById('valjund').textContent]);
    assert.deepEqual(seen, [state, text]);
    throw e;
  }
}

const input = tab => tab.getByLabel('Sinu pakkumine kilomeetrites');
async function send(tab, line) {
  await input(tab).fill(line);
  await input(tab).press('Enter');
}
const status = tab => tab.getByRole('status').textContent();

// What runs in the page is, byte for byte, what the other suites run
// under node: they hold the page to the same dialogue.
test('the page holds the module that node runs', () => {
  const module = readFileSync(process.env.KUU_MODULE);
  const wasm = readFileSync(process.env.KUU_MODULE.replace(/\.js$/, '.wasm'));
  assert.ok(page.includes(Buffer.concat([Buffer.from('<script>\n'), module, Buffer.from('\n</script>')])));
  assert.ok(page.includes(`type="application/wasm">${wasm.toString('base64')}</script>`));
});

test('the first screen is the question and the prompt, and the program waits', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  assert.equal(await status(tab), '');
  assert.equal(await tab.title(), 'Kui kaugel on Kuu?');
  assert.equal(await tab.getAttribute('html', 'lang'), 'et');
  assert.equal(await tab.getAttribute('#valjund', 'role'), 'log');
  assert.ok(await input(tab).evaluate(e => e === document.activeElement));
  assert.deepEqual(tab.asked, [address]);
  await tab.context().close();
});

test('each line has its hint, and the right guess wins', async () => {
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
  assert.match(await status(tab), /õige/);
  assert.doesNotMatch(await status(tab), /\d/);
  assert.equal(await tab.getAttribute('body', 'data-tulemus'), '0');
  assert.ok(await input(tab).isDisabled());
  await tab.screenshot({path: join(process.env.KUU_SHOTS, 'kuu-web.png'), fullPage: true});
  await tab.context().close();
});

test('several guesses on one line are answered in turn', async () => {
  const tab = await open();
  await shows(tab, 'ootab', Q + P);
  await send(tab, '  -5 +999999 abc 0384400 100');
  await shows(tab, 'lopetas',
      Q + P + '  -5 +999999 abc 0384400 100\n' + FAR + P + NEAR + P + P + WON);
  await tab.context().close();
});

// The button and Ctrl+D both end the input, what is typed going first, as
// it is; the program reads the end and says no right guess was made.
for (const [how, end] of [
  ['the button', tab => tab.getByRole('button', {name: 'Lõpeta sisestus'}).click()],
  ['Ctrl+D', tab => input(tab).press('Control+d')],
]) {
  test(`ending the input with ${how} after a miss ends the game with status 1`, async () => {
    const tab = await open();
    await send(tab, '100');
    await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
    await input(tab).fill('99');
    await end(tab);
    await shows(tab, 'lopetas', Q + P + '100\n' + FAR + P + '99' + FAR + P + '\n');
    assert.match(await status(tab), /lõpetasid/);
    assert.doesNotMatch(await status(tab), /\d/);
    assert.equal(await tab.getAttribute('body', 'data-tulemus'), '1');
    await tab.context().close();
  });
}

// A game ended leaves the focus on "Uus mäng", so that the keyboard alone
// starts the next one and types into it.
test('a new game starts clean, and plays', async () => {
  const tab = await open();
  await send(tab, '999999');
  await shows(tab, 'ootab', Q + P + '999999\n' + NEAR + P);
  await tab.getByRole('button', {name: 'Uus mäng'}).click();
  await shows(tab, 'ootab', Q + P);
  assert.equal(await status(tab), '');
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  await tab.keyboard.press('Enter');
  await shows(tab, 'ootab', Q + P);
  assert.equal(await status(tab), '');
  await tab.keyboard.type('100');
  await tab.keyboard.press('Enter');
  await shows(tab, 'ootab', Q + P + '100\n' + FAR + P);
  await tab.context().close();
});

test('opened from disk, the page plays', async () => {
  const where = pathToFileURL(process.env.KUU_PAGE).href;
  const tab = await open({}, where);
  await shows(tab, 'ootab', Q + P);
  await send(tab, '384400');
  await shows(tab, 'lopetas', Q + P + '384400\n' + WON);
  assert.deepEqual(tab.asked, [where]);
  await tab.context().close();
});

test('on a phone-sized touch screen, nothing is wider than the screen', async () => {
  const tab = await open({viewport: {width: 360, height: 640}, isMobile: true,
                          hasTouch: true, deviceScaleFactor: 2});
  await shows(tab, 'ootab', Q + P);
  await input(tab).tap();
  await input(tab).pressSequentially('-123456789012345678901234567890');
  await tab.getByRole('button', {name: 'Saada'}).tap();
  await shows(tab, 'ootab', Q + P + '-123456789012345678901234567890\n' + FAR + P);
  assert.equal(await input(tab).getAttribute('inputmode'), 'text');
  const [wide, screen] = await tab.evaluate(
      () => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(wide <= screen, `the page is ${wide} px wide on a ${screen} px screen`);
  await tab.screenshot({path: join(process.env.KUU_SHOTS, 'kuu-web-phone.png')});
  await tab.context().close();
});
