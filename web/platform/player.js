import createApp from '../app.js';
import { Audio } from './audio.js';
import { Bridge } from './bridge.js';
import { cipher } from './cipher.js';
import { Files } from './files.js';
import { loadFonts } from './fonts.js';
import { clock, host } from './host.js';
import { Http } from './http.js';
import { Input } from './input.js';
import { Loop } from './loop.js';
import { Painter } from './painter.js';
import { Speech } from './speech.js';
import { unicode } from './unicode.js';
import { Video } from './video.js';

const SERVER_ADDRESSES = ['api', 'blob', 'hubTenants'];

/**
 * One run of the app in `stage`, from fetching it until it quits. Rejects if it fails. `onShown` is
 * called once the stage holds something to look at: the intro, or a screen with all its pictures.
 */
export async function play(stage, { entry, config, page, onShown }) {
  const lifetime = new AbortController();
  const canvas = Object.assign(document.createElement('canvas'), { tabIndex: 0 });
  stage.append(canvas);
  try {
    const services = createServices(canvas, page, lifetime.signal);
    const { loop, painter, pictures, video, files } = services;
    const [app, configuration] = await Promise.all([
      createApp({ bridge: new Bridge(services) }),
      loadConfiguration(config),
      files.loadBuiltIn(),
      loadFonts(),
    ]);
    services.launch = { entry: () => entry, configuration: () => configuration };

    painter.fit();
    app.callMain();
    if (!app.frame) throw new Error('The app did not start.');
    canvas.focus({ preventScroll: true });
    let shown = false;
    await loop.run((seconds) => {
      painter.fit();
      const sleep = app.frame(seconds);
      if (!shown && (video.isShowing() || !pictures.isFetching())) {
        shown = true;
        onShown();
      }
      return sleep;
    });
  } finally {
    lifetime.abort();
  }
}

/** What the app calls through the bridge, by name. `signal` tells them that the run is over. */
function createServices(canvas, page, signal) {
  const loop = new Loop();
  const painter = new Painter(canvas, loop.wake, signal);
  const input = new Input(canvas, loop);
  page.onCall = loop.wake;
  return {
    loop,
    painter,
    pictures: painter.pictures,
    input,
    textEntry: input.textEntry,
    audio: new Audio(loop.wake, signal),
    speech: new Speech(loop.wake, signal),
    video: new Video(canvas, loop.wake),
    http: new Http(loop.wake, signal),
    files: new Files(),
    cipher,
    unicode,
    clock,
    host,
    page,
  };
}

/** The configuration as JSON, from an object or a file; server addresses may be relative in it. */
async function loadConfiguration(source) {
  const isAddress = typeof source === 'string' || source instanceof URL;
  const base = new URL(isAddress ? source : '', document.baseURI);
  const configuration = isAddress ? await fetchJson(base) : { ...source };
  for (const name of SERVER_ADDRESSES) {
    if (configuration[name]) configuration[name] = new URL(configuration[name], base).href;
  }
  return JSON.stringify(configuration);
}

async function fetchJson(address) {
  const response = await fetch(address, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${address.pathname}: status ${response.status}`);
  return response.json();
}
