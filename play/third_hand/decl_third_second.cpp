// The declarer's third hand after dummy's lead: the rest of the first group
// (cheap winners over an ace or king, slam discards, the overtaking of
// dummy's winner at a game) and the second group (following under dummy's
// winner while the suit runs).
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/third_fourth_services.h"
#include "play/third_hand/decl_third_hand.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/lead_state.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = DeclThirdFacts;

bool DiscardChosen(bool& Done)
{
    PlayChosenCard(Done);
    return true;
}

bool DiscardUnderDummysQueenAfterAce(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed() || !f.TrumpsCounted || !f.DummyWinning() || !f.CurSuitNotTrump()) return false;
    if (WinningCard.Rank != kQueen || f.Dum(f.LedSuit, 1) != kJack) return false;
    if (F::Played(f.LedSuit, 1) != kAce || F::Played(f.LedSuit, 2) == kKing || OppsDefeatWith(1, false)) return false;
    if (f.TricksDone > 6 && ContractLevel() == 6 && OppsDefeatWith(2, false) && f.HoldsTrump() &&
        HoldsAtLeast(f.Dummy, CurSuit, 2) && F::Played(CurSuit, 10) != 0)
        return false;
    if (!ChooseDiscard()) return false;
    return DiscardChosen(Done);
}

bool UnblockFromDoubletonWhileSuitRuns(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !HoldsExactly(CurSeat, f.LedSuit, 2)) return false;
    if (SuitContract && !f.TrumpsCounted) return false;
    if (!SideCardsContinueRun()) return false;
    CurCardIdx = 1;
    Done = true;
    UpdateTrickWinner();
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool FollowUnderPlannedSuitAce(bool& Done, const F& f)
{
    if (WinningCard.Rank != kAce || PlanSuits[0] != CurSuit || f.DummyWinning() || !IsCurSuitSideLong()) return false;
    if (!PartnerMatchesLength() && !PartnerSameLenInSuit()) return false;
    const i32 d = f.Dum(CurSuit, 1);
    if (d >= f.Own(CurSuit, 1) || d < kJack || f.Own(CurSuit, F::LowSlot(CurSuit)) >= d) return false;
    return FollowByRules(Done);
}

bool SlamRuffAboveDummysTrump(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || ContractLevel() < 6 || f.TrumpsCounted || f.LedSuit == t) return false;
    if (CurrentTrick[2].Suit != f.LedSuit || !SolidTrumps || !f.VoidInLed()) return false;
    if (f.Dum(t, 1) < kQueen || f.Dum(t, 2) > kTen || F::Played(t, 1) != 0) return false;
    if (!HoldsAtLeast(f.Dummy, f.LedSuit, 3) || PartnerTopIsWinner(true)) return false;
    const i32 low = F::LowSlot(t);
    if (low < 2 || f.Dum(t, 1) <= f.Own(t, low) || !HoldsAtLeast(f.Dummy, t, 2)) return false;
    if (f.Own(t, low - 1) <= f.Dum(t, 2)) return false;
    CurSuit = t;
    CurCardIdx = low - 1;
    Done = true;
    return true;
}

bool DiscardWhenOpeningLeadSuitIsCashed(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || !SuitContract || !f.VoidInLed() || SideTrumpLen < 10) return false;
    if (WinningCard.Rank != kAce || f.DummyWinning() || F::Played(CurSuit, 8) == 0) return false;
    if (OpeningLd.Suit != CurSuit || OpeningLd.Rank > kSix || OppOutOfCurSuit() || OppsDefeatWith(1, false))
        return false;
    if (FindSuitToCash(CurSuit) == 0 || !FindWeakSideSuit() || !ChooseDiscard()) return false;
    return DiscardChosen(Done);
}

