// The declarer's third hand after dummy's lead: the opening rules of the
// first group (finesses and plans at the first tricks, and the discards and
// ruffs of a declarer void in the suit dummy led).
#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/decl_third_hand.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/third_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"

namespace kestrix {

i32 DeclThirdFacts::Dealt(i32 suit, i32 k) { return IsSuit(suit) && k >= 1 && k <= 13 ? BidHand[suit][k].Rank : 0; }

i32 DeclThirdFacts::LowSlot(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return BidSeatCurSuitLen();
}

i32 DeclThirdFacts::SeenOf(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return PlayedCount(false) + SideSuitLen();
}

bool PlayLowestOfSuit(i32 suit, bool& Done)
{
    CurSuit = suit;
    if (ChooseLowestInCurSuit() != 0) Done = true;
    return true;
}

bool Decide(bool& Done, i32 suit, i32 slot)
{
    CurSuit = suit;
    CurCardIdx = slot;
    Done = true;
    return true;
}

bool DecideAndEnter(bool& Done, i32 suit, i32 slot)
{
    Decide(Done, suit, slot);
    UpdateTrickWinner();
    return true;
}

namespace {

using F = DeclThirdFacts;

bool FinesseQueenFromAceQueen(bool& Done, const F& f)
{
    if (FinesseSuit != CurSuit || !LdToPartnerF || f.TricksDone >= 4 || f.Dum(CurSuit, 1) != 0) return false;
    if (F::Played(CurSuit, 3) != 0 || WinningCard.Rank >= kQueen) return false;
    if (F::Dealt(CurSuit, 1) != kAce || F::Dealt(CurSuit, 2) != kQueen || RankAccountedFor(kKing)) return false;
    CurCardIdx = 2;
    Done = true;
    return true;
}

bool SlamTrumpFinesseTurnsToLeadSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || WinningCard.Rank > kNine || ContractLevel() != 6) return false;
    if (DummyShape.LongSuit < 1 || DummyShape.LongSuit == f.Trump || !PlanLeadF) return false;
    if (FinesseSuit != f.Trump || CurSuit != f.Trump || PlanLeaderSeat != CurSeat || f.TricksDone != 1) return false;
    if (F::Dealt(CurSuit, 3) != kQueen || F::Played(f.Trump, 3) != 0 || f.Dum(f.LedSuit, 3) == 0) return false;
    if (f.Dum(OpeningLd.Suit, 1) != 0) return false;
    PlayLowInLedSuit(Done);
    FinesseSuit = 0;
    LeadPlan.DeclSuit = OpeningLd.Suit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

bool SafetyPlaySingletonLate(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone < 8 || !SuitContract || !f.TrumpsCounted || ContractLevel() != 6) return false;
    if (!f.VoidInLed() || SafePlayPlan.Seat != CurSeat || SafePlayPlan.Suit == CurSuit) return false;
    if (!HoldsExactly(CurSeat, SafePlayPlan.Suit, 1) || !f.HoldsTrump() || f.DummyHoldsTrump()) return false;
    if (LeadPlan.DeclSeat != SafePlayPlan.Seat || SafePlayPlan.CardA != 'b' || !FindSharedSuitNoMaster()) return false;
    return Decide(Done, SafePlayPlan.Suit, 1);
}

bool WinSecondTrickOfEightCardFit(bool& Done, const F& f)
{
    if (SuitContract || f.TricksDone != 1 || WinningCard.Rank != kTen || PlanSuits[0] != CurSuit) return false;
    if (!f.DummyWinning() || CombinedSuitLen() != 8 || F::Dealt(CurSuit, 3) != 0) return false;
    if (f.Dum(f.LedSuit, 1) < kKing || F::Dealt(f.LedSuit, 1) < kKing) return false;
    PlayLowInLedSuit(Done);
    MarkSuitForSide();
    return true;
}

