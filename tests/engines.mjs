// What the browser tests and the page's benchmark share: three browser
// engines behind one small interface, each making no connection of its own
// (the page's server is tests/server.mjs):
//   chromium  Chromium, headless, through playwright-core
//   firefox   Firefox ESR, headless, through puppeteer-core over WebDriver BiDi
//   webkit    WebKitGTK's MiniBrowser under an Xvfb of its own, through
//             WebKitWebDriver (classic WebDriver over HTTP)
// A tab has: run(fn, ...args) in the page, click(selector), tap(selector),
// focus(selector), type(text) and press(key) as keystrokes to what has the
// focus (keys as "Enter" or "Control+d"), down(key) and up(key) for a key
// held, text(selector) as it is shown, url(), shot(path), close(),
// accessible(role, name): whether the engine's accessibility tree has a
// node of that role (and name, if one is given) inside the main landmark,
// or is that landmark, logText(): the text that the tree gives for the
// page's log, and liveText(): the text of the tree's live regions, whose
// changes a screen reader announces, all together.  A tab opened with `frame` is that of a host page whose first
// <iframe> holds the page: all but host(fn, ...args), which runs in the
// host page, and shot() work in the frame.
import assert from 'node:assert/strict';
import {createServer} from 'node:http';
import {spawn, execFile} from 'node:child_process';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

// The program's texts, as the page shows them: the question, the
// prompt, the two hints and the congratulation (texts.txt).
export {Q, P, FAR, NEAR, WON} from './texts.mjs';

// The factor for every time limit: KUU_TIME_SCALE where the environment
// sets it, or else the tree's own, which the build sets as
// KUU_TREE_TIME_SCALE; anything but a positive number is refused, as the
// suites refuse it.
export function timeScale() {
  const text = process.env.KUU_TIME_SCALE ?? process.env.KUU_TREE_TIME_SCALE ?? '1';
  const scale = Number(text);
  if (text.trim() !== text || text === '' || !(scale > 0))
    throw new Error(`KUU_TIME_SCALE is no positive number: ${text}`);
  return scale;
}

// The engine that KUU_ENGINE names, once the build has set each of
// `variables`; what of it is not installed, as pairs of a variable
// naming a program and the Debian package that has it: the browser, and
// for WebKit its browser and X server, with `more` of its own; the time
// limit; and until(tab, fn, args, what), which waits within it for fn,
// run in the tab, to give true, and fails with `what` and what fn gave.
export function chosenEngine(variables, more = []) {
  const name = process.env.KUU_ENGINE;
  const engine = engines[name];
  if (!engine)
    throw new Error(`KUU_ENGINE is ${name}, not one of ${Object.keys(engines).join(', ')}`);
  for (const variable of variables)
    if (!process.env[variable])
      throw new Error(`${variable} is not set`);
  const needed = [['KUU_BROWSER', engine.package]];
  if (name === 'webkit')
    needed.push(['KUU_MINIBROWSER', engine.package], ['KUU_XVFB', 'xvfb'], ...more);
  const lacking = needed.filter(([variable]) => !existsSync(process.env[variable] || ''));
  const limit = 30000 * timeScale();
  async function until(tab, fn, args, what) {
    const deadline = Date.now() + limit;
    for (;;) {
      const seen = await tab.run(fn, ...args);
      if (seen === true)
        return;
      if (Date.now() > deadline)
        assert.fail(`${what}: ${JSON.stringify(seen)}`);
      await new Promise(resolve => setTimeout(resolve, 20));
    }
  }
  return {name, engine, lacking, limit, until};
}

