// Boxes and texts as pixels, each drawn once for the size and the colors in which it is shown and
// then copied: a rounded box, a gradient or a line of text costs a phone far more to draw anew.

import { Cache, PictureCache } from './cache.js';
import { cssColor, pictureOf } from './canvas.js';
import { inkBox } from './fonts.js';
import { IdleWork, PictureMaker } from './idle.js';
import { keyOf, sameShape } from './marks.js';
import * as shapes from './shapes.js';

const TEXT_GRAIN = 16; // A text's size in pixels is rounded to this share of a pixel.
const INK_MARGIN = 2; // Pixels around a text's ink, for its anti-aliasing.
const SIGHTINGS = 1024; // Looks that have been shown once, and will be kept if shown again.
// A polygon of fewer corners, as a particle of confetti is, costs no more to fill anew than its
// stamp would to copy, and it mostly turns or moves in every frame.
const FEWEST_STAMPED_CORNERS = 12;
const MOST_DUE = 64; // Stamps that may wait for an idle spell at a time.

/**
 * A stamp: `image`, to be drawn unscaled with its top left corner on the screen's pixel `x`, `y`.
 * Null when the mark is not upright at a steady size, and so must be drawn as it is. So is a look
 * that is shown for the first time: one that changes in every frame is not worth keeping. A mark's
 * shape is a value, never changed once made: the key of its stamp is kept with it. The stamps are
 * kept in `cache`, with the rasters.
 */
export class Sprites {
  #maker;
  #sighted = new Cache(SIGHTINGS);
  #makingEnds = Infinity;
  #eager = false;
  // The stamps wanted that no frame had the time to make, by key.
  #due = new IdleWork({
    estimate: ({ pixels }) => this.#maker.estimate(pixels),
    run: (wanted) => this.#made(wanted),
    most: MOST_DUE,
  });
  #keys = new WeakMap(); // For each shape, the key of its stamp at the size it was last shown.

  constructor(cache = new PictureCache()) {
    this.#maker = new PictureMaker(cache);
  }

  /**
   * Starts a frame, which makes stamps only in the time `ms` that it is given. Making a stamp costs
   * a frame that is seen more than drawing its mark as it is, on a phone even a small one: such a
   * frame is given none, and the stamps that it wants are made when the page is idle. A frame whose
   * marks are `hidden` under an opaque cover makes them at their first showing: what is beneath
   * such a cover is shown once it goes.
   */
  startFrame(ms = 0, hidden = false) {
    this.#makingEnds = performance.now() + ms;
    this.#eager = hidden;
  }

  /** `mark` is a box whose edges fall between pixels. The stamp is written into `into` if given. */
  box(mark, into) {
    const { box, shape, transform, zooming } = mark;
    const a = transform[0];
    const d = transform[3];
    const e = transform[4];
    const f = transform[5];
    if (zooming || transform[1] !== 0 || transform[2] !== 0) return null;
    const x0 = Math.round(a * box.x + e);
    const x1 = Math.round(a * (box.x + box.width) + e);
    const y0 = Math.round(d * box.y + f);
    const y1 = Math.round(d * (box.y + box.height) + f);
    const width = Math.abs(x1 - x0);
    const height = Math.abs(y1 - y0);
    if (width < 1 || height < 1) return null;
    // The box's own position, now on the stamp's pixels, is all that is left out of the key.
    let known = this.#keys.get(shape);
    if (!known) {
      const worth = isWorthKeeping(shape);
      const sizes = { pixels: [-1, -1], keys: ['', ''] };
      known = { worth, a: 0, d: 0, boxWidth: 0, boxHeight: 0, ...sizes };
      this.#keys.set(shape, known);
    }
    if (!known.worth) return null;
    const { pixels, keys } = known;
    const scaled = known.a !== a || known.d !== d;
    if (scaled || known.boxWidth !== box.width || known.boxHeight !== box.height) {
      pixels[0] = pixels[1] = -1;
      known.a = a;
      known.d = d;
      known.boxWidth = box.width;
      known.boxHeight = box.height;
    }
    // A box that moves by parts of a pixel spans a pixel more or less from frame to frame: the keys
    // of its last two sizes are kept.
    const size = width * 65536 + height;
    let key;
    if (pixels[0] === size) key = keys[0];
    else if (pixels[1] === size) key = keys[1];
    else {
      key = `${keyOf(shape)} ${width} ${height} ${a} ${d} ${box.width} ${box.height}`;
      pixels[1] = pixels[0];
      keys[1] = keys[0];
      pixels[0] = size;
      keys[0] = key;
    }
    const x = Math.min(x0, x1);
    const y = Math.min(y0, y1);
    // A stamp that is kept is taken without making how to make it, which would be garbage.
    const stamp =
      this.#maker.cache.get(key) ??
      this.#get(key, width * height, () => boxMaker(mark, x, y, width, height));
    return stamp ? placed(into, stamp.image, x, y) : null;
  }

  /** As `box`, for a text. */
  text(mark, into) {
    const { shape, transform, zooming } = mark;
    const a = transform[0];
    if (zooming || transform[1] !== 0 || transform[2] !== 0 || a !== transform[3]) return null;
    if (!(a > 0) || !(shape.size > 0)) return null;
    let known = this.#keys.get(shape);
    if (!known || known.a !== a) {
      const pixels = Math.round(shape.size * a * TEXT_GRAIN) / TEXT_GRAIN;
      const rim = shape.outlineWidth > 0 ? shape.outlineWidth * a : 0;
      known = { a, pixels, rim, key: `${keyOf(shape)} ${pixels} ${rim}` };
      this.#keys.set(shape, known);
    }
    const { pixels, rim, key } = known;
    const stamp =
      this.#maker.cache.get(key) ??
      this.#get(key, pixels * pixels * shape.text.length, () => textMaker(mark, pixels, rim));
    if (!stamp) return null;
    const x = Math.round(transform[4]) + stamp.left;
    return placed(into, stamp.image, x, Math.round(transform[5]) + stamp.up);
  }

  /**
   * `mark` is a polygon, such as a piece of a long shape that only scrolls. It is kept at its
   * size with its position rounded to whole pixels, as it is drawn when it has no stamp.
   */
  polygon(mark, into) {
    const { box, shape, transform, zooming } = mark;
    const a = transform[0];
    const d = transform[3];
    if (zooming || transform[1] !== 0 || transform[2] !== 0) return null;
    if (shape.corners.length < 2 * FEWEST_STAMPED_CORNERS) return null;
    const x0 = a * box.x;
    const x1 = a * (box.x + box.width);
    const y0 = d * box.y;
    const y1 = d * (box.y + box.height);
    const left = Math.floor(Math.min(x0, x1)) - INK_MARGIN;
    const up = Math.floor(Math.min(y0, y1)) - INK_MARGIN;
    const width = Math.ceil(Math.max(x0, x1)) + INK_MARGIN - left;
    const height = Math.ceil(Math.max(y0, y1)) + INK_MARGIN - up;
    // Its box is that of its corners, and its stamp is made at its scale: the key needs no more.
    let known = this.#keys.get(shape);
    if (!known || known.a !== a || known.d !== d) {
      known = { a, d, key: `${keyOf(shape)} ${a} ${d}` };
      this.#keys.set(shape, known);
    }
    const stamp =
      this.#maker.cache.get(known.key) ??
      this.#get(known.key, width * height, () => polygonMaker(mark, left, up, width, height));
    if (!stamp) return null;
    // The key holds a hash of the corners, which another polygon's may share.
    if (stamp.shape !== shape) {
      if (!sameShape(stamp.shape, shape)) return null;
      stamp.shape = shape;
    }
    const x = Math.round(transform[4]) + left;
    return placed(into, stamp.image, x, Math.round(transform[5]) + up);
  }

  /**
   * A stamp made once for `key` when it is asked for again, by the function that `maker` gives; it
   * costs its pixels. The frame makes it if it expects to have the time, judged by `pixels`, a
   * guess of its size; if not, it is made when the page is idle, and shown from the next frame on.
   */
  #get(key, pixels, maker) {
    if (!this.#sighted.get(key) && !this.#eager) {
      this.#sighted.set(key, true, 1);
      return null;
    }
    // How to make it is only learnt now: a look shown once, as a moving polygon's, never is.
    const wanted = { key, make: maker(), pixels };
    if (performance.now() + this.#maker.estimate(pixels) > this.#makingEnds) {
      this.#due.want(key, wanted);
      return null;
    }
    this.#due.forget(key);
    return this.#made(wanted);
  }

  /** Makes a wanted stamp and keeps it, and learns from how long it took. */
  #made({ key, make, pixels }) {
    return this.#maker.cache.keep(key, this.#maker.timed(pixels, make));
  }
}

