#pragma once

#include "core/roles/role.h"
#include "shell/popups/popup.h"

// The popups that ask whether to leave: the activity, the account or the app.
namespace tarovin {

struct IPopupWithoutConstructor : virtual Role {
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void ConfirmButton() = 0;
  virtual void CancelButton() = 0;
};

/// A question with a yes and a no button. Unless a popup says otherwise the game plays on under
/// it, and no just closes it.
class QuestionPopup : public Popup, public IPopupWithoutConstructor {
 public:
  Ref<Object> noButton;
  Ref<Object> yesButton;

  void Enable() override { Show(); }
  void Disable() final { Hide(); }
  void ConfirmButton() final { Answer(Confirm()); }
  void CancelButton() final { Answer(Cancel()); }

 protected:
  virtual Routine Confirm() = 0;
  virtual Routine Cancel();
};

/// Freezes the activity and asks aloud, with its object's clip. Yes posts what has been counted so
/// far as an unfinished result, and leaves through "BackLoader".
class PausePopupManager : public QuestionPopup {
 public:
  void Enable() override;

 protected:
  Routine Confirm() override;
  Routine Cancel() override;
};

/// Yes forgets the user and returns to "Login".
class LogoffPopupManager : public QuestionPopup {
 protected:
  Routine Confirm() override;
};

/// Yes ends the app, where the platform lets it.
class QuitPopupManager : public QuestionPopup {
 protected:
  Routine Confirm() override;
};

}  // namespace tarovin
