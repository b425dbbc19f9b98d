// A frame mixes marks copied from their stamps with marks drawn anew, which set the canvas's alpha,
// transform and clip for themselves: each shows what drawing it anew shows, whatever came before.

import assert from 'node:assert/strict';
import test from 'node:test';

import { openCanvasPage } from './canvas_page.js';

const [WIDTH, HEIGHT] = [200, 120];
const FRAMES = 4; // Enough for stamps to be wanted, made and shown.

// Boxes on whole pixels, so that copies and drawing anew put their edges alike.
const plate = (x, y, width, height, color, more = {}) => ({
  box: [x, y, width, height],
  radius: 8,
  color,
  ...more,
});
const SHADOW = plate(20, 26, 120, 60, [0.2, 0.1, 0.4, 1]);
const FACE = plate(20, 20, 120, 60, [1, 0.8, 0.3, 1]);
const BADGE = plate(120, 10, 30, 30, [0.9, 0.3, 0.2, 1]);
const APART = plate(160, 80, 30, 30, [0.3, 0.7, 0.3, 1]);
// Drawn anew: a plain box is one fill, and this one is set in a space twice as large.
const STRIPE = plate(5, 22, 90, 5, [0.1, 0.5, 0.9, 1], { radius: 0, scale: 2 });

test('marks copied from their stamps show what they show drawn anew, among others', async (t) => {
  const page = await openCanvasPage(t, WIDTH, HEIGHT);
  await page.evaluate((frames) => {
    const { Painter, canvas, context, boxes, idle } = window.painting;
    window.settle = (plates) => {
      const painter = new Painter(canvas, () => {}, new AbortController().signal);
      const shown = [];
      for (let frame = 0; frame < frames; frame++) {
        painter.paint(boxes(plates), '');
        shown.push([...context.getImageData(0, 0, canvas.width, canvas.height).data]);
        idle();
      }
      return { anew: shown[0], last: shown.at(-1) };
    };
  }, FRAMES);

  // Each case with a pixel that shows one box's own color, whatever the others left in the state.
  const cases = {
    'a fading box, then opaque ones': [[{ ...SHADOW, opacity: 0.5 }, FACE, BADGE], [80, 50, FACE]],
    'a box drawn anew in its own space, between copies': [
      [SHADOW, STRIPE, FACE, APART],
      [175, 95, APART],
    ],
    'a clipped box between copies': [
      [SHADOW, { ...FACE, clip: [20, 20, 60, 60] }, BADGE],
      [110, 50, SHADOW],
    ],
  };
  for (const [name, [plates, [x, y, { color }]]] of Object.entries(cases)) {
    const found = await page.evaluate((plates) => settle(plates), plates);
    let off = 0;
    for (let at = 0; at < found.anew.length; at++) {
      if (Math.abs(found.anew[at] - found.last[at]) > 8) off++;
    }
    assert.ok(off <= 12, `${name}: ${off} channels differ from drawing each anew`);
    const at = 4 * (y * WIDTH + x);
    const shown = found.last.slice(at, at + 3);
    const expected = color.slice(0, 3).map((channel) => Math.round(channel * 255));
    assert.ok(
      shown.every((channel, index) => Math.abs(channel - expected[index]) <= 2),
      `${name}: ${shown} at ${x}, ${y}, not ${expected}`,
    );
  }
});

test('what the opaque mask of a change of screen hides is stamped from its first frame', async (t) => {
  const page = await openCanvasPage(t, WIDTH, HEIGHT);
  const sheet = { box: [0, 0, WIDTH, HEIGHT], color: [1, 1, 1, 1] };
  const mask = { ...sheet, coversScreen: true };
  const overs = [sheet, { ...mask, opacity: 0.5 }, mask];
  const copies = await page.evaluate(
    ([face, overs]) => {
      const { Painter, canvas, context, boxes } = window.painting;
      const { drawImage } = context;
      let copied = 0;
      context.drawImage = function (...values) {
        copied++;
        return drawImage.apply(this, values);
      };
      return overs.map((over) => {
        const painter = new Painter(canvas, () => {}, new AbortController().signal);
        copied = 0;
        painter.paint(boxes([face, over]), '');
        return copied;
      });
    },
    [FACE, overs],
  );
  // An opaque box over all of the screen that is not the mask may be shown for long: its first
  // frame does not pay for stamps; nor does one that a fading mask lets show through.
  assert.deepEqual(copies, [0, 0, 1]);
});
