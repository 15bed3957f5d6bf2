// The mid-play cascade's rules after its first group: the opponents' last
// two trumps beside the strong suit, the lead after partner's slam jump, the
// safety plays, partner's entry or partner's suit by the trick-winner memo,
// a late finesse toward partner's A-Q-10, and the strong side suit in the
// first tricks.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_and_split_honour_finders.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/mid_group_blocks.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace mid_block;

// The leader's lowest trump: its trump in the slot of its counted trumps.
i32 OwnLowestTrump(Fact& f) { return OwnRank(f.Trumps, BidSeatTrumpLen()); }

// The lowest card of CurSuit, decided when there is one.
void LowestOfCurSuitDecides(bool& Done)
{
    if (IsSuit(CurSuit) && ChooseLowestCard(true) != 0) Done = true;
}

// Two trumps out with eight between the hands and a plan in a side suit,
// the leader void in the strong suit partner holds: a suit to cash, else a
// low trump under partner's top trump.
void LastTwoTrumpsBesideStrongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (Done || !BelowSlamContract() || f.TrumpsKnown || s == 0 || SideTrumpLen != 8) return;
    if (PlanSuits[0] == t || !PlanActiveF) return;
    if (PlayedCount(true) + BidSeatTrumpLen() + DeclSideTrumpLen() != 11) return;
    if (PartnerCard(f, s, 1) == 0 || OwnRank(s, 1) != 0 || OwnRank(t, 1) == 0) return;
    if (PartnerCard(f, t, 1) <= OwnLowestTrump(f)) return;
    if (ChooseCashingSuit(false)) {
        DecideHeldTop(Done);
        return;
    }
    ChosenSuit = CurSuit = t;
    LowestOfCurSuitDecides(Done);
}

// Partner jumped to the slam with the trumps all out: the top card of a
// suit where dummy's Q-x sits over the leader, else of the suit that won,
// when the leader holds the master of the current suit. The top card is
// named only from a suit the leader holds.
void AfterPartnersSlamJump(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || PartnerLetter() != SlamJumpBidder || !f.TrumpsKnown) return;
    const i32 qx = FindDummyQxSuit();
    if (qx == 0 && !HasMasterCard()) return;
    ChosenSuit = qx != 0 ? qx : f.PrevWinSuit;
    DecideHeldTop(Done);
}

// The leader won the last trick in the current suit above partner's cards
// with the trumps all out: a card to partner's entry.
void ToPartnersEntryAfterOwnWin(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || WinnerMemo.Seat != CurSeat || WinnerMemo.Flag) return;
    const i32 c = CurSuit;
    if (!IsSuit(c) || PartnerCard(f, c, 1) >= OwnRank(c, 1) || OwnRank(c, 1) < kJack || PartnerCard(f, c, 1) == 0) return;
    if (!TrumpsKnownAndWinnerSuit() || !FindPartnerEntry(false)) return;
    CurSuit = ChosenSuit;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

// Partner won the last trick: back to partner's side suit under its
// honours, else the suit that won stays current.
void ReturnPartnersSuit(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || TrumpsKnownAndWinnerSuit()) return;
    if (WinnerMemo.Seat != f.Partner || WinnerMemo.Flag) return;
    CurSuit = WinnerMemo.Suit;
    const i32 c = CurSuit;
    if (IsSuit(c) && OwnRank(c, 1) < PartnerCard(f, c, 1) && PartnerCard(f, c, 2) >= kJack && c != f.Trumps &&
        ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    CurSuit = f.PrevWinSuit;
}

// The crossruff: the leader's singleton side suit toward partner's ruff,
// partner noted to ruff when its lowest trump is below the leader's top.
bool CrossruffSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() >= '7' || !AdvancedLevel() || !f.TrumpsKnown) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit == t || !CrossruffPlan(false)) return false;
    if (PartnerCard(f, t, 1) == 0 || !FindSideSingleton() || !DecideLowestCard(Done)) return false;
    if (PartnerCard(f, t, PartnerTrumpCount()) < OwnRank(t, 1)) {
        SeatSuitMemo.Seat = f.Partner;
        SeatSuitMemo.Suit = t;
    }
    return true;
}

