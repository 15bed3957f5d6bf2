// Dummy's third hand after the declarer's lead, the main block's rules from
// the trump finesse on: the trump finesse carried on, the nine finessed from
// king-nine and ace-nine, the declarer's plans followed; then the inner
// block, passed over when dummy holds the master-and-finesse position.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/dummy_third_inner_block.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/rule_table.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;


// Dummy was dealt ace-jack-ten on top in trumps, the side is short of nine
// trumps, two trumps are out and one of the king and queen is among them.
bool TrumpFinessePositionFromAceJackTen(const F& f)
{
    if (F::Dealt(f.Trump, 1) != kAce || F::Dealt(f.Trump, 2) != kJack || F::Dealt(f.Trump, 3) != kTen) return false;
    if (SideTrumpLen >= 9 || PlayedCount(true) + SideSuitLen() != 11) return false;
    return !RankAccountedFor(kQueen) || !RankAccountedFor(kKing);
}

bool TrumpFinesseContinued(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.TrumpsCounted || f.DeclWinning() || !LedIsTrump(f)) return false;
    if (FinesseSuit != f.Trump && !TrumpFinessePositionFromAceJackTen(f)) return false;
    if (!HasMasterCard() || !f.Beats(D(f, 2))) return false;
    return DecideAndUpdate(Done, 2);
}

bool AceNineUnderTheKing(bool& Done, const F& f)
{
    if (!NotrumpOrCounted(f) || D(f, 1) != kAce || D(f, 2) != kNine || f.DeclWinning()) return false;
    if (P(f, 1) != kJack || P(f, 2) == kTen || !LdToPartnerF || !f.Beats(D(f, 2))) return false;
    if (Pl(f, 1) != kKing || Pl(f, 2) >= kNine || CombinedSuitLen() < 8) return false;
    return DecideAndUpdate(Done, 2);
}

// Game in notrump at trick two after a one-level overcall on the right: the
// declarer's ace and nine sit in another marked suit where the king is out,
// so dummy rises and the declarer's side leads that suit next.
bool RiseForThePlanInTheOtherMarkedSuit(const F& f)
{
    if (SuitContract || ContractLevel() != 3 || f.TricksDone != 1 || IsBlankCallLetter(SideOvercaller())) return false;
    if (f.OppsFirstBid.Level != '1' || !OppFirstBidByRHO() || !FindOtherMarkedSuitOppsHoldRank(kKing)) return false;
    const i32 s = ChosenSuit;
    return f.Decl(s, 4) == kNine && f.Decl(s, 1) == kAce && f.Own(s, 1) >= kTen;
}

bool KingNineFinesse(bool& Done, const F& f)
{
    if (Prefs.Basic || !LowWinnerFoundF || f.DeclWinning() || RankAccountedFor(kAce) || RankAccountedFor(kQueen))
        return false;
    if (D(f, 1) != kKing) return false;
    const bool nineFourth = D(f, 4) == kNine;
    if (!nineFourth && !(D(f, 3) == kNine && !RankAccountedFor(kJack))) return false;
    i32 slot = nineFourth ? 4 : 3;
    if (RiseForThePlanInTheOtherMarkedSuit(f)) {
        slot = 1;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = false;
    }
    return DecideAndUpdate(Done, slot);
}

bool DummyWonTheLastTrickInTheSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !NotrumpOrCounted(f) || f.DeclWinning()) return false;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != CurSuit || RankAccountedFor(kKing)) return false;
    if (P(f, 2) < kEight || D(f, 2) < kEight || Pl(f, 4) == 0 || Pl(f, 8) != 0 || CombinedSuitLen() < 8) return false;
    return HandToCheapestWinner(Done);
}

bool KingSecondDeclarerShort(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || SuitContract || f.DeclWinning() || Pl(f, 4) != 0 || P(f, 2) != 0) return false;
    if (D(f, 2) != kKing || D(f, 3) >= kJack || CombinedSuitLen() != 8 || !NoWinnersOutsideLedSuit(true)) return false;
    return HandToCheapestWinner(Done);
}

