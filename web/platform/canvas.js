/** The drawing context of a new canvas that is not in the page. */
export function createSurface(width, height, options) {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  return canvas.getContext('2d', options);
}

export function cssColor({ r, g, b, alpha }) {
  return `rgba(${r},${g},${b},${alpha})`;
}
