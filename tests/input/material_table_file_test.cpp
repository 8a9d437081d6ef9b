#include "input/material_table_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/deadline.h"

namespace kalidrox {
namespace {

// A file read in pieces of a given size, which may fail after some bytes.
class PieceFile : public ReadableFile {
 public:
  PieceFile(std::string contents, std::size_t piece,
            std::optional<std::size_t> failAfter = std::nullopt)
      : contents_(std::move(contents)), piece_(piece), failAfter_(failAfter) {}

  // Delivers the bytes before the failure offset first and reports the error only on the next
  // call. A count of 0 means the end of the data, so a piece size of 0 would make a file look
  // empty.
  std::optional<std::size_t> Read(std::span<char> buffer) override {
    if (failAfter_ && position_ >= *failAfter_) return std::nullopt;
    std::size_t count = std::min({buffer.size(), piece_, contents_.size() - position_});
    if (failAfter_) count = std::min(count, *failAfter_ - position_);
    std::memcpy(buffer.data(), contents_.data() + position_, count);
    position_ += count;
    return count;
  }

 private:
  std::string contents_;
  std::size_t piece_;
  std::optional<std::size_t> failAfter_;
  std::size_t position_ = 0;
};

struct Reading {
  std::vector<std::string> lines;
  MaterialTableFile::Outcome last;
};

Reading ReadAll(ReadableFile& readable) {
  MaterialTableFile file(readable);
  Reading reading;
  std::string line;
  // The outcome that stops the loop stays in last, and whatever that call left in line is not
  // collected.
  while ((reading.last = file.ReadLine(line)) == MaterialTableFile::Outcome::Line) {
    reading.lines.push_back(line);
  }
  return reading;
}

std::vector<std::string> Lines(const std::string& contents, std::size_t piece = 4096) {
  PieceFile file(contents, piece);
  const Reading reading = ReadAll(file);
  EXPECT_EQ(reading.last, MaterialTableFile::Outcome::End);
  return reading.lines;
}

using Strings = std::vector<std::string>;

TEST(MaterialTableFile, LineEnds) {
  struct Case {
    const char* name;
    std::string contents;
    Strings lines;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"CRLF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"LF", "ab\ncd\n", {"ab", "cd"}},
      {"mixed", "ab\r\ncd\nef", {"ab", "cd", "ef"}},
      {"last line without an end", "ab\r\ncd", {"ab", "cd"}},
      {"empty lines", "\r\n\nx\r\n", {"", "", "x"}},
      {"Ctrl-Z ends the data",
       "ab\r\ncd\x1a"
       "ef\r\ngh\r\n",
       {"ab", "cd"}},
      {"Ctrl-Z after a line end", "ab\r\n\x1a\r\ncd\r\n", {"ab"}},
      {"Ctrl-Z first",
       "\x1a"
       "ab\r\n",
       {}},
  };
  for (const Case& c : cases) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
      EXPECT_EQ(Lines(c.contents, piece), c.lines) << c.name << ", pieces of " << piece;
    }
  }
}

TEST(MaterialTableFile, KeepsTheFirst255CharactersOfALongLine) {
  const support::Deadline deadline(10);
  const std::string longLine = std::string(255, 'a') + std::string(45, 'b');
  EXPECT_EQ(Lines(longLine + "\r\nnext\r\n"), (Strings{std::string(255, 'a'), "next"}));
  // Longer than anything kept, within what a table line may take: skipped
  // to its end.
  const std::string skipped(kLongestTableLineBytes - 1, 'x');
  for (std::size_t piece : {std::size_t{7}, std::size_t{4096}}) {
    EXPECT_EQ(Lines("y" + skipped + "\nnext", piece),
              (Strings{"y" + std::string(254, 'x'), "next"}));
  }
  EXPECT_EQ(Lines(skipped + "\x1a"
                            "after"),
            (Strings{std::string(255, 'x')}));
}

// Zeros for ever, as a huge sparse file reads; it counts what was read.
class EndlessFile : public ReadableFile {
 public:
  std::optional<std::size_t> Read(std::span<char> buffer) override {
    std::memset(buffer.data(), 0, buffer.size());
    read_ += buffer.size();
    return buffer.size();
  }
  std::size_t BytesRead() const { return read_; }

