// Reads of partner's last call that the second slam decider and the later
// key-card steps share.
#pragma once

#include "core/state.h"

namespace kestrix {

// The kings partner showed by the strain of the side's last call: 0, 1, 2,
// 3 for clubs, diamonds, hearts, spades; 0 for any other call.
i32 KingReplyCount();
// The side's last call is the n-th strain (1 or 2) above the agreed strain:
// with spades agreed the second step is clubs at the six level.
bool LastCallIsTrumpStep(i32 n);
// The key cards partner's stored key-card answer showed: 3 after clubs, 4
// after diamonds, 0 when the answer was another or not partner's.
i32 StoredKeyCardCount();
// The stored key-card answer was made by partner or by the seat to act.
bool KeycardAnswerByPartnerOrSelf();

} // namespace kestrix