// The drivers come from npm, through the committed lock file.
async function need(name) {
  try {
    return await import(name);
  } catch (e) {
    if (e.code !== 'ERR_MODULE_NOT_FOUND')
      throw e;
    throw new Error(`no ${name}: run npm ci in the source folder`);
  }
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// An X server and a D-Bus session of their own, for browsers with windows:
// the environment to start them in, and a function that ends both.  The
// session's runtime folder is its own too, for the accessibility bus puts
// its socket there, or else in one place for every session of the user.
export async function startDesktop(server = 'Xvfb', dbus = 'dbus-daemon') {
  const runtime = mkdtempSync(join(tmpdir(), 'kuu-desktop-'));
  const xvfb = spawn(server, ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'inherit', 'pipe']});
  const display = await new Promise((resolve, reject) => {
    xvfb.on('error', reject);
    xvfb.on('exit', () => reject(new Error('Xvfb ended (Debian: xvfb)')));
    let said = '';
    xvfb.stdio[3].on('data', data => (said += data).includes('\n') && resolve(said.trim()));
  });
  const bus = spawn(dbus, ['--session', '--nofork', '--print-address'],
                    {stdio: ['ignore', 'pipe', 'inherit'],
                     env: {...process.env, XDG_RUNTIME_DIR: runtime}});
  const address = await new Promise((resolve, reject) => {
    bus.on('error', reject);
    bus.on('exit', () => reject(new Error('dbus-daemon ended (Debian: dbus-daemon)')));
    let said = '';
    bus.stdout.on('data', data => (said += data).includes('\n') && resolve(said.split('\n')[0]));
  });
  bus.stdout.resume();
  return {env: {...process.env, DISPLAY: `:${display}`, DBUS_SESSION_BUS_ADDRESS: address,
                XDG_RUNTIME_DIR: runtime},
          // Ended, with a promise of both gone: an X server still ending
          // can take the display of the next one with it.
          stop: () => {
            bus.kill();
            xvfb.kill();
            rmSync(runtime, {recursive: true, force: true});
            return Promise.all([bus, xvfb].map(child => child.exitCode !== null ||
                child.signalCode !== null ? null : new Promise(resolve => child.once('exit', resolve))));
          }};
}

// The text of the log of the browser on a desktop's accessibility bus, as
// AT-SPI gives it to a screen reader, of the last log, where the bus has
// more than one; and that of its live regions, together.
const atspi = fileURLToPath(new URL('atspi-log.py', import.meta.url));
async function readTree(python = 'python3', env, limit) {
  const said = await new Promise((resolve, reject) => execFile(python, [atspi],
      {env, timeout: limit, maxBuffer: 1 << 28}, (error, stdout) => error ? reject(error) : resolve(stdout)));
  return JSON.parse(said.trim().split('\n').at(-1));
}
async function readLog(python, env, limit) {
  const {logs} = await readTree(python, env, limit);
  return logs.length ? logs.at(-1) : null;
}
async function readLive(python, env, limit) {
  return (await readTree(python, env, limit)).live.join('');
}
// The text of the static text nodes under `roots` in Chromium's tree, in
// the tree's order.
function staticText(nodes, roots) {
  const byId = new Map(nodes.map(node => [node.nodeId, node]));
  const texts = [];
  const walk = node => {
    if (!node.ignored && node.role?.value === 'StaticText')
      texts.push(node.name?.value ?? '');
    else
      for (const child of node.childIds ?? [])
        byId.has(child) && walk(byId.get(child));
  };
  roots.forEach(walk);
  return texts.join('');
}
const source = (fn, args) => `return (${fn}).apply(null, ${JSON.stringify(args)});`;

// Chromium's switches for a browser that makes no connection of its own;
// the page's benchmark starts it with them too.
export const chromiumFlags = ['--disable-gpu', '--disable-quic', '--no-first-run',
                              '--disable-background-networking',
                              '--disable-component-update', '--disable-sync'];

