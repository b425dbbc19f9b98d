// The painter's rasters outside a page: a frame makes new ones within its budget, and a picture
// shown from a raster of another size meanwhile gets its own, and a repaint, once the page is idle.

import assert from 'node:assert/strict';
import test from 'node:test';

import { Rasters } from '../../build/web/site/platform/rasters.js';
import { startServer } from './demo_server.js';
import { LAPTOP, openBrowser } from './player.js';

const WHITE = { r: 255, g: 255, b: 255 };
const PLAIN = { kind: 'picture', path: 'a', tint: WHITE, flat: false, gray: false };

/** Canvases whose drawing of a picture takes `drawMs`, and the idle callbacks that are due. */
function fakePage(drawMs) {
  const page = { drawn: 0, idle: [] };
  const context = (canvas) => ({
    canvas,
    scale() {},
    fillRect() {},
    getImageData: (x, y, width, height) => new ImageData(width * height * 4, width, height),
    putImageData() {},
    drawImage(source) {
      if (!source.naturalWidth) return;
      page.drawn++;
      for (const end = performance.now() + drawMs; performance.now() < end; );
    },
  });
  globalThis.document = {
    createElement: () => ({
      getContext() {
        return context(this);
      },
    }),
  };
  globalThis.ImageData = class {
    constructor(data, width, height) {
      Object.assign(this, { data: new Uint8ClampedArray(data), width, height });
    }
  };
  globalThis.requestIdleCallback = (work) => page.idle.push(work);
  page.runIdle = (ms) => {
    const end = performance.now() + ms;
    const deadline = { didTimeout: false, timeRemaining: () => end - performance.now() };
    for (const work of page.idle.splice(0)) work(deadline);
  };
  return page;
}

const picture = (naturalWidth = 100, naturalHeight = 100) => ({ naturalWidth, naturalHeight });
const size = (raster) => [raster.width, raster.height];

test('past its budget, a frame shows a picture from a raster it has, and its own follows', () => {
  const page = fakePage(10);
  let repaints = 0;
  const rasters = new Rasters(() => repaints++);
  const image = picture();
  rasters.beginFrame();
  assert.deepEqual(size(rasters.get(image, PLAIN, 100, 100, false)), [100, 100]);

  rasters.beginFrame();
  assert.deepEqual(size(rasters.get(image, PLAIN, 150, 150, false)), [100, 100]);
  assert.deepEqual(size(rasters.get(image, PLAIN, 160, 160, false)), [100, 100]);
  assert.equal(page.drawn, 1);
  assert.equal(repaints, 0);

  // Only the size last wanted is made, and it is shown from then on.
  page.runIdle(1000);
  assert.equal(page.drawn, 2);
  assert.equal(repaints, 1);
  rasters.beginFrame();
  assert.deepEqual(size(rasters.get(image, PLAIN, 160, 160, false)), [160, 160]);
  assert.equal(page.drawn, 2);
});

test("the budget bounds a frame's new rasters, but a picture that has none gets one", () => {
  const page = fakePage(1);
  const rasters = new Rasters();
  const images = Array.from({ length: 12 }, picture);
  rasters.beginFrame(Infinity);
  for (const image of images) rasters.get(image, PLAIN, 100, 100, false);
  assert.equal(page.drawn, 12);

  rasters.beginFrame();
  const shown = images.map((image) => size(rasters.get(image, PLAIN, 120, 120, false)));
  const made = shown.filter(([width]) => width === 120).length;
  assert.ok(made <= 3, `${made} rasters in one frame`);
  assert.equal(page.drawn, 12 + made);

  const newcomer = picture();
  assert.deepEqual(size(rasters.get(newcomer, PLAIN, 90, 90, false)), [90, 90]);

  // A frame that must be exact, as a captured screen is, makes every raster.
  rasters.beginFrame(Infinity);
  for (const image of images) {
    assert.deepEqual(size(rasters.get(image, PLAIN, 120, 120, false)), [120, 120]);
  }
});

test('a raster is a finished picture where the page can draw off itself, else a canvas', (t) => {
  fakePage(0);
  const finished = { finished: true, width: 50, height: 50 };
  const offPage = (context) =>
    class {
      getContext = () => context && { ...context, drawImage() {}, scale() {} };
      transferToImageBitmap = () => finished;
    };
  t.after(() => delete globalThis.OffscreenCanvas);
  const cases = [
    ['off-page canvases that draw', offPage({}), finished],
    ['off-page canvases that cannot draw', offPage(null), undefined],
    ['no off-page canvases', undefined, undefined],
  ];
  for (const [name, OffscreenCanvas, expected] of cases) {
    globalThis.OffscreenCanvas = OffscreenCanvas;
    const raster = new Rasters().get(picture(), PLAIN, 50, 50, false);
    assert.equal(raster.finished, expected?.finished, name);
  }
});

