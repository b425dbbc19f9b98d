#pragma once

#include <string>

#include "engine/event.h"

// The two ways into the app from a web page. The start-up loader looks for their objects,
// "StudentWebGL" and "TeacherWebGL", once the content bundle is there.
namespace tarovin {

/// Skips the login screen for a user whose token is the "accessToken" of the page's address. Its
/// object has a `ServerRequester`.
class StudentWebGLManager : public Component {
 public:
  /// Leads to "Login" when there is no token, or none that can be used.
  Routine LoadWebGL();
};

/// Opens the one activity that the teacher's page hands over.
class TeacherWebGLManager : public Component {
 public:
  /// Raised for a hand-over that does not decode. One that names an activity that the content
  /// lacks opens its loader all the same, which says so and offers the way back.
  Event<> onRefused;

  /// Calls the page's "ChamaJson", and `LoadWebGL` when the page answers.
  Routine AskForActivity();
  void LoadWebGL(const std::string& activityJson);
};

}  // namespace tarovin
