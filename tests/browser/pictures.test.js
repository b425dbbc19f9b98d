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
      globalThis.lastPicture = png;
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

  // Of an animation, its first frame; what would take minutes to decode ends as no picture soon.
  const firstPixel = () =>
    page.evaluate(async () => {
      const canvas = Object.assign(document.createElement('canvas'), { width: 1, height: 1 });
      const context = canvas.getContext('2d');
      context.drawImage(await createImageBitmap(new Blob([globalThis.lastPicture])), 0, 0);
      return [...context.getImageData(0, 0, 1, 1).data];
    });
  const redThenBlue = gifOfFrames(1, [
    [0, RED],
    [0, BLUE],
  ]);
  assert.deepEqual(await fetchPicture(redThenBlue), { status: 200, error: '', size: [1, 1] });
  assert.deepEqual(await firstPixel(), [255, 0, 0, 255]);
  const bombs = {
    'GIF of 300 000 frames': [gifOfManyFrames(300_000), '', [4096, 4096]],
    'JPEG of 20 000 scans': [jpegOfManyScans(20_000), 'The picture took too long to decode', null],
  };
  for (const [name, [bytes, error, size]] of Object.entries(bombs)) {
    const start = Date.now();
    assert.deepEqual(await fetchPicture(bytes), { status: 200, error, size }, name);
    assert.ok(Date.now() - start < 5000, `${name}: ${Date.now() - start} ms`);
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

const [RED, BLUE] = [0, 1];

/**
 * A GIF of `side` x `side` pixels, red and blue, whose frames each set one pixel of its first row
 * to one of its colors: [x, color]. A frame is a few bytes, and may cost its decoder the whole
 * picture.
 */
function gifOfFrames(side, frames) {
  const head = [Buffer.from('GIF89a'), u16(side), u16(side)];
  const colors = Buffer.from([0x80, 0, 0, 0xff, 0, 0, 0, 0, 0xff]);
  // Kept, then shown at its place; then its one pixel, coded as a clear code, the color and the end.
  const frame = ([x, color]) =>
    Buffer.concat([
      Buffer.from([0x21, 0xf9, 4, 4, 1, 0, 0, 0, 0x2c]),
      u16(x),
      u16(0),
      u16(1),
      u16(1),
      Buffer.from([0, 2, 2, color === RED ? 0x44 : 0x4c, 1, 0]),
    ]);
  return Buffer.concat([...head, colors, ...frames.map(frame), Buffer.from(';')]);
}

function gifOfManyFrames(count) {
  return gifOfFrames(
    4096,
    Array.from({ length: count }, (_, each) => [each % 4096, RED]),
  );
}

/**
 * A progressive JPEG of 4096 x 4096 grey pixels with `scans` scans after its first: a few bytes
 * each, and each refines every block of the picture again.
 */
function jpegOfManyScans(scans) {
  const blocks = (4096 / 8) ** 2;
  const segment = (marker, ...data) => {
    const body = Buffer.concat(data.map((each) => Buffer.from(each)));
    return Buffer.concat([Buffer.from([0xff, marker]), u16be(body.length + 2), body]);
  };
  // Each table has one code, of one bit: for the first coefficient a difference of nothing, for
  // the others a run of 16384 blocks (2^14 and 14 more bits) with nothing in them.
  const oneCode = [1, ...Array(15).fill(0)];
  const scan = (first, last) => segment(0xda, [1, 1, 0, first, last, 0]);
  const later = Buffer.concat([scan(1, 63), Buffer.alloc(((blocks / 16384) * 15) / 8)]);
  return Buffer.concat([
    Buffer.from([0xff, 0xd8]),
    segment(0xdb, [0, ...Array(64).fill(1)]),
    segment(0xc2, [8], u16be(4096), u16be(4096), [1, 1, 0x11, 0]),
    segment(0xc4, [0, ...oneCode, 0]),
    segment(0xc4, [0x10, ...oneCode, 0xe0]),
    scan(0, 0),
    Buffer.alloc(blocks / 8),
    ...Array(scans).fill(later),
    Buffer.from([0xff, 0xd9]),
  ]);
}

function u16(value) {
  return Buffer.from([value & 0xff, value >> 8]);
}

function u16be(value) {
  return Buffer.from([value >> 8, value & 0xff]);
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
