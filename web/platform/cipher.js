// The build copies these modules from their npm packages (cmake/assemble_site.cmake).
import { cbc } from '../vendor/noble/ciphers/aes.js';
import { sha1 } from '../vendor/noble/hashes/legacy.js';
import { pbkdf2 } from '../vendor/noble/hashes/pbkdf2.js';
import { fromBinaryString, toBinaryString } from './bytes.js';

export const cipher = {
  deriveKey: (password, salt, c, dkLen) => pbkdf2(sha1, password, salt, { c, dkLen }),

  encrypt: (key, iv, plain) => cbc(key, iv).encrypt(plain),

  decrypt(key, iv, enciphered) {
    try {
      return cbc(key, iv).decrypt(enciphered);
    } catch {
      return null;
    }
  },

  toBase64: (bytes) => btoa(toBinaryString(bytes)),

  /** Stricter than atob, which overlooks white space and missing fill. */
  fromBase64(text) {
    const wellFormed = text.length % 4 === 0 && /^[A-Za-z0-9+/]*={0,2}$/.test(text);
    return wellFormed ? fromBinaryString(atob(text)) : null;
  },
};
