const synthesis = window.speechSynthesis;

/** Text to speech with the voices of the browser. */
export class Speech {
  #utterance = null; // Held also because a collected utterance never reports its end.
  #warned = false;
  #wake;

  constructor(wake, signal) {
    this.#wake = wake;
    synthesis?.getVoices(); // The first call only starts loading them.
    signal.addEventListener('abort', () => this.stop());
  }

  speak(text, culture, rate) {
    this.stop();
    const voice = synthesis?.getVoices().find(({ lang }) => lang.replace('_', '-') === culture);
    if (!voice) {
      if (!this.#warned) console.warn(`This browser has no voice for ${culture}.`);
      this.#warned = true;
      return;
    }
    // Some voices obey markup in the text.
    const utterance = new SpeechSynthesisUtterance(text.replace(/[<>]|\[\[|\]\]/g, ' '));
    const finish = () => {
      if (this.#utterance === utterance) this.#utterance = null;
      this.#wake();
    };
    Object.assign(utterance, { voice, lang: culture, rate, onend: finish, onerror: finish });
    this.#utterance = utterance;
    synthesis.speak(utterance);
  }

  stop() {
    if (this.#utterance) synthesis.cancel();
    this.#utterance = null;
  }

  isBusy() {
    return this.#utterance !== null && (synthesis.speaking || synthesis.pending);
  }
}
