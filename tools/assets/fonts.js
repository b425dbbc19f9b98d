// The two fonts, cut down to the characters that Portuguese and English need.

import { createRequire } from 'node:module';

import { run } from './run.js';

export const FONTS = {
  interface: createRequire(import.meta.url).resolve(
    '@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf',
  ),
  reading: '/usr/share/fonts/truetype/andika/Andika-Bold.ttf',
};

const SUBSET_OPTIONS = [
  // Basic Latin, Latin-1, dashes, quotes, bullet, ellipsis, arrows and minus.
  '--unicodes=20-7E,A0-FF,2010-2014,2018-201E,2022,2026,2190-2193,2212',
  // No ligatures: a child learning to read must see "fi" as two letters.
  '--layout-features=kern',
  // The names include the fonts' copyright and license.
  '--name-IDs=*',
  '--no-hinting',
];

export function buildFonts(outputs) {
  const subset = ([name, source]) =>
    outputs.make(`assets/fonts/${name}.ttf`, source, async (file) => {
      await run('pyftsubset', [source, ...SUBSET_OPTIONS, `--output-file=${file}`]);
    });
  return Promise.all(Object.entries(FONTS).map(subset));
}
