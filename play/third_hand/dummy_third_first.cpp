// Dummy's third hand after the declarer's lead: the first rules (recorded
// plans and safety plays, unblocking and finessing in notrump long suits,
// cashing the master when it brings the contract home).
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_hand_tests.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

i32 DummyThirdFacts::Dealt(i32 suit, i32 k) { return IsSuit(suit) && k >= 1 && k <= 13 ? BidHand[suit][k].Rank : 0; }

i32 DummyThirdFacts::LowSlot(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return CountedSuitLen(true);
}

i32 DummyThirdFacts::SeenOf(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return PlayedCount(false) + SideSuitLen();
}

bool DecideCard(bool& Done, i32 slot)
{
    CurCardIdx = slot;
    Done = true;
    return true;
}

bool DecideAndUpdate(bool& Done, i32 slot)
{
    DecideCard(Done, slot);
    UpdateTrickWinner();
    return true;
}

bool DecideAsWinner(bool& Done, i32 slot)
{
    CurCardIdx = slot;
    SetWinningCard();
    Done = true;
    return true;
}

namespace {

using F = DummyThirdFacts;

bool MemoNamesDummyIn(i32 suit) { return SeatSuitMemo.Seat == CurSeat && SeatSuitMemo.Suit == suit; }

bool GrandSlamRuffForPlan(bool& Done, const F& f)
{
    if (!Prefs.Advanced || ContractLevel() != 7 || !SuitContract || RuffPlanSuit != f.Trump || !f.HoldsTrump())
        return false;
    if (f.Led(1) != 0 || !MemoNamesDummyIn(f.Trump) || f.LedSuit == f.Trump) return false;
    const i32 plan = LeadPlan.DeclSuit;
    if (plan <= 0 || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark || f.Own(plan, 1) == 0 || f.Decl(plan, 1) != 0)
        return false;
    CurSuit = f.Trump;
    return DecideCard(Done, F::LowSlot(f.Trump));
}

bool FollowUpShortHonourInNotrump(bool& Done, const F& f)
{
    if (Prefs.Basic || SuitContract || ContractLevel() >= 6) return false;
    if (FollowUpLead.Seat != CurSeat || FollowUpLead.Suit != f.LedSuit) return false;
    if (F::Dealt(f.LedSuit, 2) == 0 || F::Dealt(f.LedSuit, 3) != 0 || F::Dealt(f.LedSuit, 1) < kKing) return false;
    if (F::Dealt(f.LedSuit, 2) < kNine || F::Played(f.LedSuit, 3) != 0) return false;
    if (WinningCard.Rank < kJack)
        PlayLowInLedSuit(Done);
    else
        FollowCardRules(Done);
    ClearFollowUpLead();
    return true;
}

bool ContinueRecordedSuitPlan(bool& Done, const F& f)
{
    const bool trumpsDrawnLead = SuitContract && f.LedSuit == f.Trump && f.TrumpsCounted;
    if (!MemoNamesDummyIn(f.LedSuit) || !(PartnerWinsTrick() || trumpsDrawnLead)) return false;
    if (f.Decl(f.LedSuit, 1) == 0 || f.Led(1) == 0) return false;
    CurSuit = f.LedSuit;
    i32 slot = F::LowSlot(f.LedSuit) - 1;
    if (HoldsExactly(CurSeat, f.LedSuit, 2) && PartnerWinsTrick() && HasMasterCard()) {
        slot = 2;
    } else if (HoldsExactly(CurSeat, f.LedSuit, 1) || trumpsDrawnLead) {
        slot = 1;
        ClearSeatSuitMemo();
    }
    return DecideAndUpdate(Done, slot);
}

bool UnblockJackInLongSuit(bool& Done, const F& f)
{
    if (SuitContract || f.LedSuit != DummyShape.LongSuit || f.Led(1) < kKing || FinesseSuit != f.LedSuit) return false;
    if (f.Decl(f.LedSuit, 1) < kKing || f.Led(2) != kJack) return false;
    CurCardIdx = 2;
    Done = true;
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = f.Partner;
    SetWinningCard();
    return true;
}

bool FinesseInSixCardLongSuit(bool& Done, const F& f)
{
    if (F::Played(f.LedSuit, 3) != 0 || TrickMargin <= 0 || SuitContract || !f.OppWinning()) return false;
    if (f.LedSuit != DummyShape.LongSuit || f.Led(1) != kAce || !HoldsAtLeast(CurSeat, f.LedSuit, 6)) return false;
    if (FinesseSuit != f.LedSuit || !LdToPartnerF || f.Decl(f.LedSuit, 1) < kQueen || f.Led(2) < kQueen) return false;
    if (f.Led(4) != kNine || !f.Beats(f.Led(3)) || FindSuitToCash(f.LedSuit) != 0) return false;
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = f.LedSuit;
    return DecideAsWinner(Done, 3);
}

bool RuffHighForRecordedPlan(bool& Done, const F& f)
{
    if (!SuitContract || !MemoNamesDummyIn(f.LedSuit) || !PlanRecFlag || f.LedSuit == f.Trump) return false;
    if (f.Led(1) != 0 || !f.HoldsTrump()) return false;
    CurSuit = f.Trump;
    return DecideAsWinner(Done, 1);
}

bool OvertakeLastCardOfSixCardFit(bool& Done, const F& f)
{
    if (WinningCard.Rank < kQueen || PlanRecFlag || !f.DeclWinning() || f.Decl(f.LedSuit, 1) != 0) return false;
    if (F::Dealt(f.LedSuit, 4) != kSeven || (SuitContract && !f.TrumpsCounted)) return false;
    if (!MemoNamesDummyIn(f.LedSuit) || CombinedSuitLen() != 6 || RankAccountedFor(kAce)) return false;
    CurCardIdx = 1;
    SetWinningCard();
    ClearSeatSuitMemo();
    Done = true;
    return true;
}

// Trumps are still out in a suit contract: the exceptions of the cashing
// rules do not count then.
bool TrumpsStillOut(const F& f) { return SuitContract && !f.TrumpsCounted; }

bool DeclarerHoldsLastWinner(const F& f)
{
    return f.DeclWinning() && HoldsExactly(f.Partner, f.LedSuit, 1) && PartnerWinsTrick() && HasTwoTopWinners();
}

bool CashMasterForContract(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !MakesContractWith(1) || !HasMasterCard() || PlanLeadF) return false;
    if (!TrumpsStillOut(f)) {
        if (f.DeclWinning() && f.Decl(f.LedSuit, 1) == 0 && PartnerWinsTrick() && !OppsOutOfLedSuit()) return false;
        if (DeclarerHoldsLastWinner(f) && HasMasterCard()) return false;
    }
    return DecideAsWinner(Done, 1);
}

