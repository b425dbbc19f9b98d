// Pictures from a backend in the page: only the formats that a logo comes in, and at most 4096
// pixels a side, become PNG files for the app; a PNG file of the app is held to the same bound.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import test from 'node:test';

import { startServer } from './demo_server.js';
import { LAPTOP, openBrowser } from './player.js';

test('a picture from a backend is taken in a logo’s formats and size only', async (t) => {
  const [server, player] = await Promise.all([startServer(t), openBrowser(t, LAPTOP)]);
  const { page } = player;
  let picture;
  await page.route('**/picture', (route) => route.fulfill({ body: picture }));
  await page.goto(server.loginPage);

  const fetchPicture = (bytes) => {
    picture = bytes;
    return page.evaluate(async (url) => {
      const { Http } = await import('/platform/http.js');
      let wake;
      const ended = new Promise((resolve) => (wake = resolve));
      const http = new Http(wake, new AbortController().signal);
      const id = http.open();
      http.send(id, 'GET', url, new Uint8Array(), false, 30, 16 << 20, true);
      await ended;
      const [status, png, error] = http.takeReply(id);
      if (!png.length) return { status, error, size: null };
      const view = new DataView(png.buffer, png.byteOffset, png.length);
      return { status, error, size: [view.getUint32(16), view.getUint32(20)] };
    }, `${new URL(server.loginPage).origin}/picture`);
  };

  const logo = drawnPng(160, 120);
  const taken = {
    PNG: [logo, [160, 120]],
    JPEG: [drawn('mjpeg', 160, 120), [160, 120]],
    GIF: [drawn('gif', 160, 120), [160, 120]],
    WebP: [drawn('libwebp', 160, 120), [160, 120]],
    'PNG of 4096 x 8': [drawnPng(4096, 8), [4096, 8]],
  };
  for (const [name, [bytes, size]] of Object.entries(taken)) {
    assert.deepEqual(await fetchPicture(bytes), { status: 200, error: '', size }, name);
  }

  const tooLarge = 'The picture has more than 4096 pixels a side';
  const refused = {
    'PNG of 4098 x 8': [drawnPng(4098, 8), tooLarge],
    'PNG that says 5000 x 5000': [pngDeclaring(logo, 5000, 5000), tooLarge],
    SVG: [Buffer.from('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>'), ''],
    HTML: [Buffer.from('<html>no picture</html>'), ''],
  };
  for (const [name, [bytes, error]] of Object.entries(refused)) {
    const reply = { status: 200, error: error || 'The reply is no picture', size: null };
    assert.deepEqual(await fetchPicture(bytes), reply, name);
  }

  const defined = (png) =>
    page.evaluate(async (bytes) => {
      const { Pictures } = await import('/platform/pictures.js');
      return new Pictures(() => {}).define('logo', new Uint8Array(bytes));
    }, [...png]);
  assert.deepEqual(await defined(logo), [160, 120]);
  assert.equal(await defined(pngDeclaring(logo, 4097, 8)), null);
  await player.assertClean();
});

/** A picture of that size, drawn by one of ffmpeg's encoders, such as "mjpeg" or "libwebp". */
function drawn(format, width, height) {
  const source = ['-f', 'lavfi', '-i', `testsrc2=size=${width}x${height}`, '-frames:v', '1'];
  const output = ['-c:v', format, '-f', 'image2pipe', '-'];
  return execFileSync('ffmpeg', ['-v', 'error', ...source, ...output]);
}

function drawnPng(width, height) {
  return drawn('png', width, height);
}

/** `png` with its header saying that it has that size. */
function pngDeclaring(png, width, height) {
  const changed = Buffer.from(png);
  changed.writeUInt32BE(width, 16);
  changed.writeUInt32BE(height, 20);
  changed.writeUInt32BE(crc32(changed.subarray(12, 29)), 29);
  return changed;
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}
