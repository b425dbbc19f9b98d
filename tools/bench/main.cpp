/*
 * Runs the chosen groups of measurements one after another and prints each group's figures as soon
 * as it is done.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "bench/measurements.h"

int main(int argc, char** argv) {
  using namespace tarovin::bench;

  // The order matters: the catalogue reads this process's memory, so it must come before the
  // groups that run the app in this process too.
  const std::vector<std::pair<std::string, Figures (*)()>> groups{
      {"window", MeasureWindow},   {"catalogue", MeasureCatalogue}, {"frames", MeasureFrames},
      {"lists", MeasureLongLists}, {"phone", MeasureWebFrames},     {"download", MeasureDownload}};
  std::vector<std::string> chosen;
  CLI::App commandLine(
      "Measures how fast and how small Tarovin is. Run it in the project's folder.");
  commandLine.add_option("groups", chosen, "Only these figures")->check(CLI::IsMember(groups));
  CLI11_PARSE(commandLine, argc, argv);

  PrintHeader();
  int status = 0;
  for (const auto& [name, measure] : groups) {
    // Naming no group runs them all. The order of names on the command line changes nothing.
    if (!chosen.empty() && std::count(chosen.begin(), chosen.end(), name) == 0) continue;
    try {
      Print(measure());
    } catch (const std::exception& failure) {
      std::cerr << "\"" << name << "\" could not be measured: " << failure.what() << '\n';
      // The remaining groups still run, and the exit status tells of the failure.
      status = 1;
    }
  }
  return status;
}
