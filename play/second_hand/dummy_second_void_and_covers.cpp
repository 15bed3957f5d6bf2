// The dummy's second-hand card, later rules: ruffing or discarding when the
// dummy is void, winning with a master or an honour that covers, and the
// plays that also record a plan for the next leads.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_low_singleton_suit.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/dummy_second.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/find_bare_honour_suit.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/trump_try_tests.h"

namespace kestrix::dummy_second {

namespace {

void Ruff(bool& Done) { ChooseRuffRules(Done); }

i32 OppFirstLevel()
{
    TCallRec opp;
    OppFirstBid(opp);
    return LevelOf(opp);
}

// The dummy's card in ChosenSuit: chosen when the picker finds one.
void ChooseInChosen(bool& Done)
{
    CurSuit = ChosenSuit;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

// ---- Void in the suit led: ruff or discard ----

bool ShedSingletonOrBareHonour(bool& Done)
{
    if (!Prefs.Advanced || OneMoreTrickDefeats() || NotrumpPlay() || F.d(1) != 0 || !F.DummyTrump()) return false;
    if (!FindLowSingletonToShed() && !FindBareHonourSuit()) return false;
    if (!FindLowSingletonToShed()) CurSuit = ChosenSuit;
    CurCardIdx = 1;
    Done = true;
    return true;
}

bool LowestOfDeclarersOnlySideSuit(bool& Done)
{
    if (NotrumpPlay() || F.N <= 9 || F.TAA || F.p(1) != 0 || F.p(F.T, 2) == 0 || !F.DummyTrump() || F.d(1) != 0 || TrumpsLed())
        return false;
    if (!OnlySideSuitLeft(true) || F.S == ChosenSuit || HasMasterIn(ChosenSuit) || F.p(ChosenSuit, 2) != 0) return false;
    if (OppsHoldTopTrump() || !OneMoreTrickDefeats() || !ChooseLowestCd()) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    Done = true;
    return true;
}

bool RuffAsTrumpsRunOut()
{
    if (NotrumpPlay() || F.p(1) != 0 || F.d(1) != 0) return false;
    if (!F.TAA) {
        const i32 played = PlayedCount(true);
        const i32 mine = BidSeatTrumpLen();
        if (played + mine + PartnerTrumpCount() != 12 || !F.DummyTrump()) return false;
    }
    return OnlySideSuitLeft(true) && F.p(ChosenSuit, 2) == 0 && HoldsTopTrump(false);
}

bool RuffBesidePartnersLowSingleton()
{
    if (NotrumpPlay() || F.p(1) != 0 || !F.DummyTrump() || F.d(1) != 0) return false;
    const i32 dummyTrumps = DummyTrumpLen();
    if (dummyTrumps >= PartnerTrumpCount() || F.d(F.T, dummyTrumps) >= kTen) return false;
    if (!PartnerLowSingletonSuit()) return false;
    // The finder leaves the cursor on partner's singleton; the ruffing rules
    // read the suit led from it.
    CurSuit = F.S;
    return true;
}

bool RuffWhenTheOtherSuitCannotDefeat()
{
    if (NotrumpPlay() || !F.TAA || F.p(1) != 0 || F.d(1) != 0 || !F.DummyTrump() || !PartnerTrumpsAndOneSuit(ChosenSuit))
        return false;
    const i32 k = SideSuitLenOf(ChosenSuit) - BidSeatChosenSuitLen() - 1;
    return !OppsDefeatWith(k, false);
}

bool RuffUnderHighPreempt()
{
    return !NotrumpPlay() && F.N < 5 && F.p(1) == 0 && F.l(2) == 0 && F.d(1) == 0 && HCP < 2 && !SolidTrumps &&
           F.p(F.T, 2) == kKing && F.d(F.T, 3) != 0 && F.d(F.T, 4) == 0 && F.d(F.T, 1) < kTen && OppFirstBidByRHO() &&
           OppFirstLevel() >= 4;
}

bool RuffOrDiscardRules(bool& Done)
{
    if (!NotrumpPlay() && F.TAA && OneMoreTrickDefeats() && F.d(1) == 0 && F.DummyTrump() && F.p(1) != 0 && F.p(1) < F.W())
        return Ruff(Done), true;
    if (ShedSingletonOrBareHonour(Done)) return true;
    const i32 d1 = F.d(1), d2 = F.d(2), d3 = F.d(3), p1 = F.p(1), w = F.W();
    if (d1 == kAce && p1 == kQueen && w == kKing &&
        (NotrumpPlay() || F.TAA || (PlayedCountOf(F.S) < 8 && OppRuffedSuit() != F.S)))
        return Top(Done), true;
    if (F.p(2) == 0 && d2 != 0 && (p1 == d1 - 1 || p1 == d1 + 1) && w < d1) return Low(Done), true;
    if (d3 == 0 && d2 != 0 && F.p(3) == 0 && p1 == kAce && d1 == kQueen && !RankAccountedFor(kKing) &&
        OppFirstBidByLHO() && OppFirstLevel() < 3 && !OppOpenedWeakTwo())
        return Low(Done), true;
    if (d3 == 0 && d1 < p1 && w < d1 && OppFirstBidByLHO()) return Top(Done), true;
    if (!Prefs.Basic && w < kEight && d1 > kNine && d3 == 0 && p1 < kTen && !HasMasterCard() &&
        (NotrumpPlay() || TrumpsLed() || F.S != ShortWeakSuit || p1 != 0 || !F.DeclTrump()))
        return Top(Done), true;
    if (w > kTen && p1 < kJack && F.p(2) != 0 && d3 > kEight && w < d1) return Top(Done), true;
    if (!NotrumpPlay() && F.DummyTrump() && p1 == 0 && d1 == 0 && F.TAA && OnlySideSuitLeft(true) && F.p(ChosenSuit, 2) == 0)
        return Ruff(Done), true;
    if (LowestOfDeclarersOnlySideSuit(Done)) return true;
    if (RuffAsTrumpsRunOut()) return Ruff(Done), true;
    if (F.N < 5 && !NotrumpPlay() && d1 == 0 && F.DummyTrump() && SideTrumpLen > 8 && SideTrumpHonourCount() > 4 &&
        PlanEstablishLongAceSuit())
        return Ruff(Done), true;
    if (RuffBesidePartnersLowSingleton() || RuffWhenTheOtherSuitCannotDefeat() || RuffUnderHighPreempt())
        return Ruff(Done), true;
    if (!NotrumpPlay() && ContractLevelLetter() == '6' && F.TAA && p1 == 0 && d1 == 0 && F.DummyTrump() &&
        DummyTrumpLen() < PartnerTrumpCount() && ChooseDiscard())
        return Ruff(Done), true;
    if (!NotrumpPlay() && p1 == 0 && d1 == 0 && DummyTrumpLen() < PartnerTrumpCount() && ChooseDiscard())
        return PlayChosenCard(Done), true;
    return false;
}

// ---- Masters and covering honours ----

bool TopFromKingThirdOverQueen()
{
    return Prefs.Advanced && !NotrumpPlay() && F.N == 0 && F.W() == kQueen && !TrumpsLed() && F.d(3) != 0 && F.d(4) == 0 &&
           F.p(4) == 0 && F.d(1) == kKing && F.p(2) == kEight && F.p(1) == kTen;
}

bool TopAceThirdInSlam()
{
    return Prefs.Advanced && !NotrumpPlay() && F.N == 0 && F.d(1) == kAce && PlanKeepF && ContractLevelLetter() >= '6' &&
           F.W() > kJack && !TrumpsLed() && F.p(1) < F.W() && F.d(2) < F.W() && F.d(3) != 0 && F.d(4) == 0 &&
           F.p(3) != 0 && F.p(4) == 0;
}

bool TopAceKeepingRuffEntry()
{
    if (NotrumpPlay() || F.l(4) != 0 || F.d(1) != kAce || TrumpsLed() || F.p(1) >= kQueen || F.d(2) >= kQueen) return false;
    if (Csl() > 5 || F.p(3) != 0 || !IsTrumpSideLongSuit() || SideTrumpLen < 9) return false;
    if (!FindSideSuitPartnerVoid() && !(LastPartnerSideSingleton(CurSeat) && ChosenSuit != F.T)) return false;
    return FindPartnerEntry(false) && F.p(F.T, 4) != 0;
}

bool TopQueenOfTwoSuiter()
{
    i32 a = 0, b = 0;
    return !NotrumpPlay() && F.l(4) == 0 && LevelBelow('4') && !RankAccountedFor(kAce) && !TrumpsLed() && F.p(2) > kEight &&
           F.d(2) == kQueen && Csl() >= 8 && F.p(3) != 0 && IsTrumpSideLongSuit() && FindTwoSuitsHeld(a, b) &&
           (a == F.T || b == F.T);
}

bool TopAfterKingFell()
{
    return !NotrumpPlay() && F.N < 5 && IsTrumpSideLongSuit() && HasMasterCard() && F.d(3) == 0 && !HasTwoTopWinners() &&
           F.d(2) != 0 && F.p(2) != 0 && F.p(1) < kQueen && PlanSuitAfterKingFell();
}

// Two touching honours between the hands win cheaply, unless the
// declarer's long suit is headed by honours in both hands.
bool TopOfTouchingHonours()
{
    const i32 d1 = F.d(1), p1 = F.p(1);
    if (F.l(2) != 0 || F.d(3) != 0 || F.p(2) == 0 || p1 == kAce || d1 <= kTen || (p1 != d1 + 1 && p1 != d1 - 1))
        return false;
    if (p1 <= kQueen || d1 <= kQueen || F.N != 0 || SideSuitLen() != 4) return true;
    const i32 s = CountedLongestSuitForSeat();
    const bool declarersSuit = s > 0 && HoldsAtLeast(F.Decl, s, 6) && F.p(s, 1) > kJack && F.d(s, 1) > kJack;
    return !declarersSuit;
}

bool DiscardOverNotrumpOvercall(bool& Done)
{
    if (NotrumpPlay() || TrumpsLed() || F.d(1) != 0 || !OppFirstBidByRHO()) return false;
    TCallRec opp;
    OppFirstBid(opp);
    if (opp.Strain != 't' || !OppsHoldTrumpCount(1)) return false;
    const bool declarerWins = (F.DeclTrump() && F.p(1) == 0) || (OppsOutOfLedSuit() && F.p(1) > F.W()) || PTW();
    if (!declarerWins || !HasMasterTrump() || !RhoOutOfTrumps()) return false;
    if (ChooseDiscard()) PlayChosenCard(Done);
    return true;
}

bool DuckForTheFollowUpLead()
{
    if (NotrumpPlay() || ContractLevelLetter() != '6' || TrickMargin <= 0 || F.d(1) <= F.W() || F.l(2) != 0 || F.p(2) == 0) return false;
    if (OppOutOfCurSuit() || !HasMasterCard() || PTW() || F.p(1) != F.d(1) - 2) return false;
    const i32 f = FollowUpLead.Suit;
    if (!IsSuit(f) || f == F.S || F.p(f, 1) != kAce || F.p(f, 2) == 0 || F.d(f, 1) == 0 || PlayedCountOf(f) >= 3 ||
        FollowUpLead.Seat != F.Decl)
        return false;
    return OneMoreTrickDefeats();
}

bool TopMasterBeforeDefeat()
{
    if (NotrumpPlay() || F.d(1) <= F.W()) return false;
    const bool safe = F.TAA || (PlayedCountOf(F.S) < 8 && (F.p(1) != 0 || !F.DeclTrump()) && !OppOutOfCurSuit());
    return safe && HasMasterCard() && !PTW() && OneMoreTrickDefeats();
}

bool TopAceOfEqualSixCardSuit()
{
    if (ContractLevelLetter() < '6' || F.N != 0 || F.d(1) != kAce || F.p(1) == 0 || PTW() || SideSuitLen() != 6 ||
        !PartnerSameLenInSuit())
        return false;
    return (TrickMargin > 0 && F.d(2) > kTen && F.p(1) > kTen && !RankAccountedFor(kKing)) || F.W() > kSix;
}

// Q-J-x-x over the card led: the jack, or the fourth card where the long
// suit and solid trumps let the dummy keep its honours.
bool QueenJackFourth(bool& Done)
{
    const i32 d1 = F.d(1);
    if (F.l(1) >= kJack || d1 <= F.W() || d1 != kQueen || F.d(2) != kJack || F.d(4) == 0 || F.p(1) >= kJack) return false;
    Done = true;
    const bool early = F.N == 0 && !NotrumpPlay() && F.d(3) == kTen;
    if (early && F.p(1) == 0 && !TrumpsLed() && SolidTrumps && SideTrumpLen >= 10 && F.LS() == F.S &&
        HoldsAtLeast(CurSeat, F.S, 7) && F.d(4) == kEight && F.d(5) == kSeven && F.d(F.T, 1) > kJack &&
        HoldsAtLeast(CurSeat, F.T, 4)) {
        CurCardIdx = 4;
        SetDeclarerLeadPlan(F.Decl, F.T, false);
    } else if (early && F.p(2) == 0 && SolidTrumps && HoldsAtLeast(F.Decl, F.T, 6)) {
        CurCardIdx = 4;
    } else {
        CurCardIdx = 2;
    }
    SetWinningCard();
    return true;
}

bool MasterAndCoverRules(bool& Done)
{
    const i32 d1 = F.d(1), d2 = F.d(2), d3 = F.d(3), p1 = F.p(1), w = F.W();
    if (Prefs.Advanced && !NotrumpPlay() && (F.TAA || !OppOutOfCurSuit()) && !PTW() && HasMasterCard() && d1 > w &&
        SuitRunMakesContract())
        return Top(Done), true;
    if (TopFromKingThirdOverQueen() || TopAceThirdInSlam() || TopAceKeepingRuffEntry()) return Top(Done), true;
    if (TopQueenOfTwoSuiter()) {
        Top(Done);
        SetDeclarerLeadPlan(CurSeat, F.S, false);
        return true;
    }
    if (TopAfterKingFell()) return Top(Done), true;
    if (d2 == kQueen && !RankAccountedFor(kAce) && F.d(4) == 0 && p1 < kQueen && F.p(3) != 0 && F.l(4) == 0)
        return Second(Done), true;
    if (d1 > kNine && d1 > w && !RankAccountedFor(kAce) && d3 == 0 && p1 > kJack && F.p(3) != 0 && F.l(4) == 0)
        return Top(Done), true;
    if (F.N == 0 && !NotrumpPlay() && F.d(F.T, 1) < kJack && F.p(F.T, 1) < kJack && F.p(3) != 0 && F.S == ShortWeakSuit &&
        d1 == 0 && p1 > kQueen && F.p(3) < kTen && ChooseDiscard())
        return PlayChosenCard(Done), true;
    if (NotrumpPlay() && w < kSix && F.N == 0 && d3 == 0 && F.p(2) != 0 && p1 < kKing && d1 < kKing && d1 > kTen &&
        p1 > kTen && Csl() == 5)
        return Low(Done), true;
    if (TopOfTouchingHonours()) {
        Done = true;
        CurCardIdx = 1;
        UpdateTrickWinner();
        return true;
    }
    if (DiscardOverNotrumpOvercall(Done)) return true;
    if (DuckForTheFollowUpLead()) return Low(Done), true;
    if (TopMasterBeforeDefeat()) return Top(Done), true;
    if (TopAceOfEqualSixCardSuit()) {
        NoMasterSuit = 0;
        Top(Done);
        return true;
    }
    return QueenJackFourth(Done);
}

// ---- Winning cards that also plan the next leads ----

bool TopWithFinessePlanned(bool& Done)
{
    if (!NotrumpPlay() || !LowWinnerFoundF || F.d(1) <= kQueen || F.N != 0 || F.p(1) <= kQueen || F.d(2) == 0 ||
        F.p(2) == 0 || SideDealtTopHonours(F.S, false) || Csl() != 4 || !OppFirstBidByRHO() || OppFirstLevel() < 3 ||
        !FindFinesseTowardPartner(false))
        return false;
    const i32 f = CurSuit;
    SetDeclarerLeadPlan(CurSeat, f, false);
    PlanSuits[0] = f;
    PlanActiveF = true;
    CurSuit = F.S;
    Top(Done);
    return true;
}

bool TopWhileTrumpsPlanned()
{
    const i32 t = F.T;
    if (F.N >= 5 || NotrumpPlay() || TrumpsLed() || F.p(t, 1) != kAce || F.p(t, 2) <= kNine || SideTrumpLen != 8) return false;
    if (F.d(t, 2) <= kNine || F.d(t, 2) == kKing || PlayedCountOf(t) != 0 || !LevelBelow('6')) return false;
    if (!HasMasterCard() && !(PTW() && AreRanksEquivalent(F.p(1), F.d(1)))) return false;
    return FindSuitToCash(F.S) == 0 && LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit == t && !LeadPlan.DeclMark;
}

bool TopBesideDeclarersLongSingletonSuit()
{
    if (!LowWinnerFoundF || F.d(1) <= F.W() || !NotrumpPlay() || F.N != 0 || F.d(4) != 0 || F.p(4) != 0 || F.p(2) <= kNine ||
        F.d(1) <= kQueen || F.p(1) <= kQueen || !FindSideSingleton())
        return false;
    const i32 c = ChosenSuit;
    return HoldsAtLeast(F.Decl, c, 6) && F.p(c, 2) > kJack && F.p(c, 3) > kEight && !RankAccountedForInChosen(kAce);
}

bool KingsSuitWithQueenOut(bool& Done)
{
    if (NotrumpPlay() || F.N >= 5 || F.d(1) != 0 || F.p(1) == 0 || F.p(2) != 0 || PTW() || !FindSuitSideKingsQueenOut() ||
        SideTrumpLen < 10 || OneMoreTrickDefeats())
        return false;
    ChooseInChosen(Done);
    return true;
}

bool TopOnOpeningLeadSuit()
{
    return !NotrumpPlay() && !TrumpsLed() && F.N == 0 && F.p(2) == 0 && F.p(1) != 0 && SolidTrumps && !PTW() &&
           SideTrumpLen >= 9 && F.Led() >= kJack && F.d(1) > F.W() && OppFirstBidByLHO() && F.S == OpeningLd.Suit &&
           Csl() < 5;
}

bool TopAndLeadTowardPartnersHonours(bool& Done)
{
    if (NotrumpPlay() || TrumpsLed() || F.N != 0 || F.p(3) == 0 || F.p(2) >= kTen || F.d(2) >= kTen || F.d(4) == 0 || !PTW())
        return false;
    if (SideTrumpLen < 9 || F.Led() < kJack || F.d(1) <= F.W() || F.S != OpeningLd.Suit || !Adjacent()) return false;
    if (FindPartnerEntry(false) || !FindFreshSuitPartnerKQJ() || F.d(ChosenSuit, 1) == 0 || BidSeatChosenSuitLen() >= 5)
        return false;
    FollowUpLead.Suit = F.S;
    FollowUpLead.Seat = CurSeat;
    Top(Done);
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    SetDeclarerLeadPlan(F.Decl, ChosenSuit, false);
    return true;
}

bool MiddleSpotLed() { return F.Led() >= kFive && F.Led() <= kSeven; }

bool DiscardAgainstDeclarersOtherSuit(bool& Done)
{
    if (F.d(1) != 0 || NotrumpPlay() || !F.TAA || !PartnerTrumpsAndOneSuit(ChosenSuit)) return false;
    const i32 x = ChosenSuit;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuit != x) return false;
    if (PartnerSuitLen(true) > DummyTrumpLen() + 1) return false;
    const i32 c = ChosenSuit;
    if (!((F.d(c, 1) > kQueen && F.p(c, 1) > kQueen) || F.p(c, 2) == kKing) || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool LoneMasterWithLongTrumps(bool& Done)
{
    if (!Prefs.Advanced || F.N != 0 || F.W() >= kSeven || !LevelBelow('6') || F.d(1) != 0 || F.p(2) == 0 ||
        F.p(1) <= kQueen || NotrumpPlay() || SideTrumpLen <= 10 || !FindVoidSideSuit() || !FindLoneMasterSuit())
        return false;
    if (F.d(ChosenSuit, 4) != 0 || F.p(ChosenSuit, 4) != 0) return false;
    ChooseInChosen(Done);
    return true;
}

bool ShortFitWinnerBeforeTrumps(bool& Done)
{
    const i32 t = F.T;
    if (NotrumpPlay() || F.N != 2 || PlayedCountOf(t) != 0 || PlayedCountOf(OpeningLd.Suit) < 9 || SideTrumpLen != 9 ||
        F.p(t, 3) != kQueen || F.p(1) == 0 || F.d(1) != 0 || FindSuitToCash(F.S) != 0 || !PartnerAKOppositeQJx() ||
        !FindShortFitTopWinnerSuit())
        return false;
    const i32 c = ChosenSuit;
    if (F.b(c, 1) == 0 || F.b(c, 4) != 0 || CombinedChosenSuitLen() != 6) return false;
    if (F.p(t, PartnerTrumpCount()) >= F.b(t, 1)) return false;
    ChooseInChosen(Done);
    return true;
}

bool TopAceOfSuitBesideLongSuit()
{
    const i32 s = F.LS();
    return !NotrumpPlay() && LevelBelow('6') && F.N == 0 && !TrumpsLed() && F.d(1) == kAce && F.d(3) != 0 &&
           F.d(2) < kQueen && F.p(1) < kQueen && F.p(3) != 0 && SideTrumpHonourCount() == 5 && SideTrumpLen >= 9 &&
           s > 0 && s != F.T && SideDealtTopHonours(s, true) && !SideDealtTopHonours(s, false) && F.d(s, 5) != 0 &&
           F.d(F.T, 2) > kJack;
}

bool PlanningRules(bool& Done)
{
    const i32 d1 = F.d(1), d2 = F.d(2), d3 = F.d(3), p1 = F.p(1), w = F.W();
    if (LowWinnerFoundF && d1 > w && NotrumpPlay() && F.N == 0 && d3 == 0 && d1 > kNine && d1 < kKing) return Top(Done), true;
    if (LowWinnerFoundF && F.TAA && F.l(3) == 0 && p1 != 0 && !PTW() && PartnerTrumpsAndOneSuit(ChosenSuit) &&
        !F.DummyTrump() && TwoSuitsKQAndMaster())
        return Top(Done), true;
    if (!NotrumpPlay() && LowWinnerFoundF && d1 > w && F.N == 0 && F.p(3) != 0 && d3 != 0 && p1 < kJack && d2 < kJack &&
        F.d(F.T, 2) == 0 && Csl() >= 7)
        return Top(Done), true;
    if (TopWithFinessePlanned(Done)) return true;
    if (TopWhileTrumpsPlanned() || TopBesideDeclarersLongSingletonSuit()) return Top(Done), true;
    if (KingsSuitWithQueenOut(Done)) return true;
    if (TopOnOpeningLeadSuit()) return Top(Done), true;
    if (TopAndLeadTowardPartnersHonours(Done)) return true;
    if (F.N == 0 && MiddleSpotLed() && Csl() == 6 && d1 == kJack && d2 == kNine && F.d(4) == 0 && p1 == kKing &&
        F.p(2) == kTen && F.p(4) == 0)
        return SecondTopRecorded(Done), true;
    if (F.N == 0 && MiddleSpotLed() && Csl() == 6 && (d1 == kJack || d1 == kQueen) && F.d(4) == 0 && p1 == kKing &&
        F.p(4) == 0)
        return Top(Done), true;
    if (DiscardAgainstDeclarersOtherSuit(Done) || LoneMasterWithLongTrumps(Done) || ShortFitWinnerBeforeTrumps(Done))
        return true;
    if (F.N == 0 && w == kQueen && d1 == kKing && d2 == kJack) return Top(Done), true;
    if (F.N > 7 && w < kTen && d1 == kKing && F.l(6) == 0 && !RankAccountedFor(kAce) && !AreRanksEquivalent(kKing, p1) &&
        OppFirstBidByRHO())
        return Top(Done), true;
    if (TopAceOfSuitBesideLongSuit()) return Top(Done), true;
    return false;
}

} // namespace

void CompleteSecondCdLaterRules(bool& Done)
{
    if (RuffOrDiscardRules(Done) || MasterAndCoverRules(Done) || PlanningRules(Done)) return;
    CompleteSecondCdFinalRules(Done);
}

} // namespace kestrix::dummy_second