bool OneHigherOverTheAceInTrumps(bool& Done, const F& f)
{
    if (WinningCard.Rank != kAce || !SuitContract || f.Trump != CurSuit) return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || d == f.Trump || PartnerLacksMasterOutside(d, false) || f.VoidIn(CurSuit)) return false;
    const i32 low = F::LowSlot(CurSuit);
    if (low < 2 || f.Dum(CurSuit, 1) <= f.Own(CurSuit, low) || f.Dum(CurSuit, 1) >= f.Own(CurSuit, low - 1))
        return false;
    PlayLowInLedSuit(Done);
    CurCardIdx = CurCardIdx - 1;
    return true;
}

bool CheapestUnderTheAce(bool& Done, const F& f)
{
    if (WinningCard.Rank != kAce || f.VoidIn(CurSuit)) return false;
    return PlayLowDone(Done);
}

bool FollowUnderDummysKingForLongSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || WinningCard.Rank != kKing || !f.DummyWinning()) return false;
    if (SuitContract && !f.TrumpsCounted) return false;
    if (!IsCurSuitSideLong() || f.Own(f.LedSuit, 1) != kAce || f.Dum(f.LedSuit, 1) != 0) return false;
    if (RankAccountedFor(kQueen) || F::Played(f.LedSuit, 4) != 0) return false;
    FollowCardRules(Done);
    PlanSuits[0] = CurSuit;
    return true;
}

bool WinDummysLongSuitInNotrump(bool& Done, const F& f)
{
    if (!Prefs.Advanced || SuitContract || !f.DummyWinning() || !IsCurSuitSideLong() || !PartnerWinsTrick())
        return false;
    if (WinningCard.Rank < kQueen || F::Played(f.LedSuit, 2) < kQueen || !LowWinnerFoundF) return false;
    if (f.Dum(f.LedSuit, 1) != 0 || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || CurSuit != LongSuitNT) return false;
    if (RankAccountedFor(kJack) || !PartnerEntryOutsideSuit(false)) return false;
    CurCardIdx = 1;
    Done = true;
    SetWinningCard();
    PlanSuits[0] = f.LedSuit;
    return true;
}

bool AceOverKingWhenSuitIsOut(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || (SuitContract && !f.TrumpsCounted)) return false;
    if (WinningCard.Rank != kKing || !f.DummyWinning() || f.Dum(f.LedSuit, 1) != 0) return false;
    if (f.Own(f.LedSuit, 1) != kAce || !HoldsAtLeast(CurSeat, f.LedSuit, 2)) return false;
    const i32 n = F::SeenOf(CurSuit);
    // With two or more cards of the suit still out the next rule is tried.
    if (n != 13 && !(n == 12 && RhoOutOfSuit())) return false;
    return FollowByRules(Done);
}

bool FollowInLongTrumpsWithDummyVoid(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !SuitContract || f.TrumpsCounted || f.LedSuit != f.Trump) return false;
    if (F::Dealt(f.Trump, 7) == 0 || F::Dealt(f.Trump, 5) < kNine || f.Dum(f.LedSuit, 1) != 0) return false;
    return FollowByRules(Done);
}

bool SlamTrumpFollowWithTwoMasterSuits(bool& Done, const F& f)
{
    if (!Prefs.Advanced || ContractLevel() != 6 || !SuitContract || !LowWinnerFoundF) return false;
    if (SideTrumpHonourCount() < 3 || !SolidTrumps || f.LedSuit != f.Trump) return false;
    if (WinningCard.Rank != kKing || !f.DummyWinning() || f.VoidIn(f.LedSuit) || f.Dum(f.LedSuit, 1) != 0)
        return false;
    i32 a = 0, b = 0;
    if (!PartnerHoldsTwoSuits(a, b) || !PartnerHoldsMasterIn(a) || !PartnerHoldsMasterIn(b)) return false;
    if (!FindWeakSuitPartnerVoid()) return false;
    return FollowByRules(Done);
}

bool FollowInTrumpsToPlanRuffs(bool& Done, const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || f.LedSuit != f.Trump) return false;
    if (WinningCard.Rank < kTen || !f.DummyWinning() || f.Dum(f.LedSuit, 1) != 0) return false;
    if (f.Own(f.LedSuit, 4) < kTen || !OppsDefeatWith(1, false)) return false;
    FollowCardRules(Done);
    PlanSuits[0] = f.Trump;
    RuffPlanF = true;
    return true;
}

