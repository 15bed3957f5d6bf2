// The dummy second to play, the end of its first stage: the dummy holding
// the master of the suit led, the declarer's singleton honour under the
// dummy's top cards, holdings where one hand's cards touch the other's,
// the counted lengths of both hands, and the plans that go with them.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/dummy_holding_services.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_counts.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/second_hand/preempt_fit_tests.h"
#include "play/second_hand/second_rule_table.h"

namespace kestrix {

namespace {

using F = TDummySecondFacts;

using Act = SecondAct;

i32 PLen(const F& f, i32 s) { return IsSuit(s) ? HeldCount(f.Partner, s) : 0; }

// The dummy's (D) and the declarer's (P) cards of the suit led, with the
// tests of them these rules share.
struct Led : DummySecondLedCards {
    i32 Played(i32 k) const { return PlayedRankOf(f.LedSuit, k); }
    bool NotTrumps() const { return !TrumpsLedIn(f); }
    bool PartnerHoldsTrumps() const { return SuitContract && RankOf(f.Partner, f.Trump, 1) != 0; }
    // The declarer's top card is not just below the dummy's.
    bool NotJustBelow() const { return P(1) + 1 != D(1); }
};

bool LsSet() { return IsSuit(DummyLongSuit()); }
bool PlanIs(i32 seat, i32 suit) { return LeadPlan.DeclSeat == seat && LeadPlan.DeclSuit == suit; }
char FirstBidLevel(const TCallRec& c) { return c.Level >= '1' && c.Level <= '7' ? static_cast<char>(c.Level) : '0'; }

Act SlamAfterLeadDirectingDouble(bool&, F& f)
{
    const Led l{f};
    if (!LeadDirDbl || !SuitContract || f.TrumpsCounted || !SlamContract() || f.LedSuit != DummyLongSuit()) return Act::None;
    return !OneMoreTrickDefeats() || l.P(1) == 0 ? Act::Cheapest : Act::None;
}

Act DeclarerRuffsOverLho(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract || l.P(1) != 0 || !l.PartnerHoldsTrumps() || RhoOutOfSuit() || !LhoShowedOutOfSuit())
        return Act::None;
    return Act::Cheapest;
}

Act SecondInLongSuitForDeclarersRuffs(bool& Dc, F& f)
{
    const Led l{f};
    const i32 t = f.Trump;
    if (f.PlayedByMe > 2 || !SuitContract || Prefs.Basic || TrumpsLedIn(f) || !SolidTrumps || !LowWinnerFoundF)
        return Act::None;
    if (LedCardRank() > kTen || l.D(3) < kJack || f.LedSuit != DummyLongSuit() || TrickMargin < 1 || l.P(1) != 0 || l.Played(2) != 0)
        return Act::None;
    if (!HasMasterCard() || !(SlamContract() || OneMoreTrickDefeats())) return Act::None;
    if (PartnerRankIn(f, t, PartnerTrumpCount()) >= OwnRankChecked(t, 1)) return Act::None;
    CurSuit = f.LedSuit;
    if (!FindVoidSideSuit() || !HoldsAtLeast(f.Partner, ChosenSuit, 6)) return Act::None;
    return PlayLedCard(Dc, f, 2);
}

Act SlamSevenTrumpFitKingSecond(bool&, F& f)
{
    const Led l{f};
    const i32 t = f.Trump;
    if (!SuitContract || !Prefs.Advanced || f.PlayedByMe > 3 || ContractLevelChar() != '6') return Act::None;
    if (DealtRankOf(t, 3) != 0 || DealtRankOf(t, 1) < kQueen || !SolidTrumps || !RankAccountedForInSuit(t, kJack))
        return Act::None;
    if (SideTrumpLen != 7 || l.P(1) != 0 || l.D(2) != kKing || f.LedSuit != DummyLongSuit()) return Act::None;
    if (!IsSuit(OpeningLd.Suit) || OwnRankChecked(OpeningLd.Suit, 1) != 0) return Act::None;
    CurSuit = f.LedSuit;
    return ChooseLowestInCurSuit() != 0 ? Act::Cheapest : Act::None;
}

Act FollowWithMasterOverShortDeclarer(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Basic || LedCardRank() >= l.D(1) || LedCardRank() == kAce || TrickMargin < 1 || l.PLen() > 1 || !l.NotJustBelow())
        return Act::None;
    return HasMasterCard() && (SlamContract() || OneMoreTrickDefeats()) ? Act::Follow : Act::None;
}

