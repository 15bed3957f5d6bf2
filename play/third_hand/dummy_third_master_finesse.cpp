// Dummy's third hand: its master with a finesse card beside it over the
// card now winning (dummy's top card is the master, its second the jack or
// higher and above the winner, the declarer still follows). The first rules
// pick the master, the finesse card or a low card by the position; when none
// fires, the default tree below always chooses. Every choice is committed in
// the suit led and the trick's winner brought up to date.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/dummy_third_led_card.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

bool Top(bool& Done, const F& f) { return PlayLedAndUpdate(Done, f, 1); }
bool Second(bool& Done, const F& f) { return PlayLedAndUpdate(Done, f, 2); }
bool Third(bool& Done, const F& f) { return PlayLedAndUpdate(Done, f, 3); }
bool Lowest(bool& Done, const F& f)
{
    CurSuit = f.LedSuit;
    return PlayLedAndUpdate(Done, f, BidSeatCurSuitLen());
}

bool SecondHandCardIsTrump(const F& f) { return f.Trump != 0 && CurrentTrick[2].Suit == f.Trump; }
// The winner memo names the declarer (its flag clear) in a suit other than
// the one led.
i32 DeclMemoSuitElsewhere(const F& f)
{
    if (WinnerMemo.Seat != f.Partner || WinnerMemo.Flag || !IsSuit(WinnerMemo.Suit) || WinnerMemo.Suit == CurSuit)
        return 0;
    return WinnerMemo.Suit;
}

// Dummy holds two suits only, one of them the suit led: the other one.
i32 OtherOfTwoSuitsHeld()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return 0;
    if (CurSuit == a) return b;
    if (CurSuit == b) return a;
    return 0;
}

// The master and the finesse card both stand, and nothing marks either as
// a sure winner of the declarer's.
bool MasterNotBothWinners()
{
    return HasMasterCard() && !HasTwoTopWinners() && !PartnerTopIsWinner(false);
}

bool SlamTopTrumpDeclarerOut(bool& Done, const F& f)
{
    if (!SuitContract || ContractLevel() < 6 || f.TrumpsCounted || DeclarerHoldsTrumpIn(f) || !OppsHoldTrumpCount(1) ||
        !HasMasterIn(f.Trump) || !FindVoidSideSuit())
        return false;
    if (FindSuitToCash(f.Trump) == 0 &&
        !(FindPartnerEntry(true) &&
          AreRanksEquivalentIn(f.Decl(ChosenSuit, 1), f.Own(ChosenSuit, 1), ChosenSuit)))
        return false;
    return Top(Done, f);
}

bool AceToReachDeclarersSixCardSuit(bool& Done, const F& f)
{
    if (ContractLevel() >= 4 || !NotrumpPlay() || WinRank() >= kJack || !FewerPlayedThan(f, 3) || D(f, 1) != kAce ||
        !HoldsExactly(f.Partner, CurSuit, 1) || !FindPartnerEntry(false))
        return false;
    if (f.Decl(ChosenSuit, 5) != kTen || f.Decl(ChosenSuit, 6) == 0 || !MakesContractWith(7)) return false;
    return Top(Done, f);
}

bool CashWhenDeclarerHoldsAceInMemoSuit(bool& Done, const F& f)
{
    if (TrickMargin < 2 || !NotrumpPlay() || ContractLevel() >= 4 || f.TricksDone > 3 || !f.DeclWinning() ||
        !FewerPlayedThan(f, 3) || FindSuitToCash(CurSuit) != 0)
        return false;
    const i32 w = DeclMemoSuitElsewhere(f);
    if (w == 0 || f.Decl(w, 1) != kAce) return false;
    if (f.Decl(w, 2) != kQueen && !(F::Played(w, 1) >= kJack && f.Decl(w, 2) >= kJack)) return false;
    if (f.Own(w, 1) == 0 || RankAccountedForInSuit(w, kKing) || !OppFirstBidByLHO()) return false;
    return Top(Done, f);
}

bool CashWhenDeclarerHoldsMasterElsewhere(bool& Done, const F& f)
{
    if (!NotrumpPlay() || !f.DeclWinning()) return false;
    const i32 w = DeclMemoSuitElsewhere(f);
    if (w == 0 || f.Own(w, 1) == 0 || !PartnerHasMasterIn(w) || PartnerHasMasterIn(CurSuit) || HasTwoTopWinners())
        return false;
    return Top(Done, f);
}

