// Writes the page: the template with the project's version, the module's
// JavaScript in a script element, and its WebAssembly in base64 in a data
// block of its own, which the page decodes and hands to the module, so
// that nothing has to be fetched, not even a data: address; and the icon
// as a data: address, so that the browser asks for no /favicon.ico; the
// reporting to a learning platform in a script element of its own; and the
// page's own script, which runs the game in the page, in another; and
// the field's label from the page's texts (texts.txt, beside this file).
//   node page.mjs TEMPLATE MODULE.js MODULE.wasm ICON.svg SCORM.js PAGE.js VERSION PAGE
import {readFileSync, writeFileSync} from 'node:fs';
import {readTexts} from './texts.mjs';

const [template, script, wasm, icon, scorm, own, version, page] = process.argv.slice(2);
const inScript = file => {
  const text = readFileSync(file, 'latin1');
  if (/<\/script|<!--/i.test(text))
    throw new Error(`${file} would end the page's script element`);
  return text;
};
const module = inScript(script);
const parts = {
  '@KUU_VERSION@': version,
  '@KUU_WASM@': readFileSync(wasm).toString('base64'),
  '@KUU_MODULE@': module,
  '@KUU_ICON@': 'data:image/svg+xml;base64,' + readFileSync(icon).toString('base64'),
  '@KUU_SCORM@': inScript(scorm),
  '@KUU_PAGE@': inScript(own),
  '@KUU_LABEL@': readTexts(new URL('texts.txt', import.meta.url)).label.toString('latin1'),
};
const text = readFileSync(template, 'latin1')
    .replace(/@KUU_(VERSION|WASM|MODULE|ICON|SCORM|PAGE|LABEL)@/g, name => parts[name]);
writeFileSync(page, text, 'latin1');
