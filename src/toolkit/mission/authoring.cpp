#include "toolkit/mission/authoring.h"

#include <nlohmann/json.hpp>

#include "engine/fault.h"
#include "engine/services.h"

namespace tarovin {
namespace {

using Json = nlohmann::ordered_json;

Velko_EstrutAtv::Missao ExportMission(const Missao& mission) {
  Velko_EstrutAtv::Missao record{mission.GetPergunta(), mission.imagem.name};
  for (const Sprite& sprite : mission.respostasSprites) {
    record.respostasSprites.push_back(sprite.name);
  }
  for (const Respostas& answer : mission.respostas) {
    record.Respostas.push_back({answer.GetResposta(), answer.correto});
  }
  return record;
}

Json Write(const Velko_EstrutAtv::Missao& mission) {
  Json json{{"pergunta", mission.pergunta}};
  if (!mission.imagem.empty()) json["imagem"] = mission.imagem;
  for (const auto& name : mission.respostasSprites) json["respostasSprites"].push_back(name);
  for (const auto& answer : mission.Respostas) {
    json["Respostas"].push_back({{"resposta", answer.resposta}, {"correto", answer.correto}});
  }
  return json;
}

Json Write(const Velko_EstrutAtv::Round& round) {
  Json json{{"descricaoDoNivel", round.descricaoDoNivel}};
  if (!round.descricaoDoNivelSprite.empty()) {
    json["descricaoDoNivelSprite"] = round.descricaoDoNivelSprite;
  }
  json["qntsRepeticoes"] = round.qntsRepeticoes;
  json["tempoEmSegundos"] = round.tempoEmSegundos;
  json["qntsVidas"] = round.qntsVidas;
  json["qntsMissoes"] = round.qntsMissoes;
  json["tempoEspera"] = round.tempoEspera;
  for (const auto& mission : round.Missoes) json["Missoes"].push_back(Write(mission));
  return json;
}

}  // namespace

Velko_EstrutAtv::Round Velko_EstruturaJson::Export(const Velko_EstruturaNiveis::Round& round) {
  Velko_EstrutAtv::Round record{.descricaoDoNivel = round.GetDescricaoDoNivel(),
                                .descricaoDoNivelSprite = round.descricaoDoNivelSprite.name,
                                .qntsRepeticoes = std::to_string(round.qntsRepeticoes),
                                .tempoEmSegundos = std::to_string(round.tempoEmSegundos),
                                .qntsVidas = std::to_string(round.qntsVidas),
                                .qntsMissoes = std::to_string(round.qntsMissoes),
                                .tempoEspera = std::to_string(round.tempoEspera)};
  for (const auto& mission : round.missoes) record.Missoes.push_back(ExportMission(*mission));
  return record;
}

std::string Velko_EstruturaJson::ToJson(const Velko_EstrutAtv::Round& round) {
  return Write(round).dump();
}

std::string Velko_EstruturaJson::ToJson() const {
  Json rounds = Json::array();
  for (const auto& round : Rounds) rounds.push_back(Write(round));
  return Json{{"Rounds", rounds}}.dump();
}

void Velko_Estrutura2Json::teste() {
  const auto& levels = estrutura->Get<Velko_EstruturaNiveis>()->GetStructNivel();
  LogInfo("INICIO {}", levels.size());
  Round.clear();
  for (const auto& level : levels) {
    Round.push_back(Velko_EstruturaJson::Export(*level));
    LogInfo("{}", Velko_EstruturaJson::ToJson(Round.back()));
  }
  LogInfo("JSON: {}", Velko_EstruturaJson{{Round}}.ToJson());
}

bool Velko_Sprites::hasSprInResources() {
  const auto sprites = Velko_EstrutSprites::spriteFromResources();
  spritesForJson.clear();
  instantiateSpritesForJson(sprites);
  return !sprites.empty();
}

void Velko_Sprites::instantiateSpritesForJson(const std::vector<Sprite>& allSprites) {
  for (const Sprite& sprite : allSprites) {
    const auto key = Split(Split(sprite.name, '_').back(), '-');
    const auto missions = [&]() -> auto& {
      return At(spritesForJson, ParseInt(key.front())).listOfMissions;
    };
    if (Contains(sprite.name, "_d_")) spritesForJson.push_back({sprite});
    if (Contains(sprite.name, "_m_")) missions().emplace_back(SpriteForMission{sprite});
    if (Contains(sprite.name, "_r_")) {
      At(missions(), ParseInt(At(key, 1))).value().respostas.push_back(sprite);
    }
  }
}

}  // namespace tarovin
