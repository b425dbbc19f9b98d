/*
 * Builds one fixed activity entirely from literals in the code. ReturnTestActivity nests the
 * helpers' results: the activity holds a level, the level a mission, and the mission four answers.
 * Pictures and objects appear just as names in text, and nothing is looked up here.
 */
#include "toolkit/records/architecture.h"

namespace tarovin {
namespace {

using namespace Velko::Architecture;

// The initialisers must follow the order in which the struct declares its fields, or the code does
// not compile. The positions are given as text, so 8.3 reaches Decimal without first being rounded
// to a binary fraction.
ArchitectureIcon SampleIcon(const std::string& letter, bool missionOrLife) {
  return {.missionOrLife = missionOrLife,
          .name = "Nome do Icone " + letter,
          .amount = 5,
          .sprite = "Nome da Sprite " + letter,
          .posX = Decimal("8.3"),
          .posY = Decimal("2.5"),
          .silhouette = "Nome da Sombra da Sprite " + letter,
          .offset = 1};
}

// The letter decides the correct answer as well as the names: "A" gives isCorrect true, and "B",
// "C" and "D" give false.
ArchitectureAnswer SampleAnswer(const std::string& letter, int flag) {
  return {.name = "Resposta " + letter,
          .description = "Descrição da Resposta " + letter,
          .isCorrect = letter == "A",
          .flag = flag,
          .image = "Nome da Sprite " + letter,
          .myGameObject = "Nome do GameObject " + letter};
}

ArchitectureMission SampleMission() {
  return {.name = "Nome da Missão",
          .description = "Descrição da Missão",
          .image = "Nome da Sprite",
          .flag = 99,
          .Answers = {SampleAnswer("A", 0), SampleAnswer("B", 36), SampleAnswer("C", 99),
                      SampleAnswer("D", 2)},
          .registers = {{"ReiniarMissao", false}, {"ErrarPerdeVida", true}},
          .freeUse = {{"AlgoParaMissao", {"BlaA", "BlaB", "BlaC"}}}};
}

ArchitectureLevel SampleLevel() {
  return {.name = "Nome do Nível",
          .description = "Descrição do Nível",
          .image = "Nome da Sprite",
          .minTime = 60,
          .maxTime = 180,
          .flag = -1,
          .amountOfLife = 3,
          .amountOfMission = 5,
          .Missions = {SampleMission()},
          .registers = {{"PodeClicar", false}, {"PerdeUmaVida", true}, {"VaiRepetir", false}},
          .freeUse = {{"MeusPrefabs", {"prefabA", "prefabB", "prefabC"}},
                      {"NomesDasSprites", {"sprAA", "sprAB", "sprBC"}}}};
}

}  // namespace

ArchitectureJson OffLineActivityTest::ReturnTestActivity() {
  return {.name = "Nome da Atividade",
          .description = "Descrição da atividade",
          .Icons = {SampleIcon("A", false), SampleIcon("B", true)},
          .FeedBacks = {{.isCorrect = true, .time = 4}, {.isCorrect = false, .time = 4}},
          .Levels = {SampleLevel()}};
}

}  // namespace tarovin