Act HoldUpAfterTheirPreempt(bool&, F& f)
{
    if (!Prefs.Advanced || !SuitContract || f.TrumpsCounted || PartnerTopIsMaster() || !OppPreemptLeadSuitSixFit())
        return Act::None;
    PlanHoldF = true;
    return Act::Cheapest;
}

Act CheapWithPartnersAQSuitAfterPreempt(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Basic || !SuitContract || SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || f.PlayedByMe != 1)
        return Act::None;
    if (FirstBidLevel(f.OppBid) < '3' || LetterToSuit(f.OppBid.Strain) != f.LedSuit || f.LedSuit != OpeningLd.Suit)
        return Act::None;
    if (ContractLevelChar() > '5' || TrickMargin < 1 || l.PLen() > 1 || l.DLen() > 2 || !l.NotJustBelow() || !HasMasterCard())
        return Act::None;
    if (FirstBidLevel(f.SideBid) < '3' || LedCardRank() >= l.D(1) || !FindPartnerAQSuitDummyThree()) return Act::None;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = ChosenSuit;
    SuitPlanSet = true;
    return Act::Cheapest;
}

Act FollowWithMasterAfterHighBidding(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Basic || LedCardRank() == kAce || TrickMargin < 1 || l.PLen() > 1 || !l.NotJustBelow() || !HasMasterCard())
        return Act::None;
    return FirstBidLevel(f.SideBid) >= '3' && LedCardRank() < l.D(1) ? Act::Follow : Act::None;
}

Act SlamFollowOverDeclarersLowSingleton(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract || !f.TrumpsCounted || TrumpsLedIn(f) || TrickMargin < 1 || ContractLevelChar() != '6' || !HasMasterCard())
        return Act::None;
    if (l.PLen() != 1 || l.P(1) >= LedCardRank() || !l.NotJustBelow()) return Act::None;
    return OneMoreTrickDefeats() ? Act::Follow : Act::None;
}

Act SlamCheapWithMaster(bool&, F& f)
{
    const Led l{f};
    return TrickMargin >= 1 && SlamContract() && HasMasterCard() && l.PLen() <= 1 && l.NotJustBelow() ? Act::Cheapest
                                                                                              : Act::None;
}

Act CheapOverSingletonTwoBelow(bool&, F& f)
{
    const Led l{f};
    if (TrickMargin < 1 || l.P(1) + 1 == LedCardRank() || l.PLen() > 1 || l.P(1) + 2 != l.D(1)) return Act::None;
    const bool ruffs = LowWinnerFoundF && SuitContract && l.PartnerHoldsTrumps() && HasMasterCard() &&
                       (f.TrumpsCounted || !LhoShowedOutOfSuit());
    return ruffs ? Act::None : Act::Cheapest;
}

Act CheapKeepingDeclarersLongSuit(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Basic || !NotrumpPlay() || f.PlayedByMe != 0 || !HasMasterCard() || l.D(2) < kJack || l.DLen() > 2) return Act::None;
    if (!SideDealtTopHonours(f.LedSuit, false)) return Act::None;
    const i32 y = LongestSuit();
    if (!IsSuit(y) || CombinedSuitLenOf(y) < 8 || FindSuitToCash(f.LedSuit) != 0) return Act::None;
    if (PartnerRankIn(f, y, 2) != kKing || PartnerRankIn(f, y, 3) < kTen || OwnRankChecked(y, 1) < kTen || RankAccountedForInSuit(y, kQueen))
        return Act::None;
    return Act::Cheapest;
}

Act TopWithEquivalentsOverTheLead(bool&, F& f)
{
    const Led l{f};
    const bool open = NotrumpPlay() || f.TrumpsCounted || (SuitContract && l.Played(8) == 0 && !OppOutOfCurSuit());
    if (!open || !HasMasterCard() || l.DLen() < 2 || !PartnerMatchesLength()) return Act::None;
    const i32 n = CountedSuitLen(true);
    if (n < 1 || n > 13) return Act::None;
    const i32 card = l.D(n);
    return card > LedCardRank() && AreRanksEquivalent(l.D(1), card) ? Act::Top : Act::None;
}

