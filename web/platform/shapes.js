// Each function here paints one kind of mark in the mark's own space.

import { cssColor } from './canvas.js';
import { EM, selectFont } from './fonts.js';

export function box(context, { box: area, transform, shape }) {
  if (area.width <= 0 || area.height <= 0) return;
  const { border } = shape;
  const half = Math.min(area.width, area.height) / 2;
  const radius = Math.min(shape.radius, half);
  const rim = Math.min(shape.borderWidth, half);

  // The fill ends a pixel under a solid border: no seam inside it, and no fringe outside.
  const pixel = 1 / Math.hypot(transform[0], transform[1]);
  context.beginPath();
  addRoundedRect(context, area, radius, border.alpha < 1 ? 0 : Math.max(rim - pixel, 0));
  context.fillStyle = verticalFill(context, area, shape);
  context.fill();
  if (rim <= 0) return;

  context.beginPath();
  addRoundedRect(context, area, radius, 0);
  addRoundedRect(context, area, radius, rim);
  context.fillStyle = cssColor(border);
  context.fill('evenodd');
}

export function text(context, { shape }) {
  if (shape.size <= 0) return;
  const scale = shape.size / EM;
  context.scale(scale, scale);
  selectFont(context, shape.font);
  if (shape.outlineWidth > 0) {
    context.lineJoin = 'round';
    context.lineWidth = (2 * shape.outlineWidth) / scale;
    context.strokeStyle = cssColor(shape.outline);
    context.strokeText(shape.text, 0, 0);
  }
  context.fillStyle = cssColor(shape.color);
  context.fillText(shape.text, 0, 0);
}

export function polygon(context, { shape }) {
  context.beginPath();
  const { corners } = shape;
  for (let at = 0; at < corners.length; at += 2) context.lineTo(corners[at], corners[at + 1]);
  context.fillStyle = cssColor(shape.color);
  context.fill();
}

// The gradient that each box's shape was last filled with. A box that zooms or fades is drawn anew
// in every frame, and a new gradient each time costs the colors' parsing and leaves garbage.
const gradients = new WeakMap();

function verticalFill(context, { y, height }, shape) {
  const top = cssColor(shape.top);
  const bottom = cssColor(shape.bottom);
  if (top === bottom) return top;
  const known = gradients.get(shape);
  if (known?.context === context && known.y === y && known.height === height) {
    return known.gradient;
  }
  const gradient = context.createLinearGradient(0, y, 0, y + height);
  gradient.addColorStop(0, top);
  gradient.addColorStop(1, bottom);
  gradients.set(shape, { context, y, height, gradient });
  return gradient;
}

function addRoundedRect(context, { x, y, width, height }, outerRadius, inset) {
  const radius = Math.max(0, outerRadius - inset);
  if (radius === 0) {
    context.rect(x + inset, y + inset, width - 2 * inset, height - 2 * inset);
    return;
  }
  const left = x + inset + radius;
  const right = x + width - inset - radius;
  const top = y + inset + radius;
  const bottom = y + height - inset - radius;
  const quarter = Math.PI / 2;
  context.moveTo(right + radius, bottom);
  context.arc(right, bottom, radius, 0, quarter);
  context.arc(left, bottom, radius, quarter, 2 * quarter);
  context.arc(left, top, radius, 2 * quarter, 3 * quarter);
  context.arc(right, top, radius, 3 * quarter, 4 * quarter);
  context.closePath();
}
