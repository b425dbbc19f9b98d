#pragma once

#include <string>

#include "core/roles/role.h"
#include "engine/routine.h"

// The roles through which the pieces of a template set each other to work.
namespace tarovin::Velko::Collections::Interface {

/// Fills a board or a holder from the current mission.
struct IFillContent : virtual Role {
  virtual void FillContent() = 0;
};

/// Judges the pupil's answer. Found on "CheckContent".
struct ICheckContent : virtual Role {
  virtual void Check() = 0;
};

/// Hears, through the click adapter on its object, of a press made while the game plays.
struct IEventMouseDown : virtual Role {
  virtual void EventMouseDown() = 0;
};

/// Takes a choice back, mostly when the feedback has ended.
struct IReset : virtual Role {
  virtual void Reset() = 0;
};

struct IClear : virtual Role {
  virtual void Clear() = 0;
};

/// Shows the next item or question.
struct ICallObject : virtual Role {
  virtual Routine GetOptions(std::string option) = 0;
};

template <class T>
struct ICheck : virtual Role {
  virtual T Check() = 0;
};

/// Judges what the cutting game's blade has cut.
struct IContentVerifier : virtual Role {
  virtual void VerifyContent(bool correct) = 0;
  virtual void VerifyContent(const std::string& text) = 0;
  virtual void VerifyContent(bool correct, const std::string& text) = 0;
};

struct ICollectiveActivityManager : virtual Role {
  virtual Routine StartActivity() = 0;
  virtual Routine CorrectUpdate() = 0;
  virtual Routine WrongUpdate() = 0;
};

/// Holds what the pupil has picked up.
template <class T>
struct IPickUp : virtual Role {
  virtual void SetPickUp(T item) = 0;
  virtual T GetPickUp() const = 0;
};

template <class T>
struct IAnyObjectsOff : virtual Role {
  virtual void ObjectOff(T which) = 0;
};
template <class T>
struct IAnyObjectsOn : virtual Role {
  virtual void ObjectOn(T which) = 0;
};
template <class T>
struct IAnyObjects : virtual IAnyObjectsOff<T>, virtual IAnyObjectsOn<T> {};

template <class T, class U>
struct IResize : virtual Role {
  virtual void Resize(T t, U u) = 0;
};

}  // namespace tarovin::Velko::Collections::Interface
