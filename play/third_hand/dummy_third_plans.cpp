// Dummy's third hand after the declarer's lead: follow-ups of recorded
// plans, ducks and finesses in notrump long suits, and, with dummy void in
// the suit led, the choice between a discard, a ruff and the ruffing rules.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/dummy_ruff_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_hand_tests.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;

bool NoteNamesDummyIn(i32 suit) { return SuitSeatNote.Seat == CurSeat && SuitSeatNote.Suit == suit; }

bool DummyVoidInLed(const F& f) { return f.Led(1) == 0; }

bool WinSecondInOpeningLeadSuit(bool& Done, const F& f)
{
    if (SuitContract || f.TricksDone >= 4 || f.LedSuit != OpeningLd.Suit || !f.Beats(f.Led(2))) return false;
    if (WinningCard.Rank < kJack || !LowWinnerFoundF || !f.OppWinning() || f.LedSuitSideLong) return false;
    if (!NoteNamesDummyIn(f.LedSuit)) return false;
    DecideAsWinner(Done, 2);
    ChosenSuit = f.LedSuit;
    if (f.Decl(f.LedSuit, 1) != 0 && FindPartnerEntry(true) && ChosenSuit != f.LedSuit) {
        SeatSuitMemo = TSeatSuitMemoRec{f.Partner, ChosenSuit};
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = true;
    }
    return true;
}

bool LowInNotedSuit(bool& Done, const F& f)
{
    if (Prefs.Basic || f.LedSuitSideLong || !NoteNamesDummyIn(f.LedSuit) || ChooseLowestInCurSuit() == 0) return false;
    return DecideAndUpdate(Done, CurCardIdx);
}

bool DuckTrumpUnderBareAce(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !SuitContract || SideTrumpHonourCount() >= 2 || F::Played(f.LedSuit, 3) != 0) return false;
    if (f.LedSuit != t || f.TricksDone >= 3 || SideTrumpLen >= 9 || f.Own(t, 1) != kAce || f.Own(t, 2) >= kJack)
        return false;
    if (CurrentTrick[1].Rank >= kJack || f.Decl(t, 1) >= kJack || ChooseLowestInCurSuit() == 0) return false;
    return DecideCard(Done, CurCardIdx);
}

bool DiscardBesideDeclarersLoneHonour(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !DummyVoidInLed(f) || !PlanLeadF || !f.DeclWinning()) return false;
    if (F::Dealt(f.Trump, 6) == 0 || !FindPartnerHonourLowSuit() || f.Own(ChosenSuit, 1) == 0) return false;
    CurSuit = ChosenSuit;
    if (ChooseLowestInCurSuit() != 0) DecideAndUpdate(Done, CurCardIdx);
    return true;
}

bool RuffWhenDeclarersCardMayLose(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !f.TrumpsCounted || !f.HoldsTrump() || !DummyVoidInLed(f)) return false;
    if (!PlanLeadF || !f.DeclWinning() || PartnerWinsTrick()) return false;
    ChooseRuffRules(Done);
    return true;
}

bool DiscardUnderDeclarerDuringPlan(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || f.LedSuit == f.Trump || !DummyVoidInLed(f) || !PlanLeadF) return false;
    if (!f.DeclWinning()) return false;
    const i32 ol = OpeningLd.Suit;
    if (f.Partner == PlanLeaderSeat && ContractLevel() == 6 && !PlanHoldF && PlanSuits[0] == ol &&
        LeadPlan.DeclSuit == ol)
        return false;
    if (!ChooseDiscard()) return false;
    PlayChosenCard(Done);
    PlanLeadF = false;
    return true;
}

bool FollowOverTouchingTops(bool& Done, const F& f)
{
    if (f.Led(1) < kJack || !PlanLeadF || HasMasterCardWithTrick(false) || !RhoOutOfSuit()) return false;
    if (!TouchingTopsOppsHoldNext()) return false;
    FollowCardRules(Done);
    return true;
}

bool WinWithThirdFromKingInEightFit(bool& Done, const F& f)
{
    if (f.TricksDone >= 5 || !LowWinnerFoundF || SuitContract || F::Played(f.LedSuit, 4) != 0) return false;
    if (!f.OppWinning() || !HoldsExactly(f.Partner, f.LedSuit, 1) || f.Led(2) != kKing || HasThreeTopWinners())
        return false;
    if (!f.Beats(f.Led(3)) || CombinedSuitLen() != 8 || !NoWinnersOutsideLedSuit(true)) return false;
    if (HasMasterInOtherSideSuit(false, false)) return false;
    return DecideAndUpdate(Done, 3);
}