// A trump toward partner's short suit with partner's top trump over the
// leader's low ones, the finesse suit then planned from the leader's hand.
bool TrumpTowardPartnersShortSuit(bool& Done, Fact& f, i32 finesseSuit)
{
    const i32 t = f.Trumps;
    if (!OwnHoldsAtLeast(t, 2)) return false;
    const i32 below = f.DeclarerF ? OwnLowestTrump(f) : OwnRank(t, DummyTrumpLen());
    if (PartnerCard(f, t, 1) <= below || !LastVoidPartnerSingleton()) return false;
    SetDeclarerLeadPlan(CurSeat, finesseSuit, true);
    CurSuit = t;
    LowestOfCurSuitDecides(Done);
    return true;
}

// The leader's singleton master of the suit that won, with a void to ruff
// in and the chosen suit fresh and long between the hands.
bool SingletonMasterOfPrevSuit(bool& Done, Fact& f)
{
    const i32 p = f.PrevWinSuit;
    if (!HasMasterIn(p) || !HoldsExactly(CurSeat, p, 1) || OwnRank(f.Trumps, 1) == 0) return false;
    if (PlayedAtLeast(ChosenSuit, 1) || CombinedChosenSuitLen() < 7 || !FindVoidSideSuit() || p == f.Trumps) return false;
    CurSuit = p;
    LowestOfCurSuitDecides(Done);
    return true;
}

// After the right-hand opponent's takeout double, the side's equal masters
// in the suit that won: a low card of it, the suit planned.
bool LowInPrevSuitAfterTakeoutDouble(bool& Done, Fact& f)
{
    const i32 p = f.PrevWinSuit, t = f.Trumps;
    if (!OppFirstBidByRHO() || !OppMadeTakeoutDbl() || CurSuit == p || CurSuit == t || p == t) return false;
    if (!HasMasterIn(p) || !AreRanksEquivalentIn(OwnRank(p, 1), PartnerCard(f, p, 1), p)) return false;
    if (!OwnHoldsAtLeast(p, 2) || !PartnerHoldsAtLeast(p, 2) || !FindVoidSideSuit()) return false;
    CurSuit = p;
    LowestOfCurSuitDecides(Done);
    PlanSuits[0] = p;
    PlanActiveF = true;
    return true;
}

// Late, the trumps all out and no strong suit, partner's A-Q-10 or A-Q-9
// over the leader's low cards: a master first, a crossruff, a trump toward
// partner's short suit, a singleton master, or the low card to finesse.
void LateFinesseTowardPartner(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || f.CardsPlayed < 6 || f.StrongSuit != 0 || !f.TrumpsKnown) return;
    if (!FindPartnerAQTenSuit()) return;
    const i32 finesseSuit = ChosenSuit;
    if (FindMasterSuitBeforeLoser()) {
        DecideHeldTop(Done);
        return;
    }
    if (CrossruffSingleton(Done, f) || TrumpTowardPartnersShortSuit(Done, f, finesseSuit)) return;
    if (SingletonMasterOfPrevSuit(Done, f) || LowInPrevSuitAfterTakeoutDouble(Done, f)) return;
    CurSuit = ChosenSuit;
    LowestOfCurSuitDecides(Done);
}

} // namespace

MidStep MidAfterFirstGroupRules(bool& Done, const TMidLeadFacts& f)
{
    LastTwoTrumpsBesideStrongSuit(Done, f);
    AfterPartnersSlamJump(Done, f);
    // The frame hands the plan-continuation back before these groups run,
    // so the safety plays always have their turn here.
    if (!Done && AdvancedLevel()) SafePlayRules(Done);
    ToPartnersEntryAfterOwnWin(Done, f);
    ReturnPartnersSuit(Done, f);
    LateFinesseTowardPartner(Done, f);
    MidStrongSideSuitEarlyRules(Done, f);
    return MidStep::Next;
}

} // namespace kestrix
