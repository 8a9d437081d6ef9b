#include "platform/terminal/notice_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/terminal_kind.h"

namespace kalidrox {
namespace {

using Request = NoticeKeys::Request;

struct Case {
  const char* name;
  std::string before;  // typed for the picture, before the notice went up
  std::string typed;   // typed on the notice, at once
  Request request;
  bool asking;
  std::string waiting;  // the keys left for the picture, in order
};

// Keys as a terminal sends them; a lone Esc is settled by the time after it.
void Type(KeyDecoder& decoder, const std::string& bytes, std::int64_t& now) {
  for (const char byte : bytes) {
    decoder.Feed(std::string_view(&byte, 1), now);
    now += 100;
    decoder.Advance(now);
  }
}

TEST(NoticeKeys, TakeOnlyTheNoticesOwnKeys) {
  const Case cases[] = {
      {"other keys wait", "", "ab", Request::None, false, "ab"},
      {"Esc asks", "", "\x1b", Request::Ask, true, ""},
      {"other keys wait while it asks", "",
       "\x1b"
       "x",
       Request::Ask, true, "x"},
      {"N takes the question back", "", "\x1bxn", Request::Withdraw, false, "x"},
      {"T ends", "",
       "\x1bx"
       "T",
       Request::End, true, "x"},
      {"t ends too", "", "\x1bt", Request::End, true, ""},
      {"T without Esc waits", "", "Tn", Request::None, false, "Tn"},
      {"keys from before are the picture's", "\x1bT", "a", Request::None, false, "\x1bTa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder(TerminalKind::Xterm, InputCharset{});
    std::int64_t now = 0;
    Type(decoder, c.before, now);
    NoticeKeys notice;
    notice.Raise(decoder.KeyCount());
    Type(decoder, c.typed, now);
    EXPECT_EQ(notice.Take(decoder), c.request);
    EXPECT_EQ(notice.Asking(), c.asking);
    std::string waiting;
    while (decoder.HasKey()) waiting += static_cast<char>(decoder.TakeKey().character);
    EXPECT_EQ(waiting, c.waiting);
  }
}

}  // namespace
}  // namespace kalidrox
