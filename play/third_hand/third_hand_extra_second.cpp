// Dummy's extra third-hand rules, second group: dummy's top card equal to
// the declarer's, the slam and trump plans, the equal-top-card group and
// the late finesses.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/one_honour_played_by_opps.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

using namespace third_extra;

namespace {

using F = ThirdHandExtraFacts;

bool HoldsTwoLed(const F& f) { return D(f.LedSuit, 2) != 0; }

bool WinAsTenFromAceTenNine(bool& Done, const F& f)
{
    const i32 t = f.Trump, s = CurSuit;
    if (!SuitContract) return false;
    if (Pl(t, 4) != 0 && (Pl(t, 5) != 0 || Pl(t, 1) >= kTen)) return false;
    if (s != t || Dealt(s, 1) != kAce || Dealt(s, 2) != kTen || Dealt(s, 3) != kNine || Dealt(s, 4) != 0) return false;
    if (P(f, s, 1) >= kTen || WinningRank() >= kJack || IsTrumpSideLongSuit()) return false;
    return CardAsWinner(Done, 3);
}

bool CheapAndPlanFromDealtKing(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (SuitContract || TrickMargin <= 0 || ContractLevel() >= 6 || WinningRank() < kNine || D(f.LedSuit, 3) == 0) return false;
    if (!DeclWinning(f) || !LowWinnerFoundF || PartnerWinsTrick() || Pl(s, 7) != 0) return false;
    if (Pl(s, 3) != kNine || Pl(s, 1) >= kAce || Dealt(s, 1) != kKing || Dealt(s, 2) < kNine) return false;
    if (P(f, s, 1) != 0 || OppsDefeatWith(1, false)) return false;
    Cheapest(Done);
    PlanSuits[0] = CurSuit;
    return true;
}

// Dummy's top card of CurSuit is as good as the card led.
bool TopEqualsCardLed() { return AreRanksEquivalent(D(CurSuit, 1), LedCardRank()); }

bool TopCardQuietlyAfterRuff(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!SuitContract || !HoldsTwoLed(f) || ContractTrickInKingSuit() || !TopEqualsCardLed()) return false;
    if (!AreRanksEquivalent(P(f, s, 1), D(s, 1)) || !AreRanksEquivalent(D(s, 1), D(s, 2))) return false;
    if (WinningCard.Suit != f.Trump || f.LedSuit == f.Trump) return false;
    if (SeenInCurSuit() < 12 || D(s, BidSeatCurSuitLen()) >= P(f, s, 3) || !PartnerMatchesLength() ||
        !PartnerLacksMasterOutside(s, false))
        return false;
    return CardQuietly(Done, 1);
}

bool FollowAndPlanSlamLongSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump, l = DummyShape.LongSuit;
    if (ContractLevel() < 6 || !SuitContract || CurSuit != t || SideTrumpLen < 10 || !f.TrumpsCounted) return false;
    if (D(CurSuit, 2) == 0 || ContractTrickInKingSuit() || !HoldsTopTrump(false)) return false;
    if (l == 0 || l == t || DummyStartSuitLenOf(l) < 5 || P(f, l, 1) != 0) return false;
    if (SideSuitLenOf(l) > PartnerTrumpCount() || !FindVoidSideSuit() || P(f, ChosenSuit, 1) == 0) return false;
    if (PartnerTopIsWinner(true) || SideSuitLenOf(ChosenSuit) > BidSeatTrumpLen() - 1) return false;
    Follow(Done);
    PlanSuits[0] = l;
    PlanActiveF = true;
    return true;
}

bool FollowWhileRuffingPlanRuns(bool& Done, const F& f)
{
    if (!SuitContract || !HoldsTwoLed(f) || ContractTrickInKingSuit() || !HoldsTopTrump(false)) return false;
    if (FindSuitToCash(CurSuit) == 0 || WinningCard.Suit != f.LedSuit || LhoOutOfSuit() || !f.TrumpsCounted) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 c = ChosenSuit;
    if (PlanSuits[0] != c || !PlanActiveF) return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != c || !LeadPlan.DeclMark) return false;
    if (D(c, 1) < kJack || HasMasterIn(c) || BidSeatChosenSuitLen() != 2 || PlayedCountChosen() != 10) return false;
    if (!OneHonourPlayedByOpps()) return false;
    return Follow(Done);
}

