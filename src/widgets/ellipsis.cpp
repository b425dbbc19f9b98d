#include "widgets/ellipsis.h"

#include "engine/object.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace tarovin {

void Ellipsis::OnLateUpdate() {
  Text& label = *Owner().Get<Text>();
  if (!label.Overflows()) return;

  auto kept = Characters(label.text);
  while (!kept.empty() && label.Overflows()) {
    // The longer the text, the bigger the step.
    kept.resize(kept.size() - 1 - kept.size() / 32);
    label.text = Trim(Join(kept, "")) + "…";
  }
}

}  // namespace tarovin
