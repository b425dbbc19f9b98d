#include "templates/other/rows.h"

#include "engine/scene.h"

namespace tarovin {
namespace {

std::vector<Ref<Object>> ChildrenOf(const Object& parent) {
  std::vector<Ref<Object>> children;
  for (Object& child : parent.Children()) children.emplace_back(child);
  return children;
}

}  // namespace

RowQuestion RowQuestion::Parse(const std::string& question) {
  const auto parts = Split(question, ';');
  if (parts.size() < 2) throw Fault("the question \"{}\" names no row", question);
  return {parts[0], ParseInt(parts[1])};
}

void AnswerBank::OnCreate() { places_ = ChildrenOf(Owner()); }

std::vector<Ref<Object>> QuestionRows::Get() const { return ChildrenOf(Owner()); }

void QuestionRows::Open(int index) {
  Object& row = Owner().Child(index);
  gap_ = GapOf(row);
  if (!GetCollider2D()->IsEnabled()) throw Fault("two missions ask for row {}", index);
  if (!places.empty()) row.position = At(places, opened_++);
  row.SetActive(true);
}

}  // namespace tarovin
