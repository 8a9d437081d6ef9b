#include "platform/scripted_host.h"

#include "platform/pc_keyboard.h"

namespace kalidrox {

void ScriptedHost::PushKeys(std::initializer_list<Key> keys) {
  for (Key key : keys) PushKey(key);
}

void ScriptedHost::PushText(std::string_view ascii) {
  for (char c : ascii) PushKey(KeyOfAscii(c));
}

void ScriptedHost::Show(const ScreenBuffer&, int, int) { ++showCount_; }

void ScriptedHost::SetCursorShape(CursorShape shape) { shapes_.push_back(shape); }

Key ScriptedHost::WaitKey() {
  if (script_.empty()) throw ScriptExhausted();
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

bool ScriptedHost::KeyWaiting() {
  if (script_.empty()) return false;
  if (script_.front().idlePolls > 0) {
    --script_.front().idlePolls;
    return false;
  }
  return true;
}

void ScriptedHost::Bell() { bells_.push_back(elapsedMs_); }

void ScriptedHost::Delay(int milliseconds) {
  delays_.push_back(milliseconds);
  elapsedMs_ += milliseconds;
}

}  // namespace kalidrox
