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
].map(([kind, fields]) => {
  const types = Object.values(fields);
  const texts = types.filter((type) => type === TEXT).length;
  return { kind, names: Object.keys(fields), types, texts };
});

// How far a shape is looked for, before and after its place, among the last job's of its kind.
const NEAR = 4;

/**
 * Unpacks job after job into the same objects, so that painting a frame leaves next to nothing to
 * collect. A job's marks, their boxes and their transforms are rewritten by the next job. A shape
 * is a value: one packed as a shape of the last job was is that very object, and a shape is never
 * changed once made, so it may be kept and told apart by identity.
 */
export class JobReader {
  #job = { damage: [], marks: [] };
  #pool = []; // A mark for each place in the job.
  #rects = [];
  // The last job's shapes of each kind, in their order, with the numbers and texts that each was
  // packed as, and how many; and this job's.
  #last = KINDS.map(() => ({ shapes: [], numbers: [], texts: [], count: 0 }));
  #next = KINDS.map(() => ({ shapes: [], numbers: [], texts: [], count: 0 }));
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

  /**
   * The next shape, as one of the last job's if one of those near it in the order of its kind was
   * packed the same: a mark that comes or goes moves those after it. What is compared is all that
   * the shape was packed as, so no field can be left out of it.
   */
  #shape(kind) {
    const fields = KINDS[kind];
    const numbers = this.#numbers;
    const start = this.#nextNumber;
    const textStart = this.#nextText;
    let end = start;
    for (let index = 0; index < fields.types.length; index++) {
      const type = fields.types[index];
      if (type === NUMBER) end += 1;
      else if (type === COLOR) end += 4;
      else if (type === CORNERS) end += 1 + 2 * numbers[end];
    }

    const last = this.#last[kind];
    const next = this.#next[kind];
    const rank = next.count++;
    let found = -1;
    for (let step = 0; step <= 2 * NEAR && found < 0; step++) {
      const at = rank + (step & 1 ? -(step + 1) / 2 : step / 2);
      if (at < 0 || at >= last.count) continue;
      if (!samePacked(last.numbers[at], numbers, start, end)) continue;
      if (sameTexts(last.texts[at], this.#texts, textStart)) found = at;
    }
    let shape;
    if (found >= 0) {
      shape = last.shapes[found];
      next.numbers[rank] = last.numbers[found];
      next.texts[rank] = last.texts[found];
      this.#nextNumber = end;
      this.#nextText += fields.texts;
    } else {
      const near = last.count === 0 ? null : last.shapes[Math.min(rank, last.count - 1)];
      shape = this.#made(fields, near);
      next.numbers[rank] = numbers.slice(start, end);
      next.texts[rank] = this.#texts.slice(textStart, this.#nextText);
    }
    next.shapes[rank] = shape;
    return shape;
  }

  /** A new shape of the kind of `fields`, with the colors of `near` where they are the same. */
  #made({ kind, names, types }, near) {
    const shape = { kind };
    for (let index = 0; index < names.length; index++) {
      const name = names[index];
      const type = types[index];
      if (type === NUMBER) shape[name] = this.#number();
      else if (type === TEXT) shape[name] = this.#texts[this.#nextText++];
      else if (type === COLOR) shape[name] = this.#color(near?.[name]);
      else {
        const start = this.#nextNumber + 1;
        this.#nextNumber = start + 2 * this.#numbers[start - 1];
        shape[name] = this.#numbers.slice(start, this.#nextNumber);
      }
    }
    return shape;
  }

  #channel() {
    return Math.round(Math.min(Math.max(this.#number(), 0), 1) * 255);
  }

  #color(known) {
    const r = this.#channel();
    const g = this.#channel();
    const b = this.#channel();
    const alpha = this.#number();
    const same = known && known.r === r && known.g === g && known.b === b && known.alpha === alpha;
    return same ? known : { r, g, b, alpha };
  }

  /** Keeps this job's shapes, to be looked for in the next one. */
  #endJob() {
    [this.#last, this.#next] = [this.#next, this.#last];
    for (const kind of this.#next) kind.count = 0;
  }
}

function samePacked(packed, numbers, start, end) {
  if (packed.length !== end - start) return false;
  for (let at = 0; at < packed.length; at++) {
    if (packed[at] !== numbers[start + at]) return false;
  }
  return true;
}

function sameTexts(packed, texts, start) {
  for (let at = 0; at < packed.length; at++) {
    if (packed[at] !== texts[start + at]) return false;
  }
  return true;
}

const keys = new WeakMap();

/**
 * A text that tells shapes apart: every field of the shape's kind, its texts quoted, and its
 * corners by their count and a hash of them. Two shapes with the same key look the same, but for
 * corners that only `sameShape` tells apart. Made once for each shape.
 */
export function keyOf(shape) {
  let key = keys.get(shape);
  if (key !== undefined) return key;
  key = shape.kind;
  const { names, types } = fieldsOf(shape);
  for (let index = 0; index < names.length; index++) {
    const [value, type] = [shape[names[index]], types[index]];
    if (type === TEXT) key += ` ${JSON.stringify(value)}`;
    else if (type === COLOR) key += ` ${value.r},${value.g},${value.b},${value.alpha}`;
    else if (type === CORNERS) key += ` ${value.length / 2}:${hashOf(value)}`;
    else key += ` ${value}`;
  }
  keys.set(shape, key);
  return key;
}

/** Whether two shapes look the same, field by field. */
export function sameShape(some, other) {
  if (some === other) return true;
  if (some.kind !== other.kind) return false;
  const { names, types } = fieldsOf(some);
  for (let index = 0; index < names.length; index++) {
    const [one, another, type] = [some[names[index]], other[names[index]], types[index]];
    if (type === COLOR) {
      if (one.r !== another.r || one.g !== another.g || one.b !== another.b) return false;
      if (one.alpha !== another.alpha) return false;
    } else if (type === CORNERS) {
      if (one.length !== another.length || one.some((value, at) => value !== another[at])) {
        return false;
      }
    } else if (one !== another) {
      return false;
    }
  }
  return true;
}

/** A number that tells lists of numbers apart, mostly. */
function hashOf(numbers) {
  let hash = 2166136261;
  for (let at = 0; at < numbers.length; at++) {
    hash = Math.imul(hash ^ Math.round(numbers[at] * 256), 16777619);
  }
  return hash >>> 0;
}

function fieldsOf({ kind }) {
  for (let index = 0; index < KINDS.length; index++) {
    if (KINDS[index].kind === kind) return KINDS[index];
  }
  throw new Error(`There is no kind of shape "${kind}".`);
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
