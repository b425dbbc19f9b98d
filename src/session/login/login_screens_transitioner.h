#pragma once

#include <vector>

#include "engine/text.h"

namespace tarovin {

/// Switches the scene "Login" between its first panel and a login panel. It holds input back for
/// the half second that this takes, and acts only while the game plays.
class LoginScreensTransitioner : public Component {
 public:
  Ref<Object> defaultScreen;
  std::vector<Ref<Text>> errorLabels;
  /// Optional. It is shown only while there is a panel to come back from.
  Ref<Object> backButton;

  /// Covers the screen and leaves the first panel for `panel`.
  void Open(Ref<Object> panel);
  /// `isDefault` tells whether the first panel is the one being left.
  void OnChange(bool isDefault);

 private:
  Routine ChangeScreen(bool isDefault);
  void SetNewScreen(bool isDefault);

  Ref<Object> loginScreen_;
};

}  // namespace tarovin
