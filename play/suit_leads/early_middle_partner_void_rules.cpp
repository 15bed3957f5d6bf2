// The early lead rules' middle group for a last trick's suit that partner
// is void in: cash its master or turn to a trump plan at the slam level,
// low toward partner's queen, dummy's long suit noted for the follow-up, a
// low trump toward partner's two winners, a finesse toward partner, a low
// trump with eight, continue the suit low, or unblock a singleton honour.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = TEarlyLeadFacts;

bool Level(char c) { return ContractLevelChar() == c; }
bool PartnerVoidInCurSuit(const Facts& f) { return RankOf(f.Partner, CurSuit, 1) == 0; }

// Partner void in the last trick's side suit with trumps, the suit not the
// side's long one.
bool PartnerRuffsShortSideSuit(const Facts& f)
{
    return PartnerVoidInCurSuit(f) && HoldsAtLeast(f.Partner, f.Trumps, 1) && !IsCurSuitSideLong();
}

bool CashMasterOfLastTricksSuit(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || !Level('6') || !PartnerVoidInCurSuit(f) || OppOutOfCurSuit() || !HasMasterCard()) return false;
    if (PlayedAtLeast(CurSuit, 9) || SideTrumpLen < 9 || !SolidTrumps || !IsTrumpSideLongSuit()) return false;
    if (!PartnerRuffsShortSideSuit(f) || FindSuitToCash(CurSuit) == 0 || !HoldsTopTrump(true)) return false;
    if (!PartnerTrumpsAndOneSuit(ChosenSuit) || HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true)) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LowTowardPartnersQueen(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || CurSuit == f.Trumps || HasMasterCard() || !PartnerRuffsShortSideSuit(f)) return false;
    if (OwnRank(f.Trumps, 1) != 0 || FindSuitToCash(0) != 0 || !FindSideAKQSuitUnder(7)) return false;
    if (RankOf(f.Partner, ChosenSuit, 3) != kQueen || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// At the slam level the leader holds the master of the last trick's side
// suit, partner is void there and holds more than trumps and one suit.
bool SlamMasterPartnerVoid(const Facts& f)
{
    return Prefs.Advanced && ContractLevelChar() >= '6' && CurSuit != f.Trumps && HasMasterCard() &&
           PartnerVoidInCurSuit(f);
}

void TurnToTrumpPlan(bool& Done)
{
    PlanSuits[0] = DealState.TrumpSuit;
    PlanActiveF = true;
    LaterLeadRules(Done);
}

bool DeclarerTurnsToTrumpPlan(bool& Done, Facts& f)
{
    const i32 p = f.Partner;
    if (!f.DeclarerF || !SlamMasterPartnerVoid(f) || SideTrumpHonourCount() != 5 || RankOf(p, f.Trumps, 2) < kJack)
        return false;
    if (IsCurSuitSideLong() || HasTrumpsAndOneSideSuit(true) || !FindVoidSideSuit()) return false;
    if (RankOf(p, ChosenSuit, 2) != kKing || SideTrumpLen < 9) return false;
    const i32 s = FindSideSuitToCash(CurSuit);
    if (s == 0 || HoldsAtLeast(CurSeat, s, 2)) return false;
    TurnToTrumpPlan(Done);
    return true;
}

bool DummyTurnsToTrumpPlan(bool& Done, Facts& f)
{
    const i32 p = f.Partner;
    const i32 t = f.Trumps;
    if (f.DeclarerF || !SlamMasterPartnerVoid(f)) return false;
    const i32 honours = SideTrumpHonourCount();
    if (honours != 5 && !(PlayedRankOf(t, 1) >= kJack && honours == 4)) return false;
    if (!HoldsAtLeast(CurSeat, t, 2) || OwnRank(t, 1) < kQueen) return false;
    if (IsCurSuitSideLong() || HasTrumpsAndOneSideSuit(true) || SideTrumpLen < 9) return false;
    const i32 s = FindSideSuitToCash(CurSuit);
    if (s == 0 || RankOf(p, s, 1) < kKing || HoldsAtLeast(p, s, 3) || OwnRank(s, 1) < kKing) return false;
    if (!FindSideSingleton() || RankOf(p, ChosenSuit, 3) != kQueen) return false;
    TurnToTrumpPlan(Done);
    return true;
}

bool CashMasterLaterInThePlay(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || f.CardsPlayed <= 5 || CurSuit == f.Trumps || !HasMasterCard()) return false;
    if (!PartnerRuffsShortSideSuit(f) || HasTrumpsAndOneSideSuit(true) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Dummy in a small slam with eight trumps and all five honours: dummy's
// long suit, its top gone and the queen out, from the master and the jack;
// the suit is noted for the follow-up lead.
bool DummysLongSuitNotedForFollowUp(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 c = CurSuit;
    if (!Prefs.Advanced || f.CardsPlayed >= 4 || !Level('6') || c == t || !HasMasterCard()) return false;
    if (!PartnerVoidInCurSuit(f) || OwnRank(c, 2) != kJack || !HoldsAtLeast(f.Partner, f.Trumps, 1) || IsCurSuitSideLong()) return false;
    if (HasTrumpsAndOneSideSuit(true) || SideTrumpLen != 8 || SideTrumpHonourCount() != 5 || f.DeclarerF) return false;
    if (DummyShape.LongSuit != c || BidHand[c][6].Rank == 0) return false;
    if (!PlayedAtLeast(c, 4) || PlayedRankOf(c, 1) < kKing || RankAccountedFor(kQueen)) return false;
    if (HoldsAtLeast(CurSeat, t, 3) || OwnRank(t, 2) >= kTen || OwnRank(t, 1) < kQueen) return false;
    if (FindSideSuitToCash(c) == 0 || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    FollowUpLead.Suit = c;
    FollowUpLead.Seat = CurSeat;
    return true;
}

bool LowTrumpTowardPartnersTwoWinners(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || CurSuit == f.Trumps || !Level('6') || !PartnerVoidInCurSuit(f)) return false;
    if (OwnRank(f.Trumps, 1) == 0 || IsCurSuitSideLong() || !PlayedAtLeast(CurSuit, 10)) return false;
    if (!HasTrumpsAndOneSideSuit(true) || !PartnerTopIsWinner(true) || !PartnerHasTwoTopWinnersInChosenSuit())
        return false;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = LeaderLowTrumpSlot(f.Trumps);
    Done = true;
    return true;
}

bool FinesseTowardPartner(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || HasMasterCard() || !IsTrumpSideLongSuit() || !PartnerVoidInCurSuit(f)) return false;
    if (!HasTrumpsAndOneSideSuit(true) || PlayedAtLeast(ChosenSuit, 1)) return false;
    // The finder leaves CurSuit on the finesse suit; the card is decided there.
    if (!FindFinesseTowardPartner(true) || ChooseTopCard(true) == 0) return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool LowTrumpInSmallSlamEightTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!Prefs.Advanced || f.CardsPlayed >= 5 || CurSuit == t || !Level('6') || HasMasterCard()) return false;
    if (SideTrumpLen != 8 || !IsTrumpSideLongSuit() || !HasTrumpsAndOneSideSuit(true) || PlayedAtLeast(t, 1))
        return false;
    if (SideTrumpHonourCount() < 4 || RankAccountedForInSuit(t, kAce)) return false;
    if (OwnRank(t, 1) < kQueen || RankOf(f.Partner, t, 1) < kQueen || !HoldsAtLeast(CurSeat, t, 2)) return false;
    Done = true;
    ChosenSuit = t;
    ChosenCardIdx = LeaderLowTrumpSlot(t);
    return true;
}

