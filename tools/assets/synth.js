// A small additive synthesizer of soft, toy-like instruments.

export const SAMPLE_RATE = 32000;

/**
 * An instrument is its partials, each [multiple of the pitch, amplitude, seconds to fall to 1/e],
 * and the seconds that a note takes to swell (attack) and to die away after its end (release).
 */
export const INSTRUMENTS = {
  marimba: {
    attack: 0.004,
    release: 0.4,
    partials: [[1, 1, 0.26], [4, 0.2, 0.05], [10, 0.03, 0.015]],
  },
  bell: {
    attack: 0.004,
    release: 0.8,
    partials: [[1, 1, 0.45], [2, 0.22, 0.25], [3.01, 0.09, 0.14], [5.4, 0.03, 0.05]],
  },
  flute: { attack: 0.04, release: 0.09, partials: [[1, 0.7, 3], [2, 0.18, 2], [3, 0.07, 1]] },
  pluck: {
    attack: 0.005,
    release: 0.15,
    partials: [[1, 0.8, 0.35], [2, 0.4, 0.2], [3, 0.18, 0.12], [4, 0.07, 0.07]],
  },
  bass: { attack: 0.012, release: 0.08, partials: [[1, 1, 0.6], [2, 0.5, 0.35], [3, 0.2, 0.2]] },
  woodblock: { attack: 0.002, release: 0.05, partials: [[1, 1, 0.025], [2.6, 0.2, 0.01]] },
};

/** The echoes of a small room, each [seconds late, amplitude]. */
const ECHOES = [[0.029, 0.1], [0.047, 0.08], [0.083, 0.06], [0.131, 0.04]];

const toSamples = (seconds) => Math.round(seconds * SAMPLE_RATE);

/** Rises from 0 to 1 without a corner at either end, which would be heard as a click. */
export const ease = (t) => (t >= 1 ? 1 : t * t * (3 - 2 * t));

function playNote({ instrument, frequency, seconds }) {
  const { attack, release, partials } = INSTRUMENTS[instrument];
  const samples = new Float32Array(toSamples(seconds + release));
  for (const [multiple, amplitude, decay] of partials) {
    const step = (2 * Math.PI * frequency * multiple) / SAMPLE_RATE;
    if (step >= Math.PI) continue; // too high for the sample rate: it would fold back out of tune
    const fall = Math.exp(-1 / (decay * SAMPLE_RATE));
    for (let i = 0, level = amplitude; i < samples.length && level > 1e-5; i++, level *= fall) {
      samples[i] += level * Math.sin(i * step);
    }
  }
  const [swell, fade] = [toSamples(attack), toSamples(release)];
  return samples.map((value, i) => value * ease(i / swell) * ease((samples.length - i) / fade));
}

/** Adds `samples` to `mix` from `offset` on; what runs past the end comes back at the start. */
function addTo(mix, samples, offset, gain) {
  for (let i = 0; i < samples.length; i++) mix[(offset + i) % mix.length] += gain * samples[i];
}

/** Plays a score of score.js into mono samples. A loop's last notes ring on into its start. */
export function synthesize({ notes, seconds, loop }) {
  const endOf = (note) => note.start + note.seconds + INSTRUMENTS[note.instrument].release;
  const length = loop ? seconds : Math.max(seconds, ...notes.map(endOf)) + ECHOES.at(-1)[0];
  const dry = new Float32Array(toSamples(length));
  for (const note of notes) addTo(dry, playNote(note), toSamples(note.start), note.gain);

  const mix = dry.slice();
  for (const [delay, gain] of ECHOES) addTo(mix, dry, toSamples(delay), gain);
  return mix;
}
