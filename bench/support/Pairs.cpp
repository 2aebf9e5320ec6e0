/*
 * Runs two sides in pairs and reduces their times to minimum, median and maximum.
 * RunInterleavedPairs keeps the three lists in step, so that one index is the same pair in each,
 * and PrintPairs puts each list through SpreadOf. An empty list makes SpreadOf throw, so printing
 * needs at least one pair.
 */
#include "bench/support/Pairs.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

// Both sides in the one unit: seconds once either median reaches one.
void PrintTimes(const char* name, int width, const std::vector<double>& seconds, bool inSeconds) {
  Spread spread = SpreadOf(seconds);
  const double scale = inSeconds ? 1 : 1000;
  std::printf("  %-*s median %.3f %s (min %.3f, max %.3f)\n", width, name, spread.median * scale,
              inSeconds ? "s" : "ms", spread.min * scale, spread.max * scale);
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("no values");
  std::sort(values.begin(), values.end());
  // For 1, 2, 4, 9 the middle is index 2, so the median is (2 + 4) / 2 = 3; for 1, 2, 9 it is
  // index 1, which gives 2.
  std::size_t middle = values.size() / 2;
  double median =
      values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {values.front(), median, values.back()};
}

Pairs RunInterleavedPairs(int count, const std::function<double()>& system,
                          const std::function<double()>& peer) {
  Pairs pairs;
  for (int pair = 0; pair < count; ++pair) {
    double ours = 0;
    double theirs = 0;
    if (pair % 2 == 0) {
      ours = system();
      theirs = peer();
    } else {
      theirs = peer();
      ours = system();
    }
    pairs.system.push_back(ours);
    pairs.peer.push_back(theirs);
    pairs.ratios.push_back(ours / theirs);
  }
  return pairs;
}

void PrintPairs(const Pairs& pairs, const std::string& systemName, const std::string& peerName,
                std::optional<double> goal) {
  int width = static_cast<int>(std::max(systemName.size(), peerName.size())) + 1;
  const bool inSeconds = SpreadOf(pairs.system).median >= 1 || SpreadOf(pairs.peer).median >= 1;
  PrintTimes((systemName + ":").c_str(), width, pairs.system, inSeconds);
  PrintTimes((peerName + ":").c_str(), width, pairs.peer, inSeconds);
  // The median of the ratios, not the ratio of the medians: times 2, 4, 6 against 4, 2, 3 give
  // ratios 0.5, 2, 2 and so 2, where the medians would give 4 / 3.
  Spread ratio = SpreadOf(pairs.ratios);
  std::printf("  ratio over %zu interleaved pairs: min %.3f, median %.3f, max %.3f\n",
              pairs.ratios.size(), ratio.min, ratio.median, ratio.max);
  if (!goal) return;
  std::printf(
      "  target: at most %.2f at the median (%s), a goal to read the figure against; the "
      "benchmark never fails\n",
      *goal, ratio.median <= *goal ? "met" : "not met");
}

}  // namespace bench
