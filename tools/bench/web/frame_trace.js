// Times the web player's frames from a trace of the browser's main thread.
//
// A frame is the browser's main-frame update, which runs the player's animation-frame callback and
// then hands the canvas over, paying for the painting that the callback asked for. A frame that the
// player runs from an input handler is paid for there, and its painting in the next update. Only
// frames in which the player painted are kept. An update is timed by the main thread's own clock,
// which the slowdown runs on, so that other programs on a busy machine add little.

import fs from 'node:fs';

const CATEGORIES = ['devtools.timeline', 'cc', 'toplevel'];
const STAMP = 'tarovin-bench';

/**
 * Runs in the page before its own scripts: marks the player's frames in the trace, and for each
 * painting tells whether the change of screen's mask was moving or covered the screen.
 */
export async function markFrames(stamp) {
  if (!location.protocol.startsWith('http')) return;
  const [{ Loop }, { Painter }, { unpackJob }] = await Promise.all([
    import('/platform/loop.js'),
    import('/platform/painter.js'),
    import('/platform/marks.js'),
  ]);
  let mask = 'none';
  let spent = 0; // What telling the mask's state cost: it is not the player's.

  const { step } = Loop.prototype;
  Loop.prototype.step = function (...values) {
    const start = performance.now();
    [mask, spent] = ['none', 0];
    try {
      return step.apply(this, values);
    } finally {
      const ms = performance.now() - start - spent;
      console.timeStamp(`${stamp} ${ms} ${spent} ${mask}`);
    }
  };

  const { paint } = Painter.prototype;
  Painter.prototype.paint = function (numbers, texts) {
    const start = performance.now();
    mask = maskOf(unpackJob(numbers, texts).marks, this.screenSize());
    spent += performance.now() - start;
    return paint.call(this, numbers, texts);
  };

  // The mask is a sheet over the whole stage, drawn over everything but its own spinner.
  function maskOf(marks, [width, height]) {
    const last = marks.slice(-12).reverse();
    const sheet = last.find(
      ({ shape, bounds }) =>
        shape.kind === 'box' && bounds.width * bounds.height >= 0.5 * width * height,
    );
    if (!sheet) return 'painted';
    const alpha = sheet.opacity * sheet.shape.top.alpha;
    return alpha >= 0.999 ? 'covered' : alpha > 0 ? 'moving' : 'painted';
  }
}

/**
 * Records the frames of the page while `action` runs, with its CPU slowed `slowdown` times. Given a
 * `profile` file, it also writes a profile of the page's JavaScript and WebAssembly there, for
 * Chromium's developer tools.
 */
export async function recordFrames(page, slowdown, action, profile) {
  const session = await page.context().newCDPSession(page);
  const events = [];
  session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  await session.send('Tracing.start', {
    categories: CATEGORIES.join(','),
    transferMode: 'ReportEvents',
  });
  if (profile) {
    await session.send('Profiler.enable');
    await session.send('Profiler.start');
  }
  await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  try {
    await action();
  } finally {
    await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    if (profile) {
      const { profile: taken } = await session.send('Profiler.stop');
      fs.writeFileSync(profile, JSON.stringify(taken));
    }
    const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
    await session.send('Tracing.end');
    await complete;
    await session.detach();
  }
  return framesOf(events);
}

/**
 * The frames in which the player painted, as `{ms, mask}`: "moving" while the mask fades, "covered"
 * while it hides the screen, and "painted" otherwise.
 */
export function framesOf(events) {
  const stamps = events.filter(
    (event) => event.name === 'TimeStamp' && event.args?.data?.message?.startsWith(STAMP),
  );
  if (stamps.length === 0) return [];
  const thread = (event) => `${event.pid}:${event.tid}`;
  const main = thread(stamps[0]);
  const onMain = events.filter((event) => thread(event) === main && event.ph === 'X');
  const updates = onMain
    .filter((event) => event.name === 'ProxyMain::BeginMainFrame')
    .sort((a, b) => a.ts - b.ts);
  const marks = stamps.map((event) => {
    const [, ms, spent, mask] = event.args.data.message.split(' ');
    return { ts: event.ts, ms: Number(ms), spent: Number(spent), mask };
  });

  const frames = [];
  let pending = []; // Steps of the player since the last update, outside any update.
  let next = 0;
  for (const update of updates) {
    const end = update.ts + update.dur;
    const within = [];
    for (; next < marks.length && marks[next].ts <= end; next++) {
      (marks[next].ts >= update.ts ? within : pending).push(marks[next]);
    }
    const steps = [...pending, ...within];
    pending = [];
    const painted = steps.filter(({ mask }) => mask !== 'none');
    if (painted.length === 0) continue;
    const outside = steps.filter((step) => !within.includes(step));
    const ms =
      (update.tdur ?? update.dur) / 1000 -
      within.reduce((sum, { spent }) => sum + spent, 0) +
      outside.reduce((sum, { ms: stepMs }) => sum + stepMs, 0);
    frames.push({ ms, mask: worstMask(painted.map(({ mask }) => mask)) });
  }
  return frames;
}

function worstMask(masks) {
  return ['moving', 'covered', 'painted'].find((mask) => masks.includes(mask));
}

export { STAMP };
