/** Unpacks a painting job that src/platform/web/web_painter.cpp packed. Colors are 0 to 255. */
export function unpackJob(numbers, joinedTexts) {
  return new JobReader().read(numbers, joinedTexts);
}

/**
 * Unpacks job after job into the same objects, so that painting a frame leaves next to nothing to
 * collect. A job's marks, their boxes and their transforms are rewritten by the next job. A shape
 * is a value: one that looks as a shape of the last job did is mostly that very object, and a shape
 * is never changed once made, so it may be kept and told apart by identity. A polygon's corners
 * are only lent, as the job's numbers are.
 */
export class JobReader {
  #job = { damage: [], marks: [] };
  #pool = []; // A mark for each place in the job.
  #rects = [];
  #read = newShapes(); // The shape of each kind as it was last read, to be compared.
  #last = [[], [], [], []]; // The last job's shapes of each kind, in their order,
  #lastCounts = [0, 0, 0, 0]; // and how many.
  #next = [[], [], [], []];
  #counts = [0, 0, 0, 0];
  #numbers = null;
  #joined = null; // The last job's texts, and them apart.
  #texts = [];
  #nextNumber = 0;
  #nextText = 0;

  read(numbers, joinedTexts) {
    this.#numbers = numbers;
    if (joinedTexts !== this.#joined) {
      this.#joined = joinedTexts;
      this.#texts = joinedTexts.split('\0');
    }
    this.#nextNumber = 0;
    this.#nextText = 0;
    const { damage, marks } = this.#job;

    damage.length = this.#number();
    for (let index = 0; index < damage.length; index++) {
      damage[index] = this.#rect(this.#rects, index);
    }
    let count = 0;
    while (this.#nextNumber < numbers.length) {
      const mark = this.#pool[count] ?? (this.#pool[count] = newMark());
      const kind = this.#number();
      this.#into(mark.box);
      const { transform } = mark;
      for (let index = 0; index < 6; index++) transform[index] = this.#number();
      this.#into(mark.clip);
      this.#into(mark.bounds);
      mark.opacity = this.#number();
      mark.zooming = this.#number();
      mark.shape = this.#shape(kind);
      marks[count++] = mark;
    }
    marks.length = count;
    this.#endJob();
    this.#numbers = null;
    return this.#job;
  }

