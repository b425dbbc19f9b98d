import { Cache } from './cache.js';
import { createSurface, cssColor, pictureOf } from './canvas.js';
import { IdleWork } from './idle.js';

const BUDGET_PIXELS = 24e6;
const LONGEST_SIDE = 4096;

// A zooming picture is rasterized with room to grow, and a raster serves it between these scales.
const ZOOM_HEADROOM = 1.25;
const ZOOM_SCALES = { least: 0.5, most: 1.2 };

// A frame spends at most this long on new rasters of pictures that it can show from another one:
// the time that a raster takes varies much more than its expected cost tells.
const FRAME_MS = 1;
// What a raster costs per pixel, as a first guess until some have been timed, and what making any
// raster costs over its pixels, as so many pixels more.
const FIRST_MS_PER_PIXEL = 1e-5;
const EACH_RASTER_PIXELS = 128 * 128;
// An idle spell this long may take on any raster.
const LONG_IDLE_MS = 40;
// The longest side of the raster that a picture has from its arrival on, to stand in for any size.
const STAND_IN_SIDE = 512;

/**
 * Pictures as pixels, each made once for the size and the colors in which it is shown. A frame
 * makes new rasters within a budget of time. Past it, a picture that already has a raster of
 * another size is shown from that one, scaled, while its own is made when the page is idle, and
 * `onMade` asks for the frame in which it is shown.
 */
export class Rasters {
  #cache = new Cache(BUDGET_PIXELS);
  // For each image, a number for its keys, its last sizes, and what its last raster cost.
  #records = new WeakMap();
  #nextId = 0;
  #onMade;
  #spendable = Infinity; // The time left for new rasters in this frame.
  #msPerPixel = FIRST_MS_PER_PIXEL;
  // For each picture in each look, the raster last wanted and not yet made.
  #due = new IdleWork({
    estimate: (wanted) => this.#estimate(wanted),
    run: (wanted) => this.#timed(wanted),
    done: () => this.#onMade(),
    longMs: LONG_IDLE_MS,
  });

  constructor(onMade = () => {}) {
    this.#onMade = onMade;
  }

  /** Gives the frame that begins `ms` for new rasters; with `Infinity`, every raster is exact. */
  beginFrame(ms = FRAME_MS) {
    this.#spendable = ms;
  }

  /**
   * Lays out a picture that has arrived, which its first drawing does at a cost as high as the
   * drawing's, and keeps a raster of it that stands in for any size until that size is made.
   */
  prepare(image) {
    const { naturalWidth, naturalHeight } = image;
    if (!(naturalWidth > 0 && naturalHeight > 0)) return;
    const scale = Math.min(1, STAND_IN_SIDE / Math.max(naturalWidth, naturalHeight));
    const size = wholeSize(naturalWidth * scale, naturalHeight * scale);
    const record = this.#record(image);
    const make = () => this.#cached(`${record.id} stand-in`, () => rasterize(image, size));
    this.#timed({ pixels: size.width * size.height, make, record });
  }

  /** A raster of `image` as `shape` colors it, of this size or, if `zooming`, a nearby one. */
  get(image, shape, width, height, zooming) {
    const record = this.#record(image);
    const size = zooming ? nearbySize(record.sizes, width, height) : wholeSize(width, height);
    const look = lookOf(shape);
    const plainKey = ({ width, height }) => `${record.id} ${width}x${height}`;
    const known = this.#cache.get(plainKey(size) + look);
    if (known) return known;

    const others = record.sizes.flatMap((other) => this.#cache.get(plainKey(other) + look) ?? []);
    if (others.length === 0) others.push(...this.#standIns(record, shape, look, size));
    remember(record.sizes, size);
    const make = () => this.#raster(image, shape, size, plainKey(size), look);
    const wanted = { pixels: size.width * size.height, make, record };
    const dueKey = `${record.id}${look}`;
    if (others.length === 0 || this.#estimate(wanted) <= this.#spendable) {
      this.#due.forget(dueKey);
      return this.#timed(wanted, (ms) => (this.#spendable -= ms));
    }
    this.#due.want(dueKey, wanted);
    return nearest(others, size);
  }

  /**
   * The raster that the picture has had since it arrived, in the look asked for if it is cheap:
   * colored at `size` where that is smaller, as coloring costs by the pixel.
   */
  #standIns(record, shape, look, size) {
    const plain = this.#cache.get(`${record.id} stand-in`);
    if (!plain || !look) return plain ? [plain] : [];
    const key = `${record.id} stand-in${look}`;
    const known = this.#cache.get(key);
    if (known) return [known];
    const at = size.width * size.height < plain.width * plain.height ? size : plain;
    const colored = colorsOf(plain, shape, at);
    return colored ? [this.#cache.set(key, colored, colored.width * colored.height)] : [];
  }

  #record(image) {
    if (!this.#records.has(image)) {
      this.#records.set(image, { id: this.#nextId++, sizes: [], last: { ms: 0, pixels: 1 } });
    }
    return this.#records.get(image);
  }

  #raster(image, shape, size, plainKey, look) {
    const plain = () => this.#cached(plainKey, () => rasterize(image, size));
    if (!look) return plain();
    const key = plainKey + look;
    if (!byPixel(shape) || !shape.gray) return this.#cached(key, () => colorsOf(plain(), shape));
    const pixels = () => this.#pixels(`${plainKey} pixels`, image, size);
    return this.#cached(key, () => grayed(image, size, shape) ?? multiplied(pixels(), shape));
  }

  /**
   * What a raster is expected to cost: what its pixels do, but no less than the picture's last
   * raster cost, and more in step if it has more pixels. A detailed picture costs more for its
   * shapes than for its pixels, and such a cost shrinks little with its size.
   */
  #estimate({ pixels, record }) {
    const { last } = record;
    const byPixels = (pixels + EACH_RASTER_PIXELS) * this.#msPerPixel;
    return Math.max(byPixels, last.ms * Math.max(1, pixels / last.pixels));
  }

  /** Makes a wanted raster, and learns from how long it took. */
  #timed({ pixels, make, record }, spent = () => {}) {
    const start = performance.now();
    const raster = make();
    const ms = performance.now() - start;
    this.#msPerPixel = 0.8 * this.#msPerPixel + 0.2 * (ms / (pixels + EACH_RASTER_PIXELS));
    record.last = { ms, pixels };
    spent(ms);
    return raster;
  }

  /**
   * The picture's pixels, read once from a canvas of their own. Reading those of a canvas that the
   * GPU paints would wait for the GPU, and on a phone for far longer than a frame lasts.
   */
  #pixels(key, image, size) {
    const known = this.#cache.get(key);
    if (known) return known;
    const context = createSurface(size.width, size.height, { willReadFrequently: true });
    const pixels = drawn(context, image, size).getImageData(0, 0, size.width, size.height);
    return this.#cache.set(key, pixels, size.width * size.height);
  }

  #cached(key, make) {
    const known = this.#cache.get(key);
    if (known) return known;
    const raster = make();
    // Even a tiny raster takes memory, and the browser has only so many canvases.
    return this.#cache.set(key, raster, Math.max(raster.width * raster.height, 128 * 128));
  }
}

