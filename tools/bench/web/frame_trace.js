// Times the web player's frames from a trace of the browser's main thread.
//
// A frame is the browser's main-frame update, which runs the player's animation-frame callback and
// then hands the canvas over, paying for the painting that the callback asked for. A frame that the
// player runs from an input handler is paid for there, and its painting in the next update. Only
// frames in which the player painted are kept. An update is timed by the main thread's own clock,
// which the slowdown runs on, so that other programs on a busy machine add little.

import fs from 'node:fs';

// The frames and a mark to set the clocks by. The timeline's own category would cost every frame
// of the page more: it takes the script's stack at each request of an animation frame.
const CATEGORIES = ['cc', 'toplevel', 'blink.user_timing'];
// What a profile's trace adds: the page's timeline, and the steps of its painting and of the GPU's.
const DETAILED = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'blink',
  'gpu',
  'viz',
  'benchmark',
  'v8',
];
export const STAMP = 'tarovinBench';

/**
 * Runs in the page before its own scripts. Keeps in `window[stamp].steps` when the player ran each
 * of its frames and for how long and, while `window[stamp].masks` is set, whether the mask of a
 * change of screen was moving or covered the screen in what it painted.
 */
export async function markFrames(stamp) {
  if (!location.protocol.startsWith('http')) return;
  const record = { steps: [], masks: false };
  window[stamp] = record;
  const [{ Loop }, { Painter }, { unpackJob }] = await Promise.all([
    import('/platform/loop.js'),
    import('/platform/painter.js'),
    import('/platform/marks.js'),
  ]);
  let mask = 'none';
  let spent = 0; // What telling the mask's state cost: it is not the player's.

  const { step } = Loop.prototype;
  Loop.prototype.step = function (...values) {
    const at = performance.now();
    [mask, spent] = ['none', 0];
    try {
      return step.apply(this, values);
    } finally {
      record.steps.push({ at, ms: performance.now() - at - spent, spent, mask });
    }
  };

  const { paint } = Painter.prototype;
  Painter.prototype.paint = function (numbers, texts) {
    const start = performance.now();
    mask = record.masks ? maskOf(unpackJob(numbers, texts).marks) : 'painted';
    spent += performance.now() - start;
    return paint.call(this, numbers, texts);
  };

  // The mask of a change of screen says what it is, and is drawn over everything but its spinner.
  function maskOf(marks) {
    const sheet = marks.findLast(({ coversScreen }) => coversScreen);
    if (!sheet) return 'painted';
    const alpha = sheet.opacity * sheet.shape.top.alpha;
    return alpha >= 0.999 ? 'covered' : alpha > 0 ? 'moving' : 'painted';
  }
}

/**
 * Records the frames of the page while `action` runs, with its CPU slowed `slowdown` times, and
 * tells the mask's state if `masks`. Given a `profile` file, it also writes a profile of the page's
 * JavaScript and WebAssembly there, for Chromium's developer tools, and the trace beside it.
 */
export async function recordFrames(page, { slowdown, masks, profile }, action) {
  const session = await page.context().newCDPSession(page);
  const events = [];
  session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  await session.send('Tracing.start', {
    categories: (profile ? [...CATEGORIES, ...DETAILED] : CATEGORIES).join(','),
    transferMode: 'ReportEvents',
  });
  if (profile) {
    await session.send('Profiler.enable');
    await session.send('Profiler.start');
  }
  // The trace's clock and the page's differ by what this mark tells.
  await page.evaluate(
    ([stamp, watchMasks]) => {
      Object.assign(window[stamp], { steps: [], masks: watchMasks });
      performance.mark(stamp);
    },
    [STAMP, masks],
  );
  await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  let steps = [];
  try {
    await action();
  } finally {
    await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    steps = await page.evaluate((stamp) => window[stamp].steps, STAMP);
    if (profile) {
      const { profile: taken } = await session.send('Profiler.stop');
      fs.writeFileSync(profile, JSON.stringify(taken));
    }
    const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
    await session.send('Tracing.end');
    await complete;
    await session.detach();
    if (profile) {
      fs.writeFileSync(profile.replace(/\.cpuprofile$/, '.trace.json'), JSON.stringify(events));
    }
  }
  return framesOf(events, steps);
}

/**
 * The frames in which the player painted, as `{ms, mask}`: "moving" while the mask fades, "covered"
 * while it hides the screen, and "painted" otherwise.
 */
export function framesOf(events, steps) {
  const anchor = events.find((event) => event.name === STAMP && event.args?.data?.startTime >= 0);
  if (!anchor || steps.length === 0) return [];
  const thread = (event) => `${event.pid}:${event.tid}`;
  const main = thread(anchor);
  const offset = anchor.ts / 1000 - anchor.args.data.startTime;
  const marks = steps.map((step) => ({ ...step, ts: (step.at + offset) * 1000 }));
  const updates = events
    .filter((event) => thread(event) === main && event.ph === 'X')
    .filter((event) => event.name === 'ProxyMain::BeginMainFrame')
    .sort((a, b) => a.ts - b.ts);

  const frames = [];
  let pending = []; // Steps of the player since the last update, outside any update.
  let next = 0;
  for (const update of updates) {
    const end = update.ts + update.dur;
    const within = [];
    for (; next < marks.length && marks[next].ts <= end; next++) {
      (marks[next].ts >= update.ts ? within : pending).push(marks[next]);
    }
    const outside = pending;
    pending = [];
    const painted = [...outside, ...within].filter(({ mask }) => mask !== 'none');
    if (painted.length === 0) continue;
    const ms =
      (update.tdur ?? update.dur) / 1000 -
      within.reduce((sum, { spent }) => sum + spent, 0) +
      outside.reduce((sum, step) => sum + step.ms, 0);
    frames.push({ ms, mask: worstMask(painted.map(({ mask }) => mask)) });
  }
  return frames;
}

function worstMask(masks) {
  return ['moving', 'covered', 'painted'].find((mask) => masks.includes(mask));
}

