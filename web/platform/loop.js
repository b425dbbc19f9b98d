const LONGEST_SLEEP_SECONDS = 3600;

/** Runs the app's frames at the display's rate, and not at all while the app says it may sleep. */
export class Loop {
  #frame = null;
  #end = null;
  #lastTime = 0;
  #request = 0;
  #alarm = 0;
  // A frame that an input handler ran, as a release does, is on the canvas and asks for the next of
  // the display's frames: that frame shows it.
  #awaitsDisplay = false;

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
   * The display's frame starts at `time`. If an input handler ran the app's frame since the last
   * one, running it again would paint twice what this frame shows once: the next frame runs it.
   */
  #onDisplayFrame = (time) => {
    this.#request = 0;
    if (this.#awaitsDisplay) {
      this.#awaitsDisplay = false;
      this.wake();
    } else {
      this.step(time, true);
    }
  };

  /** Runs a frame now, or for the display's frame that begins at `time` if `displaying`. */
  step(time = performance.now(), displaying = false) {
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
      this.#awaitsDisplay = !displaying && sleep <= 0;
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
