/*
 * Sifts the keys decoded while the notice stands: waiting_ is the border between keys left for the
 * picture and keys still to be judged.
 */
#include "platform/terminal/notice_keys.h"

#include "platform/pc_keyboard.h"

namespace kalidrox {

void NoticeKeys::Raise(std::size_t keysForThePicture) {
  waiting_ = keysForThePicture;
  asking_ = false;
}

NoticeKeys::Request NoticeKeys::Take(KeyDecoder& decoder) {
  Request request = Request::None;
  while (waiting_ < decoder.KeyCount()) {
    const Key key = decoder.KeyAt(waiting_);
    if (!asking_ && key == keys::kEsc) {
      asking_ = true;
      request = Request::Ask;
    } else if (asking_ && (key.character == 'T' || key.character == 't')) {
      decoder.RemoveKey(waiting_);
      return Request::End;
    } else if (asking_ && (key.character == 'N' || key.character == 'n')) {
      asking_ = false;
      request = Request::Withdraw;
    } else {
      ++waiting_;
      continue;
    }
    // The next key slides into this index, so waiting_ stays; only a kept key moves it on.
    decoder.RemoveKey(waiting_);
  }
  return request;
}

}  // namespace kalidrox