bool FollowDoubletonUnderDeclarersMaster(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!NtOrCounted(f) || !HoldsTwoLed(f) || ContractTrickInKingSuit() || !DeclWinning(f)) return false;
    if (!TopEqualsCardLed() || !PartnerWinsTrick() || !HasMasterCard()) return false;
    if (D(s, 3) != 0 || D(s, 2) >= P(f, s, 2)) return false;
    if (!HasMasterInOtherSideSuit(true, true) || D(ChosenSuit, 1) != 0) return false;
    return Follow(Done);
}

bool FollowDoubletonEqualToDeclarersThird(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!NtOrCounted(f) || !HasMasterCard() || D(s, 2) == 0 || D(s, 3) != 0) return false;
    if (!AreRanksEquivalent(D(s, 1), P(f, s, 3))) return false;
    return Follow(Done);
}

bool FollowWhenRuffingSuitOpen(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!SuitContract || !HoldsTwoLed(f) || ContractLevel() >= 6 || f.TrumpsCounted || f.LedSuit == f.Trump) return false;
    if (!PartnerTopIsWinner(false) || !HoldsTopTrump(true) || HoldsTopTrump(false)) return false;
    if (!HasMasterCard() && !AreRanksEquivalent(P(f, s, 1), D(s, 1))) return false;
    if (SideTrumpLen != 9 || !FindVoidSideSuit() || P(f, ChosenSuit, 1) != 0) return false;
    if (WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != f.Trump || WinnerMemo.Flag) return false;
    if (FindSuitToCash(s) != 0 || PartnerLacksMasterOutside(s, false) || !OppTopTrumpJackPlus()) return false;
    return Follow(Done);
}

bool TopCardOfPlannedSolidSuit(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (PlanSuits[0] != s) return false;
    if (SuitContract && !(f.TrumpsCounted && s != f.Trump)) return false;
    if (!HoldsTwoLed(f) || ContractTrickInKingSuit() || !TopEqualsCardLed() || !HasMasterCard() || !LowWinnerFoundF)
        return false;
    const i32 nines = CountSideNinesUp(s);
    if (nines != 5 && !(nines == 4 && Pl(s, 1) >= kTen)) return false;
    if (WinningRank() >= D(s, 1) || !PartnerSameLenInSuit()) return false;
    return TopCard(Done, f);
}