bool LowUnderCardEqualToLead(bool& Done, const F& f)
{
    if (!f.DeclWinning() || !FewerPlayedThan(f, 3) || !AreRanksEquivalent(D(f, 2), CurrentTrick[1].Rank) ||
        !PartnerShorterInSuit())
        return false;
    return Lowest(Done, f);
}

bool SlamFinesseTheNine(bool& Done, const F& f)
{
    if (!NotrumpPlay() || ContractLevel() != 6 || !f.Beats(D(f, 3)) || D(f, 2) != kJack || D(f, 3) != kNine ||
        RankAccountedFor(kKing) || OppOutOfCurSuit())
        return false;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != CurSuit || WinnerMemo.Flag || OppsDefeatWith(1, false))
        return false;
    return Third(Done, f);
}

bool CashWhenFinesseLiesInLongerSuit(bool& Done, const F& f)
{
    if (Prefs.Basic || !NotrumpPlay() || ContractLevel() >= 6 || Pl(f, 2) == 0 || Pl(f, 3) != 0 || IsCurSuitSideLong() ||
        !FindFinesseTowardPartner(false))
        return false;
    // The cursor now names the finesse suit found.
    const bool longer = CurSeatSuitLenOf(f.LedSuit) + 2 < CombinedSuitLen() && IsCurSuitSideLong();
    CurSuit = f.LedSuit;
    return longer && Top(Done, f);
}

bool TopWhenOtherSuitSolid(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f)) return false;
    const i32 o = OtherOfTwoSuitsHeld();
    if (o == 0 || f.Decl(o, 1) != 0 || !HasMasterIn(o) || FindPartnerEntry(false)) return false;
    return Top(Done, f);
}

bool TopWhenDeclarerHoldsTrumpsAndThisSuit(bool& Done, const F& f)
{
    i32 suit = 0;
    if (!f.TrumpsCounted || !HasMasterCard() || !PartnerTrumpsAndOneSuit(suit) || suit != CurSuit ||
        HasTwoTopWinners() || PartnerTopIsWinner(false) || FindSuitToCash(CurSuit) == 0)
        return false;
    return Top(Done, f);
}

bool TopWhenOtherSuitRuns(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f)) return false;
    const i32 o = OtherOfTwoSuitsHeld();
    if (o == 0 || !HasMasterIn(o)) return false;
    const bool runs = (SideSuitLenOf(o) + PlayedCountOf(o) >= 12 && HoldsAtLeast(CurSeat, o, 2)) ||
                      AreRanksEquivalentIn(f.Own(o, 1), f.Own(o, 2), o);
    if (!runs || FindPartnerEntry(false) || !MakesContractWith(3)) return false;
    return Top(Done, f);
}

bool SecondEqualToWinnerWithTwoSuits(bool& Done, const F& f)
{
    if (!NotrumpPlay() || TrickMargin < 2 || !f.DeclWinning() || !AreRanksEquivalent(D(f, 2), WinRank()) ||
        !AreRanksEquivalent(D(f, 1) - 1, D(f, 2)) || OtherOfTwoSuitsHeld() == 0 || FindSuitToCash(CurSuit) != 0)
        return false;
    if (AreRanksEquivalent(D(f, 3), WinRank()) || (P(f, 1) != 0 && AreRanksEquivalent(WinRank(), D(f, 3))))
        return Third(Done, f);
    return Second(Done, f);
}

bool SecondEqualToWinner(const F& f) { return f.DeclWinning() && AreRanksEquivalent(D(f, 2), WinRank()); }

bool CashWhenOneCardIsOut(bool& Done, const F& f)
{
    if (!SecondEqualToWinner(f)) return false;
    if (SideSuitLenOf(CurSuit) + PlayedCountOf(CurSuit) < 12 || LhoOutOfSuit()) return false;
    if (TrickMargin >= 1 && OppsDefeatWith(1, false) && SureTricksShortOfContract()) return false;
    return Top(Done, f);
}

