import { fetchAsset } from './assets.js';
import { createSurface } from './canvas.js';

const FONTS = ['interface', 'reading']; // In the order of the app's Font.

/**
 * Text is always set at this size and then scaled. Browsers round small font sizes and their
 * advances, and the app's sizes can be fractions of a unit.
 */
export const EM = 100;

let loaded = false;
const ruler = createSurface(1, 1);

export async function loadFonts() {
  if (loaded) return;
  const load = async (name) => {
    const face = new FontFace(`tarovin-${name}`, await fetchAsset(`fonts/${name}.ttf`));
    document.fonts.add(await face.load());
  };
  await Promise.all(FONTS.map(load));
  loaded = true;
}

export function selectFont(context, font) {
  context.font = `${EM}px tarovin-${FONTS[font]}, sans-serif`;
  context.direction = 'ltr';
  context.textRendering = 'geometricPrecision';
}

/** The advance of a line, in ems. */
export function textWidth(font, text) {
  selectFont(ruler, font);
  return ruler.measureText(text).width / EM;
}

/** The box around a line's ink, in ems, from the start of its baseline; y grows downwards. */
export function inkBox(font, text) {
  selectFont(ruler, font);
  const ink = ruler.measureText(text);
  return {
    left: -ink.actualBoundingBoxLeft / EM,
    right: ink.actualBoundingBoxRight / EM,
    top: -ink.actualBoundingBoxAscent / EM,
    bottom: ink.actualBoundingBoxDescent / EM,
  };
}