bool CheapestFromDealtKingWithoutJack(bool& Done, const F& f)
{
    if (f.TricksDone >= 5 || SuitContract || F::Played(f.LedSuit, 3) != 0 || !Prefs.Advanced) return false;
    if (CombinedSuitLen() != 8 || F::Dealt(f.LedSuit, 2) != kKing || F::Dealt(f.LedSuit, 3) == kJack) return false;
    if (!HoldsExactly(f.Partner, f.LedSuit, 1) || RankAccountedFor(kQueen) || HasMasterInOtherSideSuit(false, false))
        return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool OvertakeToReachLongSuit(bool& Done, const F& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!LowWinnerFoundF || PartnerWinsTrick() || SuitContract || !f.DeclWinning() || !Prefs.Advanced) return false;
    if (f.Led(1) == 0 || d <= 0 || d == f.LedSuit || !HasMasterIn(d) || f.Decl(d, 1) != 0) return false;
    if (f.Led(1) <= f.Decl(f.LedSuit, 1) || !HoldsExactly(f.Partner, f.LedSuit, 1) || !MasterAfterTopCovered(false))
        return false;
    PlanLeadF = false;
    PlayTopCardDone(Done);
    return true;
}

bool TopCardToEndFinesse(bool& Done, const F& f)
{
    if (SuitContract || FinesseSuit != f.LedSuit || PlanSuits[0] != f.LedSuit || !PlanActiveF || !PlanLeadF)
        return false;
    if (WinningCard.Rank < kQueen || !f.OppWinning() || !f.Beats(f.Led(1))) return false;
    PlayTopCardDone(Done);
    FinesseSuit = 0;
    PlanLeadF = false;
    return true;
}

bool FinesseTenOverTakeoutDoubler(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (!Prefs.Advanced || F::Played(led, 3) != 0 || led == f.Trump || led != DummyShape.LongSuit) return false;
    if (!IsMajorSuit(led) || SideFirstBidSuit() <= 2) return false;
    if (CurrentTrick[2].Suit != led || CurrentTrick[2].Rank >= kTen || f.Led(3) != kTen || f.Led(2) != kQueen)
        return false;
    if (RankAccountedFor(kAce) || (SuitContract && !f.TrumpsCounted) || HoldsAtLeast(f.Partner, led, 2)) return false;
    if (!OppFirstBidByRHO() || !OppMadeTakeoutDbl()) return false;
    DecideAsWinner(Done, 3);
    PlanLeadF = false;
    return true;
}

bool KeepRuffingSuitOnTrumpLead(bool& Done, const F& f)
{
    const i32 r = RuffPlanSuit;
    if (r <= 0 || f.Trump == 0 || f.LedSuit != f.Trump || f.HoldsTrump() || f.Own(r, 1) == 0) return false;
    const bool honours = f.Own(r, 1) == kAce && f.Own(r, 2) == kQueen && f.Decl(r, 1) != kKing &&
                         F::Played(r, 2) != kKing && f.Own(r, 3) != 0;
    if (Prefs.Advanced && (OppsDefeatWith(1, false) || honours) && ChooseDiscard()) {
        PlayChosenCard(Done);
        return true;
    }
    CurSuit = r;
    if (ChooseLowestInCurSuit() != 0) DecideAndUpdate(Done, CurCardIdx);
    return true;
}

bool LateSingletonUnderDeclarersAce(bool& Done, const F& f)
{
    if (Prefs.Basic || !SuitContract || !f.HoldsTrump() || !f.DeclWinning() || !DummyVoidInLed(f)) return false;
    if (f.TricksDone <= 5 || WinningCard.Rank != kAce || !FindLosingSingletonSuit()) return false;
    if (LhoShowedOutOfSuit() && !f.TrumpsCounted) return false;
    CurSuit = ChosenSuit;
    return DecideCard(Done, 1);
}

