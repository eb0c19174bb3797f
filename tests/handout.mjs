// A students' page printed as a teacher prints it: Chromium's print to
// PDF on A4 with the page's own @page rules and the default margins.  It
// has to come out as one page, in type of at least 11 pt, with nothing
// fetched from anywhere and no script.  The PDF and a picture of its page,
// named after it, are left in KUU_SHOTS, to be looked at.  Set by the build:
//   KUU_BROWSER     Chromium
//   KUU_HANDOUT     the page: opilasele.html, the handout, or tooleht.html,
//                   the worksheet
//   KUU_PDFINFO, KUU_PDFTOPPM   poppler-utils' tools
//   KUU_SHOTS       a folder for the PDF and the picture
//   KUU_TREE_TIME_SCALE  a factor for every time limit, unless
//                   KUU_TIME_SCALE in the environment gives another
import {execFileSync} from 'node:child_process';
import {basename, join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {chromiumFlags, timeScale} from './engines.mjs';

for (const variable of ['KUU_BROWSER', 'KUU_HANDOUT', 'KUU_PDFINFO', 'KUU_PDFTOPPM',
                        'KUU_SHOTS'])
  if (!process.env[variable])
    throw new Error(`${variable} is not set`);
const limit = 30000 * timeScale();
const address = pathToFileURL(process.env.KUU_HANDOUT).href;
const name = basename(process.env.KUU_HANDOUT, '.html');
const pdf = join(process.env.KUU_SHOTS, `${name}.pdf`);
const picture = join(process.env.KUU_SHOTS, name);
const smallest = 11;  // pt

let playwright;
try {
  playwright = await import('playwright-core');
} catch (e) {
  throw e.code === 'ERR_MODULE_NOT_FOUND' ? new Error('no playwright-core: run npm ci in the source folder') : e;
}
const browser = await playwright.chromium.launch({
  executablePath: process.env.KUU_BROWSER, args: chromiumFlags, timeout: limit});
const faults = [];
try {
  const page = await browser.newPage();
  page.setDefaultTimeout(limit);
  page.on('request', request => {
    if (request.url() !== address)
      faults.push(`it asks for ${request.url()}`);
  });
  await page.goto(address, {waitUntil: 'load'});
  await page.emulateMedia({media: 'print'});
  const found = await page.evaluate(() => {
    let least = Infinity;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode())
      if (node.textContent.trim())
        least = Math.min(least, parseFloat(getComputedStyle(node.parentElement).fontSize));
    return {least: least * 72 / 96, scripts: document.scripts.length};
  });
  if (found.least < smallest)
    faults.push(`its smallest type is ${found.least.toFixed(1)} pt, less than ${smallest} pt`);
  if (found.scripts)
    faults.push(`it holds ${found.scripts} script(s)`);
  await page.pdf({path: pdf, format: 'A4', preferCSSPageSize: true});
} finally {
  await browser.close();
}

const info = execFileSync(process.env.KUU_PDFINFO, [pdf], {encoding: 'utf8'});
const pages = Number(/^Pages:\s+(\d+)$/m.exec(info)?.[1]);
const size = /^Page size:\s+(.*)$/m.exec(info)?.[1];
if (pages !== 1)
  faults.push(`it prints on ${pages} pages`);
if (!/\(A4\)/.test(size))
  faults.push(`its page is ${size}, not A4`);
execFileSync(process.env.KUU_PDFTOPPM, ['-png', '-r', '60', '-singlefile', pdf, picture]);
console.log(`${pdf}: ${pages} page(s), ${size}; the first: ${picture}.png`);
if (faults.length) {
  console.error(`${name}.html, printed:\n  ${faults.join('\n  ')}`);
  process.exit(1);
}
