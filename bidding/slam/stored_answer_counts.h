// Counts read back from the answers the side has given: the key cards a
// corrected key-card answer showed, and the kings a king answer showed.
#pragma once

#include "core/state.h"

namespace kestrix {

// 3 when partner's corrected key-card answer showed three key cards ('c'),
// 4 when it showed four ('d'); 0 otherwise (no such answer, or not
// partner's).
i32 StoredKeyCardCount();

// The kings partner's answer showed by the strain of the side's last call:
// clubs 0, diamonds 1, hearts 2, spades 3. A last call in notrump or no
// suit shows no count and reads 0: the rules that read it expect a suit
// answer.
i32 KingReplyCount();

} // namespace kestrix