Act TopOverDeclarersShortTopWithTrumpPlan(bool&, F& f)
{
    const Led l{f};
    const i32 t = f.Trump;
    if (l.D(2) < kQueen || TrumpsLedIn(f) || !DummySequenceAbovePartnerTop() || !SuitContract || SideTrumpLen != 9)
        return Act::None;
    if (f.PlayedByMe != 0 || ContractLevelChar() > '5' || !FindSuitUnderSixCombined(true)) return Act::None;
    const i32 c = ChosenSuit;
    if (PartnerRankIn(f, c, 1) > kNine || OwnRankChecked(c, 1) != kQueen || OwnRankChecked(c, 2) != kTen || DummyLongSuit() != t) return Act::None;
    if (OwnHeldCount(t) < 4 || OwnRankChecked(t, 1) < kQueen || OwnRankChecked(t, 3) < kTen || PartnerRankIn(f, t, 2) > kNine) return Act::None;
    return !RankAccountedForInSuit(t, kKing) && RankAccountedForInSuit(t, kAce) ? Act::Top : Act::None;
}

Act KingSecondOnTop(bool&, F& f)
{
    const Led l{f};
    if (l.D(2) != kKing) return Act::None;
    const bool any = TrumpsLedIn(f) || l.Played(2) != 0 || l.P(1) != kJack || RankAccountedFor(kQueen) ||
                     (l.PLen() <= 1 && (FindSuitToCash(f.LedSuit) == 0 || CombinedSuitLen() >= 7));
    return any ? Act::Top : Act::None;
}

Act CheapWithAceOverKingAndLongSuitPlan(bool&, F& f)
{
    const Led l{f};
    const i32 t = f.Trump, ls = DummyLongSuit();
    if (!SuitContract || SideTrumpHonourCount() != 5 || ContractLevelChar() > '5') return Act::None;
    if (l.D(1) != kAce || l.DLen() < 2 || l.P(1) != kKing || l.PLen() < 2 || !PartnerSameLenInSuit()) return Act::None;
    if (f.PlayedByMe != 0 || !IsSuit(ls) || ls == t || ls == f.LedSuit || OwnHeldCount(ls) < 5 || PLen(f, ls) > 1)
        return Act::None;
    if (PartnerRankIn(f, ls, 1) > kQueen || OwnRankChecked(ls, 1) > kQueen) return Act::None;
    const i32 cash = FindSuitToCash(t);
    if (!IsSuit(cash) || cash == f.LedSuit || OwnRankChecked(t, 1) != kAce || FindVoidSideSuit() || FindPartnerEntry(false))
        return Act::None;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ls;
    LeadPlan.DeclMark = true;
    PlanHoldF = false;
    PlanSuits[0] = ls;
    PlanActiveF = true;
    return Act::Cheapest;
}

Act CheapWithDeclarersAQDoubleton(bool&, F& f)
{
    const Led l{f};
    const i32 t = f.Trump, ls = DummyLongSuit();
    if (f.PlayedByMe != 0 || !SuitContract || SideTrumpLen != 9 || TrumpsLedIn(f)) return Act::None;
    if (l.D(1) < kKing || l.DLen() != 3 || l.D(2) > kTen || l.P(1) < kKing || l.P(2) > kTen || !PartnerSameLenInSuit())
        return Act::None;
    if (!IsSuit(ls) || ls == t || OwnRankChecked(ls, 1) > kJack || OwnHeldCount(ls) < 4 || SideDealtTopHonours(ls, true)) return Act::None;
    if (ContractLevelChar() > '5' || TrickMargin < 1 || SolidTrumps || OwnHeldCount(t) != 3 || OwnRankChecked(t, 1) > kNine) return Act::None;
    if (SideTrumpHonourCount() != 4 || FindSuitToCash(f.LedSuit) != 0 || RankAccountedForInSuit(t, kKing))
        return Act::None;
    if (!FindAQDoubleton(true)) return Act::None;
    const i32 c = ChosenSuit;
    return OwnRankChecked(c, 1) <= kJack && CombinedSuitLenOf(c) == 5 ? Act::Cheapest : Act::None;
}