bool CashKingOfMemoSuitAtSlam(bool& Done, const F& f)
{
    if (!SuitContract || f.TricksDone != 1 || !PlanRecFlag || ContractLevel() != 6 || !Prefs.Advanced) return false;
    const i32 m = SeatSuitMemo.Suit;
    if (!f.VoidIn(CurSuit) || SeatSuitMemo.Seat != CurSeat || m == CurSuit || !IsSuit(m)) return false;
    if (F::Dealt(m, 2) != kKing || F::Dealt(m, 3) != 0) return false;
    Decide(Done, m, 1);
    ClearSeatSuitMemo();
    PlanRecFlag = false;
    LeadPlan.DeclSuit = f.Trump;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

bool WinCheaplyForCrossRuff(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.TricksDone > 4 || !SuitContract || f.TrumpsCounted || !SolidTrumps) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || ChosenSuit == f.Trump || PlanSuits[0] != CurSuit) return false;
    if (ContractLevel() != 6 || f.Dum(f.Trump, 2) < kTen || SideTrumpLen != 9 || f.Dum(CurSuit, 1) != 0) return false;
    if (!HoldsAtLeast(CurSeat, CurSuit, 3) || HasTwoTopWinners() || !HoldsTopTrump(true) || PartnerSideSuitEntry())
        return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool DiscardFromFollowUpSuit(bool& Done, const F& f)
{
    if (!f.VoidInLed() || !SuitContract || !f.TrumpsCounted) return false;
    if (SuitMemo <= 0 || SuitMemo != FollowUpLead.Suit || FollowUpLead.Seat != CurSeat) return false;
    if (!HoldsAtLeast(CurSeat, FollowUpLead.Suit, 3) || ContractLevel() < 5 || !OppFirstBidByRHO()) return false;
    // The discard comes from the suit the last suit search left chosen.
    return PlayLowestOfSuit(ChosenSuit, Done);
}

bool DropRuffPlanForLongSuit(bool& Done, const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || ContractLevel() > 5 || !f.VoidIn(CurSuit)) return false;
    if (!RuffPlanF || RuffPlanSuit != f.Trump || SideTrumpLen < 10 || OppsDefeatWith(1, false)) return false;
    if (!FindLongSuitSideAKNoQ()) return false;
    const i32 ch = ChosenSuit;
    if (F::Played(ch, 3) != 0 || f.Own(ch, 1) == 0 || f.Own(ch, BidSeatChosenSuitLen()) > kNine) return false;
    RuffPlanF = false;
    RuffPlanSuit = 0;
    return PlayLowestOfSuit(ch, Done);
}

bool DiscardOpeningLeadSingleton(bool& Done, const F& f)
{
    if (!SuitContract || f.TrumpsCounted || f.TricksDone >= 5 || ContractLevel() >= 6 || Prefs.Basic) return false;
    if (!f.DummyWinning() || !f.VoidInLed() || !PartnerWinsTrick() || LhoLetter() != OpeningLd.Leader) return false;
    if (SeatToLetter(AllTricks.Winner[1]) != RhoLetter()) return false;
    const i32 o = OpeningLd.Suit;
    if (o == f.LedSuit || OpeningLd.Rank < kJack || !IsSuit(o)) return false;
    if (SideSuitLenOf(o) + PlayedCountOf(o) < 11 || !HoldsExactly(CurSeat, o, 1) || !f.HoldsTrump()) return false;
    if (AllTricks.Tricks[1][1].Rank >= F::Dealt(o, 1)) return false;
    return PlayLowestOfSuit(o, Done);
}

bool DiscardNonAceSingleton(bool& Done, const F& f)
{
    if (Prefs.Basic || !f.DummyWinning() || !f.VoidInLed() || !PartnerWinsTrick()) return false;
    if (!FindNonAceSingletonSuit()) return false;
    const i32 ch = ChosenSuit;
    if (SuitContract && f.TrumpsCounted && f.DummyHoldsTrump() && FindSharedSuitLackingMaster(false)) return false;
    if (SuitContract && f.DummyHoldsTrump() && f.Dum(ch, 1) == 0) return false;
    i32 s = ch;
    const i32 d = DummyShape.LongSuit;
    if (!f.TrumpsCounted && IsSuit(FollowUpLead.Suit) && FollowUpLead.Suit != f.Trump &&
        FollowUpLead.Seat == CurSeat && f.DummyHoldsTrump()) {
        s = FollowUpLead.Suit;
    } else if (!PartnerTopIsWinner(true) && SideSuitLenOf(ch) >= 4 && OtherSingletonSuit(false) == d && IsSuit(d) &&
               !OppOutOfSuitOf(d) && F::Played(d, 8) != 0 && HoldsAtLeast(f.Dummy, d, 2)) {
        s = d;
    }
    return PlayLowestOfSuit(s, Done);
}

bool DiscardShortLowSharedSuit(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed() || !f.DummyWinning() || !PartnerWinsTrick() || f.LedSuit == f.Trump) return false;
    if (!FindShortLowSharedSuit()) return false;
    PlayChosenCard(Done);
    return true;
}

bool PlanLoneMasterAtSlam(bool& Done, const F& f)
{
    if (ContractLevel() != 6 || !f.VoidInLed() || !FindLoneMasterSuit()) return false;
    if (f.Own(ChosenSuit, 2) != kJack || !HoldsAtLeast(CurSeat, ChosenSuit, 3)) return false;
    if (!FindLosingSingletonSuit() || !SuitContract || !f.TrumpsCounted) return false;
    if (HoldsAtLeast(f.Dummy, ChosenSuit, 2) || !f.DummyWinning() || !PartnerWinsTrick() || !f.CurSuitNotTrump())
        return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    if (FindLoneMasterSuit()) Decide(Done, ChosenSuit, 3);
    return true;
}

