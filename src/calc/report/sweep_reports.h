#pragma once

#include <array>
#include <string>

#include "calc/run/sweep_writer.h"

namespace kalidrox {

// A table with the figures as the results screen writes them.
class SweepTableWriter final : public SweepWriter {
 public:
  using SweepWriter::SweepWriter;
  std::string Head() const override;
  void AppendRow(const SweepRow& row, bool first, std::string& out) const override;
};

// Comma-separated values at full precision.
class SweepCsvWriter final : public SweepWriter {
 public:
  using SweepWriter::SweepWriter;
  std::string Head() const override;
  void AppendRow(const SweepRow& row, bool first, std::string& out) const override;
};

// One JSON document: the sweep, then an array with one row per line.
class SweepJsonWriter final : public SweepWriter {
 public:
  SweepJsonWriter(const SweepPlan& plan, ContactMode contact);
  std::string Head() const override;
  void AppendRow(const SweepRow& row, bool first, std::string& out) const override;
  std::string Tail(int exitStatus) const override;

 private:
  // For each status, the members that follow from it, up to the passes:
  // written once here rather than for every row.
  std::array<std::string, 4> statusMembers_;
};

}  // namespace kalidrox
