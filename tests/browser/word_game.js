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

const CHEER = 'Mascots/Dorina/happy';

/**
 * Answers every question rightly, and waits for the end screen's buttons. The last answer is given
 * inside `finish(answer)`, which must call `answer`.
 */
export async function playToTheEnd(player, finish = (answer) => answer()) {
  let word = null;
  for (let left = ACTIVITY.necessaryHits; left > 0; left--) {
    word = await player.until('a new word', async () => {
      const names = (await player.look()).map(({ name }) => name);
      return names.find((name) => RIGHT_PICTURES.has(name) && name !== word);
    });
    const answer = await player.see(RIGHT_PICTURES.get(word));
    await player.hasShown(CHEER);
    // A board takes no presses in its first moments, and nothing shows when they are over.
    const cheered = () =>
      player.until('a cheer', async () => {
        await player.press(answer);
        await player.isAtRest();
        return player.hasShown(CHEER);
      });
    await (left > 1 ? cheered() : finish(cheered));
  }
  await player.see(TEXTS.MoreActivities);
}