Act CheapWhileLongSuitPlanRuns(bool&, F& f)
{
    const Led l{f};
    const i32 t = f.Trump, ls = DummyLongSuit();
    if (l.D(1) != kAce || l.DLen() < 2 || l.P(1) != kKing || l.PLen() < 2 || !PartnerSameLenInSuit()) return Act::None;
    if (!SuitContract || TrumpsLedIn(f) || !IsSuit(ls) || ls == t || ls == f.LedSuit || PartnerRankIn(f, ls, 1) != 0)
        return Act::None;
    if (PlayedRankOf(ls, 1) < kKing || OwnRankChecked(ls, 1) < kKing || OwnHeldCount(ls) < 4 || OwnRankChecked(ls, 3) < kNine || !OppsHoldTrumpCount(1))
        return Act::None;
    if (PlanSuits[0] != ls || !PlanActiveF || !PlanIs(CurSeat, ls) || LeadPlan.DeclMark) return Act::None;
    return Act::Cheapest;
}

Act CheapUnderLedAce(bool&, F&) { return LedCardRank() == kAce ? Act::Cheapest : Act::None; }

Act CheapOverDeclarersSingletonHonour(bool&, F& f)
{
    const Led l{f};
    if (l.PLen() != 1) return Act::None;
    if (l.P(1) == kKing && l.D(1) == kAce) return Act::Cheapest;
    if (l.P(1) == kQueen && l.D(1) == kAce && l.D(2) == kKing) return Act::Cheapest;
    if (l.P(1) == kJack && l.D(1) == kAce && l.D(2) == kKing && l.D(3) == kQueen) return Act::Cheapest;
    return Act::None;
}

Act CheapAceOverShortDeclarerInTenCardSuit(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 1 || !NotrumpPlay() || !LsSet() || !DummyLongestSuitHasTenCards()) return Act::None;
    return l.PLen() == 1 && l.P(1) <= kTen && l.D(1) == kAce && l.DLen() >= 2 ? Act::Cheapest : Act::None;
}

Act CheapAceInTheirFourLevelSuit(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe > 4 || !SuitContract || f.TrumpsCounted || PlayedRankOf(f.Trump, 1) != 0 || ContractLevelChar() != '5')
        return Act::None;
    if (FirstBidLevel(f.OppBid) != '4' || !OppsFirstBidThreePlus() || SideTrumpHonourCount() != 5) return Act::None;
    if (PartnerTopIsWinner(false) || l.D(1) != kAce || LetterToSuit(f.OppBid.Strain) != f.LedSuit || l.P(1) != 0)
        return Act::None;
    if (CombinedSuitLen() < 5 || IsBlankCallLetter(SideOvercaller()) || !LhoOutOfSuit()) return Act::None;
    return Act::Cheapest;
}

// The first trick began with a queen and its third card was a king.
bool TrickOneQueenThenKing()
{
    return AllTricks.Tricks[1][1].Rank == kQueen && AllTricks.Tricks[1][3].Rank == kKing;
}

Act CheapAceLateAfterQueenLead(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe < 1 || f.PlayedByMe > 4 || l.P(1) != 0 || l.D(1) != kAce || l.D(2) == 0 || l.D(2) > kNine)
        return Act::None;
    if (!NotrumpPlay() || l.Played(8) == 0 || l.Played(2) != kQueen || ContractLevelChar() > '3' || CombinedSuitLen() > 7) return Act::None;
    return TrickOneQueenThenKing() ? Act::Cheapest : Act::None;
}

Act AceOverShortLowDeclarer(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe < 1 || l.PLen() > 1 || l.P(1) > kTen || l.D(1) != kAce) return Act::None;
    const bool any = SuitContract || l.Played(6) != 0 || l.Played(3) >= kTen || ContractLevelChar() >= '3' || l.D(2) >= kTen ||
                     CombinedSuitLen() >= 8;
    return any ? Act::Top : Act::None;
}

Act TenOverDeclarersAQJ(bool&, F& f)
{
    const Led l{f};
    return l.D(1) == kTen && l.P(1) == kAce && l.P(2) == kQueen && l.P(3) == kJack && LedCardRank() < kTen ? Act::Top
                                                                                                  : Act::None;
}