bool DiscardLosingSingleton(bool& Done, const F& f)
{
    if (!f.VoidInLed() || !FindLosingSingletonSuit()) return false;
    if (SuitContract && LhoShowedOutOfSuit() && !f.TrumpsCounted) return false;
    if (!f.DummyWinning() || !PartnerWinsTrick() || !f.CurSuitNotTrump()) return false;
    return Decide(Done, ChosenSuit, 1);
}

bool UnblockBareAce(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed() || !PartnerWinsTrick() || !f.CurSuitNotTrump()) return false;
    if (!FindBareAceOverPartnerJack()) return false;
    const i32 ch = ChosenSuit;
    if (FindPartnerEntry(true)) return false;
    return Decide(Done, ch, 1);
}

// Dummy wins a long trump-fit trick late: the shared guard of the next three
// rules.
bool LateTrickInLongTrumpFit(const F& f)
{
    return f.VoidInLed() && !f.TrumpsCounted && f.Trump == LongFitSuit && F::Played(CurSuit, 8) != 0 &&
           f.CurSuitNotTrump();
}

bool DiscardBeforeLastSideSuit(bool& Done, const F& f)
{
    if (!SuitContract || !SkipLongFitF || !LateTrickInLongTrumpFit(f) || !f.DummyWinning() || !PartnerWinsTrick())
        return false;
    if (!EitherHandTrumpsAndOneSideSuit() || HoldsAtLeast(CurSeat, ChosenSuit, 2) || !RhoOutOfTrumps()) return false;
    return PlayLowestOfSuit(ChosenSuit, Done);
}

// The declarer holds trumps and one other suit in which it can cash: the
// other suit, 0 when it does not.
i32 CashableSuitBesideTrumps(const F& f)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (a != f.Trump && b != f.Trump)) return 0;
    const i32 x = a == f.Trump ? b : a;
    return CashableMasterIn(x) ? x : 0;
}

bool RuffLowWhileOppsHoldSuit(bool& Done, const F& f)
{
    if (!SuitContract || !LateTrickInLongTrumpFit(f) || !f.DummyWinning() || !PartnerWinsTrick()) return false;
    if (F::SeenOf(CurSuit) >= 13 || CurrentTrick[2].Suit == CurSuit) return false;
    if (CashableSuitBesideTrumps(f) == 0 || LhoOutOfTrumps()) return false;
    return DecideAndEnter(Done, f.Trump, F::LowSlot(f.Trump));
}

bool DiscardFromCashableSuit(bool& Done, const F& f)
{
    if (!SuitContract || !LateTrickInLongTrumpFit(f) || CombinedSuitLen() > 5 || !f.DummyWinning()) return false;
    if (PairedOppOutOfTrumps()) return false;
    const i32 x = CashableSuitBesideTrumps(f);
    if (x == 0 || f.Own(x, 3) == 0 || f.Own(x, 3) > kNine) return false;
    if (FollowUpLead.Suit != CurSuit || FollowUpLead.Seat != CurSeat || !OppsDefeatWith(1, false)) return false;
    return Decide(Done, x, F::LowSlot(x));
}