bool LowUnderCardEqualToWinner(bool& Done, const F& f)
{
    if (!SecondEqualToWinner(f)) return false;
    return Lowest(Done, f);
}

bool HoldUpInLongSuit(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || !NotrumpPlay() || !LowWinnerFoundF || !HasMasterCard() || !FewerPlayedThan(f, 3) ||
        HasTwoTopWinners() || PartnerTopIsWinner(false) || SideMastersEverySuit() || RankAccountedFor(kKing))
        return false;
    if (DummyShape.LongSuit != CurSuit || D(f, 3) != kJack || D(f, 5) == 0 || CombinedSuitLen() != 7 ||
        FindSuitToCash(CurSuit) == 0 || !PartnerHasMasterIn(OpeningLd.Suit))
        return false;
    return Lowest(Done, f);
}

// The default tree decides every position the rules above leave.
bool DefaultTree(bool& Done, const F& f);

bool CashUnlessFinessePlanned(bool& Done, const F& f)
{
    if (!NotrumpPlay() || !LowWinnerFoundF || !MasterNotBothWinners() || SideMastersEverySuit()) return false;
    const bool noTouchingFinesse = D(f, 1) < kQueen || !FewerPlayedThan(f, 3) || D(f, 2) != D(f, 1) - 2 ||
                                   RankAccountedFor(D(f, 1) - 1) || !OppFirstBidByRHO();
    const bool notLongSuitFit =
        DummyShape.LongSuit != CurSuit || D(f, 5) == 0 || CombinedSuitLen() < 9;
    if (!noTouchingFinesse || !notLongSuitFit) return false;
    const i32 longSuit = DummyShape.LongSuit;
    if (longSuit != 0 && FewerPlayedThan(f, 3) && D(f, 4) >= kTen && P(f, 1) < kTen && P(f, 3) != 0 &&
        FindVoidSideSuit() && f.Decl(ChosenSuit, 1) == 0 && CombinedSuitLenOf(longSuit) < CombinedSuitLen())
        return DefaultTree(Done, f);
    if (FinesseSuit == CurSuit) return DefaultTree(Done, f);
    Top(Done, f);
    if (LeadPlan.DeclSuit == CurSuit) ClearPlanRec(5);
    return true;
}

// ---- The default tree ----

bool TrumpLeadSetsUpSharedSuit(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || !SuitContract || !LedIsTrump(f) || !FewerPlayedThan(f, 3) || Pl(f, 1) >= kJack ||
        SideTrumpLen != 8 || SideTrumpHonourCount() != 2 || !LowWinnerFoundF || !MasterNotBothWinners())
        return false;
    if (!FindSharedSuitNoMaster() || !FindSideAKQSuitUnder(8) || F::Played(ChosenSuit, 1) != 0 ||
        CombinedChosenSuitLen() < 7)
        return false;
    Top(Done, f);
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool ThirdUnderQueenInDeclarersOnlySuit(bool& Done, const F& f)
{
    i32 suit = 0;
    if (!SuitContract || LedIsTrump(f) || !FewerPlayedThan(f, 3) || !PartnerTrumpsAndOneSuit(suit) ||
        suit != CurSuit || !LowWinnerFoundF || !HasMasterCard())
        return false;
    if (f.Own(suit, 2) != kQueen || f.Own(suit, 3) < kNine || !HoldsAtLeast(f.Partner, suit, 2) ||
        PartnerTopIsWinner(false) || CombinedChosenSuitLen() != 6)
        return false;
    return Third(Done, f);
}

bool TopOnFollowedTrumpLeadWithTenTrumps(bool& Done, const F& f)
{
    if (!SuitContract || SideTrumpLen < 10 || !LedIsTrump(f) || !SecondHandCardIsTrump(f) || ContractLevel() >= 6 ||
        !FewerPlayedThan(f, 3) || !LowWinnerFoundF || !HasMasterCard())
        return false;
    return Top(Done, f);
}

// A side suit led in a trump contract, the second hand following suit.
bool SideSuitLedAndFollowed(const F& f) { return SuitContract && !SecondHandCardIsTrump(f) && !LedIsTrump(f); }

