/*
 * Declares the ChartMaker that writes a profile in one call but gathers a sweep over several:
 * BeginSweep, AddSweepRow for each row, then WriteSweep.
 */
#pragma once

#include <optional>

#include "calc/chart/sweep_chart.h"
#include "calc/chart/chart_maker.h"

namespace kalidrox {

// The charts drawn by PLplot.
class PlplotChartMaker final : public ChartMaker {
 public:
  std::optional<std::string> Refusal(const std::string& path) const override;
  std::optional<std::string> WriteProfile(const Calculation& run,
                                          const std::string& path) const override;
  void BeginSweep(const DataSet& data, const SweepPlan& plan) override;
  void AddSweepRow(const SweepRow& row) override;
  std::optional<std::string> WriteSweep(const std::string& path) const override;

 private:
  // Empty until BeginSweep; WriteSweep leaves it as it is.
  std::optional<SweepChart> sweep_;
};

}  // namespace kalidrox
