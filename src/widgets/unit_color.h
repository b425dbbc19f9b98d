#pragma once

#include "core/roles/role.h"
#include "engine/image.h"

namespace tarovin {
namespace Velko::Shader::ColorUnit {

/// Switches a picture between its own colors and its bare shape in one flat color.
struct IUnitColorShaders : virtual Role {
  virtual void SetColor(Color _color) = 0;
  virtual void SetColorUnit(bool _boolean) = 0;
  virtual Color GetColor() const = 0;
  virtual bool GetColorUnit() const = 0;
};

/// Plays that role for the `Image` on its object.
class UnitColor : public Component, public IUnitColorShaders {
 public:
  void SetColor(Color _color) override {
    color_ = _color;
    Apply();
  }
  void SetColorUnit(bool _boolean) override {
    flat_ = _boolean;
    Apply();
  }
  Color GetColor() const override { return color_; }
  bool GetColorUnit() const override { return flat_; }

 private:
  void Apply() { Owner().Get<Image>()->flatColor = flat_ ? std::optional(color_) : std::nullopt; }

  Color color_ = kBlack;
  bool flat_ = false;
};

/// A picture on a canvas is an `Image` too.
using UnitColorUI = UnitColor;

/// Shows the `Image` on its object as a white shape from the start.
class WhiteUnitColorUI : public Component {
 protected:
  void OnCreate() override { Owner().Get<Image>()->flatColor = kWhite; }
};

}  // namespace Velko::Shader::ColorUnit

using namespace Velko::Shader::ColorUnit;

}  // namespace tarovin
