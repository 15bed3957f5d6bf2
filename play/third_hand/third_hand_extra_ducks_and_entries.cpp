// Dummy's extra third-hand rules, third group: early trump and notrump ducks,
// cashing plans, ruffs and entries while the declarer can be reached, the
// finesse follow-ups of the declarer's plans, and the discards of a void
// dummy. Then the closing group. The first rule that fires ends the chain.
#include "play/third_hand/third_hand_extra_ducks_and_entries.h"

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/small_suit_and_trump_tests.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = ThirdHandExtraFacts;
using namespace third_extra;

i32 Led(const F& f, i32 k) { return D(f.LedSuit, k); }
bool HoldsLed(const F& f) { return Led(f, 1) != 0; }
bool VoidInLed(const F& f) { return Led(f, 1) == 0; }
bool DeclHoldsLed(const F& f) { return P(f, f.LedSuit, 1) != 0; }
bool DeclWinningWith(const F& f, i32 rank) { return DeclWinning(f) && W() == rank; }

// Dummy's lowest card of ChosenSuit; the chain ends whether or not there is
// one.
bool LowestInChosenSuit(bool& Done)
{
    CurSuit = ChosenSuit;
    if (ChooseLowestInCurSuit() != 0) Done = true;
    return true;
}

bool DuckTrumpUnderDeclarersQueenAfterRhoBid(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !SuitContract || !CurIsTrump(f) || !OppFirstBidByRHO() || f.TricksDone >= 5 ||
        ContractLevelLetter() >= '5' || PlanSuits[0] == 0 || PlanSuits[0] == t)
        return false;
    if (D(t, 1) != kAce || Dealt(t, 4) == 0 || Dealt(t, 5) != 0 || P(f, t, 1) != kQueen || SideTrumpLen != 8)
        return false;
    const i32 opening = OpeningLd.Suit;
    if (!OppsDefeatWith(2, false) || Pl(t, 4) != 0 || !LhoOutOfSuitOf(opening) || opening == PlanSuits[0] ||
        SolidTrumps || RankAccountedForInSuit(t, kJack) || RankAccountedForInSuit(t, kTen) || !DeclWinning(f))
        return false;
    return Cheapest(Done);
}

bool EarlyNotrumpLongSuitUnderDeclarer(bool& Done, const F& f)
{
    const i32 opening = OpeningLd.Suit;
    if (f.TricksDone < 1 || f.TricksDone > 3 || !NotrumpPlay() || D(opening, 1) != 0 || P(f, opening, 1) != 0 ||
        DummyShape.LongSuit != 0 || PlanSuits[0] != 0 || ContractLevelLetter() != '3' || Pl(CurSuit, 3) != 0 || W() >= kTen)
        return false;
    if (!HoldsLed(f) || !DeclWinning(f) || !LowWinnerFoundF || !DeclHoldsLed(f) || PartnerWinsTrick() ||
        !IsCurSuitSideLong() || ContractTrickInKingSuit() || !SureTricksShortOfContract() || !HasMasterCard())
        return false;
    PlayLowInLedSuit(Done);
    if (D(CurSuit, 3) >= kJack) CurCardIdx = 3;
    return true;
}

bool KingLongSuitUnderDeclarersCard(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || W() >= kJack || Led(f, 1) != kKing || CurSuit != DummyShape.LongSuit ||
        !HoldsAtLeast(CurSeat, f.LedSuit, 5) || HoldsAtLeast(f.Partner, f.LedSuit, 2) || CombinedSuitLen() < 7)
        return false;
    if (!DeclWinning(f) || !LowWinnerFoundF || Pl(CurSuit, 3) != 0 || PartnerWinsTrick() ||
        RankAccountedFor(kAce))
        return false;
    if (Led(f, 2) < W()) {
        PlayLowInLedSuit(Done);
    } else {
        CurCardIdx = 2;
        ChosenCardIdx = 2;
    }
    if (!RankAccountedFor(kQueen) && Pl(f.LedSuit, 1) >= kNine && DeclHoldsLed(f) &&
        CountSideNinesUp(ChosenSuit) >= 2) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = f.Partner;
        LeadPlan.DeclMark = true;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    Done = true;
    return true;
}

