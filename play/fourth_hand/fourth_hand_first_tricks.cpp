// The fourth hand on a lead of the declaring side's short weak suit, and
// the top card, cheapest card or lowest winner of the first tricks.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool RhoFollowed(const F& f) { return CurrentTrick[3].Suit == f.LedSuit; }

bool ShortWeakSuitLed(bool& Done, const F& f)
{
    const i32 l = f.LedSuit;
    if (!Prefs.Advanced || f.Defending || ContractLevel() >= 6 || !LowWinnerFoundF || !SuitContract || f.TricksDone >= 4)
        return false;
    if (SideTrumpLen > 8 || !IsSuit(ShortWeakSuit) || ShortWeakSuit != l) return false;
    if (f.Led(2) >= kJack || !HoldsAtLeast(CurSeat, l, 3) || f.PartLed(1) >= kJack) return false;
    if (f.PartLed(1) == 0 && f.Part(f.Trump, 1) != 0) return false;
    const bool oppWins = f.OppWinning(), noTrumpWins = !f.TrumpWinning();
    const bool partnerShortLow = !HoldsAtLeast(f.Partner, l, 2) && f.PartLed(1) < kJack;
    if (oppWins && f.TricksDone > 0 && !IsGameReached() && f.PlayedLed(4) == 0 && WinningRank() < f.Led(1) && partnerShortLow)
        return HandToTopCard(Done);
    if (!HoldsAtLeast(f.Partner, l, 2) && HoldsExactly(f.Partner, f.Trump, 2) && PlanSingletonHonourSuit())
        return HandToTopCard(Done);
    const bool firstTrickOppWins = f.TricksDone == 0 && LowWinnerFoundF && oppWins && noTrumpWins;
    if (firstTrickOppWins && !RhoFollowed(f)) return HandToLowestWinner(Done);
    if (firstTrickOppWins && RhoFollowed(f) && f.PlayedLed(3) == kJack && f.Led(1) == kAce &&
        (F::Eval(l, 2) == kTen || (F::Eval(l, 2) >= kNine && F::Eval(l, 3) != 0)))
        return HandToTopCard(Done);
    const bool lowLed = CurrentTrick[1].Rank < kJack;
    if (firstTrickOppWins && lowLed && RhoFollowed(f) && WinningRank() < f.Led(1) && WinningRank() == kKing && F::Eval(l, 2) < kTen &&
        F::Eval(l, 3) != 0 && !HoldsAtLeast(f.Dummy, l, 2))
        return HandToTopCard(Done);
    if (firstTrickOppWins && lowLed && RhoFollowed(f) && !HoldsAtLeast(f.Partner, l, 2)) return HandToTopCard(Done);
    if (LowWinnerFoundF && oppWins && WinningRank() < f.Led(1)) return HandToTopCard(Done);
    CurSuit = l;
    if (ChooseLowestInCurSuit() != 0) {
        UpdateTrickWinner();
        Done = true;
    }
    return true;
}

bool NotrumpAfterLeadDirectingDouble(bool& Done, const F& f)
{
    if (!Prefs.Advanced || SuitContract || f.Defending || !LowWinnerFoundF || f.TricksDone != 0) return false;
    if (f.PartLed(1) >= kJack || f.Led(2) >= kJack || !LeadDirDbl) return false;
    PlayLowestWinningCd(Done);
    RememberSuitForSide();
    return true;
}

bool JackLedFromOvercallersSuit(bool& Done, const F& f)
{
    const i32 l = f.LedSuit;
    if (!LowWinnerFoundF || f.Defending || SuitContract || !f.OppWinning() || F::Eval(l, 1) < kQueen) return false;
    if (f.PlayedLed(4) != 0 || f.PartLed(1) != kTen || !HoldsExactly(f.Partner, l, 3)) return false;
    if (F::Eval(l, 2) == 0 || F::Eval(l, 3) != 0 || WinningRank() != kJack || WinningCard.Seat != CurrentTrick[1].Seat) return false;
    if (OppOvercaller() != RhoLetter() || OppFirstBidSuit() != l) return false;
    return HandToCheapestWinner(Done);
}

