// Cuts each picture Puzzles/<name>_default into the interlocking pieces of a jigsaw.

import { check } from './sources.js';
import { canvas, element, nested, sizeOf } from './svg.js';

const COLUMNS = 3;
const ROWS = 2;
const CELL = 300;
const MARGIN = 70; // room for the knobs around a piece's cell
const WIDTH = COLUMNS * CELL;
const HEIGHT = ROWS * CELL;

/**
 * A cut between two cells, as cubic curves through [along, outwards] points. It is symmetric, so
 * the two pieces, which trace it in opposite directions, get the very same line.
 */
const KNOB = [
  [[40, 0], [85, -10], [112, -8]],
  [[134, -6], [132, 6], [123, 17]],
  [[105, 39], [120, 64], [150, 64]],
  [[180, 64], [195, 39], [177, 17]],
  [[168, 6], [166, -6], [188, -8]],
  [[215, -10], [260, 0], [300, 0]],
];

/** A cell's sides, clockwise: the corner where each starts, and its direction. */
const SIDES = [
  { corner: [0, 0], along: [1, 0] },
  { corner: [1, 0], along: [0, 1] },
  { corner: [1, 1], along: [-1, 0] },
  { corner: [0, 1], along: [0, -1] },
];

const CELLS = Array.from({ length: COLUMNS * ROWS }, (_, index) => ({
  column: index % COLUMNS,
  row: Math.floor(index / COLUMNS),
}));

/** One side of a cell as path data: its start, the rest, and whether it is the picture's border. */
function trace({ column, row }, { corner, along: [dx, dy] }) {
  const [outX, outY] = [dy, -dx];
  // Knobs and sockets alternate like the squares of a chessboard.
  const sign = ((column + row) % 2 === 0) === (outX !== 0) ? 1 : -1;
  const point = ([along, out]) => [
    (column + corner[0]) * CELL + along * dx + sign * out * outX,
    (row + corner[1]) * CELL + along * dy + sign * out * outY,
  ];
  const border = !CELLS.some((cell) => cell.column === column + outX && cell.row === row + outY);
  const rest = border ? `L${point([CELL, 0])}` : `C${KNOB.flat().map(point).join(' ')}`;
  return { start: `M${point([0, 0])}`, rest, border };
}

function piece(picture, cell) {
  const sides = SIDES.map((side) => trace(cell, side));
  const d = `${sides[0].start}${sides.map((side) => side.rest).join('')}Z`;
  const transform = `translate(${MARGIN - cell.column * CELL} ${MARGIN - cell.row * CELL})`;
  return canvas(CELL + 2 * MARGIN, CELL + 2 * MARGIN, [
    element('clipPath', { id: 'cut' }, [element('path', { d })]),
    element('g', { transform, 'clip-path': 'url(#cut)' }, [
      nested(picture, {}, 'picture'),
      element('path', { d, fill: 'none', stroke: '#fff', 'stroke-width': 7, opacity: 0.8 }),
    ]),
  ]);
}

/** The cut lines alone, in white so that they can be tinted. */
function outline() {
  const rightAndBottom = CELLS.flatMap((cell) => [trace(cell, SIDES[1]), trace(cell, SIDES[2])]);
  const cuts = rightAndBottom.filter((side) => !side.border);
  const d = cuts.map((side) => side.start + side.rest).join('');
  const lines = element('path', { d, fill: 'none', stroke: '#fff', 'stroke-width': 5 });
  return canvas(WIDTH, HEIGHT, [lines]);
}

/** Adds Puzzles/outline and, under each puzzle's path, Main and the pieces 1 to 6, row by row. */
export function cutPuzzles(pictures) {
  for (const [path, picture] of pictures.all()) {
    if (!/^Puzzles\/[^/]+_default$/.test(path)) continue;
    const [width, height] = sizeOf(picture);
    check(
      width === WIDTH && height === HEIGHT,
      `assets/art/${path}.svg: a puzzle is ${WIDTH} x ${HEIGHT}`,
    );
    pictures.add(`${path}/Main`, picture);
    CELLS.forEach((cell, index) => pictures.add(`${path}/${index + 1}`, piece(picture, cell)));
  }
  pictures.add('Puzzles/outline', outline());
}