bool EarlyKingSecondUnderDeclarersTen(bool& Done, const F& f)
{
    if (TrickMargin <= 0 || !NotrumpPlay() || f.TricksDone >= 3 || DummyShape.LongSuit != f.LedSuit ||
        LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclMark)
        return false;
    if (W() != kTen || Led(f, 2) != kKing || !DeclWinning(f) || !LowWinnerFoundF || PartnerWinsTrick() ||
        RankAccountedFor(kQueen) || RankAccountedFor(kJack))
        return false;
    PlayLowInLedSuit(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool FollowUnderDeclarersLowWinner(bool& Done, const F& f)
{
    if (W() >= kJack || !HoldsLed(f) || !DeclWinning(f) || !LowWinnerFoundF || PartnerWinsTrick() ||
        ContractTrickInKingSuit())
        return false;
    return Follow(Done);
}

bool CashingSuitPlanDiscard(bool& Done, const F& f)
{
    if (Prefs.Basic || !VoidInLed(f)) return false;
    if (!NotrumpPlay() && (CurIsTrump(f) || (!f.TrumpsCounted && OppsOutOfCurSuitMark()))) return false;
    if (!DeclWinning(f) || !PartnerWinsTrick() || !PickCashingSuitPlan()) return false;
    return LowestInChosenSuit(Done);
}

bool RuffWhenDeclarerLoses(bool& Done, const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || !VoidInLed(f) || !HoldsTrump(f)) return false;
    if (DeclWinning(f) && PartnerWinsTrick()) return false;
    if (WinIsTrump(f)) return false;
    return ChooseWith(Done, ChooseRuffRules);
}

bool TopTrumpToReachMasterInDeclarersVoid(bool& Done, const F& f)
{
    if (!f.TrumpsCounted || !LowWinnerFoundF || !CurIsTrump(f) || !DeclHoldsTrump(f) || !DeclWinning(f) ||
        PartnerEntryOutsideSuit(false) || !PartnerWinsTrick())
        return false;
    if (!FindMasterPartnerVoid() && (NoWinnersOutsideLedSuit(false) || !FindWeakSuitPartnerVoid())) return false;
    CurSuit = f.Trump;
    return DecideAsWinner(Done, 1);
}

bool FollowWithMasterSingletonAndNoEntry(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || !DeclWinning(f) || HasEntrySuitOutside(false) || !PartnerWinsTrick() ||
        !FindMasterSingletonSideSuit())
        return false;
    return Follow(Done);
}

bool FollowToKeepLongAceTenSuit(bool& Done, const F& f)
{
    const i32 p = PlanSuits[0];
    if (!NotrumpPlay() || p == 0 || p == CurSuit || NoWinnersOutsideLedSuit(false) || P(f, p, 1) != 0 ||
        !HoldsAtLeast(CurSeat, p, 4))
        return false;
    if (Dealt(p, 6) == 0 || Dealt(p, 1) != kAce || Dealt(p, 2) != kTen) return false;
    if (Pl(p, 1) != kKing || PlayedCards[p][1].Seat != f.Partner || !OppOutOfSuitOf(p)) return false;
    FollowCardRules(Done);
    LeadPlan.DeclSuit = p;
    LeadPlan.DeclSeat = CurSeat;
    PlanActiveF = true;
    return true;
}

bool TopCardToCashInDeclarersVoid(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || W() >= D(CurSuit, 1) || !NoWinnersOutsideLedSuit(false)) return false;
    const i32 cash = FindSuitToCash(CurSuit);
    if (cash == 0 || P(f, cash, 1) != 0 || !FindPartnerEntry(false)) return false;
    return ChooseWith(Done, PlayTopCardDone);
}

bool CheapUnderDeclarerWithWinnersOutside(bool& Done, const F& f)
{
    if (!NtOrCounted(f) && Pl(CurSuit, 8) != 0) return false;
    if (!DeclWinning(f) || !PartnerWinsTrick() || NoWinnersOutsideLedSuit(false)) return false;
    if (FindSuitToCash(CurSuit) == 0 && HasMasterCard() && P(f, CurSuit, 1) == 0) return false;
    return Cheapest(Done);
}

// A suit contract, the declarer void somewhere and holding a trump, and
// dummy able to beat the card now winning.
bool DeclarerCanRuffElsewhere(const F& f)
{
    return SuitContract && FirstPartnerVoidSuit() != 0 && DeclHoldsTrump(f) && LowWinnerFoundF;
}

