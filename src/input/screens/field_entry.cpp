/*
 * Takes one entry from the keyboard into the data set. EditEntry notes the cursor's cell as the
 * origin, so the cursor must already stand on the editor's place; TypeEntry fills the buffer, and
 * CheckEntryText keeps or empties it before it is stored.
 */
#include "input/screens/field_editor_state.h"
#include "console/bottom_line.h"

namespace kalidrox {
namespace {

constexpr std::uint8_t kEnter = 13;

// Blanks all 16 cells however few were typed, then goes back, since writing the blanks moves the
// cursor.
void WipeEntry(Console& console, const EntryTyping& entry) {
  MoveToCell(console, entry.origin);
  console.WriteRepeated(' ', static_cast<int>(kMaxEntryLength));
  MoveToCell(console, entry.origin);
}

// Characters until ENTER or the sixteenth; any other key rings and starts
// the entry again.
void TypeEntry(FieldEditor& editor, EntryTyping& entry) {
  Console& console = editor.console;
  do {
    editor.key = console.ReadKeyRaw();
    const std::uint8_t character = editor.key.character;
    if (character >= 32 && character <= 126) {
      console.WriteChar(character);
      entry.buffer += static_cast<char>(character);
    } else if (character != kEnter) {
      // Backspace lands here too, so there is no correcting of single characters: 1, 2, Backspace,
      // 3, ENTER gives "3".
      MoveToCell(console, entry.origin);
      console.Bell();
      WipeEntry(console, entry);
      entry.buffer.clear();
    }
  } while (editor.key.character != kEnter && entry.buffer.size() < kMaxEntryLength);
}

}  // namespace

void CheckEntryText(Console& console, EntryTyping& entry) {
  constexpr PcText kRefused = " Mylny wpis danej ! "_pc;
  // ENTER alone leaves an empty buffer, which is refused like "1.5E".
  entry.valid = TextToReal(entry.buffer).valid;
  if (entry.valid) return;
  console.SetCursorShape(CursorShape::Hidden);
  BottomMessage(console, kRefused, 1200);
  console.Set(AttrNormal);
  console.SetCursorShape(CursorShape::Line);
  RestoreBottomLine(console, static_cast<int>(kRefused.size()));
  entry.buffer.clear();
  WipeEntry(console, entry);
}

void EditEntry(FieldEditor& editor) {
  Console& console = editor.console;
  EntryTyping entry{CursorCell(console), {}, false};
  TypeEntry(editor, entry);
  CheckEntryText(console, entry);
  StatusBar(console);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  // A refused entry also erases the text the field held before.
  editor.data.Field(editor.place).text = entry.valid ? entry.buffer : std::string();
  console.SetCursorShape(CursorShape::Hidden);
  // Must come after the store, whose text it copies, and before the place changes, since it reads
  // both.
  CarryOverEntry(editor);
  editor.place = PlaceAfterEntry(editor.place, entry.valid, editor.data.contact);
  MoveToPlace(editor);
  console.SetCursorShape(CursorShape::Block);
}

}  // namespace kalidrox
