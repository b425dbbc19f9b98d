// A mark that reaches out of its clip, as a card at the edge of a scrolled row does, is cut at the
// clip: copied only in part from its stamp, as it is clipped when drawn anew.

import assert from 'node:assert/strict';
import test from 'node:test';

import { openCanvasPage } from './canvas_page.js';

const [WIDTH, HEIGHT] = [200, 120];
const BOX = { x: 20.5, y: 20.5, width: 120, height: 60 };

test('a mark is cut at its clip, from its stamp as when drawn anew', async (t) => {
  const page = await openCanvasPage(t, WIDTH, HEIGHT);
  await page.evaluate(() => {
    const { Painter, canvas, context, boxes, idle } = window.painting;
    const { drawImage } = context;
    let cuts = 0;
    context.drawImage = function (...values) {
      if (values.length === 9) cuts++;
      return drawImage.apply(this, values);
    };
    // A rounded box with a border and a gradient.
    const look = { radius: 10, color: [1, 0.8, 0.3, 1], bottom: [0.8, 0.3, 0.1, 1] };
    const rim = { borderWidth: 3, border: [1, 1, 1, 1] };
    window.cut = ({ x, y, width, height }, clip) => {
      // A painter of its own, which has made no stamp yet.
      const painter = new Painter(canvas, () => {}, new AbortController().signal);
      const frame = () => {
        cuts = 0;
        painter.paint(boxes([{ box: [x, y, width, height], clip, ...look, ...rim }]), '');
        return [...context.getImageData(0, 0, canvas.width, canvas.height).data];
      };
      const anew = frame();
      frame(); // Shown again, it is wanted as a stamp, made when the page is idle.
      idle();
      return { anew, stamped: frame(), cuts };
    };
  });

  const cases = {
    'cut on the left and at the top': [60, 10, 200, 45],
    'cut on every side': [45, 35, 70, 30.5],
    'cut off whole pixels': [30.4, 40.6, 80.3, 19.5],
  };
  for (const [name, clip] of Object.entries(cases)) {
    const { anew, stamped, cuts } = await page.evaluate(
      ([box, clip]) => cut(box, clip),
      [BOX, clip],
    );
    assert.equal(cuts, 1, `${name}: copied from its stamp in part`);
    const [left, top] = [Math.round(clip[0]), Math.round(clip[1])];
    const [right, bottom] = [Math.round(clip[0] + clip[2]), Math.round(clip[1] + clip[3])];
    let [inside, strays, off] = [0, 0, 0];
    for (let at = 0; at < anew.length; at += 4) {
      const [x, y] = [(at / 4) % WIDTH, Math.floor(at / 4 / WIDTH)];
      const within = x >= left && x < right && y >= top && y < bottom;
      const inked = stamped[at] + stamped[at + 1] + stamped[at + 2] > 0;
      if (within && inked) inside++;
      if (!within && (inked || anew[at] + anew[at + 1] + anew[at + 2] > 0)) strays++;
      if ([0, 1, 2].some((channel) => Math.abs(anew[at + channel] - stamped[at + channel]) > 8)) {
        off++;
      }
    }
    assert.ok(inside > 500, `${name}: ${inside} pixels inside the clip`);
    assert.equal(strays, 0, `${name}: pixels painted outside the clip`);
    assert.ok(off <= 6, `${name}: ${off} pixels differ between the stamp and the mark drawn anew`);
  }
});
