// The built site in real Chromium against the demo server. Every wait also fails on a console error.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { startServer } from './demo_server.js';
import { LAPTOP, PHONE, TEXTS, openBrowser } from './player.js';
import { ACTIVITY, DOCUMENT, playToTheEnd } from './word_game.js';

const BUDGET_BYTES = 1.5e6;

const setUp = (t, device) => Promise.all([startServer(t), openBrowser(t, device)]);

describe('the web player', { concurrency: 2 }, () => {
  test('a pupil enters by token on a phone, plays an activity and earns its stars', async (t) => {
    const [server, player] = await setUp(t, PHONE);
    const token = new URL(server.pupilPage).searchParams.get('accessToken');
    assert.equal(await server.stars(token, ACTIVITY.number), 0);

    await player.slowDownPictures();
    await player.page.goto(server.pupilPage);
    await player.tap(TEXTS.ExploreBranch);
    assert.equal(player.page.url(), server.loginPage);

    // Set through the page's styles: the site's policy refuses a style sheet written into it.
    await player.page.evaluate(() => {
      document.documentElement.style.overflow = 'auto';
      document.body.style.height = '300vh';
    });
    const island = await player.see(TEXTS.DorinasArea);
    await player.swipe({ x: island.x, y: island.y }, { x: island.x, y: 10 });
    assert.deepEqual(await player.page.evaluate(() => [scrollY, visualViewport.pageTop]), [0, 0]);

    await player.tap(TEXTS.DorinasArea);
    await player.tap(DOCUMENT.name.toUpperCase());
    await playToTheEnd(player);

    assert.equal(await server.stars(token, ACTIVITY.number), 3);
    assert.ok(await player.page.evaluate(() => watched.soundsHeard));
    await player.assertClean();
  });

  test('the token leaves the address bar at once, whatever becomes of the player', async (t) => {
    const [server, player] = await setUp(t, LAPTOP);
    await player.page.route('**/platform/player.js', (route) => route.abort());
    await player.page.goto(server.pupilPage);
    assert.equal(player.page.url(), server.loginPage);
  });

  test('a login by keyboard, within the budget, and what a reload keeps', async (t) => {
    const [server, player] = await setUp(t, LAPTOP);
    const { page } = player;
    const downloads = () => player.requests.filter((path) => /\.(vendle|png)$/.test(path));

    await page.goto(server.loginPage);
    await player.see(TEXTS.DirectLogin);
    const fetched = await gzippedSize(server, player.requests);
    t.diagnostic(`${fetched} bytes, gzipped, are fetched before the login screen`);
    assert.ok(fetched <= BUDGET_BYTES);

    await player.tap(TEXTS.DirectLogin);
    await player.tap(TEXTS.RememberMe);
    await player.tap(TEXTS.UsernameHint);
    await page.keyboard.type('anx');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('a');
    await page.keyboard.press('Tab');
    await player.until('the password field', () => page.$('input[type=password]:focus'));
    await page.keyboard.type(server.password);
    await page.keyboard.press('Enter');
    await player.see(TEXTS.ExploreBranch);
    assert.equal(downloads().length, 2, 'the content bundle and the logo');
    await player.assertClean();

    await page.reload();
    await player.tap(TEXTS.DirectLogin);
    await player.see('ana');
    await player.tap(TEXTS.LogIn);
    await player.see(TEXTS.ExploreBranch);
    assert.equal(downloads().length, 2, 'neither is fetched again');
    assert.ok((await player.look()).some(({ name }) => name.startsWith('Decoded/')), 'the logo');
    await player.assertClean();
  });

  test('the teacher page opens its activity on a phone, and afresh when it is left', async (t) => {
    const [server, player] = await setUp(t, PHONE);
    await player.page.goto(server.teacherPage);
    await player.see(DOCUMENT.texts.prompt);
    assert.equal(new URL(player.page.url()).search, '');

    const loads = () => player.log.filter((line) => line.startsWith('LoadActivity')).length;
    await player.tap('Icons/pause');
    await player.tap(TEXTS.PauseYes);
    await player.until('a second load', () => loads() === 2);
    await player.see(DOCUMENT.texts.prompt);
    await player.assertClean();
  });

  test("a phone's Go key logs in, and a school's logo shows whatever its format", async (t) => {
    const [server, player] = await setUp(t, PHONE);
    const { page } = player;
    let logo = Buffer.from('<html>no picture</html>');
    await page.route('**/education-system-logo.png', (route) => route.fulfill({ body: logo }));
    const shownLogo = async () => (await player.look()).some(({ name }) => /^Decoded\//.test(name));

    const logIn = async () => {
      await player.tap(TEXTS.DirectLogin);
      await player.tap(TEXTS.UsernameHint);
      await player.until('the keyboard', () => page.$('input:focus'));
      await page.keyboard.type('ana');
      await page.keyboard.press('Tab');
      await player.until('the password field', () => page.$('input[type=password]:focus'));
      await page.keyboard.type(server.password);
      await page.keyboard.press('Enter');
      await player.see(TEXTS.ExploreBranch);
    };

    // A reply that is no picture leaves the logo out, and the menu works.
    await page.goto(server.loginPage);
    await logIn();
    assert.equal(await shownLogo(), false);
    assert.equal((await player.settings()).EducationSystemLogoVersion, undefined);
    await player.tap(TEXTS.ExploreBranch);
    await player.see(TEXTS.DorinasArea);

    logo = drawnPicture('mjpeg');
    await page.reload();
    await logIn();
    await player.until('the logo', shownLogo);
    const stored = await player.storedFile('EducationSystemLogo.png');
    assert.equal(Buffer.from(stored.slice(0, 8)).toString('latin1'), '\x89PNG\r\n\x1a\n');
    assert.notEqual((await player.settings()).EducationSystemLogoVersion, undefined);
    await player.assertClean();
  });

  test("a phone's keyboard types into a field, however the phone is held", async (t) => {
    const [server, player] = await setUp(t, { ...PHONE, viewport: { width: 390, height: 844 } });
    const { page } = player;
    const canvasSize = () => page.$eval('canvas', ({ width, height }) => [width, height]);

    await page.goto(server.loginPage);
    await player.tap(TEXTS.DirectLogin);
    assert.deepEqual(await canvasSize(), [780, 1688]);
    await player.tap(TEXTS.UsernameHint);
    await player.until('the keyboard', () => page.$('input:focus'));

    // Such a keyboard sends no keys: it composes a word, and may replace it when it is done.
    const session = await page.context().newCDPSession(page);
    await session.send('Input.imeSetComposition', {
      text: 'joao',
      selectionStart: 4,
      selectionEnd: 4,
    });
    await player.see('joao');
    await page.keyboard.insertText('João');
    await player.see('João');

    await page.setViewportSize(PHONE.viewport);
    await player.until('the new shape', async () => `${await canvasSize()}` === '1688,780');
    await player.see('João');
    await player.assertClean();
  });
});

/** A small picture in one of ffmpeg's formats, such as "mjpeg" or "gif". */
function drawnPicture(format) {
  const drawing = ['-v', 'error', '-f', 'lavfi', '-i', 'testsrc2=size=160x120', '-frames:v', '1'];
  return execFileSync('ffmpeg', [...drawing, '-f', format, 'pipe:1']);
}

/** What the requests for `paths` weigh once gzipped, the intro aside. */
async function gzippedSize(server, paths) {
  let bytes = 0;
  for (const path of new Set(paths.filter((path) => !path.endsWith('.mp4')))) {
    const reply = await fetch(new URL(server.loginPage).origin + path);
    assert.ok(reply.ok, path);
    bytes += gzipSync(await reply.arrayBuffer()).length;
  }
  return bytes;
}
