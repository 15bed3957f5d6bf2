// The dummy second to play, its second stage: four plan rules tried first,
// then (after the low-card gate) the rules for a void dummy (a low ruff, a
// discard), for the side's short weak suit led, and for the declarer's
// short holdings. Every rule here ends the routine once it fires, whether
// its action found a card or not.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/following_services.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/second_rule_table.h"

namespace kestrix {

namespace {

using F = TDummySecondFacts;

using Act = SecondAct;

i32 DLen(i32 s) { return HeldCount(CurSeat, s); }
i32 PLen(const F& f, i32 s) { return HeldCount(f.Partner, s); }
bool UpToFive() { return ContractLevelChar() <= '5'; }
bool LsSet() { return IsSuit(DummyLongSuit()); }
// Fewer than n cards of the suit have been played.
bool PlayedFewerThan(i32 s, i32 n) { return PlayedRankOf(s, n) == 0; }

// The dummy's (D) and the declarer's (P) cards of the suit led, with the
// tests of them these rules share.
struct Led : DummySecondLedCards {
    bool DummyVoid() const { return DLen() == 0; }
    bool DummyHoldsTrumps() const { return SuitContract && HeldCount(CurSeat, f.Trump) > 0; }
    bool DeclarerHoldsTrumps() const { return SuitContract && HeldCount(f.Partner, f.Trump) > 0; }
    // The side's short weak suit is the one led.
    bool ShortWeakLed() const { return IsSuit(ShortWeakSuit) && ShortWeakSuit == f.LedSuit; }
    bool AcePlayed() const { return PlayedRankOf(f.LedSuit, 1) == kAce; }
    bool KingTopPlayed() const { return PlayedRankOf(f.LedSuit, 1) == kKing; }
    bool DeclarerWinning() const { return WinningCard.Seat == f.Partner; }
    bool DummyShorterInTrumps() const { return DummyTrumpLen() < BidSeatTrumpLen(); }
};

void SetPlan(i32 suit, bool hold)
{
    if (!hold) PlanHoldF = false;
    PlanSuits[0] = suit;
    PlanActiveF = true;
}

// ---- The four plan rules ----

Act TopAndRunLongSuitForRuffs(bool&, F& f)
{
    const Led l{f};
    const i32 ls = DummyLongSuit();
    if (!SuitContract || l.D(1) < kKing || !LsSet() || ls == f.LedSuit || OwnRank(ls, 2) < kJack) return Act::None;
    if (PLen(f, ls) != 0 || !PlayedFewerThan(ls, 7) || !PartnerTopIsMaster() || !l.DummyHoldsTrumps())
        return Act::None;
    if (!FindVoidSideSuit()) return Act::None;
    const i32 c = ChosenSuit;
    if (PLen(f, c) < 2 || FactsPartnerRank(f, c, 1) > kNine || !PlayedFewerThan(c, 5)) return Act::None;
    CurSuit = f.LedSuit;
    SetPlan(ls, false);
    return Act::Top;
}

Act CheapOnTrumpLeadAndRunLongSuit(bool&, F& f)
{
    const Led l{f};
    if (TrickMargin < 1 || !UpToFive() || !LowWinnerFoundF || f.PlayedByMe != 0 || !TrumpsLedIn(f)) return Act::None;
    if (!PartnerTopIsMaster() || l.DLen() < 4 || !PartnerMatchesLength()) return Act::None;
    if (!LastPartnerSideSingleton(CurSeat) || PartnerTopIsWinner(true)) return Act::None;
    const i32 c = ChosenSuit;
    if (c != DummyLongSuit() || HasMasterIn(c)) return Act::None;
    SetPlan(DummyLongSuit(), false);
    return Act::Cheapest;
}

Act TopUnderDeclarersTopHonours(bool&, F& f)
{
    const Led l{f};
    if (!PartnerTopIsMaster() || !SideDealtTopHonours(f.LedSuit, false) || !RankAccountedFor(kJack)) return Act::None;
    CurSuit = f.LedSuit;
    if (l.D(1) < kJack || !PartnerMatchesLength()) return Act::None;
    return DummyStartSuitLenOf(f.Trump) >= 3 ? Act::Top : Act::None;
}

Act NotrumpEightFitQueenOut(bool& Dc, F& f)
{
    const Led l{f};
    if (TrickMargin < 1 || SuitContract) return Act::None;
    if (!(l.D(1) == kAce || (l.D(1) == kKing && l.P(1) == kAce))) return Act::None;
    if (!FindEightFitQueenOut()) return Act::None;
    const i32 c = ChosenSuit;
    CurSuit = f.LedSuit;
    const bool slamPlan = CombinedSuitLen() <= 5 && l.P(1) >= kKing && f.PlayedByMe <= 2 && ContractLevelChar() == '6' &&
                          OwnRank(c, 1) == kAce && OwnRank(c, 2) == kNine && FactsPartnerRank(f, c, 1) == kKing && FactsPartnerRank(f, c, 2) == kJack &&
                          DLen(c) >= 4 && !RankAccountedForInChosen(kQueen) && !RankAccountedForInChosen(kTen) &&
                          CombinedSuitLenOf(c) == 8;
    CurSuit = f.LedSuit;
    if (!slamPlan) return Act::Follow;
    PlayLowInLedSuit(Dc);
    PlanRecFlag = true;
    return Act::Done;
}

// ---- After the gate: a void dummy ----

Act DiscardLongSuitKingInSlam(bool& Dc, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SlamContract() || !SuitContract || SideTrumpLen < 9 || !l.DummyVoid()) return Act::None;
    if (!PartnerTopIsMaster() || FactsPartnerRank(f, f.Trump, 3) != kQueen) return Act::None;
    if (!FindVoidSideSuit() || PLen(f, ChosenSuit) == 0 || !FindSideSuitPartnerVoid()) return Act::None;
    const i32 y = LongestSideLongSuit(true);
    if (!IsSuit(y) || OwnRank(y, 2) != kKing || DLen(y) != 2 || PLen(f, y) < 6) return Act::None;
    CurSuit = y;
    CurCardIdx = 2;
    Dc = true;
    return Act::Done;
}

Act LowRuffOfLedKingInSlam(bool& Dc, F& f)
{
    const Led l{f};
    if (!SuitContract || f.PlayedByMe != 0 || LedCardRank() != kKing || ContractLevelChar() != '6' || !l.DummyHoldsTrumps())
        return Act::None;
    if (OwnRank(f.Trump, CombinedSuitLenOf(f.Trump)) > kNine || !PartnerTopIsMaster() || !l.DummyVoid() || !f.MoreTrumps)
        return Act::None;
    if (!Prefs.Advanced || f.TrumpsCounted || l.PLen() < 3 || PartnerTopTwoAreWinners()) return Act::None;
    CurSuit = f.Trump;
    CurCardIdx = CountedSuitLen(true);
    Dc = true;
    return Act::Done;
}

Act DiscardWhileTrumpsAreOut(bool& Dc, F& f)
{
    const Led l{f};
    if (!SuitContract || !PartnerTopIsMaster() || !l.DummyVoid() || !f.MoreTrumps || f.TrumpsCounted) return Act::None;
    if (Prefs.Advanced && LhoShowedOutOfSuit()) return Act::None;
    if (!ChooseDiscard()) return Act::None;
    PlayChosenCard(Dc);
    return Act::Done;
}

Act DiscardUnderDeclarersMaster(bool& Dc, F& f)
{
    const Led l{f};
    if (!SuitContract || !PartnerTopIsMaster() || !l.DummyVoid() || !ChooseDiscard()) return Act::None;
    PlayChosenCard(Dc);
    return Act::Done;
}

// ---- The declarer's short holdings and the ace ----

Act FollowWithAceOverDeclarersVoid(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Basic || !SuitContract || !l.DummyHoldsTrumps() || !PlayedFewerThan(f.LedSuit, 4) || l.PLen() != 0)
        return Act::None;
    if (CombinedSuitLen() > 5 || BothOppsOutOfSuit() || !UpToFive()) return Act::None;
    return l.D(1) == kAce && l.D(2) <= kTen && !l.DeclarerWinning() ? Act::Follow : Act::None;
}

