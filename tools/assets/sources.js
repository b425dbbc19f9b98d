// Reading the build's sources, and saying which one is at fault.

import fs from 'node:fs';
import path from 'node:path';

/** A mistake that its author can mend: reported as one line, without a stack trace. */
export class SourceError extends Error {}

export function check(condition, message) {
  if (!condition) throw new SourceError(message);
}

/** Runs `action`, putting `place` in front of the message of any mistake that it finds. */
export function within(place, action) {
  try {
    return action();
  } catch (error) {
    if (error instanceof SourceError) error.message = `${place}: ${error.message}`;
    throw error;
  }
}

export const isText = (value) => typeof value === 'string';
export const isObject = (value) =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The files at or under `location`, sorted; none when it does not exist. */
export function listFiles(location) {
  const status = fs.statSync(location, { throwIfNoEntry: false });
  if (!status?.isDirectory()) return status ? [location] : [];
  const names = fs.readdirSync(location).sort();
  return names.flatMap((name) => listFiles(path.join(location, name)));
}

/** The project's files, named relative to its root. */
export class Sources {
  #root;

  constructor(root) {
    this.#root = root;
  }

  list(folder) {
    return listFiles(path.join(this.#root, folder)).map((file) => path.relative(this.#root, file));
  }

  /** Hands the file's text to `use`; whatever is wrong with it is reported under its name. */
  read(file, use) {
    return within(file, () => {
      const location = path.join(this.#root, file);
      check(fs.existsSync(location), 'the file is missing');
      return use(fs.readFileSync(location, 'utf8'));
    });
  }

  readJson(file, use) {
    return this.read(file, (text) => use(parseJson(text)));
  }
}

function parseJson(text) {
  try {
    return JSON.parse(text);
  } catch (error) {
    throw new SourceError(`malformed JSON: ${error.message}`);
  }
}
