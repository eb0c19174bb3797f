// Writes the page: the template with the project's version, the module's
// JavaScript in a script element, and its WebAssembly in base64 in a data
// block of its own, which the page decodes and hands to the module, so
// that nothing has to be fetched, not even a data: address.
//   node page.mjs TEMPLATE MODULE.js MODULE.wasm VERSION PAGE
import {readFileSync, writeFileSync} from 'node:fs';

const [template, script, wasm, version, page] = process.argv.slice(2);
const module = readFileSync(script, 'latin1');
if (/<\/script|<!--/i.test(module))
  throw new Error(`${script} would end the page's script element`);
const parts = {
  '@KUU_VERSION@': version,
  '@KUU_WASM@': readFileSync(wasm).toString('base64'),
  '@KUU_MODULE@': module,
};
const text = readFileSync(template, 'latin1')
    .replace(/@KUU_(VERSION|WASM|MODULE)@/g, name => parts[name]);
writeFileSync(page, text, 'latin1');