Act SlamJackWithPartnersAKDoubleton(bool& Dc, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || !SlamContract() || f.PlayedByMe != 0 || !NotrumpPlay() || !LowWinnerFoundF || l.P(3) != kQueen) return Act::None;
    if (l.D(1) != kJack || l.DLen() < 2 || FindSuitToCash(f.LedSuit) != 0 || !FindKQxSuit()) return Act::None;
    const i32 c = ChosenSuit;
    if (c == f.LedSuit || c != DummyLongSuit() || PartnerRankIn(f, c, 1) != kJack || PLen(f, c) < 2 || OwnHeldCount(c) < 4) return Act::None;
    if (!HasPartnerAKDoubletonSuit()) return Act::None;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Dc);
    if (CurCardIdx == 2) MarkSuitForSide();
    return Act::Done;
}

// The dummy's ten under the declarer's ace and jack or queen: the ten, or
// another card by the first of the replacements that holds.
Act TenUnderDeclarersAce(bool& Dc, F& f)
{
    const Led l{f};
    const i32 t = f.Trump, ls = DummyLongSuit();
    if (l.D(2) != kTen || l.P(1) != kAce || l.P(2) < kJack || !(f.TrumpsCounted || l.Played(6) == 0)) return Act::None;
    CurSuit = f.LedSuit;
    Dc = true;
    CurCardIdx = 2;
    const i32 trumpSlot = BidSeatTrumpLen();
    if (ContractLevelChar() <= '5' && TrumpsLedIn(f) && DealtRankOf(t, 4) == 0 && ls != t && PlanIs(CurSeat, ls) &&
        LeadPlan.DeclMark && PartnerTopIsWinner(false) && l.D(trumpSlot) < l.P(1) && PLen(f, ls) != 0 &&
        SideTrumpLen >= 9 && SideTrumpHonourCount() == 5 && !OppOutOfSuitOf(ls)) {
        CurCardIdx = trumpSlot;
    } else if (ContractLevelChar() <= '5' && NotrumpPlay() && l.Played(2) == 0 && DealtRankOf(f.LedSuit, 3) != 0 && IsSuit(ls) &&
               ls != f.LedSuit && OwnHeldCount(ls) >= 5 && l.P(2) == kKing && RankStillOut(kQueen) && PartnerRankIn(f, ls, 1) >= kNine &&
               OwnRankChecked(ls, 4) >= kNine && !RankAccountedForInSuit(ls, kAce) && FindSuitToCash(ls) == 0) {
        CurSuit = f.LedSuit;
        PlayLowInLedSuit(Dc);
    } else if (l.Played(2) == 0 && DealtRankOf(f.LedSuit, 3) == 0 && (l.P(2) == l.D(2) + 1 || l.P(2) == l.D(2) - 1) &&
               RankStillOut(kKing)) {
        CurSuit = f.LedSuit;
        PlayLowInLedSuit(Dc);
    }
    CurSuit = f.LedSuit;
    UpdateTrickWinner();
    return Act::Done;
}

Act UnderDeclarersAceSequence(bool&, F& f)
{
    const Led l{f};
    const i32 t = f.Trump, ls = DummyLongSuit();
    if (PartnerTopSequenceLow() != l.D(1) + 1 || l.P(1) != kAce || l.PLen() <= CountedSuitLen(true)) return Act::None;
    // A slam where the declarer's long trumps are the dummy's.
    if (f.PlayedByMe == 0 && SuitContract && SlamContract() && l.P(2) == kKing && l.D(1) == kQueen && l.DLen() <= 2 &&
        ls == t && PLen(f, t) == 1 && OwnHeldCount(t) >= 7 && LongestSuitLen() == 6 && PLen(f, LongestSuit()) <= 6 &&
        OwnHeldCount(LongestSuit()) == 0) {
        LeadPlan.DeclSeat = f.Partner;
        LeadPlan.DeclSuit = t;
        return Act::Cheapest;
    }
    CurSuit = f.LedSuit;
    if (l.D(1) >= kQueen && l.DLen() >= 2 && l.P(2) >= kQueen) {
        const i32 x = FindSuitToCash(f.LedSuit);
        if (IsSuit(x) && SideDealtTopHonours(x, false) && PLen(f, x) == 1 && PartnerRankIn(f, x, 1) >= kQueen &&
            PlayedRankOf(x, 1) == 0 && FindSuitToCash(x) == f.LedSuit && (NotrumpPlay() || !HoldsTopTrump(false)))
            return Act::Cheapest;
    }
    CurSuit = f.LedSuit;
    if (Prefs.Advanced && NotrumpPlay() && f.PlayedByMe == 0 && TrickMargin == 0 && l.P(2) >= kQueen && ContractLevelChar() == '3' &&
        IsSuit(ls) && ls != f.LedSuit && SideSuitLenOf(ls) == 7 && PartnerRankIn(f, ls, 1) == kAce && PLen(f, ls) <= 3 &&
        OwnRankChecked(ls, 1) == kQueen && OwnRankChecked(ls, 2) <= kNine && PartnerRankIn(f, ls, 2) <= kNine && !RankAccountedForInSuit(ls, kKing) &&
        FindMarkedHonourSuit() == 0 && !FindOtherSideAKQSuit()) {
        LeadPlan.DeclSeat = f.Partner;
        LeadPlan.DeclSuit = ls;
        LeadPlan.DeclMark = true;
        return Act::Cheapest;
    }
    CurSuit = f.LedSuit;
    if (f.PlayedByMe == 0 && SuitContract && TrumpsLedIn(f) && TrickMargin == 0 && SideTrumpHonourCount() == 5 &&
        ContractLevelChar() <= '5' && FindPartnerAKxSuit())
        return Act::Cheapest;
    return Act::Top;
}

