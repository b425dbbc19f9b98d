import { PictureCache } from './cache.js';
import { createSurface, cssColor, pictureOf } from './canvas.js';
import { IdleWork, PictureMaker } from './idle.js';
import { keyOf } from './marks.js';

const LONGEST_SIDE = 4096;

// A zooming picture is rasterized with room to grow, and a raster serves it between these scales.
const ZOOM_HEADROOM = 1.25;
const ZOOM_SCALES = { least: 0.5, most: 1.2 };

// A frame spends at most this long on new rasters of pictures that it can show from another one:
// the time that a raster takes varies much more than its expected cost tells.
const FRAME_MS = 1;
// An idle spell this long may take on any raster.
const LONG_IDLE_MS = 40;
// The longest side of the raster that a picture has from its arrival on, to stand in for any size.
const STAND_IN_SIDE = 512;

/**
 * Pictures as pixels, each made once for the size and the colors in which it is shown. A frame
 * makes new rasters within a budget of time. Past it, a picture that already has a raster of
 * another size is shown from that one, scaled, while its own is made when the page is idle, and
 * `onMade` asks for the frame in which it is shown. They are kept in `cache`, with the stamps.
 */
export class Rasters {
  #maker;
  // For each image, a number for its keys, its last sizes, and what its last raster took.
  #records = new WeakMap();
  #nextId = 0;
  #onMade;
  #spendable = Infinity; // The time left for new rasters in this frame.
  // For each picture in each look, the raster last wanted and not yet made.
  #due = new IdleWork({
    estimate: ({ pixels, record }) => this.#maker.estimate(pixels, record.last),
    run: (wanted) => this.#timed(wanted),
    done: () => this.#onMade(),
    longMs: LONG_IDLE_MS,
  });

  constructor(onMade = () => {}, cache = new PictureCache()) {
    this.#onMade = onMade;
    this.#maker = new PictureMaker(cache);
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
    const make = () => this.#maker.kept(`${record.id} stand-in`, () => rasterize(image, size));
    this.#timed({ pixels: size.width * size.height, make, record });
  }

  /** A raster of `image` as `shape` colors it, of this size or, if `zooming`, a nearby one. */
  get(image, shape, width, height, zooming) {
    const { cache } = this.#maker;
    const record = this.#record(image);
    const size = zooming ? nearbySize(record.sizes, width, height) : wholeSize(width, height);
    const look = lookOf(shape);
    const plainKey = ({ width, height }) => `${record.id} ${width}x${height}`;
    const known = cache.get(plainKey(size) + look);
    if (known) return known;

    const others = record.sizes.flatMap((other) => cache.get(plainKey(other) + look) ?? []);
    if (others.length === 0) others.push(...this.#standIns(record, shape, look, size));
    remember(record.sizes, size);
    const make = () => this.#raster(image, shape, size, plainKey(size), look);
    const wanted = { pixels: size.width * size.height, make, record };
    const dueKey = `${record.id}${look}`;
    const affordable = this.#maker.estimate(wanted.pixels, record.last) <= this.#spendable;
    if (others.length === 0 || affordable) {
      this.#due.forget(dueKey);
      const raster = this.#timed(wanted);
      this.#spendable -= record.last.ms;
      return raster;
    }
    this.#due.want(dueKey, wanted);
    return nearest(others, size);
  }

  /**
   * The raster that the picture has had since it arrived, in the look asked for if it is cheap:
   * colored at `size` where that is smaller, as coloring costs by the pixel.
   */
  #standIns(record, shape, look, size) {
    const { cache } = this.#maker;
    const plain = cache.get(`${record.id} stand-in`);
    if (!plain || !look) return plain ? [plain] : [];
    const at = size.width * size.height < plain.width * plain.height ? size : plain;
    return [this.#maker.kept(`${record.id} stand-in${look}`, () => colored(plain, shape, at))];
  }

  #record(image) {
    if (!this.#records.has(image)) {
      this.#records.set(image, { id: this.#nextId++, sizes: [], last: { ms: 0, pixels: 1 } });
    }
    return this.#records.get(image);
  }

  #raster(image, shape, size, plainKey, look) {
    const plain = () => this.#maker.kept(plainKey, () => rasterize(image, size));
    if (!look) return plain();
    return this.#maker.kept(plainKey + look, () => colored(plain(), shape));
  }

  /** Makes a wanted raster, and learns from how long it took. */
  #timed({ pixels, make, record }) {
    return this.#maker.timed(pixels, make, record.last);
  }
}

/** What tells the colors of a raster apart from those of its plain picture, if anything. */
function lookOf(shape) {
  const { tint, flat, gray } = shape;
  if (!flat && !gray && Math.min(tint.r, tint.g, tint.b) === 255) return '';
  return ` ${keyOf(shape)}`;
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
 * `plain`, a raster of a picture, at `size` in the colors of `shape`'s look, by compositing alone:
 * no pixel is read back, and no filter is added to the page, whose first use has the browser look
 * over all of its elements again. A flat picture is only its shape in the tint; a gray one loses
 * its colors first; the tint multiplies the colors that are left.
 */
function colored(plain, { tint, flat, gray }, size = plain) {
  if (flat) return veiled(plain, { ...tint, alpha: 1 }, size);
  const source = gray ? grayed(plain, size) : plain;
  let made;
  if (tint.r !== tint.g || tint.g !== tint.b) made = tinted(source, tint, size);
  else if (tint.r < 255 || source === plain) {
    made = veiled(source, { r: 0, g: 0, b: 0, alpha: 1 - tint.r / 255 }, size);
  } else return source;
  if (source !== plain) source.close?.();
  return made;
}

/** `plain` with a veil over its shape: all of it in a flat color, or some of it in black. */
function veiled(plain, veil, { width, height }) {
  return pictureOf(width, height, (context) => {
    context.drawImage(plain, 0, 0, width, height);
    context.globalCompositeOperation = 'source-atop';
    context.fillStyle = cssColor(veil);
    context.fillRect(0, 0, width, height);
  });
}

/**
 * `plain` with each of its colors multiplied by the tint's. Over black, the picture's colors are
 * darkened by its alpha; dodged by one minus that alpha, they are whole again, and opaque.
 * Multiplied, they are cut back to the picture's shape. Where the picture is all but clear, its
 * colors are off by a few steps, and hardly show.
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
  const multiplied = pictureOf(width, height, (context) => {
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
  return multiplied;
}

const LUMINANCE = [0.2126, 0.7152, 0.0722]; // Of red, green and blue.
let filtersWork; // Whether canvases take filters, once it is known.

/**
 * `plain` without its colors, as the canvas's own filter takes them away. A browser whose canvases
 * take no filters reads the pixels back, once for the raster.
 */
function grayed(plain, { width, height }) {
  return pictureOf(width, height, (context) => {
    filtersWork ??= 'filter' in context;
    if (filtersWork) {
      context.filter = 'grayscale(1)';
      context.drawImage(plain, 0, 0, width, height);
      return;
    }
    const reader = createSurface(width, height, { willReadFrequently: true });
    reader.drawImage(plain, 0, 0, width, height);
    const pixels = reader.getImageData(0, 0, width, height);
    const rgba = pixels.data;
    const [fromRed, fromGreen, fromBlue] = LUMINANCE;
    for (let at = 0; at < rgba.length; at += 4) {
      const luminance = fromRed * rgba[at] + fromGreen * rgba[at + 1] + fromBlue * rgba[at + 2];
      rgba[at] = rgba[at + 1] = rgba[at + 2] = luminance;
    }
    context.putImageData(pixels, 0, 0);
  });
}
