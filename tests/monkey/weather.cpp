/*
 * Meets each reply as the platform's `meddle` callback, where rolls of the shared dice may delay,
 * replace or damage it in place. `Turn` lets trouble in unless the climate is fair and may flip
 * the network; `Calm` keeps trouble out until the next `Turn`.
 */
#include "monkey/weather.h"

#include "monkey/damage.h"

namespace tarovin {
namespace {

constexpr int kBadStatuses[] = {400, 401, 404, 500, 503};

}  // namespace

Weather::Weather(Driver& app, Dice& dice, Climate climate,
                 std::function<void(const std::string&)> note)
    : app_(app), dice_(dice), climate_(climate), note_(std::move(note)) {
  app.platform.meddle = [this](const auto& request, auto& reply) { return Meddle(request, reply); };
}

void Weather::Turn() {
  calm_ = climate_ == Climate::Fair;
  // Online, one turn in 60 drops the network; offline, one in two restores it, so outages stay
  // short.
  if (!calm_ && dice_.OneIn(online_ ? 60 : 2)) SetNetwork(!online_);
}

void Weather::Calm() {
  calm_ = true;
  if (!online_) SetNetwork(true);
}

void Weather::SetNetwork(bool on) {
  online_ = on;
  app_.platform.SetNetwork(on);
  note_(on ? "the network returns" : "the network drops");
}

double Weather::Meddle(const platform::HttpRequest& request, platform::HttpReply& reply) {
  if (calm_) return 0;
  const int roll = dice_.Below(100);
  // One reply in three is late: by up to 2 s, or up to 12 s for a sixth of those.
  double seconds = dice_.OneIn(3) ? dice_.UpTo(dice_.OneIn(6) ? 12 : 2) : 0;
  std::string what = "as it was";
  if (roll < 2) {
    reply = {.error = "Timeout was reached"};
    seconds = request.timeoutSeconds;
    what = "never";
  } else if (roll < 6) {
    reply = {dice_.Pick(kBadStatuses), dice_.OneIn(2) ? "" : R"({"Message": "No"})"};
    if (dice_.OneIn(5)) reply = {204};
    what = fmt::format("status {}", reply.status);
  } else if (roll < 20 && climate_ == Climate::Foul) {
    // Rolls 6 to 19 come here in a foul climate; in a stormy one they leave the reply as it was.
    const Damage damage = dice_.Pick(DamagesOf(reply.body));
    reply.body = damage.text();
    hasDamaged_ = true;
    what = damage.name;
  }
  note_(fmt::format("the reply to {} after {:.1f} s: {}", request.url, seconds, what));
  return seconds;
}

}  // namespace tarovin
