// A polygon that only scrolls is painted from pixels made once, set on whole pixels as it is when
// drawn anew, so that the pieces of one long shape meet the same either way.

import assert from 'node:assert/strict';
import test from 'node:test';

import { startServer } from './demo_server.js';
import { LAPTOP, openBrowser } from './player.js';

/** A wavy band, as x and y in turn, and the box around it. */
function band(from, to, step = 10) {
  const [upper, lower] = [[], []];
  for (let x = from; x <= to; x += step) {
    const y = 40 + 12 * Math.sin(x / 15);
    upper.push(x, y - 14);
    lower.unshift(x, y + 14);
  }
  const corners = [...upper, ...lower];
  const ys = corners.filter((_, at) => at % 2 === 1);
  const [top, bottom] = [Math.min(...ys), Math.max(...ys)];
  return { corners, box: { x: from, y: top, width: to - from, height: bottom - top } };
}

const polygon = ({ corners, box }, transform, color = { r: 200, g: 90, b: 40, alpha: 1 }) => ({
  box,
  transform,
  zooming: 0,
  opacity: 1,
  shape: { kind: 'polygon', corners, color },
});

async function openPage(t) {
  const [server, player] = await Promise.all([startServer(t), openBrowser(t, LAPTOP)]);
  await player.page.goto(server.loginPage);
  await player.page.evaluate(async () => {
    const [{ Sprites }, { paintShape }, { createSurface }] = await Promise.all(
      ['sprites', 'painter', 'canvas'].map((name) => import(`/platform/${name}.js`)),
    );
    const sprites = new Sprites();
    const revive = (mark) => ({
      ...mark,
      shape: { ...mark.shape, corners: new Float32Array(mark.shape.corners) },
    });
    const pixels = (paint) => {
      const context = createSurface(200, 120);
      paint(context);
      return context.getImageData(0, 0, 200, 120).data;
    };
    window.polygons = {
      stamps: (marks) =>
        marks.map((mark) => {
          const stamp = sprites.polygon(revive(mark));
          return stamp && { x: stamp.x, y: stamp.y, image: stamp.image };
        }),
      /**
       * Pixels that differ, by more than smoothing varies, between marks drawn anew and stamped,
       * in this frame or, if `late`, when the page is idle.
       */
      async compare(marks, late = false) {
        const drawn = pixels((context) => {
          for (const mark of marks) paintShape(context, revive(mark));
        });
        const due = [];
        if (late) {
          const idle = window.requestIdleCallback;
          window.requestIdleCallback = (work) => due.push(work);
          // Work asked for before waits for a real idle spell: let that pass first.
          await new Promise((resolve) => idle(resolve));
        }
        const stamps = marks.map((mark) => {
          const shown = revive(mark);
          sprites.polygon(shown);
          if (!late) return sprites.polygon(shown);
          // A frame without the time leaves the stamp to an idle spell.
          sprites.startFrame(0);
          sprites.polygon(shown);
          for (const work of due.splice(0)) work({ didTimeout: false, timeRemaining: () => 1000 });
          sprites.startFrame();
          return sprites.polygon(shown);
        });
        const stamped = pixels((context) => {
          for (const { image, x, y } of stamps) context.drawImage(image, x, y);
        });
        let [ink, off] = [0, 0];
        for (let at = 0; at < drawn.length; at += 4) {
          if (drawn[at + 3] > 0) ink++;
          const channels = [0, 1, 2, 3].map((channel) => at + channel);
          if (channels.some((index) => Math.abs(drawn[index] - stamped[index]) > 8)) off++;
        }
        return { ink, off };
      },
    };
  });
  return player.page;
}

test('a polygon drawn from its stamp is the polygon drawn anew, pieces and all', async (t) => {
  const page = await openPage(t);
  const transform = [1.5, 0, 0, 1.5, 10.4, 9.7];
  const whole = polygon(band(0, 110), transform);
  const cases = {
    'one band off whole pixels': { marks: [whole] },
    'a band in two pieces that overlap': {
      marks: [polygon(band(0, 60), transform), polygon(band(50, 110), transform)],
    },
    'a band stamped when the page is idle': {
      marks: [polygon(band(0, 110), transform, { r: 40, g: 90, b: 200, alpha: 1 })],
      late: true,
    },
  };
  for (const [name, { marks, late }] of Object.entries(cases)) {
    const found = await page.evaluate(([m, l]) => polygons.compare(m, l), [marks, late]);
    assert.ok(found.ink > 3000, `${name}: ${found.ink} pixels of ink`);
    assert.ok(found.off <= 4, `${name}: ${JSON.stringify(found)}`);
  }
});

test('a polygon is stamped when shown again or moved, not as it turns or zooms', async (t) => {
  const page = await openPage(t);
  const shape = band(0, 110);
  const mark = polygon(shape, [1, 0, 0, 1, 20.3, 5]);
  const moved = polygon(shape, [1, 0, 0, 1, 27.3, 2]);
  const recolored = polygon(shape, mark.transform, { r: 200, g: 90, b: 41, alpha: 1 });
  const bent = { ...shape, corners: shape.corners.map((v, at) => (at === 5 ? v + 1 : v)) };
  const found = await page.evaluate(
    (marks) => {
      const [first, stamp, elsewhere, ...others] = polygons.stamps(marks);
      const shift = [elsewhere.x - stamp.x, elsewhere.y - stamp.y];
      return [first, elsewhere.image === stamp.image, ...shift, ...others];
    },
    [mark, mark, moved, recolored, polygon(bent, mark.transform)],
  );
  assert.deepEqual(found, [null, true, 7, -3, null, null]);

  // Two polygons whose corners hash alike: the second is not shown from the first one's stamp.
  const zigzag = [];
  for (let corner = 0; corner < 24; corner++) zigzag.push(10 + corner, 20 + (corner % 5));
  const [one, other] = [zigzag.slice(), zigzag.slice()];
  [one[0], other[0], other[5]] = [844 / 256, 3220 / 256, 20.90625];
  const around = { x: 0, y: 20, width: 34, height: 4 };
  const alike = await page.evaluate((marks) => {
    const [, stamp, , otherStamp] = polygons.stamps(marks);
    return [stamp !== null, otherStamp?.image === stamp?.image];
  }, [one, one, other, other].map((corners) => polygon({ corners, box: around }, mark.transform)));
  assert.deepEqual(alike, [true, false], 'a stamp that another polygon made');

  // A piece of confetti has too few corners to be worth a stamp.
  const piece = { corners: [0, 0, 8, 0, 8, 4, 0, 4], box: { x: 0, y: 0, width: 8, height: 4 } };
  for (const changed of [
    { ...mark, zooming: 1 },
    { ...mark, transform: [0.9, 0.3, -0.3, 0.9, 20, 5] },
    polygon(piece, mark.transform),
  ]) {
    const marks = [changed, changed, changed];
    assert.deepEqual(await page.evaluate((m) => polygons.stamps(m), marks), [null, null, null]);
  }
});