bool TopHonoursBetweenHandsTenTrumps(bool& Done, const F& f)
{
    const i32 l = f.LedSuit;
    if (!Prefs.Advanced || ContractLevel() >= 6 || !SuitContract || !LowWinnerFoundF || f.TricksDone != 0) return false;
    if (FindPartnerEntry(true) || !HoldsTopTrump(true) || !f.OppWinning()) return false;
    if (HoldsAtLeast(CurSeat, l, 3) || f.Led(1) < kKing || f.PartLed(1) < kKing) return false;
    if (SideTrumpLen != 10 || SideTrumpHonourCount() != 5 || CombinedSuitLen() != 5 || CountAces() >= 2) return false;
    if (!FindLoneMasterSuit()) return false;
    const i32 c = ChosenSuit;
    if (F::Eval(c, 3) != 0 || F::Eval(c, 1) != kAce || HoldsAtLeast(f.Partner, c, 4) || f.Part(c, 1) >= kQueen)
        return false;
    if (!FindSharedSuitNoMaster()) return false;
    return HandToCheapestWinner(Done);
}

bool SecondCardDoesNotBeatWinner(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.TricksDone != 0 || !f.OppWinning() || HoldsAtLeast(CurSeat, f.LedSuit, 3)) return false;
    if (f.Led(1) == kAce || f.Led(2) >= WinningRank()) return false;
    return HandToTopCard(Done);
}

bool DevelopingSuitLed(bool& Done, const F& f)
{
    if (f.Defending || f.TricksDone != 0 || SuitContract || !LowWinnerFoundF || f.VoidInLed() || !f.OppWinning())
        return false;
    if (f.HonourBidSuit == f.LedSuit || f.SideMemoSuit == f.LedSuit || !DevSuitLedLowCardsTest()) return false;
    if (!HasWinnersForContract(0)) return false;
    return HandToLowestWinner(Done);
}

bool BothHandsQueenUpAtTrickOne(bool& Done, const F& f)
{
    const i32 l = f.LedSuit;
    if (SuitContract || f.TricksDone != 0 || f.Defending || !LowWinnerFoundF) return false;
    if (f.Led(1) < kQueen || f.PartLed(1) < kQueen || !f.OppWinning()) return false;
    if (f.HonourBidSuit == l || f.SideMemoSuit == l || WinningRank() < kEight || WinningRank() > kJack) return false;
    if (f.Led(1) >= kKing && f.PartLed(1) >= kKing && f.Led(2) < kJack && f.PartLed(2) < kJack &&
        HoldsAtLeast(CurSeat, l, 3) && CombinedSuitLen() < 7) {
        SuitSeatNote.Suit = l;
        return HandToCheapestWinner(Done);
    }
    if (!HoldsAtLeast(f.Partner, l, 3) && HoldsAtLeast(CurSeat, l, 2) && CombinedSuitLen() == 5) return HandToCheapestWinner(Done);
    return HandToTopCard(Done);
}

bool DefenderOverDummyLongSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || !f.Defending) return false;
    if (!(NotrumpOrTrumpsCounted(f) || (!f.LedIsTrump() && !f.TrumpWinning()))) return false;
    const i32 l = f.LedSuit;
    if (PlayedCount(false) + BidSeatCurSuitLen() + CountedSuitLen(true) != 13 || DummyShape.LongSuit != l) return false;
    if (f.Dum(l, 1) >= f.Led(1)) return false;
    if (!(WinningRank() < f.Led(1) || (f.PartnerWinning() && f.Dum(l, 1) < WinningRank()))) return false;
    if (FindDummyAceSuit(0, false)) return false;
    return HandToLowestWinner(Done);
}

