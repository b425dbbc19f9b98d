// Where a frame's marks leave part of the damage unpainted, that part is black: never what the last
// frame left there. A first mark that hides all of the damage spares the frame that fill.

import assert from 'node:assert/strict';
import test from 'node:test';

import { openCanvasPage } from './canvas_page.js';

const [WIDTH, HEIGHT] = [200, 120];
const BLUE = [0, 0, 1, 1];
const HALF_BLUE = [0, 0, 1, 0.5];
const ALL = [0, 0, WIDTH, HEIGHT];
const LEFT = [0, 0, WIDTH / 2, HEIGHT];

test('what no mark paints is black, not the last frame', async (t) => {
  const page = await openCanvasPage(t, WIDTH, HEIGHT);
  await page.evaluate(() => {
    const { Painter, canvas, context, boxes } = window.painting;
    const everything = [0, 0, canvas.width, canvas.height];
    window.repaint = (mark) => {
      const painter = new Painter(canvas, () => {}, new AbortController().signal);
      painter.paint(boxes([{ box: everything, color: [1, 0, 0, 1] }]), ''); // Red.
      painter.paint(boxes([mark]), '');
      return [...context.getImageData(0, 0, canvas.width, canvas.height).data];
    };
  });

  const cases = {
    'a box over part of the damage': { mark: { box: LEFT, color: BLUE }, blue: 0.5 },
    'a box over all of it, clipped to part': {
      mark: { box: ALL, color: BLUE, clip: LEFT },
      blue: 0.5,
    },
    'a box over all of it with rounded corners': {
      mark: { box: ALL, color: BLUE, radius: 30 },
      blue: 0.96,
    },
    'a see-through box over all of it': { mark: { box: ALL, color: HALF_BLUE }, blue: 1 },
    'an opaque box over all of it': { mark: { box: ALL, color: BLUE }, blue: 1 },
  };
  for (const [name, { mark, blue }] of Object.entries(cases)) {
    const pixels = await page.evaluate((mark) => repaint(mark), mark);
    let [left, tinted] = [0, 0];
    for (let at = 0; at < pixels.length; at += 4) {
      if (pixels[at] > 8) left++;
      if (pixels[at + 2] > 64) tinted++;
    }
    assert.equal(left, 0, `${name}: ${left} pixels still show the last frame`);
    const share = tinted / (WIDTH * HEIGHT);
    assert.ok(Math.abs(share - blue) < 0.02, `${name}: ${share} of it blue`);
  }
});