// Each engine: start(path, {limit}) gives a browser whose open(address, settings)
// gives a tab.  Settings: phone (a 360 × 640 touch screen, as near as the
// engine comes), size ({width, height} of the view, as near as the engine
// comes), dark (dark mode preferred), script: false (JavaScript off),
// wait: false (the load not waited for), frame (the page is in the host
// page's first frame), tree (logText() can read the tree); and in Chromium
// and Firefox, which have them as settings, forced (forced colours, as a
// high contrast theme gives them) and wasm: false (WebAssembly turned off,
// by Chromium's --jitless and by Firefox's javascript.options.wasm).
export const engines = {
  chromium: {
    package: 'chromium',
    async start(path, {limit}) {
      const {chromium} = await need('playwright-core');
      const launch = args => chromium.launch({executablePath: path, args: [...chromiumFlags, ...args]});
      const browser = await launch([]);
      let jitless;
      return {
        async open(address, {phone, size, dark, script = true, wait = true, frame, forced,
                             wasm = true} = {}) {
          const context = await (wasm ? browser : await (jitless ??= launch(['--js-flags=--jitless'])))
              .newContext({
            javaScriptEnabled: script,
            colorScheme: dark ? 'dark' : 'light',
            forcedColors: forced ? 'active' : 'none',
            ...phone && {viewport: {width: 360, height: 640}, isMobile: true,
                         hasTouch: true, deviceScaleFactor: 2},
            ...size && {viewport: size},
          });
          const page = await context.newPage();
          page.setDefaultTimeout(limit);
          await page.goto(address, {waitUntil: wait ? 'load' : 'commit'});
          const inside = frame ? await (await page.waitForSelector('iframe')).contentFrame() : page;
          const tree = async () => {
            const session = await context.newCDPSession(page);
            const {nodes} = await session.send('Accessibility.getFullAXTree');
            await session.detach();
            return nodes;
          };
          return {
            run: (fn, ...args) => inside.evaluate(new Function(source(fn, args))),
            host: (fn, ...args) => page.evaluate(new Function(source(fn, args))),
            click: selector => inside.click(selector, {force: true}),
            tap: selector => inside.tap(selector, {force: true}),
            focus: selector => inside.focus(selector),
            type: text => page.keyboard.type(text),
            press: key => page.keyboard.press(key),
            down: key => page.keyboard.down(key),
            up: key => page.keyboard.up(key),
            text: selector => inside.innerText(selector),
            url: () => inside.url(),
            shot: path => page.screenshot({path, fullPage: !phone && !size}),
            // The text of the log's static text nodes, in the tree's order;
            // and of those of each live region, the outermost node with a
            // politeness.
            async logText() {
              const nodes = await tree();
              const log = nodes.find(node => !node.ignored && node.role?.value === 'log');
              return log ? staticText(nodes, [log]) : null;
            },
            async liveText() {
              const nodes = await tree();
              const byId = new Map(nodes.map(node => [node.nodeId, node]));
              const live = node => ['polite', 'assertive'].includes(
                  node.properties?.find(property => property.name === 'live')?.value.value);
              const outermost = node => {
                for (let up = byId.get(node.parentId); up; up = byId.get(up.parentId))
                  if (live(up))
                    return false;
                return true;
              };
              return staticText(nodes, nodes.filter(node => !node.ignored && live(node) && outermost(node)));
            },
            async accessible(role, name) {
              const nodes = await tree();
              const byId = new Map(nodes.map(node => [node.nodeId, node]));
              const within = (node, role) => {
                for (let up = byId.get(node.parentId); up; up = byId.get(up.parentId))
                  if (up.role?.value === role)
                    return true;
                return false;
              };
              return nodes.some(node => !node.ignored && node.role?.value === role &&
                  (name === undefined || node.name?.value === name) &&
                  (role === 'main' || within(node, 'main')));
            },
            close: () => context.close(),
          };
        },
        async close() {
          await browser.close();
          await (await jitless)?.close();
        },
      };
    },
  },

  // Firefox takes its settings as preferences, at its start: a browser
  // of its own for each set of them.  Headless, it has no accessibility
  // tree outside itself: for `tree`, a browser with a window, on a desktop
  // of its own, whose tree AT-SPI reads.
  firefox: {
    package: 'firefox-esr',
    async start(path, {limit, xvfb, dbus, python}) {
      const {default: puppeteer} = await need('puppeteer-core');
      const browsers = new Map();
      let desktop;
      const browser = ({dark, script = true, tree = false, forced = false, wasm = true}) => {
        const key = `${!!dark} ${script} ${tree} ${!!forced} ${wasm}`;
        if (tree && !desktop)
          desktop = startDesktop(xvfb, dbus);
        if (!browsers.has(key))
          browsers.set(key, (async () => puppeteer.launch({
            browser: 'firefox', executablePath: path, headless: !tree,
            ...tree && {env: {...(await desktop).env, GNOME_ACCESSIBILITY: '1'}},
            extraPrefsFirefox: {
              'javascript.enabled': script,
              ...!wasm && {'javascript.options.wasm': false},
              ...forced && {'browser.display.document_color_use': 2},
              ...dark && {'layout.css.prefers-color-scheme.content-override': 0,
                          'ui.systemUsesDarkTheme': 1},
            },
          }))());
        return browsers.get(key);
      };
      return {
        async open(address, settings = {}) {
          const {phone, size, wait = true, frame} = settings;
          const context = await (await browser(settings)).createBrowserContext();
          const page = await context.newPage();
          page.setDefaultTimeout(limit);
          if (phone)
            await page.setViewport({width: 360, height: 640, isMobile: true,
                                    hasTouch: true, deviceScaleFactor: 2});
          if (size)
            await page.setViewport(size);
          const loaded = page.goto(address);
          if (wait)
            await loaded;
          else
            loaded.catch(() => {});
          const inside = frame ? await (await page.waitForSelector('iframe')).contentFrame() : page;
          return {
            run: (fn, ...args) => inside.evaluate(new Function(source(fn, args))),
            host: (fn, ...args) => page.evaluate(new Function(source(fn, args))),
            click: selector => inside.click(selector),
            tap: selector => inside.tap(selector),
            focus: selector => inside.focus(selector),
            type: text => page.keyboard.type(text),
            down: key => page.keyboard.down(key),
            up: key => page.keyboard.up(key),
            text: selector => inside.$eval(selector, e => e.innerText),
            async press(key) {
              const keys = key.split('+');
              for (const down of keys.slice(0, -1))
                await page.keyboard.down(down);
              await page.keyboard.press(keys.at(-1));
              for (const down of keys.slice(0, -1).reverse())
                await page.keyboard.up(down);
            },
            url: () => inside.url(),
            shot: path => page.screenshot({path, fullPage: !phone && !size}),
            // Firefox's own accessibility tree, which WebDriver BiDi
            // searches by role and name.
            async accessible(role, name) {
              const aria = `::-p-aria([role="${role}"]${name === undefined ? '' : `[name="${name}"]`})`;
              if (role === 'main')
                return (await page.$$(aria)).length > 0;
              const main = await page.$('::-p-aria([role="main"])');
              return !!main && (await main.$$(aria)).length > 0;
            },
            logText: async () => readLog(python, (await desktop).env, limit),
            liveText: async () => readLive(python, (await desktop).env, limit),
            close: () => context.close(),
          };
        },
        async close() {
          for (const started of browsers.values())
            await (await started).close();
          await (await desktop)?.stop();
        },
      };
    },
  },

  // WebKitWebDriver starts a MiniBrowser for each session; a session
  // starts in half a second, so each tab is a session of its own, with
  // its own window and its settings as MiniBrowser's options.  The window
  // cannot be narrower than MiniBrowser's toolbar, 447 px; WebKitGTK
  // takes no touch actions, so a tap is a click there.  The browsers
  // share a D-Bus session of their own, whose accessibility bus is read
  // over AT-SPI, as Orca reads it (tests/atspi-log.py, with Python's
  // bindings of AT-SPI).
  webkit: {
    package: 'webkit2gtk-driver',
    async start(path, {limit, miniBrowser, xvfb: server = 'Xvfb', dbus = 'dbus-daemon',
                       python = 'python3'}) {
      const {env: desktop, stop: leave} = await startDesktop(server, dbus);
      let driver;
      let base;
      async function call(method, path, body, timeout) {
        const response = await fetch(base + path, {
          method, headers: {'Content-Type': 'application/json'},
          body: body && JSON.stringify(body),
          signal: timeout ? AbortSignal.timeout(timeout) : undefined,
        });
        const {value} = await response.json();
        if (!response.ok)
          throw new Error(`WebDriver ${method} ${path.replace(/^\/session\/[^/]+/, '')}: ` +
                          `${value.error}: ${value.message}`);
        return value;
      }
      async function startDriver() {
        const port = await new Promise(resolve => {
          const probe = createServer().listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
          });
        });
        driver = spawn(path, [`--port=${port}`],
                       {env: desktop, stdio: ['ignore', 'ignore', 'inherit']});
        base = `http://127.0.0.1:${port}`;
        for (let tries = 0; ; tries++) {
          try {
            await call('GET', '/status');
            break;
          } catch (e) {
            if (tries > 200 || driver.exitCode !== null)
              throw e;
            await sleep(50);
          }
        }
      }
      const stop = () => { driver.kill(); return leave(); };
      process.on('exit', stop);
      await startDriver();
      // Now and then a MiniBrowser cannot open the display and ends at
      // once, and WebKitWebDriver goes on waiting for it, unanswered: a
      // session not made in time is asked of a driver started anew.
      async function newSession(body) {
        for (let tries = 1; ; tries++) {
          try {
            return await call('POST', '/session', body, limit / 2);
          } catch (e) {
            if (tries === 3 || e.name !== 'TimeoutError')
              throw e;
            console.error(`WebKitWebDriver made no session in ${limit / 2} ms: started anew`);
            driver.kill();
            await startDriver();
          }
        }
      }
      return {
        async open(address, {phone, size, dark, script = true, wait = true, frame} = {}) {
          const args = ['--automation', `--enable-javascript=${script}`];
          if (dark)
            args.push('--dark-mode');
          const {sessionId} = await newSession({capabilities: {alwaysMatch: {
            pageLoadStrategy: wait ? 'normal' : 'none',
            'webkitgtk:browserOptions': {binary: miniBrowser, args},
          }}});
          const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
          if (phone)
            await session('POST', '/window/rect', {width: 360, height: 640});
          if (size)
            await session('POST', '/window/rect', size);
          await session('POST', '/url', {url: address});
          const found = async selector =>
            session('POST', '/element', {using: 'css selector', value: selector});
          const element = async selector => Object.values(await found(selector))[0];
          const inFrame = async () => {
            if (frame)
              await session('POST', '/frame', {id: await found('iframe')});
          };
          await inFrame();
          const execute = (fn, args) =>
            session('POST', '/execute/sync', {script: source(fn, args), args: []});
          const keys = {Enter: '\uE007', Control: '\uE009', Shift: '\uE008', Tab: '\uE004'};
          const strokes = (values, down = true, up = true) => session('POST', '/actions', {actions: [{
            type: 'key', id: 'keyboard',
            actions: [...down ? values.map(value => ({type: 'keyDown', value})) : [],
                      ...up ? values.reverse().map(value => ({type: 'keyUp', value})) : []],
          }]});
          const key = name => keys[name] ?? name;
          return {
            run: (fn, ...args) => execute(fn, args),
            async host(fn, ...args) {
              await session('POST', '/frame/parent', {});
              try {
                return await execute(fn, args);
              } finally {
                await inFrame();
              }
            },
            down: name => strokes([key(name)], true, false),
            up: name => strokes([key(name)], false, true),
            click: async selector => session('POST', `/element/${await element(selector)}/click`, {}),
            tap: async selector => session('POST', `/element/${await element(selector)}/click`, {}),
            focus: async selector => session('POST', '/execute/sync',
                {script: 'document.querySelector(arguments[0]).focus();', args: [selector]}),
            async type(text) {
              for (const character of text)
                await strokes([character]);
            },
            press: keys => strokes(keys.split('+').map(key)),
            url: () => session('GET', '/url'),
            text: async selector => session('GET', `/element/${await element(selector)}/text`),
            async shot(path) {
              await session('POST', '/frame/parent', {});
              await writeFile(path, Buffer.from(await session('GET', '/screenshot'), 'base64'));
              await inFrame();
            },
            // The text of the log, as AT-SPI gives it, from the one browser
            // of this session that is open.
            logText: () => readLog(python, desktop, limit),
            liveText: () => readLive(python, desktop, limit),
            // WebDriver reads WebKit's accessibility tree one element at a
            // time: the role and the name of each element that may have one.
            async accessible(role, name) {
              const found = await session('POST', '/elements',
                  {using: 'css selector', value: 'main, [role], input, button, pre, p'});
              for (const reference of found) {
                const id = Object.values(reference)[0];
                if (await session('GET', `/element/${id}/computedrole`) === role &&
                    (name === undefined || await session('GET', `/element/${id}/computedlabel`) === name) &&
                    (role === 'main' || await session('POST', '/execute/sync', {
                      script: 'return !!arguments[0].parentElement.closest("main, [role=main]");',
                      args: [reference]})))
                  return true;
              }
              return false;
            },
            close: () => session('DELETE', ''),
          };
        },
        async close() {
          process.off('exit', stop);
          await stop();
        },
      };
    },
  },
};
