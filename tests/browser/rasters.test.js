// The painter's rasters outside a page: a frame makes new ones within its budget, and a picture
// shown from a raster of another size meanwhile gets its own, and a repaint, once the page is idle.

import assert from 'node:assert/strict';
import test from 'node:test';

import { Rasters } from '../../build/web/site/platform/rasters.js';

const PLAIN = { tint: { r: 255, g: 255, b: 255 }, flat: false, gray: false };

/** Canvases whose drawing of a picture takes `drawMs`, and the idle callbacks that are due. */
function fakePage(drawMs) {
  const page = { drawn: 0, idle: [] };
  const context = (canvas) => ({
    canvas,
    scale() {},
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

test('a picture that has arrived has a raster to stand in for its first size', () => {
  const page = fakePage(10);
  let repaints = 0;
  const rasters = new Rasters(() => repaints++);
  const [small, large] = [picture(), picture(1600, 800)];
  rasters.prepare(small);
  rasters.prepare(large);
  assert.equal(page.drawn, 2);

  rasters.beginFrame(0);
  assert.deepEqual(size(rasters.get(small, PLAIN, 200, 200, false)), [100, 100]);
  assert.deepEqual(size(rasters.get(large, PLAIN, 700, 350, false)), [512, 256]);
  // A tinted picture is not shown in the plain one's colors.
  const gray = { ...PLAIN, gray: true };
  assert.deepEqual(size(rasters.get(small, gray, 200, 200, false)), [200, 200]);
  assert.equal(page.drawn, 3);

  page.runIdle(1000);
  assert.equal(page.drawn, 5);
  assert.equal(repaints, 1);
  rasters.beginFrame(0);
  assert.deepEqual(size(rasters.get(large, PLAIN, 700, 350, false)), [700, 350]);
});
