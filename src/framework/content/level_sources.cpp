/*
 * Collects what a level is built from and serves it by level index. `createObj` fetches the
 * document of the activity named by the active scene, then stores it with copies of the scene's
 * pictures and object templates in a holder on a child of the root. The level getters read that
 * holder and need a finished `init`, while the two `has` checks look at the scene's own
 * components.
 */
#include "framework/content/level_sources.h"

#include "core/scene_names.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

/// "T07" in the scene "Inicio1_T07".
std::optional<std::string> ActivityPart() {
  const auto pieces = Split(Scenes().Active(), '_');
  // Only the second piece counts; a name without an underscore gives nothing.
  return pieces.size() < 2 ? std::nullopt : std::optional(pieces[1]);
}

}  // namespace

std::vector<Sprite> Velko_EstrutSprites::spriteFromResources() {
  const auto part = ActivityPart();
  return part ? LoadAllSprites("SprDasAtividades/Atividade_" + *part) : std::vector<Sprite>{};
}

Routine Velko_EstrutObjeto::init() {
  if (!getEstrut()) co_await createObj();
}

Routine Velko_EstrutObjeto::createObj() {
  const auto part = ActivityPart();
  if (!part) throw Fault("the scene \"{}\" names no activity", Scenes().Active());

  Velko_EstrutAtv document;
  // The activity is requested without its letter, "07" for "T07", while the holder's name keeps
  // it.
  co_await Owner().Get<Velko_EstrutJson>()->InitiateActivityContent(
      Replace(*part, "T", ""), [&document](Velko_EstrutAtv read) { document = std::move(read); });

  // Made only once the document has arrived: if the fetch throws, `getEstrut` still gives null and
  // a later `init` tries again.
  estrutGameObject_ = FindWithTag(kActivityRoot)->Add("estrutGameObject_Atv" + *part);
  auto& holder = estrutGameObject_->Add<Velko_EstrutGameObject>();
  holder.EstrutSpritesRounds = Owner().Get<Velko_EstrutSprites>()->initAndCreate();
  holder.EstrutAtvRounds = std::move(document.Rounds);
  if (hasEstrutPrefabs()) holder.prefabs = Owner().Get<Velko_EstrutPrefabs>()->EstrutPrefabs;
}

Object& Velko_EstrutObjeto::createObjError() {
  return FindWithTag(kActivityRoot)->Add("ERRO_AO_CRIAR_OBJ_ROUNDSPRITES");
}

Ref<Velko_EstrutGameObject> Velko_EstrutObjeto::getEstrut() const {
  return estrutGameObject_ ? estrutGameObject_->Get<Velko_EstrutGameObject>() : nullptr;
}

const SpriteForLevel& Velko_EstrutObjeto::getEstrutSprites(int level) const {
  return At(getEstrut()->EstrutSpritesRounds, level);
}

const Velko_EstrutAtv::Round& Velko_EstrutObjeto::getEstrutAtv(int level) const {
  const auto& rounds = getEstrut()->EstrutAtvRounds;
  // Levels count from 0 but the message counts from 1: with 3 rounds, level 3 is reported as round
  // 4.
  if (level >= Count(rounds)) throw Fault("the document has no round {}", level + 1);
  return At(rounds, level);
}

bool Velko_EstrutObjeto::hasEstrutSprites() const {
  return !Owner().Get<Velko_EstrutSprites>()->RoundsSprites.empty();
}

bool Velko_EstrutObjeto::hasEstrutPrefabs() const {
  const auto prefabs = Owner().Get<Velko_EstrutPrefabs>();
  // The component is optional, so it is checked before its list; an empty list counts as having
  // none.
  return prefabs && !prefabs->EstrutPrefabs.empty();
}

}  // namespace tarovin
