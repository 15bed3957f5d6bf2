// A fresh suit of under seven between the hands where the leader holds the
// ace and one more and partner's top of two or more is the jack, the king
// and queen both out (trumps only in notrump or with trumps drawn): the
// plan is made for it. CurSuit comes back.
#pragma once

namespace kestrix {

bool AceJackSuitPlan();

} // namespace kestrix