bool SlamTopWhenSecondHandShowsOut(bool& Done, const F& f)
{
    if (!SideSuitLedAndFollowed(f) || SideTrumpLen < 10 || f.TrumpsCounted || ContractLevel() != 6 ||
        !FewerPlayedThan(f, 4) || !LowWinnerFoundF || !HasMasterCard())
        return false;
    const i32 cash = FindSuitToCash(CurSuit);
    if (cash == 0 || f.Decl(cash, 1) != 0 || f.Decl(f.Trump, 5) == 0 || !IsOneOfTopFiveOut(f.Trump) ||
        !LastPartnerSideSingleton(CurSeat) || !PartnerHoldsMasterIn(ChosenSuit) || OppsDefeatWith(1, false))
        return false;
    return Top(Done, f);
}

bool GrandSlamLongSuitReady(bool& Done, const F& f)
{
    if (!SideSuitLedAndFollowed(f) || SideTrumpLen < 9 || !f.TrumpsCounted || ContractLevel() != 7 ||
        !FewerPlayedThan(f, 3) || !LowWinnerFoundF || !HasMasterCard())
        return false;
    const i32 cash = FindSuitToCash(CurSuit);
    if (cash == 0 || f.Decl(cash, 1) == 0 || f.Decl(f.Trump, 5) == 0) return false;
    const i32 d = DummyShape.LongSuit;
    if (d == 0 || F::Played(d, 5) != 0 || !SideDealtTopHonours(d, false)) return false;
    if (f.Own(d, 3) != kQueen && !(f.Own(d, 2) >= kQueen && F::Played(d, 1) >= kQueen)) return false;
    if (f.Decl(d, 3) != 0) return false;
    return Top(Done, f);
}

bool CashForContractWithDeclarersTrumps(bool& Done, const F& f)
{
    const i32 l = OpeningLd.Suit;
    const bool timely = (f.TricksDone <= 2 && CurSuit == l) || (f.TricksDone >= 6 && CurSuit != l);
    if (!timely || !SideSuitLedAndFollowed(f) || SideTrumpLen < 9 || !f.TrumpsCounted || !LowWinnerFoundF ||
        !MasterNotBothWinners())
        return false;
    const i32 cash = FindSuitToCash(CurSuit);
    if (cash == 0 || f.Decl(cash, 1) != 0 || HoldsAtLeast(CurSeat, cash, 2) || !DeclarerHoldsTrumpIn(f)) return false;
    if (DummyShape.LongSuit != l || f.Decl(l, 1) != 0 || !HasMasterIn(DummyShape.LongSuit) ||
        PartnerLacksMasterOutside(CurSuit, false))
        return false;
    if (!MakesContractWith(PartnerTrumpCount() + 3)) return false;
    return Top(Done, f);
}

// The opening-lead suit L is a side suit dummy is out of; the fourth hand
// still holds it and the second hand is out of it.
bool OpeningSuitSecondHandOut(const F& f, i32 l)
{
    return f.Trump != l && CurSuit != l && f.Own(l, 1) == 0 && !LhoOutOfSuitOf(l) && OppOutOfSuitOf(l);
}

bool TopAfterDummysOvercall(bool& Done, const F& f)
{
    const i32 l = OpeningLd.Suit;
    if (ContractLevel() >= 6 || !SuitContract || f.TricksDone < 6 || !f.TrumpsCounted || OppOutOfCurSuit() ||
        SideTrumpLen < 8 || !OpeningSuitSecondHandOut(f, l) || ShortWeakSuit != 0 || LedIsTrump(f) ||
        !LowWinnerFoundF || !MasterNotBothWinners() || !FewerPlayedThan(f, 5))
        return false;
    if (FindSuitToCash(CurSuit) != 0 || f.Trump != DummyShape.LongSuit || RankAccountedFor(kKing) ||
        !OppsDefeatWith(1, false) || !SolidTrumps || FindOtherSideAKQSuit())
        return false;
    if (Intervener != BidLetter || !OppFirstBidByLHO() || !RhoIsPassedHand()) return false;
    if (PointsShownBy(RhoLetter()) < 4) return false;
    return Top(Done, f);
}

bool LowInPlannedFiveLevelLongSuit(bool& Done, const F& f)
{
    if (!SuitContract || LedIsTrump(f) || f.LedSuit != DummyShape.LongSuit || f.TricksDone > 2 || !PlanLeadF ||
        PlanSuits[0] != CurSuit || !PlanActiveF || ContractLevel() != 5 || SideTrumpLen != 10)
        return false;
    return Lowest(Done, f);
}

