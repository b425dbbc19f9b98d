// The web player's public face. A page links tarovin.css, imports this module and calls
// Tarovin.start with an element that has a width and a height.

import { Curtain, create } from './platform/curtain.js';
import { Page } from './platform/page.js';

export const Tarovin = {
  /**
   * Runs the player in `element`, which it fills.
   *
   * @param {HTMLElement} element
   * @param {object} [options]
   * @param {'pupil'|'teacher'} [options.entry] The pupil entry logs in with the "accessToken" of
   *     the page's address; the teacher entry calls the page's ChamaJson() for an activity.
   * @param {object|string|URL} [options.config] The configuration or the address of its JSON file;
   *     by default config.json beside this module.
   * @returns {{send(object: string, method: string, argument?: string): void}} A handle that calls
   *     a method of an object in the app's scene.
   */
  start(element, { entry = 'pupil', config = new URL('config.json', import.meta.url) } = {}) {
    if (entry !== 'pupil' && entry !== 'teacher') throw new Error(`Unknown entry: ${entry}`);
    // First of all: a token must not stay in the address bar while the player arrives.
    const page = new Page(entry === 'pupil' ? ['accessToken'] : []);
    const root = create('div', { className: 'tarovin' });
    element.replaceChildren(root);
    playAgainAndAgain(root, { entry, config, page });
    return { send: (object, method, argument = '') => page.send(object, method, argument) };
  },
};

async function playAgainAndAgain(root, options) {
  const curtain = new Curtain(root);
  for (;;) {
    const stage = create('div', { className: 'tarovin-stage' });
    root.prepend(stage);
    curtain.showLoading();
    let message = 'ended';
    let player = null;
    try {
      // Imported only now, so that the indicator shows while the player arrives.
      player = await import('./platform/player.js');
      await player.play(stage, { ...options, onShown: () => curtain.hide() });
    } catch (error) {
      console.error(error);
      message = 'failed';
    }
    stage.remove();
    await curtain.offerRestart(message);
    if (!player) return location.reload(); // A page never tries a failed import again.
  }
}
