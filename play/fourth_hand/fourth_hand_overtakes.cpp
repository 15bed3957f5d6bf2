// The fourth hand over partner's trick: overtaking partner's card to take
// the lead, throwing the top card so the side's long suit does not block,
// and noting the suit the side means to play next.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trump_tests.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "play/predicates/third_fourth_services.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/second_hand/entries.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool TrumpsGoneOrNotrump(const F& f) { return f.TrumpsCounted || !SuitContract; }

bool OvertakeLowCardInLongSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.Defending || !LowWinnerFoundF || f.PartLed(1) >= f.Led(1) || !f.PartnerWinning()) return false;
    if (WinningCard.Rank >= kJack || (f.TrumpWinning() && !f.LedIsTrump()) || f.VoidInLed() || !f.LedSuitSideLong)
        return false;
    if (!HoldsAtLeast(f.Partner, f.LedSuit, BidSeatCurSuitLen() + 2)) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DeclarerUnblocksDoubleton(bool& Done, const F& f)
{
    if (!f.Declaring || !Prefs.Advanced || f.LedIsTrump() || f.Defending || !LowWinnerFoundF) return false;
    if (!HoldsExactly(CurSeat, f.LedSuit, 2) || !f.LedSuitSideLong) return false;
    if (CountedSuitLen(true) <= BidSeatCurSuitLen() || PartnerEntryOutsideSuit(false)) return false;
    if (f.Led(BidSeatCurSuitLen()) >= f.PartLed(1) || f.Led(1) > WinningCard.Rank) return false;
    Done = true;
    CurCardIdx = 1;
    UpdateTrickWinner();
    return true;
}

bool OvertakeToRunLongSuit(bool& Done, const F& f)
{
    if (f.Defending || f.LedIsTrump() || !TrumpsGoneOrNotrump(f) || !f.PartnerWinning() || f.VoidInLed()) return false;
    if (!IsCurSuitSideLong() || !PartnerMatchesLength() || f.PartLed(1) >= f.Led(1) || CurrentTrick[1].Rank > kNine)
        return false;
    if (!HoldsExactly(CurSeat, f.LedSuit, 1) && f.PartLed(1) > f.Led(2)) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DefenderKingStartsPlannedSuit(bool& Done, const F& f)
{
    if (!f.PartnerWinning() || !f.Defending || f.TrumpWinning() || f.LedIsTrump() || !SuitContract) return false;
    if (f.Led(1) != kKing || HoldsAtLeast(f.Dummy, f.LedSuit, 2) || f.PlayedLed(1) != kAce) return false;
    if (!PlanSuitAgainstDummyShort(3)) return false;
    return LowestWinnerOfLed(Done, f);
}

bool NotrumpMasterToOwnLongSuit(bool& Done, const F& f)
{
    if (f.Defending || SuitContract || !f.PartnerWinning() || !HasMasterCard() || f.Led(2) > kNine) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 3) || IsCurSuitSideLong() || f.PartLed(2) < kJack) return false;
    if (FindPartnerEntry(false) || !PlanRunUnblockedSuit()) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DeclarerBareAceOverHonour(bool& Done, const F& f)
{
    if (f.Defending || f.TricksDone >= 3 || f.LedIsTrump() || !f.PartnerWinning() || !f.Declaring) return false;
    if (f.PlayedLed(4) != 0 || f.Led(1) != kAce || HoldsAtLeast(CurSeat, f.LedSuit, 3)) return false;
    if (HoldsAtLeast(f.Partner, f.LedSuit, 2) || f.PartLed(1) < kQueen || WinningCard.Rank < kQueen) return false;
    if (!FindAceHonourDoubletonSuit()) return false;
    return LowestWinnerOfLed(Done, f);
}

bool TrumpLeadAllTrumpsCounted(bool& Done, const F& f)
{
    if (f.Defending || !f.PartnerWinning() || f.VoidInLed() || !f.LedIsTrump() || !f.TrumpsCounted) return false;
    if (!HasMasterLhoNotOut(false) || HasEntryOutsideLedSuit()) return false;
    return LowestWinnerOfLed(Done, f);
}

