/** Unpacks a painting job that src/platform/web/web_painter.cpp packed. Colors are 0 to 255. */
export function unpackJob(numbers, joinedTexts) {
  const texts = joinedTexts.split('\0');
  let nextNumber = 0;
  let nextText = 0;

  const number = () => numbers[nextNumber++];
  const text = () => texts[nextText++];
  const list = (item) => {
    const items = new Array(number());
    for (let index = 0; index < items.length; index++) items[index] = item();
    return items;
  };
  // A polygon's corners, as x and y in turn: a path of many corners would make an object of each.
  const corners = () => {
    const start = nextNumber + 1;
    nextNumber = start + 2 * numbers[start - 1];
    return numbers.subarray ? numbers.subarray(start, nextNumber) : numbers.slice(start, nextNumber);
  };
  const rect = () => ({ x: number(), y: number(), width: number(), height: number() });
  const matrix = () => [number(), number(), number(), number(), number(), number()];
  const channel = () => Math.round(Math.min(Math.max(number(), 0), 1) * 255);
  const color = () => ({ r: channel(), g: channel(), b: channel(), alpha: number() });

  const shapes = [
    () => ({ kind: 'picture', path: text(), tint: color(), flat: number(), gray: number() }),
    () => ({
      kind: 'box',
      radius: number(),
      top: color(),
      bottom: color(),
      borderWidth: number(),
      border: color(),
    }),
    () => ({
      kind: 'text',
      text: text(),
      font: number(),
      size: number(),
      color: color(),
      outlineWidth: number(),
      outline: color(),
    }),
    () => ({ kind: 'polygon', corners: corners(), color: color() }),
  ];

  const damage = list(rect);
  const marks = [];
  while (nextNumber < numbers.length) {
    const shape = shapes[number()];
    marks.push({
      box: rect(),
      transform: matrix(),
      clip: rect(),
      bounds: rect(),
      opacity: number(),
      zooming: number(),
      shape: shape(),
    });
  }
  return { damage, marks };
}
