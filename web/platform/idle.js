// A raster or a stamp may wait for the page to be idle: no frame need pay for it.

const MOST_WAIT_MS = 500; // Work waits no longer than this for an idle spell.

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
