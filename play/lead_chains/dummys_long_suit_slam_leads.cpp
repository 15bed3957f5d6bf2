// The declaring side's second lead chain, the long-trump section's last
// rules: mostly small-slam leads at tricks 2 and 3 that work dummy's long
// suit against partner's singletons, the leader's preempt and the
// opponents' two-suited bids, and the section's close, a hand-over to the
// trump lead rules. The rules only choose.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/singleton_to_partner_winner.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool TopOfChosen(i32 s, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// Dummy's long suit, set and neither trumps nor the suit led last.
bool DummysFreshSideSuit(const TChainBValues& v, i32 d)
{
    return IsSuit(d) && d != v.Tr && d != LastLeadSuit();
}

// ---- one choice among the first three ----

bool TrickFiveDummysLongSuitAfterItsAceFell(const TChainBValues& v, bool& Done)
{
    const i32 x = ChosenSuit;
    if (Done || !Prefs.Advanced || v.NPlayed != 4 || ContractLevelLetter() != '6' || v.IsDecl || SideTrumpLen != 10 ||
        SideTrumpHonourCount() != 5 || Played(v.Tr, 3) != 0 || OppFirstBidSuit() < 1 || !HasSingleton() ||
        !IsSuit(x) || x == OppFirstBidSuit() || Held(v.Pd, x) != 0 || OwnTop(x, 2) != kQueen || !RankPlayedIn(x, kAce) ||
        x != DummyShape.LongSuit || LeadPlan.DeclSuit != x || !LeadPlan.DeclMark || LeadPlan.DeclSeat != CurSeat ||
        PlanActiveF || PlanSuits[0] != x || !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

bool SlamLowInTheSuitLedLastToPartnersKing(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit();
    if (Done || Prefs.Basic || v.NPlayed >= 5 || ContractLevelLetter() != '6' || !v.IsDecl || SideTrumpLen != 10 || SolidTrumps ||
        !IsSuit(s) || Played(s, 5) != 0 || Played(v.Tr, 3) == 0 || !OppOutOfTrumps() || OppFirstBidSuit() >= 0 ||
        OwnHeld(s) > 1 || !HoldsExactly(v.Pd, s, 2) || Top(v.Pd, s, 2) != kKing || !LastPartnerSideSingleton(CurSeat) ||
        OwnHeld(ChosenSuit) != 1 || HasMasterIn(ChosenSuit) || Held(v.Pd, v.Tr) == 0 || PlanSuits[0] != 0 ||
        !SideDealtTopHonours(v.Tr, true) || OppsDefeatWith(1, false))
        return false;
    CurSuit = s;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool GrandSlamTrickTwoLowInDummysLongSuit(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), d = DummyShape.LongSuit;
    if (Done || Prefs.Basic || v.NPlayed != 1 || ContractLevelLetter() != '7' || v.IsDecl || SideTrumpLen != 10 ||
        SideTrumpHonourCount() != 4 || !IsSuit(s) || Played(s, 1) < kTen || v.TrumpsDrawn || OppFirstBidSuit() >= 0 ||
        OwnTop(s, 2) < kJack || DealtCountOf(s) < 4 || Top(v.Pd, s, 2) != kTen || !IsSuit(d) || d == v.Tr ||
        Held(v.Pd, d) != 0 || OwnHeld(d) < 6 || Held(v.Pd, v.Tr) == 0 || PartnerLowestIn(v, v.Tr) >= OwnTop(v.Tr, 1) ||
        !FindMasterSuitToDevelop())
        return false;
    const i32 x = ChosenSuit;
    if (Top(v.Pd, x, 1) != kAce || OwnHeld(x) != 1 || PartnerHasTwoTopWinnersInChosenSuit()) return false;
    ChosenSuit = d;
    ChosenCardIdx = OwnHeld(d);
    Done = true;
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = d;
    return true;
}

// ---- the two early rules after them; true when the section is left ----

bool TheirTwoNotrumpOpening()
{
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    // A call record writes notrump as 't'.
    return first.Level == '2' && first.Strain == 't';
}

bool OppsMadeASecondBid()
{
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    return second.By != ' ';
}

bool LowFromAKingDoubletonAgainstTheirTwoNotrump(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), d = DummyShape.LongSuit;
    if (Done || Prefs.Basic || v.NPlayed >= 3 || ContractLevelLetter() >= '7' || v.SideFirst.Level != '1' || v.IsDecl ||
        SideTrumpLen != 11 || SideTrumpHonourCount() != 4 || !IsSuit(s) || Played(s, 2) != 0 || v.TrumpsDrawn ||
        !OppFirstBidByLHO())
        return false;
    if (OppOvercaller() != LhoLetter() || !OppsMadeASecondBid() || OwnTop(s, 2) < kJack || DealtCountOf(s) < 4 ||
        Top(v.Pd, s, 2) != kTen || !IsSuit(d) || d == v.Tr || OwnHeld(d) < 6 || Held(v.Pd, v.Tr) == 0 ||
        PartnerLowestIn(v, v.Tr) >= OwnTop(v.Tr, 1) || !TheirTwoNotrumpOpening() || !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 x = ChosenSuit;
    if (OwnHeld(x) > 2 || OwnTop(x, 1) != kKing || PartnerHoldsMasterIn(x)) return false;
    return LeadLow(x, Done);
}

bool EarlyLowInTheLeadersOneSideSuit(const TChainBValues& v, bool& Done)
{
    if (Done || v.NPlayed >= 3 || ContractLevelLetter() >= '7' || SideTrumpLen < 11 || SideTrumpHonourCount() < 4 || !SolidTrumps ||
        v.TrumpsDrawn || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 c = ChosenSuit;
    if (HasMasterIn(c) || PartnerTopIsWinner(true) || Held(v.Pd, c) > 1) return false;
    if (OwnHeld(c) > Held(v.Pd, v.Tr) + 1 || !ChooseLowestCd()) return false;
    Done = true;
    RecordPlan(c);
    return true;
}

// ---- one choice among the rest ----

bool TrickTwoLowTowardPartnersWinnerWithSevenTrumps(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), t = v.Tr;
    if (Done || Prefs.Basic || v.NPlayed != 1 || ContractLevelLetter() >= '6' || !v.IsDecl || SideTrumpLen != 10 ||
        SideTrumpHonourCount() != 5 || !IsSuit(s) || Played(s, 4) == 0 || v.TrumpsDrawn || OwnHeld(s) > 1 ||
        Held(v.Pd, s) > 1 || DummyShape.LongSuit != 0 || OwnTop(t, 1) < kKing || Top(v.Pd, t, 1) < kKing || OwnTop(t, 3) < kTen ||
        Top(v.Pd, t, 2) < kTen || Held(v.Pd, t) < 3 || OwnHeld(t) < 7)
        return false;
    const i32 c = FindSuitToCash(t);
    if (c <= 0 || Played(c, 1) != 0 || !SingletonToPartnerWinner() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool TopOfDummysLongSuitAfterTheLeadersPreempt(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || !Prefs.Advanced || v.NPlayed >= 3 || ContractLevelLetter() >= '6' || !v.IsDecl || SideTrumpLen != 10 ||
        SideTrumpHonourCount() < 4 || !SideDealtTopHonours(v.Tr, true) || v.TrumpsDrawn || Played(LastLeadSuit(), 4) != 0 ||
        !IsSuit(d) || Top(v.Pd, d, 1) != kKing || OwnHeld(d) != 1 || OwnTop(d, 1) >= kKing || Played(d, 1) != 0 ||
        OwnHeld(v.Tr) < 7 || !OppFirstBidByLHO() || PreemptBidder != BidLetter || v.SideFirst.Level < '4' ||
        CountAces() != 1 || !PartnerLacksMasterOutside(0, false))
        return false;
    TopOfChosen(d, Done);
    PlanRecFlag = true;
    return true;
}

bool SlamFourthTrumpPlanningARuff(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), t = v.Tr, w = ShortWeakSuit, x = ChosenSuit;
    if (Done || !Prefs.Advanced || v.NPlayed >= 5 || ContractLevelLetter() != '6' || !v.IsDecl || SideTrumpLen != 10 ||
        OwnTop(t, 6) != kEight || Top(v.Pd, t, 1) < kJack || Top(v.Pd, t, 2) >= kEight || Held(v.Pd, t) < 3 ||
        DealtCountOf(t) < 7 || Dealt(t, 7) >= Top(v.Pd, t, 2) || !IsSuit(w) || w == s || DealtCountOf(w) > 1 ||
        Held(v.Pd, w) < 3 || !IsSuit(s) || s != DummyShape.LongSuit || s == t || Held(v.Pd, s) > 2 || OwnHeld(s) > 1 ||
        RankAccountedForInSuit(s, kJack) || Played(s, 8) == 0 || HasMasterIn(s) || PartnerHoldsMasterIn(s) ||
        !IsSuit(x) || OwnHeld(x) != 0 || Held(v.Pd, x) > 1)
        return false;
    SetLeadPlan(v.Pd, x, false);
    PlanSuits[0] = x;
    SuitMemo = t;
    ChosenSuit = t;
    ChosenCardIdx = 4;
    Done = true;
    PlanRecFlag = true;
    return true;
}

// The small-slam holdings of a dummy short in trumps with partner void in
// dummy's long suit and the leader lacking its master.
bool DummyShortInTrumps(const TChainBValues& v)
{
    return v.NPlayed < 3 && !v.IsDecl && SideTrumpLen == 10 && OwnHeld(v.Tr) <= 3 && !OppsDefeatWith(1, false);
}

bool SlamFinesseChainForAShortDummy(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || !Prefs.Advanced || ContractLevelLetter() != '6' || !DummyShortInTrumps(v) || SideTrumpHonourCount() != 5 ||
        OwnTop(v.Tr, 1) >= kTen || ShortWeakSuit != 0 || !DummysFreshSideSuit(v, d) || Held(v.Pd, d) != 0 ||
        Played(d, 1) != 0 || HasMasterIn(d) || !FindFinesseTowardPartner(true) || FindSuitToCash(CurSuit) != 0)
        return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool LowInTheShortWeakSuitToPartnersBareAce(const TChainBValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (Done || !IsSuit(w) || v.NPlayed >= 5 || Played(w, 1) != 0 || !HoldsExactly(v.Pd, w, 1) ||
        Top(v.Pd, w, 1) != kAce || OwnHeld(w) < 2 || OwnTop(w, 2) >= kQueen || SideTrumpHonourCount() < 4)
        return false;
    ChosenSuit = w;
    ChosenCardIdx = OwnHeld(w);
    Done = true;
    return true;
}

bool FinesseInDummysLongSuit(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || ContractLevelLetter() >= '6' || !DummyShortInTrumps(v) || SideTrumpHonourCount() != 4 ||
        ShortWeakSuit != OpeningLd.Suit || !DummysFreshSideSuit(v, d) || Top(v.Pd, d, 1) != kAce ||
        Played(d, 1) != 0 || HasMasterIn(d) || !FindFinesseTowardPartner(true) || CurSuit != d ||
        FindSuitToCash(v.Tr) != 0)
        return false;
    LeadCdInSuitRules(Done);
    FinesseSuit = d;
    return true;
}

bool TrickTwoTopTrumpWithTwoSideSingletons(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || v.NPlayed != 1 || ContractLevelLetter() != '6' || !v.IsDecl || SideTrumpLen != 10 || Held(v.Pd, v.Tr) > 3 ||
        OppsDefeatWith(1, false) || SideTrumpHonourCount() != 3 || ShortWeakSuit != 0 || !DummysFreshSideSuit(v, d) ||
        Top(v.Pd, d, 1) < kKing || Top(v.Pd, d, 4) < kEight || OwnTop(d, 1) < kKing || OwnHeld(d) < 3 || Played(d, 1) != 0 ||
        FindSuitToCash(v.Tr) != d || !FindSideSingleton() || OtherSingletonSuit(false) == 0 || OwnHeld(v.Tr) == 0)
        return false;
    return TopOfChosen(v.Tr, Done);
}