bool TopWhenOpponentsLedShortWeakSuit(bool& Done, const F& f)
{
    const i32 l = OpeningLd.Suit;
    if (ContractLevel() >= 6 || !SuitContract || f.TricksDone > 4 || SideTrumpLen < 9 ||
        !OpeningSuitSecondHandOut(f, l) || ShortWeakSuit != l || !SideSuitLedAndFollowed(f) ||
        !LowWinnerFoundF || !MasterNotBothWinners() || !FewerPlayedThan(f, 4))
        return false;
    if (FindSuitToCash(CurSuit) != f.Trump || f.Trump != DummyShape.LongSuit || !HasMasterIn(DummyShape.LongSuit) ||
        !OppsDefeatWith(2, false) || !SolidTrumps || !FindOtherSideAKQSuit() || CountSideNinesUp(ChosenSuit) < 5)
        return false;
    Top(Done, f);
    ClearPlanRec(1);
    return true;
}

bool SlamTopAgainstPreempt(bool& Done, const F& f)
{
    const i32 l = OpeningLd.Suit;
    if (ContractLevel() != 6 || !SuitContract || !f.TrumpsCounted || OppOutOfCurSuit() || f.Trump == l ||
        SideTrumpLen < 10 || CurSuit == l || f.Own(l, 1) != 0 || LhoOutOfSuitOf(l) || ShortWeakSuit == 0 ||
        LedIsTrump(f) || !LowWinnerFoundF || !MasterNotBothWinners() || !FewerPlayedThan(f, 3))
        return false;
    if (FindSuitToCash(CurSuit) != f.Trump || f.Trump != DummyShape.LongSuit || RankAccountedFor(kKing) ||
        !RankAccountedFor(kQueen) || !RankAccountedFor(kJack) || CombinedSuitLen() < 8 || OppsDefeatWith(1, false) ||
        !SolidTrumps || FindOtherSideAKQSuit())
        return false;
    if (f.OppsFirstBid.Level < '3' || IsBlankCallLetter(PreemptBidder) || IsBlankCallLetter(OppOvercaller()))
        return false;
    if (!FindSideSingleton() || f.Decl(ChosenSuit, 1) == 0 || HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true))
        return false;
    return Top(Done, f);
}

using Rule = RuleFn<const F>;

bool DefaultTree(bool& Done, const F& f)
{
    static constexpr Rule kTree[] = {
        TrumpLeadSetsUpSharedSuit,      ThirdUnderQueenInDeclarersOnlySuit, TopOnFollowedTrumpLeadWithTenTrumps,
        SlamTopWhenSecondHandShowsOut,  GrandSlamLongSuitReady,             CashForContractWithDeclarersTrumps,
        TopAfterDummysOvercall,         LowInPlannedFiveLevelLongSuit,      TopWhenOpponentsLedShortWeakSuit,
        SlamTopAgainstPreempt};
    for (Rule rule : kTree) {
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    // The finesse card.
    return Second(Done, f);
}

} // namespace

bool DummyThirdMasterAndFinesse(bool& Done, const DummyThirdFacts& f)
{
    static constexpr Rule kRules[] = {
        SlamTopTrumpDeclarerOut,          AceToReachDeclarersSixCardSuit, CashWhenDeclarerHoldsAceInMemoSuit,
        CashWhenDeclarerHoldsMasterElsewhere, LowUnderCardEqualToLead, SlamFinesseTheNine,
        CashWhenFinesseLiesInLongerSuit,  TopWhenOtherSuitSolid,          TopWhenDeclarerHoldsTrumpsAndThisSuit,
        TopWhenOtherSuitRuns,             SecondEqualToWinnerWithTwoSuits, CashWhenOneCardIsOut,
        LowUnderCardEqualToWinner,        HoldUpInLongSuit,               CashUnlessFinessePlanned};
    for (Rule rule : kRules) {
        // The rules read the suit led through the cursor.
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    CurSuit = f.LedSuit;
    return DefaultTree(Done, f);
}

} // namespace kestrix
