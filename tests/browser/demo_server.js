import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));

export const readJson = (file) => JSON.parse(fs.readFileSync(path.join(ROOT, file), 'utf8'));

/**
 * A demo server with fresh data that hosts the built site until `test` ends. The player's pass
 * phrase and salt are random unless `keys` gives them.
 */
export async function startServer(test, keys = { passPhrase: randomUUID(), salt: randomUUID() }) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tarovin-browser-'));
  const password = `Çã-${randomUUID().slice(0, 8)}`;
  const options = {
    'data-dir': folder,
    seed: 'server/seed.json',
    catalogue: 'content/catalogue.json',
    bundle: 'build/content/content.vendle',
    site: 'build/web/site',
    'player-config': writeConfiguration(folder, keys),
  };
  const child = spawn(
    path.join(ROOT, 'build/native/bin/tarovin-demo-server'),
    Object.entries(options).flatMap(([name, value]) => [`--${name}`, value]),
    {
      cwd: ROOT,
      env: { ...process.env, TAROVIN_DEMO_PASSWORD: password },
      stdio: ['ignore', 'pipe', 'inherit'],
    },
  );
  test.after(async () => {
    if (child.kill()) await once(child, 'exit');
    fs.rmSync(folder, { recursive: true });
  });
  await once(child, 'spawn');

  const [loginPage, pupilPage, teacherPage] = await printedAddresses(child.stdout);
  return {
    password,
    loginPage,
    pupilPage,
    teacherPage,

    /** The best stars of an activity on the explore map, as the API tells the user of `token`. */
    async stars(token, number) {
      const headers = { Authorization: `Bearer ${token}` };
      const reply = await fetch(new URL('v1/activities/', loginPage), { headers });
      assert.equal(reply.status, 200);
      const activities = (await reply.json()).AreaContent.flatMap((area) => area.ActivityContent);
      return activities.find((activity) => activity.ActivityNumber === number).Star;
    },
  };
}

function writeConfiguration(folder, keys) {
  const file = path.join(folder, 'player.json');
  const addresses = { api: '/v1/', blob: '/blob/', hubTenants: '/prod/sso/v1/tenants' };
  fs.writeFileSync(file, JSON.stringify({ ...addresses, ...keys }));
  return file;
}

/** The three pages that the server offers to whoever started it. */
async function printedAddresses(output) {
  const addresses = [];
  for await (const line of readline.createInterface({ input: output })) {
    if (/^\s+http:/.test(line)) addresses.push(line.trim());
    if (addresses.length === 3) return addresses;
  }
  throw new Error('The demo server ended before it printed its pages.');
}