/** What tells the colors of a raster apart from those of its plain picture, if anything. */
function lookOf({ tint, flat, gray }) {
  if (!flat && !gray && Math.min(tint.r, tint.g, tint.b) === 255) return '';
  return ` ${tint.r},${tint.g},${tint.b} ${flat} ${gray}`;
}

/** Of rasters of a picture, the one whose size is the nearest to `size`. */
function nearest(rasters, { width }) {
  const distance = (raster) => Math.abs(Math.log(raster.width / width));
  return rasters.reduce((best, raster) => (distance(raster) < distance(best) ? raster : best));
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

/** The picture drawn at this size, as a finished picture where the browser can make one. */
function rasterize(image, size) {
  return pictureOf(size.width, size.height, (context) => drawn(context, image, size));
}

function drawn(context, image, { width, height }) {
  const { naturalWidth = image.width, naturalHeight = image.height } = image;
  context.imageSmoothingQuality = 'high';
  // Given another shape to fill, some browsers would letterbox an SVG picture.
  context.scale(width / naturalWidth, height / naturalHeight);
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

/**
 * `plain` at `size` in the colors of `shape`'s look; null where the look grays the picture and
 * canvases take no filters.
 */
function colorsOf(plain, shape, size = plain) {
  if (!byPixel(shape)) return veiled(plain, shape, size);
  return shape.gray ? grayed(plain, size, shape) : tinted(plain, shape.tint, size);
}

/** Only the shape in the tint, or the picture darkened evenly. */
function veiled(plain, { tint, flat }, { width, height }) {
  const veil = flat ? { ...tint, alpha: 1 } : { r: 0, g: 0, b: 0, alpha: 1 - tint.r / 255 };
  return pictureOf(width, height, (context) => {
    context.drawImage(plain, 0, 0, width, height);
    context.globalCompositeOperation = 'source-atop';
    context.fillStyle = cssColor(veil);
    context.fillRect(0, 0, width, height);
  });
}

/**
 * `plain` with each of its colors multiplied by the tint's, by compositing alone: no pixel is read
 * back, and no filter is added to the page, whose first use has the browser look over all of its
 * elements again. Over black, the picture's colors are darkened by its alpha; dodged by one minus
 * that alpha, they are whole again, and opaque. Multiplied, they are cut back to the picture's
 * shape. Where the picture is all but clear, its colors are off by a few steps, and hardly show.
 */
function tinted(plain, tint, { width, height }) {
  const clearness = pictureOf(width, height, (context) => {
    context.fillStyle = 'white';
    context.fillRect(0, 0, width, height);
    context.globalCompositeOperation = 'destination-out';
    context.drawImage(plain, 0, 0, width, height);
    context.globalCompositeOperation = 'destination-over';
    context.fillStyle = 'black';
    context.fillRect(0, 0, width, height);
  });
  const colored = pictureOf(width, height, (context) => {
    context.fillStyle = 'black';
    context.fillRect(0, 0, width, height);
    context.drawImage(plain, 0, 0, width, height);
    context.globalCompositeOperation = 'color-dodge';
    context.drawImage(clearness, 0, 0);
    context.globalCompositeOperation = 'multiply';
    context.fillStyle = cssColor({ ...tint, alpha: 1 });
    context.fillRect(0, 0, width, height);
    context.globalCompositeOperation = 'destination-in';
    context.drawImage(plain, 0, 0, width, height);
  });
  clearness.close?.();
  return colored;
}

let filtersWork; // Whether canvases take filters, once it is known.

/**
 * The picture grayed and tinted by a filter as it is drawn, or null where canvases take no
 * filters. No pixel is read back: the raster is made where the plain one would be.
 */
function grayed(image, size, shape) {
  filtersWork ??= 'filter' in createSurface(1, 1);
  if (!filtersWork) return null;
  const context = createSurface(size.width, size.height);
  context.filter = `url(#${tintFilter(shape)})`;
  return drawn(context, image, size).canvas;
}

const LUMINANCE = [0.2126, 0.7152, 0.0722]; // Of red, green and blue.
const SVG = 'http://www.w3.org/2000/svg';
const tints = { holder: null, ids: new Map() }; // The filters in the page, by look.

/** The id of a filter that does what `multiply` does. */
function tintFilter({ tint, gray }) {
  const look = `tint-${tint.r}-${tint.g}-${tint.b}${gray ? '-gray' : ''}`;
  if (tints.ids.has(look)) return tints.ids.get(look);
  const id = `tarovin-${look}`;
  const scales = [tint.r, tint.g, tint.b].map((channel) => channel / 255);
  const rows = scales.map((scale, row) =>
    [0, 1, 2].map((column) => scale * (gray ? LUMINANCE[column] : Number(row === column))),
  );
  const values = [...rows.flatMap((row) => [...row, 0, 0]), 0, 0, 0, 1, 0].join(' ');
  const filter = svgElement('filter', { id, 'color-interpolation-filters': 'sRGB' });
  filter.append(svgElement('feColorMatrix', { type: 'matrix', values }));
  if (!tints.holder) {
    // Added once: each change of the page's elements makes the browser look at them again.
    tints.holder = svgElement('svg', { width: 0, height: 0, 'aria-hidden': 'true' });
    tints.holder.style.position = 'absolute';
    document.body.append(tints.holder);
  }
  tints.holder.append(filter);
  tints.ids.set(look, id);
  return id;
}

function svgElement(name, attributes) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

function multiplied(pixels, { tint, gray }) {
  const colored = new ImageData(new Uint8ClampedArray(pixels.data), pixels.width, pixels.height);
  multiply(colored.data, tint, gray);
  return pictureOf(pixels.width, pixels.height, (context) => context.putImageData(colored, 0, 0));
}

function multiply(rgba, tint, gray) {
  const [red, green, blue] = [tint.r / 255, tint.g / 255, tint.b / 255];
  const [fromRed, fromGreen, fromBlue] = LUMINANCE;
  for (let at = 0; at < rgba.length; at += 4) {
    if (gray) {
      const luminance = fromRed * rgba[at] + fromGreen * rgba[at + 1] + fromBlue * rgba[at + 2];
      rgba[at] = rgba[at + 1] = rgba[at + 2] = luminance;
    }
    rgba[at] *= red;
    rgba[at + 1] *= green;
    rgba[at + 2] *= blue;
  }
}
