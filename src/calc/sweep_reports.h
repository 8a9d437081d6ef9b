#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/sweep_plan.h"
#include "calc/sweep_row.h"
#include "input/data_set.h"

namespace kalidrox {

// The rows of a sweep in the three output formats: a head, one piece per
// row and a tail. A row is written onto the end of a text without a string
// of its own, from the row alone, so that the threads that compute the rows
// can write them too.
class SweepWriter {
 public:
  SweepWriter(const SweepPlan& plan, ContactMode contact) : plan_(plan), contact_(contact) {}
  virtual ~SweepWriter() = default;
  virtual std::string Head() const = 0;
  // `first` tells the sweep's first row.
  virtual void AppendRow(const SweepRow& row, bool first, std::string& out) const = 0;
  // Only a format that has something to close writes a tail.
  virtual std::string Tail(int) const { return {}; }

 protected:
  std::string_view SweptSymbol() const { return Parameter(plan_.field).symbol; }
  double Headline(const SweepRow& row) const { return HeadlineTemperature(row, contact_); }

  SweepPlan plan_;
  ContactMode contact_;
};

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
