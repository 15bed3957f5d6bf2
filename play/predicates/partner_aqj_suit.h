// A fresh suit where partner's top three cards are the ace, queen and jack
// (exactly three unless the flag allows more) and the leader holds two or
// more headed by the ten or lower: ChosenSuit := it.
#pragma once

namespace kestrix {

bool PartnerAQJSuit(bool allowLonger);

} // namespace kestrix
