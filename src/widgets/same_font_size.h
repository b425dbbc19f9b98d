#pragma once

#include <string>
#include <vector>

#include "engine/text.h"

namespace tarovin {

/// Shows a group of texts, such as the cells of one card, at one size: the largest at which each of
/// them fits, so that a long word is not set smaller than its neighbors. It measures again whenever
/// one of them changes, or the group does: a text may join `texts` at any time.
class SameFontSize : public Component {
 public:
  std::vector<Ref<Text>> texts;

 protected:
  void OnLateUpdate() override;

 private:
  /// A text of the group, with the size it was made with and what it showed when last measured.
  struct Member {
    Ref<Text> text;
    float madeWith = 0;
    std::string shown;
  };

  /// Brings `members_` in line with `texts`; whether anything changed since the last measure.
  bool Follow();
  void Measure();

  std::vector<Member> members_;
};

}  // namespace tarovin