Act AceOverDeclarersShortLowCards(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !PlayedFewerThan(f.LedSuit, 4) || l.PLen() > 1 || l.P(1) > kTen) return Act::None;
    if (CombinedSuitLen() > 5 || !SuitContract || TrumpsLedIn(f)) return Act::None;
    if (BothOppsOutOfSuit() && !l.DeclarerHoldsTrumps()) return Act::None;
    return l.D(1) == kAce && !l.DeclarerWinning() ? Act::Top : Act::None;
}

Act AceOnKingInTheirAgreedSuit(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !SuitContract || f.PlayedByMe != 0 || LetterToSuit(OppAgreedSuit()) != f.LedSuit)
        return Act::None;
    if (!IsTrumpSideLongSuit() || !SolidTrumps || LedCardRank() != kKing || l.P(1) > kTen || l.DLen() > 2 || l.PLen() > 2)
        return Act::None;
    if (!UpToFive() || l.D(1) != kAce || SideTrumpLen < 9) return Act::None;
    // The plan for the side's long ace-king suit is part of this rule's test.
    return PlanAKSuitShortHand() ? Act::Top : Act::None;
}

Act AceOnJackInRhosShortWeakSuit(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !SuitContract || f.PlayedByMe != 0 || SideTrumpLen < 9 || LedCardRank() != kJack) return Act::None;
    if (!l.ShortWeakLed() || !l.DummyShorterInTrumps() || PartnerBeatsHighLead() || l.D(1) != kAce) return Act::None;
    if (!OppFirstBidByRHO() || !FindSharedSuitNoMaster()) return Act::None;
    const i32 c = ChosenSuit;
    if (FactsPartnerRank(f, c, 2) == 0 || FactsPartnerRank(f, c, 2) > kEight || DealtRankOf(c, 3) == 0) return Act::None;
    if (l.PLen() > 2 || !UpToFive() || !IsGameReached() || LetterToSuit(f.OppBid.Strain) != f.LedSuit) return Act::None;
    if (SideHCPOfCurSeat() > 24 || SideTrumpHonourCount() != 5) return Act::None;
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    if (second.By != ' ') return Act::None;
    SuitMemo = f.LedSuit;
    return Act::Top;
}

