// Builds data/cmudict-0.7b.txt from the CMU Pronouncing Dictionary 0.7b as the npm package
// cmu-pronouncing-dictionary exports it; run through tools/make_pronouncing_dictionary, which
// fetches the pinned package first.
//
// Usage: node make_pronouncing_dictionary.mjs PACKAGE_INDEX_JS OUT
//
// OUT: one word a line in byte order, `word TAB pronunciation;pronunciation...`, each
// pronunciation as the dictionary writes it (ARPAbet, stress 0, 1 or 2 on every vowel) and in
// its order ("word", "word(2)", ...). Every entry is counted under the first rule that drops
// it, so the counts add up to the entries read.
import {writeFileSync} from 'node:fs';
import {pathToFileURL} from 'node:url';

const [indexPath, out] = process.argv.slice(2);
const {dictionary} = await import(pathToFileURL(indexPath).href);

const counts = {read: 0, marked: 0, notLetters: 0, kept: 0};
const said = new Map();
for (const [entry, value] of Object.entries(dictionary)) {
  ++counts.read;
  const [, word, counter] = entry.match(/^(.*?)(?:\((\d+)\))?$/);
  // A comment marks a name, an abbreviation or a foreign word ("fine(2)  F IH1 N AH0 # org,
  // irish", "hiv ... # abbrev"): none of them a reading of the English word so spelled.
  if (value.includes('#')) {
    ++counts.marked;
    continue;
  }
  // Possessives, contractions, hyphenated compounds, abbreviations with dots: the word list
  // holds only letters, and a word to rhyme with is a word.
  if (!/^[a-z]+$/.test(word)) {
    ++counts.notLetters;
    continue;
  }
  ++counts.kept;
  if (!said.has(word)) said.set(word, []);
  said.get(word).push([Number(counter ?? 1), value.trim().split(/\s+/).join(' ')]);
}

// Byte order of the UTF-8 text, the order `LC_ALL=C sort` gives.
const byteOrder = (a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b));
const lines = [...said.keys()].sort(byteOrder).map((word) => {
  const ordered = said.get(word).sort((a, b) => a[0] - b[0]).map(([, p]) => p);
  return `${word}\t${ordered.join(';')}\n`;
});
writeFileSync(out, lines.join(''));
console.error(`make_pronouncing_dictionary: ${counts.read} entries read; dropped ` +
  `${counts.marked} marked as a name, abbreviation or foreign word, ${counts.notLetters} ` +
  `not of the letters a to z alone; ${counts.kept} kept, ${lines.length} words`);
