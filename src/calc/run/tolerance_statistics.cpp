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
  double Variance() const { return count > 1 ? sumOfSquares / static_cast<double>(count - 1) : 0; }
};

// The values at `ranks` (ascending) of the values sorted, without sorting
// them: the values are counted into buckets of equal width between the
// smallest and the largest, which keep their order, and each rank is
// selected among the few values of its bucket alone. Two passes over the
// values, where a sort or a selection over all of them takes many.
std::vector<double> ValuesAtRanks(const std::vector<double>& values, double low, double high,
                                  const std::vector<std::size_t>& ranks) {
  const std::size_t buckets = std::clamp<std::size_t>(values.size() / 4, 1, 1 << 16);
  const double scale = static_cast<double>(buckets) / (high - low);
  const auto bucketOf = [&](double value) {
    return std::min(buckets - 1, static_cast<std::size_t>((value - low) * scale));
  };
  std::vector<std::size_t> starts(buckets + 1, 0);
  for (double value : values) ++starts[bucketOf(value) + 1];
  for (std::size_t b = 0; b < buckets; ++b) starts[b + 1] += starts[b];
  // The bucket of each rank, and the values of those buckets gathered.
  std::vector<std::size_t> bucketOfRank;
  std::vector<int> slotOfBucket(buckets, -1);
  std::vector<std::vector<double>> gathered;
  for (std::size_t rank : ranks) {
    const auto after = std::upper_bound(starts.begin(), starts.end(), rank);
    const auto bucket = static_cast<std::size_t>(after - starts.begin()) - 1;
    bucketOfRank.push_back(bucket);
    if (slotOfBucket[bucket] < 0) {
      slotOfBucket[bucket] = static_cast<int>(gathered.size());
      gathered.emplace_back();
      gathered.back().reserve(starts[bucket + 1] - starts[bucket]);
    }
  }
  for (double value : values) {
    const int slot = slotOfBucket[bucketOf(value)];
    if (slot >= 0) gathered[static_cast<std::size_t>(slot)].push_back(value);
  }
  std::vector<double> result;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    std::vector<double>& bucket = gathered[static_cast<std::size_t>(slotOfBucket[bucketOfRank[i]])];
    const auto nth =
        bucket.begin() + static_cast<std::ptrdiff_t>(ranks[i] - starts[bucketOfRank[i]]);
    std::nth_element(bucket.begin(), nth, bucket.end());
    result.push_back(*nth);
  }
  return result;
}

struct Figures {
  double mean = 0;
  double standardDeviation = 0;
  std::array<double, kSpreadPercents.size()> percentiles{};
};

// Two passes over the values, without a division for each: their mean,
// then the squares of their distances from it; the percentiles by linear
// interpolation between the neighbouring ranks.
Figures FiguresOf(const std::vector<double>& values) {
  if (values.empty()) return {};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  if (*low == *high) {
    // Equal values: the mean is that value exactly, without a rounded sum.
    Figures figures{*low, 0, {}};
    figures.percentiles.fill(*low);
    return figures;
  }
  const auto n = static_cast<double>(values.size());
  double sum = 0;
  for (double value : values) sum += value;
  const double mean = sum / n;
  double squares = 0;
  for (double value : values) squares += (value - mean) * (value - mean);
  Figures figures{mean, std::sqrt(squares / (n - 1)), {}};

  std::vector<std::size_t> ranks;
  for (double percent : kSpreadPercents) {
    const auto below = static_cast<std::size_t>(std::floor(percent / 100 * (n - 1)));
    ranks.push_back(below);
    ranks.push_back(std::min(below + 1, values.size() - 1));
  }
  const std::vector<double> atRanks = ValuesAtRanks(values, *low, *high, ranks);
  for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
    const double at = kSpreadPercents[i] / 100 * (n - 1);
    const double below = atRanks[2 * i], above = atRanks[2 * i + 1];
    figures.percentiles[i] = below + (at - std::floor(at)) * (above - below);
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

Spread SpreadOf(const std::vector<double>& values, const std::vector<std::vector<double>>& groups) {
  // The replicates' figures each on a thread of its own, beside the whole's.
  std::vector<std::optional<Figures>> perGroup(groups.size());
  Figures all;
  {
    std::vector<std::jthread> threads;
    for (std::size_t r = 0; r < groups.size(); ++r) {
      threads.emplace_back([&, r] {
        if (!groups[r].empty()) perGroup[r] = FiguresOf(groups[r]);
      });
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
  const auto bins =
      static_cast<std::size_t>(std::clamp(std::lround(std::sqrt(static_cast<double>(n))), 2L, 64L));
  if (n <= bins) return 0;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  if (*low == *high) return 0;
  double sum = 0;
  for (double value : values) sum += value;
  const double mean = sum / static_cast<double>(n);
  // The distances from the mean summed in each bin: the bins' means are
  // mean + binSum / binCount.
  double total = 0;
  std::vector<double> binSum(bins, 0), binCount(bins, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const double distance = values[i] - mean;
    total += distance * distance;
    const auto bin = std::min(bins - 1, static_cast<std::size_t>(coordinate[i] * bins));
    binSum[bin] += distance;
    binCount[bin] += 1;
  }
  if (!(total > 0)) return 0;
  double between = 0;
  for (std::size_t b = 0; b < bins; ++b) {
    if (binCount[b] > 0) between += binSum[b] * binSum[b] / binCount[b];
  }
  const double explained = between / total;
  const double adjusted =
      1 - (1 - explained) * static_cast<double>(n - 1) / static_cast<double>(n - bins);
  return std::clamp(adjusted, 0.0, 1.0);
}

}  // namespace kalidrox
