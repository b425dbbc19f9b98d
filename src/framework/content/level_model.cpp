/*
 * Builds the levels that the templates play and hands them out. `GetNivel` answers from `niveis`
 * if that holds anything; otherwise it waits for the sources, joins the document's texts with the
 * scene's pictures and object templates into a round, and stores it there. Rounds and missions are
 * shared objects, so a change made by one reader is seen by the others.
 */
#include "framework/content/level_model.h"

#include "core/data_holder.h"
#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/content/level_sources.h"

namespace tarovin {
namespace {

// The document's picture names are not used: the pictures come ready from the scene, and without
// them the mission has none.
Shared<Missao> BuildMission(const Velko_EstrutAtv::Missao& source,
                            const std::optional<SpriteForMission>& pictures) {
  auto mission = std::make_shared<Missao>();
  mission->pergunta = source.pergunta;
  mission->flag = source.flag.empty() ? 0 : ParseInt(source.flag);
  for (const auto& answer : source.Respostas) {
    mission->respostas.push_back({answer.resposta, answer.correto});
  }
  if (pictures) {
    mission->imagem = pictures->pergunta;
    mission->respostasSprites = pictures->respostas;
  }
  return mission;
}

/// `pictures` is null when the scene has no picture lists.
Shared<Round> BuildRound(const Velko_EstrutAtv::Round& source, const SpriteForLevel* pictures) {
  auto round = std::make_shared<Round>();
  round->descricaoDoNivel = source.descricaoDoNivel;
  round->qntsRepeticoes = ParseInt(source.qntsRepeticoes);
  round->tempoEspera = ParseInt(source.tempoEspera);
  // The count comes from the activity's map data; the document's own `qntsMissoes` is not read.
  round->qntsMissoes = MapDataHolder::Instance()->NecessaryHits();
  if (pictures) {
    round->descricaoDoNivelSprite = pictures->descricaoDoNivelSprite;
  } else {
    // Lives and seconds are read only for a scene without picture lists; otherwise both stay 0.
    round->qntsVidas = ParseInt(source.qntsVidas);
    round->tempoEmSegundos = ParseInt(source.tempoEmSegundos);
  }

  // An empty list means that no mission has pictures. Any other must reach every mission, as entry
  // i goes to mission i: 8 entries for 10 missions are a `Fault`, while of 12 entries the last two
  // go unused.
  const bool illustrated = pictures && !pictures->listOfMissions.empty();
  if (illustrated && Count(pictures->listOfMissions) < Count(source.Missoes)) {
    throw Fault("the document has {} missions, but the app has pictures for {}",
                Count(source.Missoes), Count(pictures->listOfMissions));
  }
  for (int i = 0; i < Count(source.Missoes); ++i) {
    round->missoes.push_back(
        BuildMission(source.Missoes[i], illustrated ? pictures->listOfMissions[i] : std::nullopt));
  }
  return round;
}

Ref<Object> FindOrWarn(const char* name, const char* warning) {
  Ref<Object> object = Find(name);
  if (!object) LogWarning("{}", warning);
  return object;
}

}  // namespace

std::vector<std::string> Missao::AnswerTexts() const {
  std::vector<std::string> texts;
  texts.reserve(respostas.size());
  for (const Respostas& answer : respostas) texts.push_back(answer.GetResposta());
  return texts;
}

std::vector<SpriteWithString> Missao::IllustratedAnswers() const {
  std::vector<SpriteWithString> answers;
  answers.reserve(respostasSprites.size());
  // The pictures set the count: 3 pictures with 4 answers give 3 entries, and the fourth answer is
  // left out.
  for (int i = 0; i < Count(respostasSprites); ++i) {
    answers.emplace_back(respostasSprites[i], At(respostas, i).GetResposta());
  }
  return answers;
}

std::vector<Shared<Missao>> Round::getMyMissoes() const {
  // Checked before drawing, since the loop below would otherwise run the pool dry.
  if (qntsMissoes > Count(missoes)) {
    throw Fault("{} hits are needed, but there are {} missions", qntsMissoes, Count(missoes));
  }
  // A copy of the pointers only: drawing leaves the round's list and its order as they were, but
  // the drawn missions are the same objects that the round holds.
  auto pool = missoes;
  std::vector<Shared<Missao>> drawn;
  while (Count(drawn) < qntsMissoes) drawn.push_back(TakeRandom(pool));
  return drawn;
}

Routine Velko_EstruturaNiveis::GetNivel(int nivel, std::function<void(Shared<Round>)> round) {
  currentLevel_ = nivel;
  // Levels authored in the scene, or built earlier, are handed over without touching the sources.
  if (!niveis.empty()) co_return round(At(niveis, nivel));

  const Ref<Velko_EstrutObjeto> sources = Owner().Get<Velko_EstrutObjeto>();
  co_await sources->init();

  // The entry is read from the holder that `init` creates, so this must come after the wait.
  const auto* pictures = sources->hasEstrutSprites() ? &sources->getEstrutSprites(nivel) : nullptr;
  niveis = {BuildRound(sources->getEstrutAtv(nivel), pictures)};
  if (sources->hasEstrutPrefabs()) {
    for (const auto& mission : niveis.front()->missoes) {
      // The list is passed by value, so each mission gets its own and reordering one leaves the
      // others alone.
      mission->SetRespostasPrefabs(sources->getEstrutPrefabs());
    }
  }
  round(niveis.front());
}

Ref<Object> Velko_EstruturaNiveis::MyCanvas() {
  return FindOrWarn("CanvasVelko", "O Objeto Canvas do meta, deve se chamar CanvasVelko!");
}

Ref<Object> Velko_EstruturaNiveis::MyCanvasPanel() {
  return FindOrWarn("VelkoPanel",
                    "O Objeto CanvasVelko do meta, deve ter um filho panel, chamado VelkoPanel!");
}

}  // namespace tarovin
