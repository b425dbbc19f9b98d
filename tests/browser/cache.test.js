// The caches of stamps and rasters forget what was least recently used, once over their budget.

import assert from 'node:assert/strict';
import test from 'node:test';

import { Cache } from '../../web/platform/cache.js';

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