Act AceOnQueenWithPartnersAKDoubleton(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !SuitContract || f.PlayedByMe != 0 || LedCardRank() != kQueen) return Act::None;
    if (l.P(1) > kTen || l.PLen() < 2 || l.DLen() > 2 || CombinedSuitLen() != 4 || !UpToFive() || l.D(1) != kAce)
        return Act::None;
    if (SideTrumpLen != 8 || (OppFirstBidByRHO() && f.OppBid.Level == '4') || SolidTrumps) return Act::None;
    if (!SideDealtTopHonours(f.Trump, true)) return Act::None;
    CurSuit = f.LedSuit;
    if (!NoWinnersOutsideLedSuit(true) || !FindPartnerAKDoubletonDummyQ()) return Act::None;
    const i32 c = ChosenSuit;
    SetPlan(c, false);
    SetDeclarerLeadPlan(CurSeat, c, true);
    return Act::Top;
}

Act AceAndLeadTowardPartnersSingleton(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract || !Prefs.Advanced || ContractLevelChar() < '4' || f.PlayedByMe != 0 || LedCardRank() < kQueen) return Act::None;
    if (l.P(1) > kTen || CombinedSuitLen() > 5 || l.D(1) != kAce || l.D(2) > kTen) return Act::None;
    if (!LastPartnerSideSingleton(CurSeat)) return Act::None;
    const i32 c = ChosenSuit;
    if (c == f.LedSuit || c == f.Trump || OwnRank(c, 1) != kAce) return Act::None;
    if (SideTrumpLen > 7 || SideTrumpHonourCount() != 5) return Act::None;
    SetDeclarerLeadPlan(CurSeat, c, false);
    return Act::Top;
}

Act LateAceOnHighLead(bool&, F& f)
{
    const Led l{f};
    return f.PlayedByMe >= 6 && LedCardRank() >= kQueen && !PartnerTopIsMaster() && l.D(1) == kAce ? Act::Top : Act::None;
}

// ---- The side's short weak suit led ----

Act SlamAceInShortWeakSuit(bool&, F& f)
{
    const Led l{f};
    if (!SlamContract() || f.PlayedByMe > 2 || !l.ShortWeakLed() || l.P(1) > kJack) return Act::None;
    return l.D(1) == kAce && l.D(2) <= kQueen && !l.KingTopPlayed() ? Act::Top : Act::None;
}