// The small-slam dummy with five or more of its long suit opposite
// partner's void, partner holding only trumps and one other suit C.
bool DummyLongOppositePartnersTwoSuiter(const TChainBValues& v, i32 except, i32& c)
{
    const i32 d = DummyShape.LongSuit;
    return ContractLevelLetter() == '6' && !v.IsDecl && SideTrumpLen == 10 && Top(v.Pd, v.Tr, 4) == kJack &&
           !OppsDefeatWith(1, false) && SideTrumpHonourCount() >= 4 && ShortWeakSuit == 0 &&
           DummysFreshSideSuit(v, d) && Held(v.Pd, d) == 0 && OwnHeld(d) >= 5 && OwnTop(d, 1) != kAce && Played(d, 1) == 0 &&
           FindSuitToCash(except) == 0 && FindSideSingleton() && OtherSingletonSuit(false) == 0 &&
           PartnerTrumpsAndOneSuit(c);
}

bool TrickTwoTopOfTheSuitLedLast(const TChainBValues& v, bool& Done)
{
    i32 c = 0;
    // The leader must still hold the suit led last to lead its top card.
    if (Done || v.NPlayed != 1 || !DummyLongOppositePartnersTwoSuiter(v, LastLeadSuit(), c) || OwnHeld(LastLeadSuit()) == 0)
        return false;
    ChosenSuit = LastLeadSuit();
    ChooseTopCd(Done);
    return true;
}

