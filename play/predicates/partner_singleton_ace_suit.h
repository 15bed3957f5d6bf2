// The first side suit (not CurSuit with the flag) where partner's one card
// is the ace: ChosenSuit := it.
#pragma once

namespace kestrix {

bool PartnerSingletonAceSuit(bool excludeCurSuit);

} // namespace kestrix
