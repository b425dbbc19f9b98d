import assert from 'node:assert/strict';
import test from 'node:test';

import { readScore } from '../../tools/assets/score.js';
import { INSTRUMENTS, SAMPLE_RATE, synthesize } from '../../tools/assets/synth.js';

const track = (notes, instrument = 'marimba') => ({ instrument, notes });

test('notes, chords and rests fall at their pitch and time', () => {
  const { notes, seconds } = readScore({
    tempo: 120,
    tracks: [track(['A4 -:0.5 |', 'C4+F#5:2 Bb3'])],
  });
  assert.deepEqual(
    notes.map((note) => [Math.round(note.frequency), note.start, note.seconds]),
    [[440, 0, 0.5], [262, 0.75, 1], [740, 0.75, 1], [233, 1.75, 0.5]],
  );
  assert.equal(seconds, 2.25);
});

test('a faulty recipe is refused', () => {
  const cases = [
    [{ tracks: [track('H4')] }, /"H4" is not a pitch/],
    [{ tracks: [track('C4:1/2')] }, /no valid length/],
    [{ tracks: [track('C4', 'tuba')] }, /must be one of/],
    [{ tracks: [track('C4:4'), track('C4:3')], loop: true }, /tracks\[1\] is shorter/],
  ];
  for (const [recipe, message] of cases) {
    assert.throws(() => readScore({ tempo: 60, ...recipe }), message);
  }
});

test('no instrument clicks, nor does a loop where it joins', () => {
  for (const instrument of Object.keys(INSTRUMENTS)) {
    for (const loop of [false, true]) {
      const score = readScore({ tempo: 240, loop, tracks: [track('A2 D3', instrument)] });
      const sound = synthesize(score);
      if (loop) assert.equal(sound.length, SAMPLE_RATE / 2);
      const heard = loop ? [...sound, sound[0]] : [0, ...sound, 0];
      const jump = heard.findIndex((value, i) => i > 0 && Math.abs(value - heard[i - 1]) > 0.1);
      assert.equal(jump, -1, instrument);
    }
  }
});
