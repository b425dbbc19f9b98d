#pragma once

#include <string>

#include "engine/text.h"

namespace tarovin {

/// The app's store pages, as configured.
struct StoresURL {
  static std::string androidStore();
  static std::string iOSStore();
};

/// The screen at which the app stops for maintenance or a compulsory update. It sits on the
/// screen's hidden object, and fills it when that is shown.
class UpdateVersionHandler : public Component {
 public:
  std::string VersionMessage;
  std::string ButtonLabel;
  /// A newer version must be installed; otherwise the backend is under maintenance.
  bool IsUpdate = false;

  Ref<Object> storeButton;  ///< Its child 0 is its label.
  Ref<Text> platformText;

  /// Shows the screen in the interface language. `content` is the `Message` of the backend's
  /// version reply; what cannot be read from it is replaced by built-in words.
  void Show(const std::string& content, bool isUpdate);

  void GoToStore();
  void QuitApplication();

 protected:
  void OnEnable() override;
};

}  // namespace tarovin