Act QueenFromAceQueenInShortWeakSuit(bool& Dc, F& f)
{
    const Led l{f};
    if (!l.ShortWeakLed() || l.P(1) > kJack || l.D(1) != kAce || l.D(2) != kQueen || l.KingTopPlayed())
        return Act::None;
    return PlayLedCard(Dc, f, 2);
}

Act AceOverJackKeepingTheSuit(bool&, F& f)
{
    const Led l{f};
    if (ContractLevelChar() > '6' || !SuitContract || f.PlayedByMe != 0 || LedCardRank() != kJack || l.P(1) != kQueen) return Act::None;
    if (l.D(1) != kAce || l.D(2) != kTen || l.D(3) != kEight || !RankStillOut(kKing) || SideTrumpLen < 8) return Act::None;
    if (!l.ShortWeakLed() || !l.DummyShorterInTrumps() || !SolidTrumps) return Act::None;
    if (FindLongSuitPartnerWinner()) return Act::None;
    CurSuit = f.LedSuit;
    if (!FindKQJSuit(false)) return Act::None;
    const i32 c = ChosenSuit;
    if (PLen(f, c) != 1 || FactsPartnerRank(f, c, 1) != kAce) return Act::None;
    KeepSuit = f.LedSuit;
    return Act::Top;
}

Act SecondCardUnderDeclarersQueen(bool& Dc, F& f)
{
    const Led l{f};
    if (!SuitContract || f.PlayedByMe != 0 || LedCardRank() < kSeven || l.P(1) != kQueen || l.D(1) != kAce || l.DLen() < 2)
        return Act::None;
    if (!RankStillOut(kKing) || SideTrumpLen < 8 || !l.ShortWeakLed() || !l.DummyShorterInTrumps() || LedCardRank() >= l.D(1))
        return Act::None;
    return PlayLedCard(Dc, f, 2);
}

Act SlamCheapWithSingleHighTrump(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || ContractLevelChar() != '6' || f.PlayedByMe != 0 || !SuitContract || SideTrumpLen != 8 || !SolidTrumps)
        return Act::None;
    if (SideTrumpHonourCount() < 4 || !l.ShortWeakLed()) return Act::None;
    if (HeldCount(CurSeat, f.Trump) != 1 || OwnRank(f.Trump, 1) < kJack) return Act::None;
    CurSuit = f.LedSuit;
    if (PartnerBeatsHighLead() || !HasMasterCard()) return Act::None;
    return l.D(2) <= kJack && l.P(1) <= kJack && l.PLen() >= 3 ? Act::Cheapest : Act::None;
}

Act CheapOverLedKingWithAceJack(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !UpToFive() || LedCardRank() != kKing || !SuitContract || f.PlayedByMe != 0 || SideTrumpLen < 8)
        return Act::None;
    if (!l.ShortWeakLed() || !l.DummyShorterInTrumps()) return Act::None;
    if (l.D(1) != kAce || l.D(2) != kJack || l.DLen() < 3 || l.DLen() > 4) return Act::None;
    return l.PLen() == 2 && l.P(1) <= kNine ? Act::Cheapest : Act::None;
}

Act TopWithMasterInShortWeakSuit(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !SuitContract || f.PlayedByMe > 3 || SideTrumpLen < 8 || !l.ShortWeakLed()) return Act::None;
    if (!l.DummyShorterInTrumps() || LedCardRank() >= l.D(1)) return Act::None;
    const bool lowLeadIntoLhoSuit = !PlayedFewerThan(f.LedSuit, 1) && PlayedFewerThan(f.LedSuit, 2) &&
                                    l.P(1) == kQueen && l.PLen() >= 2 && l.DLen() >= 2 && LedCardRank() <= kSix &&
                                    OppFirstBidByLHO() && LetterToSuit(f.OppBid.Strain) == f.LedSuit;
    if (lowLeadIntoLhoSuit) return Act::None;
    CurSuit = f.LedSuit;
    if (PartnerBeatsHighLead()) return Act::None;
    return HasMasterCard() ? Act::Top : Act::None;
}

Act CheapKingDoubletonAceOut(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract || !LowWinnerFoundF || f.PlayedByMe != 0 || !l.ShortWeakLed()) return Act::None;
    if (l.DLen() > 2 || l.D(1) != kKing || l.D(2) > kTen || l.AcePlayed() || l.P(1) > kTen) return Act::None;
    return LedCardRank() >= kEight ? Act::Cheapest : Act::None;
}