// Two short suits where partner's long cards have no winner on top, one
// partner's and one the leader's: then the last trick's suit is not led.
bool BothShortSuitsLackPartnersWinner(const Facts& f)
{
    if (!FindVoidSideSuit() || !HoldsAtLeast(f.Partner, ChosenSuit, 3) || PartnerTopIsWinner(true)) return false;
    return FindSideSuitPartnerVoid() && HoldsAtLeast(CurSeat, ChosenSuit, 3) && !PartnerTopIsWinner(true);
}

bool ContinueLastTricksSuitLow(bool& Done, Facts& f)
{
    const bool level = Level('6') || (ContractLevelChar() < '6' && RankOf(f.Partner, f.Trumps, 5) == kTen);
    if (!Prefs.Advanced || !level || (HasMasterCard() && !PlayedAtLeast(CurSuit, 8))) return false;
    if ((SideTrumpLen != 8 && SideTrumpLen != 9) || !IsTrumpSideLongSuit()) return false;
    const i32 marked = FindMarkedHonourSuit();
    if (marked == 0 || marked == CurSuit || !PartnerRuffsShortSideSuit(f)) return false;
    if (BothShortSuitsLackPartnersWinner(f)) return false;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool UnblockSingletonHonour(bool& Done, Facts&)
{
    if (Prefs.Basic || ContractLevelChar() > '5' || !FindUnblockHonourSuit()) return false;
    ChooseTopCd(Done);
    return true;
}

constexpr RuleFn<Facts> kRules[] = {
    CashMasterOfLastTricksSuit,
    LowTowardPartnersQueen,
    DeclarerTurnsToTrumpPlan,
    DummyTurnsToTrumpPlan,
    CashMasterLaterInThePlay,
    DummysLongSuitNotedForFollowUp,
    LowTrumpTowardPartnersTwoWinners,
    FinesseTowardPartner,
    LowTrumpInSmallSlamEightTrumps,
    ContinueLastTricksSuitLow,
    UnblockSingletonHonour,
};

} // namespace

bool EarlyMiddlePartnerVoidRules(bool& Done, TEarlyLeadFacts& f) { return FirstThatFires(kRules, Done, f); }

} // namespace kestrix
