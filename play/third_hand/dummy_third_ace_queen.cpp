// Dummy's third hand: the ace-queen (or ace-jack under the declarer's queen)
// over a missing king, the chain's end. The rules choose between the ace,
// the finesse card and a lower card; the last of them always chooses.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/dummy_third_led_card.h"
#include "play/third_hand/third_hand_tests.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

bool NoOvercall() { return IsBlankCallLetter(OppOvercaller()); }
// Dummy's second card stands two ranks below its top: the card between is out.
bool SecondTwoBelowTop(const F& f) { return D(f, 2) != 0 && D(f, 2) == D(f, 1) - 2; }

// The ace or the finesse card taking the trick.
bool TakeWith(bool& Done, const F& f, i32 slot)
{
    CurSuit = f.LedSuit;
    return DecideAsWinner(Done, slot);
}

bool CheapestAndUpdate(bool& Done, const F& f)
{
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    UpdateTrickWinner();
    return true;
}

bool WinLongNotrumpSuitAtOnce(bool& Done, const F& f)
{
    if (!NotrumpPlay() || CombinedSuitLen() < 10 || (f.DeclWinning() && WinRank() >= kQueen) || !FewerPlayedThan(f, 4) ||
        !IsCurSuitSideLong() || f.LedSuit != DummyShape.LongSuit)
        return false;
    return TakeWith(Done, f, 1);
}

bool CheapestInEarlySevenCardSuit(bool& Done, const F& f)
{
    if (f.TricksDone > 2 || !NotrumpPlay() || CombinedSuitLen() != 7 || !FewerPlayedThan(f, 4) ||
        f.LedSuit != DummyShape.LongSuit || D(f, 3) >= kJack || F::Dealt(f.LedSuit, 5) == 0 || OppFirstBidByLHO() ||
        HasWinnersForContract(0))
        return false;
    if (!SuitContract && TrickMargin >= 1 && P(f, 1) == 0 && D(f, 1) == kAce && D(f, 2) == kQueen) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

bool AceForPlanOrContract(bool& Done, const F& f)
{
    const i32 plan = PlanSuits[0];
    const bool planElsewhere =
        PlanActiveF && plan != 0 && plan != f.Trump && f.Own(plan, 1) != 0 && SideTrumpLen >= 9;
    if (!planElsewhere && !(f.TrumpsCounted && WinnersAndTrumpsMakeContract())) return false;
    return TakeWith(Done, f, 1);
}

bool SecondFromTouchingInMarkedSuit(bool& Done, const F& f)
{
    if (TrickMargin < 2 || !f.LedSuitSideLong || PrevWinnerMemo.Seat != CurSeat || PrevWinnerMemo.Suit != CurSuit ||
        !SecondTwoBelowTop(f) || !f.Beats(D(f, 2)) || !FewerPlayedThan(f, 8) || OppOutOfCurSuit())
        return false;
    return TakeWith(Done, f, 2);
}

bool FinesseAndSwitchPlanToLeadSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.LedSuitSideLong || !FewerPlayedThan(f, 3) || !NotrumpPlay() || !HasMasterCard() ||
        !SecondTwoBelowTop(f) || RankAccountedFor(D(f, 1) - 1) || !f.Beats(D(f, 2)) || RankAccountedFor(kTen))
        return false;
    // No lead recorded: no suit to switch the plan to.
    const i32 s = LeadCard.Suit;
    if (!IsSuit(s) || s == CurSuit || !SideDealtTopHonours(s, false) || OppOutOfSuitOf(s) || f.Decl(s, 1) < kQueen ||
        F::Played(s, 5) != 0 || F::Dealt(s, 1) >= kQueen)
        return false;
    TakeWith(Done, f, 2);
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = f.Partner;
    FinesseSuit = 0;
    PlanActiveF = false;
    PlanSuits[0] = 0;
    return true;
}

bool FinesseQueenInLongSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.TricksDone > 3 || !f.LedSuitSideLong || !NotrumpPlay() || DummyShape.LongSuit != CurSuit ||
        D(f, 2) != kQueen || P(f, 2) != 0 || F::Dealt(f.LedSuit, 5) < kEight || !f.Beats(D(f, 2)) ||
        !HasMasterCard() || FindSuitToCash(CurSuit) != 0)
        return false;
    return TakeWith(Done, f, 2);
}

