// Checks content/ and compiles it into the built catalogue and the content bundle.

import { check, isObject, isText, within } from './sources.js';

const LANGUAGES = ['ptbr', 'en'];
const TEXT_TABLES = ['interface', 'help', 'errorMessages'];
const CATALOGUE = 'content/catalogue.json';

const twoDigits = (number) => String(number).padStart(2, '0');
const byLanguage = (make) => Object.fromEntries(LANGUAGES.map((code) => [code, make(code)]));
const isCounter = (value) => isText(value) && /^\s*[+-]?\d+\s*$/.test(value);

/**
 * Returns the catalogue with each activity's pictures, and the bundle (asset name to text). The
 * cards and the groups that the content names are added to `pictures`.
 */
export function compileContent(sources, pictures) {
  const tables = readTextTables(sources);
  const bundle = {};

  const catalogue = readCatalogue(sources, pictures).map((entry) => {
    const id = twoDigits(entry.number);
    const fileOf = (language) => `content/activities/${id}/${language}.json`;
    const activity = byLanguage((language) =>
      sources.readJson(fileOf(language), (source) => readActivity(source, pictures)),
    );
    checkSameKeys(fileOf, (language) => activity[language].texts);

    for (const language of LANGUAGES) {
      const { name, help, cardHelp, texts, document } = activity[language];
      const table = tables[language];
      table.names[entry.number] = name;
      table.help[`Cena1_T${id}`] = help;
      table.help[`Cena1_${id}`] = cardHelp;
      for (const [key, text] of Object.entries(texts)) table.interface[`${id}.${key}`] = text;
      bundle[`${language}_Atividade${id}`] = JSON.stringify(document);
    }
    return { ...entry, pictures: byLanguage((language) => activity[language].rounds) };
  });

  for (const language of LANGUAGES) {
    for (const [name, table] of Object.entries(tables[language])) {
      bundle[`${language}_${name}`] = JSON.stringify(table);
    }
  }
  return { catalogue, bundle };
}

function readTextTables(sources) {
  const tables = byLanguage(() => ({ names: {} }));
  for (const name of TEXT_TABLES) {
    const fileOf = (language) => `content/text/${language}/${name}.json`;
    for (const language of LANGUAGES) {
      tables[language][name] = sources.readJson(fileOf(language), checkedTexts);
    }
    checkSameKeys(fileOf, (language) => tables[language][name]);
  }
  return tables;
}

function checkedTexts(table) {
  check(isObject(table), 'texts are an object from key to text');
  for (const [key, text] of Object.entries(table)) check(isText(text), `"${key}" is not a text`);
  return table;
}

function checkSameKeys(fileOf, tableOf) {
  const keys = [...new Set(LANGUAGES.flatMap((language) => Object.keys(tableOf(language))))];
  for (const language of LANGUAGES) {
    const missing = keys.filter((key) => !Object.hasOwn(tableOf(language), key));
    check(
      missing.length === 0,
      `${fileOf(language)}: lacks texts that the other language has: ${missing.join(', ')}`,
    );
  }
}

function readCatalogue(sources, pictures) {
  return sources.readJson(CATALOGUE, (entries) => {
    check(Array.isArray(entries) && entries.every(isObject), 'it must be a list of objects');
    const numbers = new Set();
    for (const entry of entries) {
      within(`activity ${entry.number}`, () => {
        check(!numbers.has(entry.number), 'the number is used twice');
        numbers.add(entry.number);
        for (const key of ['number', 'area', 'necessaryHits']) {
          check(Number.isInteger(entry[key]) && entry[key] >= 0, `"${key}" must be a whole number`);
        }
        check(isText(entry.template), '"template" is missing');
        const card = pictures.resolve(entry.card);
        check(card, '"card" is missing');
        pictures.add(`Cards/${twoDigits(entry.number)}`, pictures.get(card.path));
        for (const reference of referencesIn(entry.options)) pictures.resolve(reference);
      });
    }
    return entries;
  });
}

/** Every text at any depth below a key called "picture" or "pictures". */
function referencesIn(value, belowPictures = false) {
  if (isText(value)) return belowPictures ? [value] : [];
  return Object.entries(value ?? {}).flatMap(([key, inner]) =>
    referencesIn(inner, belowPictures || key === 'picture' || key === 'pictures'),
  );
}

/** Splits an activity's file into its texts, the document that the app reads, and its pictures. */
function readActivity(source, pictures) {
  check(isObject(source), 'an activity is an object');
  const { name, help, cardHelp = help, texts = {}, ...document } = source;
  for (const [key, text] of Object.entries({ name, help, cardHelp })) {
    check(isText(text) && text.trim() !== '', `"${key}" is missing`);
  }
  const rounds = mapList(document, 'Rounds', (round) => readRound(round, pictures));
  check(rounds.length > 0, '"Rounds" is empty');
  return { name, help, cardHelp, texts: checkedTexts(texts), document, rounds };
}

/** Also writes out, in `round` itself, each mission that asks for `"copies"`. */
function readRound(round, pictures) {
  for (const key of ['qntsRepeticoes', 'tempoEspera']) {
    check(isCounter(round[key]), `"${key}" must be a whole number in quotes`);
  }
  const missions = mapList(round, 'Missoes', ({ copies = 1, ...mission }) => {
    check(Number.isInteger(copies) && copies > 0, '"copies" must be a whole number above 0');
    return Array(copies).fill({ mission, sprites: readMission(mission, pictures) });
  }).flat();
  round.Missoes = missions.map(({ mission }) => mission);
  return {
    level: pictures.resolve(round.descricaoDoNivelSprite),
    missions: missions.map(({ sprites }) => sprites),
  };
}

function readMission(mission, pictures) {
  const { pergunta, imagem, flag = '', respostasSprites = [], Respostas } = mission;
  check(isText(pergunta), '"pergunta" is missing');
  check(flag === '' || isCounter(flag), '"flag" must be a whole number in quotes');
  check(Array.isArray(Respostas), '"Respostas" must be a list');
  check(Array.isArray(respostasSprites), '"respostasSprites" must be a list');
  return {
    question: pictures.resolve(imagem),
    answers: respostasSprites.map((reference) => pictures.resolve(reference)),
  };
}

/** Maps the list of objects `owner[key]`, saying in which of them a mistake lies. */
function mapList(owner, key, read) {
  const list = owner[key];
  check(Array.isArray(list) && list.every(isObject), `"${key}" must be a list of objects`);
  return list.map((item, index) => within(`${key}[${index}]`, () => read(item)));
}
