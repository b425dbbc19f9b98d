import { readJson } from './demo_server.js';
import { TEXTS } from './player.js';

/** The first activity of the catalogue: a word is shown, and the pupil picks its picture. */
export const ACTIVITY = readJson('content/catalogue.json')[0];
export const DOCUMENT = readJson(
  `content/activities/${String(ACTIVITY.number).padStart(2, '0')}/ptbr.json`,
);

const RIGHT_PICTURES = new Map(
  DOCUMENT.Rounds.flatMap((round) => round.Missoes).map((mission) => [
    mission.pergunta,
    `Items/${mission.respostasSprites[mission.Respostas.findIndex((answer) => answer.correto)]}`,
  ]),
);

/** Answers every question rightly, and waits for the end screen's buttons. */
export async function playToTheEnd(player) {
  const hits = () => player.log.filter((line) => line === 'Acertou').length;
  let answered = null;
  for (let left = ACTIVITY.necessaryHits; left > 0; left--) {
    await player.see(DOCUMENT.texts.prompt);
    answered = await player.until('a new word', async () => {
      const names = (await player.look()).map(({ name }) => name);
      return names.find((name) => RIGHT_PICTURES.has(name) && name !== answered);
    });
    // Answers are deaf while the question is being read out.
    const before = hits();
    await player.until('a hit', async () => {
      if (hits() === before) await player.tap(RIGHT_PICTURES.get(answered));
      return hits() > before;
    });
  }
  await player.see(TEXTS.MoreActivities);
}
