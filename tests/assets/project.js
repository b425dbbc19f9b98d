import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

/** A temporary folder holding `files` (name to text or JSON value), removed when `test` ends. */
export function project(test, files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tarovin-assets-'));
  test.after(() => fs.rmSync(root, { recursive: true }));
  for (const [name, content] of Object.entries(files)) {
    if (content === undefined) continue;
    const file = path.join(root, name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, typeof content === 'string' ? content : JSON.stringify(content));
  }
  return root;
}

export const svg = (body, width = 10, height = 10) =>
  `<svg viewBox="0 0 ${width} ${height}" width="${width}" height="${height}">${body}</svg>`;