 private:
  std::size_t read_ = 0;
};

TEST(MaterialTableFile, ALineWithoutAnEndInSightEndsTheReading) {
  const support::Deadline deadline(10);
  PieceFile file("ab\r\n" + std::string(kLongestTableLineBytes + 10, 'x') + "\r\ncd\r\n", 4096);
  const Reading reading = ReadAll(file);
  EXPECT_EQ(reading.lines, Strings{"ab"});
  EXPECT_EQ(reading.last, MaterialTableFile::Outcome::ReadError);

  EndlessFile endless;
  EXPECT_EQ(ReadAll(endless).last, MaterialTableFile::Outcome::ReadError);
  EXPECT_LE(endless.BytesRead(), kLongestTableLineBytes + 2 * 4096);
}

TEST(MaterialTableFile, ControlCodesShowAsQuestionMarks) {
  EXPECT_EQ(Lines("a\tb\x07"
                  "c\bd\re\x1b[2J\x7f\r\n"),
            (Strings{"a?b?c?d?e?[2J?"}));
}

TEST(MaterialTableFile, CodePageFileIsShownByteForByte) {
  // Mazovia: ą 0x86, ł 0x92, ═ 0xCD, Ω 0xEA.
  EXPECT_EQ(Lines("Mied\x86 \x92 \xcd\xcd \xea\r\n"), (Strings{"Mied\x86 \x92 \xcd\xcd \xea"}));
}

TEST(MaterialTableFile, Utf8FileIsShownInTheCodePage) {
  EXPECT_EQ(Lines("Miedź ═ Ωm ² ≤\r\nżółć\r\n"), (Strings{"Mied\xa6 \xcd \xea"
                                                          "m \xfd \xf3",
                                                          "\xa7\xa2\x92\x8d"}));
  // Outside the code page, and broken sequences in a UTF-8 file.
  EXPECT_EQ(Lines("ą €\r\n\xc4\r\n"), (Strings{"\x86 ?", "?"}));
  // 255 characters are counted, not bytes.
  std::string polish;
  for (int i = 0; i < 300; ++i) polish += "ą";
  EXPECT_EQ(Lines(polish), (Strings{std::string(255, '\x86')}));
}

TEST(MaterialTableFile, TheFirstLineBeyondAsciiDecidesTheEncoding) {
  // Valid UTF-8 first: a later byte that is not UTF-8 shows as "?".
  EXPECT_EQ(Lines("plain\r\nż\r\n\x86\r\n"), (Strings{"plain", "\xa7", "?"}));
  // ASCII lines first, as a heading is: the first Mazovia byte decides.
  EXPECT_EQ(Lines("=====\r\n| Metale |\r\n| CuOF \x92 \xea |\r\nż\r\n"),
            (Strings{"=====", "| Metale |", "| CuOF \x92 \xea |", "\xc5\xbc"}));
  // Not UTF-8 first: later UTF-8 bytes are read as code-page bytes.
  EXPECT_EQ(Lines("\x86\r\nż\r\n"), (Strings{"\x86", "\xc5\xbc"}));
  // Overlong forms and surrogates are not UTF-8.
  EXPECT_EQ(Lines("\xc0\xaf\r\n"), (Strings{"\xc0\xaf"}));
  EXPECT_EQ(Lines("\xed\xa0\x80\r\n"), (Strings{"\xed\xa0\x80"}));
}

TEST(MaterialTableFile, AReadErrorLosesTheLineItCut) {
  // Six bytes arrive, "ab\r\ncd", before the failure. At a normal end an unfinished "cd" would
  // count as a line; after an error it is dropped.
  PieceFile file("ab\r\ncdef\r\n", 2, 6);
  const Reading reading = ReadAll(file);
  EXPECT_EQ(reading.lines, Strings{"ab"});
  EXPECT_EQ(reading.last, MaterialTableFile::Outcome::ReadError);
  PieceFile failingAtOnce("ab", 2, 0);
  EXPECT_EQ(ReadAll(failingAtOnce).last, MaterialTableFile::Outcome::ReadError);
}

}  // namespace
}  // namespace kalidrox
