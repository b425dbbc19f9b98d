import { fetchAsset } from './assets.js';
import { Cache } from './cache.js';

const BUDGET_SAMPLES = 12e6;
const FETCH_SECONDS = 15;

/**
 * The built-in sounds, fetched when first played. A browser lets a page sound only after a touch or
 * a key; until then sounds take their time in silence, so that nothing waits for them for ever.
 */
export class Audio {
  #buffers = new Cache(BUDGET_SAMPLES);
  #playbacks = new Map();
  #nextId = 1;
  #context = null;
  #warned = false;
  #wake;

  constructor(wake, signal) {
    this.#wake = wake;
    for (const type of ['pointerup', 'touchend', 'keydown']) {
      window.addEventListener(type, () => this.#unlock(), { capture: true, signal });
    }
    const followVisibility = () => (document.hidden ? this.#context?.suspend() : this.#resume());
    document.addEventListener('visibilitychange', followVisibility, { signal });
    signal.addEventListener('abort', () => {
      for (const id of this.#playbacks.keys()) this.stop(id);
      this.#context?.close();
    });
  }

  play(path, volume, loop) {
    const id = this.#nextId++;
    const finish = () => {
      this.stop(id);
      this.#wake();
    };
    const playback = new Playback(volume, Boolean(loop), finish);
    this.#playbacks.set(id, playback);
    this.#load(path).then(
      (buffer) => {
        playback.buffer = buffer;
        this.#playbacks.get(id)?.route(this.#output);
      },
      (error) => {
        this.#warnOnce(`The sound ${path} cannot be played: ${error.message}`);
        finish();
      },
    );
    return id;
  }

  setPaused(id, paused) {
    const playback = this.#playbacks.get(id);
    if (!playback || playback.paused === Boolean(paused)) return;
    playback.paused = Boolean(paused);
    playback.route(this.#output);
  }

  stop(id) {
    this.#playbacks.get(id)?.halt();
    this.#playbacks.delete(id);
  }

  isPlaying(id) {
    return this.#playbacks.get(id)?.paused === false;
  }

  get #output() {
    return this.#context?.state === 'running' ? this.#context : null;
  }

  #unlock() {
    if (!this.#context && window.AudioContext) {
      this.#context = new AudioContext();
      this.#context.onstatechange = () => {
        for (const playback of this.#playbacks.values()) playback.route(this.#output);
      };
    }
    this.#resume();
  }

  #resume() {
    if (!this.#context || this.#output) return;
    this.#context.resume().catch((error) => this.#warnOnce(`No sound: ${error.message}`));
  }

  async #load(path) {
    const known = this.#buffers.get(path);
    if (known) return known;
    const bytes = await fetchAsset(`sounds/${path}.mp3`, FETCH_SECONDS);
    const buffer = await new OfflineAudioContext(1, 1, 44100).decodeAudioData(bytes);
    return this.#buffers.set(path, buffer, buffer.length * buffer.numberOfChannels);
  }

  #warnOnce(text) {
    if (!this.#warned) console.warn(text);
    this.#warned = true;
  }
}

/** One playing of a sound, which keeps its position whether or not it can be heard. */
class Playback {
  buffer = null;
  paused = false;

  #position = 0;
  #runningSince = null;
  #source = null;
  #timer = 0;
  #volume;
  #loop;
  #onEnd;

  constructor(volume, loop, onEnd) {
    this.#volume = volume;
    this.#loop = loop;
    this.#onEnd = onEnd;
  }

  /** Goes on from where it is, unless paused: through `context`, or in silence without one. */
  route(context) {
    this.halt();
    if (this.paused || !this.buffer) return;
    const { buffer } = this;
    if (this.#loop) this.#position %= buffer.duration;
    this.#runningSince = performance.now();

    if (context) {
      this.#source = new AudioBufferSourceNode(context, { buffer, loop: this.#loop });
      const gain = new GainNode(context, { gain: this.#volume });
      this.#source.connect(gain).connect(context.destination);
      this.#source.onended = this.#onEnd;
      this.#source.start(0, this.#position);
    } else if (!this.#loop) {
      this.#timer = setTimeout(this.#onEnd, (buffer.duration - this.#position) * 1000);
    }
  }

  halt() {
    if (this.#runningSince === null) return;
    this.#position += (performance.now() - this.#runningSince) / 1000;
    this.#runningSince = null;
    clearTimeout(this.#timer);
    if (!this.#source) return;
    this.#source.onended = null;
    this.#source.stop();
    this.#source = null;
  }
}
