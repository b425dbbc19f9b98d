// A page with a canvas of its own for a painter of its own, and jobs of boxes to send it.

import { startServer } from './demo_server.js';
import { LAPTOP, openBrowser } from './player.js';

/**
 * The page of a fresh browser, with a canvas of `width` by `height` in it and `window.painting`:
 * the `Painter` class, the `canvas` and its `context`, `boxes(list)`, which packs a job that
 * damages the whole canvas and paints those boxes, and `idle()`, which does the work that waits for
 * the page to be idle, there and then. A box is `{box, color}`, its top left corner, size and color
 * as the app sends them, and may be given a `bottom` color, a `radius`, a `border` of some
 * `borderWidth`, an `opacity`, a `scale` from its space to the canvas's, a `clip` on the canvas,
 * and be the mask of a change of screen, `coversScreen`.
 */
export async function openCanvasPage(t, width, height) {
  const [server, player] = await Promise.all([startServer(t), openBrowser(t, LAPTOP)]);
  await player.page.goto(server.loginPage);
  await player.page.evaluate(
    async ([width, height]) => {
      const { Painter } = await import('/platform/painter.js');
      const canvas = Object.assign(document.createElement('canvas'), { width, height });
      document.body.append(canvas);
      const context = canvas.getContext('2d');
      const due = [];
      window.requestIdleCallback = (work) => due.push(work);
      const idle = () => {
        for (const work of due.splice(0)) work({ didTimeout: false, timeRemaining: () => 1000 });
      };
      const boxes = (list) => {
        const numbers = [1, 0, 0, width, height];
        for (const { box, color, bottom = color, radius = 0, clip, ...more } of list) {
          const { border = [0, 0, 0, 0], borderWidth = 0, opacity = 1, scale = 1 } = more;
          const { coversScreen = false } = more;
          const bounds = box.map((value) => value * scale);
          numbers.push(1, ...box, scale, 0, 0, scale, 0, 0, ...(clip ?? bounds), ...bounds);
          numbers.push(opacity, 0, Number(coversScreen), radius, ...color, ...bottom);
          numbers.push(borderWidth, ...border);
        }
        return new Float32Array(numbers);
      };
      window.painting = { Painter, canvas, context, boxes, idle };
    },
    [width, height],
  );
  return player.page;
}
