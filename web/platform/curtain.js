import { assetAddress } from './assets.js';

const TEXTS = {
  pt: {
    loading: 'Carregando',
    ended: 'Até logo!',
    failed: 'Algo deu errado. Verifique sua conexão.',
    again: 'Começar de novo',
  },
  en: {
    loading: 'Loading',
    ended: 'See you soon!',
    failed: 'Something went wrong. Check your connection.',
    again: 'Start again',
  },
};

const AREA_COLORS = 'F2694B 2FA4E7 5DBB4F F062A6 FFB627 22B8B0 E58B45 8B6BE8'.split(' ');

/** What covers the player while the app is not running: the loading indicator or a last word. */
export class Curtain {
  #texts = navigator.language.startsWith('en') ? TEXTS.en : TEXTS.pt;
  #logo = create('img', { src: assetAddress('pictures/Brand/logo.svg'), alt: 'Tarovin' });
  #element = create('div', { className: 'tarovin-curtain' });

  constructor(parent) {
    this.#element.setAttribute('role', 'status');
    parent.append(this.#element);
  }

  showLoading() {
    const beads = create('div', { className: 'tarovin-beads' });
    beads.setAttribute('aria-label', this.#texts.loading);
    AREA_COLORS.forEach((color, index) => {
      beads.append(create('i', { style: `background: #${color}; --order: ${index}` }));
    });
    this.#show(beads);
  }

  /** Shows the message "ended" or "failed", and resolves when the user wants to start again. */
  offerRestart(message) {
    return new Promise((onclick) => {
      const button = create('button', { type: 'button', textContent: this.#texts.again, onclick });
      this.#show(create('p', { textContent: this.#texts[message] }), button);
      button.focus({ preventScroll: true });
    });
  }

  hide() {
    this.#element.hidden = true;
  }

  #show(...children) {
    this.#element.replaceChildren(this.#logo, ...children);
    this.#element.hidden = false;
  }
}

export function create(tag, properties) {
  return Object.assign(document.createElement(tag), properties);
}
