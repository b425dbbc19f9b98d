#include "scenes/screens.h"

namespace tarovin {

void RegisterScreens(Entry entry) {
  // In the order in which a user meets them.
  RegisterStartScreen(entry);
  RegisterLoginScreen();
  RegisterMainMenuScreens();
  RegisterActivityScreens();
  RegisterEndScreens();
  RegisterActivityMenus();
  RegisterAreaSelection();
  RegisterActivityLists();
  RegisterJigsaws();
  RegisterGuideScreens();
}

}  // namespace tarovin
