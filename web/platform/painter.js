import { fromBinaryString } from './bytes.js';
import { PictureCache } from './cache.js';
import { createSurface } from './canvas.js';
import { textWidth } from './fonts.js';
import { JobReader, unpackJob } from './marks.js';
import { Pictures } from './pictures.js';
import { Rasters } from './rasters.js';
import * as shapes from './shapes.js';
import { Sprites } from './sprites.js';

const MOST_PIXELS = 3840 * 2160;
// What a frame may spend on new rasters and stamps while the mask of a change of screen hides what
// it paints, as it does while the next screen loads: none of it is seen, so its time is not felt.
const COVERED_MS = { rasters: 20, stamps: 10 };

/** Paints the app's marks on a canvas that has one pixel for each pixel of the display. */
export class Painter {
  pictures = new Pictures(
    () => this.#requestRepaint(),
    (image) => this.#rasters.prepare(image),
  );
  textWidth = textWidth;

  #cache = new PictureCache(); // The rasters' and the stamps'.
  #rasters = new Rasters(() => this.#requestRepaint(), this.#cache);
  #sprites = new Sprites(this.#cache);
  #reader = new JobReader();
  // A box's mark with its edges put on whole pixels.
  #fitted = {
    box: null,
    transform: [1, 0, 0, 1, 0, 0],
    clip: null,
    bounds: null,
    opacity: 0,
    zooming: 0,
    shape: null,
  };
  #clip = { x: 0, y: 0, width: 0, height: 0 };
  #reach = { x: 0, y: 0, width: 0, height: 0 }; // Around all of a job's damage.
  #area = { x: 0, y: 0, width: 0, height: 0 }; // Where a fading text is drawn as one.
  #stamp = { image: null, x: 0, y: 0 };
  // The surface's alpha and whether its transform is none, as last set in this job: a copy sets
  // them only when they are not so already. -1 and false are not known.
  #alpha = -1;
  #plain = false;
  #layer = createSurface(1, 1);
  #context;
  #wake;
  #repaint = true;
  #density = 0; // What the canvas was last sized for; 0 once its box has changed.

  constructor(canvas, wake, signal) {
    this.#context = canvas.getContext('2d', { alpha: false });
    this.#wake = wake;
    const resized = () => {
      this.#density = 0;
      wake();
    };
    const observer = new ResizeObserver(resized);
    observer.observe(canvas);
    signal.addEventListener('abort', () => observer.disconnect());
    window.addEventListener('resize', resized, { signal });
    canvas.addEventListener('contextrestored', () => {
      this.#cache = new PictureCache();
      this.#rasters = new Rasters(() => this.#requestRepaint(), this.#cache);
      this.#sprites = new Sprites(this.#cache);
      this.#requestRepaint();
    });
  }

  /** Follows the canvas's box. Resizing clears it, so this is done right before a frame. */
  fit() {
    if (this.#density === devicePixelRatio) return;
    this.#density = devicePixelRatio;
    const { canvas } = this.#context;
    const box = canvas.getBoundingClientRect();
    if (box.width < 1 || box.height < 1) return;
    const scale = Math.min(this.#density, Math.sqrt(MOST_PIXELS / (box.width * box.height)));
    const [width, height] = [Math.round(box.width * scale), Math.round(box.height * scale)];
    if (width === canvas.width && height === canvas.height) return;
    Object.assign(canvas, { width, height });
    this.#repaint = true;
  }

  screenSize() {
    return [this.#context.canvas.width, this.#context.canvas.height];
  }

  takeRepaintRequest() {
    const requested = this.#repaint;
    this.#repaint = false;
    return requested;
  }

  paint(numbers, texts) {
    this.#paintJob(this.#context, this.#reader.read(numbers, texts));
  }

  capture(numbers, texts, width, height) {
    const context = createSurface(width, height);
    this.#paintJob(context, unpackJob(numbers, texts), Infinity);
    return fromBinaryString(atob(context.canvas.toDataURL('image/png').split(',')[1]));
  }

  #requestRepaint() {
    this.#repaint = true;
    this.#wake();
  }

  /** Paints a job, with `rasterMs` for new rasters, or longer for what lies under a cover. */
  #paintJob(context, { damage, marks }, rasterMs = undefined) {
    const cover = coverOf(marks);
    const startMarks = (hidden) => {
      this.#rasters.beginFrame(hidden ? Math.max(COVERED_MS.rasters, rasterMs ?? 0) : rasterMs);
      this.#sprites.startFrame(hidden ? COVERED_MS.stamps : undefined, hidden);
    };
    startMarks(cover > 0);
    context.save();
    this.#alpha = -1;
    this.#plain = false;
    try {
      context.beginPath();
      for (let index = 0; index < damage.length; index++) addRect(context, damage[index]);
      context.clip();
      // What no mark paints is black. A screen mostly starts with an opaque box over all of it,
      // and filling it twice costs a phone's GPU a screenful of pixels in every frame.
      if (marks.length === 0 || !hidesDamage(marks[0], damage)) {
        context.fillStyle = 'black';
        context.fill();
      }
      // A mark sets the transform, the alpha and the colors that it paints with, where they are
      // not so already. Only one that reaches out of its clip where the damage is needs clipping:
      // the canvas's calls cost a phone dearly.
      const reach = boundsOf(damage, this.#reach);
      for (let index = 0; index < marks.length; index++) {
        const mark = marks[index];
        if (index === cover) startMarks(false);
        if (mark.opacity <= 0) continue;
        if (containsWithin(mark.clip, mark.bounds, reach)) this.#paintMark(context, mark, null);
        else this.#paintMark(context, mark, snapped(mark.clip, this.#clip));
      }
    } finally {
      context.restore();
      this.#cache.endFrame();
    }
  }

  /**
   * Paints a mark, only inside `clip` if one is given. A copy on whole pixels is cut to it, as the
   * clip would cut it; anything else is drawn with the clip set, and the state saved around it.
   */
  #paintMark(context, mark, clip) {
    if (clip && (clip.width <= 0 || clip.height <= 0)) return;
    const alpha = Math.min(mark.opacity, 1);
    if (alpha !== this.#alpha) context.globalAlpha = this.#alpha = alpha;
    const { kind, outlineWidth } = mark.shape;
    if (kind === 'picture') {
      this.#paintPicture(context, mark, clip);
      return;
    }
    const fitted = kind === 'box' ? crisp(mark, this.#fitted) : mark;
    const stamp = this.#sprites[kind](fitted, this.#stamp);
    if (stamp) {
      if (stamp.image) this.#copy(context, stamp.image, stamp.x, stamp.y, clip);
      return;
    }
    this.#plain = false;
    if (clip) clipTo(context, clip);
    try {
      if (mark.opacity < 1 && outlineWidth > 0) this.#paintAsOne(context, mark);
      else paintShape(context, fitted);
    } finally {
      if (clip) context.restore();
    }
  }

  /** Fades a text and its outline together, so that neither shows through the other. */
  #paintAsOne(context, mark) {
    const { x, y, width, height } = snapped(onCanvas(mark.bounds, context.canvas), this.#area);
    if (width <= 0 || height <= 0) return;
    const layer = this.#layer;
    if (layer.canvas.width < width) layer.canvas.width = width;
    if (layer.canvas.height < height) layer.canvas.height = height;
    layer.setTransform(1, 0, 0, 1, 0, 0);
    layer.clearRect(0, 0, width, height);
    paintShape(layer, mark, x, y);
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.drawImage(layer.canvas, 0, 0, width, height, x, y, width, height);
  }

  /** Copies `image` with its top left corner on the pixel `x`, `y`: only its part inside `clip`. */
  #copy(context, image, x, y, clip) {
    if (!this.#plain) {
      context.setTransform(1, 0, 0, 1, 0, 0);
      this.#plain = true;
    }
    if (!clip) {
      context.drawImage(image, x, y);
      return;
    }
    const left = Math.max(x, clip.x);
    const top = Math.max(y, clip.y);
    const width = Math.min(x + image.width, clip.x + clip.width) - left;
    const height = Math.min(y + image.height, clip.y + clip.height) - top;
    if (width <= 0 || height <= 0) return;
    context.drawImage(image, left - x, top - y, width, height, left, top, width, height);
  }

  #paintPicture(context, { shape, box, transform, zooming }, clip) {
    const image = this.pictures.get(shape.path);
    const a = transform[0];
    const b = transform[1];
    const c = transform[2];
    const d = transform[3];
    const width = box.width * Math.hypot(a, b);
    const height = box.height * Math.hypot(c, d);
    if (!image || !(width > 0 && height > 0)) return;
    const raster = this.#rasters.get(image, shape, width, height, zooming);

    const upright = b === 0 && c === 0;
    const lifeSize = Math.abs(raster.width - width) < 1 && Math.abs(raster.height - height) < 1;
    // On whole pixels the raster is copied, not blurred by resampling.
    const x = Math.round(a * box.x + transform[4]);
    const y = Math.round(d * box.y + transform[5]);
    if (upright && lifeSize && !zooming && a > 0 && d > 0) {
      this.#copy(context, raster, x, y, clip);
      return;
    }
    this.#plain = false;
    if (clip) clipTo(context, clip);
    try {
      if (upright && lifeSize && !zooming) {
        context.setTransform(Math.sign(a), 0, 0, Math.sign(d), x, y);
        context.drawImage(raster, 0, 0);
      } else {
        context.setTransform(a, b, c, d, transform[4], transform[5]);
        context.drawImage(raster, box.x, box.y, box.width, box.height);
      }
    } finally {
      if (clip) context.restore();
    }
  }
}

