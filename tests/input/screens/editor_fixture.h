#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "input/screens/data_form.h"
#include "input/screens/field_editor.h"
#include "input/screens/field_places.h"
#include "platform/pc_keyboard.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "support/data_values.h"
#include "support/screen_picture.h"
#include "support/worked_example.h"

namespace kalidrox::support {

// The cells from (column,row) on, as UTF-8.
inline std::string Cells(const ScreenBuffer& screen, int column, int row, int count) {
  return support::CellText(screen, column, column + count - 1, row);
}

// Rows first-last (1-based) of a picture, one line each.
inline std::string PictureRows(const std::string& picture, int first, int last) {
  std::size_t begin = 0;
  for (int row = 1; row < first; ++row) begin = picture.find('\n', begin) + 1;
  std::size_t end = begin;
  for (int row = first; row <= last; ++row) end = picture.find('\n', end) + 1;
  return picture.substr(begin, end - begin);
}

inline bool AtPlace(const ShownScreen& moment, int place) {
  const ScreenCell cell = PlaceCell(place);
  return moment.column == cell.column && moment.row == cell.row;
}

// The form drawn and the field editor run on a scripted host.
class EditorTest : public testing::Test {
 protected:
  EditorTest() { console.Set(AttrNormal); }

  // True when the editor returned; false when it waits for a key the
  // script does not have.
  bool Edit() {
    DrawDataForm(console, data, "261222");
    try {
      EditDataSet(console, data, "261222");
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  void Keys(std::initializer_list<Key> keys) { host.PushKeys(keys); }
  void Type(std::string_view text) { host.PushText(text); }
  // D, the text and ENTER.
  void Enter(std::string_view text) {
    host.PushKey(KeyOfAscii('D'));
    host.PushText(text);
    host.PushKey(keys::kEnter);
  }
  void Down(int times) {
    for (int i = 0; i < times; ++i) host.PushKey(keys::kDown);
  }
  // Every entry of the worked example of a copper path with a contact.
  void FillWorkedExample() { support::SetWorkedExampleTexts(data); }

  // While the editor waits for the next key.
  const ShownScreen& Waiting() const { return host.SeenAtKeyWaits().back(); }
  std::string Row(int row) const { return ScreenRowText(console.Screen(), row); }

  ScriptedHost host;
  Console console{host};
  DataSet data = MakeDataSet();
};

}  // namespace kalidrox::support