Act TopOfShortHonourAceOut(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !LowWinnerFoundF || f.PlayedByMe > 3 || !l.ShortWeakLed() || l.DLen() > 2) return Act::None;
    if (l.D(1) < kJack || l.D(1) > kKing || l.D(2) > kTen || l.AcePlayed() || l.P(1) > kTen) return Act::None;
    const bool ok = !SuitContract || TrumpsLedIn(f) || l.PLen() > 0 || !l.DeclarerHoldsTrumps();
    return ok ? Act::Top : Act::None;
}

Act TopOverDeclarersSingleton(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract || LedCardRank() >= l.D(1) || SideTrumpLen < 8 || l.PLen() > 1) return Act::None;
    CurSuit = f.LedSuit;
    if (!HasMasterCard() || PartnerTopIsWinner(false)) return Act::None;
    return l.ShortWeakLed() && l.DeclarerHoldsTrumps() ? Act::Top : Act::None;
}

Act TopWhenTheyCanDefeatWithTwo(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract) return Act::None;
    if (!f.TrumpsCounted && !PlayedFewerThan(f.LedSuit, 8) && LhoShowedOutOfSuit()) return Act::None;
    CurSuit = f.LedSuit;
    if (!HasMasterCard() || SideTrumpLen > 8 || !l.ShortWeakLed() || l.D(2) > kTen || l.P(1) > kTen) return Act::None;
    if (!OppsDefeatWith(2, false)) return Act::None;
    CurSuit = f.LedSuit;
    return SharedSuitWithoutMaster() ? Act::Top : Act::None;
}

Act TopOverHighLeadBeforeDeclarersRuff(bool&, F& f)
{
    const Led l{f};
    if (LedCardRank() < kQueen || !SuitContract || l.PLen() > 1 || LedCardRank() >= l.D(1) || f.PlayedByMe > 3 || SideTrumpLen > 8)
        return Act::None;
    if (!l.ShortWeakLed() || !l.DeclarerHoldsTrumps()) return Act::None;
    CurSuit = f.LedSuit;
    if (OppsDefeatWith(1, false)) return Act::None;
    const bool queenIntoKing = f.PlayedByMe == 0 && LedCardRank() == kQueen && l.D(1) == kKing && l.P(1) <= kJack;
    return queenIntoKing ? Act::None : Act::Top;
}

Act TopAtTrickTwoWithTrumpHonoursOut(bool&, F& f)
{
    if (Prefs.Basic || !UpToFive() || !SuitContract || f.PlayedByMe != 1 || SideTrumpLen > 8) return Act::None;
    const Led l{f};
    if (!l.ShortWeakLed() || RankAccountedForInSuit(f.Trump, kQueen) || RankAccountedForInSuit(f.Trump, kAce))
        return Act::None;
    CurSuit = f.LedSuit;
    return OppsDefeatWith(3, false) ? Act::Top : Act::None;
}

// The closing rule: one of three cards, or the dummy's lowest.
bool ClosingRuleHolds(const F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !UpToFive() || !SuitContract || f.PlayedByMe > 3 || SideTrumpLen > 8) return false;
    if (!l.ShortWeakLed() || OwnRank(f.Trump, 3) == kQueen || l.D(1) == 0) return false;
    CurSuit = f.LedSuit;
    if (OppsDefeatWith(1, false)) return false;
    CurSuit = f.LedSuit;
    if (LedCardRank() == kKing && l.D(1) == kAce && l.P(1) <= kJack && l.D(2) <= kJack) return false;
    if (f.PlayedByMe == 0 && l.D(1) == kAce && l.D(2) <= kJack && l.PLen() <= 2 && l.P(1) <= kJack &&
        l.DeclarerHoldsTrumps())
        return false;
    if (f.PlayedByMe == 0 && l.D(1) == kAce && l.DLen() <= 2 && l.P(1) <= kJack && HeldCount(CurSeat, f.Trump) <= 1)
        return false;
    return true;
}

