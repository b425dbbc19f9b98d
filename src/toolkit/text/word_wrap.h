#pragma once

#include <string>

#include "engine/text.h"

namespace tarovin {

/// Breaks the text on its object, which has no rectangle, into lines no wider than `m_maxWidth`,
/// whenever the text or the width changes. The text's own line feeds only separate words.
class TextMeshController : public Component {
 public:
  float m_maxWidth = 0;  ///< In world units, like all measures here.
  /// Unless this is cleared, it switches itself off when it is created.
  bool m_disableWhilePlaying = true;

  float TextWidth() const { return Mesh().WorldBounds().width; }
  float TextHeight() const { return Mesh().WorldBounds().height; }
  float MaxWidth() const { return m_maxWidth; }

  /// These two measure by showing, and leave in the text what they measured last.
  float GetWordWidth(const std::string& word);
  float GetSpaceWidth();
  /// Where the text starts in the world.
  Vec2 GetInitPosition() const;

 protected:
  void OnCreate() override { SetEnabled(!m_disableWhilePlaying); }
  void OnUpdate() override;

 private:
  Text& Mesh() const { return *Owner().Get<Text>(); }
  std::string Wrapped(const std::string& text);

  float lastMaxWidth_ = 0;
  std::string wrappedText_;
};

}  // namespace tarovin
