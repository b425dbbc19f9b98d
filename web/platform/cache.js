/**
 * A map that forgets the least recently used values once their costs add up to over a budget. The
 * entries are kept in a ring from the least to the most recently used, so that a value found in
 * every frame is moved to its end without any garbage.
 */
export class Cache {
  #entries = new Map();
  #ring = newEntry(undefined, undefined, 0); // Before the least and after the most recently used.
  #spent = 0;
  #budget;

  constructor(budget) {
    this.#budget = budget;
  }

  get(key) {
    const entry = this.#entries.get(key);
    if (!entry) return undefined;
    unlink(entry);
    this.#append(entry);
    return entry.value;
  }

  set(key, value, cost) {
    this.#delete(key);
    for (let oldest = this.#ring.next; oldest !== this.#ring; oldest = this.#ring.next) {
      if (this.#spent + cost <= this.#budget) break;
      this.#delete(oldest.key);
    }
    const entry = newEntry(key, value, cost);
    this.#entries.set(key, entry);
    this.#append(entry);
    this.#spent += cost;
    return value;
  }

  #append(entry) {
    const ring = this.#ring;
    entry.previous = ring.previous;
    entry.next = ring;
    ring.previous.next = entry;
    ring.previous = entry;
  }

  /** Called with each value that is forgotten. */
  dropped() {}

  #delete(key) {
    const entry = this.#entries.get(key);
    if (!entry) return;
    this.#spent -= entry.cost;
    this.#entries.delete(key);
    unlink(entry);
    this.dropped(entry.value);
  }
}

// What all of the painter's rasters and stamps may take, in pixels: about 128 MB.
const PICTURE_PIXELS = 32e6;
const LEAST_PICTURE_PIXELS = 64 * 64; // What keeping even a tiny picture costs.

/**
 * The painter's pictures, each an image or an object with its `image`, at the cost of its pixels.
 * A finished picture that it forgets is closed, which gives its memory back at once; but only once
 * the frame is over, as that frame may have been handed it already.
 */
export class PictureCache extends Cache {
  #dropped = [];

  constructor(budget = PICTURE_PIXELS) {
    super(budget);
  }

  keep(key, picture) {
    const image = picture?.image ?? picture;
    const pixels = image ? image.width * image.height : 0;
    return this.set(key, picture, Math.max(pixels, LEAST_PICTURE_PIXELS));
  }

  dropped(picture) {
    const image = picture?.image ?? picture;
    if (image?.close) this.#dropped.push(image);
  }

  /** Closes what was forgotten: nothing is drawn from it after the frame that ends now. */
  endFrame() {
    for (const image of this.#dropped) image.close();
    this.#dropped.length = 0;
  }
}

function newEntry(key, value, cost) {
  const entry = { key, value, cost, previous: null, next: null };
  entry.previous = entry.next = entry;
  return entry;
}

function unlink(entry) {
  entry.previous.next = entry.next;
  entry.next.previous = entry.previous;
  entry.previous = entry.next = entry;
}
