#include "widgets/ellipsis.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace tarovin {

void Ellipsis::OnLateUpdate() {
  Text& label = *Owner().Get<Text>();
  // A handheld keeps the name readable and shows less of it.
  const float readable = std::min(label.fontSize, label.readableFontSize);
  const auto tooLong = [&] { return label.Overflows() || label.ShownFontSize() < readable; };
  if (!tooLong()) return;

  auto kept = Characters(label.text);
  while (!kept.empty() && tooLong()) {
    // The longer the text, the bigger the step.
    kept.resize(kept.size() - 1 - kept.size() / 32);
    label.text = Trim(Join(kept, "")) + "…";
  }
}

}  // namespace tarovin