bool FollowAndPlanDummysLongSuit(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (PlanSuits[0] != s || !PlanActiveF || f.TrumpsCounted || s == f.Trump || !HoldsTwoLed(f)) return false;
    if (ContractTrickInKingSuit() || !SolidTrumps || SideTrumpLen >= 9 || ContractLevel() >= 6) return false;
    if (!HasMasterCard() || !HasTwoTopWinners() || FindSuitToCash(s) != 0 || P(f, s, 2) != 0) return false;
    if (WinningCard.Suit != f.LedSuit || !LowWinnerFoundF || s != DummyShape.LongSuit) return false;
    if (OppTopTrumpJackPlus() || !OppOutOfSuitOf(f.Trump)) return false;
    Follow(Done);
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

// Dummy's top card is as good as the card led, or the declarer's card led
// wins and dummy's top card is as good as it.
bool TopEqualsWinningLead(const F& f)
{
    return TopEqualsCardLed() ||
           (DeclWinning(f) && AreRanksEquivalent(LedCardRank(), D(CurSuit, 1)) && PartnerWinsTrick());
}

bool FollowOverOpeningLeadSuit(bool& Done, const F& f)
{
    const i32 s = CurSuit, memo = WinnerMemo.Suit;
    if (!HoldsTwoLed(f) || WinnerMemo.Seat != f.Partner || !IsSuit(memo) || WinnerMemo.Flag) return false;
    if (!PartnerHasMasterIn(memo) || ContractTrickInKingSuit() || CombinedSuitLenOf(memo) < 8) return false;
    if (!TopEqualsWinningLead(f) || !PartnerHasMasterIn(s) || !AreRanksEquivalent(P(f, s, 1), D(s, 1))) return false;
    if (!PartnerWinsTrick() || !FindVoidSideSuit() || P(f, ChosenSuit, 1) != 0 || !LhoOutOfChosenSuit()) return false;
    if (OpeningLd.Suit != ChosenSuit || RhoLetter() != OpeningLd.Leader) return false;
    if (!OppsDefeatWith(13 - PlayedCountChosen(), false)) return false;
    return Follow(Done);
}

bool TopTrumpForSlamCrossRuff(bool& Done, const F& f)
{
    const i32 t = f.Trump, plan = PlanSuits[0];
    if (f.TrumpsCounted || !PlanKeepF || CurSuit != t || !LowWinnerFoundF || !HasThreeTopWinners()) return false;
    if (!OppsHoldTrumpCount(2) || f.TricksDone < 5 || D(t, 1) < kKing || P(f, t, 1) != 0) return false;
    if (ContractLevel() != 6 || SideTrumpLen != 8 || plan == 0 || plan == f.LedSuit) return false;
    if (f.LedSuit != t || WinningCard.Suit != t || P(f, plan, 1) != 0 || !IsTrumpSideLongSuit() || !SolidTrumps)
        return false;
    if (Pl(plan, 12) == 0 || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != plan || Pl(t, 8) == 0) return false;
    if (ShortWeakSuit == 0) return false;
    return TopCard(Done, f);
}

bool FinesseTowardDeclarerPlanned(bool& Done, const F& f)
{
    const i32 s = CurSuit, l = DummyShape.LongSuit;
    if (!Prefs.Advanced || ContractLevel() >= 6 || SuitContract || PlanSuits[0] != 0 || TrickMargin <= 0) return false;
    if (Pl(s, 3) != 0 || ContractTrickInKingSuit() || PartnerWinsTrick() || HasMasterCard()) return false;
    if (P(f, s, 1) == 0 || FindSuitToCash(s) != 0 || l != s || D(s, 3) != kJack || PartnerHasMasterIn(s)) return false;
    if (P(f, l, 1) == 0 || !FindFinesseTowardPartner(false)) return false;
    const i32 fin = CurSuit;
    LeadPlan.DeclSuit = fin;
    PlanActiveF = true;
    PlanSuits[0] = fin;
    Follow(Done);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

bool PlanDeclarersAceJackTen(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!Prefs.Advanced || f.TricksDone != 1 || ContractLevel() != 3 || SuitContract || PlanSuits[0] != 0) return false;
    if (TrickMargin != 0 || Pl(s, 3) != 0 || ContractTrickInKingSuit() || PartnerWinsTrick() || !HasMasterCard())
        return false;
    if (!HasTwoTopWinners() || !PartnerTopTwoAreWinners() || FindSuitToCash(s) != 0 || DummyShape.LongSuit != 0)
        return false;
    // The finesse suit stays in CurSuit for the tests that follow.
    if (!FindFinesseTowardPartner(false)) return false;
    if (!FindPartnerAJTSuit() || ChosenSuit == CurSuit) return false;
    const i32 c = ChosenSuit;
    LeadPlan.DeclSuit = c;
    PlanActiveF = true;
    PlanSuits[0] = c;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    FinesseSuit = c;
    CurSuit = f.LedSuit;
    return Follow(Done);
}

bool TopCardWithDeclarersTwoSuits(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || !PartnerHasTwoSuitsNoTrump() || !PartnerTopIsWinner(false) || !HoldsTwoLed(f)) return false;
    if (PartnerLacksMasterOutside(CurSuit, false)) return false;
    const i32 cash = FindSuitToCash(CurSuit);
    if (cash == 0 || P(f, cash, 1) != 0) return false;
    return TopCard(Done, f);
}

