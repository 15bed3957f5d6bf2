// The defender's lead after the partner's-suit block: a low card of
// partner's bid suit when the dummy holds a singleton there, the side's
// marked long suit, giving up partner's queen suit, a cash through the
// dummy's singleton master, and last the leads read from partner's bid and
// signals.
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/dummy_run_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The opponents have not ruffed s and neither has shown out of it.
bool SuitStillFollowed(i32 s) { return s != OppRuffedSuit() && !OppOutOfSuitOf(s); }

// Partner opened the side's bidding with a suit at the two or three level,
// the dummy has a small singleton there and the leader no ace: its lowest
// card, king or not.
void LowInPartnersBidSuit(bool& Done, Facts& f)
{
    const TCallRec& b = f.OwnFirst;
    const i32 s = SuitOfStrainLetter(b.Strain), d = f.Dummy;
    if (Done || b.By != PartnerLetter() || (b.Level != '2' && b.Level != '3') || !IsSuit(s) || PlayedAtLeast(s, 3) ||
        !HoldsExactly(d, s, 1) || RankOf(d, s, 1) == kAce || !OwnHoldsAtLeast(s, 1) || OwnRank(s, 1) == kAce ||
        OppOutOfSuitOf(s))
        return;
    DecideHeldSlot(s, OwnHeld(s), Done);
}

// The leader's long suit L headed by the ace against the dummy's queen or
// better, the leader out of trumps: leave it.
bool LeaveAceLongSuitWithoutTrumps(i32 l, const Facts& f)
{
    return HoldsAtLeast(f.Dummy, l, 2) && RankOf(f.Dummy, l, 1) >= kQueen && OwnRank(l, 1) == kAce &&
           !OwnHoldsAtLeast(f.Trump, 1);
}

// J-x-x of L grown to a master, the dummy's king there and the leader's
// ace over its king lead in the opening suit: plan L, go back to the
// opening suit now. True when the case applies.
bool OpeningSuitBeforeLongSuit(i32 l, bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played >= 5 || DealtRankOf(l, 3) != kJack || OwnRank(l, 2) < kJack || OpeningLd.Rank != kKing ||
        !IsSuit(o) || o == l || OwnRank(o, 1) != kAce || !OwnHoldsAtLeast(o, 2) || !HoldsAtLeast(f.Dummy, l, 2) ||
        RankOf(f.Dummy, l, 1) != kKing || OppOutOfSuitOf(l) || !HasMasterIn(l))
        return false;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = l;
    CurSuit = o;
    LowOrTopInCurSuit(Done);
    return true;
}

// The master of L, unless the leader holds A-Q-x there and the suit is in
// danger of a ruff.
bool MasterOfLongSuit(i32 l, bool& Done, const Facts& f)
{
    if (HoldsAceQueenThird() || !(f.TrumpsAccounted || (SuitStillFollowed(l) && l != f.Avoided)) ||
        !DummyFollowsOrHasNoTrumps(l) || !HasMasterIn(l))
        return false;
    DecideHeldSlot(l, 1, Done);
    return true;
}

// The low or the top card of L, unless the dummy's top run sits over the
// leader or the leader's dealt third card asks to wait.
bool RunLongSuit(i32 l, bool& Done, const Facts& f)
{
    i32 next = 0;
    const i32 third = DealtRankOf(l, 3);
    if (!(f.TrumpsAccounted || SuitStillFollowed(l)) || !DummyFollowsOrHasNoTrumps(l) ||
        DummyTopRunAboveLeader(next) || third == kJack || (third == kQueen && DealtCountOf(l) < 6))
        return false;
    LowOrTopInCurSuit(Done);
    return true;
}

// One card of L left out, the dummy out of L and of trumps and partner's
// lead or discard showing the rest: cash the master.
bool CashLastOutstandingOfLongSuit(i32 l, bool& Done, const Facts& f)
{
    if (Prefs.Basic || DummyHoldsSuit(f.Trump) || DummyHoldsSuit(l) ||
        !(PartnerShowedOut(l) || SecondLeadLowerInSuit() != 0) || PlayedCountOf(l) + OwnHeld(l) != 12 ||
        !HasMasterIn(l))
        return false;
    DecideHeldSlot(l, 1, Done);
    return true;
}

void SideLongSuit(bool& Done, Facts& f)
{
    if (Done || !CurSeatLongSuitMarked()) return;
    const i32 l = LongestSideLongSuit(false);
    if (!IsSuit(l)) return;
    CurSuit = l;
    if (LeaveAceLongSuitWithoutTrumps(l, f)) {
        CurSuit = f.EntryCurSuit;
        return;
    }
    if (OpeningSuitBeforeLongSuit(l, Done, f) || MasterOfLongSuit(l, Done, f) || RunLongSuit(l, Done, f) ||
        CashLastOutstandingOfLongSuit(l, Done, f))
        return;
    CurSuit = f.EntryCurSuit;
}

// Partner's queen lead, four cards of the suit gone with the leader not
// holding its master and the dummy below the king: keep out of it from now
// on. Tried whether or not a lead is chosen.
void GiveUpPartnersQueenSuit(Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || !IsSuit(s) || !PlayedAtLeast(s, 4) || !PartnerLedFirst() || OpeningLd.Rank != kQueen ||
        s == f.Trump || HasMasterCard() || RankOf(f.Dummy, s, 1) >= kKing)
        return;
    AvoidSuit = s;
    f.Avoided = s;
}

// Trick 1 went J then A from the right-hand opponent over the leader's
// opening lead from K-x(-x-x), four cards of the suit gone: the low card
// keeps the king guarded.
bool KeepKingAfterJackAndAce(i32 s)
{
    const auto& t1 = AllTricks.Tricks[1];
    return !Prefs.Basic && s == OpeningLd.Suit && PlayedAtLeast(s, 4) && !PlayedAtLeast(s, 5) && LedFirst() &&
           t1[3].Rank == kJack && t1[4].Rank == kAce && AllTricks.Winner[1] == LetterToSeat(RhoLetter()) &&
           DealtCountOf(s) <= 4 && DealtRankOf(s, 1) == kKing && DealtRankOf(s, 2) < kQueen;
}

// The dummy's singleton is the master of a side suit the opponents still
// follow: cash through it.
void CashThroughDummySingletonMaster(bool& Done, Facts& f)
{
    if (Done || f.Played <= 3 || !FindDummySingletonMaster()) return;
    const i32 s = CurSuit;
    if (s == f.Avoided || s == AvoidSuit || s == OppFirstBidSuit() || OppOutOfSuitOf(s)) return;
    if (!DecideOwnTopOfCurSuit(Done)) return;
    if (KeepKingAfterJackAndAce(s)) ChosenCardIdx = OwnHeld(s);
}

} // namespace

void DefenderLeadBidSuitAndSignals(DefenderLeadFacts& f, bool& Done)
{
    LowInPartnersBidSuit(Done, f);
    SideLongSuit(Done, f);
    GiveUpPartnersQueenSuit(f);
    CashThroughDummySingletonMaster(Done, f);
    if (Done) return;
    CurSuit = f.EntryCurSuit;
    PartnerSignalLeadRules(f.Avoided, Done);
}

} // namespace kestrix
