/*
 * Hands out a file's lines from one fixed 4096-byte buffer that Available refills, so ReadLine and
 * SkipRestOfLine may look at buffer_[position_] only after it has returned true. The end of the
 * data and a failure are remembered in ended_ and failed_, which are not cleared again, so later
 * calls of ReadLine read nothing more.
 */
#include "input/material_table_file.h"

#include <algorithm>
#include <string_view>

namespace kalidrox {
namespace {

constexpr char kCtrlZ = 26;

}  // namespace

bool MaterialTableFile::Available() {
  if (ended_ || failed_) return false;
  if (position_ == filled_) {
    const auto count = file_.Read(buffer_);
    if (!count) {
      failed_ = true;
      return false;
    }
    if (*count == 0) {
      ended_ = true;
      return false;
    }
    position_ = 0;
    filled_ = *count;
  }
  if (buffer_[position_] == kCtrlZ) {
    ended_ = true;
    return false;
  }
  return true;
}

void MaterialTableFile::SkipRestOfLine(std::size_t read) {
  while (Available()) {
    const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(position_);
    const auto end = buffer_.begin() + static_cast<std::ptrdiff_t>(filled_);
    const auto stop = std::find_if(begin, end, [](char c) { return c == '\n' || c == kCtrlZ; });
    read += static_cast<std::size_t>(stop - begin);
    position_ = static_cast<std::size_t>(stop - buffer_.begin());
    // Tested before the line end is accepted, so a line that proves too long fails even when its
    // LF is already in the buffer.
    if (read > kLongestTableLineBytes) {
      failed_ = true;
      return;
    }
    if (stop != end && *stop == '\n') {
      ++position_;
      return;
    }
  }
}

MaterialTableFile::Outcome MaterialTableFile::ReadLine(std::string& line) {
  line.clear();
  if (!Available()) return failed_ ? Outcome::ReadError : Outcome::End;
  std::size_t kept = 0;
  bool cut = false;
  while (Available()) {
    const char byte = buffer_[position_];
    if (byte == '\n') {
      ++position_;
      break;
    }
    if (kept == kept_.size()) {
      cut = true;
      SkipRestOfLine(kept);
      break;
    }
    kept_[kept++] = byte;
    ++position_;
  }
  // Data that end without an LF still make a line; a failure loses what was kept.
  if (failed_) return Outcome::ReadError;
  // In a cut line the last kept byte is not the line's last, so a CR there is data.
  if (!cut && kept > 0 && kept_[kept - 1] == '\r') --kept;
  const std::string_view bytes(kept_.data(), kept);
  if (encoding_ == TableEncoding::Undecided) encoding_ = EncodingOfLine(bytes);
  line = LineInCodePage(bytes, encoding_);
  return Outcome::Line;
}

}  // namespace kalidrox
