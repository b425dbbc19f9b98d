import { TextEntry } from './text_entry.js';

const Phase = { DOWN: 0, MOVE: 1, UP: 2, CANCEL: 3 };
const WHEEL_NOTCH = [100, 3, 1]; // By deltaMode: in pixels, in lines, in pages.
const KEY_NAMES = new Map([
  ...['Enter', 'Tab', 'Escape', 'Backspace', 'Delete', 'Home', 'End'].map((key) => [key, key]),
  ...['Left', 'Right', 'Up', 'Down'].map((side) => [`Arrow${side}`, side]),
  [' ', 'Space'],
]);

/** Queues the player's events in the form that src/platform/web/web_input.cpp reads. */
export class Input {
  #events = [];
  #pressed = new Set();
  #canvas;
  #loop;

  constructor(canvas, loop) {
    this.#canvas = canvas;
    this.#loop = loop;
    this.textEntry = new TextEntry(canvas, (...event) => this.#queue(...event));

    const listen = (type, listener) => canvas.addEventListener(type, listener, { passive: false });
    listen('pointerdown', (event) => this.#press(event));
    listen('pointermove', (event) => this.#move(event));
    listen('pointerup', (event) => this.#release(event, Phase.UP));
    listen('pointercancel', (event) => this.#release(event, Phase.CANCEL));
    listen('wheel', (event) => this.#roll(event));
    // The browser would scroll, zoom, select, open a menu or take the focus from a text field. A
    // finger's moves are the browser's to leave alone, as the canvas tells it, and not cancelled
    // one by one: a listener for them would cost a phone a call into the script for each.
    canvas.style.touchAction = 'none';
    for (const type of ['touchstart', 'mousedown', 'contextmenu']) {
      listen(type, (event) => event.cancelable && event.preventDefault());
    }
    canvas.parentElement.addEventListener('keydown', (event) => this.#strike(event));
  }

  takeEvents() {
    return this.#events.splice(0);
  }

  #queue(...event) {
    this.#events.push(...event);
    this.#loop.wake();
  }

  #queuePointer(phase, { clientX, clientY, pointerId, pointerType }) {
    const box = this.#canvas.getBoundingClientRect();
    const x = ((clientX - box.left) * this.#canvas.width) / box.width;
    const y = ((clientY - box.top) * this.#canvas.height) / box.height;
    const touch = pointerType !== 'mouse';
    this.#queue('pointer', phase, x, y, touch ? pointerId | 0 : 0, touch);
  }

  #press(event) {
    if (event.button !== 0) return;
    this.#pressed.add(event.pointerId);
    this.#canvas.setPointerCapture(event.pointerId);
    this.textEntry.press(event);
    this.#queuePointer(Phase.DOWN, event);
  }

  #move(event) {
    // While another button is held, letting go of the primary one arrives as a move.
    if (event.button === 0 && !(event.buttons & 1)) this.#release(event, Phase.UP);
    else this.#queuePointer(Phase.MOVE, event);
  }

  #release(event, phase) {
    if (!this.#pressed.delete(event.pointerId)) return;
    this.#queuePointer(phase, event);
    // Browsers raise a keyboard or open a tab only from within a gesture, so the app answers now.
    this.#loop.step();
    this.textEntry.release(event);
  }

  #roll(event) {
    if (event.ctrlKey) return; // The browser's zoom.
    event.preventDefault();
    const notch = WHEEL_NOTCH[event.deltaMode];
    this.#queue('wheel', event.deltaX / notch, -event.deltaY / notch);
  }

  #strike(event) {
    const composing = event.isComposing || event.keyCode === 229;
    const letter = /^[a-z]$/i.test(event.key);
    const name = letter ? event.key.toUpperCase() : KEY_NAMES.get(event.key);
    const shortcut = event.altKey || event.metaKey || (event.ctrlKey && letter);
    if (composing || shortcut || !name) return;
    const types = this.textEntry.isActive && event.key.length === 1;
    if (!types) event.preventDefault();
    this.#queue('key', name, event.shiftKey);
  }
}
