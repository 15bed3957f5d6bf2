// Trump-holding tests and singleton finders of the suit-contract leads, and
// the count of a suit's outstanding cards. Finders write ChosenSuit only
// when they answer true; every routine restores CurSuit and CurSeat unless
// its comment says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// The cards of CurSuit played plus those CurSeat and partner hold make 13.
bool OppsHoldNoneOfSuit();

// --- Trump holdings (CurSeat on lead, partner its partner) ---

// Marks GoodTrumpHonours for CurSuit: a king second in either hand, both
// hands headed by the king or ace, or the dummy's queen at most second
// beside CurSeat's ace with the nine fourth in a nine-card trump fit.
void MarkGoodSuitHonours();
// The declarer held six or seven cards of CurSuit at the start of play and
// the honours are marked good (marked here first when they are not).
bool SuitFitSixOrSevenLong();
// Holding back in a six-or-seven-card trump holding: the opponent after the
// declarer has shown out of trumps (or CurSeat has not played yet), the
// trump fit passes TrumpFitSixOrSevenLong, an opponent's top trump is the
// jack or better and the dummy was dealt under 19 points. Sets SkipLongFitF
// when true; never clears it. False once the trumps are all accounted for.
bool TrumpFitHoldBackTest();
// The side's top trumps draw the one, two or three trumps the opponents hold.
bool SideTopTrumpsDrawRest();
// The jack of trumps is accounted for, a side suit marked long has partner
// short with one or two cards under the side's master, and the side's master
// trump draws the opponents' three trumps (four with two top winners).
bool TrumpsCountedLongSuitReady();
// A long-marked trump suit with the king out, CurSeat's ace with the ten or
// better second, and partner's top trump the ten or better.
bool TrumpAceTenHolding();
// A side suit without the side's master where partner is void and the held
// length reaches the declaring side's trump length.
bool ShortSuitOverTrumpsPartnerVoid();
// A side suit where partner is void, CurSeat's second card is below the
// queen and the held length is at least the declaring side's trumps less one.
bool SuitNearTrumpLenPartnerVoid();
// A side suit CurSeat is void in where partner's top card is the ten or
// lower and partner holds no more of it than CurSeat's held trumps.
bool CanRuffPartnersSuit();
// The first side suit with twelve cards played, the last one CurSeat's,
// while partner holds trumps: ChosenSuit.
bool FindLastOutstandingCardSuit();

} // namespace kestrix
