#pragma once

#include <string>

#include "core/roles/template_roles.h"
#include "core/roles/value_roles.h"
#include "engine/image.h"
#include "templates/marker.h"

namespace tarovin::Game::ChooseOptions {

namespace Interface {

/// The holder of the current choice, on "Collector". Its object is the chosen tile's marker.
struct ICollector : virtual ISprite, virtual IColor, virtual IGameObject, virtual IString {};

}  // namespace Interface

class Collector : public Component, public Interface::ICollector, public IReset {
 public:
  void SetSprite(const Sprite& sprite) override { choice_.sprite = sprite; }
  Sprite GetSprite() const override { return choice_.sprite; }
  void SetColor(Color color) override { choice_.color = color; }
  Color GetColor() const override { return choice_.color; }
  void SetString(const std::string& text) override { choice_.text = text; }
  std::string GetString() const override { return choice_.text; }
  void SetGameObject(Ref<Object> marker) override { marker_ = marker; }
  Ref<Object> GetGameObject() const override { return marker_; }

  /// Empties the choice and hides the marker, which it goes on holding.
  void Reset() override {
    choice_ = {};
    HideMarker(*this);
  }

 private:
  struct Choice {
    Sprite sprite;
    Color color = kClear;
    std::string text = "-Negativo-";
  };

  Choice choice_;
  Ref<Object> marker_;
};

/// Also holds the chosen tile's picture, which is gray for as long as it is held.
class CollectorInsects : public Collector, public ISpriteRenderer {
 public:
  void SetSpriteRenderer(Ref<Image> renderer) override { grayed_ = renderer; }
  Ref<Image> GetSpriteRenderer() const override { return grayed_; }

  void Reset() override {
    if (grayed_) grayed_->color = kWhite;
    grayed_ = nullptr;
    Collector::Reset();
  }

 private:
  Ref<Image> grayed_;
};

/// Also gives `named` the name of the answer chosen, for a verdict that says that name. Without a
/// choice, the name is empty.
class NamingCollector : public Collector {
 public:
  Ref<Object> named;

  void SetString(const std::string& text) override {
    Collector::SetString(text);
    named->name = text;
  }
  void Reset() override {
    Collector::Reset();
    named->name.clear();
  }
};

}  // namespace tarovin::Game::ChooseOptions
