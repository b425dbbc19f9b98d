#include "session/hub/dropdown.h"

#include <algorithm>

#include "engine/scene.h"

namespace tarovin {
namespace {

constexpr int kOptionsInView = 5;
constexpr float kMargin = 10;
/// Leaves room for a glimpse of the next option.
constexpr float kFullListMargin = 60;

void Discard(Object& row) {
  row.SetActive(false);
  row.Destroy();
}

}  // namespace

void Velko_Dropdown::DisplaySearchArea() {
  isSearchOpen_ = !isSearchOpen_;
  scrollBar->SetValue(1);
  openArrow->scale.y *= -1;
  searchInputField->Owner().Parent()->SetActive(isSearchOpen_);
  if (isSearchOpen_) {
    searchInputField->Select();
  } else {
    searchInputField->SetText("");
    scrollRect->SetActive(false);
  }
}

void Velko_Dropdown::AddOptions(const std::string& name, const std::string& slug) {
  listOptions_.push_back({name, slug});
  content->size.y += optionHeight;

  const int count = Count(listOptions_);
  if (count > kOptionsInView) return;
  contentBackground->size.y =
      content->size.y + (count < kOptionsInView ? kMargin : kFullListMargin);
}

void Velko_Dropdown::RemoveOptions() {
  listOptions_.clear();
  for (const auto& [index, row] : std::exchange(rows_, {})) Discard(*row);
  content->size.y = contentBackground->size.y = 0;
  content->position.y = 0;
}

void Velko_Dropdown::OnLateUpdate() {
  const int count = Count(listOptions_);
  scrollBar->Owner().Parent()->SetActive(count > kOptionsInView);

  // A row to spare at each end, since the list may still move in this frame.
  const int top = static_cast<int>(content->position.y / optionHeight);
  const int first = std::max(top - 1, 0);
  const int end = std::min(top + kOptionsInView + 3, count);

  std::map<int, Ref<Object>> inView;
  for (int i = first; i < end; ++i) {
    const auto kept = rows_.extract(i);
    inView[i] = kept ? kept.mapped() : Ref<Object>(MakeRow(i));
  }
  for (const auto& [index, row] : std::exchange(rows_, inView)) Discard(*row);
}

Object& Velko_Dropdown::MakeRow(int index) const {
  const Option& option = At(listOptions_, index);
  Object& row = Instantiate(defaultOption, content);
  row.name = option.slug;
  row.Child(0).Get<Text>()->text = option.name;
  row.position.y = -(static_cast<float>(index) + 0.5f) * optionHeight;
  return row;
}

}  // namespace tarovin