bool FollowToCashOutsideTrumps(bool& Done, const F& f)
{
    if (!f.TrumpsCounted || CurSuit != f.Trump || HasEntrySuitOutside(false) || FindSuitToCash(f.Trump) == 0)
        return false;
    return Follow(Done);
}

// The group of the equal top card: its guard.
bool EqualTopCardGuard(const F& f)
{
    const i32 s = CurSuit;
    if (!HoldsTwoLed(f) || ContractTrickInKingSuit() || !TopEqualsWinningLead(f)) return false;
    if (!(!HasMasterCard() || D(s, 2) == 0 || P(f, s, 1) != 0 || FindSuitToCash(s) != 0 || !OppsOutOfLedSuit()))
        return false;
    return !HasMasterCard() || !HasTwoTopWinners() || P(f, s, 1) != 0 || FindSuitToCash(s) != 0 ||
           WinningCard.Suit != f.LedSuit || LhoOutOfSuit();
}

// The suit runs to its end under the declarer's void: the later rules see it.
bool SuitRunsOutUnderDeclarer(const F& f)
{
    const i32 s = CurSuit;
    return f.TrumpsCounted && LowWinnerFoundF && P(f, s, 1) == 0 && D(s, 2) != 0 && PartnerWinsTrick() &&
           HasMasterCard() && SeenInCurSuit() == 12;
}

// Dummy's long suit is the one to cash next, with the declarer's top card
// equal to dummy's here: the later rules see it.
bool DummysLongSuitCashesNext(const F& f)
{
    const i32 s = CurSuit, l = DummyShape.LongSuit;
    if (l == 0 || l == s || !AreRanksEquivalent(P(f, s, 1), D(s, 1)) || !PartnerHasMasterIn(s)) return false;
    return P(f, l, 2) != 0 && FindSuitToCash(l) == 0 && FindSuitToCash(0) == l;
}

bool EqualTopCardGroup(bool& Done, const F& f)
{
    if (!EqualTopCardGuard(f) || SuitRunsOutUnderDeclarer(f) || DummysLongSuitCashesNext(f)) return false;
    if (FinesseTowardDeclarerPlanned(Done, f) || PlanDeclarersAceJackTen(Done, f) ||
        TopCardWithDeclarersTwoSuits(Done, f) || FollowToCashOutsideTrumps(Done, f))
        return true;
    CurSuit = f.LedSuit;
    return Cheapest(Done);
}

bool SecondFromKingEightUnderLhosSuit(bool& Done, const F& f)
{
    const i32 s = CurSuit, l = DummyShape.LongSuit;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (SuitContract || ContractLevel() != 3 || LevelOf(first) < 3 || WinningRank() >= kJack || D(f.LedSuit, 1) == 0) return false;
    if (!DeclWinning(f) || !LowWinnerFoundF || PartnerWinsTrick() || ContractTrickInKingSuit()) return false;
    if (l == 0 || FindSuitToCash(s) != l || P(f, l, 1) != 0) return false;
    if (!OppFirstBidByLHO() || OppFirstBidSuit() != s || CurrentTrick[2].Suit == s) return false;
    if (Dealt(s, 1) != kKing || Dealt(s, 2) != kEight || Dealt(s, 3) == 0) return false;
    if (P(f, s, 2) == 0 || P(f, s, 3) != 0 || P(f, s, 1) != kQueen || (P(f, s, 2) != kTen && P(f, s, 2) != kJack))
        return false;
    if (CombinedSuitLen() != 6 || Pl(s, 1) >= kEight) return false;
    return Card(Done, 2);
}

