#pragma once

namespace kalidrox {

// What the solver reports while it works, in this order: each pass shows
// the centre temperature it starts from and then polls the keyboard; after
// the iteration each profile value is shown; the end is signalled once the
// results are complete. The computation screen implements it; headless runs
// record or ignore the calls.
class ComputationObserver {
 public:
  virtual void ShowCentreTemperature(double centreTemperature) = 0;
  // May end the program (the end prompt on the computation screen).
  virtual void PollKeyboard() = 0;
  virtual void ShowProfileValue(double temperature) = 0;
  virtual void SignalEnd() = 0;

 protected:
  ~ComputationObserver() = default;
};

// For runs nobody watches: benchmarks and batch calculations.
class SilentObserver final : public ComputationObserver {
 public:
  void ShowCentreTemperature(double) override {}
  void PollKeyboard() override {}
  void ShowProfileValue(double) override {}
  void SignalEnd() override {}
};

}  // namespace kalidrox