Act CheapKingOverDeclarersAce(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || l.D(1) != kKing || l.D(2) == 0 || l.D(2) == kQueen || l.D(2) < kTen) return Act::None;
    return l.P(1) == kAce && l.P(2) >= kTen && CountedSuitLen(true) < BidSeatCurSuitLen() ? Act::Cheapest : Act::None;
}

Act CheapWhileDrawingSolidTrumps(bool&, F& f)
{
    if (!SuitContract || !TrumpsLedIn(f) || !SolidTrumpsAKQ() || SideTrumpHonourCount() < 5 || SideTrumpLen < 9)
        return Act::None;
    return DummyTrumpLen() < BidSeatTrumpLen() && PlanEstablishLongAceSuit() ? Act::Cheapest : Act::None;
}

Act CheapInSevenCardFitAtThreeNotrump(bool&, F& f)
{
    const Led l{f};
    if (!NotrumpPlay() || l.D(1) < kKing || l.Played(2) != 0 || l.D(2) == 0 || l.D(2) == kQueen || DealtRankOf(f.LedSuit, 3) != 0)
        return Act::None;
    if (l.P(1) < kKing || l.P(2) != kJack || CombinedSuitLen() != 7 || !RankStillOut(kQueen) || ContractLevelChar() != '3') return Act::None;
    return CountSideSureTricks() == 7 && PartnerEntryOutsideSuit(false) ? Act::Cheapest : Act::None;
}

Act KingOverDeclarersAceLonger(bool& Dc, F& f)
{
    const Led l{f};
    if (l.D(1) != kKing || l.D(2) == 0 || l.D(2) == kQueen || l.P(1) != kAce) return Act::None;
    if (CountedSuitLen(true) >= PartnerSuitLenCounted(false) || l.P(2) == kJack) return Act::None;
    CurSuit = f.LedSuit;
    PlayTopCardDone(Dc);
    CurSuit = f.LedSuit;
    if ((f.TrumpsCounted || NotrumpPlay()) && TrickMargin >= 2 && l.DLen() == 2 && CountedSuitLen(true) < BidSeatCurSuitLen() &&
        FindVoidSideSuit() && PartnerTopIsWinner(true)) {
        const i32 cash = FindSuitToCash(f.LedSuit);
        if (IsSuit(cash) && PLen(f, cash) != 0) {
            LeadPlan.DeclSeat = CurSeat;
            LeadPlan.DeclSuit = f.LedSuit;
            LeadPlan.DeclMark = false;
        }
    }
    CurSuit = f.LedSuit;
    return Act::Done;
}

// Both hands' top cards are high and both hold the suit as counted.
bool TopsOverLowSecondCards(const Led& l)
{
    return l.D(1) >= kKing && l.P(1) >= kKing && l.P(2) < LedCardRank() && l.D(2) < LedCardRank() && HeldMatchesCountedThreePlus();
}