bool TrickThreeLowToPartnersAceInItsSideSuit(const TChainBValues& v, bool& Done)
{
    i32 c = 0;
    if (Done || v.NPlayed != 2 || !DummyLongOppositePartnersTwoSuiter(v, 0, c) || Top(v.Pd, c, 1) != kAce ||
        OwnHeld(c) != 1 || !LeadLow(c, Done))
        return false;
    RecordPlan(c);
    SetLeadPlan(v.Pd, c, true);
    return true;
}

bool TrickThreeLowInPartnersVoidContinuingThePlan(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit();
    i32 c = 0;
    if (Done || v.NPlayed != 2 || ContractLevelLetter() != '6' || v.IsDecl || SideTrumpLen < 11 || Held(v.Pd, v.Tr) < 8 ||
        OppsDefeatWith(1, false) || SideTrumpHonourCount() != 5 || !IsSuit(s) || s != DummyShape.LongSuit ||
        s == v.Tr || Held(v.Pd, s) != 0 || OwnHeld(s) < 4 || OwnTop(s, 1) == kAce || Played(s, 5) != 0 ||
        !FindSideSingleton() || OtherSingletonSuit(false) != 0 || !PartnerTrumpsAndOneSuit(c) ||
        c != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat || !FindSideSuitPartnerVoid() || !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

bool TrickTwoSingletonUnderPartnersAcePlanningDummysSuit(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), w = ShortWeakSuit;
    if (Done || v.NPlayed != 1 || ContractLevelLetter() != '6' || v.IsDecl || SideTrumpLen < 11 || OwnHeld(v.Tr) > 4 ||
        OwnTop(v.Tr, 2) >= kTen || OppsDefeatWith(1, false) || SideTrumpHonourCount() != 5 || !IsSuit(s) ||
        s != DummyShape.LongSuit || s == v.Tr || Held(v.Pd, s) != 0 || OwnTop(s, 1) < kJack || OwnHeld(s) < 4 ||
        Played(s, 4) == 0 || Played(s, 2) < kJack || !FindSideSingleton() || ChosenSuit != w || !IsSuit(w) ||
        Top(v.Pd, w, 1) != kAce || OwnTop(w, 1) >= kQueen || PartnerHasTwoTopWinnersInChosenSuit() ||
        OtherSingletonSuit(false) != 0 || !ChooseLowestCd())
        return false;
    Done = true;
    RecordPlan(s);
    return true;
}

bool CloseWithTheTrumpLeadRules(bool& Done)
{
    if (Done || DefeatThreatWithTopTrump()) return false;
    TrumpLeadRules(Done);
    return true;
}

} // namespace

