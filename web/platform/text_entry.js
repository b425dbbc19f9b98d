import { host } from './host.js';

// A phone's keyboard reports no Backspace key, only that text went: this is the text that can go.
const PADDING = '\u200b'.repeat(4);

/**
 * An invisible input element over the app's focused field. It raises a phone's keyboard and lets
 * the browser handle dead keys, composition and pasting; the app gets each change of its value as
 * Backspace keys and text.
 */
export class TextEntry {
  isActive = false;

  #input = document.createElement('input');
  #reported = PADDING;
  #fingerDown = false;
  #canvas;
  #queue;

  constructor(canvas, queue) {
    this.#canvas = canvas;
    this.#queue = queue;

    const input = this.#input;
    Object.assign(input, { autocomplete: 'off', spellcheck: false, tabIndex: -1 });
    input.setAttribute('autocapitalize', 'none');
    input.setAttribute('autocorrect', 'off');
    input.addEventListener('input', (event) => this.#change(event.isComposing));
    input.addEventListener('compositionend', () => this.#change(false));
    input.addEventListener('beforeinput', (event) => {
      if (event.inputType.startsWith('history')) event.preventDefault();
      else if (!event.isComposing && input.value === PADDING) this.#moveCaretToEnd();
    });
    canvas.after(input);
  }

  begin(x, y, width, height, password) {
    const across = (length) => `${(100 * length) / this.#canvas.width}%`;
    const down = (length) => `${(100 * length) / this.#canvas.height}%`;
    const place = { left: across(x), top: down(y), width: across(width), height: down(height) };
    Object.assign(this.#input.style, place);
    this.#input.type = password ? 'password' : 'text';
    this.#clear();
    this.#setActive(true);
  }

  end() {
    this.#setActive(false);
  }

  /** A phone raises its keyboard only for a focus that is given as a finger lifts. */
  press({ pointerType }) {
    this.#fingerDown = pointerType !== 'mouse';
    this.#placeFocus();
  }

  release({ clientX: x, clientY: y }) {
    const { left, right, top, bottom } = this.#input.getBoundingClientRect();
    const onField = x >= left && x <= right && y >= top && y <= bottom;
    // The keyboard may have been put away while the field kept the focus.
    if (this.#fingerDown && onField) this.#input.blur();
    this.#fingerDown = false;
    this.#placeFocus();
  }

  #setActive(active) {
    this.isActive = active;
    // After the frame, so that going from one field to the next keeps the keyboard up.
    queueMicrotask(() => this.#placeFocus());
  }

  #placeFocus() {
    if (!this.isActive) this.#canvas.focus({ preventScroll: true });
    else if (!this.#fingerDown) this.#input.focus({ preventScroll: true });
  }

  #change(composing) {
    // A phone composes whole words, which must show as they grow; a dead key is not text yet.
    if (composing && !host.isHandheld()) return;
    const [before, after] = [[...this.#reported], [...this.#input.value]];
    let kept = 0;
    while (kept < before.length && before[kept] === after[kept]) kept++;

    for (let gone = kept; gone < before.length; gone++) this.#queue('key', 'Backspace', false);
    const added = after.slice(kept).join('').replaceAll(PADDING[0], '');
    if (added) this.#queue('text', added);

    if (composing) this.#reported = this.#input.value;
    else this.#clear();
  }

  #clear() {
    this.#input.value = this.#reported = PADDING;
    this.#moveCaretToEnd();
  }

  #moveCaretToEnd() {
    this.#input.setSelectionRange(PADDING.length, PADDING.length);
  }
}
