const LOG_METHODS = ['info', 'warn', 'error']; // In the order of the app's LogLevel.

export const clock = {
  utcSeconds: () => Date.now() / 1000,
  localSeconds: () => clock.utcSeconds() - new Date().getTimezoneOffset() * 60,
};

// Asked every frame, and asking the browser each time costs a phone dearly.
const coarsePointer = matchMedia('(pointer: coarse)');
let handheld = coarsePointer.matches;
coarsePointer.addEventListener('change', (event) => (handheld = event.matches));

const pendingLogs = [];

function writeLogs() {
  for (const [level, text] of pendingLogs.splice(0)) console[LOG_METHODS[level]](text);
}

export const host = {
  isHandheld: () => handheld,

  // An iPad calls itself a Macintosh.
  isAppleHandheld: () => host.isHandheld() && /iPhone|iPad|Macintosh/.test(navigator.userAgent),

  randomWord: () => crypto.getRandomValues(new Uint32Array(1))[0],

  // Writing to the console costs a phone milliseconds: the frame that logs goes first, and the
  // lines follow in their order.
  log(level, text) {
    if (pendingLogs.push([level, text]) === 1) setTimeout(writeLogs);
  },

  openAddress(url) {
    if (/^https?:\/\//i.test(url)) window.open(url, '_blank', 'noopener,noreferrer');
    else console.warn('Only http and https addresses are opened.');
  },
};
