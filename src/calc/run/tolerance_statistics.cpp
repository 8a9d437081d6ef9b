#include "calc/run/tolerance_statistics.h"

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <optional>
#include <thread>

namespace kalidrox {
namespace {

// Mean and variance in one pass (Welford): the mean of equal values is that
// value exactly, their variance exactly 0.
struct Moments {
  long long count = 0;
  double mean = 0;
  double sumOfSquares = 0;

  void Add(double value) {
    ++count;
    const double delta = value - mean;
    mean += delta / static_cast<double>(count);
    sumOfSquares += delta * (value - mean);
  }
  double Variance() const {
    return count > 1 ? sumOfSquares / static_cast<double>(count - 1) : 0;
  }
};

// The values are partly ordered on the way (each selection leaves the ones
// below it in front); a full sort would cost more than the five selections.
double Percentile(std::vector<double>& values, double percent) {
  if (values.empty()) return 0;
  const double at = percent / 100 * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const auto nth = values.begin() + static_cast<std::ptrdiff_t>(below);
  std::nth_element(values.begin(), nth, values.end());
  const double low = *nth;
  if (below + 1 == values.size()) return low;
  const double high = *std::min_element(nth + 1, values.end());
  return low + (at - static_cast<double>(below)) * (high - low);
}

struct Figures {
  double mean = 0;
  double standardDeviation = 0;
  std::array<double, kSpreadPercents.size()> percentiles{};
};

Figures FiguresOf(std::vector<double> values) {
  Moments moments;
  for (double value : values) moments.Add(value);
  Figures figures{moments.mean, std::sqrt(moments.Variance()), {}};
  for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
    figures.percentiles[i] = Percentile(values, kSpreadPercents[i]);
  }
  return figures;
}

// The standard error of a figure's mean over the replicates.
double StandardError(const std::vector<double>& perReplicate) {
  Moments moments;
  for (double value : perReplicate) moments.Add(value);
  return std::sqrt(moments.Variance() / static_cast<double>(perReplicate.size()));
}

}  // namespace

Spread SpreadOf(const std::vector<double>& values, const std::vector<int>& replicateOf,
                int replicates) {
  std::vector<std::vector<double>> groups(static_cast<std::size_t>(replicates));
  for (std::size_t i = 0; i < values.size(); ++i) {
    groups[static_cast<std::size_t>(replicateOf[i])].push_back(values[i]);
  }
  // The replicates' figures each on a thread of its own, beside the whole's.
  std::vector<std::optional<Figures>> perGroup(groups.size());
  Figures all;
  {
    std::vector<std::jthread> threads;
    for (std::size_t r = 0; r < groups.size(); ++r) {
      if (!groups[r].empty()) {
        threads.emplace_back([&, r] { perGroup[r] = FiguresOf(std::move(groups[r])); });
      }
    }
    all = FiguresOf(values);
  }
  std::vector<Figures> each;
  for (const std::optional<Figures>& figures : perGroup) {
    if (figures) each.push_back(*figures);
  }
  const auto errorOf = [&](const auto& figure) {
    std::vector<double> perReplicate;
    for (const Figures& f : each) perReplicate.push_back(figure(f));
    return perReplicate.size() > 1 ? StandardError(perReplicate) : 0.0;
  };
  Spread spread;
  spread.mean = {all.mean, errorOf([](const Figures& f) { return f.mean; })};
  spread.standardDeviation = {all.standardDeviation,
                              errorOf([](const Figures& f) { return f.standardDeviation; })};
  for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
    spread.percentiles[i] = {all.percentiles[i],
                             errorOf([i](const Figures& f) { return f.percentiles[i]; })};
  }
  return spread;
}

Share ShareAbove(const std::vector<bool>& above, const std::vector<int>& replicateOf,
                 int replicates) {
  const auto n = static_cast<double>(above.size());
  if (above.empty()) return {};
  std::vector<double> hits(static_cast<std::size_t>(replicates), 0);
  std::vector<double> counts(static_cast<std::size_t>(replicates), 0);
  double total = 0;
  for (std::size_t i = 0; i < above.size(); ++i) {
    const auto r = static_cast<std::size_t>(replicateOf[i]);
    counts[r] += 1;
    if (above[i]) {
      hits[r] += 1;
      total += 1;
    }
  }
  const double p = total / n;
  constexpr double z = 1.959963984540054;  // the normal's 97.5 % point
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  Share share{p, centre - half, centre + half};
  std::vector<double> perReplicate;
  for (std::size_t r = 0; r < hits.size(); ++r) {
    if (counts[r] > 0) perReplicate.push_back(hits[r] / counts[r]);
  }
  if (perReplicate.size() > 1) {
    const boost::math::students_t t(static_cast<double>(perReplicate.size() - 1));
    const double reach = boost::math::quantile(t, 0.975) * StandardError(perReplicate);
    share.lower = std::min(share.lower, p - reach);
    share.upper = std::max(share.upper, p + reach);
  }
  share.lower = std::max(share.lower, 0.0);
  share.upper = std::min(share.upper, 1.0);
  return share;
}

double FirstOrderShare(const std::vector<double>& values, const std::vector<double>& coordinate) {
  const std::size_t n = values.size();
  const auto bins = static_cast<std::size_t>(
      std::clamp(std::lround(std::sqrt(static_cast<double>(n))), 2L, 64L));
  if (n <= bins) return 0;
  Moments all;
  std::vector<Moments> inBin(bins);
  for (std::size_t i = 0; i < n; ++i) {
    all.Add(values[i]);
    const auto bin = std::min(bins - 1, static_cast<std::size_t>(coordinate[i] * bins));
    inBin[bin].Add(values[i]);
  }
  const double total = all.sumOfSquares;
  if (!(total > 0)) return 0;
  double within = 0;
  for (const Moments& bin : inBin) within += bin.sumOfSquares;
  const double explained = 1 - within / total;
  const double adjusted = 1 - (1 - explained) * static_cast<double>(n - 1) /
                                  static_cast<double>(n - bins);
  return std::clamp(adjusted, 0.0, 1.0);
}

}  // namespace kalidrox
