import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';

import { Outputs } from '../../tools/assets/outputs.js';
import { project } from './project.js';

test('a build redoes only what changed and removes what is stale', async (t) => {
  const root = project(t, { 'sources/a': '1', 'sources/b': '2', tool: '' });
  const at = (name) => path.join(root, name);

  /** Copies each source to out/NAME/copy; returns those that it copied, or null for no work. */
  async function build() {
    const outputs = new Outputs(root, {
      folders: ['out'],
      sources: [at('sources')],
      tools: [at('tool')],
    });
    if (outputs.upToDate()) return null;
    const copied = [];
    for (const name of fs.readdirSync(at('sources'))) {
      const text = fs.readFileSync(at(`sources/${name}`), 'utf8');
      const result = await outputs.make(`out/${name}/copy`, text, (file) => {
        fs.writeFileSync(file, text);
        copied.push(name);
        return text;
      });
      assert.equal(result, text);
    }
    outputs.finish();
    return copied;
  }

  assert.deepEqual(await build(), ['a', 'b']);
  assert.equal(await build(), null);
  fs.writeFileSync(at('sources/a'), 'edited');
  assert.deepEqual(await build(), ['a']);
  fs.writeFileSync(at('out/b/copy'), 'damaged');
  assert.deepEqual(await build(), ['b']);
  fs.writeFileSync(at('tool'), 'edited');
  assert.deepEqual(await build(), ['a', 'b']);
  fs.rmSync(at('sources/a'));
  assert.deepEqual(await build(), []);
  assert.deepEqual(fs.readdirSync(at('out')), ['b']);
});
