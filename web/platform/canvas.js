/** The drawing context of a new canvas that is not in the page. */
export function createSurface(width, height, options) {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  return canvas.getContext('2d', options);
}

// The texts of the colors lately asked for, by their alpha and then their channels: a screen
// paints with few colors, and a new text for each of its marks in every frame is garbage.
const MOST_ALPHAS = 64;
const MOST_COLORS = 1024;
const known = new Map();

export function cssColor({ r, g, b, alpha }) {
  if (!(isChannel(r) && isChannel(g) && isChannel(b))) return `rgba(${r},${g},${b},${alpha})`;
  let byChannels = known.get(alpha);
  if (byChannels === undefined) {
    if (known.size >= MOST_ALPHAS) known.clear();
    known.set(alpha, (byChannels = new Map()));
  }
  const channels = (r << 16) | (g << 8) | b;
  let text = byChannels.get(channels);
  if (text === undefined) {
    if (byChannels.size >= MOST_COLORS) byChannels.clear();
    byChannels.set(channels, (text = `rgba(${r},${g},${b},${alpha})`));
  }
  return text;
}

function isChannel(value) {
  return (value & 255) === value;
}
