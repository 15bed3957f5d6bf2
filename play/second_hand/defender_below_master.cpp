// The defender's second-hand card when its top card is no master over the
// dummy's honour: the dummy's long suit led by the declarer, masters and
// tenaces over the card led, aces over the dummy's honours, trump honours,
// and top cards the played cards have made masters.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/top_winners.h"
#include "play/second_hand/defence_suit_tests.h"
#include "play/second_hand/defender_second.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/signal_memory.h"
#include "play/second_hand/trump_try_tests.h"

namespace kestrix {

namespace def_second {

namespace {

bool Basic() { return Prefs.Basic != 0; }
bool SNotTrumps() { return !F.SIsTrumps(); }
bool BW() { return BeatsWinnerF; }
bool DeclarerLed() { return F.Leader() == PartnerOf(F.Dummy); }
bool Lcs() { return LongestCountedSuit() > 0 && LongestCountedSuit() == F.S; }
bool Master() { return HasMasterCard(); }
bool OpenPlay() { return NotrumpPlay() || F.TAA || F.l(4) == 0; }
bool PartnersBid() { return F.FirstBid.By == PartnerLetter(); }

// Partner's first card of the suit led.
i32 PartnersFirst() { return FirstPlays[F.Partner][F.S][1].Rank; }

void LowestWinner(bool& Done)
{
    Done = true;
    CurCardIdx = ChosenCardIdx;
    SetWinningCard();
}

// ---- The dummy's long suit led by the declarer ----

bool LowUnderAceOfDummysSuit()
{
    return F.BelowSlam() && SNotTrumps() && F.W() == kAce && F.o(1) == kKing && F.o(3) == 0 && F.l(4) == 0 &&
           DeclarerLed() && Lcs() && F.d(2) >= kJack;
}

bool TopToDefeat()
{
    return !NotrumpPlay() && !F.TAA && F.N > 5 && SNotTrumps() && Master() && F.o(1) > F.W() && !OppOutOfCurSuit() &&
           (F.d(1) == 0 || F.o(2) <= F.d(1)) && DefeatsContractWith(1);
}

bool DummysSuitUnderway()
{
    return SNotTrumps() && F.o(1) != 0 && F.l(4) == 0 && DeclarerLed() && Lcs() && F.d(1) != kAce;
}

bool LowQueenUnderDummysJack() { return DummysSuitUnderway() && F.d(2) == kJack && F.o(1) == kQueen; }

bool LowBesideDummyVoid()
{
    return F.BelowSlam() && DummysSuitUnderway() && F.d(2) >= kJack && NotrumpPlay() && F.o(1) > F.d(1) && F.b(3) == 0 &&
           FindSideSuitDummyVoid() && LongestSuit() == ChosenSuit;
}

bool TopForPlannedMasterSuit()
{
    return ContractLevel() < 3 && NotrumpPlay() && F.o(1) > F.d(1) && FindMasterSuitToPlan() && LowWinnerFound() &&
           LongestSuit() == ChosenSuit && HasTwoTopWinnersInChosenSuit();
}

bool CountInDummysSuit()
{
    return F.BelowSlam() && DummysSuitUnderway() && F.d(2) >= kJack &&
           (!NotrumpPlay() || F.o(1) <= F.d(1) || F.b(3) != 0);
}

bool CountFromDoubleton()
{
    return !NotrumpPlay() && F.BelowSlam() && SNotTrumps() && F.b(2) != 0 && F.b(3) == 0 && F.l(2) == 0 && DeclarerLed() &&
           F.d(1) != kAce && F.d(2) >= kJack && F.d(3) != 0 && F.t(1) != 0;
}

// ---- Masters and tenaces over the card led ----

bool LateAceForPlan()
{
    return AdvancedLevel() && F.N >= 9 && FindMasterSuitToPlan() && LowWinnerFound() && !DefeatsContractWith(1) && !BW() &&
           F.o(1) == kAce && (NotrumpPlay() || F.TAA) && (F.S == F.LS() || (F.d(2) > 0 && F.d(2) < kTen));
}

bool TopOverTouchingLead()
{
    return LowWinnerFound() && (NotrumpPlay() || F.TAA || F.l(4) == 0 || F.SIsTrumps()) && Master() && F.o(2) != 0 &&
           F.o(2) == F.o(1) - 2 && F.W() == F.o(1) - 1;
}

bool AceWithRunningSuit() { return AdvancedLevel() && LowWinnerFound() && F.o(1) == kAce && (NotrumpPlay() || F.TAA) && FindRunningSuitDummyVoid(); }

bool MasterForShortWeakPlan()
{
    return AdvancedLevel() && LowWinnerFound() && !BW() && Master() && (NotrumpPlay() || F.TAA) && F.d(2) > 0 && F.d(2) < kTen &&
           PlanSuitPartnerShortWeak();
}

bool AceAfterPartnersHonourLead()
{
    const TCardRec& first = LastTrick[1];
    return !Basic() && F.o(1) == kAce && !NotrumpPlay() && F.N == 1 && first.Seat == F.Partner && first.Rank >= kJack &&
           first.Rank <= kKing && LastTrick[3].Rank >= kSeven;
}

bool MasterWithPartnersQueenLead()
{
    const i32 ol = OpeningLd.Suit;
    if (!(AdvancedLevel() && Master() && LowWinnerFound() && !BW() && !NotrumpPlay() && IsSuit(ol))) return false;
    if (FirstPlays[F.Partner][ol][1].Rank != kQueen || OpeningLd.Rank < kKing || F.o(ol, 2) != kJack) return false;
    if (!HasSingleton()) return false;
    return (F.SIsTrumps() && F.t(2) != 0) || (SNotTrumps() && F.t(1) != 0);
}

bool MasterToDefeatWithCount()
{
    return LowWinnerFound() && Master() && !BW() && OpenPlay() && DefeatsContractWith(1) && F.Count() >= 12;
}

// Returns true when it acted.
bool SlamMasterInDummysSuit(bool& Done)
{
    if (!(AdvancedLevel() && LowWinnerFound() && ContractLevel() >= 6 && !BW() && Master() && OpenPlay() && F.S == F.LS() &&
          !DummyHasMasterCard()))
        return false;
    const bool low = NotrumpPlay() && F.o(2) != 0 && F.l(4) != 0 && F.l(5) == 0 && F.d(1) >= kJack && Master() &&
                     PartnerOutOfCurSuit();
    if (low) Low(Done);
    else Top(Done);
    CurSuit = F.S;
    if (!SecondBecomesMasterAfterTop()) AvoidSuit = F.S;
    return true;
}

bool MasterForPlannedSuit()
{
    if (!((F.TAA || NotrumpPlay()) && LowWinnerFound() && !DefeatsContractWith(1) && !BW() && Master() && F.o(1) > F.W())) return false;
    const i32 plan = PlanSuits[1];
    return plan > 0 && HasMasterIn(plan) && DefeatsContractWith(CurSeatSuitLenOf(plan) + 1);
}

// Returns true when it acted.
bool AceDucksInDummysSuit(bool& Done)
{
    if (!(AdvancedLevel() && (F.TAA || NotrumpPlay()) && LowWinnerFound() && !DefeatsContractWith(1) && !BW() && F.o(1) == kAce && OpenPlay() &&
          F.S == F.LS() && F.d(1) >= kJack && F.d(2) != 0))
        return false;
    const i32 n = F.Count();
    if (n == 13) return false;
    if (!HasTwoTopWinners()) {
        Low(Done);
        return true;
    }
    if (!OppsOutOfSuit(false) && (n != 12 || OppOutOfCurSuit())) {
        Low(Done);
        return true;
    }
    return false;
}

bool TrumpAceUnderDummysHonours()
{
    return AdvancedLevel() && LowWinnerFound() && !BW() && F.SIsTrumps() && F.o(1) == kAce && F.d(1) >= kQueen && F.d(2) >= kJack;
}

bool MasterOverDummysSecond()
{
    return AdvancedLevel() && SNotTrumps() && LowWinnerFound() && !BW() && Master() && F.d(2) != 0 && F.d(2) == F.o(1) - 2 &&
           (NotrumpPlay() || F.dt(1) == 0) && FindSideSuitDummyVoid();
}

bool LowWithTenace()
{
    return LowWinnerFound() && !BW() && Master() && F.o(2) != 0 && F.o(2) == F.o(1) - 2 && F.d(1) < F.o(2) && F.b(4) == 0 &&
           F.o(3) != 0 && F.o(3) == F.o(2) - 1;
}

// Returns true when it acted.
bool MasterBesideOpeningLeadSuit(bool& Done)
{
    const i32 ol = OpeningLd.Suit;
    if (!(AdvancedLevel() && !NotrumpPlay() && LowWinnerFound() && !BW() && Master() && F.t(1) != 0 && F.LedAtTrickOne() && IsSuit(ol) &&
          HoldsExactly(CurSeat, ol, 1) && F.d(ol, 2) != 0 && HoldsAtLeast(F.Partner, ol, 1)))
        return false;
    Top(Done);
    if (F.o(2) > F.d(1) && LeadPlan.DefSuit == 0 && F.N <= 2) {
        CurCardIdx = 2;
        SetWinningCard();
        PlanSuits[1] = F.S;
        LeadPlan.DefSuit = F.S;
        LeadPlan.DefSeat = CurSeat;
    }
    return true;
}

bool MasterAfterPartnersEcho()
{
    if (!(!NotrumpPlay() && Master() && F.LedAtTrickOne() && OpeningLd.Suit == F.S && (F.d(1) != 0 || F.dt(1) == 0) &&
          F.Count() >= 11))
        return false;
    const auto& cards = SignalMemo.Cards[F.Partner - 1][F.S];
    const i32 first = cards[1].Rank, second = cards[2].Rank;
    return second != 0 && second < first && first >= kSeven && FindDummyMasterSuit(F.S) == 0;
}

bool LowMasterAgainstNotrump() { return AdvancedLevel() && NotrumpPlay() && LowWinnerFound() && !BW() && Master() && F.d(2) != 0 && F.d(2) == F.o(1) - 2; }

bool TopAfterLeadDirectingDouble()
{
    return LeadDirDbl && PartnerPenaltyDoubled() && OppUsedStayman() && HoldsAtLeast(CurSeat, kClubs, 1) &&
           F.o(1) > F.d(1) && (F.d(1) > 0 || NotrumpPlay() || F.dt(1) == 0);
}

bool LowUnderDummysTenace()
{
    return LowWinnerFound() && NotrumpPlay() && !BW() && F.o(1) > F.d(1) && F.o(2) < kTen && F.o(3) != 0 && F.d(2) >= kTen && F.d(3) != 0;
}

bool LowWhenPartnerEncourages()
{
    if (!(!Basic() && LowWinnerFound() && ContractLevel() < 3 && NotrumpPlay() && !BW() && F.o(1) > F.d(1) && F.d(2) != 0 &&
          F.l(2) < kJack && F.l(8) == 0 && F.l(1) >= kKing && F.o(1) >= kJack && F.d(1) >= kQueen))
        return false;
    if (IsMajorSuit(F.S)) return true;
    const i32 f = PartnersFirst();
    return IsConvOn("RevSignF") ? (f <= kSix || f >= kQueen) : (f == 0 || f >= kSeven);
}

// ---- Aces over the dummy's honours, trump honours ----

bool AceInDummysLongSuit()
{
    return LowWinnerFound() && SNotTrumps() && !BW() && F.o(1) == kAce && F.d(2) >= kJack && F.N <= 5 && !NotrumpPlay() &&
           F.S == F.LS() && F.l(4) != 0;
}

bool AceDucksUnderDummysHonours() { return LowWinnerFound() && !BW() && F.o(1) == kAce && F.d(2) >= kJack && F.N <= 5; }

bool TrumpKingDucksAfterPartnersBid()
{
    return LowWinnerFound() && F.W() >= kJack && F.d(1) < F.o(2) && F.d(3) != 0 && !NotrumpPlay() && F.SIsTrumps() && F.o(1) == kKing &&
           F.o(2) >= kTen && F.o(3) != 0 && F.o(4) == 0 && F.lt(4) == 0 && F.lt(2) >= kJack && PartnersBid();
}

// Returns true when it acted.
bool MasterOverDummyOutOfTrumps(bool& Done)
{
    if (!(!NotrumpPlay() && !F.TAA && SNotTrumps() && LowWinnerFound() && !BW() && F.d(1) > 0 && F.d(1) < F.o(1) && F.dt(1) == 0 &&
          Master() && !OppOutOfCurSuit()))
        return false;
    Top(Done);
    const auto replaced = [](i32 k) {
        CurCardIdx = k;
        if (F.o(k) > CurrentTrick[1].Rank) SetWinningCard();
        else WinningCard = CurrentTrick[1];
    };
    if (F.d(1) < F.o(3) && F.W() < F.o(3)) {
        replaced(3);
    } else if (F.d(1) < F.o(2) && F.W() < F.o(2)) {
        replaced(2);
    } else if (F.d(1) > F.o(2) && F.d(1) <= kNine && F.d(2) != 0 && F.b(5) == 0 && F.S != F.LS() && F.l(2) == 0 &&
               DummyStartSuitLenOf(F.S) <= 3) {
        Low(Done);
        if (RankOf(CurSeat, F.S, CurCardIdx) <= CurrentTrick[1].Rank) WinningCard = CurrentTrick[1];
    }
    return true;
}

bool KingDucksAfterOvercall()
{
    if (!(LowWinnerFound() && F.l(3) == 0 && F.o(1) > F.W() && PartnersBid() && !IsBlankCallLetter(OppOvercaller()) && !BW() &&
          F.o(1) == kKing && F.l(1) != kAce && F.d(1) > 0 && F.d(1) < F.o(1) && F.o(3) != 0 && F.o(4) == 0))
        return false;
    return LowestCdBeatingWinnerAndDummyTop() && ChosenCardIdx == 1;
}

bool TrumpKingDucksThirdDealt()
{
    return !NotrumpPlay() && !F.TAA && F.SIsTrumps() && LowWinnerFound() && !BW() && F.d(1) > 0 && F.d(1) < F.o(1) &&
           F.b(F.T, 1) == kKing && F.lt(2) == 0 && F.b(F.T, 3) != 0;
}

bool TrumpDucksBeforeGame()
{
    if (!(LowWinnerFound() && !BW() && F.d(1) > 0 && F.d(1) < F.o(1) && !NotrumpPlay() && F.SIsTrumps() &&
          LowestCdBeatingWinnerAndDummyTop()))
        return false;
    return F.o(ChosenCardIdx) != kAce && !IsGameReached() && !PartnerOutOfCurSuit() && Master() && F.o(1) > F.W() &&
           F.o(2) != 0;
}

bool LowInOpeningLeadSuit()
{
    return NotrumpPlay() && F.N <= 2 && LowWinnerFound() && !BW() && F.d(1) < F.o(1) && F.d(1) <= kSeven && F.S == OpeningLd.Suit &&
           F.LedAtTrickOne() && OpeningLd.Rank <= kFive && F.b(5) != 0 &&
           (CountedShortestSideSuit() == F.S || IsMajorSuit(F.S));
}

bool CheapestWinnerOverDummy()
{
    if (!(LowWinnerFound() && !BW() && F.d(1) > 0 && F.d(1) < F.o(1) && LowestCdBeatingWinnerAndDummyTop())) return false;
    if (!(NotrumpPlay() || SNotTrumps() || F.o(ChosenCardIdx) != kAce)) return false;
    if (!(IsGameReached() || F.l(6) != 0 || PartnerOutOfCurSuit())) return false;
    return SNotTrumps() || !Master() || F.o(1) <= F.W();
}

// Returns true when it acted.
bool LowestAsNoted(bool& Done)
{
    if (Basic() || SuitSeatNote.Suit != F.S || SuitSeatNote.Seat != CurSeat || !ChooseLowestInCurSuit()) return false;
    Done = true;
    UpdateTrickWinner();
    return true;
}

bool AceDucksInLongSuitNotrump()
{
    return NotrumpPlay() && AdvancedLevel() && F.o(1) == kAce && F.S == F.LS() && F.o(2) != 0 && F.d(2) >= kJack;
}

// ---- Top cards the played cards made masters ----

// Returns true when it acted.
bool MadeMasters(bool& Done)
{
    if (NotrumpPlay() || F.dt(1) != 0) return false;
    static constexpr i32 kTops[] = {kKing, kQueen, kJack, kTen};
    for (i32 top : kTops) {
        if (F.o(1) != top) continue;
        for (i32 r = top + 1; r <= kAce; ++r)
            if (!IsRankPlayed(r)) return false;
        if (LhoOutOfSuit() && F.W() < F.o(1) && F.W() < ChosenCardRank) {
            LowestWinner(Done);
            return true;
        }
        if ((F.TAA || LhoOutOfSuit()) && F.W() < F.o(1)) {
            Top(Done);
            return true;
        }
        return false;
    }
    return false;
}

} // namespace

void BelowMasterRules(bool& Done)
{
    CurSuit = F.S;
    if (LowUnderAceOfDummysSuit()) return Low(Done);
    if (TopToDefeat()) return Top(Done);
    if (LowQueenUnderDummysJack()) return Low(Done);
    if (LowBesideDummyVoid()) return Low(Done);
    if (TopForPlannedMasterSuit()) return Top(Done);
    if (CountInDummysSuit()) return GiveCountSignal(Done);
    if (CountFromDoubleton()) return GiveCountSignal(Done);
    if (LateAceForPlan()) return Top(Done);
    if (TopOverTouchingLead()) return Top(Done);
    if (AceWithRunningSuit()) return Top(Done);
    if (MasterForShortWeakPlan()) return Top(Done);
    if (AceAfterPartnersHonourLead()) return Top(Done);
    if (MasterWithPartnersQueenLead()) return Top(Done);
    if (MasterToDefeatWithCount()) return Top(Done);
    if (SlamMasterInDummysSuit(Done)) return;
    if (MasterForPlannedSuit()) return Top(Done);
    if (AceDucksInDummysSuit(Done)) return;
    if (TrumpAceUnderDummysHonours()) return Low(Done);
    if (MasterOverDummysSecond()) return Top(Done);
    if (LowWithTenace()) return Low(Done);
    if (MasterBesideOpeningLeadSuit(Done)) return;
    if (MasterAfterPartnersEcho()) return Top(Done);
    if (LowMasterAgainstNotrump()) return Low(Done);
    if (TopAfterLeadDirectingDouble()) return Top(Done);
    if (LowUnderDummysTenace()) return Low(Done);
    if (LowWhenPartnerEncourages()) return Low(Done);
    if (AceInDummysLongSuit()) return Top(Done);
    if (AceDucksUnderDummysHonours()) return Low(Done);
    if (TrumpKingDucksAfterPartnersBid()) return Low(Done);
    if (MasterOverDummyOutOfTrumps(Done)) return;
    if (KingDucksAfterOvercall()) return Low(Done);
    if (TrumpKingDucksThirdDealt()) return Low(Done);
    if (TrumpDucksBeforeGame()) return Low(Done);
    if (LowInOpeningLeadSuit()) return Low(Done);
    if (CheapestWinnerOverDummy()) return LowestWinner(Done);
    if (LowestAsNoted(Done)) return;
    if (AceDucksInLongSuitNotrump()) return Low(Done);
    if (MadeMasters(Done)) return;
    BelowMasterLaterRules(Done);
}

} // namespace def_second

} // namespace kestrix
