#include "core/language.h"
#include "support/solver.h"
#include "support/typing.h"
#include "widgets/keyboard/text_manager.h"

namespace tarovin {
namespace {

/// Whatever is written is right, so the mistake here is to hand in nothing, which is not counted.
const SolverFor kWriting("writing", [](const Play& play) {
  const bool portuguese = LanguageCode::IsPortuguese();
  while (!Play::IsOver()) {
    const int before = Play::Hits();
    play.app.Tap("EnterKey");
    TypeOnScreen(play.app, portuguese ? "PAÇOCA" : "BISCUIT");
    for (const auto& selector : FindAll<SelectTextInput>()) {
      if (!selector->Owner().Get<Text>()->text.empty()) continue;
      play.app.Tap(selector->Owner());
      TypeOnScreen(play.app, portuguese ? "VOC^E N~AO VEM" : "THANK YOU");
    }
    if (Play::Hits() != before) throw Fault("an empty answer was counted");

    play.app.Tap("EnterKey");
    if (Play::Hits() != before + 1) throw Fault("a written answer was not counted");
    if (before == 0) play.LookAfter(0.5, "right");
    play.AwaitTurn();
  }
  return Tally{.hits = play.activity.necessaryHits};
});

}  // namespace
}  // namespace tarovin
