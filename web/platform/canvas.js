/** The drawing context of a new canvas that is not in the page. */
export function createSurface(width, height, options) {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  return canvas.getContext('2d', options);
}

let offPage = null; // The off-page canvas that finished pictures are made on, one after another.

/**
 * A context to make a picture of this size on, and `done()`, which gives it. A finished picture
 * costs a frame less to copy than a canvas, which the browser checks for new drawing and prepares
 * anew when it is first copied, and it keeps no drawing context alive. One off-page canvas makes
 * them all, and is cleared for each: a new one, with its context, costs a phone several times
 * what drawing a box or a line of text does. A browser that cannot draw off the page, as some
 * cannot in two dimensions, keeps a canvas for each picture.
 */
export function pictureSurface(width, height) {
  if (typeof OffscreenCanvas === 'function' && !(offPage instanceof OffscreenCanvas)) {
    offPage = new OffscreenCanvas(1, 1);
  }
  const context = typeof OffscreenCanvas === 'function' && offPage.getContext('2d');
  if (!context) {
    const own = createSurface(width, height);
    return { context: own, done: () => own.canvas };
  }
  // A new size clears the canvas and the context's state, as a new canvas would have them.
  Object.assign(offPage, { width, height });
  return { context, done: () => offPage.transferToImageBitmap() };
}

/** A finished picture of this size of what `draw` draws; null if it would hold no pixel. */
export function pictureOf(width, height, draw) {
  if (!(width >= 1 && height >= 1)) return null;
  const { context, done } = pictureSurface(width, height);
  draw(context);
  return done();
}

// The texts of the colors lately asked for, by their alpha and then their channels: a screen
// paints with few colors, and a new text for each of its marks in every frame is garbage.
const MOST_ALPHAS = 64;
const MOST_COLORS = 1024;
const known = new Map();

export function cssColor({ r, g, b, alpha }) {
  if (!(isChannel(r) && isChannel(g) && isChannel(b))) return `rgba(${r},${g},${b},${alpha})`;
  let byChannels = known.get(alpha);
  if (byChannels === undefined) {
    if (known.size >= MOST_ALPHAS) known.clear();
    known.set(alpha, (byChannels = new Map()));
  }
  const channels = (r << 16) | (g << 8) | b;
  let text = byChannels.get(channels);
  if (text === undefined) {
    if (byChannels.size >= MOST_COLORS) byChannels.clear();
    byChannels.set(channels, (text = `rgba(${r},${g},${b},${alpha})`));
  }
  return text;
}

function isChannel(value) {
  return (value & 255) === value;
}
