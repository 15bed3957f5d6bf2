// The first side suit where the leader holds one card opposite partner's
// sure winner over two or more cards, the second below the ten, with the
// leader still holding trumps: ChosenSuit := it. CurSuit comes back.
#pragma once

namespace kestrix {

bool SingletonToPartnerWinner();

} // namespace kestrix