bool CashMasterKeepingEntry(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !MakesContractWith(2) || !HasMasterCard() || !PlanEntrySuitForSeat() || PlanLeadF)
        return false;
    if (!TrumpsStillOut(f) && DeclarerHoldsLastWinner(f)) return false;
    return DecideAsWinner(Done, 1);
}

bool RunLongSuitAfterTrumps(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.TrumpsCounted || !HasMasterCard() || !LongSuitRunsToContract() ||
        PartnerKingWinsQueenOut())
        return false;
    const i32 w = WinningCard.Rank;
    const bool notTrump = WinningCard.Suit != f.Trump;
    if (f.DeclWinning() && f.Decl(f.LedSuit, 1) != 0 && AreRanksEquivalent(f.Led(1), w)) {
        PlayLowInLedSuit(Done);
        Done = true;
        return true;
    }
    if (f.OppWinning() && f.Led(1) == kJack && f.Led(2) == kEight && w < kEight && notTrump &&
        !(RankAccountedFor(kNine) && RankAccountedFor(kTen)) && F::Played(f.LedSuit, 3) == kQueen &&
        FindSuitToCash(f.LedSuit) == 0 && LhoOutOfSuit())
        return DecideAsWinner(Done, 2);
    if (f.OppWinning() && f.Led(2) > w && notTrump && f.Led(1) == kAce && !RankAccountedFor(kKing) && LhoOutOfSuit())
        return DecideAsWinner(Done, f.Led(3) > w ? 3 : 2);
    if (f.OppWinning() && TrickMargin > 0 && FinesseSuit == f.LedSuit && f.Led(2) > w && notTrump &&
        HoldsAtLeast(CurSeat, f.LedSuit, 4) && !RankAccountedFor(f.Led(1) - 1) && RankAccountedFor(f.Led(1) - 2) &&
        F::SeenOf(f.LedSuit) >= 12 && SureTricksShortOfContract())
        return DecideAsWinner(Done, 2);
    return DecideAsWinner(Done, 1);
}

bool WinWhilePlanRecorded(bool& Done, const F& f)
{
    if (!PlanRecFlag || !f.Beats(f.Led(1))) return false;
    if (!(f.OppWinning() || WinningCard.Rank < kQueen || f.Led(1) < kQueen || RankAccountedFor(kAce))) return false;
    return DecideAsWinner(Done, 1);
}

bool SafetyPlayCard(bool& Done, const F&)
{
    if (SafePlayPlan.Seat != CurSeat || !SafePlayPlanCard()) return false;
    Done = true;
    UpdateTrickWinner();
    return true;
}

bool SafetyPlayTenFromAKQTen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || SafePlayPlan.Seat != f.Partner || SafePlayPlan.Suit != f.LedSuit)
        return false;
    if (f.Led(3) != kQueen || f.Led(4) != kTen || f.Led(SafePlayPlan.Rounds) != kTen) return false;
    if (!f.Beats(f.Led(SafePlayPlan.Rounds)) || HoldsOnlyOneSuit()) return false;
    CurCardIdx = 4;
    SetWinningCard();
    Done = true;
    ClearPlannedPlay();
    return true;
}

bool SafetyPlayAceFromAceQueen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || SafePlayPlan.Suit != f.LedSuit || f.Led(2) != kQueen) return false;
    if (f.Decl(f.LedSuit, 1) >= kTen || F::Dealt(f.LedSuit, 2) != kQueen || f.Led(SafePlayPlan.Rounds) != kAce)
        return false;
    if (WinningCard.Suit != f.LedSuit || F::Played(f.LedSuit, 3) != 0 || CombinedSuitLen() != 8) return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kJack)) return false;
    return DecideAsWinner(Done, 1);
}

} // namespace

bool DummyThirdFirstRules(bool& Done, const DummyThirdFacts& f)
{
    return GrandSlamRuffForPlan(Done, f) || FollowUpShortHonourInNotrump(Done, f) ||
           ContinueRecordedSuitPlan(Done, f) || UnblockJackInLongSuit(Done, f) || FinesseInSixCardLongSuit(Done, f) ||
           RuffHighForRecordedPlan(Done, f) || OvertakeLastCardOfSixCardFit(Done, f) ||
           CashMasterForContract(Done, f) || CashMasterKeepingEntry(Done, f) || RunLongSuitAfterTrumps(Done, f) ||
           WinWhilePlanRecorded(Done, f) || SafetyPlayCard(Done, f) || SafetyPlayTenFromAKQTen(Done, f) ||
           SafetyPlayAceFromAceQueen(Done, f);
}

} // namespace kestrix