function placed(into, image, x, y) {
  if (!into) return { image, x, y };
  into.image = image;
  into.x = x;
  into.y = y;
  return into;
}

// How to make a stamp, from what the mark is now: the painter reuses its marks for the next.
function boxMaker({ box, transform, shape }, x, y, width, height) {
  const { x: left, y: top, width: boxWidth, height: boxHeight } = box;
  const a = transform[0];
  const d = transform[3];
  const e = transform[4];
  const f = transform[5];
  return () => ({
    image: pictureOf(width, height, (context) => {
      context.setTransform(a, 0, 0, d, e - x, f - y);
      const still = { x: left, y: top, width: boxWidth, height: boxHeight };
      shapes.box(context, { box: still, transform: [a, 0, 0, d, e, f], shape });
    }),
  });
}

function polygonMaker({ shape, transform }, left, up, width, height) {
  const a = transform[0];
  const d = transform[3];
  return () => ({
    image: pictureOf(width, height, (context) => {
      context.setTransform(a, 0, 0, d, -left, -up);
      shapes.polygon(context, { shape });
    }),
    shape,
  });
}

function textMaker({ shape }, pixels, rim) {
  return () => {
    // The ink's box around the baseline's start, at this size, in whole pixels.
    const ink = inkBox(shape.font, shape.text);
    const margin = rim + INK_MARGIN;
    const left = Math.floor(ink.left * pixels - margin);
    const up = Math.floor(ink.top * pixels - margin);
    const width = Math.ceil(ink.right * pixels + margin) - left;
    const height = Math.ceil(ink.bottom * pixels + margin) - up;
    const stretch = pixels / shape.size;
    const image = pictureOf(width, height, (context) => {
      context.setTransform(stretch, 0, 0, stretch, -left, -up);
      shapes.text(context, { shape });
    });
    return { image, left, up };
  };
}

/** A plain rectangle is one call to fill: cheaper than a copy. */
function isWorthKeeping({ radius, top, bottom, borderWidth }) {
  return radius > 0 || borderWidth > 0 || cssColor(top) !== cssColor(bottom);
}