bool CheapInFinesseSuitUnderHighCard(bool& Done, const F& f)
{
    if (!SuitContract || LedIsTrump(f) || !f.TrumpsCounted || !DeclWinning(f) || W() < kJack ||
        !DeclarerCanRuffElsewhere(f) || FinesseSuit != CurSuit)
        return false;
    return Cheapest(Done);
}

bool CheapWithTouchingPairTwoAbove(bool& Done, const F& f)
{
    if (!SuitContract || (LedIsTrump(f) && !f.TrumpsCounted) || !DeclarerCanRuffElsewhere(f)) return false;
    if (Pl(CurSuit, 3) != 0 && !(Pl(CurSuit, 4) == 0 && f.TrumpsCounted)) return false;
    if (Led(f, 1) != W() + 2 || Led(f, 2) != Led(f, 1) - 1 || !DeclHoldsLed(f)) return false;
    return Cheapest(Done);
}

bool AceFinesseOfDeclarersPlan(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || Dealt(CurSuit, 1) != kAce) return false;
    if (Dealt(CurSuit, 2) < kJack && !(DeclWinning(f) && W() >= kJack)) return false;
    if (Pl(CurSuit, 4) != 0 && !(Pl(CurSuit, 5) == 0 && Pl(CurSuit, 2) < kTen)) return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != CurSuit || RankAccountedFor(kKing) ||
        !IsCurSuitSideLong() || LeadPlan.DeclSuit != FinesseSuit)
        return false;
    const i32 slot = W() < kJack || !DeclWinning(f) ? 2 : BidSeatCurSuitLen();
    // Dummy may have played its ace or its last small card at an earlier
    // trick: an empty slot is no card, so the rule leaves the choice to the
    // rules after it.
    if (D(CurSuit, slot) == 0) return false;
    return DecideAndUpdate(Done, slot);
}

bool CheapUnderDeclarersJackOfPlan(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || Dealt(CurSuit, 1) != kAce || Dealt(CurSuit, 2) == 0 || !DeclWinningWith(f, kJack) ||
        Pl(CurSuit, 8) != 0)
        return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != CurSuit) return false;
    // One of the king and the queen still unseen is enough.
    if (RankAccountedFor(kKing) && RankAccountedFor(kQueen)) return false;
    if (Pl(CurSuit, 1) < kQueen || !IsCurSuitSideLong() || MakesContractWith(1)) return false;
    return Cheapest(Done);
}

bool LateKingUnderDeclarersJackAfterLhoBid(bool& Done, const F& f)
{
    if (f.TricksDone < 9 || !SuitContract || D(CurSuit, 1) != kKing || LedIsTrump(f) || !f.TrumpsCounted ||
        !DeclWinningWith(f, kJack) || !LowWinnerFoundF || HasMasterCard() || !OppFirstBidByLHO() ||
        RankAccountedFor(kQueen))
        return false;
    return Cheapest(Done);
}

bool SecondTrumpToSetUpDeclarersVoid(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || !LedIsTrump(f) || !f.TrumpsCounted || !DeclWinning(f) || W() >= kTen || W() >= D(t, 2))
        return false;
    if (!HasEntrySuitOutside(false)) {
        const i32 declTrumps = PartnerTrumpCount();
        if (declTrumps < 2 || D(t, declTrumps - 1) >= D(t, 1)) return false;
    }
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    if (SideSuitLenOf(ChosenSuit) + PlayedCountChosen() < 12 || !DeclHoldsTrump(f) || !LowWinnerFoundF) return false;
    CurCardIdx = 2;
    UpdateTrickWinner();
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    Done = true;
    return true;
}

// ChosenSuit is the strain of the opponents' first bid, or of their second
// bid made by dummy's right-hand opponent.
bool ChosenSuitBidByOpps()
{
    if (ChosenSuit == OppFirstBidSuit()) return true;
    TCallRec second = kEmptyCall;
    OppSecondBid(second);
    return ChosenSuit == LetterToSuit(second.Strain) && second.By == RhoLetter();
}

bool CheapInOppsSuitWithSolidTrumps(bool& Done, const F& f)
{
    if (D(CurSuit, 1) == 0 || !LowWinnerFoundF || !DeclWinningWith(f, kJack) || f.TrumpsCounted || ContractLevelLetter() >= '4' ||
        TrickMargin <= 1 || !SolidTrumps || SideTrumpLen != 8)
        return false;
    if (!FindSideSuitPartnerVoid() || !FindLongSuitSideAKNoQ() || CurSuit != ChosenSuit) return false;
    if (Pl(ChosenSuit, 8) != 0 || Pl(ChosenSuit, 1) < kKing || RankAccountedForInChosen(kQueen) ||
        Dealt(ChosenSuit, 2) != kKing || !OppFirstBidByRHO())
        return false;
    if (!ChosenSuitBidByOpps() || OppOutOfCurSuit()) return false;
    return Cheapest(Done);
}

