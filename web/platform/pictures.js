import { fetchAsset } from './assets.js';

/** The most pixels that a picture from outside may have each way. */
export const LONGEST_SIDE = 4096;

const FETCH_SECONDS = 20;
const FIRST_RETRY_SECONDS = 2;
const LAST_RETRY_SECONDS = 60;

/** The pictures by path: built-in SVG files, fetched when first wanted, and the app's PNG files. */
export class Pictures {
  #entries = new Map();
  #pending = 0;
  #onChange;
  #onArrival;

  /** `onChange` is called when painting again may give something new, `onArrival` with an image. */
  constructor(onChange, onArrival = () => {}) {
    this.#onChange = onChange;
    this.#onArrival = onArrival;
  }

  /** The image, or null while it has not arrived. */
  get(path) {
    this.prefetch(path);
    return this.#entries.get(path).image;
  }

  prefetch(path) {
    if (!this.#entries.has(path)) this.#entries.set(path, { image: null, due: true, failures: 0 });
    const entry = this.#entries.get(path);
    if (!entry.due) return;
    entry.due = false;
    this.#load(entry, fetchAsset(`pictures/${path}.svg`, FETCH_SECONDS), 'image/svg+xml').catch(
      (error) => this.#retryLater(entry, path, error),
    );
  }

  /** Gives the size of a PNG file at once, or null if it is none; its pixels follow. */
  define(path, png) {
    const size = pngSize(png);
    if (!size) return null;
    const entry = { image: null, due: false };
    this.#entries.set(path, entry);
    this.#load(entry, png.slice(), 'image/png').catch(() => {
      console.warn(`The picture ${path} could not be decoded.`);
    });
    return size;
  }

  isFetching() {
    return this.#pending > 0;
  }

  async #load(entry, bytes, type) {
    this.#pending++;
    try {
      entry.image = await loadImage(new Blob([await bytes], { type }));
      this.#onArrival(entry.image);
    } finally {
      this.#pending--;
      this.#onChange();
    }
  }

  /** The repaint that this asks for fetches the picture again, if it is still on the screen. */
  #retryLater(entry, path, error) {
    if (entry.failures === 0) console.warn(`The picture ${path} did not arrive: ${error.message}`);
    const seconds = Math.min(FIRST_RETRY_SECONDS * 2 ** entry.failures++, LAST_RETRY_SECONDS);
    setTimeout(() => {
      entry.due = true;
      this.#onChange();
    }, seconds * 1000);
  }
}

/** The image of `blob`, once it has loaded: its size is known, its pixels are decoded when used. */
export function loadImage(blob) {
  const image = new Image();
  return new Promise((resolve, reject) => {
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('it is no picture'));
    image.src = URL.createObjectURL(blob);
  }).finally(() => URL.revokeObjectURL(image.src));
}

/** The size in the header of a file that begins and ends as a whole PNG file does, if bounded. */
function pngSize(bytes) {
  const slice = (start, end) => String.fromCharCode(...bytes.subarray(start, end));
  const whole = slice(0, 16) === '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' && slice(-8, -4) === 'IEND';
  if (!whole) return null;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.length);
  const size = [view.getUint32(16), view.getUint32(20)];
  return size.includes(0) || Math.max(...size) > LONGEST_SIDE ? null : size;
}
