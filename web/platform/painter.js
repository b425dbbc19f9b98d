import { fromBinaryString } from './bytes.js';
import { createSurface } from './canvas.js';
import { textWidth } from './fonts.js';
import { unpackJob } from './marks.js';
import { Pictures } from './pictures.js';
import { Rasters } from './rasters.js';
import * as shapes from './shapes.js';
import { Sprites } from './sprites.js';

const MOST_PIXELS = 3840 * 2160;

/** Paints the app's marks on a canvas that has one pixel for each pixel of the display. */
export class Painter {
  pictures = new Pictures(
    () => this.#requestRepaint(),
    (image) => this.#rasters.prepare(image),
  );
  textWidth = textWidth;

  #rasters = new Rasters(() => this.#requestRepaint());
  #sprites = new Sprites();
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
    this.#rasters.beginFrame();
    this.#paintJob(this.#context, unpackJob(numbers, texts));
  }

  capture(numbers, texts, width, height) {
    const context = createSurface(width, height);
    this.#rasters.beginFrame(Infinity);
    this.#paintJob(context, unpackJob(numbers, texts));
    return fromBinaryString(atob(context.canvas.toDataURL('image/png').split(',')[1]));
  }

  #requestRepaint() {
    this.#repaint = true;
    this.#wake();
  }

  #paintJob(context, { damage, marks }) {
    this.#sprites.startFrame();
    saved(context, () => {
      clip(context, damage);
      context.fillStyle = 'black';
      context.fill();
      // A mark sets the transform, the alpha and the colors that it paints with. Only one with a
      // clip of its own needs the state saved around it: the canvas's calls cost a phone dearly.
      for (const mark of marks) {
        if (mark.opacity <= 0) continue;
        if (contains(mark.clip, mark.bounds)) {
          this.#paintMark(context, mark);
          continue;
        }
        saved(context, () => {
          context.setTransform(1, 0, 0, 1, 0, 0);
          clip(context, [snapped(mark.clip)]);
          this.#paintMark(context, mark);
        });
      }
    });
  }

  #paintMark(context, mark) {
    context.globalAlpha = Math.min(mark.opacity, 1);
    const { kind, outlineWidth } = mark.shape;
    if (kind === 'picture') this.#paintPicture(context, mark);
    else {
      const fitted = kind === 'box' ? crisp(mark) : mark;
      const stamp = this.#sprites[kind](fitted);
      if (stamp) paintStamp(context, stamp);
      else if (mark.opacity < 1 && outlineWidth > 0) this.#paintAsOne(context, mark);
      else paintShape(context, fitted);
    }
  }

  /** Fades a text and its outline together, so that neither shows through the other. */
  #paintAsOne(context, mark) {
    const { x, y, width, height } = snapped(onCanvas(mark.bounds, context.canvas));
    if (width <= 0 || height <= 0) return;
    const layer = this.#layer;
    if (layer.canvas.width < width) layer.canvas.width = width;
    if (layer.canvas.height < height) layer.canvas.height = height;
    layer.setTransform(1, 0, 0, 1, 0, 0);
    layer.clearRect(0, 0, width, height);
    paintShape(layer, mark, { x, y });
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.drawImage(layer.canvas, 0, 0, width, height, x, y, width, height);
  }

  #paintPicture(context, { shape, box, transform, zooming }) {
    const image = this.pictures.get(shape.path);
    const [a, b, c, d, e, f] = transform;
    const [width, height] = [box.width * Math.hypot(a, b), box.height * Math.hypot(c, d)];
    if (!image || !(width > 0 && height > 0)) return;
    const raster = this.#rasters.get(image, shape, width, height, zooming);

    const upright = b === 0 && c === 0;
    const lifeSize = Math.abs(raster.width - width) < 1 && Math.abs(raster.height - height) < 1;
    if (upright && lifeSize && !zooming) {
      // On whole pixels the raster is copied, not blurred by resampling.
      const [x, y] = [Math.round(a * box.x + e), Math.round(d * box.y + f)];
      context.setTransform(Math.sign(a), 0, 0, Math.sign(d), x, y);
      context.drawImage(raster, 0, 0);
    } else {
      context.setTransform(...transform);
      context.drawImage(raster, box.x, box.y, box.width, box.height);
    }
  }
}

/** Paints a mark on a surface whose origin lies at `origin` on the screen. */
function paintShape(context, mark, origin = { x: 0, y: 0 }) {
  const [a, b, c, d, e, f] = mark.transform;
  context.setTransform(a, b, c, d, e - origin.x, f - origin.y);
  shapes[mark.shape.kind](context, mark);
}

function paintStamp(context, { image, x, y }) {
  if (!image) return;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.drawImage(image, x, y);
}

/** The mark, nudged so that the edges of an upright box fall between pixels. */
function crisp(mark) {
  const { box, zooming, transform } = mark;
  const [a, b, c, d, e, f] = transform;
  if (zooming || b !== 0 || c !== 0) return mark;
  const scaleX = fittedScale(a, e, box.x, box.width);
  const scaleY = fittedScale(d, f, box.y, box.height);
  const offsetX = Math.round(a * box.x + e) - scaleX * box.x;
  const offsetY = Math.round(d * box.y + f) - scaleY * box.y;
  return { ...mark, transform: [scaleX, 0, 0, scaleY, offsetX, offsetY] };
}

/** The scale that puts both ends of a length on whole pixels, and keeps it at least one. */
function fittedScale(scale, offset, start, length) {
  const from = Math.round(scale * start + offset);
  const to = Math.round(scale * (start + length) + offset);
  return (to - from || Math.sign(scale)) / length;
}

function saved(context, paint) {
  context.save();
  try {
    paint();
  } finally {
    context.restore();
  }
}

function clip(context, rects) {
  context.beginPath();
  for (const { x, y, width, height } of rects) context.rect(x, y, width, height);
  context.clip();
}

function snapped({ x, y, width, height }) {
  const [left, top, right, bottom] = [x, y, x + width, y + height].map(Math.round);
  return { x: left, y: top, width: right - left, height: bottom - top };
}

function contains(outer, { x, y, width, height }) {
  const [right, bottom] = [outer.x + outer.width, outer.y + outer.height];
  return x >= outer.x && y >= outer.y && x + width <= right && y + height <= bottom;
}

function onCanvas(rect, canvas) {
  const [x, y] = [Math.max(rect.x, 0), Math.max(rect.y, 0)];
  const right = Math.min(rect.x + rect.width, canvas.width);
  const bottom = Math.min(rect.y + rect.height, canvas.height);
  return { x, y, width: right - x, height: bottom - y };
}