bool CheapestOverDummysKing(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || WinningCard.Rank != kKing || !f.DummyWinning() || f.VoidInLed()) return false;
    if (f.Dum(f.LedSuit, 1) == 0 && f.Own(f.LedSuit, 1) == kAce && HasTwoTopWinners()) return false;
    return PlayLowDone(Done);
}

bool DiscardUnderDummysKing(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !SuitContract || f.LedSuit == f.Trump) return false;
    if (WinningCard.Rank != kKing || !f.DummyWinning() || !f.VoidInLed() || !ChooseDiscard()) return false;
    return DiscardChosen(Done);
}

bool FollowWithAceBehindDummysQueen(bool& Done, const F& f)
{
    if (SuitContract && !f.TrumpsCounted) return false;
    if (!f.DummyWinning() || !QueenWinsWithAceOut() || f.Own(CurSuit, 1) != kAce) return false;
    if (!HasTwoTopWinners() || !MakesContractWith(2)) return false;
    return FollowByRules(Done);
}

bool CheapestBehindDummysQueen(bool& Done, const F& f)
{
    if (f.TricksDone >= 11 || !f.DummyWinning() || !QueenWinsWithAceOut() || f.Own(CurSuit, 1) != kAce) return false;
    if (HasTwoTopWinners() && FindSuitToCash(CurSuit) == 0 && !(SuitContract && !f.TrumpsCounted)) return false;
    return PlayLowDone(Done);
}

bool SlamDiscardFromDoubleton(bool& Done, const F& f)
{
    if (SuitContract || !f.VoidInLed() || ContractLevel() < 6 || !OppsDefeatWith(1, false)) return false;
    const i32 x = FirstCountedDoubletonSuit();
    if (!IsSuit(x)) return false;
    const bool own = HasMasterIn(x) && !RankAccountedForInSuit(x, f.Own(x, 1) - 1) && f.Dum(x, 1) < kJack;
    const bool dummys =
        PartnerHasMasterIn(x) && !RankAccountedForInSuit(x, f.Dum(x, 1) - 1) && f.Own(x, 1) < kJack;
    if (!own && !dummys) return false;
    CurSuit = x;
    CurCardIdx = 2;
    Done = true;
    return true;
}

bool SlamDiscardBesideMasterSuit(bool& Done, const F& f)
{
    if (SuitContract || !f.VoidInLed() || ContractLevel() < 6 || !OppsDefeatWith(1, false)) return false;
    if (!FindMasterSuitToDevelop() || ChooseLowestInCurSuit() == 0) return false;
    Done = true;
    return true;
}

bool SlamDiscardFromMarkedSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || SuitContract || !f.VoidInLed() || !AnyNTSlamSuitMarked()) return false;
    if (!FindMarkedSuitLowDiscard()) return false;
    CurCardIdx = ChosenCardIdx;
    Done = true;
    return true;
}

// The overtaking of dummy's winner at a game: the guard, then the first of
// its choices; once the guard holds the group always ends here.
bool OvertakeGuard(const F& f)
{
    if (!f.DummyWinning() || f.Own(f.LedSuit, 1) <= WinningCard.Rank) return false;
    if (SuitContract && !f.TrumpsCounted && !(Prefs.Advanced && ContractLevel() < 6 && !OppsOutOfCurSuitMark()))
        return false;
    if (f.LedSuit == f.Trump || !PartnerWinsTrick() || !HasTwoTopWinners() || f.Dum(f.LedSuit, 1) != 0) return false;
    return !MasterWherePartnerHolds() && IsGameReached();
}

bool OvertakeToCash(const F& f)
{
    if (f.Dum(CurSuit, 1) != 0) return false;
    if (!((ContractLevel() < 6 && !SuitContract) || f.TrumpsCounted)) return false;
    if (FindSuitToCash(CurSuit) == 0) return false;
    i32 a = 0, b = 0;
    return !(FindTwoSuitsHeld(a, b) && PartnerLacksMasterOutside(CurSuit, false));
}

