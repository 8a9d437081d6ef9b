/*
 * Checks AppendScreenCopy against real files in a temporary directory: the exact bytes appended,
 * and a false result where nothing can be written.
 */
#include "platform/terminal/screen_copy_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/screen_text.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

class ScreenCopyFile : public testing::Test {
 protected:
  std::string Path(const char* name) const { return directory_.PathOf(name); }

  support::TemporaryDirectory directory_;
};

ScreenBuffer ScreenWith(const char* text, int row) {
  ScreenBuffer screen;
  // Text starts in column 1 and sets characters alone; the attributes stay as the buffer made
  // them.
  for (int i = 0; text[i] != '\0'; ++i)
    screen.At(i + 1, row).character = static_cast<std::uint8_t>(text[i]);
  return screen;
}

TEST_F(ScreenCopyFile, AppendsEachCopyWithAFormFeed) {
  const ScreenBuffer first = ScreenWith("Wyniki", 1);
  ScreenBuffer second = ScreenWith("Dane", 25);
  second.At(80, 25).character = 0xCD;  // a double line, written as UTF-8
  ASSERT_TRUE(AppendScreenCopy(Path("KALIDROX.PRN").c_str(), first));
  ASSERT_TRUE(AppendScreenCopy(Path("KALIDROX.PRN").c_str(), second));
  // Blanks at the end of a row are dropped, yet each of the 25 rows ends in a newline. In the
  // second copy 75 spaces fill columns 5 to 79 between the text and the glyph in column 80.
  EXPECT_EQ(directory_.Read("KALIDROX.PRN"), std::string("Wyniki") + std::string(25, '\n') + "\f" +
                                                 std::string(24, '\n') + "Dane" +
                                                 std::string(75, ' ') + "\xe2\x95\x90\n\f");
}

TEST_F(ScreenCopyFile, FailsQuietlyWhereItCannotWrite) {
  const ScreenBuffer screen = ScreenWith("x", 1);
  // The path names the directory itself, which cannot be opened for writing.
  EXPECT_FALSE(AppendScreenCopy(directory_.Path().c_str(), screen));
  EXPECT_FALSE(AppendScreenCopy(Path("no/such/directory/KALIDROX.PRN").c_str(), screen));
}

TEST_F(ScreenCopyFile, PipeWithoutReaderDoesNotBlock) {
  ASSERT_EQ(mkfifo(Path("KALIDROX.PRN").c_str(), 0600), 0);
  // Opening a FIFO for writing normally waits for a reader, so a plain blocking open would hang
  // here instead of returning false.
  EXPECT_FALSE(AppendScreenCopy(Path("KALIDROX.PRN").c_str(), ScreenWith("x", 1)));
}

}  // namespace
}  // namespace kalidrox