// The declarer's side is safe enough for dummy to follow normally: any one
// of these spoils the five-level position where dummy keeps its card.
bool FiveLevelHoldOff(const F& f)
{
    const WideChar strain = Auction.Contract.Strain;
    return !f.TrumpsCounted || !DeclWinning(f) || W() < kJack || !IsOneTopHonourOut(true, false) || ContractLevelLetter() != '5' ||
           strain == 'c' || strain == 'd' || !SideCueBid() || LhoShowedOutOfSuit() || !SureTricksShortOfContract();
}

bool FollowWhenDeclarerCanRuff(bool& Done, const F& f)
{
    if (Prefs.Basic || !SuitContract) return false;
    if (LedIsTrump(f) && !f.TrumpsCounted && !(DeclWinning(f) && W() < kTen)) return false;
    if (!DeclarerCanRuffElsewhere(f)) return false;
    const i32 top = Led(f, 1);
    if (top == W() - 1 || top == W() + 1) return false;
    if (HasMasterCard() && AreRanksEquivalent(top, W())) return false;
    if (!FiveLevelHoldOff(f)) return false;
    return Follow(Done);
}

bool SmallSideCardAgainstRebidSuit(bool& Done, const F& f)
{
    if (!SuitContract || !Prefs.Advanced || f.TrumpsCounted || !VoidInLed(f) || DeclWinning(f) ||
        Pl(f.LedSuit, 10) == 0 || !HoldsTrump(f) || !TrumpHonoursNotAllSeen() || !RhoOpenedAndRebidSuit())
        return false;
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    if (third.Strain != ' ' || !FindSmallCardSideSuit()) return false;
    return LowestInChosenSuit(Done);
}

bool DiscardRatherThanOverruffAtGame(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !SuitContract || f.TrumpsCounted || !VoidInLed(f) || LedIsTrump(f) || DeclWinning(f) ||
        !WinIsTrump(f) || W() >= D(t, 1))
        return false;
    if (IsTrumpSideLongSuit() || SideTrumpLen >= 9 || !IsGameReached() || !OppTopTrumpJackPlus()) return false;
    const bool keepTrump = SideTrumpLen == 8 && HoldsAtLeast(CurSeat, t, 3) && D(t, BidSeatTrumpLen()) > W() &&
                           EitherHandTrumpsAndOneSideSuit() && !(LhoShowedOutOfSuit() && !LhoOutOfTrumps());
    if (keepTrump || !ChooseDiscard()) return false;
    return ChooseWith(Done, PlayChosenCard);
}

} // namespace

bool ThirdHandExtraLaterRules(bool& Done, const ThirdHandExtraFacts& f)
{
    using Rule = RuleFn<const F>;
    static constexpr Rule kRules[] = {
        DuckTrumpUnderDeclarersQueenAfterRhoBid,
        EarlyNotrumpLongSuitUnderDeclarer,
        KingLongSuitUnderDeclarersCard,
        EarlyKingSecondUnderDeclarersTen,
        FollowUnderDeclarersLowWinner,
        CashingSuitPlanDiscard,
        RuffWhenDeclarerLoses,
        TopTrumpToReachMasterInDeclarersVoid,
        FollowWithMasterSingletonAndNoEntry,
        FollowToKeepLongAceTenSuit,
        TopCardToCashInDeclarersVoid,
        CheapUnderDeclarerWithWinnersOutside,
        CheapInFinesseSuitUnderHighCard,
        CheapWithTouchingPairTwoAbove,
        AceFinesseOfDeclarersPlan,
        CheapUnderDeclarersJackOfPlan,
        LateKingUnderDeclarersJackAfterLhoBid,
        SecondTrumpToSetUpDeclarersVoid,
        CheapInOppsSuitWithSolidTrumps,
        FollowWhenDeclarerCanRuff,
        SmallSideCardAgainstRebidSuit,
        DiscardRatherThanOverruffAtGame,
    };
    for (Rule rule : kRules)
        if (rule(Done, f)) return true;
    return ThirdHandExtraClosingGroup(Done, f);
}

} // namespace kestrix
