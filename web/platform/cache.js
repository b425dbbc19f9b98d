/** A map that forgets the least recently used values once their costs add up to over a budget. */
export class Cache {
  #entries = new Map(); // From the least to the most recently used.
  #spent = 0;
  #budget;

  constructor(budget) {
    this.#budget = budget;
  }

  get(key) {
    const entry = this.#entries.get(key);
    if (!entry) return undefined;
    this.#entries.delete(key);
    this.#entries.set(key, entry);
    return entry.value;
  }

  set(key, value, cost) {
    this.#delete(key);
    for (const oldest of this.#entries.keys()) {
      if (this.#spent + cost <= this.#budget) break;
      this.#delete(oldest);
    }
    this.#entries.set(key, { value, cost });
    this.#spent += cost;
    return value;
  }

  #delete(key) {
    this.#spent -= this.#entries.get(key)?.cost ?? 0;
    this.#entries.delete(key);
  }
}
