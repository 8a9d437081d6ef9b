#pragma once

#include <string>
#include <string_view>

#include "calc/run/sweep_plan.h"
#include "calc/run/sweep_row.h"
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

}  // namespace kalidrox