bool DefenderKeepsStopper(bool& Done, const F& f)
{
    const i32 l = f.LedSuit;
    if (!Prefs.Advanced || !f.Defending || !LowWinnerFoundF || !NotrumpOrTrumpsCounted(f) || !f.OppWinning()) return false;
    if (DummyShape.LongSuit != l || f.Led(2) >= f.Dum(l, 2) || DefeatsContractWith(1) || !OppOutOfCurSuit()) return false;
    if (f.PartLed(1) != 0) return false;
    if (f.Led(1) <= WinningRank()) return HandToCheapestWinner(Done);
    if (PlayedCount(false) + BidSeatCurSuitLen() + CountedSuitLen(false) != 13) return HandToCheapestWinner(Done);
    return false;
}

bool QueenSecondUnderAce(bool& Done, const F& f)
{
    if (!f.OppWinning() || f.Led(3) >= WinningRank() || HoldsAtLeast(CurSeat, f.LedSuit, 4)) return false;
    if (f.Led(1) == kAce || f.Led(2) != kQueen || f.PlayedLed(1) == kAce) return false;
    if (!(f.Defending || !RankAccountedFor(kAce)) || !NotrumpOrTrumpsCounted(f)) return false;
    return HandToLowestWinner(Done);
}

bool JackLedCoveredByKing(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || !LowWinnerFoundF || !f.OppWinning() || f.Led(1) < kQueen || f.PartLed(1) < kQueen)
        return false;
    if (WinningRank() != kKing || CurrentTrick[1].Rank != kJack || CombinedSuitLen() < 7) return false;
    return HandToCheapestWinner(Done);
}

bool TopOverRhoInWeakSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.Defending || f.TricksDone != 0 || WinningCard.Seat != CurrentTrick[3].Seat) return false;
    if (CurrentTrick[1].Rank < kTen || !f.OppWinning() || f.Led(1) < kJack || ShortWeakSuit != f.LedSuit) return false;
    if (HoldsAtLeast(CurSeat, f.LedSuit, 3) || f.PartLed(2) < kNine) return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool ShortHoldingWithoutAce(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || !LowWinnerFoundF || !f.OppWinning() || f.VoidInLed() || HoldsAtLeast(CurSeat, f.LedSuit, 3))
        return false;
    if (f.Led(1) == kAce) return false;
    return HandToLowestWinner(Done);
}

bool AceJackOverHighWinner(bool& Done, const F& f)
{
    if (!(f.TricksDone == 0 || NotrumpOrTrumpsCounted(f)) || f.Led(1) != kAce || !f.OppWinning() || IsCurSuitSideLong()) return false;
    if (f.Led(2) != kJack || WinningRank() < kQueen || f.PlayedLed(2) < kQueen) return false;
    return HandToLowestWinner(Done);
}

bool AceOverKingSecondStopper(bool& Done, const F& f)
{
    if (f.Defending || !((f.TricksDone == 0 && SuitContract) || f.TrumpsCounted)) return false;
    if (WinningRank() != kKing || f.Led(1) != kAce || RankAccountedFor(kQueen)) return false;
    const bool a = f.Led(2) >= kTen && f.PartLed(1) >= kTen && HoldsAtLeast(CurSeat, f.LedSuit, 3);
    const bool b = f.PartLed(1) >= kTen && f.Led(2) >= kTen && HoldsAtLeast(f.Partner, f.LedSuit, 2);
    if (!a && !b) return false;
    PlayLowestWinningCd(Done);
    RememberSuitForSide();
    MarkSuitForSide();
    return true;
}

bool RuleOfElevenAtTrickOne(bool& Done, const F& f)
{
    if (Prefs.Basic || f.Defending || f.TricksDone != 0 || f.VoidInLed() || !RuleOfElevenAccounts()) return false;
    const i32 low = f.Led(BidSeatCurSuitLen()), led = CurrentTrick[1].Rank;
    if (led >= low || led < kSix || led > kEight || !f.OppWinning() || f.Led(1) == kAce || f.PartLed(1) != 0) return false;
    if (low >= WinningRank()) return false;
    PlayLowInLedSuit(Done);
    RememberSuitForSide();
    MarkSuitForSide();
    return true;
}

