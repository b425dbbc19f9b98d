/*
 * Wraps text greedily by measuring each word in the visible text itself, which is overwritten on
 * the way and gets the finished lines at the end. The last result and width are remembered, so its
 * own output does not set off another pass.
 */
#include "toolkit/text/word_wrap.h"

#include "engine/strings.h"

namespace tarovin {

float TextMeshController::GetWordWidth(const std::string& word) {
  Mesh().text = word;
  return TextWidth();
}

float TextMeshController::GetSpaceWidth() {
  // The difference isolates the gap between two letters: 2.5 for "x x" and 2 for "xx" give 0.5.
  const float spaced = GetWordWidth("x x");
  return spaced - GetWordWidth("xx");
}

Vec2 TextMeshController::GetInitPosition() const {
  const VerticalAlign anchor = Mesh().verticalAlign;
  const float rise = anchor == VerticalAlign::Top ? 0 : anchor == VerticalAlign::Middle ? 1 : -1;
  const float back = static_cast<float>(Mesh().align);
  return Owner().WorldPosition() + Vec2{-back * TextWidth(), rise * TextHeight()} / 2;
}

void TextMeshController::OnUpdate() {
  if (Mesh().text == wrappedText_ && m_maxWidth == lastMaxWidth_) return;
  wrappedText_ = Wrapped(Mesh().text);
  lastMaxWidth_ = m_maxWidth;
  Mesh().text = wrappedText_;
}

std::string TextMeshController::Wrapped(const std::string& text) {
  // Must come before any measuring: `text` refers to the mesh's own text, which `GetSpaceWidth`
  // overwrites.
  const auto words = Split(Replace(Replace(text, "\n", " "), "\t", " "), ' ');
  const float space = GetSpaceWidth();

  std::vector<std::string> lines;
  std::string line;
  float lineWidth = 0;
  for (const std::string& untrimmed : words) {
    const std::string word = Trim(untrimmed);
    const float width = GetWordWidth(word);
    if (lineWidth > 0 && lineWidth + width <= m_maxWidth) {
      line += " " + word;
      lineWidth += space + width;
      continue;
    }
    if (lineWidth > 0) lines.push_back(line);
    // A word wider than the limit is not broken and gets a line to itself.
    line = word;
    lineWidth = width;
  }
  if (lineWidth > 0) lines.push_back(line);
  return Join(lines, "\n");
}

}  // namespace tarovin
