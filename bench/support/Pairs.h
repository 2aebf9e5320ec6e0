// Interleaved pairs: the system and its peer run one after the other, the
// order switching from pair to pair so that neither always goes first, and
// each pair gives one ratio. The spread of the ratios is the result: one
// figure alone would hide how much a shared machine moves it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

// The median of an even count is the mean of the middle two.
Spread SpreadOf(std::vector<double> values);

struct Pairs {
  std::vector<double> system;  // seconds, one per pair
  std::vector<double> peer;
  std::vector<double> ratios;  // system / peer, one per pair
};

// Each side does its own preparation, untimed, and returns its time in
// seconds.
Pairs RunInterleavedPairs(int count, const std::function<double()>& system,
                          const std::function<double()>& peer);

// The times of both sides, the spread of the ratio and, when there is a goal
// for the median, what it means.
void PrintPairs(const Pairs& pairs, const std::string& systemName, const std::string& peerName,
                std::optional<double> goal);

}  // namespace bench
