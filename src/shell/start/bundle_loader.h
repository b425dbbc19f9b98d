#pragma once

#include <string>

#include "core/built_in_text.h"
#include "session/server_requester.h"
#include "session/update_screen.h"

namespace tarovin {

/// The gate of the whole app. When its object is shown it asks whether this version may run,
/// fetches the content bundle and leaves the first scene, for "Login" or by a web page's entry.
///
/// Its object has a `ServerRequester`, and the retry panel for children.
class AssetBundleLoader : public Component {
 public:
  Ref<Object> loadingObject;
  Ref<Object> button;  ///< The retry button.
  Ref<UpdateVersionHandler> updateScreen;

  void RetryDownload() { Launch(ButtonAction()); }
  /// Shows the retry panel in place of the loading indicator, or the other way round.
  void SetChildActive(bool enabled);
  void SetUpdateScreen(const std::string& content, bool isUpdate);

 protected:
  void OnEnable() override;

 private:
  Routine DownloadBundle();
  Routine ButtonAction();
  void LeaveFirstScene();

  bool ended_ = false;
};

/// Shows the app's version.
class SetVersion : public LocalizedText {
 protected:
  std::string Lookup() const override {
    return Bilingual{"VERSÃO ", "VERSION "}.Get() + ServerRequester::GetPlatformVersion();
  }
};

/// The retry panel's message.
struct PlatformErrorMessageSetter : BuiltInText {
  PlatformErrorMessageSetter()
      : BuiltInText({"OCORREU UM ERRO, VERIFIQUE SUA CONEXÃO E TENTE NOVAMENTE.",
                     "AN ERROR HAS OCCURRED, VERIFY YOUR CONNECTION AND TRY AGAIN."}) {}
};

}  // namespace tarovin
