#pragma once

#include <string>

#include "calc/sweep_run.h"
#include "input/data_set.h"

namespace kalidrox {

// The rows of a sweep in the three output formats. Each format has a head,
// one piece per row and a tail; the rows are written as they come.
class SweepWriter {
 public:
  virtual ~SweepWriter() = default;
  virtual std::string Head() const = 0;
  virtual std::string Row(const SweepRow& row) = 0;
  virtual std::string Tail(int exitStatus) const = 0;
};

// A table with the figures as the results screen writes them.
class SweepTableWriter final : public SweepWriter {
 public:
  SweepTableWriter(const SweepPlan& plan, ContactMode contact) : plan_(plan), contact_(contact) {}
  std::string Head() const override;
  std::string Row(const SweepRow& row) override;
  std::string Tail(int) const override { return {}; }

 private:
  SweepPlan plan_;
  ContactMode contact_;
};

// Comma-separated values at full precision.
class SweepCsvWriter final : public SweepWriter {
 public:
  SweepCsvWriter(const SweepPlan& plan, ContactMode contact) : plan_(plan), contact_(contact) {}
  std::string Head() const override;
  std::string Row(const SweepRow& row) override;
  std::string Tail(int) const override { return {}; }

 private:
  SweepPlan plan_;
  ContactMode contact_;
};

// One JSON document: the sweep, then an array with one row per line.
class SweepJsonWriter final : public SweepWriter {
 public:
  SweepJsonWriter(const SweepPlan& plan, ContactMode contact) : plan_(plan), contact_(contact) {}
  std::string Head() const override;
  std::string Row(const SweepRow& row) override;
  std::string Tail(int exitStatus) const override;

 private:
  SweepPlan plan_;
  ContactMode contact_;
  bool firstRow_ = true;
};

}  // namespace kalidrox
