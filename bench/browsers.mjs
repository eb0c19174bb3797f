// The browsers that the page's benchmarks drive, headless, through
// puppeteer-core: Chromium, and Firefox over WebDriver BiDi; each entry
// starts one.
import puppeteer from 'puppeteer-core';
import {chromiumFlags} from '../tests/engines.mjs';

export const launchers = (chromiumPath, firefoxPath) => ({
  chromium: () => puppeteer.launch({
    browser: 'chrome', executablePath: chromiumPath, headless: true,
    // Chromium will not start as root without --no-sandbox, which turns
    // its protection off, so it is given only there.
    args: [...chromiumFlags, ...process.getuid?.() === 0 ? ['--no-sandbox'] : []],
  }),
  firefox: () => puppeteer.launch({
    browser: 'firefox', executablePath: firefoxPath, headless: true,
    protocol: 'webDriverBiDi',
  }),
});
