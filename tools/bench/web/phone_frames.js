// Plays the built web player in Chromium as a mid-range phone does: 844 x 390 with touch, two
// pixels to a point, and the CPU slowed four times. For each screen that moves the most it prints
// one JSON line, {"name", "frames": [ms...], "maskFrames": [ms...]}, where `maskFrames` are those
// in which the mask of a change of screen moves, and then {"done": true}. Frames in which the mask
// covers the screen are left out. A failure prints {"error"} and ends the run.
//
//     node tools/bench/web/phone_frames.js
//
// With TAROVIN_PROFILES set to a folder, each screen's profile is written there as NAME.cpuprofile,
// and the browser's trace of it, with the painting's own steps, as NAME.trace.json; the end screen
// has one of each for each play, as "end-screen-1" and on.
// The canvas is painted by the GPU, as on a phone, where here the CPU stands in for it; with
// TAROVIN_NO_GPU set, it is painted on the main thread instead, as in the browser tests.

import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';

import { readJson, startServer } from '../../../tests/browser/demo_server.js';
import { PHONE, TEXTS, openBrowser } from '../../../tests/browser/player.js';
import { ACTIVITY, DOCUMENT, playToTheEnd } from '../../../tests/browser/word_game.js';
import { markFrames, recordFrames, STAMP } from './frame_trace.js';

const SLOWDOWN = 4;
const MOVE_MS = 16;
// Each screen is played for a few hundred frames: of fewer than 100, the most that 99 in 100 take
// is the worst of them. The transitions are played in this many rounds, there and back, and the
// word game to its end screen this many times.
const ROUNDS = 4;
const PLAYS = 2;

const CUTTING = readJson('content/catalogue.json').find(
  ({ area, template }) => area === ACTIVITY.area && template.startsWith('cutting/'),
);
const CUTTING_DOCUMENT = readJson(
  `content/activities/${String(CUTTING.number).padStart(2, '0')}/ptbr.json`,
);

/** Where the cleanups of a run are kept, in the form that the browser tests' helpers take. */
class Run {
  #cleanups = [];
  after(cleanup) {
    this.#cleanups.push(cleanup);
  }
  async end() {
    for (const cleanup of this.#cleanups.reverse()) await cleanup();
  }
}

/** A finger on the screen, moved at the display's pace: points are in the canvas's shares. */
class Finger {
  #session;
  #box;

  static async on(page) {
    const finger = new Finger();
    finger.#session = await page.context().newCDPSession(page);
    finger.#box = await page.$eval('canvas', (canvas) => {
      const { x, y, width, height } = canvas.getBoundingClientRect();
      return { x, y, width, height };
    });
    return finger;
  }

  #send(type, ...shares) {
    const touchPoints = shares.map(([x, y]) => ({
      x: this.#box.x + x * this.#box.width,
      y: this.#box.y + y * this.#box.height,
    }));
    return this.#session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  down(at) {
    return this.#send('touchStart', at);
  }

  /** Moves along `path(share of the time)` for `seconds`. */
  async move(path, seconds) {
    const start = Date.now();
    for (let done = 0; done < 1; ) {
      done = Math.min((Date.now() - start) / (seconds * 1000), 1);
      await this.#send('touchMove', path(done));
      await pause(MOVE_MS);
    }
  }

  up() {
    return this.#send('touchEnd');
  }

  /** Drags from `from` by `by`, and lets the row glide for `glide` seconds. */
  async drag(from, by, seconds, glide) {
    await this.down(from);
    await this.move((done) => [from[0] + by[0] * done, from[1] + by[1] * done], seconds);
    await this.up();
    await pause(glide * 1000);
  }
}

/** What `action` paints where it is seen, as `{ms, mask}`; `name` names its profile. */
async function record(player, name, action, { masks = false } = {}) {
  const { page } = player;
  await page.evaluate(() => (watched.paused = true));
  const folder = process.env.TAROVIN_PROFILES;
  const profile = folder && path.join(folder, `${name.replace(/\W+/g, '-')}.cpuprofile`);
  const frames = await recordFrames(page, { slowdown: SLOWDOWN, masks, profile }, action);
  await page.evaluate(() => (watched.paused = false));
  return frames.filter(({ mask }) => mask !== 'covered');
}

function report(name, frames) {
  const line = {
    name,
    frames: frames.map(({ ms }) => ms),
    maskFrames: frames.filter(({ mask }) => mask === 'moving').map(({ ms }) => ms),
  };
  console.log(JSON.stringify(line));
}

