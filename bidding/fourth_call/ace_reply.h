// The responder's reply to partner's ace ask as its second call.
#pragma once

namespace kestrix {

// Over partner's 4NT or 4C: the reply is made (MakeBid), the level fixed,
// the side's fourth bid stored and decided set; over anything else nothing.
void MakeAceAskReply(bool& decided);

} // namespace kestrix
