#pragma once

#include <memory>
#include <string_view>

#include "platform/calendar_date.h"
#include "platform/cursor_shape.h"
#include "platform/key.h"
#include "platform/readable_file.h"
#include "platform/screen_buffer.h"

namespace kalidrox {

// Everything the program needs of the machine it runs on, as the PC gave it.
// The real terminal and the scripted test host implement it.
class Host {
 public:
  virtual ~Host() = default;

  // Makes the picture and the cursor (screen column and row) visible. The
  // console calls it before every wait, poll, delay and bell.
  virtual void Show(const ScreenBuffer& screen, int cursorColumn, int cursorRow) = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;

  // Blocks until a key is pressed.
  virtual Key WaitKey() = 0;
  // True when WaitKey would return at once.
  virtual bool KeyWaiting() = 0;

  virtual void Bell() = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual CalendarDate Today() = 0;

  // Sends a copy of the screen to the printer; false when it could not
  // take all of it.
  virtual bool Print(const ScreenBuffer& screen) = 0;

  // Opens a file the program reads by name (the material table): from the
  // current directory, else from the user's data directory, else from the
  // data installed with the program; nullptr when none of them can be
  // opened as a regular file.
  virtual std::unique_ptr<ReadableFile> OpenForReading(std::string_view name) = 0;
};

}  // namespace kalidrox
