import { LONGEST_SIDE, loadImage } from './pictures.js';

const NO_PICTURE = 'The reply is no picture';
const TOO_LONG = 'The picture took too long to decode';
/** The longest that a picture may take to decode, whatever time its request has left. */
const DECODE_SECONDS = 3;

/** The app's HTTP exchanges by number. A reply is [status, body, error]. */
export class Http {
  #exchanges = new Map();
  #nextId = 1;
  #wake;

  constructor(wake, signal) {
    this.#wake = wake;
    for (const type of ['online', 'offline']) window.addEventListener(type, wake, { signal });
  }

  open() {
    const exchange = { headers: [], abandon: new AbortController(), ended: false, reply: null };
    this.#exchanges.set(this.#nextId, exchange);
    return this.#nextId++;
  }

  addHeader(id, name, value) {
    this.#exchanges.get(id).headers.push([name, value]);
  }

  refuse(id, reason) {
    this.#end(this.#exchanges.get(id), [0, '', reason]);
  }

  send(id, method, url, body, confidential, timeoutSeconds, maxReplyBytes, picture) {
    const exchange = this.#exchanges.get(id);
    const { headers, abandon } = exchange;
    const timer = setTimeout(() => abandon.abort(), timeoutSeconds * 1000);
    const options = {
      method,
      headers,
      body: body.length > 0 ? body.slice() : null,
      signal: abandon.signal,
      cache: 'no-cache',
      credentials: 'omit',
      referrerPolicy: 'no-referrer',
      ...(confidential ? withoutForeignRedirects(url) : {}),
    };
    // Starting a fetch costs a phone milliseconds, and the frame that asks for one goes first.
    setTimeout(() =>
      fetchReply(url, options, maxReplyBytes, picture)
        .catch((error) => [0, '', abandon.signal.aborted ? 'The request timed out' : error.message])
        .then((reply) => this.#end(exchange, reply))
        .finally(() => clearTimeout(timer)),
    );
  }

  takeReply(id) {
    const exchange = this.#exchanges.get(id);
    const { reply } = exchange;
    exchange.reply = null;
    return reply;
  }

  close(id) {
    this.#exchanges.get(id).abandon.abort();
    this.#exchanges.delete(id);
  }

  isBusy() {
    return [...this.#exchanges.values()].some(({ ended }) => !ended);
  }

  isOnline() {
    return navigator.onLine;
  }

  #end(exchange, reply) {
    Object.assign(exchange, { ended: true, reply });
    this.#wake();
  }
}

/** A script cannot see where a redirect leads, so only the page's own origin may send one. */
function withoutForeignRedirects(url) {
  return url.startsWith(`${location.origin}/`) ? { mode: 'same-origin' } : { redirect: 'error' };
}

async function fetchReply(url, options, maxBytes, picture) {
  const { status, statusText, body } = await fetch(url, options);
  const bytes = body ? await readAtMost(body.getReader(), maxBytes) : '';
  if (status >= 400) return [status, bytes, `HTTP ${status} ${statusText}`.trim()];
  if (!picture) return [status, bytes, ''];
  const [png, error] = await asPng(bytes);
  return [status, png, error];
}

/**
 * A picture in a format that a logo or photo comes in, with at most `LONGEST_SIDE` pixels each
 * way, as [the bytes of a PNG file, '']; or [no bytes, why it is none]. Its decoding may cost far
 * more than its size says, as a JPEG of a great many scans does: after `DECODE_SECONDS` it is left
 * to the browser, and the reply goes on without it.
 */
async function asPng(bytes) {
  const type = bytes.length > 0 && pictureType(bytes);
  if (!type) return [new Uint8Array(), NO_PICTURE];
  let timer;
  const tooLong = new Promise((resolve) => {
    timer = setTimeout(resolve, DECODE_SECONDS * 1000, [new Uint8Array(), TOO_LONG]);
  });
  return Promise.race([decodedAsPng(new Blob([bytes], { type })), tooLong]).finally(() =>
    clearTimeout(timer),
  );
}

/**
 * An image element knows its size once it has loaded, before its pixels are decoded. A bitmap is
 * decoded away from the page's thread, and of an animation it holds the first frame only.
 */
async function decodedAsPng(blob) {
  try {
    const image = await loadImage(blob);
    const { naturalWidth: width, naturalHeight: height } = image;
    if (Math.max(width, height) > LONGEST_SIDE) {
      return [new Uint8Array(), `The picture has more than ${LONGEST_SIDE} pixels a side`];
    }
    const bitmap = await createImageBitmap(blob);
    const canvas = Object.assign(document.createElement('canvas'), { width, height });
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    bitmap.close();
    const png = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    return [new Uint8Array(await png.arrayBuffer()), ''];
  } catch {
    return [new Uint8Array(), NO_PICTURE];
  }
}

/**
 * The type of a PNG, JPEG, GIF or WebP file by the signature it starts with; null for anything
 * else. SVG is not taken: what drawing one costs depends on its filters, not on its size.
 */
function pictureType(bytes) {
  const head = String.fromCharCode(...bytes.subarray(0, 12));
  if (head.startsWith('\x89PNG\r\n\x1a\n')) return 'image/png';
  if (head.startsWith('\xff\xd8\xff')) return 'image/jpeg';
  if (/^GIF8[79]a/.test(head)) return 'image/gif';
  if (head.startsWith('RIFF') && head.slice(8) === 'WEBP') return 'image/webp';
  return null;
}

async function readAtMost(reader, maxBytes) {
  const chunks = [];
  let size = 0;
  for (let read = await reader.read(); !read.done; read = await reader.read()) {
    size += read.value.length;
    if (size > maxBytes) {
      await reader.cancel();
      throw new Error('The reply is too large');
    }
    chunks.push(read.value);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}
