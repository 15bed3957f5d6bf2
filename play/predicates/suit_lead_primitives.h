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


// --- Singletons, voids and ruffing plans ---

// A singleton master opposite partner's void that leaves enough tricks in
// `suit` (partner's length there less CurSeat's trumps, plus partner's
// trumps and the winners counted over the suits examined) to make the
// contract: ChosenSuit and the plan suit, the plan made active.
bool FindSingletonMasterToRuff(i32 suit);
// The first suit other than CurSuit where partner's singleton is a sure
// winner, CurSeat's top card the ten or better, partner shorter and the
// suit marked the side's long suit: ChosenSuit. (Another finder of
// partner's singleton winner keeps the plain name.)
bool FindPartnerSingletonWinnerLongSuit();
// CurSeat's singleton queen or better in the side's marked long suit, partner
// matching its length with a sure winner on top, three of the ace, king and
// queen dealt to the side and the jack accounted for: ChosenSuit, and a lead
// plan pending.
bool FindSingletonHonourInLongSuit();
// A side singleton ten or better toward partner's three or more headed by
// two cards ten or better, ten or more cards played or held by the side and
// one of the five top honours out: ChosenSuit.
bool FindSingletonTenToPartner();
// A side singleton toward partner's four or more with the third card ten or
// better, nine or more cards played or held by the side, one top honour out,
// and an entry to partner or a trump of CurSeat's below partner's top trump:
// ChosenSuit.
bool FindSingletonToPartnerLongSuit();
// Partner's singleton winner in a side suit while partner also holds a
// singleton side suit the side has no master in: the last such winner,
// ChosenSuit.
bool FindPartnerSingletonPair();
// The second singleton side suit of CurSeat's hand (partner's with the
// flag) counted from the top: the last but one; 0 unless two or more.
i32 SecondSingletonSuit(bool usePartner);
// Two singleton side suits in one hand of the side: the one opposite the
// other hand's ace with a low card beside it, ChosenSuit.
bool PickSingletonOfTwo();
// The held hand's singleton (of the first two) opposite partner's sure
// winner and two or more cards, the side holding more of it now (then the
// longer fit), not the side's long suit nor one partner runs on its own:
// ChosenSuit.
bool PickSingletonSuit();
// CurSeat's two suits, one of them a six-card suit with the king second
// dealt in which partner is void: the ruffing plan with partner (the
// seat-suit memo, the plan suit and, with trumps barely touched, the
// declarer's lead plan on CurSeat's void), ChosenSuit := the side suit.
bool TwoSuiterRuffPlan();
// Partner holds trumps and one side suit: CurSuit is left on that suit, and
// when it is long, solid or safely established the trump plan holds it.
bool PartnerTwoSuiterRuffPlan();
// The opponents' bid side suit CurSeat is void in with trumps, partner
// holding it and the side without its master: the declarer's lead plan.
bool OppBidSuitRuffPlan();
// A side suit partner is void in, CurSeat's top card the jack or better with
// the next card below it, the highest card played above it and the one
// under that not touching it: ChosenSuit and the declarer's lead plan.
bool FindTouchingTopsPartnerVoid();

} // namespace kestrix
