#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text.h"

namespace tarovin {

/// Shows a group of texts, such as the cells of one card, at one size: the largest at which each of
/// them fits, so that a long word is not set smaller than its neighbors. It measures again whenever
/// one of them changes.
class SameFontSize : public Component {
 public:
  std::vector<Ref<Text>> texts;

 protected:
  void OnLateUpdate() override {
    std::vector<std::string> shown;
    for (const Ref<Text>& text : texts) shown.push_back(text->text);
    if (shown == shown_) return;
    shown_ = std::move(shown);

    if (sizes_.empty()) {
      for (const Ref<Text>& text : texts) sizes_.push_back(text->fontSize);
    }
    float common = *std::max_element(sizes_.begin(), sizes_.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i]->fontSize = sizes_[i];
      common = std::min(common, texts[i]->ShownFontSize());
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i]->fontSize = std::min(sizes_[i], common);
    }
  }

 private:
  std::vector<std::string> shown_;
  std::vector<float> sizes_;  ///< What each was made with.
};

}  // namespace tarovin
