#pragma once

// Every screen of the app. Each function registers the builders of a few scenes by name.
namespace tarovin {

/// How the user comes into the app.
enum class Entry { Login, PupilPage, TeacherPage };

/// The scene that a run begins with.
inline constexpr const char* kStartScene = "Start";

void RegisterScreens(Entry entry);

void RegisterStartScreen(Entry entry);
void RegisterLoginScreen();
void RegisterMainMenuScreens();
void RegisterActivityScreens();
void RegisterEndScreens();
/// "GameMenu", "BingoMenu" and "BackLoader".
void RegisterActivityMenus();
void RegisterAreaSelection();
void RegisterActivityLists();
void RegisterJigsaws();
void RegisterGuideScreens();

}  // namespace tarovin
