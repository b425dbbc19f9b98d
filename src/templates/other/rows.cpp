/*
 * Opens one row per mission and judges its gap. The bank is dealt before the first row opens, and
 * the collider of a gap doubles as its lock: a right answer disables it, and opening that row
 * again throws.
 */
#include "templates/other/rows.h"

#include "engine/scene.h"
#include "templates/compound_text.h"
#include "templates/slots.h"

namespace tarovin {

RowQuestion RowQuestion::Parse(const std::string& question) {
  const auto parts = CompoundText::OfTwo(question, ';');
  return {parts.first, ParseInt(parts.second)};
}

void AnswerBank::OnCreate() { places_ = ChildrenOf(Owner()); }

std::vector<Ref<Object>> QuestionRows::Get() const { return ChildrenOf(Owner()); }

void QuestionRows::Open(int index) {
  Object& row = Owner().Child(index);
  // Must be set first, since GetCollider2D looks at the current gap.
  gap_ = GapOf(row);
  if (!GetCollider2D()->IsEnabled()) throw Fault("two missions ask for row {}", index);
  // Counts openings, not row numbers: the third row to open takes place 2, whatever its index.
  if (!places.empty()) row.position = At(places, opened_++);
  row.SetActive(true);
}

void RowFiller::OnStart() {
  PrepareAnswers();
  FillContent();
}

void RowVerifier::Check() {
  if (!TakeLockOnPress()) return;
  const bool right = GapIsRight();
  // Locked before Score receives the filler, which makes another gap the current one.
  if (right) Require<ICollider2DGetter>("Questions")->GetCollider2D()->SetEnabled(false);
  Score(right, Require<IFillContent>("Filler"));
  AfterVerdict(right);
}

}  // namespace tarovin
