// The web player's cipher must give what the desktop player's gives, or a login that one of them
// remembered could not be read by the other after an update of the page.

import assert from 'node:assert/strict';
import test from 'node:test';

import { cipher } from '../../build/web/site/platform/cipher.js';
import { startServer } from './demo_server.js';
import { LAPTOP, TEXTS, openBrowser } from './player.js';

const KEYS = {
  passPhrase: '0F8FAD5B-D9CB-469F-A165-70867728950E',
  salt: '7C9E6679-7425-40DE-944B-E07FC1F90AE7',
};

test('the web player remembers a login in the known enciphered form, and reads it back', async (t) => {
  const [server, player] = await Promise.all([startServer(t, KEYS), openBrowser(t, LAPTOP)]);
  const { page } = player;
  await page.goto(server.loginPage);
  await player.tap(TEXTS.DirectLogin);
  await player.tap(TEXTS.UsernameHint);
  await page.keyboard.type('joão');
  await player.see('joão');
  await player.tap(TEXTS.RememberMe);

  const remembered = () => player.settings().then(({ Username }) => Username && player.settings());
  const stored = await player.until('the remembered login', remembered);
  assert.equal(stored.Username, 'y+oi+2PBKmQFOm/NluPmRw==');
  assert.equal(stored.Password, 'Qy+TkB8uKjtTKPVE3K1eAQ==');

  await page.reload();
  await player.tap(TEXTS.DirectLogin);
  await player.see('joão');
  await player.assertClean();
});

test('damaged Base64 and a cut enciphered text are refused', () => {
  const key = new Uint8Array(32);
  const enciphered = cipher.fromBase64('y+oi+2PBKmQFOm/NluPmRw==');
  assert.equal(enciphered.length, 16);
  assert.equal(cipher.decrypt(key, key.slice(0, 16), enciphered.slice(0, 15)), null);
  for (const damaged of ['y+oi+2PBKmQFOm/NluPmRw=', 'y+oi 2PBKmQFOm/NluPmRw==', '====']) {
    assert.equal(cipher.fromBase64(damaged), null, damaged);
  }
});
