// Builds data/words.txt from SCOWL's word lists; run through tools/make_words, which
// fetches the pinned profanity filter first.
//
// Usage: node make_words.mjs SCOWL_DIR CUSS_INDEX_JS DATA_DIR WORDS_OUT OFFENSIVE_OUT SPELLINGS_OUT
//
// WORDS_OUT is the American list; SPELLINGS_OUT names every word whose spellings are not all
// five, with them and, for a word American English spells another way, its American form and
// its level.
//
// Every entry is counted under the first rule that drops it, so the counts add up to the
// entries read.
import {readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

const [scowlDir, cussPath, dataDir, wordsOut, offensiveOut, spellingsOut] = process.argv.slice(2);
const showDropped = process.env.MAKE_WORDS_SHOW_DROPPED === '1';

const CATEGORIES = ['english-words', 'american-words'];
const SIZES = [10, 20, 35, 40, 50];
// Each spelling is the shared English list and that country's own, at the same sizes; the names
// and their order are the ones tambrel-words and the database use.
const SPELLINGS = [
  ['us', 'american-words'], ['gb', 'british-words'], ['gb-ize', 'british_z-words'],
  ['ca', 'canadian-words'], ['au', 'australian-words'],
];
// Lists whose entries are never words to hand out, at whatever size or spelling.
const NOT_WORDS = /-(abbreviations|contractions)\.\d+$|^special-roman-numerals\.\d+$/;

const fail = (message) => {
  console.error(`make_words: ${message}`);
  process.exit(1);
};

// Debian ships the lists in UTF-8, upstream SCOWL in ISO-8859-1: take whichever decodes,
// so accented words come through either way.
const encodings = new Map();
const readList = (name, counted = false) => {
  const bytes = readFileSync(join(scowlDir, name));
  let text, encoding;
  try {
    text = new TextDecoder('utf-8', {fatal: true}).decode(bytes);
    encoding = bytes.every((b) => b < 0x80) ? 'ASCII' : 'UTF-8';
  } catch {
    text = new TextDecoder('latin1').decode(bytes);
    encoding = 'ISO-8859-1';
  }
  if (counted) encodings.set(encoding, (encodings.get(encoding) ?? 0) + 1);
  return text.split(/\r?\n/).map((line) => line.trim().normalize('NFC')).filter(Boolean);
};

// A committed list: one or more words a line, "#" starts a comment.
const readKept = (name) =>
  new Set(readFileSync(join(dataDir, name), 'utf8').split('\n')
    .flatMap((line) => line.replace(/#.*/, '').split(/\s+/)).filter(Boolean));

const entries = CATEGORIES.flatMap((c) => SIZES.map((s) => `${c}.${s}`))
  .flatMap((name) => readList(name, true));
const notWords = new Set(readdirSync(scowlDir).filter((n) => NOT_WORDS.test(n)).sort()
  .flatMap((name) => readList(name)));
const twoLetter = readKept('words-two-letter.txt');
const allowed = readKept('words-allowed.txt');

const {cuss} = await import(pathToFileURL(cussPath).href);
const rating = (w) => (Object.hasOwn(cuss, w) ? cuss[w] : -1);
// A word cuss does not rate itself goes with the word it is the plural of, but only a real
// plural: "assess" is not "asses" + "s", and "prices" is "price" + "s", not "pric" + "es".
// `known` is the spelling's own entries.
const flaggedStem = (w, known) => {
  if (w.endsWith('es') && rating(w.slice(0, -2)) >= 1 && !known.has(w.slice(0, -1))) {
    return w.slice(0, -2);
  }
  if (w.endsWith('s') && !w.endsWith('ss') && rating(w.slice(0, -1)) >= 1) return w.slice(0, -1);
  return null;
};
const offensive = (w, known) => rating(w) >= 1 || (rating(w) < 0 && flaggedStem(w, known) !== null);
// An allowed word keeps its plural too.
const isAllowed = (w, known) =>
  allowed.has(w) || (rating(w) < 0 && allowed.has(flaggedStem(w, known)));

const rules = [
  ['possessive \'s form', (w) => w.endsWith("'s")],
  ['upper case, digit, apostrophe or other non-letter', (w) => !/^\p{Ll}+$/u.test(w)],
  ['abbreviation, contraction or Roman numeral in SCOWL', (w) => notWords.has(w)],
  ['one letter other than "a"', (w) => [...w].length === 1 && w !== 'a'],
  ['two letters, not on the keep list', (w) => [...w].length === 2 && !twoLetter.has(w)],
  ['offensive by cuss, not on the allow-list', (w, k) => offensive(w, k) && !isAllowed(w, k)],
];
// Every spelling's list is judged by the same rules, in the same order.
const judge = (listed) => {
  const known = new Set(listed);
  const dropped = rules.map(() => []);
  const kept = new Set();
  let duplicates = 0;
  for (const word of listed) {
    const rule = rules.findIndex(([, drops]) => drops(word, known));
    if (rule >= 0) dropped[rule].push(word);
    else if (kept.has(word)) duplicates++;
    else kept.add(word);
  }
  return {known, dropped, kept, duplicates};
};
const {known, dropped, kept, duplicates} = judge(entries);
const kind = (w) =>
  (rating(w) >= 1 ? `rated ${rating(w)}` : `plural of ${flaggedStem(w, known)}`);

// The committed lists stay honest: each of their words must be one the rules reach.
const reaching = (list, name, ok) => {
  const stale = [...list].filter((w) => !ok(w));
  if (stale.length) fail(`${name} holds words the rules never reach: ${stale.join(' ')}`);
};
reaching(twoLetter, 'words-two-letter.txt', (w) => kept.has(w) && [...w].length === 2);
reaching(allowed, 'words-allowed.txt', (w) => kept.has(w) && offensive(w, known));

// Byte order of the UTF-8 text, the order `LC_ALL=C sort` gives.
const byteOrder = (a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b));
const lines = (words) => [...words].sort(byteOrder).map((w) => `${w}\n`).join('');
writeFileSync(wordsOut, lines(kept));
// The words the shipped list must never hold, for the word-list test to read offline.
writeFileSync(offensiveOut, lines(Object.keys(cuss).filter(
  (w) => cuss[w] === 2 && /^\p{Ll}+$/u.test(w) && !allowed.has(w))));

// The other spellings: the shared list read again (it is small) with each country's own.
const spellingSets = SPELLINGS.map(([, category], i) => (i === 0 ? kept : judge(
  ['english-words', category].flatMap((c) => SIZES.map((s) => `${c}.${s}`))
    .flatMap((name) => readList(name))).kept));
const union = new Set(spellingSets.flatMap((set) => [...set]));
// A word of the other spellings' own is as common as the smallest size list of theirs that holds
// it, level 1 (size 10) to 5 (size 50), as make_word_info counts the American words.
const ownLevel = new Map();
SIZES.forEach((size, i) => SPELLINGS.slice(1).forEach(([, category]) => {
  for (const word of readList(`${category}.${size}`)) if (!ownLevel.has(word)) ownLevel.set(word, i + 1);
}));

// How American English spells a word the other spellings spell their way: the regular
// correspondences, then the exceptions of spelling-exceptions.txt, each a replacement of one
// occurrence, tried in that order and up to three at once ("manoeuvres": oe, then re); a form
// counts only when the American list holds it.
const CORRESPONDENCES = [
  ['our', 'or'], ['is', 'iz'], ['ys', 'yz'], ['re', 'er'], ['red', 'ered'], ['ring', 'ering'],
  ['ogue', 'og'], ['ae', 'e'], ['oe', 'e'], ['ll', 'l'], ['l', 'll'],
  ...[...readFileSync(join(dataDir, 'spelling-exceptions.txt'), 'utf8').split('\n')]
    .map((line) => line.replace(/#.*/, '').trim().split(/\s+/)).filter((f) => f.length === 2),
];
const americanOf = (word) => {
  let forms = [word];
  const seen = new Set(forms);
  for (let depth = 0; depth < 3; depth++) {
    const next = [];
    for (const form of forms) {
      for (const [from, to] of CORRESPONDENCES) {
        for (let at = form.indexOf(from); at >= 0; at = form.indexOf(from, at + 1)) {
          const changed = form.slice(0, at) + to + form.slice(at + from.length);
          if (kept.has(changed)) return changed;
          if (!seen.has(changed)) next.push(changed), seen.add(changed);
        }
      }
    }
    forms = next;
  }
  return '';
};
const differing = [...union].filter((w) => !spellingSets.every((set) => set.has(w)))
  .sort(byteOrder);
const withoutAmerican = [];
writeFileSync(spellingsOut, differing.map((w) => {
  const names = SPELLINGS.filter((_, i) => spellingSets[i].has(w)).map(([name]) => name);
  const american = kept.has(w) ? '' : americanOf(w);
  if (!kept.has(w) && !american) withoutAmerican.push(w);
  return `${w}\t${names.join(',')}\t${american}\t${kept.has(w) ? '' : ownLevel.get(w)}\n`;
}).join(''));

const fmt = (n) => n.toLocaleString('en-US');
const encoded = [...encodings].map(([e, n]) => `${n} ${e}`).join(', ');
console.error(`make_words: read ${fmt(entries.length)} entries from ${CATEGORIES.length * SIZES.length} ` +
  `lists (${encoded}); ${fmt(notWords.size)} entries in the lists of non-words`);
rules.forEach(([name], i) => console.error(`make_words: dropped ${fmt(dropped[i].length)}: ${name}`));
console.error(`make_words: dropped ${fmt(duplicates)} duplicates`);
const allowedKept = [...kept].filter((w) => offensive(w, known)).length;
console.error(`make_words: kept ${fmt(twoLetter.size)} two-letter words, ` +
  `${fmt(allowedKept)} allowed words cuss would drop`);
console.error(`make_words: wrote ${fmt(kept.size)} words`);
SPELLINGS.forEach(([name], i) => console.error(`make_words: ${name}: ${fmt(spellingSets[i].size)} ` +
  `words, ${fmt([...spellingSets[i]].filter((w) => !kept.has(w)).length)} not American`));
console.error(`make_words: ${fmt(differing.length)} words not in every spelling, ` +
  `${fmt(withoutAmerican.length)} of the others' with no American form found`);
if (showDropped) {
  for (const w of dropped[4]) console.log(`two-letter\t${w}`);
  for (const w of dropped[5]) console.log(`offensive\t${w}\t${kind(w)}`);
  for (const w of [...kept].filter((w) => offensive(w, known))) console.log(`allowed\t${w}\t${kind(w)}`);
  for (const w of withoutAmerican) console.log(`no-american\t${w}`);
}
