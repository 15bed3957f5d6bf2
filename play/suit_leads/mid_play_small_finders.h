// Small suit finders, plans and tests of the mid-play lead rules: suits with
// an honour pattern in the leader's and partner's hands against the cards
// already played, a plan or two recorded beside them, one short rule and a
// few yes/no tests. A finder writes ChosenSuit only when it answers yes,
// tries the suits spades, hearts, clubs, diamonds and takes the first that
// passes, and puts CurSuit back, unless its comment says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// An untouched side suit of CurSeat's A-K-J and more, partner holding two
// cards at most: ChosenSuit, the ace to lead (ChosenCardIdx 1), the plan
// suit (the plan active, not held).
bool FindAKJSuitPartnerShort();
// A suit, trumps included, of partner's A-J over CurSeat's two or more, the
// king and queen out, fewer than three cards gone, under six together:
// ChosenSuit and FinesseSuit.
bool FindPartnerAJFinesseSuit();
// Dummy's singleton side suit under CurSeat's master, untouched, CurSeat
// holding three or more with its second card below the queen: ChosenSuit,
// and the declaring lead plan (CurSeat, marked) with the plan suit, the
// plan not held.
bool DummySingletonMasterPlan();
// A side suit CurSeat is void in where partner holds five or more headed by
// the king with the nine fourth, nothing above the jack played: the plan
// only (partner to lead it, the plan suit, the plan active and not held).
// ChosenSuit untouched.
bool PartnerKingLongSuitPlan();
// A side suit of at most one card gone where CurSeat holds one or two cards
// headed by the queen or better, partner's top is the queen or better and
// neither holds the master.
bool FindShortHonourSuitNoMaster();
// A side suit other than ChosenSuit, untouched, two or more cards in each
// hand, more than five together, with the ace and king both out.
bool FindUntouchedSuitMissingHonours();
// With partner down to one trump below the ten: a suit partner is void in
// and CurSeat holds two or more, fewer than nine gone, not the side's long
// suit, without two top winners for CurSeat and no opponent shown out.
bool FindPartnerRuffSuitSingleTrump();
// With trumps the side's long suit: a long-marked suit of matching length
// where CurSeat holds one or two cards headed by the ten or better and the
// side lacks the master.
bool FindShortTopSuitTrumpsLong();
// A suit of CurSeat's five or more where partner is void with a trump and
// the opponents hold none (or one, under CurSeat's master).
bool FindLongSuitOppsOutPartnerVoid();
// Partner's A-J-10 finesse suit is the trump suit. What the finesse finder
// wrote (ChosenSuit, FinesseSuit) stays either way.
bool PartnerAJTInTrumps();
// The side suit partner is void in is `suit`, the short weak suit, without
// CurSeat's master there, and partner holds a card of it: ChosenSuit kept
// on yes, put back on no. Partner cannot hold a card of a suit it is void
// in, so the answer is always no; the test is kept as the rules read it.
bool SuitIsPartnerVoidShortWeak(i32 suit);
// After three tricks the right-hand opponent, a passed hand, led the last
// one and won all three, and the fourth card gone in the opening lead's
// suit is the jack, while declarer (Advanced level, below a slam, no trump
// played, 27 points or more with dummy) goes down with one more trick lost.
bool RhoWinsDefeatThreat();
// When partner holds trumps and one side suit: CurSeat's singleton there
// under partner's winner with the card just below it, partner holding the
// two cards only or the suit long-marked or a solid mid fit: the singleton
// (ChosenSuit, Done). Otherwise CurSuit is left on the suit of the last
// trick's winning card.
void LdToPartnerTwoSuiter(bool& Done);

} // namespace kestrix
