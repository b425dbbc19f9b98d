/**
 * A map that forgets the least recently used values once their costs add up to over a budget. The
 * entries are kept in a ring from the least to the most recently used, so that a value found in
 * every frame is moved to its end without any garbage.
 */
export class Cache {
  #entries = new Map();
  #ring = newEntry(undefined, undefined, 0); // Before the least and after the most recently used.
  #spent = 0;
  #budget;

  constructor(budget) {
    this.#budget = budget;
  }

  get(key) {
    const entry = this.#entries.get(key);
    if (!entry) return undefined;
    unlink(entry);
    this.#append(entry);
    return entry.value;
  }

  set(key, value, cost) {
    this.#delete(key);
    for (let oldest = this.#ring.next; oldest !== this.#ring; oldest = this.#ring.next) {
      if (this.#spent + cost <= this.#budget) break;
      this.#delete(oldest.key);
    }
    const entry = newEntry(key, value, cost);
    this.#entries.set(key, entry);
    this.#append(entry);
    this.#spent += cost;
    return value;
  }

  #append(entry) {
    const ring = this.#ring;
    entry.previous = ring.previous;
    entry.next = ring;
    ring.previous.next = entry;
    ring.previous = entry;
  }

  #delete(key) {
    const entry = this.#entries.get(key);
    if (!entry) return;
    this.#spent -= entry.cost;
    this.#entries.delete(key);
    unlink(entry);
  }
}

function newEntry(key, value, cost) {
  const entry = { key, value, cost, previous: null, next: null };
  entry.previous = entry.next = entry;
  return entry;
}

function unlink(entry) {
  entry.previous.next = entry.next;
  entry.next.previous = entry.previous;
  entry.previous = entry.next = entry;
}
