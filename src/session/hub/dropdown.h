#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input_field.h"
#include "engine/scroll_view.h"

namespace tarovin {

/// A list to pick from, under a search field that opens and closes. Only the options in view exist
/// as objects, so a list of thousands costs what a list of six does.
class Velko_Dropdown : public Component {
 public:
  /// A button whose child 0 is its text. Each copy is named after its option's slug.
  Prefab defaultOption;
  float optionHeight = 0;
  /// Both have their pivot on their upper edge, and `content` rests at the origin of the view.
  Ref<Object> content;
  Ref<Object> contentBackground;
  Ref<Object> scrollRect;
  /// Its parent, the search area, is what opens and closes.
  Ref<InputField> searchInputField;
  Ref<Object> openArrow;
  /// Its parent is shown only with a list that is longer than the view.
  Ref<Scrollbar> scrollBar;

  bool IsSearchOpen() const { return isSearchOpen_; }
  /// Opens the search area for typing, or closes and empties it.
  void DisplaySearchArea();

  void AddOptions(const std::string& name, const std::string& slug);
  void RemoveOptions();

 protected:
  void OnLateUpdate() override;

 private:
  struct Option {
    std::string name;
    std::string slug;
  };

  Object& MakeRow(int index) const;

  bool isSearchOpen_ = false;
  std::vector<Option> listOptions_;
  /// The objects of the options in view, by index.
  std::map<int, Ref<Object>> rows_;
};

}  // namespace tarovin
