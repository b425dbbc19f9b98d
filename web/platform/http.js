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
    fetchReply(url, options, maxReplyBytes)
      .then((reply) => (picture ? asPicture(reply) : reply))
      .catch((error) => [0, '', abandon.signal.aborted ? 'The request timed out' : error.message])
      .then((reply) => this.#end(exchange, reply))
      .finally(() => clearTimeout(timer));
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

async function fetchReply(url, options, maxBytes) {
  const { status, statusText, body } = await fetch(url, options);
  const bytes = body ? await readAtMost(body.getReader(), maxBytes) : '';
  return [status, bytes, status >= 400 ? `HTTP ${status} ${statusText}`.trim() : ''];
}

/** A reply that arrived, with its picture in whatever format the browser decodes made a PNG file. */
async function asPicture([status, bytes, error]) {
  if (status >= 400) return [status, bytes, error];
  try {
    const bitmap = await createImageBitmap(new Blob([bytes]));
    const canvas = document.createElement('canvas');
    Object.assign(canvas, { width: bitmap.width, height: bitmap.height });
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    bitmap.close();
    const png = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    return [status, new Uint8Array(await png.arrayBuffer()), ''];
  } catch {
    return [status, new Uint8Array(), 'The reply is no picture'];
  }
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
