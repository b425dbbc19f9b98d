import { fetchAsset } from './assets.js';
import { fromBinaryString, toBinaryString } from './bytes.js';

const BUILT_IN = ['manifest.json', 'catalogue.json'];

/** The app's files in local storage, which can be full or forbidden, and its built-in documents. */
export class Files {
  #builtIn = new Map();

  /** The app reads these without waiting, so they are fetched before it starts. */
  async loadBuiltIn() {
    const load = async (name) => this.#builtIn.set(name, new Uint8Array(await fetchAsset(name)));
    await Promise.all(BUILT_IN.map(load));
  }

  readBuiltIn(name) {
    if (!this.#builtIn.has(name)) throw new Error(`${name} is not a built-in document`);
    return this.#builtIn.get(name);
  }

  read(name) {
    const text = attempt(() => localStorage.getItem(keyOf(name)));
    return text === null ? null : fromBinaryString(text);
  }

  write(name, bytes) {
    const store = () => {
      localStorage.setItem(keyOf(name), toBinaryString(bytes));
      return true;
    };
    return attempt(store) ?? false;
  }

  remove(name) {
    attempt(() => localStorage.removeItem(keyOf(name)));
  }
}

function keyOf(name) {
  if (/^\.{0,2}$|[/\\\0]/.test(name)) throw new Error(`${name} is not a plain file name`);
  return `tarovin/${name}`;
}

function attempt(action) {
  try {
    return action();
  } catch {
    return null;
  }
}