/**
 * The index of the mask of a change of screen while it hides what lies under it, as it does while
 * the next screen loads, or -1.
 */
function coverOf(marks) {
  for (let index = marks.length - 1; index >= 0; index--) {
    if (marks[index].coversScreen) return isOpaque(marks[index]) ? index : -1;
  }
  return -1;
}

/** Whether `mark` is an opaque box that hides all of the damage. */
function hidesDamage(mark, damage) {
  if (!isOpaque(mark) || mark.shape.radius > 0) return false;
  const { transform, box, clip } = mark;
  if (transform[1] !== 0 || transform[2] !== 0) return false;
  const x0 = transform[0] * box.x + transform[4];
  const x1 = transform[0] * (box.x + box.width) + transform[4];
  const y0 = transform[3] * box.y + transform[5];
  const y1 = transform[3] * (box.y + box.height) + transform[5];
  const x = Math.min(x0, x1);
  const y = Math.min(y0, y1);
  const covers = { x, y, width: Math.max(x0, x1) - x, height: Math.max(y0, y1) - y };
  return damage.every((rect) => contains(covers, rect) && contains(clip, rect));
}

function isOpaque({ shape, opacity }) {
  return shape.kind === 'box' && opacity >= 1 && shape.top.alpha >= 1 && shape.bottom.alpha >= 1;
}

