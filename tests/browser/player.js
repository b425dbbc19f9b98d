import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';

import { chromium } from 'playwright-core';

import { readJson } from './demo_server.js';
import { watchPainter } from './watcher.js';

export const PHONE = {
  viewport: { width: 844, height: 390 },
  deviceScaleFactor: 2,
  hasTouch: true,
  isMobile: true,
};
export const LAPTOP = { viewport: { width: 1280, height: 720 } };

/** The interface's texts, in the language in which the app starts. */
export const TEXTS = readJson('content/text/ptbr/interface.json');

const PATIENCE_MS = 60_000;
const SLOW_PICTURE_MS = 700;
const REST_MS = 300; // A screen takes presses at most 0.2 s after the mask has gone.
const FLAGS = [
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

function findChromium() {
  const folders = process.env.PATH.split(path.delimiter);
  const found = folders.map((folder) => path.join(folder, 'chromium')).find(fs.existsSync);
  return found ?? assert.fail('There is no chromium on the PATH.');
}

/**
 * A fresh browser on `device`, which is closed when `test` ends. With `gpu`, its canvases are
 * painted off the main thread, as on a phone, by a GPU that the CPU stands in for.
 */
export async function openBrowser(test, device, { gpu = false } = {}) {
  const graphics = gpu
    ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader']
    : ['--disable-gpu'];
  // Shown a display, it would look for a GPU there, and on a machine without one paint slowly.
  const { DISPLAY, WAYLAND_DISPLAY, ...env } = process.env;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: [...graphics, ...FLAGS],
    env: gpu ? env : process.env,
  });
  test.after(() => browser.close());
  const page = await browser.newPage({ ...device, locale: 'pt-BR' });
  page.setDefaultTimeout(PATIENCE_MS);
  await page.addInitScript(watchPainter);
  return new Player(page, Boolean(device.hasTouch));
}

/**
 * The web player as its user meets it. A thing on the screen is named by its text or by its
 * picture's path, and is reached through the browser's own touch, mouse and keyboard input.
 */
class Player {
  /** The console's lines, errors aside. */
  log = [];
  /** The path of every request so far. */
  requests = [];
  #errors = [];
  #touch;

  constructor(page, touch) {
    this.page = page;
    this.#touch = touch;
    page.on('request', (request) => {
      const { protocol, pathname } = new URL(request.url());
      if (protocol === 'http:') this.requests.push(pathname);
    });
    page.on('pageerror', (error) => this.#errors.push(error.stack));
    page.on('console', (message) => {
      (message.type() === 'error' ? this.#errors : this.log).push(message.text());
    });
  }

  /** Makes every picture take longer than a change of screen would without waiting for it. */
  slowDownPictures() {
    return this.page.route('**/assets/pictures/**', async (route) => {
      await pause(SLOW_PICTURE_MS);
      await route.continue();
    });
  }

  /** The things on the screen with their centers in the page, as `{name, x, y}`. */
  look() {
    return this.page.evaluate(() => {
      const canvas = document.querySelector('canvas');
      if (!canvas) return [];
      const box = canvas.getBoundingClientRect();
      const scale = box.width / canvas.width;
      watched.catchUp();
      return watched.marks
        .filter(({ shape }) => shape.text || shape.path)
        .map(({ shape, bounds }) => ({
          name: shape.text ?? shape.path,
          x: box.x + (bounds.x + bounds.width / 2) * scale,
          y: box.y + (bounds.y + bounds.height / 2) * scale,
        }));
    });
  }

  /** A text may be wrapped, and is then found by its first line. */
  async find(name) {
    const things = await this.look();
    const isFirstLine = (thing, index) =>
      name.startsWith(`${thing.name} ${things[index + 1]?.name}`);
    return things.find((thing) => thing.name === name) ?? things.find(isFirstLine);
  }

  /** Whether a picture has been on the screen, however briefly, since this was last asked. */
  hasShown(picture) {
    return this.page.evaluate((path) => {
      watched.catchUp();
      return watched.shown.delete(path);
    }, picture);
  }

  /** Polls `condition` until it gives something, and gives that. */
  async until(what, condition) {
    for (const end = Date.now() + PATIENCE_MS; Date.now() < end; await pause(50)) {
      assert.deepEqual(this.#errors, []);
      const result = await condition();
      if (result) return result;
    }
    const names = (await this.look()).map(({ name }) => name);
    assert.fail(`Waited in vain for ${what}.\nScreen: ${names}\nLog: ${this.log.join('\n')}`);
  }

  /** Waits until `name` is on a screen that is at rest. */
  see(name) {
    const isThereToStay = async () =>
      (await this.find(name)) && (await this.isAtRest()) && this.find(name);
    return this.until(`"${name}"`, isThereToStay);
  }

  async press({ x, y }) {
    await (this.#touch ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
  }

  async tap(name) {
    await this.press(await this.see(name));
  }

  /** Drags a finger between two points of the page. */
  async swipe(from, to) {
    const session = await this.page.context().newCDPSession(this.page);
    const send = (type, ...touchPoints) =>
      session.send('Input.dispatchTouchEvent', { type, touchPoints });
    await send('touchStart', from);
    for (const part of [0.2, 0.4, 0.6, 0.8, 1]) {
      const along = (axis) => from[axis] + (to[axis] - from[axis]) * part;
      await send('touchMove', { x: along('x'), y: along('y') });
    }
    await send('touchEnd');
  }

  /** A file that the player keeps in the browser's storage, as bytes, or null. */
  storedFile(name) {
    return this.page.evaluate((key) => {
      const text = localStorage.getItem(key);
      return text === null ? null : [...text].map((letter) => letter.charCodeAt(0));
    }, `tarovin/${name}`);
  }

  /** The player's stored settings. */
  async settings() {
    const bytes = await this.storedFile('settings.json');
    return bytes ? JSON.parse(Buffer.from(bytes).toString('utf8')) : {};
  }

  /** No console error so far, and no picture has popped in since the page was loaded. */
  async assertClean() {
    assert.deepEqual(this.#errors, []);
    assert.deepEqual(await this.page.evaluate(() => [...watched.late]), []);
  }

  /** Counted frame by frame, so that a stalled machine is not taken for a still screen. */
  isAtRest() {
    return this.page.evaluate(async (rest) => {
      const nextFrame = () => new Promise(requestAnimationFrame);
      const before = watched.paintings;
      for (let last = await nextFrame(); rest > 0 && watched.paintings === before; ) {
        const now = await nextFrame();
        rest -= Math.min(now - last, 100);
        last = now;
      }
      return watched.paintings === before;
    }, REST_MS);
  }
}