bool OvertakeToUnblockLongSuit(const F& f)
{
    if (ContractLevel() >= 6 || F::Dealt(CurSuit, 4) == 0 || f.Dum(CurSuit, 1) != 0) return false;
    if (F::Played(CurSuit, 6) != 0 || WinningCard.Rank < kTen || CurrentTrick[2].Suit == f.LedSuit) return false;
    const bool thirdHigh = f.Own(CurSuit, 3) >= kTen && f.Own(CurSuit, 4) < kTen;
    const bool secondHigh = f.Own(CurSuit, 2) >= kTen && F::Played(CurSuit, 2) >= kTen && f.Own(CurSuit, 3) < kTen;
    return (thirdHigh || secondHigh) && !OppsDefeatWith(1, false);
}

bool OvertakeAtNotrumpSlam(const F& f)
{
    if (SuitContract || ContractLevel() < 6 || F::Dealt(CurSuit, 4) == 0 || f.Dum(CurSuit, 1) != 0) return false;
    if (F::Played(CurSuit, 7) != 0 || WinningCard.Rank < kQueen || f.Own(CurSuit, 2) < kJack) return false;
    if (F::Played(CurSuit, 2) < kQueen || f.Own(CurSuit, 3) >= kJack || !OppsDefeatWith(2, false)) return false;
    if (!HasTwoTopWinners() || !FindShortFitTopWinnerSuit()) return false;
    return FindSuitToCash(ChosenSuit) != 0;
}

bool OvertakeForDummysLongSuit(const F& f)
{
    if (SuitContract && !f.TrumpsCounted && !f.DummyHoldsTrump()) return false;
    if (!LowWinnerFoundF || !HoldsAtLeast(CurSeat, CurSuit, 3) || HasThreeTopWinners()) return false;
    if (f.Dum(CurSuit, 1) != 0 || FindSuitToCash(CurSuit) != 0 || PartnerLacksMasterOutside(CurSuit, true))
        return false;
    if (!PartnerHasTwoTopWinnersInChosenSuit() || CountedLongestSuit() != ChosenSuit) return false;
    return HoldsAtLeast(f.Dummy, ChosenSuit, 5);
}

bool OvertakeDummysWinner(bool& Done, const F& f)
{
    if (!OvertakeGuard(f)) return false;
    if (OvertakeToCash(f) || OvertakeToUnblockLongSuit(f) || OvertakeAtNotrumpSlam(f) || OvertakeForDummysLongSuit(f))
        return PlayLowDone(Done);
    return FollowByRules(Done);
}

bool DiscardUnderDummysRunningSuit(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !f.VoidInLed() || !SuitContract || F::Played(f.LedSuit, 8) != 0) return false;
    if (!f.TrumpsCounted && !(Prefs.Advanced && !OppsOutOfCurSuitMark())) return false;
    if (!PartnerWinsTrick() || !ChooseDiscard()) return false;
    return DiscardChosen(Done);
}

bool TrumpLeadTowardPartnersVoid(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !SuitContract || f.LedSuit != f.Trump || !f.TrumpsCounted || !Prefs.Advanced)
        return false;
    if (!FindSideSuitPartnerVoid() || !f.DummyHoldsTrump()) return false;
    CurSuit = ChosenSuit;
    if (!HasMasterCard()) {
        CurSuit = f.Trump;
        FollowCardRules(Done);
    } else {
        CurSuit = f.LedSuit;
    }
    return true;
}

// ---- The second group ----

bool FollowWhileSuitAlmostOut(bool& Done, const F& f)
{
    if (!f.DummyWinning() || F::Played(CurSuit, 7) == 0 || !PartnerWinsTrick()) return false;
    if (SuitContract && !f.TrumpsCounted && !(Prefs.Advanced && !OppsOutOfCurSuitMark())) return false;
    if (F::SeenOf(CurSuit) != 12 || !PartnerMatchesLength()) return false;
    if (!HasTwoTopWinners() && !PartnerTopIsWinner(false)) return false;
    return FollowByRules(Done);
}