  #number() {
    return this.#numbers[this.#nextNumber++];
  }

  #text() {
    return this.#texts[this.#nextText++];
  }

  #into(rect) {
    rect.x = this.#number();
    rect.y = this.#number();
    rect.width = this.#number();
    rect.height = this.#number();
    return rect;
  }

  #rect(pool, index) {
    return this.#into(pool[index] ?? (pool[index] = { x: 0, y: 0, width: 0, height: 0 }));
  }

  #channel() {
    return Math.round(Math.min(Math.max(this.#number(), 0), 1) * 255);
  }

  #color(into) {
    into.r = this.#channel();
    into.g = this.#channel();
    into.b = this.#channel();
    into.alpha = this.#number();
    return into;
  }

  /**
   * The next shape, as one of the last job's if one of those near it in the order of its kind
   * looks the same: a mark that comes or goes moves those after it.
   */
  #shape(kind) {
    const read = this.#read[kind];
    if (kind === PICTURE) {
      read.path = this.#text();
      this.#color(read.tint);
      read.flat = this.#number();
      read.gray = this.#number();
    } else if (kind === BOX) {
      read.radius = this.#number();
      this.#color(read.top);
      this.#color(read.bottom);
      read.borderWidth = this.#number();
      this.#color(read.border);
    } else if (kind === TEXT) {
      read.text = this.#text();
      read.font = this.#number();
      read.size = this.#number();
      this.#color(read.color);
      read.outlineWidth = this.#number();
      this.#color(read.outline);
    } else {
      // A polygon is made anew each time: its corners are a view of the lent numbers.
      const numbers = this.#numbers;
      const start = this.#nextNumber + 1;
      this.#nextNumber = start + 2 * numbers[start - 1];
      read.corners = numbers.subarray
        ? numbers.subarray(start, this.#nextNumber)
        : numbers.slice(start, this.#nextNumber);
      this.#color(read.color);
    }

    const last = this.#last[kind];
    const lastCount = this.#lastCounts[kind];
    const rank = this.#counts[kind]++;
    const near = rank < lastCount ? last[rank] : lastCount > 0 ? last[lastCount - 1] : null;
    let shape = null;
    if (kind !== POLYGON) {
      for (let step = 0; step <= 2 * NEAR && shape === null; step++) {
        const at = rank + (step & 1 ? -(step + 1) / 2 : step / 2);
        if (at >= 0 && at < lastCount && looksAlike(last[at], read)) shape = last[at];
      }
    }
    shape ??= copied(read, near);
    this.#next[kind][rank] = shape;
    return shape;
  }

  /** Keeps this job's shapes, to be looked for in the next one. */
  #endJob() {
    [this.#last, this.#next] = [this.#next, this.#last];
    for (let kind = 0; kind < KINDS; kind++) {
      this.#lastCounts[kind] = this.#counts[kind];
      this.#counts[kind] = 0;
    }
  }
}

// The shapes' numbers in the job, in the order of the kinds of web_painter.cpp's marks.
const PICTURE = 0;
const BOX = 1;
const TEXT = 2;
const POLYGON = 3;
const KINDS = 4;
// How far a shape is looked for, before and after its place, among the last job's of its kind.
const NEAR = 4;

function newShapes() {
  const color = () => ({ r: 0, g: 0, b: 0, alpha: 0 });
  return [
    { kind: 'picture', path: '', tint: color(), flat: 0, gray: 0 },
    { kind: 'box', radius: 0, top: color(), bottom: color(), borderWidth: 0, border: color() },
    {
      kind: 'text',
      text: '',
      font: 0,
      size: 0,
      color: color(),
      outlineWidth: 0,
      outline: color(),
    },
    { kind: 'polygon', corners: null, color: color() },
  ];
}

function looksAlike(shape, read) {
  switch (shape.kind) {
    case 'picture':
      return (
        shape.path === read.path &&
        sameColor(shape.tint, read.tint) &&
        same(shape.flat, read.flat) &&
        same(shape.gray, read.gray)
      );
    case 'box':
      return (
        same(shape.radius, read.radius) &&
        sameColor(shape.top, read.top) &&
        sameColor(shape.bottom, read.bottom) &&
        same(shape.borderWidth, read.borderWidth) &&
        sameColor(shape.border, read.border)
      );
    case 'text':
      return (
        shape.text === read.text &&
        same(shape.font, read.font) &&
        same(shape.size, read.size) &&
        sameColor(shape.color, read.color) &&
        same(shape.outlineWidth, read.outlineWidth) &&
        sameColor(shape.outline, read.outline)
      );
    default:
      return false;
  }
}

/** A new shape as `read`, with the colors of `near` where they are the same. */
function copied(read, near) {
  const color = (name) => {
    const known = near?.[name];
    const wanted = read[name];
    if (known && sameColor(known, wanted)) return known;
    return { r: wanted.r, g: wanted.g, b: wanted.b, alpha: wanted.alpha };
  };
  switch (read.kind) {
    case 'picture':
      return {
        kind: 'picture',
        path: read.path,
        tint: color('tint'),
        flat: read.flat,
        gray: read.gray,
      };
    case 'box':
      return {
        kind: 'box',
        radius: read.radius,
        top: color('top'),
        bottom: color('bottom'),
        borderWidth: read.borderWidth,
        border: color('border'),
      };
    case 'text':
      return {
        kind: 'text',
        text: read.text,
        font: read.font,
        size: read.size,
        color: color('color'),
        outlineWidth: read.outlineWidth,
        outline: color('outline'),
      };
    default:
      return { kind: 'polygon', corners: read.corners, color: color('color') };
  }
}

function sameColor(some, other) {
  return (
    some.r === other.r && some.g === other.g && some.b === other.b && same(some.alpha, other.alpha)
  );
}

function newMark() {
  const rect = () => ({ x: 0, y: 0, width: 0, height: 0 });
  return {
    box: rect(),
    transform: [1, 0, 0, 1, 0, 0],
    clip: rect(),
    bounds: rect(),
    opacity: 0,
    zooming: 0,
    shape: null,
  };
}

function same(a, b) {
  return Object.is(a, b);
}
