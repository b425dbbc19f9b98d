#pragma once

#include <string>

#include "core/scenes_transitioner.h"

// The Ondrel guides always run in English, and give the user's language back afterwards.
namespace tarovin {

/// For the main menu's entry to the guides: bind `OnClick` to its opener's `onOpen`. Unless the app
/// is in English already, it leaves the language with a new "PreviousLanguageHolder".
///
/// Put it on an object that no press reaches, such as an empty child of the entry, so that the
/// opener alone calls it.
class OndrelLanguageController : public Component {
 public:
  void OnClick() override;
};

/// On "PreviousLanguageHolder", which lives through scene loads beside a `LanguageButtonDataHolder`
/// and a `ServerRequester`. The first scene outside the guides and their activities gets the
/// remembered code back. The texts follow by themselves on "Login"; the main menu asks for them.
///
/// Both downloads run here, so that no change of screen can cut them short.
class OndrelPreviousLanguageController : public Component {
 public:
  static constexpr const char* kHolder = "PreviousLanguageHolder";

  void SwitchToEnglish();
  /// Fetches the texts of the remembered language, releases the mask of `transitioner` if one is
  /// given, and destroys the holder.
  Routine ChangeLanguage(Ref<ScenesTransitioner> transitioner = nullptr);

 protected:
  void OnCreate() override;

 private:
  void OnSceneLoaded(const std::string& scene, LoadSceneMode mode);
  void ChangeLoginLanguage();
  Routine FetchEnglish();
  Routine FetchRemembered(Ref<ScenesTransitioner> transitioner);

  Ref<Strand> download_;
};

}  // namespace tarovin