bool LateDiscardUnderDeclarersAce(bool& Done, const F& f)
{
    if (!SuitContract || !f.DeclWinning() || !DummyVoidInLed(f) || f.TricksDone <= 5 || WinningCard.Rank != kAce)
        return false;
    if (!ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool EarlyShortFit(const F& f)
{
    return SuitContract && ContractLevel() < 6 && f.TricksDone < 4 && DummyVoidInLed(f) && PartnerWinsTrick() &&
           SideTrumpLen < 9;
}

bool CrossRuffFromFollowUpSuit(bool& Done, const F& f)
{
    const i32 s = FollowUpLead.Suit;
    if (!SuitContract || f.TrumpsCounted || !EarlyShortFit(f) || f.LedSuit == f.Trump) return false;
    if (PartnerTrumpQueenSideLoser() || FollowUpLead.Seat != CurSeat || !IsSuit(s) || s == f.Trump) return false;
    if (f.Own(s, 1) == 0 || F::Played(s, 8) == 0) return false;
    CurSuit = s;
    Done = true;
    CurCardIdx = BidSeatCurSuitLen();
    ClearFollowUpLead();
    PlanHoldF = true;
    PlanSuits[0] = f.Trump;
    PlanActiveF = true;
    RuffPlanF = true;
    RuffPlanSuit = f.Trump;
    return true;
}

bool DiscardFromShortWeakSuit(bool& Done, const F& f)
{
    const i32 w = ShortWeakSuit;
    if (!EarlyShortFit(f) || !IsSuit(w) || f.Own(w, 1) == 0 || BothQueenPlusInShortWeakSuit()) return false;
    if (!HoldsAtLeast(CurSeat, f.Trump, 3) || f.Own(f.Trump, 3) == kQueen || f.LedSuit == f.Trump) return false;
    if (PartnerTrumpQueenSideLoser() || PartnerAKSuitQueenOut() || HoldsKingDoubletonShortWeakSuit() ||
        PartnerCanRuffShortWeakSuit())
        return false;
    CurSuit = w;
    if (ChooseLowestInCurSuit() != 0) DecideCard(Done, CurCardIdx);
    return true;
}

bool AceWinsForOpponent(const F& f) { return WinningCard.Rank == kAce && f.OppWinning(); }

bool RuffOpponentsAceLow(bool& Done, const F& f)
{
    const bool voids = HasVoidInCountedHands();  // asked on every pass
    if (!voids || !DummyVoidInLed(f) || !AceWinsForOpponent(f) || !SuitContract || !f.TrumpsCounted) return false;
    if (!f.HoldsTrump() || (WinnerIsTrumpIn(f) && f.Own(f.Trump, 1) < WinningCard.Rank)) return false;
    CurSuit = f.Trump;
    CurCardIdx = BidSeatCurSuitLen();
    Done = true;
    SetWinningCard();
    return true;
}

bool DiscardShortSuitUnderOpponentsAce(bool& Done, const F& f)
{
    if (!Prefs.Advanced || OppsDefeatWith(1, false) || !HasVoidInCountedHands() || !DummyVoidInLed(f)) return false;
    if (WinningCard.Rank != kAce || !SuitContract || !f.TrumpsCounted || !FindShortSuitNoWinnerBothTrumps()) return false;
    const i32 ch = ChosenSuit;
    if (f.Own(ch, 1) == 0) return false;
    // At the twelfth trick with trumps in both hands the short suit is kept.
    if (f.TricksDone == 11 && f.HoldsTrump() && f.Decl(f.Trump, 1) != 0) return false;
    CurSuit = ch;
    return DecideCard(Done, BidSeatCurSuitLen());
}

// Dummy holds only trumps and one side suit with a master somewhere.
bool TrumpsAndOneSuitWithMaster(const F& f)
{
    if (!DummyVoidInLed(f) || OppsHoldTopTrump()) return false;
    return HasTrumpsAndOneSideSuit(false) && HasMasterInAnySuit(true);
}

bool OvertakeWithTrumpsAndOneSuit(bool& Done, const F& f)
{
    if (!f.DeclWinning() || WinnerIsTrumpIn(f) || (LhoShowedOutOfSuit() && !f.TrumpsCounted)) return false;
    if (!TrumpsAndOneSuitWithMaster(f)) return false;
    const i32 ch = ChosenSuit;
    if (f.Decl(ch, 1) == 0 || !HoldsAtLeast(CurSeat, ch, 2) || !LhoOutOfTrumps()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool RuffWithTrumpsAndOneSuit(bool& Done, const F& f)
{
    const bool lhoOut = LhoShowedOutOfSuit();  // asked on every pass
    if (lhoOut && !f.TrumpsCounted) return false;
    if (!TrumpsAndOneSuitWithMaster(f)) return false;
    if (!CanDrawRemainingTrumps() && !(SolidTrumps && F::Dealt(f.Trump, 5) >= kNine)) return false;
    if (f.LedSuit != f.Trump && WinnerIsTrumpIn(f) && f.Own(f.Trump, 1) < WinningCard.Rank) return false;
    ChooseRuffRules(Done);
    return true;
}

bool DiscardFromFollowUpSuit(bool& Done, const F& f)
{
    const i32 s = FollowUpLead.Suit;
    if (!SuitContract || !f.TrumpsCounted || !f.DeclWinning() || !DummyVoidInLed(f) || LowWinnerFoundF) return false;
    if (!PartnerWinsTrick() || f.LedSuit == f.Trump || LowCardBelowSideRun()) return false;
    if (FollowUpLead.Seat != CurSeat || !IsSuit(s) || s == f.Trump || f.Own(s, 1) == 0) return false;
    CurSuit = s;
    CurCardIdx = BidSeatCurSuitLen();
    Done = true;
    if (HasMasterCard()) {
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = false;
    }
    return true;
}

bool DiscardSingletonUnderDeclarersAce(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    const i32 d = DummyShape.LongSuit;
    if (!SuitContract) return false;
    if (!f.TrumpsCounted && (f.LedSuit == t || F::Played(f.LedSuit, 8) != 0 || OppOutOfCurSuit())) return false;
    if (!f.DeclWinning() || !DummyVoidInLed(f) || f.Decl(t, 1) == 0 || WinningCard.Rank != kAce) return false;
    if (!FindSideSingleton() || f.Decl(ChosenSuit, 1) != 0) return false;
    const i32 ch = ChosenSuit;
    if (f.Decl(t, PartnerTrumpCount()) >= f.Own(t, 1) || d <= 0 || !SideDealtTopHonours(d, false)) return false;
    if (f.Decl(d, 1) != 0 || !HasMasterIn(d) || !HoldsAtLeast(CurSeat, d, 3) || FindPartnerEntry(false)) return false;
    ChosenSuit = ch;
    if (!ChooseLowestCd()) return false;
    return DecideCard(Done, ChosenCardIdx);
}

bool SlamRuffAtTrickThree(bool& Done, const F& f)
{
    if (f.TricksDone != 2 || !SuitContract || f.TrumpsCounted || PlanHoldF || SolidTrumps) return false;
    if (F::Played(f.Trump, 1) != 0 || ContractLevel() != 6 || WinningCard.Rank != kAce || !f.DeclWinning()) return false;
    if (!DummyVoidInLed(f) || !IsSuit(FindSuitToCash(f.LedSuit))) return false;
    if (f.Decl(FindSuitToCash(f.LedSuit), 1) != 0) return false;
    if (!LastPartnerSideSingleton(CurSeat) || ChosenSuit != DummyShape.LongSuit || !f.HoldsTrump()) return false;
    const i32 x = FindSuitToCash(f.LedSuit);
    if (x != PlanSuits[0] || x != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark) return false;
    ChooseRuffRules(Done);
    return true;
}

} // namespace

bool DummyThirdPlanRules(bool& Done, const DummyThirdFacts& f)
{
    return WinSecondInOpeningLeadSuit(Done, f) || LowInNotedSuit(Done, f) || DuckTrumpUnderBareAce(Done, f) ||
           DiscardBesideDeclarersLoneHonour(Done, f) || RuffWhenDeclarersCardMayLose(Done, f) ||
           DiscardUnderDeclarerDuringPlan(Done, f) || FollowOverTouchingTops(Done, f) ||
           WinWithThirdFromKingInEightFit(Done, f) || CheapestFromDealtKingWithoutJack(Done, f) ||
           OvertakeToReachLongSuit(Done, f) || TopCardToEndFinesse(Done, f) || FinesseTenOverTakeoutDoubler(Done, f) ||
           KeepRuffingSuitOnTrumpLead(Done, f) || LateSingletonUnderDeclarersAce(Done, f) ||
           LateDiscardUnderDeclarersAce(Done, f) || CrossRuffFromFollowUpSuit(Done, f) ||
           DiscardFromShortWeakSuit(Done, f) || RuffOpponentsAceLow(Done, f) ||
           DiscardShortSuitUnderOpponentsAce(Done, f) || OvertakeWithTrumpsAndOneSuit(Done, f) ||
           RuffWithTrumpsAndOneSuit(Done, f) || DiscardFromFollowUpSuit(Done, f) ||
           DiscardSingletonUnderDeclarersAce(Done, f) || SlamRuffAtTrickThree(Done, f);
}

} // namespace kestrix
