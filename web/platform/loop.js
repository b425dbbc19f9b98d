const LONGEST_SLEEP_SECONDS = 3600;

/** Runs the app's frames at the display's rate, and not at all while the app says it may sleep. */
export class Loop {
  #frame = null;
  #end = null;
  #lastTime = 0;
  #request = 0;
  #alarm = 0;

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
    if (this.#frame) this.#request ||= requestAnimationFrame((time) => this.step(time));
  };

  /** Runs a frame now. */
  step(time = performance.now()) {
    if (!this.#frame) return;
    cancelAnimationFrame(this.#request);
    clearTimeout(this.#alarm);
    this.#request = 0;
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