bool CheapUnderDeclarersVoidWithQueenEight(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (TrickMargin <= 0 || WinningRank() >= kJack || SuitContract) return false;
    if (Pl(s, 6) == 0 || Pl(s, 7) != 0 || Pl(s, 1) < kQueen || !SideDealtTopHonours(s, false)) return false;
    if (!DeclWinning(f) || !LowWinnerFoundF || CombinedSuitLen() != 7 || RankAccountedFor(kJack) ||
        RankAccountedFor(kTen))
        return false;
    if (PartnerWinsTrick() || P(f, s, 1) != 0 || D(s, 2) < kQueen || D(s, 4) != kEight || CurrentTrick[2].Rank >= kTen)
        return false;
    return Cheapest(Done);
}

bool TenFromQueenTenForDeclarer(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (TrickMargin <= 0 || WinningRank() >= kJack || !SuitContract || !f.TrumpsCounted || Pl(s, 3) != 0) return false;
    if (!DeclWinning(f) || !LowWinnerFoundF || CombinedSuitLen() != 5 || RankAccountedFor(kKing) ||
        RankAccountedFor(kAce))
        return false;
    if (PartnerWinsTrick() || P(f, s, 1) == 0 || D(s, 3) == 0 || D(s, 1) != kQueen || D(s, 2) != kTen) return false;
    if (CurrentTrick[2].Rank >= kTen || !Card(Done, 2)) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool CheapTrumpOverWeakJumpOvercaller(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || f.TrumpsCounted || SolidTrumps || SideTrumpLen != 9 || Pl(t, 2) != kQueen) return false;
    if (RhoLetter() != WeakJumpOvercaller || FinesseSuit != t || !HasMasterCard() || WinningRank() >= kJack) return false;
    if (f.LedSuit != t || D(t, 1) == 0 || !DeclWinning(f) || !LowWinnerFoundF || PartnerWinsTrick() ||
        ContractTrickInKingSuit())
        return false;
    return Cheapest(Done);
}

bool SecondForDeclarersOtherSuit(bool& Done, const F& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (TrickMargin <= 0 || !SuitContract || f.TrumpsCounted || !SolidTrumps || SideTrumpLen >= 8) return false;
    if (FinesseSuit != s || s == t || !HasMasterCard() || WinningCard.Suit == t || !LowWinnerFoundF) return false;
    if (PartnerWinsTrick() || ContractTrickInKingSuit()) return false;
    i32 other = 0;
    if (!PartnerTrumpsAndOneSuit(other)) return false;
    ChosenSuit = other;
    if (D(other, 1) != 0 || P(f, other, 3) == 0 || !PartnerTopIsWinner(true) || !RhoOutOfTrumps() ||
        OppsHoldTopTrump())
        return false;
    return Card(Done, 2);
}

bool TopThenJackInDummysLongSuit(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (SuitContract || FinesseSuit != s || DummyShape.LongSuit != s || Dealt(s, 6) == 0 || PlanSuits[0] != s) return false;
    if (PlanActiveF || D(s, 2) != kKing || D(s, 3) != kJack || !OppFirstBidByLHO() || RankAccountedFor(kQueen))
        return false;
    if (FindSuitToCash(s) != 0) return false;
    TopCard(Done, f);
    // Dummy plays its third card; the winning card stays dummy's top card.
    CurCardIdx = 3;
    FinesseSuit = 0;
    return true;
}

bool CheapWithTrumpFinesseToCome(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!SuitContract || f.TrumpsCounted || !LowWinnerFoundF || Pl(s, 3) != 0 || !SideDealtTopHonours(s, false))
        return false;
    if (D(s, 3) != kJack || P(f, s, 1) < kQueen || P(f, s, 2) != 0 || PartnerWinsTrick() || ContractTrickInKingSuit())
        return false;
    if (!OppsDefeatWith(1, false) || !FinesseTowardPartnerInTrump()) return false;
    return Cheapest(Done);
}