bool DiscardKeepingLongSuit(bool& Done, const F& f)
{
    if (!SuitContract || f.TricksDone < 6 || !f.CurSuitNotTrump() || !PartnerWinsTrick() || LhoShowedOutOfSuit())
        return false;
    const i32 level = ContractLevel();
    if (f.TrumpsCounted || level < 4 || level > 5 || !f.VoidInLed() || OppsHoldTopTrump() || !SolidTrumps) return false;
    if (SideTrumpLen > 9 || CombinedSuitLen() > 6 || LongestSuitLen() < 5) return false;
    const i32 longest = LongestSuit();
    if (longest == f.Trump || longest == CurSuit || f.Dum(CurSuit, 1) == 0 || !f.HoldsTrump()) return false;
    if (OppsDefeatWith(1, false) || PartnerTopIsWinner(false) || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool DiscardUnderDummyOneTrumpOut(bool& Done, const F& f)
{
    if (!f.CurSuitNotTrump() || LhoShowedOutOfSuit() || !f.DummyWinning() || ContractLevel() > 5 || !f.VoidInLed())
        return false;
    if (OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !HasTrumpsAndOneSideSuit(false)) return false;
    if (!HasMasterInAnySuit(true) || HasTwoTopWinnersInChosenSuit() || OppsDefeatWith(1, false)) return false;
    if (f.Dum(f.LedSuit, 1) != WinningCard.Rank - 1 || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool RuffToStartCrossRuff(bool& Done, const F& f)
{
    if (!SuitContract || F::Played(CurSuit, 8) == 0 || F::Dealt(f.Trump, 5) != kTen || !f.VoidInLed()) return false;
    if (f.TrumpsCounted || OppsOutOfCurSuitMark() || !HasWinnersForContract(0)) return false;
    ChooseRuffRules(Done);
    RuffPlanF = true;
    PlanHoldF = true;
    PlanActiveF = true;
    PlanSuits[0] = f.Trump;
    return true;
}

bool DiscardFromFollowUpLead(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !f.VoidInLed()) return false;
    if (!f.TrumpsCounted && OppsOutOfCurSuitMark()) return false;
    if (!f.DummyWinning() || !PartnerWinsTrick() || !f.CurSuitNotTrump()) return false;
    const i32 s = FollowUpLead.Suit;
    if (s == CurSuit || FollowUpLead.Seat != CurSeat || !IsSuit(s) || f.Own(s, 1) == 0) return false;
    CurSuit = s;
    CurCardIdx = F::LowSlot(s);
    if (HoldsExactly(CurSeat, s, 1) && PartnerTopIsWinner(false)) {
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = f.Partner;
    }
    Done = true;
    return true;
}

bool RuffHighToKeepDummyTrumps(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed() || !PlanKeepF || PlanSuits[0] != CurSuit || f.TrumpsCounted) return false;
    if (F::Played(CurSuit, 10) == 0 || !f.CurSuitNotTrump() || !HoldsAtLeast(CurSeat, f.Trump, 2)) return false;
    if (!HoldsTopTrump(false) || !HoldsTopTrump(true)) return false;
    if (f.Own(f.Trump, F::LowSlot(f.Trump)) >= f.Dum(f.Trump, 1) || DummyTrumpLen() <= BidSeatTrumpLen()) return false;
    return DecideAndEnter(Done, f.Trump, 1);
}

bool DiscardOpeningLeadSuitSingleton(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed() || !(f.TrumpsCounted || F::Played(f.Trump, 1) == 0)) return false;
    if (!f.DummyWinning() || !PartnerWinsTrick() || !f.CurSuitNotTrump() || !FindSideSingleton()) return false;
    if (ChosenSuit == f.Trump || OpeningLd.Suit != ChosenSuit || OpeningLd.Rank != kTwo) return false;
    if (LhoLetter() != OpeningLd.Leader || !ChooseLowestCd()) return false;
    PlayChosenCard(Done);
    return true;
}

bool RuffHighWhenBothHandsLack(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed() || f.TrumpsCounted || OppsOutOfCurSuitMark() || !f.DummyWinning()) return false;
    if (!f.CurSuitNotTrump() || !HoldsTopTrump(false) || !HoldsTopTrump(true)) return false;
    if (!TrumpsAndOneSuitOf(false) || HasMasterIn(ChosenSuit)) return false;
    if (!TrumpsAndOneSuitOf(true) || HasMasterIn(ChosenSuit)) return false;
    return DecideAndEnter(Done, f.Trump, 1);
}

bool DiscardUnderDummy(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed()) return false;
    if (!f.TrumpsCounted && !(Prefs.Advanced && !OppsOutOfCurSuitMark())) return false;
    if (!f.DummyWinning() || !PartnerWinsTrick() || !f.CurSuitNotTrump() || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

} // namespace

bool DeclThirdOpeningRules(bool& Done, const DeclThirdFacts& f)
{
    return FinesseQueenFromAceQueen(Done, f) || SlamTrumpFinesseTurnsToLeadSuit(Done, f) ||
           SafetyPlaySingletonLate(Done, f) || WinSecondTrickOfEightCardFit(Done, f) ||
           CashKingOfMemoSuitAtSlam(Done, f) || WinCheaplyForCrossRuff(Done, f) || DiscardFromFollowUpSuit(Done, f) ||
           DropRuffPlanForLongSuit(Done, f) || DiscardOpeningLeadSingleton(Done, f) ||
           DiscardNonAceSingleton(Done, f) || DiscardShortLowSharedSuit(Done, f) || PlanLoneMasterAtSlam(Done, f) ||
           DiscardLosingSingleton(Done, f) || UnblockBareAce(Done, f) || DiscardBeforeLastSideSuit(Done, f) ||
           RuffLowWhileOppsHoldSuit(Done, f) || DiscardFromCashableSuit(Done, f) ||
           DiscardKeepingLongSuit(Done, f) || DiscardUnderDummyOneTrumpOut(Done, f) || RuffToStartCrossRuff(Done, f) ||
           DiscardFromFollowUpLead(Done, f) || RuffHighToKeepDummyTrumps(Done, f) ||
           DiscardOpeningLeadSuitSingleton(Done, f) || RuffHighWhenBothHandsLack(Done, f) ||
           DiscardUnderDummy(Done, f);
}

} // namespace kestrix
