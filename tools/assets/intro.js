// The opening video: the wordmark pops in and the eight mascots bounce in under it.

import { ffmpeg, run } from './run.js';
import { canvas, element, nested, serialize, sizeOf } from './svg.js';

const WIDTH = 1280;
const HEIGHT = 720;
const FRAME_RATE = 24;
const SECONDS = 2.75;
/** Everything is at rest from here on, so the frames that follow need no rendering. */
const MOTION_SECONDS = 1.75;

const MASCOTS = ['Dorina', 'Tubiz', 'Oradio', 'Pimpo', 'Solfe', 'Ivra', 'Jussa', 'Bamfo'];
const MASCOT_SIZE = 176;
const MASCOT_SPACING = 154;
const LOGO_CENTER = [WIDTH / 2, 250];

/** Each [x, y, size]. */
const CLOUDS = [[50, 30, 190], [1060, 290, 170], [1010, 10, 120], [70, 330, 110]];
const STARS = [[330, 62, 48], [905, 70, 60], [1170, 190, 44], [92, 250, 52], [640, 44, 34]];

const progress = (time, start, seconds) => Math.min(1, Math.max(0, (time - start) / seconds));

/** Goes from 0 to 1, a little beyond it, and back. */
const overshoot = (t) => 1 + 3.4 * (t - 1) ** 3 + 2.4 * (t - 1) ** 2;

/** Height over the ground during a leap from below, which ends in one small rebound. */
function leap(t) {
  const landing = 0.7;
  const arc = (u, height) => 4 * height * u * (1 - u);
  if (t >= landing) return arc((t - landing) / (1 - landing), 22);
  return arc(t / landing, 200) - 280 * (1 - t / landing);
}

const SKY = [
  element('linearGradient', { id: 'sky', x2: 0, y2: 1 }, [
    element('stop', { offset: 0, 'stop-color': '#7FD0FF' }),
    element('stop', { offset: 0.8, 'stop-color': '#E4F6FF' }),
  ]),
  element('rect', { width: WIDTH, height: HEIGHT, fill: 'url(#sky)' }),
];
const HILLS = [
  element('path', { d: 'M0 560Q200 470 480 550T960 540T1280 530V720H0z', fill: '#B5E79B' }),
  element('path', { d: 'M0 630Q640 560 1280 630V720H0z', fill: '#7FCF63' }),
];

function frame(pictures, time) {
  let placed = 0;
  const place = (path, [x, y], width) => {
    const picture = pictures.get(path);
    const [ownWidth, ownHeight] = sizeOf(picture);
    const height = (width * ownHeight) / ownWidth;
    const box = { x: x - width / 2, y: y - height / 2, width, height };
    return width < 1 ? [] : [nested(picture, box, `p${++placed}`)];
  };

  const clouds = CLOUDS.map(([x, y, size]) => {
    const d = 'M20 56a20 20 0 0 1-2-40 26 26 0 0 1 46-4 17 17 0 0 1 21 13 16 16 0 0 1-3 31z';
    const transform = `translate(${x} ${y}) scale(${size / 100})`;
    return element('path', { d, transform, fill: '#fff', opacity: 0.85 });
  });
  const stars = STARS.flatMap(([x, y, size], index) =>
    place('Ui/star', [x, y], size * overshoot(progress(time, 0.25 + 0.1 * index, 0.4))),
  );
  // The wordmark is legible from the first frame, which players show while the video loads.
  const logo = place('Brand/logo', LOGO_CENTER, 560 + 320 * overshoot(progress(time, 0, 0.6)));
  const mascots = MASCOTS.flatMap((name, index) => {
    const across = index - (MASCOTS.length - 1) / 2;
    const y = 572 + 2 * across ** 2 - leap(progress(time, 0.2 + 0.1 * index, 0.8));
    return place(`Mascots/${name}/happy`, [WIDTH / 2 + across * MASCOT_SPACING, y], MASCOT_SIZE);
  });
  const rays = place('Ui/rays', LOGO_CENTER, 1100);
  return serialize(canvas(WIDTH, HEIGHT, [SKY, rays, clouds, HILLS, stars, logo, mascots].flat()));
}

export function buildIntro(pictures, outputs) {
  const frames = Array.from({ length: MOTION_SECONDS * FRAME_RATE + 1 }, (_, index) =>
    frame(pictures, index / FRAME_RATE),
  );
  return outputs.make('assets/HandheldSplash.mp4', frames, async (file) => {
    const images = await Promise.all(frames.map((svg) => run('rsvg-convert', [], svg)));
    const filters = 'scale=out_color_matrix=bt709,format=yuv420p,tpad=stop=-1:stop_mode=clone';
    await ffmpeg(
      Buffer.concat(images),
      ['-f', 'image2pipe', '-framerate', FRAME_RATE],
      ['-vf', filters, '-t', SECONDS, '-colorspace', 'bt709', '-c:v', 'libx264', '-crf', 29,
        '-preset', 'fast', '-movflags', '+faststart'],
      file,
    );
  });
}
