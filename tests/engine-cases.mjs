// What the browser tests and the SCORM tests both do around their cases, in
// the engine that chosenEngine() gave: where the engine is not installed,
// one test shown as skipped that names the Debian packages to install
// (ctest shows it as skipped: see tests/CMakeLists.txt); otherwise the
// browser started before the cases, with the build's settings, and given
// to started(browser), and closed after them, then ended(); each case
// (a list of [title, run]) run as a test of its own, with `timeout`,
// and the tabs and servers it opened closed by closeOpened() when it ends,
// however it ends, and once more before the browser is.
import {test, before, after} from 'node:test';

export function engineCases({name, engine, lacking, limit}, cases,
                            {started = async () => {}, ended = () => {}, closeOpened, timeout}) {
  if (lacking.length) {
    test(`${name}: skipped, not installed: install the Debian package ` +
         [...new Set(lacking.map(([, package_]) => package_))].join(' and '), {skip: true});
    return;
  }
  let browser;
  before(async () => {
    browser = await engine.start(process.env.KUU_BROWSER,
                                 {limit, miniBrowser: process.env.KUU_MINIBROWSER,
                                  xvfb: process.env.KUU_XVFB, dbus: process.env.KUU_DBUS,
                                  python: process.env.KUU_PYTHON});
    await started(browser);
  });
  after(async () => {
    await closeOpened();
    await browser?.close();
    await ended();
  });
  for (const [title, run] of cases)
    test(title, {timeout}, async () => {
      try {
        await run();
      } finally {
        await closeOpened();
      }
    });
}