bool TopOfQueenSecondOrThird(const F& f)
{
    const Led l{f};
    return f.PlayedByMe == 0 && SuitContract && l.D(2) == kQueen && LedCardRank() < l.D(1) && l.DLen() <= 3 &&
           l.P(1) <= kJack && l.PLen() <= 2 && l.DeclarerHoldsTrumps();
}

// Low, planning the declarer's K-Q doubleton in the dummy's long suit.
bool LowWithDeclarersKQInLongSuit(bool& Dc, const F& f)
{
    const Led l{f};
    const i32 ls = DummyLongSuit();
    if (f.PlayedByMe != 0 || !SuitContract || l.D(1) < kKing || l.P(1) < kKing) return false;
    if (!LsSet() || ls == f.Trump || ls == f.LedSuit || OwnRank(ls, 1) > kTen) return false;
    if (PLen(f, ls) != 2 || FactsPartnerRank(f, ls, 1) != kKing || FactsPartnerRank(f, ls, 2) != kQueen || DummyTopIsMasterInSuit(ls)) return false;
    CurSuit = f.LedSuit;
    PlanSuits[0] = ls;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, ls, false);
    CurCardIdx = CountedSuitLen(true);
    Dc = true;
    return true;
}

bool TopOfKingDoubletonOverDeclarersLength(const F& f)
{
    const Led l{f};
    const i32 ls = DummyLongSuit();
    if (f.PlayedByMe != 0 || !SuitContract || l.D(1) < kKing || l.P(1) < kKing || l.DLen() > 2) return false;
    if (l.PLen() < 3 || l.P(2) > kTen || l.D(2) > kTen || HeldCount(CurSeat, f.Trump) < 3) return false;
    if (!LsSet() || ls == f.Trump || ls == f.LedSuit || HasMasterIn(ls)) return false;
    return !DummyTopIsMasterInSuit(ls);
}

Act ClosingCardInShortWeakSuit(bool& Dc, F& f)
{
    if (!ClosingRuleHolds(f)) return Act::None;
    CurSuit = f.LedSuit;
    if (TopOfQueenSecondOrThird(f)) {
        PlayTopCardDone(Dc);
    } else if (!LowWithDeclarersKQInLongSuit(Dc, f)) {
        CurSuit = f.LedSuit;
        if (TopOfKingDoubletonOverDeclarersLength(f)) {
            CurSuit = f.LedSuit;
            PlayTopCardDone(Dc);
        } else {
            CurSuit = f.LedSuit;
            ChooseLowestInCurSuit();
            Dc = true;
        }
    }
    UpdateTrickWinner();
    return Act::Done;
}

using Rule = SecondRule<F>;

constexpr Rule kOpeningRules[] = {
    TopAndRunLongSuitForRuffs,
    CheapOnTrumpLeadAndRunLongSuit,
    TopUnderDeclarersTopHonours,
    NotrumpEightFitQueenOut,
};

constexpr Rule kRuffRules[] = {
    DiscardLongSuitKingInSlam,        LowRuffOfLedKingInSlam,
    DiscardWhileTrumpsAreOut,         DiscardUnderDeclarersMaster,
    FollowWithAceOverDeclarersVoid,   AceOverDeclarersShortLowCards,
    AceOnKingInTheirAgreedSuit,       AceOnJackInRhosShortWeakSuit,
    AceOnQueenWithPartnersAKDoubleton, AceAndLeadTowardPartnersSingleton,
    LateAceOnHighLead,                SlamAceInShortWeakSuit,
    QueenFromAceQueenInShortWeakSuit, AceOverJackKeepingTheSuit,
    SecondCardUnderDeclarersQueen,    SlamCheapWithSingleHighTrump,
    CheapOverLedKingWithAceJack,      TopWithMasterInShortWeakSuit,
    CheapKingDoubletonAceOut,         TopOfShortHonourAceOut,
    TopOverDeclarersSingleton,        TopWhenTheyCanDefeatWithTwo,
    TopOverHighLeadBeforeDeclarersRuff, TopAtTrickTwoWithTrumpHonoursOut,
    ClosingCardInShortWeakSuit,
};

} // namespace

bool DummySecondOpeningRules(bool& Decided, TDummySecondFacts& f) { return RunSecondRules(kOpeningRules, Decided, f); }

bool DummySecondRuffRules(bool& Decided, TDummySecondFacts& f) { return RunSecondRules(kRuffRules, Decided, f); }

} // namespace kestrix
