// The painter reads job after job into the same objects: what it reads must still be each job as
// packed, and a shape that it hands out again must look exactly as the one it stands for.

import assert from 'node:assert/strict';
import test from 'node:test';

import { JobReader, unpackJob } from '../../web/platform/marks.js';

const PLACE = { box: [0, 0, 10, 10], transform: [2, 0, 0, 2, 3, 4], clip: [0, 0, 90, 90] };

/** A job as web_painter.cpp packs it, from marks written as `[kind, ...numbers, texts]`. */
function packed(marks) {
  const numbers = [1, 0, 0, 100, 100];
  const texts = [];
  for (const { kind, shape, text, x = 0, opacity = 1 } of marks) {
    const { box, transform, clip } = PLACE;
    numbers.push(kind, x, ...box.slice(1), ...transform, ...clip, x, ...box.slice(1), opacity, 0);
    numbers.push(...shape);
    if (text !== undefined) texts.push(`${text}\0`);
  }
  return [new Float32Array(numbers), texts.join('')];
}

const picture = (path, gray = 0) => ({ kind: 0, text: path, shape: [1, 1, 1, 1, 0, gray] });
const box = (radius, alpha = 1) => ({
  kind: 1,
  shape: [radius, 1, 0.5, 0, alpha, 0.2, 0.3, 0.4, 1, 2, 0, 0, 0, 1],
});
const text = (words, size = 30) => ({
  kind: 2,
  text: words,
  shape: [1, size, 0.1, 0.2, 0.3, 1, 0, 1, 1, 1, 1],
});
const polygon = () => ({ kind: 3, shape: [3, 0, 0, 5, 0, 5, 5, 1, 0, 0, 0.5] });

test('a job is read as it was packed, whatever the job before it held', () => {
  const reader = new JobReader();
  const jobs = [
    [picture('a'), box(4), text('Olá'), polygon(), box(8), text('yo')],
    [box(2), picture('a', 1), box(4, 0.5), text('Olá', 31), { ...polygon(), x: 7 }, text('yo')],
    [text('só')],
    [picture('b'), box(4), text('Olá'), box(8)],
  ];
  for (const marks of jobs) {
    const [numbers, texts] = packed(marks);
    const fresh = unpackJob(numbers, texts);
    assert.deepEqual(reader.read(numbers, texts), fresh);
    assert.equal(fresh.marks.length, marks.length);
  }
});

test('a shape that looks the same is handed out again, and a changed one is new', () => {
  const reader = new JobReader();
  const shapes = (marks) => reader.read(...packed(marks)).marks.map(({ shape }) => shape);
  const [a, round, hello, corners] = shapes([picture('a'), box(4), text('Olá'), polygon()]);
  // A mark that comes first moves the others, which are still found.
  const later = shapes([box(9), picture('a'), box(4), text('Olá'), polygon(), text('Olá', 31)]);
  assert.equal(later[1], a);
  assert.equal(later[2], round);
  assert.equal(later[3], hello);
  assert.notEqual(later[0], round);
  assert.notEqual(later[4], corners, 'corners are lent, so a polygon is always new');
  assert.notEqual(later[5], hello);
  assert.equal(later[5].size, 31);

  const faded = shapes([picture('a', 1), box(9, 0.5), box(4), text('Olá')]);
  assert.notEqual(faded[0], a);
  assert.equal(faded[0].tint, a.tint, 'an unchanged color is shared');
  assert.equal(faded[1].top.alpha, 0.5);
  assert.equal(faded[2], round);
  assert.equal(round.radius, 4);
  assert.equal(round.top.alpha, 1);
});
