// The loop runs the app's frames at the display's pace, once in each of the display's frames.

import assert from 'node:assert/strict';
import test from 'node:test';

import { Loop } from '../../web/platform/loop.js';

/** A display whose frames `begin` and then `run` their callbacks, on a clock that `pass` moves. */
function fakeDisplay(t) {
  let now = 0;
  let start = 0;
  let callbacks = new Map();
  let nextId = 1;
  const names = ['requestAnimationFrame', 'cancelAnimationFrame', 'performance'];
  const saved = Object.fromEntries(names.map((name) => [name, globalThis[name]]));
  const clock = { now: () => now };
  Object.defineProperty(globalThis, 'performance', { value: clock, configurable: true });
  globalThis.requestAnimationFrame = (callback) => (callbacks.set(nextId, callback), nextId++);
  globalThis.cancelAnimationFrame = (id) => callbacks.delete(id);
  t.after(() => {
    for (const name of names) {
      const value = saved[name];
      Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
    }
  });
  return {
    pass: (ms) => (now += ms),
    begin: () => (start = now),
    /** Runs the callbacks asked for, with the time that their frame began at. */
    run() {
      const due = callbacks;
      callbacks = new Map();
      for (const callback of due.values()) callback(start);
    },
  };
}

test('a frame that an input handler ran is not run again in the display frame that shows it', (t) => {
  const display = fakeDisplay(t);
  const frames = [];
  const loop = new Loop();
  let sleep = 0;
  loop.run((seconds) => (frames.push(seconds), sleep));
  const displayFrame = (ms) => {
    display.pass(ms);
    display.begin();
    display.run();
  };
  displayFrame(0);
  displayFrame(16);
  assert.equal(frames.length, 2);

  // A release handled within a display frame, before its callbacks run.
  display.pass(16);
  display.begin();
  display.pass(2);
  loop.step();
  assert.equal(frames.length, 3);
  display.run();
  assert.equal(frames.length, 3);
  displayFrame(14);
  assert.equal(frames.length, 4);

  // A release handled between two display frames: the next one shows what it painted.
  display.pass(6);
  loop.step();
  displayFrame(10);
  assert.equal(frames.length, 5);
  displayFrame(16);
  assert.equal(frames.length, 6);
  // The frames' seconds still add up to the time that passed.
  assert.ok(Math.abs(frames.reduce((total, seconds) => total + seconds, 0) - 0.08) < 1e-9);

  // After a release that let the app sleep, the next display frame that it asks for runs.
  sleep = 1;
  display.pass(6);
  loop.step();
  sleep = 0;
  loop.wake();
  displayFrame(10);
  assert.equal(frames.length, 8);
  loop.stop();
});