Act TopWithSingletonKingPlan(bool& Dc, F& f)
{
    const Led l{f};
    if (!SuitContract || Prefs.Basic || f.PlayedByMe != 0 || !IsBlankCallLetter(f.OppBid.By)) return Act::None;
    if (BidSeatTrumpLen() >= DummyTrumpLen()) return Act::None;
    CurSuit = f.LedSuit;
    if (!TopsOverLowSecondCards(l) || !FindSideSingleton()) return Act::None;
    const i32 c = ChosenSuit;
    if (c == f.LedSuit || OwnRankChecked(c, 1) > kKing || PLen(f, c) != 2 || PartnerRankIn(f, c, 1) != kKing) return Act::None;
    CurSuit = f.LedSuit;
    PlayTopCardDone(Dc);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = c;
    LeadPlan.DeclMark = true;
    return Act::Done;
}

Act CheapWithDummysLongerTrumps(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract || !Prefs.Advanced || f.PlayedByMe != 0 || BidSeatTrumpLen() >= DummyTrumpLen()) return Act::None;
    CurSuit = f.LedSuit;
    return TopsOverLowSecondCards(l) ? Act::Cheapest : Act::None;
}

Act CheapWithTrumpPlanForDeclarer(bool&, F& f)
{
    const Led l{f};
    const i32 t = f.Trump, ls = DummyLongSuit();
    if (!SuitContract || TrumpsLedIn(f) || SideTrumpLen != 9 || TrickMargin != 0 || !Prefs.Advanced) return Act::None;
    if (HasPartnerAKDoubletonSuit() || f.PlayedByMe != 0 || DummyTrumpLen() >= BidSeatTrumpLen()) return Act::None;
    CurSuit = f.LedSuit;
    if (!TopsOverLowSecondCards(l) || ContractLevelChar() > '5' || !IsSuit(ls)) return Act::None;
    if (OwnRankChecked(ls, 1) < kKing || OwnRankChecked(ls, 2) != kNine || OwnHeldCount(ls) < 5 || PLen(f, ls) != 3 || PartnerRankIn(f, ls, 2) != kTen)
        return Act::None;
    if (RankAccountedForInSuit(ls, kQueen) || RankAccountedForInSuit(ls, kJack) || SolidTrumps) return Act::None;
    if (DealtRankOf(t, 2) < kTen || PartnerRankIn(f, t, 2) > kTen || PartnerRankIn(f, t, 1) < kQueen) return Act::None;
    if (!PartnerLacksMasterOutside(f.LedSuit, false)) return Act::None;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclMark = false;
    return Act::Cheapest;
}

Act TopWhenPartnerHasNoOtherMasters(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || f.PlayedByMe != 0 || !(NotrumpPlay() || f.TrumpsCounted) || l.D(1) < kKing || l.P(1) < kKing)
        return Act::None;
    return PartnerNoMastersOutsideLongSuit() ? Act::Top : Act::None;
}

Act SecondUnderDeclarersAceJack(bool& Dc, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || l.P(1) != kAce || l.P(2) < kJack || l.PLen() < 3 || l.D(1) < kJack || l.DLen() < 2)
        return Act::None;
    if (LedCardRank() < kFour || LedCardRank() > kTen || !RankStillOut(kKing)) return Act::None;
    return l.D(1) <= LedCardRank() || LedCardRank() <= kNine ? PlayLedCard(Dc, f, 2) : Act::None;
}

Act TopOfHonourUnderDeclarersLongSuit(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Basic || l.P(1) != kAce || (l.D(1) != kJack && l.D(1) != kQueen) || (l.P(2) != kJack && l.P(2) != kQueen))
        return Act::None;
    if (l.Played(1) == kKing) return Act::None;
    const bool open = NotrumpPlay() || f.TrumpsCounted || l.Played(8) == 0;
    return open && l.PLen() >= 6 ? Act::Top : Act::None;
}

Act UnblockUnderDeclarersMaster(bool&, F& f)
{
    const Led l{f};
    if (!PartnerTopIsMaster() || f.LedSuit == f.HonourBidSuit || l.PLen() < 2 || l.P(1) != l.D(1) + 2) return Act::None;
    if (AreRanksEquivalent(l.D(1), l.P(2)) && l.DLen() != 1) return Act::None;
    if (RankAccountedFor(l.D(1) + 1)) return Act::None;
    return NotrumpPlay() || f.TrumpsCounted || !LhoShowedOutOfSuit() ? Act::Top : Act::None;
}

