#pragma once

#include <string>

#include "driver/driver.h"
#include "monkey/dice.h"

namespace tarovin {

/// What lies between the app and its server: a network that drops and returns, and replies that
/// come late, never, as errors or damaged.
class Weather {
 public:
  enum class Climate {
    Fair,
    /// No reply lies: whatever the app logs as an error is its own.
    Stormy,
    /// Replies are damaged too.
    Foul
  };

  /// `note` hears of everything that it does.
  Weather(Driver& app, Dice& dice, Climate climate, std::function<void(const std::string&)> note);
  ~Weather() { app_.platform.meddle = nullptr; }

  /// Now and then cuts the network, or gives it back.
  void Turn();
  /// All is well from now until the next `Turn`, though late replies stay late.
  void Calm();

  bool HasDamagedAReply() const { return hasDamaged_; }

 private:
  double Meddle(const platform::HttpRequest& request, platform::HttpReply& reply);
  void SetNetwork(bool on);

  Driver& app_;
  Dice& dice_;
  Climate climate_;
  std::function<void(const std::string&)> note_;
  bool calm_ = true;
  bool online_ = true;
  bool hasDamaged_ = false;
};

}  // namespace tarovin
