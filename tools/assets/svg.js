// The part of SVG that our pictures use, as a tree of {name, attributes, children}. It has no
// text nodes, so parsing and serializing a picture also strips its comments and white space.

import { check } from './sources.js';

const SKIPPED = /<!--[^]*?-->|<\?[^]*?\?>|<(title|desc)>[^<]*<\/\1>|\s+/;
const END_TAG = /<\/([\w:]+)\s*>/;
const START_TAG = /<([\w:]+)((?:\s+[\w:-]+\s*=\s*(?:"[^"<]*"|'[^'"<]*'))*)\s*(\/?)>/;
const TOKEN = new RegExp([SKIPPED, END_TAG, START_TAG].map(({ source }) => source).join('|'), 'y');
const ATTRIBUTE = /([\w:-]+)\s*=\s*(["'])([^]*?)\2/g;

// These are slow to paint, or are painted differently by librsvg and by browsers.
const FORBIDDEN = new Set(['filter', 'mask', 'text', 'style', 'script', 'foreignObject']);

export const element = (name, attributes = {}, children = []) => ({ name, attributes, children });

/** A whole picture of the given size. */
export const canvas = (width, height, children) =>
  element('svg', { viewBox: `0 0 ${width} ${height}`, width, height }, children);

export const sizeOf = ({ attributes }) => [Number(attributes.width), Number(attributes.height)];

/** Parses a whole picture, whose size must be that of its viewBox. */
export function parse(text) {
  const document = element('document');
  const open = [document];
  for (let position = 0; position < text.length; position = TOKEN.lastIndex) {
    const ensure = (condition, message) =>
      condition || check(false, `line ${text.slice(0, position).split('\n').length}: ${message}`);
    TOKEN.lastIndex = position;
    const token = TOKEN.exec(text);
    ensure(token, 'malformed markup');
    const [, , closed, name, attributes, selfClosing] = token;
    if (closed) {
      ensure(open.length > 1 && open.pop().name === closed, `unexpected </${closed}>`);
    } else if (name) {
      ensure(!FORBIDDEN.has(name), `<${name}> is not allowed in a picture`);
      const node = element(name, parseAttributes(attributes, ensure));
      open.at(-1).children.push(node);
      if (!selfClosing) open.push(node);
    }
  }
  check(open.length === 1, `<${open.at(-1).name}> is never closed`);

  const [root, ...extra] = document.children;
  check(root?.name === 'svg' && extra.length === 0, 'a picture is one <svg> element');
  const [width, height] = sizeOf(root);
  check(
    width > 0 && height > 0 && root.attributes.viewBox === `0 0 ${width} ${height}`,
    'the <svg> needs viewBox="0 0 W H" with the same width and height',
  );
  return root;
}

function parseAttributes(text, ensure) {
  const attributes = {};
  for (const [, name, , value] of text.matchAll(ATTRIBUTE)) {
    ensure(!Object.hasOwn(attributes, name), `the attribute ${name} is given twice`);
    if (name.startsWith('xmlns')) continue;
    attributes[name.replace('xlink:', '')] = value.trim().replace(/\s+/g, ' ');
  }
  return attributes;
}

export function serialize(picture) {
  const write = ({ name, attributes, children }) => {
    const pairs = Object.entries(attributes).map(([key, value]) => ` ${key}="${value}"`);
    const rest = children.length > 0 ? `>${children.map(write).join('')}</${name}>` : '/>';
    return `<${name}${pairs.join('')}${rest}`;
  };
  const attributes = { xmlns: 'http://www.w3.org/2000/svg', ...picture.attributes };
  return write({ ...picture, attributes });
}

/**
 * A copy of `picture` to place inside another, fitted into `box` ({x, y, width, height}). Its ids
 * take `prefix`, which must be unique in the outer picture, and it inherits no paint from there.
 */
export function nested(picture, box, prefix) {
  const { attributes, children } = withPrefixedIds(picture, prefix);
  return element('svg', { fill: '#000', stroke: 'none', ...attributes, ...box }, children);
}

function withPrefixedIds({ name, attributes, children }, prefix) {
  const rename = ([key, value]) => {
    if (key === 'id') return [key, `${prefix}.${value}`];
    const reference = key === 'href' ? /^#/ : /url\(\s*'?#/g;
    return [key, String(value).replace(reference, `$&${prefix}.`)];
  };
  return element(
    name,
    Object.fromEntries(Object.entries(attributes).map(rename)),
    children.map((child) => withPrefixedIds(child, prefix)),
  );
}
