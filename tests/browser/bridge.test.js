// The app calls the page's services through the bridge, which keeps its lists from call to call.

import assert from 'node:assert/strict';
import test from 'node:test';

import { Bridge } from '../../web/platform/bridge.js';

test('the bridge hands a method its arguments and takes its results, in every case', () => {
  let inner;
  const services = {
    math: { add: (a, b) => a + b, pair: () => ['pointer', 2], none: () => undefined },
    nested: {
      // A method that calls the app, which calls the bridge in turn.
      outer(value) {
        bridge.push(5);
        inner = [bridge.invoke('math.pair'), [...bridge.results]];
        return value * 2;
      },
    },
    broken: { fail: () => assert.fail('no way') },
  };
  const bridge = new Bridge(services);
  const call = (name, ...values) => {
    for (const value of values) bridge.push(value);
    return [bridge.invoke(name), [...bridge.results]];
  };
  assert.deepEqual(call('math.add', 2, 3), [1, [5]]);
  assert.deepEqual(call('math.add', 4, 6), [1, [10]], 'the last arguments are gone');
  const pointer = new TextEncoder().encode('pointer');
  assert.deepEqual(call('math.pair'), [2, [pointer, 2]]);
  assert.deepEqual(call('math.none', 1), [0, []]);
  assert.deepEqual(call('nested.outer', 21), [1, [42]]);
  assert.deepEqual(inner, [2, [pointer, 2]]);
  const [failed, [message]] = call('broken.fail', 1);
  assert.equal(failed, -1);
  assert.equal(new TextDecoder().decode(message), 'broken.fail: no way');
  assert.deepEqual(call('math.add', 1, 1), [1, [2]]);

  const long = 'ã'.repeat(400);
  for (const words of [long, `${long}!`, long]) {
    bridge.pushText(new TextEncoder().encode(words));
    const [count, [sum]] = call('math.add', '');
    assert.equal(count, 1);
    assert.equal(new TextDecoder().decode(sum), words, 'a long text is read anew when it changes');
  }
});
