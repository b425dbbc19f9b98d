/*
 * Compares the group with what it was at the last measure and, only on a difference, sets every
 * text to the smallest size that any of them is shown at. `members_` carries the original sizes
 * from frame to frame, because `fontSize` is overwritten with the result.
 */
#include "widgets/same_font_size.h"

#include <algorithm>
#include <limits>

namespace tarovin {

void SameFontSize::OnLateUpdate() {
  if (Follow()) Measure();
}

bool SameFontSize::Follow() {
  bool changed = false;
  const bool same = std::equal(members_.begin(), members_.end(), texts.begin(), texts.end(),
                               [](const Member& member, const Ref<Text>& text) {
                                 return member.text == text;
                               });
  if (!same) {
    // A text that stays keeps the size it was made with, whatever it is set at now.
    std::vector<Member> members;
    members.reserve(texts.size());
    for (const Ref<Text>& text : texts) {
      const auto known = std::find_if(members_.begin(), members_.end(),
                                      [&](const Member& member) { return member.text == text; });
      if (known != members_.end()) {
        members.push_back(*known);
      } else {
        members.push_back({text, text ? text->fontSize : 0, {}});
      }
    }
    members_ = std::move(members);
    changed = true;
  }
  static const std::string kGone;
  // The loop does not stop at the first change: a `shown` left stale would cause another measure
  // in the next frame.
  for (Member& member : members_) {
    const std::string& shown = member.text ? member.text->text : kGone;
    if (shown == member.shown) continue;
    member.shown = shown;
    changed = true;
  }
  return changed;
}

void SameFontSize::Measure() {
  float common = std::numeric_limits<float>::max();
  for (const Member& member : members_) {
    if (!member.text) continue;
    // Undoes the last result first. Otherwise the group could not grow back once a long word gives
    // way to a short one.
    member.text->fontSize = member.madeWith;
    common = std::min(common, member.text->ShownFontSize());
  }
  for (const Member& member : members_) {
    if (member.text) member.text->fontSize = std::min(member.madeWith, common);
  }
}

}  // namespace tarovin
