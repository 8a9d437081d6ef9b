/*
 * Plays the machine from memory: keys leave the front of a queue, and files are read from stored
 * strings. Virtual time moves only in Delay, so key waits and polls take none. Show, key waits and
 * delays each store a whole copy of the screen, so later drawing does not alter what was recorded.
 */
#include "platform/scripted_host.h"

#include <algorithm>
#include <cstring>

#include "platform/pc_keyboard.h"

namespace kalidrox {
namespace {

// A scripted file, read in pieces of at most the buffer's size; it counts
// itself among the open files while it lives.
class OpenScriptedFile final : public ReadableFile {
 public:
  // Shares the text and the counter, so a file still open is unharmed when PutFile replaces its
  // name or the host is destroyed first.
  OpenScriptedFile(std::shared_ptr<const std::string> contents,
                   std::optional<std::size_t> failAfterBytes, std::shared_ptr<int> openFiles)
      : contents_(std::move(contents)),
        failAfterBytes_(failAfterBytes),
        openFiles_(std::move(openFiles)) {
    ++*openFiles_;
  }
  ~OpenScriptedFile() override { --*openFiles_; }
  OpenScriptedFile(const OpenScriptedFile&) = delete;
  OpenScriptedFile& operator=(const OpenScriptedFile&) = delete;

  std::optional<std::size_t> Read(std::span<char> buffer) override {
    // On a longer text, a limit of 5 and a buffer of 4 give 4, then 1, then nullopt. A limit equal
    // to the text's size fails where the end would have given 0.
    if (failAfterBytes_ && position_ >= *failAfterBytes_) return std::nullopt;
    std::size_t count = std::min(buffer.size(), contents_->size() - position_);
    if (failAfterBytes_) count = std::min(count, *failAfterBytes_ - position_);
    std::memcpy(buffer.data(), contents_->data() + position_, count);
    position_ += count;
    return count;
  }

 private:
  std::shared_ptr<const std::string> contents_;
  std::optional<std::size_t> failAfterBytes_;
  std::shared_ptr<int> openFiles_;
  std::size_t position_ = 0;
};

}  // namespace

const ShownScreen ScriptedHost::kNothingShown{};

void ScriptedHost::PushKeys(std::initializer_list<Key> keys) {
  for (Key key : keys) PushKey(key);
}

void ScriptedHost::PushText(std::string_view ascii) {
  for (char c : ascii) PushKey(KeyOfAscii(c));
}

void ScriptedHost::Show(const ScreenBuffer& screen, int cursorColumn, int cursorRow) {
  shown_.push_back({screen, cursorColumn, cursorRow, CurrentCursorShape(), elapsedMs_});
}

// The shape and the clock may have changed since the last Show, so the copy takes their present
// values.
ShownScreen ScriptedHost::SeenNow() const {
  ShownScreen now = LastShown();
  now.shape = CurrentCursorShape();
  now.milliseconds = elapsedMs_;
  return now;
}

void ScriptedHost::SetCursorShape(CursorShape shape) { shapes_.push_back(shape); }

Key ScriptedHost::WaitKey() {
  seenAtKeyWaits_.push_back(SeenNow());
  if (script_.empty()) throw ScriptExhausted();
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

bool ScriptedHost::KeyWaiting() {
  if (script_.empty()) return false;
  // With idlePolls 2 the answers are false, false, true. WaitKey ignores the count and takes the
  // key at once.
  if (script_.front().idlePolls > 0) {
    --script_.front().idlePolls;
    return false;
  }
  return true;
}

void ScriptedHost::Bell() { bells_.push_back(elapsedMs_); }

void ScriptedHost::Delay(int milliseconds) {
  // Taken before the clock moves, so the record bears the time at which the delay began.
  seenAtDelays_.push_back(SeenNow());
  delays_.push_back(milliseconds);
  elapsedMs_ += milliseconds;
}

void ScriptedHost::PutFile(std::string name, std::string contents,
                           std::optional<std::size_t> failAfterBytes) {
  files_[std::move(name)] =
      ScriptedFile{std::make_shared<const std::string>(std::move(contents)), failAfterBytes};
}

bool ScriptedHost::Print(const ScreenBuffer& screen) {
  if (copiesTaken_) {
    // A refused copy is not recorded, and the count stays at 0, so later ones fail too.
    if (*copiesTaken_ == 0) return false;
    --*copiesTaken_;
  }
  printed_.push_back(screen);
  return true;
}

std::unique_ptr<ReadableFile> ScriptedHost::OpenForReading(std::string_view name) {
  const auto file = files_.find(name);
  if (file == files_.end()) return nullptr;
  ++fileOpenings_;
  return std::make_unique<OpenScriptedFile>(file->second.contents, file->second.failAfterBytes,
                                            openFiles_);
}

}  // namespace kalidrox