// Whether the declarer's cards stand so that it can give dummy the lead back
// or take over: the stops of the group's last rule.
bool HoldingLetsDeclarerChoose(const F& f)
{
    const i32 s = CurSuit;
    if (!OppsOutOfLedSuit() && (F::SeenOf(s) < 12 || OppsOutOfCurSuitMark())) return false;
    const i32 low = F::LowSlot(s);
    const bool above = f.Own(s, 1) > f.Dum(s, 1);
    const bool straddle =
        low >= 2 && f.Own(s, low - 1) > f.Dum(s, 2) && f.Own(s, low) < f.Dum(s, 2);
    if (!above && !straddle) return false;
    if (!HoldsAtLeast(CurSeat, s, 2) || !HoldsAtLeast(f.Dummy, s, 2) || f.Own(s, 2) >= f.Dum(s, 1)) return false;
    return PartnerMatchesLength() || PartnerSameLenInSuit();
}

bool TakeOverOrFollowUnderDummy(bool& Done, const F& f)
{
    if (!f.DummyWinning() || (SuitContract && !f.TrumpsCounted) || !PartnerWinsTrick()) return false;
    if (!HoldingLetsDeclarerChoose(f)) return true;
    ChosenSuit = f.LedSuit;
    const i32 s = CurSuit;
    if (f.Own(s, 1) > f.Dum(s, 1) && HoldsExactly(CurSeat, s, 2) && f.Own(s, 2) < f.Dum(s, 1) &&
        PartnerMatchesLength()) {
        CurCardIdx = 1;
        Done = true;
        SetWinningCard();
    } else if (f.Own(s, F::LowSlot(s)) < f.Dum(s, 1) && f.Own(s, 1) < WinningCard.Rank &&
               (PartnerMatchesLength() || PartnerSameLenInSuit()) && OppsOutOfLedSuit() &&
               PartnerLacksMasterOutside(CurSuit, false)) {
        CurCardIdx = 1;
        Done = true;
    } else if (!FindPartnerEntry(true)) {
        FollowCardRules(Done);
    }
    return true;
}

} // namespace

bool DeclThirdLaterFirstRules(bool& Done, const DeclThirdFacts& f)
{
    return DiscardUnderDummysQueenAfterAce(Done, f) || UnblockFromDoubletonWhileSuitRuns(Done, f) ||
           FollowUnderPlannedSuitAce(Done, f) || SlamRuffAboveDummysTrump(Done, f) ||
           DiscardWhenOpeningLeadSuitIsCashed(Done, f) || OneHigherOverTheAceInTrumps(Done, f) ||
           CheapestUnderTheAce(Done, f) || FollowUnderDummysKingForLongSuit(Done, f) ||
           WinDummysLongSuitInNotrump(Done, f) || AceOverKingWhenSuitIsOut(Done, f) ||
           FollowInLongTrumpsWithDummyVoid(Done, f) || SlamTrumpFollowWithTwoMasterSuits(Done, f) ||
           FollowInTrumpsToPlanRuffs(Done, f) || CheapestOverDummysKing(Done, f) || DiscardUnderDummysKing(Done, f) ||
           FollowWithAceBehindDummysQueen(Done, f) || CheapestBehindDummysQueen(Done, f) ||
           SlamDiscardFromDoubleton(Done, f) || SlamDiscardBesideMasterSuit(Done, f) ||
           SlamDiscardFromMarkedSuit(Done, f) || OvertakeDummysWinner(Done, f) ||
           DiscardUnderDummysRunningSuit(Done, f) || TrumpLeadTowardPartnersVoid(Done, f);
}

bool DeclThirdSecondGroup(bool& Done, const DeclThirdFacts& f)
{
    return FollowWhileSuitAlmostOut(Done, f) || TakeOverOrFollowUnderDummy(Done, f);
}

} // namespace kestrix
