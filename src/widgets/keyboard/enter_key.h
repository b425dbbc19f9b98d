#pragma once

#include "core/roles/service_roles.h"
#include "widgets/keyboard/key.h"

namespace tarovin {

/// The base of the Enter keys. Whatever is written counts as a hit: it is never compared, kept or
/// sent, and there are no misses. It needs "NextMission"; the `IReset` on "Reset", if the scene has
/// one, is called when the feedback ends.
class EnterKey : public KeyboardKey {
 public:
  /// The object that plays `ICallObject` and shows the next question, if there is one.
  Ref<Object> callObject;
  /// The object that plays `IFeedBack`.
  Ref<Object> feedback;

 protected:
  virtual bool IsWritten() const = 0;
  /// Whether the answer stays for the length of the feedback and then makes way for the next.
  /// Otherwise play goes on at once.
  virtual bool ClearsAnswer() const { return true; }
  virtual void ClearAnswer() = 0;

 private:
  void Act() final {
    if (IsWritten()) Launch(Accept());
  }
  Routine Accept();
};

}  // namespace tarovin
