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

  send(object, method, argument) {
    this.#calls.push(String(object), String(method), String(argument));
    this.onCall();
  }

  takeCalls() {
    return this.#calls.splice(0);
  }

  address() {
    return location.href;
  }

  removeQueryValue(name) {
    takeQueryValue(name);
  }

  /** The function runs after the app's frame, so that its faults are the page's own. */
  call(name) {
    if (typeof window[name] === 'function') queueMicrotask(() => window[name]());
    else console.warn(`The page has no function ${name}.`);
  }
}
