// Boxes and texts as pixels, each drawn once for the size and the colors in which it is shown and
// then copied: a rounded box, a gradient or a line of text costs a phone far more to draw anew.

import { Cache } from './cache.js';
import { createSurface, cssColor } from './canvas.js';
import { inkBox } from './fonts.js';
import * as shapes from './shapes.js';

const BUDGET_PIXELS = 8e6;
const LEAST_COST = 64 * 64; // What keeping even a tiny picture costs.
const TEXT_GRAIN = 16; // A text's size in pixels is rounded to this share of a pixel.
const INK_MARGIN = 2; // Pixels around a text's ink, for its anti-aliasing.
const SIGHTINGS = 1024; // Looks that have been shown once, and will be kept if shown again.
// Making a stamp costs more than drawing the mark once: a frame makes them only for so long, and
// draws the rest as they are, to be made in the frames that follow.
const MAKING_MS = 1.5;

/**
 * A stamp: `image`, to be drawn unscaled with its top left corner on the screen's pixel `x`, `y`.
 * Null when the mark is not upright at a steady size, and so must be drawn as it is. So is a look
 * that is shown for the first time: one that changes in every frame is not worth keeping.
 */
export class Sprites {
  #cache = new Cache(BUDGET_PIXELS);
  #sighted = new Cache(SIGHTINGS);
  #makingEnds = Infinity;

  /** Starts a frame, which has its own time for making stamps. */
  startFrame() {
    this.#makingEnds = performance.now() + MAKING_MS;
  }

  /** `mark` is a box whose edges fall between pixels. */
  box(mark) {
    const { box, shape, transform, zooming } = mark;
    const [a, b, c, d, e, f] = transform;
    if (zooming || b !== 0 || c !== 0 || !isWorthKeeping(shape)) return null;
    const x0 = Math.round(a * box.x + e);
    const x1 = Math.round(a * (box.x + box.width) + e);
    const y0 = Math.round(d * box.y + f);
    const y1 = Math.round(d * (box.y + box.height) + f);
    const [x, y] = [Math.min(x0, x1), Math.min(y0, y1)];
    const [width, height] = [Math.abs(x1 - x0), Math.abs(y1 - y0)];
    if (width < 1 || height < 1) return null;
    // The box's own position, now on the stamp's pixels, is all that is left out of the key.
    const { radius, top, bottom, borderWidth, border } = shape;
    const size = `${width} ${height} ${a} ${d} ${box.width} ${box.height}`;
    const colors = `${cssColor(top)} ${cssColor(bottom)} ${cssColor(border)}`;
    const key = `box ${size} ${radius} ${borderWidth} ${colors}`;
    const stamp = this.#get(key, () => ({
      image: drawn(width, height, (context) => {
        context.setTransform(a, 0, 0, d, e - x, f - y);
        shapes.box(context, mark);
      }),
    }));
    return stamp ? { image: stamp.image, x, y } : null;
  }

  text(mark) {
    const { shape, transform, zooming } = mark;
    const [a, b, c, d, e, f] = transform;
    if (zooming || b !== 0 || c !== 0 || a !== d || !(a > 0) || !(shape.size > 0)) return null;
    const pixels = Math.round(shape.size * a * TEXT_GRAIN) / TEXT_GRAIN;
    const { outlineWidth, outline, color } = shape;
    const rim = outlineWidth > 0 ? outlineWidth * a : 0;
    const colors = `${cssColor(color)} ${rim > 0 ? cssColor(outline) : ''}`;
    const key = `text ${shape.font} ${pixels} ${rim / pixels} ${colors} ${shape.text}`;

    const stamp = this.#get(key, () => {
      // The ink's box around the baseline's start, at this size, in whole pixels.
      const ink = inkBox(shape.font, shape.text);
      const margin = rim + INK_MARGIN;
      const left = Math.floor(ink.left * pixels - margin);
      const up = Math.floor(ink.top * pixels - margin);
      const width = Math.ceil(ink.right * pixels + margin) - left;
      const height = Math.ceil(ink.bottom * pixels + margin) - up;
      const stretch = pixels / shape.size;
      const image = drawn(width, height, (context) => {
        context.setTransform(stretch, 0, 0, stretch, -left, -up);
        shapes.text(context, mark);
      });
      return { image, left, up };
    });
    if (!stamp) return null;
    return { image: stamp.image, x: Math.round(e) + stamp.left, y: Math.round(f) + stamp.up };
  }

  /**
   * `mark` is a polygon, such as a piece of a long shape that only scrolls. It is kept at its
   * size with its position rounded to whole pixels, as it is drawn when it has no stamp.
   */
  polygon(mark) {
    const { box, shape, transform, zooming } = mark;
    const [a, b, c, d, e, f] = transform;
    if (zooming || b !== 0 || c !== 0) return null;
    const [x0, x1] = [a * box.x, a * (box.x + box.width)];
    const [y0, y1] = [d * box.y, d * (box.y + box.height)];
    const left = Math.floor(Math.min(x0, x1)) - INK_MARGIN;
    const up = Math.floor(Math.min(y0, y1)) - INK_MARGIN;
    const width = Math.ceil(Math.max(x0, x1)) + INK_MARGIN - left;
    const height = Math.ceil(Math.max(y0, y1)) + INK_MARGIN - up;
    const { corners, color } = shape;
    const where = `${a} ${d} ${box.x} ${box.y} ${box.width} ${box.height}`;
    const key = `polygon ${where} ${corners.length} ${hashOf(corners)} ${cssColor(color)}`;
    const stamp = this.#get(key, () => ({
      image: drawn(width, height, (context) => {
        context.setTransform(a, 0, 0, d, -left, -up);
        shapes.polygon(context, mark);
      }),
    }));
    return stamp ? { image: stamp.image, x: Math.round(e) + left, y: Math.round(f) + up } : null;
  }

  /** What `make` gives, made once for `key` when it is asked for again; it costs its pixels. */
  #get(key, make) {
    const known = this.#cache.get(key);
    if (known) return known;
    if (!this.#sighted.get(key)) {
      this.#sighted.set(key, true, 1);
      return null;
    }
    if (performance.now() > this.#makingEnds) return null;
    const made = make();
    const pixels = made.image ? made.image.width * made.image.height : 0;
    return this.#cache.set(key, made, Math.max(pixels, LEAST_COST));
  }
}

/**
 * A picture of this size of what `draw` draws; null if it would hold no pixel. A browser copies a
 * finished picture more cheaply than a canvas, which it must check for new drawing each time; a
 * browser that cannot draw off the page keeps the canvas.
 */
function drawn(width, height, draw) {
  if (!(width >= 1 && height >= 1)) return null;
  if (typeof OffscreenCanvas !== 'function') {
    const context = createSurface(width, height);
    draw(context);
    return context.canvas;
  }
  const surface = new OffscreenCanvas(width, height);
  draw(surface.getContext('2d'));
  return surface.transferToImageBitmap();
}
/** A plain rectangle is one call to fill: cheaper than a copy. */
function isWorthKeeping({ radius, top, bottom, borderWidth }) {
  return radius > 0 || borderWidth > 0 || cssColor(top) !== cssColor(bottom);
}

/** A number that tells lists of corners apart, to a 256th of a unit. */
function hashOf(numbers) {
  let hash = 2166136261;
  for (let at = 0; at < numbers.length; at++) {
    hash = Math.imul(hash ^ Math.round(numbers[at] * 256), 16777619);
  }
  return hash >>> 0;
}
