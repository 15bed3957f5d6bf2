// Narrow lead questions of the suit-contract lead rules: whether a suit's
// top run has gone, how many tricks the leader or its partner can run at
// once, and finders of one suit pattern each (a suit to give up, an honour
// to unblock, a suit to force out the opponents' ace and king, ...). A
// finder writes ChosenSuit only when it answers yes and puts CurSuit back,
// unless its comment says otherwise.
#pragma once

#include "core/state.h"
// The lead services these finders call.
#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

// ---- Continuing a suit ----

// Rank is the jack or higher and every card of CurSuit from the ace down to
// Rank has been played; always false for a lower Rank.
bool TopRunPlayedTo(i32 Rank);

// ---- Running tricks ----

// The tricks CurSeat can take at once in the side suits: a suit counts
// when its tops win (or the opponents hold none of it) and partner can
// follow, and then adds CurSeat's run of touching cards from the top. In a
// suit contract nothing counts while trumps are out. CurSuit restored.
i32 CountOwnRunningTricks();
// The same for CurSeat's partner, with the tops and the run in partner's
// cards. CurSuit restored.
i32 CountPartnerRunningTricks();
// Partner can run exactly one side suit (its top card wins and, from the
// king down, it holds a second card). Leaves CurSuit at the suit led to the
// trick in progress (0 when none), as its callers expect.
bool PartnerHasOneRunningSuit();
// The first side suit where partner holds exactly the ace and king, CurSeat
// the jack second and more cards than partner, and partner has no other
// running suit: ChosenSuit and PlanSuits[0]. CurSuit restored.
bool FindJackUnderPartnerAKSuit();

// ---- Auxiliary finders ----

// Once the side's long A-K suit without the queen is a side suit: the first
// side suit under six cards together, the ace out, the hands of equal
// length, fewer than three cards gone, whose loss does not defeat the
// contract, with both tops below the queen (or partner's king in the suit
// noted for the right-hand opponent). With the long suit in trumps the
// answer is no and ChosenSuit stays on trumps.
bool FindSuitToGiveUp();
// A side suit other than CurSuit, under six together, where CurSeat holds
// the master with the next card below it and partner at most one card.
bool FindTouchingMasterSuitPartnerShort();
// With eight or more trumps and more of them in CurSeat's hand than in
// partner's: a side singleton of CurSeat, the ace out, opposite partner's
// five or more with the nine or better fourth.
bool FindSingletonTowardPartnerLength();
// A side suit marked long for the side, partner as long as the leader,
// CurSeat's singleton queen or better, fewer than six gone and neither
// opponent out of it.
bool FindUnblockHonourSuit();
// CurSeat's K-x or A-x of a side suit opposite partner's four or more
// headed by the king or ace with the ten third, the queen out, trumps the
// side's long suit, CurSeat with two trumps and partner's third trump the
// queen: also the declaring lead plan (CurSeat, the suit, unmarked).
bool FindKingDoubletonPlanSuit();
// A side suit other than CurSuit, five cards together, the ace and king
// both out, CurSeat's ten or better at most doubleton, partner's top two
// the ten or better: also the declaring lead plan (CurSeat, the suit).
bool FindSuitToForceOutAK();
// The side's longest marked suit (trumps skipped), where the opponents hold
// the card of `Rank`, both tops are the king or better and partner is as
// long as the leader: ChosenSuit. CurSuit restored.
bool LongMarkedSuitKingsOppsHoldRank(i32 Rank);
// The opponents opened at the three level or higher, the side's first bid
// outranks theirs (or names the same call), the opening lead's suit is
// six cards between the hands and the opponents still have trumps in both
// hands. Writes no suit; CurSuit restored.
bool OppHighBidSixCardLeadSuit();
// Partner's length in the dummy's long suit is no more than CurSeat's
// trumps and the two together make the contract. Writes no suit; CurSuit
// restored.
bool LongSuitPlusTrumpsMakeContract();
// A suit, trumps included, of partner's king with the ace, queen and jack
// all out, partner's second the nine or better, CurSeat's second below the
// nine, six cards together.
bool FindPartnerKingSuitOppsAQJ();
// A trump lead: CurSeat's top trump when partner is the side's long trump
// hand, else the card the lead-suit rules choose in trumps. Leaves CurSuit
// on trumps.
void TopTrumpTowardLongHand(bool& Done);

// ---- Suits both opponents are void in; partner's ace or king ----

// For each suit (in order) both opponents of CurSeat are known to be void
// in, after the known voids are brought up to date, the lead rules for such
// a suit; every such suit is tried even after one decides. CurSuit
// restored.
void LeadSuitBothOppsVoid(bool& Done);
// A side suit where partner's ace or king (or CurSeat's ace over partner's
// king) sets up tricks: low toward an ace, else the top. Done is cleared on
// entry; on a decision CurSuit is left on the suit, else put back.
void LeadToPartnerAceKingSuit(bool& Done);

} // namespace kestrix
