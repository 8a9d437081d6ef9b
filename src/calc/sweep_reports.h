#pragma once

#include <string>
#include <string_view>

#include "calc/sweep_run.h"
#include "input/data_set.h"

namespace kalidrox {

// The rows of a sweep in the three output formats. Each format has a head,
// one piece per row and a tail; the rows are written as they come.
class SweepWriter {
 public:
  SweepWriter(const SweepPlan& plan, ContactMode contact) : plan_(plan), contact_(contact) {}
  virtual ~SweepWriter() = default;
  virtual std::string Head() const = 0;
  virtual std::string Row(const SweepRow& row) = 0;
  // Only a format that has something to close writes a tail.
  virtual std::string Tail(int) const { return {}; }

 protected:
  std::string_view SweptSymbol() const { return Parameter(plan_.field).symbol; }
  // The temperature a row reports beside the maximum: the contact's with a
  // contact, the centre's without.
  double Headline(const SweepRow& row) const {
    return contact_ == ContactMode::TAK ? row.contactTemperature : row.centreTemperature;
  }

  SweepPlan plan_;
  ContactMode contact_;
};

// A table with the figures as the results screen writes them.
class SweepTableWriter final : public SweepWriter {
 public:
  using SweepWriter::SweepWriter;
  std::string Head() const override;
  std::string Row(const SweepRow& row) override;
};

// Comma-separated values at full precision.
class SweepCsvWriter final : public SweepWriter {
 public:
  using SweepWriter::SweepWriter;
  std::string Head() const override;
  std::string Row(const SweepRow& row) override;
};

// One JSON document: the sweep, then an array with one row per line.
class SweepJsonWriter final : public SweepWriter {
 public:
  using SweepWriter::SweepWriter;
  std::string Head() const override;
  std::string Row(const SweepRow& row) override;
  std::string Tail(int exitStatus) const override;

 private:
  bool firstRow_ = true;
};

}  // namespace kalidrox
