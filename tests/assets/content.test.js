import assert from 'node:assert/strict';
import test from 'node:test';

import { compileContent } from '../../tools/assets/content.js';
import { Pictures } from '../../tools/assets/pictures.js';
import { Sources } from '../../tools/assets/sources.js';
import { project, svg } from './project.js';

const CATALOGUE = 'content/catalogue.json';
const PTBR = 'content/activities/07/ptbr.json';
const EN = 'content/activities/07/en.json';
const DOT = 'assets/art/Items/dot.svg';

const entry = {
  number: 7,
  area: 2,
  template: 'counting/plain',
  necessaryHits: 1,
  card: 'sun',
  options: { label: 'no picture', bins: [{ picture: 'dot*2' }, { pictures: ['dot*4', ''] }] },
};

const rounds = (mission) => [
  { qntsRepeticoes: '1', tempoEspera: '0', Missoes: [{ pergunta: '', Respostas: [], ...mission }] },
];
const activity = (changes) => ({
  name: 'Count',
  help: 'Tap',
  texts: { prompt: 'How many?' },
  Rounds: rounds({ imagem: 'sol=sun', respostasSprites: ['', 'dot*3'] }),
  ...changes,
});

function compile(t, changes) {
  const files = {
    'assets/library.txt': '# comment\nsun\n',
    [DOT]: svg('<circle r="4"/>'),
    [CATALOGUE]: [entry],
    [PTBR]: activity({ name: 'Contar', cardHelp: 'Cartela' }),
    [EN]: activity(),
  };
  for (const language of ['ptbr', 'en']) {
    for (const table of ['interface', 'help', 'errorMessages']) {
      files[`content/text/${language}/${table}.json`] = { key: language };
    }
  }
  const sources = new Sources(project(t, { ...files, ...changes }));
  const pictures = new Pictures(sources);
  return { pictures, ...compileContent(sources, pictures) };
}

test("an activity's texts move to the tables and its pictures to the catalogue", (t) => {
  const { pictures, catalogue, bundle } = compile(t);
  const asset = (name) => JSON.parse(bundle[name]);

  assert.deepEqual(asset('en_Atividade07'), { Rounds: activity().Rounds });
  assert.deepEqual(asset('ptbr_names'), { 7: 'Contar' });
  assert.deepEqual(asset('en_interface'), { key: 'en', '07.prompt': 'How many?' });
  assert.deepEqual(asset('en_help'), { key: 'en', Cena1_T07: 'Tap', Cena1_07: 'Tap' });
  assert.deepEqual(asset('ptbr_help'), { key: 'ptbr', Cena1_T07: 'Tap', Cena1_07: 'Cartela' });

  const question = { name: 'sol', path: 'Items/sun' };
  const answers = [null, { name: 'dot*3', path: 'Items/dot-x3' }];
  const lists = [{ level: null, missions: [{ question, answers }] }];
  assert.deepEqual(catalogue, [{ ...entry, pictures: { ptbr: lists, en: lists } }]);
  assert.deepEqual(
    pictures.all().map(([path]) => path),
    ['Cards/07', 'Items/dot', 'Items/dot-x2', 'Items/dot-x3', 'Items/dot-x4', 'Items/sun'],
  );
});

test('a mission with "copies" is written out that many times, with its pictures', (t) => {
  const copied = activity({ Rounds: rounds({ imagem: 'sun', copies: 3 }) });
  const { catalogue, bundle } = compile(t, { [EN]: copied });

  const [mission] = rounds({ imagem: 'sun' })[0].Missoes;
  assert.deepEqual(JSON.parse(bundle.en_Atividade07).Rounds[0].Missoes, Array(3).fill(mission));
  assert.equal(catalogue[0].pictures.en[0].missions.length, 3);
});

test('a mistake is reported under the name of its file', (t) => {
  const withMission = (mission) => activity({ Rounds: rounds(mission) });
  const cases = [
    [EN, undefined, 'the file is missing'],
    [EN, '{"name": ', 'malformed JSON'],
    [EN, activity({ name: ' ' }), '"name" is missing'],
    [EN, activity({ help: undefined }), '"help" is missing'],
    [EN, activity({ texts: {} }), 'other language has: prompt'],
    [EN, withMission({ imagem: 'beer-mug' }), 'Missoes[0]: unknown picture "Items/beer-mug"'],
    [EN, withMission({ imagem: 'dot*11' }), '1 to 10'],
    [EN, withMission({ imagem: '../dot' }), 'not a picture reference'],
    [EN, withMission({ flag: 1 }), '"flag" must be a whole number in quotes'],
    [EN, withMission({ copies: 0 }), '"copies" must be a whole number above 0'],
    [CATALOGUE, [entry, entry], 'activity 7: the number is used twice'],
    [CATALOGUE, [{ ...entry, options: { picture: 'moon' } }], 'unknown picture "Items/moon"'],
    ['content/text/ptbr/help.json', {}, 'other language has: key'],
    ['assets/library.txt', 'no-such-thing', 'has no "no-such-thing"'],
    [DOT, svg('\n<g>\n</path>'), 'line 3: unexpected </path>'],
    [DOT, svg('<g x="1" x="2"/>'), 'given twice'],
    [DOT, svg('<filter/>'), 'not allowed'],
    [DOT, '<svg viewBox="0 0 8 8" width="9" height="8"/>', 'viewBox'],
    [DOT, svg('<image href="picture:Items/dot"/>'), 'embeds itself'],
  ];
  for (const [file, content, complaint] of cases) {
    assert.throws(
      () => compile(t, { [file]: content }),
      ({ message }) => message.startsWith(`${file}: `) && message.includes(complaint),
      complaint,
    );
  }
});