void ChainBDummysLongSuitInSlams(const TChainBValues& v, bool& Done)
{
    if (TrickFiveDummysLongSuitAfterItsAceFell(v, Done) || SlamLowInTheSuitLedLastToPartnersKing(v, Done) ||
        GrandSlamTrickTwoLowInDummysLongSuit(v, Done))
        return;
    if (LowFromAKingDoubletonAgainstTheirTwoNotrump(v, Done) || EarlyLowInTheLeadersOneSideSuit(v, Done)) return;
    if (TrickTwoLowTowardPartnersWinnerWithSevenTrumps(v, Done) || TopOfDummysLongSuitAfterTheLeadersPreempt(v, Done) ||
        SlamFourthTrumpPlanningARuff(v, Done) || SlamFinesseChainForAShortDummy(v, Done) ||
        LowInTheShortWeakSuitToPartnersBareAce(v, Done) || FinesseInDummysLongSuit(v, Done) ||
        TrickTwoTopTrumpWithTwoSideSingletons(v, Done) || TrickTwoTopOfTheSuitLedLast(v, Done) ||
        TrickThreeLowToPartnersAceInItsSideSuit(v, Done) || TrickThreeLowInPartnersVoidContinuingThePlan(v, Done) ||
        TrickTwoSingletonUnderPartnersAcePlanningDummysSuit(v, Done) || CloseWithTheTrumpLeadRules(Done))
        return;
    CurSuit = LastLeadSuit();
}

} // namespace kestrix
