// Every picture of the app by its path: our own art, the listed library pictures, and those
// generated from them.

import { createRequire } from 'node:module';

import { check, isText } from './sources.js';
import { canvas, element, nested, parse, sizeOf } from './svg.js';

const require = createRequire(import.meta.url);

export const LIBRARY_FILE = require.resolve('@iconify-json/noto/icons.json');

const LIBRARY_LIST = 'assets/library.txt';
const ART = /^assets\/art\/(.+)\.svg$/;
const REFERENCE = /^(?:(?<name>.+)=)?(?<id>[\w-]+)(?:\*(?<count>\d+)|:(?<strip>[1-4]))?$/;

const STRIPS = 4;
const GROUP_SIZE = 384;
/** How many items each row of a group holds, as on dice and playing cards. */
const GROUP_ROWS = [
  [1], [2], [1, 2], [2, 2], [2, 1, 2], [3, 3], [2, 3, 2], [3, 2, 3], [3, 3, 3], [3, 4, 3],
];

export class Pictures {
  #sources;
  #artFiles = new Map();
  #pictures = new Map();
  #loading = new Set();

  constructor(sources) {
    this.#sources = sources;
    for (const file of sources.list('assets/art')) {
      if (ART.test(file)) this.#artFiles.set(file.match(ART)[1], file);
    }
    sources.read(LIBRARY_LIST, (list) => this.#addLibrary(list));
    for (const path of this.#artFiles.keys()) this.get(path);
  }

  /** [path, picture] pairs, by path. */
  all() {
    return [...this.#pictures].sort(([a], [b]) => (a < b ? -1 : 1));
  }

  add(path, picture) {
    this.#pictures.set(path, picture);
  }

  get(path) {
    if (!this.#pictures.has(path)) this.add(path, this.#loadArt(path));
    return this.#pictures.get(path);
  }

  /**
   * The {name, path} of a picture as content names it: `id`, `name=id`, or either with `*3` for a
   * group of three or `:2` for the second of its four upright strips. An absent or empty reference
   * is no picture: null.
   */
  resolve(reference) {
    if (reference === undefined || reference === null || reference === '') return null;
    const parts = isText(reference) && reference.match(REFERENCE)?.groups;
    check(parts, `${JSON.stringify(reference)} is not a picture reference`);

    let path = `Items/${parts.id}`;
    const item = this.get(path);
    if (parts.count) {
      const rows = GROUP_ROWS[parts.count - 1];
      check(rows, `"${reference}": a group holds 1 to ${GROUP_ROWS.length} items`);
      path += `-x${parts.count}`;
      this.add(path, group(item, rows));
    } else if (parts.strip) {
      path += `-strip${parts.strip}`;
      this.add(path, strip(item, parts.strip - 1));
    }
    return { name: parts.name ?? reference, path };
  }

  #addLibrary(list) {
    const library = require(LIBRARY_FILE);
    for (const id of list.replace(/#.*/g, '').match(/\S+/g) ?? []) {
      const icon = library.icons[library.aliases[id]?.parent ?? id];
      check(icon?.body, `the picture library has no "${id}"`);
      if (this.#artFiles.has(`Items/${id}`)) continue;
      const { width = library.width, height = library.height, body } = icon;
      const root = `<svg viewBox="0 0 ${width} ${height}" width="${width}" height="${height}">`;
      this.add(`Items/${id}`, parse(`${root}${body}</svg>`));
    }
  }

  #loadArt(path) {
    const orListed = path.startsWith('Items/') ? ` or list it in ${LIBRARY_LIST}` : '';
    check(this.#artFiles.has(path), `unknown picture "${path}": draw it in assets/art${orListed}`);
    check(!this.#loading.has(path), `"${path}" embeds itself`);
    this.#loading.add(path);
    return this.#sources.read(this.#artFiles.get(path), (text) => this.#inlineImages(parse(text)));
  }

  /** Replaces each <image href="picture:PATH"> with that picture. */
  #inlineImages(picture) {
    let embedded = 0;
    const inline = (node) => {
      if (node.name !== 'image') return { ...node, children: node.children.map(inline) };
      check(node.attributes.href?.startsWith('picture:'), 'an <image> needs href="picture:PATH"');
      const inner = this.get(node.attributes.href.slice('picture:'.length));
      const [ownWidth, ownHeight] = sizeOf(inner);
      const {
        href, x = 0, y = 0, width = ownWidth, height = ownHeight,
        preserveAspectRatio = 'xMidYMid', ...rest
      } = node.attributes;
      const box = { x, y, width, height, preserveAspectRatio };
      // A nested <svg> takes no transform, so the other attributes go on a group around it.
      return element('g', rest, [nested(inner, box, `p${++embedded}`)]);
    };
    return inline(picture);
  }
}

/**
 * Copies of `item` in centered rows, clear of each other so that they are easy to count. Up to nine
 * are drawn at one size, so that a group's size does not tell how many it holds.
 */
function group(item, rows) {
  const cell = Math.floor(GROUP_SIZE / Math.max(3, rows.length, ...rows));
  const gap = Math.round(cell * 0.03);
  const box = { x: gap, y: gap, width: cell - 2 * gap, height: cell - 2 * gap };
  const offset = (index, count) => (GROUP_SIZE - count * cell) / 2 + index * cell;
  const copies = rows.flatMap((count, row) =>
    Array.from({ length: count }, (_, column) =>
      element('use', { href: '#item', x: offset(column, count), y: offset(row, rows.length) }),
    ),
  );
  const definition = element('g', { id: 'item' }, [nested(item, box, 'item')]);
  return canvas(GROUP_SIZE, GROUP_SIZE, [element('defs', {}, [definition]), ...copies]);
}

/** One of the equal strips that `item` falls into, counted from the left. */
function strip(item, index) {
  const [width, height] = sizeOf(item);
  const box = { x: (-index * width) / STRIPS, y: 0, width, height };
  return canvas(width / STRIPS, height, [nested(item, box, 'item')]);
}
