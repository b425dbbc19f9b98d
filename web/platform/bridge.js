const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

/**
 * The JavaScript end of src/platform/web/bridge.h. The app pushes arguments, names a method of a
 * service and reads the results: numbers, and arrays of bytes for everything else.
 */
export class Bridge {
  results = [];
  #arguments = [];
  #services;
  #names = new Map(); // By the address of the app's literal.

  constructor(services) {
    this.#services = services;
  }

  push(value) {
    this.#arguments.push(value);
  }

  pushText(utf8) {
    this.push(decoder.decode(utf8));
  }

  /** As `invoke`, for a method named by a literal at `address` that `read` reads. */
  invokeAt(address, read) {
    let name = this.#names.get(address);
    if (name === undefined) this.#names.set(address, (name = read(address)));
    return this.invoke(name);
  }

  /** Gives the number of results, or -1 when the only result is the message of an error. */
  invoke(name) {
    const [service, method] = name.split('.');
    try {
      const result = this.#services[service][method](...this.#arguments.splice(0)) ?? [];
      this.results = Array.isArray(result) ? result.map(toResult) : [toResult(result)];
      return this.results.length;
    } catch (error) {
      this.results = [toResult(`${name}: ${error.message}`)];
      return -1;
    }
  }
}

function toResult(value) {
  if (typeof value === 'string') return encoder.encode(value);
  return value instanceof Uint8Array ? value : Number(value);
}
