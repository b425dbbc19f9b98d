/** Takes a value out of the address bar and the history, and gives it; null if there is none. */
export function takeQueryValue(name) {
  const address = new URL(location.href);
  const value = address.searchParams.get(name);
  if (value === null) return null;
  address.searchParams.delete(name);
  history.replaceState(history.state, '', address);
  return value;
}

/** The hosting page as the app sees it, with the calls that wait for the app. */
export class Page {
  /** Called when a call has been queued. */
  onCall = () => {};
  #calls = [];
  #address;

  /**
   * Keeps the page's address for the app, and takes the values named in `hidden` out of the
   * address bar and the history at once: the app finds them here, when it is ready for them, and
   * nobody else sees them meanwhile, whatever becomes of the app.
   */
  constructor(hidden = []) {
    this.#address = location.href;
    for (const name of hidden) takeQueryValue(name);
  }

  send(object, method, argument) {
    this.#calls.push(String(object), String(method), String(argument));
    this.onCall();
  }

  takeCalls() {
    return this.#calls.splice(0);
  }

  address() {
    return this.#address;
  }

  removeQueryValue(name) {
    const address = new URL(this.#address);
    address.searchParams.delete(name);
    this.#address = address.href;
    takeQueryValue(name);
  }

  /** The function runs after the app's frame, so that its faults are the page's own. */
  call(name) {
    if (typeof window[name] === 'function') queueMicrotask(() => window[name]());
    else console.warn(`The page has no function ${name}.`);
  }
}
