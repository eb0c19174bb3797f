// The page's benchmark takes its server and its Chromium from here; both
// now live in engines.mjs, with the other engines.
export {serve, launch} from './engines.mjs';
