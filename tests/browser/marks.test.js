// The painter reads job after job into the same objects: what it reads must still be each job as
// packed, and a shape that it hands out again must look exactly as the one it stands for.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';

import { JobReader, keyOf, unpackJob } from '../../web/platform/marks.js';

const PLACE = { box: [0, 0, 10, 10], transform: [2, 0, 0, 2, 3, 4], clip: [0, 0, 90, 90] };

/** A job as web_painter.cpp packs it, from marks written as `[kind, ...numbers, texts]`. */
function packed(marks) {
  const numbers = [1, 0, 0, 100, 100];
  const texts = [];
  for (const { kind, shape, text, x = 0, opacity = 1 } of marks) {
    const { box, transform, clip } = PLACE;
    const place = [...box.slice(1), ...transform, ...clip, x, ...box.slice(1)];
    numbers.push(kind, x, ...place, opacity, 0, 0);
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

test('a job that the app packed is read with every field of every kind of mark', () => {
  // Packed by tests/platform/packed_job_test.cpp, which checks that the app packs it so.
  const packedByApp = new URL('packed_job.json', import.meta.url);
  const { numbers, texts } = JSON.parse(readFileSync(packedByApp, 'utf8'));
  const { damage, marks } = unpackJob(new Float32Array(numbers), texts);
  const f = Math.fround;
  const rect = (x, y, width, height) => ({ x, y, width, height });
  const color = (r, g, b, alpha) => ({ r, g, b, alpha });
  const [teal, white] = [color(51, 153, 102, 1), color(255, 255, 255, 1)];
  const screen = rect(0, 0, 200, 100);
  const mark = (shape, box, transform, clip, bounds, opacity = 1, more = {}) => ({
    box,
    transform,
    clip,
    bounds,
    opacity,
    zooming: 0,
    coversScreen: 0,
    shape,
    ...more,
  });
  assert.deepEqual(damage, [screen]);
  const read = marks.map((each) => {
    const { corners } = each.shape;
    return corners ? { ...each, shape: { ...each.shape, corners: [...corners] } } : each;
  });
  assert.deepEqual(read, [
    mark(
      { kind: 'picture', path: 'islands/rio', tint: color(255, 153, 51, 1), flat: 0, gray: 1 },
      rect(-10, -5, 20, 10),
      [2, 0, 0, 2, 100, 50],
      screen,
      rect(78, 38, 44, 24),
      0.5,
      { zooming: 1 },
    ),
    mark(
      {
        kind: 'box',
        radius: 6,
        top: white,
        bottom: color(0, 0, 0, 0.5),
        borderWidth: 2,
        border: teal,
      },
      screen,
      [1, 0, 0, 1, 0, 0],
      screen,
      rect(-1, -1, 202, 102),
      1,
      { coversScreen: 1 },
    ),
    mark(
      {
        kind: 'text',
        text: 'Olá, mundo',
        font: 1,
        size: 30,
        color: teal,
        outlineWidth: 3,
        outline: white,
      },
      rect(-4.5, -10.5, 60, 45),
      [1, 0, 0, 1, 20, 70],
      rect(10, 10, 50, 50),
      rect(13.5, 57.5, 47.5, 3.5),
      0.25,
    ),
    mark(
      { kind: 'polygon', corners: [0, 0, 4, 0, 4, 3], color: color(255, 0, 0, 0.75) },
      rect(0, 0, 4, 3),
      [0, -1, 1, 0, 150, 20],
      screen,
      rect(148, 14, 7, 8),
    ),
  ].map((expected) => ({ ...expected, opacity: f(expected.opacity) })));
});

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
  assert.equal(later[4], corners);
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

test('a shape is a value: its corners are its own, and its key tells each field apart', () => {
  const reader = new JobReader();
  const [numbers, texts] = packed([polygon(), text('Olá')]);
  const [corners, hello] = reader.read(numbers, texts).marks.map(({ shape }) => shape);
  const kept = keyOf(corners);
  numbers.fill(0);
  reader.read(...packed([box(1)]));
  assert.deepEqual([...corners.corners], [0, 0, 5, 0, 5, 5]);
  assert.equal(keyOf(corners), kept);

  // Shapes that differ in any one field have keys of their own; those that look alike, one key.
  const keys = new Set();
  const marks = [
    box(4),
    box(5),
    box(4, 0.5),
    text('Olá'),
    text('Olá', 31),
    text('Olá" 1'),
    polygon(),
    { ...polygon(), shape: [3, 0, 0, 5, 0, 5, 6, 1, 0, 0, 0.5] },
    picture('a'),
    picture('a', 1),
  ];
  for (const each of marks) keys.add(keyOf(unpackJob(...packed([each])).marks[0].shape));
  assert.equal(keys.size, marks.length);
  assert.equal(keyOf(unpackJob(...packed([text('Olá')])).marks[0].shape), keyOf(hello));
});
