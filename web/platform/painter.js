import { fromBinaryString } from './bytes.js';
import { createSurface } from './canvas.js';
import { textWidth } from './fonts.js';
import { JobReader, unpackJob } from './marks.js';
import { Pictures } from './pictures.js';
import { Rasters } from './rasters.js';
import * as shapes from './shapes.js';
import { Sprites } from './sprites.js';

const MOST_PIXELS = 3840 * 2160;
// What a frame may spend on new rasters and stamps while an opaque cover hides what it paints, as a
// change of screen does while the next screen loads: none of it is seen, so its time is not felt.
const COVERED_MS = { rasters: 20, stamps: 10 };
const COVER_DEPTH = 12; // How many of the last marks may lie above such a cover.

/** Paints the app's marks on a canvas that has one pixel for each pixel of the display. */
export class Painter {
  pictures = new Pictures(
    () => this.#requestRepaint(),
    (image) => this.#rasters.prepare(image),
  );
  textWidth = textWidth;

  #rasters = new Rasters(() => this.#requestRepaint());
  #sprites = new Sprites();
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
  #stamp = { image: null, x: 0, y: 0 };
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
      this.#rasters = new Rasters(() => this.#requestRepaint());
      this.#sprites = new Sprites();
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
    const cover = coverOf(marks, damage, context.canvas);
    const startMarks = (hidden) => {
      this.#rasters.beginFrame(hidden ? Math.max(COVERED_MS.rasters, rasterMs ?? 0) : rasterMs);
      this.#sprites.startFrame(hidden ? COVERED_MS.stamps : undefined, hidden);
    };
    startMarks(cover > 0);
    context.save();
    try {
      context.beginPath();
      for (let index = 0; index < damage.length; index++) addRect(context, damage[index]);
      context.clip();
      context.fillStyle = 'black';
      context.fill();
      // A mark sets the transform, the alpha and the colors that it paints with. Only one with a
      // clip of its own needs the state saved around it: the canvas's calls cost a phone dearly.
      for (let index = 0; index < marks.length; index++) {
        const mark = marks[index];
        if (index === cover) startMarks(false);
        if (mark.opacity <= 0) continue;
        if (contains(mark.clip, mark.bounds)) this.#paintMark(context, mark);
        else this.#paintClipped(context, mark);
      }
    } finally {
      context.restore();
    }
  }

  #paintClipped(context, mark) {
    context.save();
    try {
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.beginPath();
      addRect(context, snapped(mark.clip, this.#clip));
      context.clip();
      this.#paintMark(context, mark);
    } finally {
      context.restore();
    }
  }

  #paintMark(context, mark) {
    context.globalAlpha = Math.min(mark.opacity, 1);
    const { kind, outlineWidth } = mark.shape;
    if (kind === 'picture') this.#paintPicture(context, mark);
    else {
      const fitted = kind === 'box' ? crisp(mark, this.#fitted) : mark;
      const stamp = this.#sprites[kind](fitted, this.#stamp);
      if (stamp) paintStamp(context, stamp);
      else if (mark.opacity < 1 && outlineWidth > 0) this.#paintAsOne(context, mark);
      else paintShape(context, fitted);
    }
  }

  /** Fades a text and its outline together, so that neither shows through the other. */
  #paintAsOne(context, mark) {
    const { x, y, width, height } = snapped(onCanvas(mark.bounds, context.canvas), this.#clip);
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

  #paintPicture(context, { shape, box, transform, zooming }) {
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
    if (upright && lifeSize && !zooming) {
      // On whole pixels the raster is copied, not blurred by resampling.
      const x = Math.round(a * box.x + transform[4]);
      const y = Math.round(d * box.y + transform[5]);
      context.setTransform(Math.sign(a), 0, 0, Math.sign(d), x, y);
      context.drawImage(raster, 0, 0);
    } else {
      context.setTransform(a, b, c, d, transform[4], transform[5]);
      context.drawImage(raster, box.x, box.y, box.width, box.height);
    }
  }
}

/**
 * The index of an opaque box over most of the screen and all of the damage among the last few
 * marks, as a change of screen draws over the next screen while it loads, or -1. The marks below
 * it are not seen.
 */
function coverOf(marks, damage, screen) {
  const most = 0.5 * screen.width * screen.height;
  for (let index = marks.length - 1; index >= Math.max(marks.length - COVER_DEPTH, 0); index--) {
    const { shape, transform, box, clip, opacity } = marks[index];
    if (shape.kind !== 'box' || opacity < 1 || shape.radius > 0) continue;
    if (shape.top.alpha < 1 || shape.bottom.alpha < 1) continue;
    if (transform[1] !== 0 || transform[2] !== 0) continue;
    const x0 = transform[0] * box.x + transform[4];
    const x1 = transform[0] * (box.x + box.width) + transform[4];
    const y0 = transform[3] * box.y + transform[5];
    const y1 = transform[3] * (box.y + box.height) + transform[5];
    const x = Math.min(x0, x1);
    const y = Math.min(y0, y1);
    const covers = { x, y, width: Math.max(x0, x1) - x, height: Math.max(y0, y1) - y };
    if (covers.width * covers.height < most) continue;
    if (damage.every((rect) => contains(covers, rect) && contains(clip, rect))) return index;
  }
  return -1;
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

function paintStamp(context, { image, x, y }) {
  if (!image) return;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.drawImage(image, x, y);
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
