import { assetAddress } from './assets.js';

const PATIENCE_SECONDS = 2;

/** Plays a built-in video over the canvas: muted, which lets it start without a touch. */
export class Video {
  #video = null;
  #watchdog = 0;
  #canvas;
  #wake;

  constructor(canvas, wake) {
    this.#canvas = canvas;
    this.#wake = wake;
  }

  play(file) {
    this.stop();
    const video = document.createElement('video');
    const finish = (problem) => {
      if (this.#video !== video) return;
      if (problem) console.warn(`The video ${file} is skipped: ${problem}`);
      this.stop();
      this.#wake();
    };
    const watch = () => {
      if (this.#video !== video) return;
      clearTimeout(this.#watchdog);
      this.#watchdog = setTimeout(() => finish('it is not advancing'), PATIENCE_SECONDS * 1000);
    };
    this.#video = Object.assign(video, {
      muted: true,
      playsInline: true,
      src: assetAddress(file),
      ontimeupdate: watch,
      onended: () => finish(),
      onerror: () => finish('it cannot be decoded'),
    });
    this.#canvas.after(video);
    watch();
    video.play().catch((error) => finish(error.message));
  }

  stop() {
    clearTimeout(this.#watchdog);
    this.#video?.remove();
    this.#video = null;
  }

  isPlaying() {
    return this.#video !== null;
  }

  /** Playing, and past the point where the browser could refuse it or the network hold it up. */
  isShowing() {
    return this.#video?.currentTime > 0;
  }
}
