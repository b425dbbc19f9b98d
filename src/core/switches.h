#pragma once

#include "core/language.h"
#include "engine/services.h"

// The user's stored switches, as the app reads them.
namespace tarovin {

inline bool MusicIsOn() { return Settings().GetInt("Music", 0) == 1; }
inline bool SoundIsOn() { return Settings().GetInt("Sound", 1) == 1; }

/// Withdrawn, whatever is stored, while nobody with the right to speech is logged in.
struct SpeechPermission {
  bool granted = true;
};
inline bool VoiceIsOn() {
  return ClassState<SpeechPermission>().granted && Settings().GetInt("Voice", 1) == 1;
}

/// The praise after an answer, which stays silent until the switch has been stored.
inline bool PraiseIsOn() { return Settings().GetInt("Feedback", 0) == 1; }
/// The menus' narration, which is recorded in Portuguese only.
inline bool NarrationIsOn() {
  return Settings().GetInt("Feedback", 1) == 1 && LanguageCode::IsPortuguese();
}

}  // namespace tarovin