test('a picture slow to draw is expected to be as slow at a smaller size', () => {
  const page = fakePage(4);
  const rasters = new Rasters();
  const image = picture();
  rasters.prepare(image);
  rasters.beginFrame();
  assert.deepEqual(size(rasters.get(image, PLAIN, 40, 40, false)), [100, 100]);
  page.runIdle(1000);
  assert.equal(page.drawn, 2);
});

test('a picture that has arrived has a raster to stand in for its first size', () => {
  const page = fakePage(10);
  let repaints = 0;
  const rasters = new Rasters(() => repaints++);
  const [small, large] = [picture(), picture(1600, 800)];
  rasters.prepare(small);
  rasters.prepare(large);
  assert.equal(page.drawn, 2);

  rasters.beginFrame(0);
  const standIn = rasters.get(small, PLAIN, 200, 200, false);
  assert.deepEqual(size(standIn), [100, 100]);
  assert.deepEqual(size(rasters.get(large, PLAIN, 700, 350, false)), [512, 256]);
  // A gray picture is not shown in the plain one's colors, but from a gray copy of its stand-in.
  const gray = { ...PLAIN, gray: true };
  const grayStandIn = rasters.get(small, gray, 200, 200, false);
  assert.deepEqual(size(grayStandIn), [100, 100]);
  assert.notEqual(grayStandIn, standIn);
  assert.equal(page.drawn, 2);

  // Its own raster is colored from the plain one's, which the picture is drawn into only once.
  page.runIdle(1000);
  assert.equal(page.drawn, 4);
  assert.equal(repaints, 1);
  rasters.beginFrame(0);
  assert.deepEqual(size(rasters.get(large, PLAIN, 700, 350, false)), [700, 350]);
  // In a look of its own it is colored at the size shown, if smaller: that costs by the pixel.
  const dark = { ...PLAIN, tint: { r: 128, g: 128, b: 128 } };
  assert.deepEqual(size(rasters.get(large, dark, 100, 50, false)), [100, 50]);
});

test('a tinted picture has the colors that multiplying its pixels by the tint gives', async (t) => {
  const [server, player] = await Promise.all([startServer(t), openBrowser(t, LAPTOP)]);
  await player.page.goto(server.loginPage);
  const found = await player.page.evaluate(async () => {
    const { Rasters } = await import('/platform/rasters.js');
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
      <linearGradient id="g"><stop offset="0" stop-color="#f80" stop-opacity="0.3"/>
      <stop offset="1" stop-color="#3af"/></linearGradient>
      <rect width="64" height="64" fill="url(#g)"/><circle cx="32" cy="32" r="20" fill="#9c4"/>
    </svg>`;
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    await image.decode();
    const read = (raster) => {
      const canvas = Object.assign(document.createElement('canvas'), { width: 64, height: 64 });
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(raster, 0, 0);
      return context.getImageData(0, 0, 64, 64).data;
    };
    const rasters = new Rasters();
    const look = (tint, gray) => ({ kind: 'picture', path: 'a', tint, gray, flat: false });
    const plain = read(rasters.get(image, look({ r: 255, g: 255, b: 255 }, false), 64, 64));
    const looks = [
      look({ r: 200, g: 100, b: 50 }, false),
      look({ r: 255, g: 220, b: 120 }, true),
      look({ r: 255, g: 255, b: 255 }, true),
    ];
    const worst = looks.map((shape) => {
      const tinted = read(rasters.get(image, shape, 64, 64));
      const scales = [shape.tint.r, shape.tint.g, shape.tint.b].map((channel) => channel / 255);
      let most = 0;
      for (let at = 0; at < plain.length; at += 4) {
        const [r, g, b, alpha] = plain.subarray(at, at + 4);
        const gray = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const colors = shape.gray ? [gray, gray, gray] : [r, g, b];
        const wanted = colors.map((value, channel) => value * scales[channel]);
        const off = wanted.map((value, channel) => Math.abs(value - tinted[at + channel]));
        // Where the picture is all but clear, its colors hardly show.
        const seen = off.map((by) => (by * alpha) / 255);
        most = Math.max(most, ...seen, Math.abs(alpha - tinted[at + 3]));
      }
      return most;
    });
    // Graying takes no filter of the page's own: adding one has the browser look at it all again.
    return { worst, filters: document.querySelectorAll('filter').length };
  });
  for (const most of found.worst) assert.ok(most <= 3, `off by ${most}`);
  assert.equal(found.filters, 0);
});
