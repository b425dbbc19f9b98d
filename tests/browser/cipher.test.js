// The web player's cipher must give what the desktop player's gives, or a login that one of them
// remembered could not be read by the other after an update of the page.

import assert from 'node:assert/strict';
import test from 'node:test';

import { cipher } from '../../build/web/site/platform/cipher.js';

const PASS_PHRASE = '0F8FAD5B-D9CB-469F-A165-70867728950E';
const SALT = '7C9E6679-7425-40DE-944B-E07FC1F90AE7';

const utf8 = (text) => new TextEncoder().encode(text);
const utf16 = (text) => new Uint8Array(Buffer.from(text, 'utf16le'));

/** What the app does with the two primitives: the key's first block is also the vector. */
function encipher(text) {
  const key = cipher.deriveKey(utf8(PASS_PHRASE), utf16(SALT), 1000, 32);
  return cipher.toBase64(cipher.encrypt(key, key.slice(0, 16), utf16(text)));
}

test('the web cipher gives the known answers, and refuses what is damaged', () => {
  assert.equal(encipher('joão'), 'y+oi+2PBKmQFOm/NluPmRw==');
  assert.equal(encipher(''), 'Qy+TkB8uKjtTKPVE3K1eAQ==');

  const key = cipher.deriveKey(utf8(PASS_PHRASE), utf16(SALT), 1000, 32);
  const enciphered = cipher.fromBase64('y+oi+2PBKmQFOm/NluPmRw==');
  const deciphered = cipher.decrypt(key, key.slice(0, 16), enciphered);
  assert.equal(Buffer.from(deciphered).toString('utf16le'), 'joão');
  assert.equal(cipher.decrypt(key, key.slice(0, 16), enciphered.slice(0, 15)), null);
  for (const damaged of ['y+oi+2PBKmQFOm/NluPmRw=', 'y+oi 2PBKmQFOm/NluPmRw==', '====']) {
    assert.equal(cipher.fromBase64(damaged), null, damaged);
  }
});
