// Writes the page: the template with the project's version, the module's
// JavaScript in a script element, and its WebAssembly in base64 in a data
// block of its own, which the page decodes and hands to the module, so
// that nothing has to be fetched, not even a data: address; and the icon
// as a data: address, so that the browser asks for no /favicon.ico.
//   node page.mjs TEMPLATE MODULE.js MODULE.wasm ICON.svg VERSION PAGE
import {readFileSync, writeFileSync} from 'node:fs';

const [template, script, wasm, icon, version, page] = process.argv.slice(2);
const module = readFileSync(script, 'latin1');
if (/<\/script|<!--/i.test(module))
  throw new Error(`${script} would end the page's script element`);
const parts = {
  '@KUU_VERSION@': version,
  '@KUU_WASM@': readFileSync(wasm).toString('base64'),
  '@KUU_MODULE@': module,
  '@KUU_ICON@': 'data:image/svg+xml;base64,' + readFileSync(icon).toString('base64'),
};
const text = readFileSync(template, 'latin1')
    .replace(/@KUU_(VERSION|WASM|MODULE|ICON)@/g, name => parts[name]);
writeFileSync(page, text, 'latin1');
