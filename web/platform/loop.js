const LONGEST_SLEEP_SECONDS = 3600;

/** Runs the app's frames at the display's rate, and not at all while the app says it may sleep. */
export class Loop {
  #frame = null;
  #end = null;
  #lastTime = 0;
  #request = 0;
  #alarm = 0;
  #steppedAt = -Infinity; // When the last frame ran, on the page's clock.

  /** Calls `frame(seconds)` until the app quits, which resolves, or fails, which rejects. */
  run(frame) {
    return new Promise((resolve, reject) => {
      this.#frame = frame;
      this.#end = { resolve, reject };
      this.#lastTime = performance.now();
      this.wake();
    });
  }

  /** Something happened that the app should see: runs a frame at the next chance. */
  wake = () => {
    if (this.#frame) this.#request ||= requestAnimationFrame(this.#onDisplayFrame);
  };

  /**
   * The display's frame starts at `time`. An input handler may have run the app's frame within it
   * already, as a release does: running it again would paint the same frame twice in its time.
   */
  #onDisplayFrame = (time) => {
    this.#request = 0;
    if (this.#steppedAt > time) this.wake();
    else this.step(time);
  };

  /** Runs a frame now. */
  step(time = performance.now()) {
    if (!this.#frame) return;
    cancelAnimationFrame(this.#request);
    clearTimeout(this.#alarm);
    this.#request = 0;
    this.#steppedAt = performance.now();
    const seconds = Math.max(0, time - this.#lastTime) / 1000;
    this.#lastTime = Math.max(time, this.#lastTime);
    try {
      const sleep = Math.min(this.#frame(seconds), LONGEST_SLEEP_SECONDS);
      if (sleep > 0) this.#alarm = setTimeout(this.wake, sleep * 1000);
      else this.wake();
    } catch (error) {
      this.fail(error);
    }
  }

  stop() {
    this.#frame = null;
    this.#end?.resolve();
  }

  fail(reason) {
    this.#frame = null;
    this.#end.reject(reason);
  }
}
