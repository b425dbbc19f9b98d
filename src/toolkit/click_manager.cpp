/*
 * Counts a pupil's presses and decides when they amount to a verdict. A build method fills the
 * shared counters from the answers in the scene, each press handed in updates them, and the
 * verdict goes out as an event. Raising it closes `canClick`; a build or a reset opens it again
 * unless the round is over.
 */
#include "toolkit/click_manager.h"

#include <algorithm>
#include <cmath>

#include "core/event_list.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

/// Halves go to the even hundredth.
float ToHundredths(float value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100); }

bool IsCompound(const Velko_AddMeInObject& answer) {
  return Contains(answer.myResponse.resposta, "_product");
}

void AllowClicks() {
  Velko_ClickManager::State().canClick = !Velko_Mission::instance()->_endOfRound();
}

}  // namespace

void Velko_ClickManager::OnCreate() {
  State().boolAllAnswer.clear();
  State().myObjName = Owner().name;
  State().canClick = true;
}

Ref<Velko_ClickManager> Velko_ClickManager::instance() {
  return Find<Velko_ClickManager>(State().myObjName);
}

std::vector<Ref<Velko_AddMeInObject>> Velko_ClickManager::getObjsInScene() {
  return FindAll<Velko_AddMeInObject>();
}

void Velko_ClickManager::_incrementValue(float _value) {
  State()._clickSum += ToHundredths(_value);
}

void Velko_ClickManager::setCorrectValue(float _value) {
  State()._correctValue = ToHundredths(_value);
}

// Clicks close before the event goes out, so a press made while it is handled finds `canClick`
// false.
void Velko_ClickManager::RaiseVerdict(bool right) {
  State().canClick = false;
  Launch(Events()._evento_verificaAcerto.Raise(right));
}

void Velko_ClickManager::buildClick_Point() {
  _incrementRight(0);
  _incrementClick(0);
  AllowClicks();
  for (const auto& answer : getObjsInScene()) {
    if (answer->myResponse.correto) _incrementRight();
  }
}

// With three right answers the third press brings the verdict: presses of true, false, true raise
// false.
void Velko_ClickManager::initVerification_Point(bool getCorretoInRespostas) {
  _incrementClick();
  State().boolAllAnswer.push_back(getCorretoInRespostas);
  if (!_canGoToVerification()) return;
  RaiseVerdict(_responseOfAnswer());
  State().boolAllAnswer.clear();
}

bool Velko_ClickManager::_responseOfAnswer() {
  const auto& presses = State().boolAllAnswer;
  return std::find(presses.begin(), presses.end(), false) == presses.end();
}

void Velko_ClickManager::buildClick_Free() {
  // The counts of an earlier mission would make every sum of this one wrong.
  _incrementRight(0);
  resetClick();
  for (const auto& answer : getObjsInScene()) {
    if (answer->myResponse.correto) setCorrectValue(ParseFloat(answer->myResponse.resposta));
    // Sets the count instead of adding to it: "_product;3;1,25" makes it 3. Without compound
    // answers it stays 0, and since plain numbers do not raise `manyClick`, the sum alone then
    // decides.
    if (IsCompound(*answer)) _incrementRight(ParseInt(_product(*answer, 1)));
  }
}

// The right answer is tested first because pressing it submits the sum and adds nothing to it.
void Velko_ClickManager::initVerification_Free(const Velko_AddMeInObject& _scriptAnswer) {
  const Respostas& answer = _scriptAnswer.myResponse;
  if (answer.correto) {
    RaiseVerdict(_responseOfSum());
  } else if (answer.resposta == "_reset") {
    resetClick();
  } else if (IsCompound(_scriptAnswer)) {
    _incrementClick();
    _incrementValue(ParseFloat(Replace(_product(_scriptAnswer, 2), ",", ".")));
  } else {
    _incrementValue(ParseFloat(answer.resposta));
  }
}

std::string Velko_ClickManager::_product(const Velko_AddMeInObject& _response, int indice) {
  const auto fields = Split(_response.myResponse.resposta, ';');
  return At(fields, indice);
}

bool Velko_ClickManager::_responseOfSum() {
  // Adding floats can drift off the hundredth, so both sides are rounded again before the exact
  // comparison.
  return ToHundredths(State()._clickSum) == ToHundredths(State()._correctValue) &&
         _canGoToVerification();
}

// Keeps `manyRight` and `_correctValue`, so the same mission can be tried again.
void Velko_ClickManager::resetClick() {
  State()._clickSum = 0;
  _incrementClick(0);
  AllowClicks();
}

void Velko_ClickManager::resetClick_clearAnswers() {
  resetClick();
  State().boolAllAnswer.clear();
}

std::string Velko_ClickManager::feedbackWrongText() {
  return Replace(fmt::format("{:02};{:.2f}", State().manyClick, State()._clickSum), ".", ",");
}

}  // namespace tarovin
