// Boxes and texts are painted from pixels made once: those must be what drawing them anew gives.

import assert from 'node:assert/strict';
import test from 'node:test';

import { startServer } from './demo_server.js';
import { LAPTOP, openBrowser } from './player.js';

const color = (r, g, b, alpha = 1) => ({ r, g, b, alpha });
const WHITE = color(255, 255, 255);

// Upright boxes arrive with their edges between pixels.
const BOX = {
  box: { x: 10.5, y: 4.25, width: 60, height: 30 },
  transform: [2, 0, 0, 2, 3, 1.5],
  zooming: 0,
  opacity: 1,
  shape: {
    kind: 'box',
    radius: 8,
    top: color(250, 200, 90),
    bottom: color(200, 80, 40, 0.8),
    borderWidth: 3,
    border: WHITE,
  },
};

const TEXT = {
  box: { x: 0, y: -30, width: 120, height: 40 },
  transform: [1.5, 0, 0, 1.5, 14, 70],
  zooming: 0,
  opacity: 1,
  shape: {
    kind: 'text',
    text: 'Çág jÿ!',
    font: 1,
    size: 30,
    color: color(60, 40, 140),
    outlineWidth: 0,
    outline: WHITE,
  },
};

const OUTLINED = {
  ...TEXT,
  transform: [2, 0, 0, 2, 6, 80],
  shape: { ...TEXT.shape, font: 0, outlineWidth: 3, outline: color(255, 240, 200, 0.9) },
};

const recolored = (mark, change) => ({ ...mark, shape: { ...mark.shape, ...change } });

/** The page's canvas functions, with the fonts loaded. */
async function openPage(t) {
  const [server, player] = await Promise.all([startServer(t), openBrowser(t, LAPTOP)]);
  await player.page.goto(server.loginPage);
  await player.page.evaluate(async () => {
    const [{ Sprites }, shapes, { loadFonts }, { createSurface }] = await Promise.all(
      ['sprites', 'shapes', 'fonts', 'canvas'].map((name) => import(`/platform/${name}.js`)),
    );
    await loadFonts();
    const sprites = new Sprites();
    const pixels = (paint) => {
      const context = createSurface(200, 120);
      paint(context);
      return context.getImageData(0, 0, 200, 120).data;
    };
    window.sprites = {
      /** The stamps of marks painted one after another, or null where a mark is drawn anew. */
      stamps: (marks) => marks.map((mark) => sprites[mark.shape.kind](mark)),
      /**
       * The stamp of a mark shown before, in a frame that has spent `ms` on other things, of the
       * time for stamps that it has, `budget` if given.
       */
      late(mark, ms, budget = undefined) {
        sprites.startFrame(budget);
        for (const end = performance.now() + ms; performance.now() < end; );
        return sprites[mark.shape.kind](mark);
      },
      /** The stamp of a mark in a frame that paints it under an opaque cover. */
      covered(mark) {
        sprites.startFrame(10, true);
        return sprites[mark.shape.kind](mark);
      },
      /**
       * Where the mark drawn from its stamp differs from the mark drawn anew: in how many pixels
       * by more than the edges' smoothing varies, and in how many of them ink went missing.
       */
      compare(mark, [x, y] = [0, 0]) {
        const drawn = pixels((context) => {
          context.setTransform(...mark.transform);
          context.translate(x, y);
          shapes[mark.shape.kind](context, mark);
        });
        const [, stamp] = window.sprites.stamps([mark, mark]);
        const stamped = pixels((context) => context.drawImage(stamp.image, stamp.x, stamp.y));
        let [ink, off, lost] = [0, 0, 0];
        for (let at = 0; at < drawn.length; at += 4) {
          const channels = [0, 1, 2, 3].map((channel) => at + channel);
          if (drawn[at + 3] > 0) ink++;
          if (channels.some((index) => Math.abs(drawn[index] - stamped[index]) > 8)) off++;
          if (drawn[at + 3] > 128 && stamped[at + 3] === 0) lost++;
        }
        return { ink, off, lost };
      },
    };
  });
  return player.page;
}

