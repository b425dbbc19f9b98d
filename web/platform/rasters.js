import { Cache } from './cache.js';
import { createSurface, cssColor } from './canvas.js';

const BUDGET_PIXELS = 24e6;
const LONGEST_SIDE = 4096;

// A zooming picture is rasterized with room to grow, and a raster serves it between these scales.
const ZOOM_HEADROOM = 1.25;
const ZOOM_SCALES = { least: 0.5, most: 1.2 };

/** Pictures as pixels, each made once for the size and the colors in which it is shown. */
export class Rasters {
  #cache = new Cache(BUDGET_PIXELS);
  #records = new WeakMap(); // For each image, a number for its keys and its last sizes.
  #nextId = 0;

  /** A canvas with `image` as `shape` colors it, of this size or, if `zooming`, a nearby one. */
  get(image, shape, width, height, zooming) {
    if (!this.#records.has(image)) this.#records.set(image, { id: this.#nextId++, sizes: [] });
    const record = this.#records.get(image);
    const size = zooming ? nearbySize(record.sizes, width, height) : wholeSize(width, height);
    remember(record.sizes, size);

    const key = `${record.id} ${size.width}x${size.height}`;
    const plain = () => this.#cached(key, () => rasterize(image, size).canvas);
    const { tint, flat, gray } = shape;
    if (!flat && !gray && Math.min(tint.r, tint.g, tint.b) === 255) return plain();
    const coloredKey = `${key} ${tint.r},${tint.g},${tint.b} ${flat} ${gray}`;
    if (!byPixel(shape)) return this.#cached(coloredKey, () => veiled(plain(), shape));
    const pixels = () => this.#pixels(`${key} pixels`, image, size);
    return this.#cached(coloredKey, () => multiplied(pixels(), shape));
  }

  /**
   * The picture's pixels, read once from a canvas of their own. Reading those of a canvas that the
   * GPU paints would wait for the GPU, and on a phone for far longer than a frame lasts.
   */
  #pixels(key, image, size) {
    const known = this.#cache.get(key);
    if (known) return known;
    const context = rasterize(image, size, { willReadFrequently: true });
    const pixels = context.getImageData(0, 0, size.width, size.height);
    return this.#cache.set(key, pixels, size.width * size.height);
  }

  #cached(key, make) {
    const known = this.#cache.get(key);
    if (known) return known;
    const canvas = make();
    // Even a tiny canvas takes memory, and the browser has only so many.
    return this.#cache.set(key, canvas, Math.max(canvas.width * canvas.height, 128 * 128));
  }
}

function wholeSize(width, height) {
  const side = (length) => Math.min(Math.max(Math.round(length), 1), LONGEST_SIDE);
  return { width: side(width), height: side(height) };
}

function nearbySize(sizes, width, height) {
  const near = (scale) => scale >= ZOOM_SCALES.least && scale <= ZOOM_SCALES.most;
  return (
    sizes.find((size) => near(width / size.width) && near(height / size.height)) ??
    wholeSize(width * ZOOM_HEADROOM, height * ZOOM_HEADROOM)
  );
}

/** Keeps the last few sizes of a picture, which may be on the screen several times. */
function remember(sizes, size) {
  if (sizes.some(({ width, height }) => width === size.width && height === size.height)) return;
  sizes.unshift(size);
  sizes.splice(8);
}

function rasterize(image, { width, height }, options) {
  const context = createSurface(width, height, options);
  context.imageSmoothingQuality = 'high';
  // Given another shape to fill, some browsers would letterbox an SVG picture.
  context.scale(width / image.naturalWidth, height / image.naturalHeight);
  context.drawImage(image, 0, 0);
  return context;
}

/**
 * Whether the colors must be multiplied pixel by pixel: the canvas's own "multiply" mode would
 * lighten edges and shadows.
 */
function byPixel({ tint, flat, gray }) {
  return !flat && (gray || tint.r !== tint.g || tint.g !== tint.b);
}

/** Only the shape in the tint, or the picture darkened evenly. */
function veiled(plain, { tint, flat }) {
  const context = createSurface(plain.width, plain.height);
  context.drawImage(plain, 0, 0);
  const veil = flat ? { ...tint, alpha: 1 } : { r: 0, g: 0, b: 0, alpha: 1 - tint.r / 255 };
  context.globalCompositeOperation = 'source-atop';
  context.fillStyle = cssColor(veil);
  context.fillRect(0, 0, plain.width, plain.height);
  return context.canvas;
}

function multiplied(pixels, { tint, gray }) {
  const colored = new ImageData(new Uint8ClampedArray(pixels.data), pixels.width, pixels.height);
  multiply(colored.data, tint, gray);
  const context = createSurface(pixels.width, pixels.height);
  context.putImageData(colored, 0, 0);
  return context.canvas;
}

function multiply(rgba, tint, gray) {
  const [red, green, blue] = [tint.r / 255, tint.g / 255, tint.b / 255];
  for (let at = 0; at < rgba.length; at += 4) {
    if (gray) {
      const luminance = 0.2126 * rgba[at] + 0.7152 * rgba[at + 1] + 0.0722 * rgba[at + 2];
      rgba[at] = rgba[at + 1] = rgba[at + 2] = luminance;
    }
    rgba[at] *= red;
    rgba[at + 1] *= green;
    rgba[at + 2] *= blue;
  }
}
