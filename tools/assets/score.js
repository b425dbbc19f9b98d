// Reads a recipe of assets/sounds.json:
//
//   {"tempo": 120, "tracks": [{"instrument": "marimba", "notes": "C5 E5:0.5 -:0.5 | C5+G5:2"}]}
//
// A note is a pitch (C4 is middle C; F#4, Bb4), several pitches joined by "+", or "-" for a rest.
// It lasts one beat, or as many as follow a ":". Bar lines are only for the reader, and "notes" may
// be a list of lines. A track may also have a "gain" (1) and a "repeat" count (1); a recipe may
// have a "loudness" in dB (see sounds.js) and "loop": true, for music whose end joins its start.

import { check, isObject, within } from './sources.js';
import { INSTRUMENTS } from './synth.js';

const SEMITONES_FROM_A = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };
const ACCIDENTALS = { '#': 1, '': 0, b: -1 };

function frequencyOf(pitch) {
  const [, letter, accidental, octave] = pitch.match(/^([A-G])([#b]?)(\d)$/) ?? [];
  check(letter, `"${pitch}" is not a pitch`);
  return 440 * 2 ** (octave - 4 + (SEMITONES_FROM_A[letter] + ACCIDENTALS[accidental]) / 12);
}

function readTrack({ instrument, notes: lines = '', gain = 1, repeat = 1 }, secondsPerBeat) {
  const known = Object.keys(INSTRUMENTS);
  check(known.includes(instrument), `"instrument" must be one of ${known.join(', ')}`);
  const notes = [];
  let start = 0;
  for (const word of `${[lines].flat().join(' ')} `.repeat(repeat).match(/[^\s|]+/g) ?? []) {
    const [pitches, beats = 1] = word.split(':');
    check(beats > 0, `"${word}" has no valid length`);
    const seconds = beats * secondsPerBeat;
    for (const pitch of pitches === '-' ? [] : pitches.split('+')) {
      notes.push({ instrument, frequency: frequencyOf(pitch), start, seconds, gain });
    }
    start += seconds;
  }
  check(notes.length > 0, 'it has no notes');
  return { notes, seconds: start };
}

/** The recipe's notes, each {instrument, frequency, start, seconds, gain}, and its length. */
export function readScore({ tempo, tracks, loop = false }) {
  check(tempo > 0, '"tempo" must be the beats per minute');
  check(Array.isArray(tracks) && tracks.length > 0 && tracks.every(isObject), 'it has no "tracks"');
  const read = tracks.map((track, index) =>
    within(`tracks[${index}]`, () => readTrack(track, 60 / tempo)),
  );
  const seconds = Math.max(...read.map((track) => track.seconds));
  const short = read.findIndex((track) => seconds - track.seconds > 0.001);
  check(!loop || short < 0, `tracks[${short}] is shorter than the loop`);
  return { notes: read.flatMap((track) => track.notes), seconds, loop };
}
