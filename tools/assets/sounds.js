// Effects, music and narration: rendered, brought to an even loudness and encoded as mono MP3.

import { ffmpeg, run } from './run.js';
import { readScore } from './score.js';
import { check, isObject, isText, within } from './sources.js';
import { SAMPLE_RATE, ease, synthesize } from './synth.js';

/** In dB below full scale, of a sound's loudest fifth of a second. A recipe may ask for less. */
const LOUDNESS = -16;
const PEAK_LIMIT = 0.85;

const VOICES = { ptbr: 'pt-br+Annie', en: 'en-us+Annie' };
const WORDS_PER_MINUTE = 140;

/** Builds every sound and resolves to their lengths in seconds, by path. */
export async function buildSounds(sources, outputs) {
  const sounds = [
    ...readSounds(sources, 'assets/sounds.json', readRecipe),
    ...readSounds(sources, 'assets/narration.json', readNarration),
  ];
  const lengths = {};
  for (const { path } of sounds) {
    check(!(path in lengths), `assets/narration.json: ${path} is also in assets/sounds.json`);
    lengths[path] = 0;
  }
  await Promise.all(
    sounds.map(async ({ path, source, render }) => {
      const make = async (file) => encode(await render(), source.loudness ?? LOUDNESS, file);
      lengths[path] = await outputs.make(`assets/sounds/${path}.mp3`, source, make);
    }),
  );
  return lengths;
}

/** `read` checks one entry of the file and returns the function that renders it. */
function readSounds(sources, file, read) {
  return sources.readJson(file, (table) => {
    check(isObject(table) && Object.values(table).every(isObject), 'it must map paths to objects');
    return Object.entries(table).map(([path, source]) => {
      check(/^[\w-]+(\/[\w-]+)*$/.test(path), `"${path}" is not a valid path`);
      return { path, source, render: within(path, () => read(source)) };
    });
  });
}

function readRecipe(recipe) {
  const score = readScore(recipe);
  return () => ({ samples: synthesize(score), rate: SAMPLE_RATE, kilobits: 48 });
}

function readNarration({ language, text }) {
  check(Object.hasOwn(VOICES, language), `"language" must be ${Object.keys(VOICES).join(' or ')}`);
  check(isText(text) && text.trim() !== '', '"text" is missing');
  return () => speak(VOICES[language], text);
}

async function speak(voice, text) {
  const options = ['-v', voice, '-s', WORDS_PER_MINUTE, '-b', 1, '--stdin', '--stdout'];
  const wave = await run('espeak-ng', options, text);
  const [rateOffset, dataOffset] = [24, 44]; // of a plain 16-bit WAV file
  const rate = wave.readUInt32LE(rateOffset);
  const all = Float32Array.from(
    { length: (wave.length - dataOffset) / 2 },
    (_, i) => wave.readInt16LE(dataOffset + 2 * i) / 0x8000,
  );
  // The app waits for a phrase to end, so the silence after it is cut off.
  const fade = Math.round(0.05 * rate);
  const spoken = all.subarray(0, all.findLastIndex((value) => Math.abs(value) > 0.01) + fade);
  const samples = spoken.map((value, i) => value * ease((spoken.length - i) / fade));
  return { samples, rate, kilobits: 32 };
}

/** The factor that brings `samples` to `loudness`, or as near as their peaks allow. */
function gainFor(samples, rate, loudness) {
  const window = Math.round(rate / 5);
  let [energy, mostEnergy, peak] = [0, 0, 0];
  for (let i = 0; i < samples.length; i++) {
    energy += samples[i] ** 2 - (i < window ? 0 : samples[i - window] ** 2);
    mostEnergy = Math.max(mostEnergy, energy);
    peak = Math.max(peak, Math.abs(samples[i]));
  }
  return Math.min(10 ** (loudness / 20) / Math.sqrt(mostEnergy / window), PEAK_LIMIT / peak);
}

async function encode({ samples, rate, kilobits }, loudness, file) {
  const gain = gainFor(samples, rate, loudness);
  await ffmpeg(
    Buffer.from(samples.map((value) => value * gain).buffer),
    ['-f', 'f32le', '-ar', rate, '-ac', 1],
    ['-c:a', 'libmp3lame', '-b:a', `${kilobits}k`, '-id3v2_version', 0],
    file,
  );
  return Number((samples.length / rate).toFixed(3));
}