bool SlamQueenFinesseInPlannedSuit(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (WinningRank() >= kJack || f.TricksDone >= 3 || !LowWinnerFoundF || !SuitContract || SideTrumpLen < 10) return false;
    if (ContractLevel() != 6 || PlanSuits[0] != s || !PlanActiveF || PlanHoldF || P(f, s, 1) != 0) return false;
    if (OppFirstBidByLHO() || SideTrumpHonourCount() != 5 || D(f.LedSuit, 1) == 0 || !DeclWinning(f)) return false;
    if (PartnerWinsTrick() || ContractTrickInKingSuit() || FinesseSuit != s || !HasMasterCard()) return false;
    if (D(s, 2) != kQueen || RankAccountedFor(kKing) || !Card(Done, 2)) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

bool CheapWhenSlamShortOfTricks(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (f.TricksDone < 6 || SuitContract || DummyShape.LongSuit != s || PlanSuits[0] != s || !PlanActiveF) return false;
    if (ContractLevel() < 6 || Pl(s, 6) == 0 || WinningRank() < kTen || D(f.LedSuit, 1) == 0 || !DeclWinning(f)) return false;
    if (!LowWinnerFoundF || P(f, f.LedSuit, 1) == 0 || PartnerWinsTrick() || !IsCurSuitSideLong()) return false;
    if (ContractTrickInKingSuit() || !OppsDefeatWith(1, false) || !SureTricksShortOfContract() || !HasMasterCard())
        return false;
    return Cheapest(Done);
}

// The left-hand opponent's points shown leave it the missing honours, or
// the right-hand opponent's queen lead shows a weak suit of ours still
// holding its ace and king out.
bool LhoShowsTheHonours()
{
    const i32 shown = PointsShownBy(LhoLetter());
    if (shown >= 11) return true;
    const i32 weak = ShortWeakSuit;
    return OpeningLd.Rank == kQueen && RhoLetter() == OpeningLd.Leader && !OppFirstBidByLHO() &&
           weak == OpeningLd.Suit && !RankAccountedForInSuit(weak, kAce) && !RankAccountedForInSuit(weak, kKing) &&
           shown >= 4;
}

bool CheapUnderDeclarerWithHonoursPlaced(bool& Done, const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !Prefs.Advanced || WinningRank() >= kJack || !HasMasterCard()) return false;
    if (!DeclWinning(f) || !LowWinnerFoundF || PartnerWinsTrick() || ContractTrickInKingSuit()) return false;
    if (!LhoShowsTheHonours()) return false;
    if (OppsDefeatWith(1, false) && !PartnerWinsTrick()) return false;
    return Cheapest(Done);
}

} // namespace

bool FinesseTowardPartnerInTrump()
{
    CursorScope keep(CurSuit);
    return FindFinesseTowardPartner(false) && SuitContract && CurSuit == DealState.TrumpSuit;
}

bool ThirdHandExtraSecondRules(bool& Done, const ThirdHandExtraFacts& f)
{
    return WinAsTenFromAceTenNine(Done, f) || CheapAndPlanFromDealtKing(Done, f) ||
           TopCardQuietlyAfterRuff(Done, f) || FollowAndPlanSlamLongSuit(Done, f) ||
           FollowWhileRuffingPlanRuns(Done, f) || FollowDoubletonUnderDeclarersMaster(Done, f) ||
           FollowDoubletonEqualToDeclarersThird(Done, f) || FollowWhenRuffingSuitOpen(Done, f) ||
           TopCardOfPlannedSolidSuit(Done, f) || FollowAndPlanDummysLongSuit(Done, f) ||
           FollowOverOpeningLeadSuit(Done, f) || TopTrumpForSlamCrossRuff(Done, f) || EqualTopCardGroup(Done, f) ||
           SecondFromKingEightUnderLhosSuit(Done, f) || CheapUnderDeclarersVoidWithQueenEight(Done, f) ||
           TenFromQueenTenForDeclarer(Done, f) || CheapTrumpOverWeakJumpOvercaller(Done, f) ||
           SecondForDeclarersOtherSuit(Done, f) || TopThenJackInDummysLongSuit(Done, f) ||
           CheapWithTrumpFinesseToCome(Done, f) || SlamQueenFinesseInPlannedSuit(Done, f) ||
           CheapWhenSlamShortOfTricks(Done, f) || CheapUnderDeclarerWithHonoursPlaced(Done, f);
}

} // namespace kestrix
