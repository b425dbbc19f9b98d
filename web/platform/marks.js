/** Unpacks a painting job that src/platform/web/packed_job.h packed. Colors are 0 to 255. */
export function unpackJob(numbers, joinedTexts) {
  return new JobReader().read(numbers, joinedTexts);
}

// What a field of a shape is in the job, and so how it is read, compared, copied and keyed.
const NUMBER = 0;
const TEXT = 1;
const COLOR = 2; // Four numbers, the channels from 0 to 1 and the alpha.
const CORNERS = 3; // A count, and that many pairs of numbers.

/**
 * The fields of each kind of shape, in the order of the kinds of marks in painter.h and of their
 * fields in packed_job.h. Reading, comparing, copying and keying a shape all go by this table, so
 * that a field is never read and left out of what tells shapes apart.
 */
const KINDS = [
  ['picture', { path: TEXT, tint: COLOR, flat: NUMBER, gray: NUMBER }],
  ['box', { radius: NUMBER, top: COLOR, bottom: COLOR, borderWidth: NUMBER, border: COLOR }],
  [
    'text',
    { text: TEXT, font: NUMBER, size: NUMBER, color: COLOR, outlineWidth: NUMBER, outline: COLOR },
  ],
  ['polygon', { corners: CORNERS, color: COLOR }],
].map(([kind, fields]) => ({ kind, fields: Object.entries(fields) }));

// How far a shape is looked for, before and after its place, among the last job's of its kind.
const NEAR = 4;

/**
 * Unpacks job after job into the same objects, so that painting a frame leaves next to nothing to
 * collect. A job's marks, their boxes and their transforms are rewritten by the next job. A shape
 * is a value: one that looks as a shape of the last job did is that very object, and a shape is
 * never changed once made, so it may be kept and told apart by identity.
 */
export class JobReader {
  #job = { damage: [], marks: [] };
  #pool = []; // A mark for each place in the job.
  #rects = [];
  #read = KINDS.map(newShape); // The shape of each kind as it was last read, to be compared.
  #last = KINDS.map(() => []); // The last job's shapes of each kind, in their order,
  #lastCounts = KINDS.map(() => 0); // and how many.
  #next = KINDS.map(() => []);
  #counts = KINDS.map(() => 0);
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
      mark.coversScreen = this.#number();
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

  /** Reads the next field of type `type` into `read[name]`; corners stay a view of the numbers. */
  #field(read, name, type) {
    if (type === NUMBER) {
      read[name] = this.#number();
    } else if (type === TEXT) {
      read[name] = this.#texts[this.#nextText++];
    } else if (type === COLOR) {
      const color = read[name];
      color.r = this.#channel();
      color.g = this.#channel();
      color.b = this.#channel();
      color.alpha = this.#number();
    } else {
      const numbers = this.#numbers;
      const start = this.#nextNumber + 1;
      this.#nextNumber = start + 2 * numbers[start - 1];
      read[name] = numbers.subarray
        ? numbers.subarray(start, this.#nextNumber)
        : numbers.slice(start, this.#nextNumber);
    }
  }

  /**
   * The next shape, as one of the last job's if one of those near it in the order of its kind
   * looks the same: a mark that comes or goes moves those after it.
   */
  #shape(kind) {
    const read = this.#read[kind];
    const { fields } = KINDS[kind];
    for (let index = 0; index < fields.length; index++) {
      this.#field(read, fields[index][0], fields[index][1]);
    }

    const last = this.#last[kind];
    const lastCount = this.#lastCounts[kind];
    const rank = this.#counts[kind]++;
    let shape = null;
    for (let step = 0; step <= 2 * NEAR && shape === null; step++) {
      const at = rank + (step & 1 ? -(step + 1) / 2 : step / 2);
      if (at >= 0 && at < lastCount && looksAlike(last[at], read, fields)) shape = last[at];
    }
    const near = rank < lastCount ? last[rank] : lastCount > 0 ? last[lastCount - 1] : null;
    shape ??= copied(read, near, fields);
    this.#next[kind][rank] = shape;
    return shape;
  }

  /** Keeps this job's shapes, to be looked for in the next one. */
  #endJob() {
    [this.#last, this.#next] = [this.#next, this.#last];
    for (let kind = 0; kind < KINDS.length; kind++) {
      this.#lastCounts[kind] = this.#counts[kind];
      this.#counts[kind] = 0;
    }
  }
}

const keys = new WeakMap();

/**
 * A text that tells two shapes apart if and only if they look different: every field of the
 * shape's kind, its corners too, and its texts quoted. Made once for each shape.
 */
export function keyOf(shape) {
  let key = keys.get(shape);
  if (key !== undefined) return key;
  key = shape.kind;
  for (const [name, type] of fieldsOf(shape)) {
    const value = shape[name];
    if (type === TEXT) key += ` ${JSON.stringify(value)}`;
    else if (type === COLOR) key += ` ${value.r},${value.g},${value.b},${value.alpha}`;
    else if (type === CORNERS) key += ` ${value.join(',')}`;
    else key += ` ${value}`;
  }
  keys.set(shape, key);
  return key;
}

function fieldsOf({ kind }) {
  for (let index = 0; index < KINDS.length; index++) {
    if (KINDS[index].kind === kind) return KINDS[index].fields;
  }
  throw new Error(`There is no kind of shape "${kind}".`);
}

function newShape({ kind, fields }) {
  const shape = { kind };
  for (const [name, type] of fields) {
    if (type === COLOR) shape[name] = { r: 0, g: 0, b: 0, alpha: 0 };
    else shape[name] = type === TEXT ? '' : type === CORNERS ? null : 0;
  }
  return shape;
}

/** Whether `shape` has the `fields` that have just been read into `read`. */
function looksAlike(shape, read, fields) {
  for (let index = 0; index < fields.length; index++) {
    const [name, type] = fields[index];
    const some = shape[name];
    const other = read[name];
    if (type === COLOR) {
      if (!sameColor(some, other)) return false;
    } else if (type === CORNERS) {
      if (!sameNumbers(some, other)) return false;
    } else if (!same(some, other)) {
      return false;
    }
  }
  return true;
}

/** A new shape as `read`, its own corners, and the colors of `near` where they are the same. */
function copied(read, near, fields) {
  const shape = { kind: read.kind };
  for (const [name, type] of fields) {
    const wanted = read[name];
    if (type === COLOR) {
      const known = near?.[name];
      shape[name] =
        known && sameColor(known, wanted)
          ? known
          : { r: wanted.r, g: wanted.g, b: wanted.b, alpha: wanted.alpha };
    } else {
      shape[name] = type === CORNERS ? wanted.slice() : wanted;
    }
  }
  return shape;
}

function sameColor(some, other) {
  return (
    some.r === other.r && some.g === other.g && some.b === other.b && same(some.alpha, other.alpha)
  );
}

function sameNumbers(some, other) {
  if (some.length !== other.length) return false;
  for (let at = 0; at < some.length; at++) {
    if (!same(some[at], other[at])) return false;
  }
  return true;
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
    coversScreen: 0,
    shape: null,
  };
}

function same(a, b) {
  return Object.is(a, b);
}
