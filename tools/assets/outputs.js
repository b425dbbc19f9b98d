// The built files, and what makes the build incremental.

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

import { listFiles } from './sources.js';

const digest = (value) => createHash('sha1').update(JSON.stringify(value)).digest('hex');

/** Changes whenever a file under one of `locations` is added, removed or written. */
function fingerprint(locations) {
  const describe = (file) => {
    const { size, mtimeMs } = fs.statSync(file);
    return [file, size, mtimeMs];
  };
  return digest(locations.flatMap(listFiles).map(describe));
}

function readRecord(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return { made: {} };
  }
}

/**
 * Owns `folders` under `root`: a file there that a build did not produce is removed. A record
 * beside them remembers what the last build saw, so that the next one skips what still holds.
 */
export class Outputs {
  #root;
  #folders;
  #recordFile;
  #last;
  #tools;
  #sources;
  #made = {};
  #produced = new Set();

  constructor(root, { folders, sources, tools }) {
    this.#root = root;
    this.#folders = folders.map((folder) => path.join(root, folder));
    this.#recordFile = path.join(root, 'assets-record.json');
    this.#last = readRecord(this.#recordFile);
    this.#tools = fingerprint(tools);
    this.#sources = fingerprint(sources);
  }

  /** Whether sources, tools and built files are all as the last build left them. */
  upToDate() {
    return this.#last.state === this.#state();
  }

  /** Writes a file that is cheap to compute; one that already holds `text` keeps its date. */
  write(name, text) {
    const file = this.#claim(name);
    if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== text) {
      fs.writeFileSync(file, text);
    }
  }

  /**
   * Has `maker` write a costly file, unless it is there and was made from the same `inputs`.
   * Resolves to what `maker` returned, now or when it last ran.
   */
  async make(name, inputs, maker) {
    const file = this.#claim(name);
    const key = () => digest([this.#tools, inputs, fingerprint([file])]);
    const last = this.#last.made[name];
    const result = last?.key === key() ? last.result : await maker(file);
    this.#made[name] = { key: key(), result };
    return result;
  }

  /** Removes stale files and records the build as complete. */
  finish() {
    for (const folder of this.#folders) this.#removeStale(folder);
    fs.writeFileSync(this.#recordFile, JSON.stringify({ state: this.#state(), made: this.#made }));
  }

  #state() {
    return digest([this.#tools, this.#sources, fingerprint(this.#folders)]);
  }

  #claim(name) {
    const file = path.join(this.#root, name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    this.#produced.add(file);
    return file;
  }

  #removeStale(folder) {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const location = path.join(folder, entry.name);
      if (entry.isDirectory()) this.#removeStale(location);
      else if (!this.#produced.has(location)) fs.rmSync(location);
    }
    if (fs.readdirSync(folder).length === 0) fs.rmdirSync(folder);
  }
}