bool OvertakeSecondTrumpTrick(bool& Done, const F& f)
{
    if (!SuitContract || !f.LedIsTrump() || f.TricksDone != 1 || OpeningLd.Suit == f.Trump) return false;
    if (!f.PartnerWinning() || !f.WinnerBelowOwnTop() || SideTrumpLen >= 8 || !SolidTrumps) return false;
    if (!PartnerMatchesLength() || !FindPartnerShorterJackSuit()) return false;
    LowestWinnerOfLed(Done, f);
    // The plan stands whether or not a card was found.
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

bool DefenderTouchingMastersLate(bool& Done, const F& f)
{
    if (!f.Defending || f.PlayedLed(8) == 0 || !f.PartnerWinning() || !TrumpsGoneOrNotrump(f) || !HasMasterCard())
        return false;
    const i32 top = f.Led(1), second = f.Led(2);
    if (!(second == top - 1 || (second == top - 2 && WinningCard.Rank == top - 1))) return false;
    if (!FindMasterSuitToPlan()) return false;
    return LowestWinnerOfLed(Done, f);
}

// A defender's rule with the seat void in the led suit at the deal and
// holding its master now can never hold together; it is left out.

bool UnblockPlannedSuit(bool& Done, const F& f)
{
    if (f.Defending || !TrumpsGoneOrNotrump(f)) return false;
    if (LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark) return false;
    if (!HasMasterCard() || !PartnerTopIsWinner(false)) return false;
    return TopOfLed(Done, f);
}

bool UnblockUnderPartnerEquals(bool& Done, const F& f)
{
    if (f.Defending || !TrumpsGoneOrNotrump(f) || !f.PartnerWinning() || HoldsAtLeast(CurSeat, f.LedSuit, 3)) return false;
    if (!LowWinnerFoundF || !PartnerTopIsWinner(false)) return false;
    if (!AreRanksEquivalent(f.PartLed(1), f.PartLed(2)) && !AreRanksEquivalent(f.Led(1), f.PartLed(2))) return false;
    if (f.PartLed(1) == 0) return false;
    return TopOfLed(Done, f);
}

bool UnblockForPartnerJack(bool& Done, const F& f)
{
    if (f.Defending || !TrumpsGoneOrNotrump(f) || !f.PartnerWinning() || WinningCard.Rank >= f.PartLed(1)) return false;
    if (HoldsAtLeast(f.Partner, f.LedSuit, 3) || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || f.Led(2) >= f.PartLed(2))
        return false;
    if (!MarkDummyLongSuitNoEntry()) return false;
    return TopOfLed(Done, f);
}

bool MasterTowardPartnerVoid(bool& Done, const F& f)
{
    if (f.Defending || ContractLevel() >= 6 || !SuitContract || !f.PartnerWinning()) return false;
    if (f.VoidInLed() || f.HoldsTrump() || !HasTrumpsAndOneSideSuit(true) || !OppsHoldTrumpCount(1)) return false;
    if (!PartnerTopTrumpIsWinner() || !HasMasterCard() || !FindMasterSuitPartnerVoid()) return false;
    TopOfLed(Done, f);
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

// Dummy's strictly longest suit when it is not the suit led; 0 otherwise.
i32 DummyLongSuitBesideLed(const F& f) { return F::DummyLong() != f.LedSuit ? F::DummyLong() : 0; }

bool NotrumpAceOverPartnerTen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || SuitContract || f.TricksDone != 0 || !f.PartnerWinning() || WinningCard.Rank < kTen) return false;
    if (f.Led(1) != kAce || f.PartLed(2) < kTen) return false;
    const i32 d = DummyLongSuitBesideLed(f);
    if (d == 0 || f.Part(d, 1) != kKing || !HoldsAtLeast(f.Partner, d, 5) || f.Part(d, 4) != kTen) return false;
    if (f.Own(d, 1) >= kAce || PartnerEntryOutsideSuit(false)) return false;
    return TopOfLed(Done, f);
}

