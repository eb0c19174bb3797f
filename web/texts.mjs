// Reads a file of texts (web/texts.txt, tests/texts.txt): lines of a name,
// a space, and the text in double quotes with the escapes \n, \\, \" and
// \xHH; lines that begin with # and empty lines say nothing.  Gives an
// object of each name's text as bytes (a Buffer); anything else in the
// file, a byte outside ASCII included, is refused.
import {readFileSync} from 'node:fs';

export function readTexts(file) {
  const bytes = readFileSync(file);
  if (bytes.some(byte => byte > 0x7e || (byte < 0x20 && byte !== 0x0a)))
    throw new Error(`${file}: a byte other than printable ASCII`);
  const texts = {};
  bytes.toString('latin1').split('\n').forEach((line, at) => {
    if (line === '' || line.startsWith('#'))
      return;
    const found = /^([a-z]+) "((?:[^"\\]|\\n|\\\\|\\"|\\x[0-9a-fA-F]{2})*)"$/.exec(line);
    if (!found || found[1] in texts)
      throw new Error(`${file}:${at + 1}: not a name and a text in quotes, or a name again`);
    texts[found[1]] = Buffer.from(found[2].replace(/\\(n|\\|"|x..)/g, (escape, what) =>
        what === 'n' ? '\n' : what[0] === 'x' ? String.fromCharCode(parseInt(what.slice(1), 16)) :
        what), 'latin1');
  });
  return texts;
}