bool AceWhenBetterFinesseElsewhere(bool& Done, const F& f)
{
    if (!f.LedSuitSideLong || !FindFinesseTowardPartner(false)) return false;
    // The cursor now names the finesse suit found.
    const bool elsewhere = CurSuit != ChosenSuit;
    CurSuit = f.LedSuit;
    return elsewhere && TakeWith(Done, f, 1);
}

bool AceAndPlanOverLhosOpening(bool& Done, const F& f)
{
    if (!FewerPlayedThan(f, 4) && !f.TrumpsCounted) return false;
    const bool notOverruffed = NotrumpPlay() || LedIsTrump(f) || WinningCard.Seat != CurrentTrick[2].Seat ||
                               WinningCard.Suit != f.Trump;
    if (!notOverruffed || !f.Beats(D(f, 2)) || D(f, 1) < kJack || !LowWinnerFoundF || PartnerWinsTrick() ||
        !HasMasterCard() || !SecondTwoBelowTop(f) || !OppFirstBidByLHO() || !NoOvercall() || SideHCPOfCurSeat() < 26)
        return false;
    TakeWith(Done, f, 1);
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

// From here on every choice brings the trick's winner up to date.

bool FinesseAceQueenFifthHalfGone(bool& Done, const F& f)
{
    if (D(f, 5) == 0 || D(f, 2) != kQueen || D(f, 1) != kAce || P(f, 1) != 0 || FewerPlayedThan(f, 4) ||
        RankAccountedFor(kKing) || FindSuitToCash(CurSuit) != 0)
        return false;
    return PlayLedAndUpdate(Done, f, 2);
}

bool ThirdWhenSecondJustAboveWinner(bool& Done, const F& f)
{
    if (D(f, 3) == 0 || D(f, 2) != WinRank() + 1) return false;
    return PlayLedAndUpdate(Done, f, 3);
}

bool LateThirdOverWinner(bool& Done, const F& f)
{
    if (f.TricksDone < 9 || !OppFirstBidByLHO() || D(f, 3) < kNine || !FewerPlayedThan(f, 6) || !f.Beats(D(f, 3)) ||
        !NoOvercall())
        return false;
    return PlayLedAndUpdate(Done, f, 3);
}

bool CheapestOverDeclarersTen(bool& Done, const F& f)
{
    if (D(f, 3) == 0 || D(f, 1) != kAce || D(f, 2) != kQueen || WinRank() != kTen || !f.DeclWinning() || !NotrumpPlay() ||
        CombinedSuitLen() < 7 || RankAccountedFor(kJack) || OppsDefeatWith(2, false) || OppFirstBidByLHO())
        return false;
    return CheapestAndUpdate(Done, f);
}

bool TenThirdWhenDeclarerCrossruffs(bool& Done, const F& f)
{
    if (f.TricksDone < 6 || !f.TrumpsCounted || D(f, 3) != kTen || !FewerPlayedThan(f, 5) || !f.Beats(D(f, 3)) ||
        !NoOvercall() || RankAccountedFor(kKing) || RankAccountedFor(kJack) || OppsDefeatWith(1, false))
        return false;
    i32 b = 0;
    if (!PartnerTrumpsAndOneSuit(b) || !HasTrumpsAndOneSideSuit(false) || ChosenSuit != b) return false;
    const i32 own = BidSeatTrumpLen(), decl = PartnerTrumpCount();
    const i32 t = own >= decl ? own : decl;
    if (MakesContractWith(t + 1)) return false;
    return PlayLedAndUpdate(Done, f, 3);
}

bool ThirdFromDealtAceQueenNine(bool& Done, const F& f)
{
    if (!f.TrumpsCounted || D(f, 3) != kNine || F::Dealt(f.LedSuit, 1) != kAce || F::Dealt(f.LedSuit, 2) != kQueen ||
        F::Dealt(f.LedSuit, 3) != kNine || F::Dealt(f.LedSuit, 4) != 0 || !FewerPlayedThan(f, 4) ||
        !f.Beats(D(f, 3)) || !NoOvercall() || RankAccountedFor(kKing) || P(f, 1) > kEight || CombinedSuitLen() != 6 ||
        OppsDefeatWith(1, false))
        return false;
    return PlayLedAndUpdate(Done, f, 3);
}

// A small slam in notrump, the declarer's card winning early in dummy's long
// suit with the queen second.
bool SlamLongSuitUnderDeclarer(const F& f, i32 tricksDoneAtMost)
{
    return LowWinnerFoundF && TrickMargin >= 2 && f.TricksDone <= tricksDoneAtMost && !f.LedSuitSideLong &&
           f.DeclWinning() && NotrumpPlay() && DummyShape.LongSuit == CurSuit && ContractLevel() == 6 && D(f, 2) == kQueen;
}

// The suit cashes, is long enough and the contract is safe.
bool SlamLongSuitRuns()
{
    return HasMasterCard() && FindSuitToCash(CurSuit) != 0 && CombinedSuitLen() >= 8 && !OppsDefeatWith(1, false);
}

bool SlamCheapestInLongSuit(bool& Done, const F& f)
{
    if (!SlamLongSuitUnderDeclarer(f, 2) || P(f, 2) != 0 || F::Dealt(f.LedSuit, 3) < kNine || WinRank() < kNine ||
        !SlamLongSuitRuns())
        return false;
    return CheapestAndUpdate(Done, f);
}

bool SlamCheapestOneTrickLater(bool& Done, const F& f)
{
    if (!SlamLongSuitUnderDeclarer(f, 3) || P(f, 1) != 0 || F::Dealt(f.LedSuit, 3) < kNine) return false;
    if (WinRank() < kEight && !(WinRank() >= kSeven && D(f, 4) == kEight)) return false;
    if (!SlamLongSuitRuns()) return false;
    if (WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != CurSuit || !WinnerMemo.Flag) return false;
    return CheapestAndUpdate(Done, f);
}

bool FinesseTenFromDealtAceQueenTenSixth(bool& Done, const F& f)
{
    if (!NotrumpPlay() || f.TricksDone > 2 || D(f, 1) != kAce || F::Dealt(f.LedSuit, 6) == 0 ||
        F::Dealt(f.LedSuit, 2) != kQueen || F::Dealt(f.LedSuit, 3) != kTen || !FewerPlayedThan(f, 4) ||
        !f.Beats(D(f, 3)) || !NoOvercall() || RankAccountedFor(kKing) || RankAccountedFor(kJack))
        return false;
    if (P(f, 1) > kEight || P(f, 2) != 0 || CombinedSuitLen() != 8 || FindSuitToCash(CurSuit) != 0) return false;
    return PlayLedAndUpdate(Done, f, 3);
}

bool AceForTheContract(bool& Done, const F& f)
{
    if ((SuitContract && !f.TrumpsCounted) || f.TricksDone < 6 || !HasMasterCard() || !FindSideSuitPartnerVoid() ||
        !HasMasterIn(ChosenSuit) || !HasTwoTopWinnersInChosenSuit() || RankAccountedFor(kKing))
        return false;
    if (FindSuitToCash(CurSuit) == 0 || !PartnerLacksMasterOutside(CurSuit, false) || !HasWinnersForContract(0))
        return false;
    return PlayLedAndUpdate(Done, f, 1);
}

using Rule = RuleFn<const F>;

} // namespace

bool DummyThirdAfterMainBlock(bool& Done, const DummyThirdFacts& f)
{
    static constexpr Rule kRules[] = {
        WinLongNotrumpSuitAtOnce,       CheapestInEarlySevenCardSuit,   AceForPlanOrContract,
        SecondFromTouchingInMarkedSuit, FinesseAndSwitchPlanToLeadSuit, FinesseQueenInLongSuit,
        AceWhenBetterFinesseElsewhere,  AceAndPlanOverLhosOpening,      FinesseAceQueenFifthHalfGone,
        ThirdWhenSecondJustAboveWinner, LateThirdOverWinner,            CheapestOverDeclarersTen,
        TenThirdWhenDeclarerCrossruffs, ThirdFromDealtAceQueenNine,     SlamCheapestInLongSuit,
        SlamCheapestOneTrickLater,      FinesseTenFromDealtAceQueenTenSixth, AceForTheContract};
    for (Rule rule : kRules) {
        // The rules read the suit led through the cursor.
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    // The queen, or the jack finessed under the declarer's queen.
    return PlayLedAndUpdate(Done, f, 2);
}

} // namespace kestrix
