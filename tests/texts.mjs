// The texts that the node tests and the benchmark hold the program and
// the page to, from the files that keep them: the program's (texts.txt)
// as the page shows them, its Latin-1 bytes as characters, and the
// page's own (web/texts.txt), from its UTF-8.
import {readTexts} from '../web/texts.mjs';

const program = readTexts(new URL('texts.txt', import.meta.url));
const page = readTexts(new URL('../web/texts.txt', import.meta.url));

// The question, the prompt, the two hints and the congratulation.
export const Q = program.question.toString('latin1');
export const P = program.prompt.toString('latin1');
export const FAR = program.farther.toString('latin1');
export const NEAR = program.nearer.toString('latin1');
export const WON = program.right.toString('latin1');
// The label of the field for a guess, and the Content-Security-Policy
// that the page needs at the least.
export const LABEL = page.label.toString('utf8');
export const POLICY = page.policy.toString('utf8');
