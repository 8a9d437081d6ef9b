#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace kalidrox {

// Thrown when the program waits for a key the script does not have: a test
// fails at once instead of blocking.
class ScriptExhausted : public std::logic_error {
 public:
  ScriptExhausted() : std::logic_error("the program waits for a key the script does not have") {}
};

// What the user saw at one moment: the picture, the cursor at (column,
// row) with its shape, and the virtual time.
struct ShownScreen {
  ScreenBuffer screen;
  int column = 1;
  int row = 1;
  CursorShape shape = CursorShape::Line;
  long long milliseconds = 0;
};

// A host for headless runs: keys come from a script, files from the test,
// time is virtual, the date is fixed, and what the program shows, bells,
// cursor shapes, delays and printed copies are recorded.
class ScriptedHost : public Host {
 public:
  explicit ScriptedHost(CalendarDate today = {2026, 12, 22}) : today_(today) {}

  void PushKey(Key key) { script_.push_back({key, 0}); }
  void PushKeys(std::initializer_list<Key> keys);
  // Each character as the US-keyboard key that types it.
  void PushText(std::string_view ascii);
  // The next key arrives only after KeyWaiting has answered false this many
  // more times (a key pressed while the program is busy).
  void PushKeyAfterPolls(Key key, int idlePolls) { script_.push_back({key, idlePolls}); }
  std::size_t KeysLeft() const { return script_.size(); }

  void Show(const ScreenBuffer& screen, int cursorColumn, int cursorRow) override;
  // Every picture the program let the user see, in order.
  const std::vector<ShownScreen>& Shown() const { return shown_; }
  int ShowCount() const { return static_cast<int>(shown_.size()); }
  // The picture shown last: what the user sees now. A blank screen before
  // the first.
  const ShownScreen& LastShown() const { return shown_.empty() ? kNothingShown : shown_.back(); }

  Key WaitKey() override;
  bool KeyWaiting() override;
  // What the user saw at each wait for a key, the one the script had no
  // key for included.
  const std::vector<ShownScreen>& SeenAtKeyWaits() const { return seenAtKeyWaits_; }

  void SetCursorShape(CursorShape shape) override;
  const std::vector<CursorShape>& CursorShapes() const { return shapes_; }
  CursorShape CurrentCursorShape() const {
    return shapes_.empty() ? CursorShape::Line : shapes_.back();
  }

  void Bell() override;
  // Virtual time of each bell.
  const std::vector<long long>& Bells() const { return bells_; }

  void Delay(int milliseconds) override;
  const std::vector<int>& Delays() const { return delays_; }
  // What the user saw as each delay began.
  const std::vector<ShownScreen>& SeenAtDelays() const { return seenAtDelays_; }
  long long ElapsedMilliseconds() const { return elapsedMs_; }

  CalendarDate Today() override { return today_; }

  // Records the copy, or fails once the printer takes no more.
  bool Print(const ScreenBuffer& screen) override;
  const std::vector<ScreenBuffer>& Printed() const { return printed_; }
  // The printer takes this many more copies, then none.
  void FailPrinting(std::size_t copiesBefore = 0) { copiesTaken_ = copiesBefore; }

  // A file the program may open (wherever the real host would look for
  // it), with the given contents. With
  // failAfterBytes, reading fails once that many bytes have been read.
  void PutFile(std::string name, std::string contents,
               std::optional<std::size_t> failAfterBytes = std::nullopt);
  std::unique_ptr<ReadableFile> OpenForReading(std::string_view name) override;
  // How often files were opened, and how many are open now.
  int FileOpenings() const { return fileOpenings_; }
  int OpenFiles() const { return *openFiles_; }

 private:
  struct Entry {
    Key key;
    int idlePolls;
  };
  struct ScriptedFile {
    std::shared_ptr<const std::string> contents;
    std::optional<std::size_t> failAfterBytes;
  };
  static const ShownScreen kNothingShown;
  // The picture shown last, as it stands now.
  ShownScreen SeenNow() const;

  CalendarDate today_;
  std::deque<Entry> script_;
  std::vector<ShownScreen> shown_;
  std::vector<ShownScreen> seenAtKeyWaits_;
  std::vector<ShownScreen> seenAtDelays_;
  long long elapsedMs_ = 0;
  std::vector<int> delays_;
  std::vector<long long> bells_;
  std::vector<CursorShape> shapes_;
  std::vector<ScreenBuffer> printed_;
  std::optional<std::size_t> copiesTaken_;  // none: every copy is taken
  std::map<std::string, ScriptedFile, std::less<>> files_;
  int fileOpenings_ = 0;
  std::shared_ptr<int> openFiles_ = std::make_shared<int>(0);
};

}  // namespace kalidrox
