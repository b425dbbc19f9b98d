const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

/**
 * The JavaScript end of src/platform/web/bridge.h. The app pushes arguments, names a method of a
 * service and reads the results: numbers, and arrays of bytes for everything else.
 */
export class Bridge {
  results = [];
  #arguments = [];
  #spares = []; // Lists of arguments to take the next call's, while a call runs.
  #services;
  #names = new Map(); // By the address of the app's literal.
  #methods = new Map(); // A method's service and name, by the name that the app gives.
  #lastLong = { bytes: new Uint8Array(0), size: -1, text: '' };

  constructor(services) {
    this.#services = services;
  }

  push(value) {
    this.#arguments.push(value);
  }

  pushText(utf8) {
    this.push(utf8.length < LONG_TEXT ? decoder.decode(utf8) : this.#longText(utf8));
  }

  /** A long text, such as a frame's texts, is often the last one again: that one is kept. */
  #longText(utf8) {
    const last = this.#lastLong;
    if (utf8.length === last.size && sameBytes(utf8, last.bytes)) return last.text;
    if (last.bytes.length < utf8.length) last.bytes = new Uint8Array(2 * utf8.length);
    last.bytes.set(utf8);
    last.size = utf8.length;
    last.text = decoder.decode(utf8);
    return last.text;
  }

  /** As `invoke`, for a method named by a literal at `address` that `read` reads. */
  invokeAt(address, read) {
    let name = this.#names.get(address);
    if (name === undefined) this.#names.set(address, (name = read(address)));
    return this.invoke(name);
  }

  /**
   * Gives the number of results, or -1 when the only result is the message of an error. A call in
   * every frame makes no garbage of its own here: the lists are kept, and so are the texts of
   * results that come again.
   */
  invoke(name) {
    const values = this.#arguments;
    this.#arguments = this.#spares.pop() ?? [];
    const results = this.results;
    try {
      const { service, method } = this.#method(name);
      const target = this.#services[service];
      const result = target[method].apply(target, values) ?? NONE;
      // Filled only now: the method may have called the app, and so this, itself.
      results.length = 0;
      if (Array.isArray(result)) {
        for (let index = 0; index < result.length; index++) results.push(toResult(result[index]));
      } else results.push(toResult(result));
      return results.length;
    } catch (error) {
      results.length = 0;
      results.push(toResult(`${name}: ${error.message}`));
      return -1;
    } finally {
      values.length = 0;
      this.#spares.push(values);
    }
  }

  #method(name) {
    let known = this.#methods.get(name);
    if (known === undefined) {
      const [service, method] = name.split('.');
      this.#methods.set(name, (known = { service, method }));
    }
    return known;
  }
}

const NONE = Object.freeze([]);
const LONG_TEXT = 256;

function sameBytes(some, others) {
  for (let index = 0; index < some.length; index++) if (some[index] !== others[index]) return false;
  return true;
}

// Short texts that results have held, as UTF-8: the app copies a result's bytes, and some texts,
// such as the kinds of input events, come back in most frames.
const SHORT_TEXT = 32;
const MOST_TEXTS = 256;
const encoded = new Map();

function toResult(value) {
  if (typeof value === 'string') {
    return value.length > SHORT_TEXT ? encoder.encode(value) : utf8(value);
  }
  return value instanceof Uint8Array ? value : Number(value);
}

function utf8(text) {
  let bytes = encoded.get(text);
  if (bytes === undefined) {
    if (encoded.size >= MOST_TEXTS) encoded.clear();
    encoded.set(text, (bytes = encoder.encode(text)));
  }
  return bytes;
}
