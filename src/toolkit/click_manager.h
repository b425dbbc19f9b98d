#pragma once

#include <string>
#include <vector>

#include "engine/services.h"
#include "framework/content/level_model.h"

namespace tarovin {

/// Counts the presses on a mission's answer objects, and raises `_evento_verificaAcerto` when a
/// verdict is due. It knows two rules:
///
/// - Point: the pupil must find all right answers, in as many presses as there are of them.
/// - Free: the pupil presses numbers ("1.25", "_product;parts;1,25" or "_reset") until they add up
///   to the right answer's, and then presses that one.
///
/// A scene calls a rule's `buildClick` at the start of each mission, its `initVerification` for
/// each press made while `canClick`, and a reset after a wrong verdict.
class Velko_ClickManager : public Component {
 public:
  /// Kept for the whole run, across scenes.
  struct Counters {
    std::string myObjName;
    bool canClick = false;
    int manyRight = 0;
    int manyClick = 0;
    std::vector<bool> boolAllAnswer;
    float _clickSum = 0;
    float _correctValue = 0;
  };
  static Counters& State() { return ClassState<Counters>(); }

  static Ref<Velko_ClickManager> instance();
  static std::vector<Ref<Velko_AddMeInObject>> getObjsInScene();

  static void _incrementRight() { ++State().manyRight; }
  static void _incrementRight(int value) { State().manyRight = value; }
  static void _incrementClick() { ++State().manyClick; }
  static void _incrementClick(int value) { State().manyClick = value; }
  /// These two round to hundredths.
  static void _incrementValue(float _value);
  static void setCorrectValue(float _value);

  static void buildClick_Point();
  void initVerification_Point(bool getCorretoInRespostas);
  static bool _canGoToVerification() { return State().manyRight == State().manyClick; }
  static bool _responseOfAnswer();

  static void buildClick_Free();
  void initVerification_Free(const Velko_AddMeInObject& _scriptAnswer);
  /// That field of a compound answer's text.
  static std::string _product(const Velko_AddMeInObject& _response, int indice);
  static bool _responseOfSum();

  static void resetClick();
  static void resetClick_clearAnswers();
  /// The presses and their sum: "03;4,50".
  static std::string feedbackWrongText();

 protected:
  void OnCreate() override;

 private:
  void RaiseVerdict(bool right);
};

}  // namespace tarovin
