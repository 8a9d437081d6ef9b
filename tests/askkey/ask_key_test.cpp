/*
 * Checks AskKey without a terminal: a stand-alone key channel hands out the characters of a string
 * and counts reads and bells. Each case fixes the answer, the bells and the characters consumed
 * together, so reading past the answer fails even when the answer is right.
 */
#include "askkey/ask_key.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kalidrox {
namespace {

// Typed input from a string; the bells and how much was read are recorded.
class TypedInput : public KeyChannel {
 public:
  explicit TypedInput(std::string text) : text_(std::move(text)) {}

  std::optional<unsigned char> ReadChar() override {
    // The end of the input is not counted as a read, so read() never exceeds the length of the
    // text.
    if (read_ == text_.size()) return std::nullopt;
    return static_cast<unsigned char>(text_[read_++]);
  }
  void Bell() override { ++bells_; }

  std::size_t read() const { return read_; }
  int bells() const { return bells_; }

 private:
  std::string text_;
  std::size_t read_ = 0;
  int bells_ = 0;
};

TEST(AskKey, BellsUntilAPermittedCharacterAndReadsNoFurther) {
  // In "x\r\nn" the x, the carriage return and the line feed ring one bell each, and n then
  // answers 2 after four reads.
  const struct {
    std::vector<std::string_view> arguments;
    std::string typed;
    int exitCode;
    int bells;
    std::size_t read;
  } cases[] = {
      {{"Y", "N"}, "y", 1, 0, 1},
      {{"Y", "N"}, "N\r\n", 2, 0, 1},
      {{"Y", "N"}, "x\r\nn", 2, 3, 4},
      {{"Y", "N"}, "xY\r\n", 1, 1, 2},
      {{"Y", "N", "Y"}, "y", 3, 0, 1},
      {{"y"}, "yyY", kNoAnswer, 3, 3},
      {{"YES", "NO"}, "yes\r\n", kNoAnswer, 5, 5},
      {{"1", "2", "3"}, "0\a2", 2, 2, 3},
      {{}, "yn\r\n", kNoAnswer, 4, 4},
      {{"Y", "N"}, "", kNoAnswer, 0, 0},
  };
  for (const auto& c : cases) {
    TypedInput input(c.typed);
    EXPECT_EQ(AskKey(c.arguments, input), c.exitCode) << c.typed;
    EXPECT_EQ(input.bells(), c.bells) << c.typed;
    EXPECT_EQ(input.read(), c.read) << c.typed;
  }
}

}  // namespace
}  // namespace kalidrox
