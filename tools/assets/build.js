// Turns assets/ and content/ into everything that the players load: build/assets/ and
// build/content/. Usage: node tools/assets/build.js [PROJECT_FOLDER]

import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { compileContent } from './content.js';
import { FONTS, buildFonts } from './fonts.js';
import { buildIntro } from './intro.js';
import { Outputs } from './outputs.js';
import { LIBRARY_FILE, Pictures } from './pictures.js';
import { cutPuzzles } from './puzzles.js';
import { buildSounds } from './sounds.js';
import { SourceError, Sources } from './sources.js';
import { serialize, sizeOf } from './svg.js';

const TOOLS = path.dirname(fileURLToPath(import.meta.url));

async function build(root) {
  const sources = new Sources(root);
  const outputs = new Outputs(path.join(root, 'build'), {
    folders: ['assets', 'content'],
    sources: [path.join(root, 'assets'), path.join(root, 'content')],
    tools: [TOOLS, LIBRARY_FILE, ...Object.values(FONTS)],
  });
  if (outputs.upToDate()) return 'up to date';

  const pictures = new Pictures(sources);
  cutPuzzles(pictures);
  const { catalogue, bundle } = compileContent(sources, pictures);
  const [sounds] = await Promise.all([
    buildSounds(sources, outputs),
    buildFonts(outputs),
    buildIntro(pictures, outputs),
  ]);

  const sizes = {};
  for (const [name, picture] of pictures.all()) {
    outputs.write(`assets/pictures/${name}.svg`, serialize(picture));
    sizes[name] = sizeOf(picture);
  }
  outputs.write('assets/manifest.json', JSON.stringify({ pictures: sizes, sounds }));
  outputs.write('assets/catalogue.json', JSON.stringify(catalogue));
  outputs.write('content/content.vendle', JSON.stringify(bundle));
  outputs.finish();

  const count = (table) => Object.keys(table).length;
  return `${count(sizes)} pictures, ${count(sounds)} sounds, ${catalogue.length} activities`;
}

try {
  console.log(`assets: ${await build(path.resolve(process.argv[2] ?? `${TOOLS}/../..`))}`);
} catch (error) {
  if (!(error instanceof SourceError)) throw error;
  console.error(`assets: ${error.message}`);
  process.exitCode = 1;
}
