/*
 * Turns one line of text into calls on a Driver and the outcome into one JSON object. RunCommand
 * cuts the line at its first space, Run chooses the call, and Look describes the present scene.
 * Failures travel as exceptions up to RunCommand, which makes them an answer with "ok" false. Look
 * also empties the platform's speech and log lists, so asking changes what the next look reports.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include "core/director.h"

namespace tarovin {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Rect& rect) {
  return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width),
          std::lround(rect.height)};
}

Json Look(Driver& driver) {
  constexpr std::array kStates{"Play", "Pause", "Stop"};
  constexpr std::array kLevels{"info", "warning", "error"};

  Json seen{{"scene", Scenes().Active()},
            {"state", At(kStates, static_cast<int>(Director().GameState))}};
  // Creates the arrays up front, so a list with nothing in it appears as [] and is not left out.
  for (const char* list : {"texts", "controls", "spoken", "log"}) seen[list] = Json::array();
  for (const auto& text : driver.Texts()) {
    seen["texts"].push_back({{"text", text.text->text}, {"rect", ToJson(text.rect)}});
  }
  for (const auto& control : driver.Controls()) {
    seen["controls"].push_back({{"name", control.object->name},
                                {"rect", ToJson(control.rect)},
                                {"enabled", control.enabled}});
  }
  // Taking the list leaves an empty one behind, so a second look reports only what was spoken
  // since the first.
  for (const auto& utterance : std::exchange(driver.platform.spoken, {})) {
    seen["spoken"].push_back(utterance.text);
  }
  for (const auto& line : std::exchange(driver.platform.log, {})) {
    seen["log"].push_back(
        {{"level", At(kLevels, static_cast<int>(line.level))}, {"text", line.text}});
  }
  return seen;
}

/// The words of `text` as numbers, if they are `count` numbers.
std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count) {
  std::vector<float> numbers;
  try {
    for (const std::string& word : Split(text, ' ')) {
      // Repeated spaces leave empty words, so "10  20" still counts as two numbers.
      if (!word.empty()) numbers.push_back(ParseFloat(word));
    }
  } catch (const Fault&) {
    // A word that is no number is an ordinary outcome: it lets Run read "tap Start" as a name.
    return std::nullopt;
  }
  return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

Json Run(Driver& driver, const std::string& command, const std::string& argument) {
  // Both readings are tried for every command, but only tap and drag use them. A control named "10
  // 20" therefore cannot be tapped by name.
  const auto point = Numbers(argument, 2);
  const auto way = Numbers(argument, 4);

  if (command == "look") return Look(driver);
  if (command == "wait") {
    driver.Wait(ParseFloat(argument));
  } else if (command == "until") {
    driver.Until(Trim(argument));
  } else if (command == "tap" && point) {
    driver.Tap(Vec2{(*point)[0], (*point)[1]});
  } else if (command == "tap") {
    driver.Tap(Trim(argument));
  } else if (command == "drag" && way) {
    driver.Drag({(*way)[0], (*way)[1]}, {(*way)[2], (*way)[3]});
  } else if (command == "type") {
    // The argument stays untrimmed, so spaces at either end of the text are typed too.
    driver.Type(argument);
  } else if (command == "key") {
    driver.Key(Trim(argument));
  } else if (command == "network" && (Trim(argument) == "on" || Trim(argument) == "off")) {
    driver.platform.SetNetwork(Trim(argument) == "on");
  } else if (command == "shot") {
    driver.Shot(Trim(argument));
  } else {
    // Known commands with unfit arguments also end here: "drag 1 2 3" has three numbers, so `way`
    // is empty.
    throw Fault("\"{}\" is not a command, or lacks what it needs", command);
  }
  return Json::object();
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    const auto space = line.find(' ');
    const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
    answer.update(Run(driver, Trim(line.substr(0, space)), argument));
  } catch (const std::exception& failure) {
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  // Replaces invalid UTF-8, since dump would otherwise throw here, outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tarovin