bool OnlyTopCardCanWin(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.Defending || f.TricksDone != 0 || !OnlyTopCardWins()) return false;
    if (!(f.PartLed(2) == kKing || (f.Led(1) < kKing && HoldsAtLeast(CurSeat, f.LedSuit, 3)))) return false;
    if (f.LedCombinedLen >= 7 || f.LedSuitSideLong || !LowWinnerFoundF || !f.OppWinning() || WinningRank() >= f.Led(1))
        return false;
    PlayLowestWinningCd(Done);
    RememberSuitForSide();
    return true;
}

bool NotrumpRememberedOrTopCardGroup(bool& Done, const F& f)
{
    const i32 l = f.LedSuit;
    if (!Prefs.Advanced || f.Defending) return false;
    const bool topOnly = f.TricksDone == 0 && OnlyTopCardWins() && !(WinningRank() == kKing && f.PartLed(1) == kQueen);
    const bool remembered = !topOnly && RememberedSuitForSide() == l && f.PartLed(1) < kJack && HasTwoTopWinners() &&
                            OppOutOfCurSuit() && !BothOppsOutOfSuit();
    if (!topOnly && !remembered) return false;
    if (ContractLevel() >= 6 || SuitContract || f.LedCombinedLen >= 7 || f.LedSuitSideLong || !LowWinnerFoundF) return false;
    if (f.VoidInLed() || !f.OppWinning() || f.HonourBidSuit == l || f.SideMemoSuit == l) return false;
    const bool fewPlayed = f.PlayedLed(4) == 0;
    const bool three = HoldsAtLeast(CurSeat, l, 3);
    if ((CombinedSuitLen() >= 7 || f.TrumpsCounted) && fewPlayed && WinningRank() == kQueen && f.Led(1) == kKing &&
        f.Led(2) == kJack && three)
        PlayLowestWinningCd(Done);
    else if (fewPlayed && WinningRank() == kKing && f.Led(1) == kAce && f.Led(2) == kQueen && three)
        PlayLowestWinningCd(Done);
    else if (f.TricksDone == 0 && WinningRank() >= kJack && WinningRank() != kAce && f.Led(1) != kAce && f.Led(1) > WinningRank() &&
             f.PartLed(1) < kJack && CombinedSuitLen() < 6)
        PlayLowestWinningCd(Done);
    else if (f.TricksDone == 0 && WinningRank() == kQueen && f.Led(1) >= kKing && f.PartLed(1) >= kKing && WinningRank() < f.Led(1) &&
             three && f.PartLed(2) == kJack)
        PlayLowestWinningCd(Done);
    else if (f.TricksDone == 0 && WinningRank() == kJack && f.Led(1) >= kKing && f.PartLed(1) < kJack &&
             HoldsExactly(CurSeat, l, 3) && !HoldsAtLeast(f.Partner, l, 3))
        PlayLowestWinningCd(Done);
    else if (f.TricksDone == 0 && WinningRank() == kQueen && f.OppWinning() && f.Led(1) >= kKing && f.PartLed(1) >= kKing &&
             !three && HoldsAtLeast(f.Partner, l, 2) && CombinedSuitLen() < 6)
        PlayLowestWinningCd(Done);
    else
        PlayLowInLedSuit(Done);
    RememberSuitForSide();
    return true;
}

} // namespace

bool FourthWeakSuitAndFirstTricks(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        ShortWeakSuitLed, NotrumpAfterLeadDirectingDouble, JackLedFromOvercallersSuit, TopHonoursBetweenHandsTenTrumps,
        SecondCardDoesNotBeatWinner, DevelopingSuitLed, BothHandsQueenUpAtTrickOne, DefenderOverDummyLongSuit,
        DefenderKeepsStopper, QueenSecondUnderAce, JackLedCoveredByKing, TopOverRhoInWeakSuit, ShortHoldingWithoutAce,
        AceJackOverHighWinner, AceOverKingSecondStopper, RuleOfElevenAtTrickOne, OnlyTopCardCanWin,
        NotrumpRememberedOrTopCardGroup};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