Act TopWithTrumpTouches(bool&, F& f)
{
    if (!Prefs.Advanced || !SuitContract || TrickMargin < 1 || !OneMoreTrickDefeats() || !LowWinnerFoundF || !IsTrumpSideLongSuit())
        return Act::None;
    if (f.TrumpsCounted || PlayedRankOf(f.Trump, 2) != 0 || !PartnerTopIsMaster()) return Act::None;
    CurSuit = f.LedSuit;
    if (!HasMasterCard() || SideTrumpLen > 8) return Act::None;
    return TrumpIsSecondTouchSuit() || PartnerAKJxTrumpsQueenOut() ? Act::Top : Act::None;
}

Act UnblockUnderDeclarersLongMaster(bool&, F& f)
{
    const Led l{f};
    if (!Prefs.Advanced || TrumpsLedIn(f) || f.LedSuit == f.HonourBidSuit || !PartnerTopIsMaster()) return Act::None;
    if (l.D(1) != l.P(1) - 1 || l.DLen() > 2 || l.PLen() < 3) return Act::None;
    CurSuit = f.LedSuit;
    if (!IsCurSuitSideLong() && !IsSolidMidFitSuit()) return Act::None;
    if (l.D(1) == kKing && l.D(2) >= kTen && CountSideNinesUp(f.LedSuit) == 5 && RankStillOut(kQueen)) return Act::None;
    return Act::Top;
}

Act CheapKingAfterQueenLeadIntoRhoBid(bool&, F& f)
{
    const Led l{f};
    if (!SuitContract || TrumpsLedIn(f)) return Act::None;
    const bool early = f.PlayedByMe == 0 && l.PLen() == 1 && l.DLen() >= 4 && !PartnerTopIsWinner(false);
    const bool late = f.PlayedByMe >= 1 && l.P(1) == 0 && l.PartnerHoldsTrumps() && RankStillOut(kAce);
    if (!early && !late) return Act::None;
    if (!SolidTrumps || SideTrumpLen < 9 || OpeningLd.Rank != kQueen || OpeningLd.Suit != f.LedSuit) return Act::None;
    return OppFirstBidByRHO() && l.D(1) == kKing && l.D(2) <= kNine ? Act::Cheapest : Act::None;
}

using Rule = SecondRule<F>;
constexpr Rule kRules[] = {
    SlamAfterLeadDirectingDouble,       DeclarerRuffsOverLho,
    SecondInLongSuitForDeclarersRuffs,  SlamSevenTrumpFitKingSecond,
    FollowWithMasterOverShortDeclarer,  HoldUpAfterTheirPreempt,
    CheapWithPartnersAQSuitAfterPreempt, FollowWithMasterAfterHighBidding,
    SlamFollowOverDeclarersLowSingleton, SlamCheapWithMaster,
    CheapOverSingletonTwoBelow,         CheapKeepingDeclarersLongSuit,
    TopWithEquivalentsOverTheLead,      TopOverDeclarersShortTopWithTrumpPlan,
    KingSecondOnTop,                    CheapWithAceOverKingAndLongSuitPlan,
    CheapWithDeclarersAQDoubleton,      CheapWhileLongSuitPlanRuns,
    CheapUnderLedAce,                   CheapOverDeclarersSingletonHonour,
    CheapAceOverShortDeclarerInTenCardSuit, CheapAceInTheirFourLevelSuit,
    CheapAceLateAfterQueenLead,         AceOverShortLowDeclarer,
    TenOverDeclarersAQJ,                SlamJackWithPartnersAKDoubleton,
    TenUnderDeclarersAce,               UnderDeclarersAceSequence,
    CheapKingOverDeclarersAce,          CheapWhileDrawingSolidTrumps,
    CheapInSevenCardFitAtThreeNotrump,  KingOverDeclarersAceLonger,
    TopWithSingletonKingPlan,           CheapWithDummysLongerTrumps,
    CheapWithTrumpPlanForDeclarer,      TopWhenPartnerHasNoOtherMasters,
    SecondUnderDeclarersAceJack,        TopOfHonourUnderDeclarersLongSuit,
    UnblockUnderDeclarersMaster,        TopWithTrumpTouches,
    UnblockUnderDeclarersLongMaster,    CheapKingAfterQueenLeadIntoRhoBid,
};

} // namespace

bool DummySecondMasterRules(bool& Decided, TDummySecondFacts& f)
{
    return RunSecondRules(kRules, Decided, f);
}

} // namespace kestrix
