import assert from 'node:assert/strict';
import test from 'node:test';

import { Pictures } from '../../tools/assets/pictures.js';
import { cutPuzzles } from '../../tools/assets/puzzles.js';
import { run } from '../../tools/assets/run.js';
import { Sources } from '../../tools/assets/sources.js';
import { serialize, sizeOf } from '../../tools/assets/svg.js';
import { project, svg } from './project.js';

function picturesOf(t, art) {
  const files = Object.entries(art).map(([path, text]) => [`assets/art/${path}.svg`, text]);
  return new Pictures(
    new Sources(project(t, { 'assets/library.txt': '', ...Object.fromEntries(files) })),
  );
}

/** Paints a picture and returns a function from a point to its [r, g, b, a]. */
async function paint(picture) {
  const [width, height] = sizeOf(picture);
  const png = await run('rsvg-convert', [], serialize(picture));
  const rgba = await run('ffmpeg', ['-i', '-', '-f', 'rawvideo', '-pix_fmt', 'rgba', '-'], png);
  return (x, y) => {
    if (x < 0 || y < 0 || x >= width || y >= height) return [0, 0, 0, 0];
    const offset = 4 * (y * width + x);
    return [...rgba.subarray(offset, offset + 4)];
  };
}

test('embedded pictures keep their own paint, though their ids are the same', async (t) => {
  const square = (color) =>
    svg(`<linearGradient id="a"><stop stop-color="${color}"/></linearGradient>
      <defs><rect id="b" width="10" height="10" fill="url(#a)"/></defs><use xlink:href="#b"/>`);
  const pictures = picturesOf(t, {
    red: square('#f00'),
    blue: square('#00f'),
    both: svg(
      `<g stroke="#0f0" stroke-width="20"><image href="picture:red"/>
        <image href="picture:blue" transform="translate(10)"/></g>`,
      20,
    ),
  });
  const pixel = await paint(pictures.get('both'));
  assert.deepEqual([pixel(5, 5), pixel(15, 5)], [[255, 0, 0, 255], [0, 0, 255, 255]]);
});

test('a strip shows its own quarter of the picture', async (t) => {
  const pictures = picturesOf(t, {
    'Items/flag': svg('<rect x="20" width="10" height="40" fill="#f00"/>', 40),
  });
  const alphas = [];
  for (const number of [1, 2, 3, 4]) {
    const pixel = await paint(pictures.get(pictures.resolve(`flag:${number}`).path));
    alphas.push(pixel(5, 5)[3]);
  }
  assert.deepEqual(alphas, [0, 0, 255, 0]);
});

test('a group shows as many items as it is asked for, and its size does not tell how many', (t) => {
  const pictures = picturesOf(t, { 'Items/dot': svg('<circle cx="5" cy="5" r="5"/>') });
  const itemSizes = new Set();
  for (let count = 1; count <= 10; count++) {
    const group = serialize(pictures.get(pictures.resolve(`dot*${count}`).path));
    assert.equal(new Set(group.match(/<use [^>]*>/g)).size, count);
    if (count <= 9) itemSizes.add(group.match(/<g id="item"><svg [^>]*width="([^"]*)"/)[1]);
  }
  assert.equal(itemSizes.size, 1);
});

test('the six pieces of a puzzle cover it without gaps or overlaps', async (t) => {
  const pictures = picturesOf(t, {
    'Puzzles/1_default': svg('<rect width="900" height="600"/>', 900, 600),
  });
  cutPuzzles(pictures);
  const pieces = await Promise.all(
    [1, 2, 3, 4, 5, 6].map((number) => paint(pictures.get(`Puzzles/1_default/${number}`))),
  );
  let inKnobs = 0;
  for (let y = 0; y < 600; y += 3) {
    for (let x = 0; x < 900; x += 3) {
      const alphas = pieces.map(
        (pixel, i) => pixel(x + 70 - 300 * (i % 3), y + 70 - 300 * Math.floor(i / 3))[3],
      );
      const cover = alphas.reduce((sum, alpha) => sum + alpha) / 255;
      assert.ok(Math.abs(cover - 1) < 0.6, `${x}, ${y} is covered ${cover} times`);
      if (alphas[Math.floor(x / 300) + 3 * Math.floor(y / 300)] === 0) inKnobs++;
    }
  }
  assert.ok(inKnobs > 1000, 'the pieces reach into their neighbors');
});
