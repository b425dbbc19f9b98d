/*
 * Fills and shows the one screen that serves both a compulsory update and maintenance. Show picks
 * the words and keeps them in the public fields, then activates the object; OnEnable copies the
 * fields to the controls and binds the button to the store or to quitting.
 */
#include "session/update_screen.h"

#include "core/built_in_text.h"
#include "core/configuration.h"
#include "engine/controls.h"
#include "session/wire_json.h"

namespace tarovin {
namespace {

struct BuiltInLabels {
  Bilingual message;
  Bilingual button;
};

constexpr BuiltInLabels kUpdateLabels{
    {"Chegou uma nova versão do Tarovin! Atualize para continuar.",
     "A new version of Tarovin is here! Update to keep playing."},
    {"Atualizar", "Update"}};

constexpr BuiltInLabels kMaintenanceLabels{{"O Tarovin está em manutenção. Volte daqui a pouco!",
                                            "Tarovin is under maintenance. Please come back soon!"},
                                           {"Sair", "Quit"}};

}  // namespace

std::string StoresURL::androidStore() { return Configuration::Current().androidStore; }

std::string StoresURL::iOSStore() { return Configuration::Current().iOSStore; }

void UpdateVersionHandler::Show(const std::string& content, bool isUpdate) {
  // Unreadable content becomes an empty record, which leads to empty labels and so to the built-in
  // words.
  const auto update = FromJson<DTOUpdateContent>(content).value_or(DTOUpdateContent{});
  const auto labels =
      (LanguageCode::IsPortuguese() ? update.Ptbr : update.En).value_or(DTOUpdateScreenLabels{});
  const BuiltInLabels& builtIn = isUpdate ? kUpdateLabels : kMaintenanceLabels;

  // Each label falls back by itself: with only a Message from the backend, an update shows that
  // message above the built-in "Update".
  VersionMessage = labels.Message.empty() ? builtIn.message.Get() : labels.Message;
  ButtonLabel = labels.ButtonLabel.empty() ? builtIn.button.Get() : labels.ButtonLabel;
  IsUpdate = isUpdate;
  // Comes last, because OnEnable reads the three fields set above.
  Owner().SetActive(true);
}

void UpdateVersionHandler::OnEnable() {
  platformText->text = VersionMessage;
  storeButton->Child(0).Get<Text>()->text = ButtonLabel;
  storeButton->SetActive(true);
  // The same button does either job, so its action is chosen each time the screen is enabled.
  storeButton->Get<Button>()->onClick.Assign(
      *this, IsUpdate ? &UpdateVersionHandler::GoToStore : &UpdateVersionHandler::QuitApplication);
}

void UpdateVersionHandler::GoToStore() {
  const std::string store =
      Platform().host.IsAppleHandheld() ? StoresURL::iOSStore() : StoresURL::androidStore();
  // Without a configured address the button does nothing and the screen stays.
  if (!store.empty()) Platform().host.OpenAddress(store);
}

void UpdateVersionHandler::QuitApplication() { Platform().host.Quit(); }

}  // namespace tarovin
