/*
 * Puts pictures, names and sizes into slots and refuses content whose number differs from that of
 * the slots.
 */
#include "templates/slots.h"

#include "engine/services.h"
#include "widgets/sprite_resizer.h"

namespace tarovin {

void RequireFitsTable(int given, int slots) {
  // Too few answers fail just as too many do.
  if (given == slots) return;
  LogInfo("Details: Tamanho Diferente do Array");
  LogInfo(" Vator da Referencia: {}", given);
  LogInfo(" Vetor do Objeto: {}", slots);
  throw Fault("{} answers do not fit a table of {}", given, slots);
}

void ShowFitted(Ref<Image> slot, const Sprite& picture, Ref<Object> reference) {
  // Resize is handed the slot and not the picture, so the picture must be in it first.
  slot->sprite = picture;
  SpriteResizer().Resize(slot, reference);
}

void ShowItem(Ref<Image> slot, const SpriteWithString& item, Ref<Object> reference) {
  slot->Owner().name = item.GetString();
  ShowFitted(slot, item.GetSprite(), reference);
}

std::vector<Ref<Object>> ChildrenOf(const Object& parent) {
  // A snapshot: children that are added or removed later do not change the returned list.
  std::vector<Ref<Object>> children;
  for (Object& child : parent.Children()) children.emplace_back(child);
  return children;
}

}  // namespace tarovin
