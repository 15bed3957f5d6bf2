// Dummy's third hand after the declarer's lead: the rules between the main
// block's trump finesse and the rules played under the declarer's winner,
// split by the position they answer.
#pragma once

#include "play/third_hand/dummy_third_hand.h"

namespace kestrix {

namespace dummy_third {
// Notrump, or every trump is accounted for.
inline bool NotrumpOrCounted(const DummyThirdFacts& f) { return !SuitContract || f.TrumpsCounted; }
// The declarer still holds a trump (never in notrump).
inline bool DeclHoldsTrump(const DummyThirdFacts& f) { return f.Trump != 0 && f.Decl(f.Trump, 1) != 0; }
} // namespace dummy_third

// Dummy's master beside a second card of the jack or higher that beats the
// winning card, with no sure winner otherwise: dummy may finesse the second
// card. While this holds the inner block's rules are passed over.
bool SecondCardFinesseHolds(const DummyThirdFacts& f);
// The declarer's safety play in the suit led: its record names the
// declarer, the suit led and a low card both first and next.
bool DeclarersLowLowSafetyPlay(const DummyThirdFacts& f);
// Dummy can beat an opponent's winning card: rise, cover or duck by the
// holding dealt and the honours still out. True when a rule chose.
bool DummyThirdInnerBlockBeatRules(bool& Done, const DummyThirdFacts& f);
// Dummy void in the suit led under the declarer's winning card: its
// discard. True when the chain ends here, with or without a card (one
// position leaves the discard to the caller).
bool DummyThirdInnerBlockDiscards(bool& Done, const DummyThirdFacts& f);

} // namespace kestrix