async function measure(player, name, action, options) {
  report(name, await record(player, name, action, options));
}

/** Drags the screen's row `times` times by `share` of its width, rightwards if it is below 0. */
async function dragRow(player, times, share) {
  const finger = await Finger.on(player.page);
  const from = [share > 0 ? 0.85 : 0.15, 0.55];
  for (let drag = 0; drag < times; drag++) await finger.drag(from, [-share, 0], 0.5, 0.3);
}

/** The highest of the things on the screen with this name. */
async function topmost(player, name) {
  const things = (await player.look()).filter((thing) => thing.name === name);
  return things.reduce((top, thing) => (thing.y < top.y ? thing : top));
}

/** Drags the path until the card of `document` is in view, and opens it. */
async function openCard(player, document) {
  const name = document.name.toUpperCase();
  const finger = await Finger.on(player.page);
  for (let drags = 0; !(await player.find(name)); drags++) {
    if (drags > 20) throw new Error(`There is no card "${name}" on the path.`);
    await finger.drag([0.7, 0.55], [-0.45, 0], 0.2, 0.6);
  }
  await player.tap(name);
}

/** All in one visit: the carousel, a transition, the end screen, the path and a game. */
async function visit(run) {
  const gpu = !process.env.TAROVIN_NO_GPU;
  const [server, player] = await Promise.all([startServer(run), openBrowser(run, PHONE, { gpu })]);
  await player.page.addInitScript(markFrames, STAMP);
  await player.page.goto(server.pupilPage);
  await player.tap(TEXTS.ExploreBranch);
  await player.see(TEXTS.DorinasArea);

  await measure(player, 'dragged carousel', async () => {
    await dragRow(player, 7, 0.45);
    await dragRow(player, 7, -0.45);
  });

  let island = await player.see(TEXTS.DorinasArea);
  const card = DOCUMENT.name.toUpperCase();
  await measure(
    player,
    'transitions',
    async () => {
      for (let round = 0; round < ROUNDS; round++) {
        await player.press(island);
        await player.see(card);
        await player.tap(card);
        await player.see(DOCUMENT.texts.prompt);
        if (round === ROUNDS - 1) break;
        await player.tap('Icons/pause');
        await player.tap(TEXTS.PauseYes);
        await player.see(card);
        await player.press(await topmost(player, 'Icons/back'));
        island = await player.see(TEXTS.DorinasArea);
      }
    },
    { masks: true },
  );

  // The end screen plays once in an activity: it is measured over a few.
  const endScreens = [];
  for (let play = 1; play <= PLAYS; play++) {
    if (play > 1) {
      await player.tap(card);
      await player.see(DOCUMENT.texts.prompt);
    }
    await playToTheEnd(player, async (answer) => {
      const frames = await record(player, `end screen ${play}`, async () => {
        await answer();
        await player.see(TEXTS.MoreActivities);
      });
      endScreens.push(...frames);
    });
    await player.tap(TEXTS.MoreActivities);
    await player.see(card);
  }
  report('end screen', endScreens);

  await measure(player, "an area's path", async () => {
    for (let turn = 0; turn < 2; turn++) {
      await dragRow(player, 5, 0.4);
      await dragRow(player, 5, -0.4);
    }
  });
  await openCard(player, CUTTING_DOCUMENT);
  const questions = CUTTING_DOCUMENT.Rounds.flatMap(({ Missoes }) => Missoes).map(
    (mission) => mission.pergunta,
  );
  await player.until('a question', async () => {
    const names = (await player.look()).map(({ name }) => name);
    return names.some((name) => questions.includes(name)) && player.isAtRest();
  });
  await measure(player, 'cutting game', async () => {
    const blade = await Finger.on(player.page);
    await blade.down([0.5, 0.5]);
    const sway = (done) => {
      const time = done * 8;
      return [0.5 + 0.4 * Math.sin(9 * time), 0.5 + 0.25 * Math.sin(4 * time)];
    };
    await blade.move(sway, 8);
    await blade.up();
  });
  await player.assertClean();
}

const run = new Run();
try {
  await visit(run);
  console.log(JSON.stringify({ done: true }));
} catch (error) {
  console.log(JSON.stringify({ error: error.message.split('\n')[0] }));
  console.error(error);
  process.exitCode = 1;
} finally {
  await run.end();
}
