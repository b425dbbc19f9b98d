// The caches of stamps and rasters forget what was least recently used, once over their budget.

import assert from 'node:assert/strict';
import test from 'node:test';

import { Cache, PictureCache } from '../../web/platform/cache.js';

test('a cache forgets the least recently used values that its budget has no room for', () => {
  const cache = new Cache(10);
  const held = () => ['a', 'b', 'c', 'd', 'e'].filter((key) => cache.get(key) !== undefined);
  cache.set('a', 1, 4);
  cache.set('b', 2, 3);
  cache.set('c', 3, 3);
  assert.equal(cache.get('a'), 1); // Now b is the least recently used, then c.
  cache.set('d', 4, 5);
  assert.deepEqual(held(), ['a', 'd']);
  cache.set('a', 5, 6); // Set anew, it costs anew, and d must go.
  assert.deepEqual(held(), ['a']);
  assert.equal(cache.get('a'), 5);
  cache.set('e', 6, 11);
  assert.deepEqual(held(), ['e'], 'a value over the budget is still kept, alone');
});

test("the painter's cache closes the pictures it forgets, once the frame is over", () => {
  const image = (width, height) => ({
    width,
    height,
    closed: false,
    close() {
      this.closed = true;
    },
  });
  const cache = new PictureCache(100 * 100);
  const [stamp, raster, large] = [image(60, 60), image(50, 50), image(90, 90)];
  cache.keep('stamp', { image: stamp, left: 0, up: 0 });
  cache.keep('raster', raster);
  cache.keep('tiny', image(1, 1));
  cache.keep('large', large);
  assert.deepEqual([cache.get('stamp'), cache.get('raster')], [undefined, undefined]);
  assert.equal(stamp.closed || raster.closed, false, 'the frame may still draw them');
  cache.endFrame();
  assert.deepEqual([stamp.closed, raster.closed, large.closed], [true, true, false]);
  assert.equal(cache.get('large'), large);
  // A canvas, where the browser has no finished pictures, has nothing to close.
  cache.keep('canvas', { width: 100, height: 100 });
  cache.endFrame();
  assert.equal(large.closed, true);
});