bool NotrumpUnblockQueen(bool& Done, const F& f)
{
    if (f.Defending || SuitContract || f.TricksDone != 0 || WinningCard.Rank < kTen) return false;
    if (f.Led(1) < kQueen || f.Led(2) > kNine || !HoldsAtLeast(CurSeat, f.LedSuit, 3)) return false;
    if (f.PartLed(2) < kTen || !HoldsAtLeast(f.Partner, f.LedSuit, 2) || HoldsAtLeast(f.Partner, f.LedSuit, 4)) return false;
    if (f.PlayedLed(2) > kNine) return false;
    const i32 d = DummyLongSuitBesideLed(f);
    if (d == 0 || !HoldsAtLeast(f.Partner, d, 5) || !HoldsExactly(CurSeat, d, 2) || f.Own(d, 2) < kJack) return false;
    if (f.Part(d, 2) < kJack || !PartnerLacksMasterOutside(d, false)) return false;
    return TopOfLed(Done, f);
}

bool DefenderTakesOverToRunQJT(bool& Done, const F& f)
{
    const i32 e = f.EvalLongSuit;
    if (!f.Defending || SuitContract || !f.PartnerWinning() || !f.WinnerBelowOwnTop() || LongestSuitLen() < 5) return false;
    if (!IsSuit(e) || e == f.LedSuit || PlayedRankOf(e, 1) != 0 || f.Own(e, 1) != kQueen || f.Own(e, 3) != kTen)
        return false;
    if (f.Dum(e, 1) > kEight || FindSuitToCash(e) != 0) return false;
    TopOfLed(Done, f);
    LeadPlan.DefSuit = e;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

bool LateNotrumpCashDoubleton(bool& Done, const F& f)
{
    if (f.TricksDone < 6 || f.Defending || SuitContract || !f.PartnerWinning() || f.VoidInLed()) return false;
    if (!f.WinnerBelowOwnTop() || HasEntryOutsideLedSuit()) return false;
    const i32 c = FindSuitToCash(f.LedSuit);
    if (c == 0 || !HoldsExactly(CurSeat, c, 2) || !FindPartnerEntry(true)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

bool LateTakeOverToCash(bool& Done, const F& f)
{
    if (f.TricksDone < 6 || f.Defending || !TrumpsGoneOrNotrump(f) || !f.PartnerWinning() || f.VoidInLed()) return false;
    if (!f.WinnerBelowOwnTop() || HasEntryOutsideLedSuit()) return false;
    const i32 c = FindSuitToCash(f.LedSuit);
    if (c == 0 || !HoldsAtLeast(CurSeat, c, 2) || !FindPartnerEntry(true)) return false;
    if (SuitContract && !f.LedIsTrump() && f.TrumpWinning()) return false;
    CurSuit = f.LedSuit;
    TopOfLed(Done, f);
    LeadPlan.DeclSuit = FindSuitToCash(f.LedSuit);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

} // namespace

bool FourthOvertakePartnerFirst(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        OvertakeLowCardInLongSuit,  DeclarerUnblocksDoubleton,   OvertakeToRunLongSuit,     DefenderKingStartsPlannedSuit,
        NotrumpMasterToOwnLongSuit, DeclarerBareAceOverHonour,   TrumpLeadAllTrumpsCounted, OvertakeSecondTrumpTrick,
        DefenderTouchingMastersLate, UnblockPlannedSuit,         UnblockUnderPartnerEquals, UnblockForPartnerJack,
        MasterTowardPartnerVoid,    NotrumpAceOverPartnerTen,    NotrumpUnblockQueen,       DefenderTakesOverToRunQJT,
        LateNotrumpCashDoubleton,   LateTakeOverToCash};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