bool SafetyPlayLowLowUnderTheQueen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || !NotrumpOrCounted(f) || !DeclarersLowLowSafetyPlay(f)) return false;
    if (F::Dealt(f.LedSuit, 2) != kQueen || D(f, SafePlayPlan.Rounds) != kQueen || D(f, 2) == 0) return false;
    if (Pl(f, 1) != kAce || Pl(f, 2) < kTen) return false;
    const TCardRec& second = CurrentTrick[2];
    if (second.Rank < kTen || second.Suit != CurSuit || second.Rank >= D(f, 1)) return false;
    if (CombinedSuitLen() != 8 || RankAccountedFor(kKing) || OppsDefeatWith(1, false)) return false;
    return HandToCheapestWinner(Done);
}

bool SecondCardKeepingTheSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !SuitContract || f.TrumpsCounted || P(f, 1) != 0 || f.DeclWinning()) return false;
    if (D(f, 2) != D(f, 1) - 2 || D(f, 3) < kNine || !HasMasterCard() || !IsOneOfTopFiveOut(0)) return false;
    if (MakesContractWith(1) || !OppsHoldTopTrump() || !NoWinnersOutsideLedSuit(true)) return false;
    DecideAndUpdate(Done, 2);
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = CurSuit;
    PlanHoldF = false;
    return true;
}

bool FinesseSuitAfterDeclarersWin(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !(f.OppWinning() || WinningCard.Rank < kJack) || !HasMasterCard()) return false;
    if (!NotrumpOrCounted(f) || WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != CurSuit || !WinnerMemo.Flag)
        return false;
    if (FinesseSuit != CurSuit || D(f, 2) < kJack || !f.Beats(D(f, 2))) return false;
    return DecideAsWinner(Done, 2);
}

// Dummy holds two plain suits and one of them is its long suit with the
// ten as its fifth card.
bool LongSuitToTheTenAmongTwo()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || EitherIsTrump(a, b)) return false;
    const i32 longSuit = DummyShape.LongSuit;
    return (a == longSuit && RankOf(CurSeat, a, 5) == kTen) || (b == longSuit && RankOf(CurSeat, b, 5) == kTen);
}

bool DownToTwoSuitsWithTheLongSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !HasMasterCard() || !NotrumpOrCounted(f) || P(f, 1) == 0) return false;
    if (HasTwoTopWinners() || PartnerTopIsWinner(false) || !LongSuitToTheTenAmongTwo()) return false;
    FollowCardRules(Done);
    return true;
}

} // namespace

bool DeclarersLowLowSafetyPlay(const DummyThirdFacts& f)
{
    return SafePlayPlan.Seat == f.Partner && SafePlayPlan.Suit == f.LedSuit && SafePlayPlan.CardA == 'L' &&
           SafePlayPlan.CardB == 'L';
}

bool SecondCardFinesseHolds(const DummyThirdFacts& f)
{
    if (!LowWinnerFoundF || (f.DeclWinning() && WinningCard.Rank >= kJack) || !HasMasterCard()) return false;
    if (!(NotrumpOrCounted(f) || (Pl(f, 8) == 0 && !OppOutOfCurSuit()))) return false;
    if (D(f, 2) < kJack || !f.Beats(D(f, 2)) || P(f, 1) == 0) return false;
    return !HasTwoTopWinners() && !PartnerTopIsWinner(false) && !OppsOutOfLedSuit();
}

bool DummyThirdMainBlockLater(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f)
{
    using Rule = RuleFn<const F>;
    static constexpr Rule kRules[] = {
        TrumpFinesseContinued,         AceNineUnderTheKing,         KingNineFinesse,
        DummyWonTheLastTrickInTheSuit, KingSecondDeclarerShort,     SafetyPlayLowLowUnderTheQueen,
        SecondCardKeepingTheSuit,      FinesseSuitAfterDeclarersWin, DownToTwoSuitsWithTheLongSuit,
    };
    // Each rule reads the suit led; some finders move CurSuit on the way.
    for (Rule rule : kRules) {
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    CurSuit = f.LedSuit;
    if (SecondCardFinesseHolds(f)) {
        DummyThirdMasterAndFinesse(Done, f);
        return true;
    }
    if (DummyThirdInnerBlockBeatRules(Done, f)) return true;
    CurSuit = f.LedSuit;
    if (DummyThirdInnerBlockDiscards(Done, f)) return true;
    CurSuit = f.LedSuit;
    return DummyThirdUnderDeclarersWinner(Done, SkipToFallback, f);
}

} // namespace kestrix
