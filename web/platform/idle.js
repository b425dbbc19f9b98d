// A raster or a stamp may wait for the page to be idle: no frame need pay for it.

const MOST_WAIT_MS = 500; // Work waits no longer than this for an idle spell.
// What making a picture costs per pixel, as a first guess until some have been timed, and what
// making any costs over its pixels, as so many pixels more: a small one costs more than its few.
const FIRST_MS_PER_PIXEL = 1e-5;
const EACH_PICTURE_PIXELS = 128 * 128;

/**
 * Work wanted by key, the last asked for each, done when the page is idle: as much as each idle
 * spell is expected to have time for, and the first in any case when the wait has been long or the
 * spell is at least `longMs`. `estimate(wanted)` tells what the work is expected to cost, `run`
 * does it, and `done()` follows a spell that did some. Past `most`, the oldest is forgotten.
 */
export class IdleWork {
  #due = new Map();
  #asked = false;
  #estimate;
  #run;
  #done;
  #longMs;
  #most;

  constructor({ estimate, run, done = () => {}, longMs = Infinity, most = Infinity }) {
    this.#estimate = estimate;
    this.#run = run;
    this.#done = done;
    this.#longMs = longMs;
    this.#most = most;
  }

  want(key, wanted) {
    this.#due.set(key, wanted);
    if (this.#due.size > this.#most) this.#due.delete(this.#due.keys().next().value);
    this.#ask();
  }

  /** The work for `key` has been done otherwise. */
  forget(key) {
    this.#due.delete(key);
  }

  #ask() {
    if (this.#asked) return;
    this.#asked = true;
    whenIdle((deadline) => {
      this.#asked = false;
      let made = 0;
      for (const [key, wanted] of this.#due) {
        const left = deadline.timeRemaining();
        const urgent = made === 0 && (deadline.didTimeout || left >= this.#longMs);
        if (!urgent && this.#estimate(wanted) > left) break;
        this.#due.delete(key);
        this.#run(wanted);
        made++;
      }
      if (this.#due.size > 0) this.#ask();
      if (made > 0) this.#done();
    });
  }
}

/** Runs `work(deadline)` when the page is idle, or after a while even if it never is. */
function whenIdle(work) {
  if (globalThis.requestIdleCallback) {
    requestIdleCallback(work, { timeout: MOST_WAIT_MS });
    return;
  }
  setTimeout(() => work({ didTimeout: true, timeRemaining: () => 0 }), MOST_WAIT_MS / 10);
}

/**
 * Makes the pictures that a frame may make or leave to an idle spell, rasters and stamps, and
 * learns what they cost: it tells what one is expected to take, times each that it makes, and keeps
 * them in `cache`, a PictureCache.
 */
export class PictureMaker {
  cache;
  #msPerPixel = FIRST_MS_PER_PIXEL;

  constructor(cache) {
    this.cache = cache;
  }

  /**
   * What making a picture of `pixels` is expected to take: what its pixels do, but no less than
   * `last` says that the last of its kind took, and more in step if it has more pixels. A detailed
   * picture costs more for its shapes than for its pixels, and such a cost shrinks little with its
   * size.
   */
  estimate(pixels, last = undefined) {
    const byPixels = (pixels + EACH_PICTURE_PIXELS) * this.#msPerPixel;
    return last ? Math.max(byPixels, last.ms * Math.max(1, pixels / last.pixels)) : byPixels;
  }

  /** What `make()` gives, timed and learnt from; `last`, if given, is told what it took. */
  timed(pixels, make, last = undefined) {
    const start = performance.now();
    const made = make();
    const ms = performance.now() - start;
    this.#msPerPixel = 0.8 * this.#msPerPixel + 0.2 * (ms / (pixels + EACH_PICTURE_PIXELS));
    if (last) {
      last.ms = ms;
      last.pixels = pixels;
    }
    return made;
  }

  /** The picture kept for `key`, or the one that `make()` gives, kept. */
  kept(key, make) {
    return this.cache.get(key) ?? this.cache.keep(key, make());
  }
}
