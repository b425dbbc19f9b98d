export const unicode = {
  toUpper: (text) => text.toUpperCase(),
  toLower: (text) => text.toLowerCase(),
  withoutAccents: (text) => text.normalize('NFD').replace(/\p{Mn}/gu, '').normalize('NFC'),
  hasLetters: (text) => /\p{L}/u.test(text),
};