/**
 * Paints a mark on a surface whose origin lies at `x`, `y` on the screen. An upright polygon lies
 * on whole pixels, as its stamp does, so that the pieces of one shape meet exactly either way.
 */
export function paintShape(context, mark, x = 0, y = 0) {
  const { transform, shape } = mark;
  let e = transform[4] - x;
  let f = transform[5] - y;
  if (shape.kind === 'polygon' && transform[1] === 0 && transform[2] === 0) {
    e = Math.round(e);
    f = Math.round(f);
  }
  context.setTransform(transform[0], transform[1], transform[2], transform[3], e, f);
  shapes[shape.kind](context, mark);
}

/** Saves the state and clips to `clip`, on the screen's pixels. */
function clipTo(context, clip) {
  context.save();
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.beginPath();
  addRect(context, clip);
  context.clip();
}

/** The mark nudged, in `into`, so that the edges of an upright box fall between pixels. */
function crisp(mark, into) {
  const { box, transform } = mark;
  if (mark.zooming || transform[1] !== 0 || transform[2] !== 0) return mark;
  const a = transform[0];
  const d = transform[3];
  const e = transform[4];
  const f = transform[5];
  const scaleX = fittedScale(a, e, box.x, box.width);
  const scaleY = fittedScale(d, f, box.y, box.height);
  const fitted = into.transform;
  fitted[0] = scaleX;
  fitted[3] = scaleY;
  fitted[4] = Math.round(a * box.x + e) - scaleX * box.x;
  fitted[5] = Math.round(d * box.y + f) - scaleY * box.y;
  into.box = box;
  into.clip = mark.clip;
  into.bounds = mark.bounds;
  into.opacity = mark.opacity;
  into.zooming = mark.zooming;
  into.shape = mark.shape;
  return into;
}

/** The scale that puts both ends of a length on whole pixels, and keeps it at least one. */
function fittedScale(scale, offset, start, length) {
  const from = Math.round(scale * start + offset);
  const to = Math.round(scale * (start + length) + offset);
  return (to - from || Math.sign(scale)) / length;
}

function addRect(context, { x, y, width, height }) {
  context.rect(x, y, width, height);
}

/** `rect` with its edges on whole pixels, written into `into`. */
function snapped(rect, into) {
  const left = Math.round(rect.x);
  const top = Math.round(rect.y);
  into.width = Math.round(rect.x + rect.width) - left;
  into.height = Math.round(rect.y + rect.height) - top;
  into.x = left;
  into.y = top;
  return into;
}

/** Whether the part of `rect` within `reach` lies in `outer`. */
function containsWithin(outer, rect, reach) {
  const left = Math.max(rect.x, reach.x);
  const top = Math.max(rect.y, reach.y);
  const right = Math.min(rect.x + rect.width, reach.x + reach.width);
  const bottom = Math.min(rect.y + rect.height, reach.y + reach.height);
  if (right <= left || bottom <= top) return true;
  return (
    left >= outer.x &&
    top >= outer.y &&
    right <= outer.x + outer.width &&
    bottom <= outer.y + outer.height
  );
}

/** The rectangle around `rects`, written into `into`. */
function boundsOf(rects, into) {
  let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
  for (let index = 0; index < rects.length; index++) {
    const { x, y, width, height } = rects[index];
    left = Math.min(left, x);
    top = Math.min(top, y);
    right = Math.max(right, x + width);
    bottom = Math.max(bottom, y + height);
  }
  into.x = left;
  into.y = top;
  into.width = right - left;
  into.height = bottom - top;
  return into;
}

function contains(outer, { x, y, width, height }) {
  return (
    x >= outer.x &&
    y >= outer.y &&
    x + width <= outer.x + outer.width &&
    y + height <= outer.y + outer.height
  );
}

function onCanvas(rect, canvas) {
  const x = Math.max(rect.x, 0);
  const y = Math.max(rect.y, 0);
  const right = Math.min(rect.x + rect.width, canvas.width);
  const bottom = Math.min(rect.y + rect.height, canvas.height);
  return { x, y, width: right - x, height: bottom - y };
}