test('a stamp shows what drawing the mark anew shows', async (t) => {
  const page = await openPage(t);
  const cases = {
    'a rounded box with a gradient and a border': [BOX],
    'a text with accents and descenders': [TEXT],
    'an outlined text': [OUTLINED],
    'a text off whole pixels, set on the nearest': [
      { ...TEXT, transform: [1.5, 0, 0, 1.5, 14.6, 69.6] },
      [0.4 / 1.5, 0.4 / 1.5],
    ],
  };
  for (const [name, [mark, shift]] of Object.entries(cases)) {
    const found = await page.evaluate(([m, s]) => sprites.compare(m, s), [mark, shift]);
    assert.ok(found.ink > 300, `${name}: ${found.ink} pixels of ink`);
    assert.ok(found.off <= 6 && found.lost === 0, `${name}: ${JSON.stringify(found)}`);
  }

  // A browser without off-page canvases keeps a canvas of its own for each stamp.
  const kept = await page.evaluate((mark) => {
    delete window.OffscreenCanvas;
    return { ...sprites.compare(mark), kept: sprites.stamps([mark])[0].image.tagName };
  }, recolored(OUTLINED, { text: 'Sem tela' }));
  assert.ok(kept.off <= 6 && kept.lost === 0, JSON.stringify(kept));
  assert.equal(kept.kept, 'CANVAS');
});

test('a stamp is made for a look shown again, not for one that turns or zooms', async (t) => {
  const page = await openPage(t);
  const moved = (mark, by) => {
    const [a, b, c, d, e, f] = mark.transform;
    return { ...mark, transform: [a, b, c, d, e + by, f - by] };
  };
  const cases = [
    [BOX, recolored(BOX, { top: color(250, 200, 91) })],
    [TEXT, recolored(TEXT, { color: color(60, 40, 141) })],
    [OUTLINED, recolored(OUTLINED, { outline: color(255, 240, 200, 1) })],
  ];
  for (const [mark, other] of cases) {
    const found = await page.evaluate((marks) => {
      const [first, stamp, elsewhere, otherFirst, other] = sprites.stamps(marks);
      const same = (one, another) => one.image === another.image;
      return [first, same(stamp, elsewhere), elsewhere.x - stamp.x, otherFirst, same(stamp, other)];
    }, [mark, mark, moved(mark, 7), other, other]);
    assert.deepEqual(found, [null, true, 7, null, false], mark.shape.kind);
  }

  // A frame that is seen makes none, however early; one given the time for it does.
  const made = await page.evaluate(
    (mark) => [
      sprites.stamps([mark])[0],
      sprites.late(mark, 0),
      sprites.late(mark, 0, 50) !== null,
    ],
    recolored(TEXT, { text: 'Mais tarde' }),
  );
  assert.deepEqual(made, [null, null, true]);
  // What is painted under a cover is shown when it goes: its stamp is made at once.
  const covered = recolored(TEXT, { text: 'Sob a cortina' });
  assert.notEqual(await page.evaluate((mark) => sprites.covered(mark), covered), null);

  // One that the frame could not finish in its time is made when the page is idle.
  const wide = { ...BOX, box: { ...BOX.box, width: 700, height: 400 } };
  const later = await page.evaluate(async (mark) => {
    const due = [];
    const idle = window.requestIdleCallback;
    window.requestIdleCallback = (work) => due.push(work);
    // Work asked for by the cases above waits for a real idle spell: let that pass first.
    await new Promise((resolve) => idle(resolve));
    const inFrames = [sprites.stamps([mark])[0], sprites.late(mark, 0, 0)];
    const deadline = { didTimeout: false, timeRemaining: () => 1000 };
    for (const work of due.splice(0)) work(deadline);
    return [...inFrames, sprites.late(mark, 0)?.image.width];
  }, wide);
  assert.deepEqual(later, [null, null, 1400]);

  const growing = [1, 2, 3, 4].map((more) => ({ ...BOX, box: { ...BOX.box, width: 60 + more } }));
  const unstamped = [
    growing,
    ...[
      { ...TEXT, zooming: 1 },
      { ...TEXT, transform: [1.2, 0.3, -0.3, 1.2, 10, 50] },
      { ...BOX, transform: [0, 2, -2, 0, 100, 0] },
      recolored(BOX, { radius: 0, borderWidth: 0, bottom: BOX.shape.top }),
    ].map((mark) => [mark, mark, mark]),
  ];
  for (const marks of unstamped) {
    assert.deepEqual(await page.evaluate((m) => sprites.stamps(m), marks), marks.map(() => null));
  }
});
