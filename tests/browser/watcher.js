/**
 * Runs in the page before its own scripts. It listens in on the painter and keeps in
 * `window.watched` the marks on the canvas, the pictures that have been shown, and those of them
 * that were due in plain view before they had arrived. It also counts the sounds that were heard.
 * While `watched.paused`, it only keeps the jobs, to be read by `watched.catchUp()`: the painter
 * then costs what it costs a user, and late pictures are not looked for.
 */
export async function watchPainter() {
  if (!location.protocol.startsWith('http')) return;
  const backlog = [];
  const watched = {
    marks: [],
    paintings: 0,
    shown: new Set(),
    late: new Set(),
    soundsHeard: 0,
    paused: false,
    catchUp: () => backlog.splice(0).forEach((job) => see(...job)),
  };
  window.watched = watched;

  const { start } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (...values) {
    if (this.context.state === 'running') watched.soundsHeard++;
    return start.apply(this, values);
  };

  const overlap = (a, b) =>
    a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const contains = (outer, inner) =>
    outer.x <= Math.max(inner.x, 0) &&
    outer.y <= Math.max(inner.y, 0) &&
    outer.x + outer.width >= inner.x + inner.width &&
    outer.y + outer.height >= inner.y + inner.height;
  const hides = ({ shape, opacity, bounds }, mark) =>
    shape.kind === 'box' && opacity * shape.top.alpha > 0.95 && contains(bounds, mark.bounds);
  const isCovered = () => document.querySelector('video, .tarovin-curtain:not([hidden])');

  const [{ Painter }, { unpackJob }] = await Promise.all([
    import('/platform/painter.js'),
    import('/platform/marks.js'),
  ]);
  /** Takes in a job, and checks whether its pictures had arrived if `painter` is given. */
  function see(numbers, texts, painter) {
    // A job holds every mark that touches its damage.
    const { damage, marks } = unpackJob(numbers, texts);
    const untouched = watched.marks.filter((old) => !damage.some((at) => overlap(at, old.bounds)));
    const inView = marks.filter(
      (mark, index) => mark.opacity > 0 && !marks.slice(index + 1).some((top) => hides(top, mark)),
    );
    watched.marks = [...untouched, ...inView];
    for (const { shape } of inView.filter((mark) => mark.shape.path && !isCovered())) {
      watched.shown.add(shape.path);
      if (painter && !painter.pictures.get(shape.path)) watched.late.add(shape.path);
    }
  }

  const { paint } = Painter.prototype;
  Painter.prototype.paint = function (numbers, texts) {
    watched.paintings++;
    // The numbers are only lent.
    if (watched.paused) backlog.push([numbers.slice(), texts]);
    else {
      watched.catchUp();
      see(numbers, texts, this);
    }
    paint.call(this, numbers, texts);
  };
}
