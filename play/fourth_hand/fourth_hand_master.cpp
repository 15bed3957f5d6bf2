// The declaring side playing fourth with the master or a high card of the
// suit led: duck with the cheapest card or win with the lowest winner, and
// the Advanced group for the led suit with its unblocking close.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/third_fourth_services.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/fourth_hand/entries.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool UnbidSuitLed(const F& f) { return f.HonourBidSuit != f.LedSuit && f.SideMemoSuit != f.LedSuit; }
bool NotrumpOrPartnerCanFollow(const F& f)
{
    return !SuitContract || f.PartLed(1) != 0 || f.Part(f.Trump, 1) == 0;
}

bool OpeningSuitAgainWithMaster(bool& Done, const F& f)
{
    if (f.TricksDone >= 4 || SuitContract || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || !f.OppWinning()) return false;
    if (OpeningLd.Suit != f.LedSuit || F::Eval(f.LedSuit, 2) >= kTen || f.PartLed(1) >= kTen || !UnbidSuitLed(f))
        return false;
    if (!HasMasterCard() || CombinedSuitLen() >= 7 || HasTwoTopWinners() || PartnerTopIsWinner(false) ||
        OppsDefeatWith(1, false))
        return false;
    PlayLowInLedSuit(Done);
    if (ContractLevel() < 6 && CombinedSuitLen() <= 5 && f.PlayedLed(2) == kKing && CurrentTrick[2].Rank == kKing &&
        CurrentTrick[1].Rank <= kSeven)
        TargetOpponent = RhoLetter();
    return true;
}

bool MasterWithAceKingNoQueen(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.PartLed(1) == 0 || f.PartLed(1) >= kKing || f.Led(2) >= kKing || f.VoidInLed()) return false;
    if (!f.OppWinning() || !HasMasterCard() || !UnbidSuitLed(f) || OppsDefeatWith(1, false) || CombinedSuitLen() >= 6)
        return false;
    if (!SideDealtTopHonours(f.LedSuit, true) || SideDealtTopHonours(f.LedSuit, false) || f.PlayedLed(4) == 0)
        return false;
    return HandToCheapestWinner(Done);
}

bool RhoKingJackSecond(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || !SuitContract || ContractLevel() >= 6 || f.LedIsTrump() || !LowWinnerFoundF) return false;
    if (WinningRank() != kKing || WinningCard.Seat != CurrentTrick[3].Seat || f.Led(2) != kJack) return false;
    if (!HoldsExactly(f.Partner, f.LedSuit, 1) || !HasMasterCard() || CombinedSuitLen() != 5 || f.Part(f.Trump, 1) == 0)
        return false;
    return HandToCheapestWinner(Done);
}

bool KingWinsLongSideSuitWithNines(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || ContractLevel() >= 6 || f.PlayedLed(4) != 0 || f.LedIsTrump() || !LowWinnerFoundF) return false;
    if (!f.OppWinning() || WinningRank() != kKing || f.Led(2) >= WinningRank()) return false;
    if (f.Led(2) == 0 || f.Led(2) >= kQueen || f.PartLed(1) == 0 || f.PartLed(1) >= kQueen) return false;
    if (!HasMasterCard() || OppsDefeatWith(1, false) || CountSideNinesUp(f.LedSuit) < 3) return false;
    if (CombinedSuitLen() < 3 || CombinedSuitLen() > 6 || !NotrumpOrPartnerCanFollow(f)) return false;
    if (SuitContract && HoldsAtLeast(f.Partner, f.Trump, 7) && HoldsAtLeast(CurSeat, f.Trump, 3) && !IsGameReached())
        return false;
    return HandToCheapestWinner(Done);
}

// Trick one below slam in a side suit, an opponent winning with the queen
// or higher and fewer than four cards of the suit out.
bool HighOppCardEarly(const F& f)
{
    return ContractLevel() < 6 && f.PlayedLed(4) == 0 && !f.LedIsTrump() && LowWinnerFoundF && f.OppWinning() && WinningRank() >= kQueen;
}

bool AceDoubletonSolidTrumps(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || !SuitContract || !HighOppCardEarly(f) || f.Led(2) >= WinningRank() || f.Led(2) >= kQueen) return false;
    if (!HoldsExactly(CurSeat, f.LedSuit, 2) || f.Led(1) != kAce || !HoldsExactly(f.Partner, f.LedSuit, 1)) return false;
    if (!SolidTrumps || SideTrumpLen < 9 || F::Eval(f.LedSuit, 3) == 0) return false;
    return HandToCheapestWinner(Done);
}

bool AceAndHighWinnerTenTrumps(bool& Done, const F& f)
{
    if (!SuitContract || ContractLevel() >= 6 || f.TricksDone != 0 || f.LedIsTrump() || !LowWinnerFoundF) return false;
    if (!f.OppWinning() || WinningRank() < kQueen || f.Led(1) != kAce) return false;
    if (f.Led(2) == 0 || f.Led(2) >= kQueen || f.PartLed(1) == 0 || f.PartLed(1) >= kQueen) return false;
    if (CombinedSuitLen() >= 6 || !HoldsExactly(f.Partner, f.LedSuit, 1) || SideTrumpLen != 10) return false;
    if (SideDealtTopHonours(f.LedSuit, true) || SideTrumpHonourCount() != 4) return false;
    return HandToCheapestWinner(Done);
}

// The seat's second card and partner's top card are both there and below
// the queen, the second also below the winning card.
bool LowSecondsUnderWinner(const F& f)
{
    return f.Led(2) != 0 && f.Led(2) < WinningRank() && f.Led(2) < kQueen && f.PartLed(1) != 0 && f.PartLed(1) < kQueen;
}

bool MasterWhenPartnerCanRuffLater(bool& Done, const F& f)
{
    if (!SuitContract || !HighOppCardEarly(f) || !LowSecondsUnderWinner(f) || !HasMasterCard()) return false;
    if (CombinedSuitLen() >= 6 || HoldsAtLeast(f.Partner, f.LedSuit, 2) || f.Part(f.Trump, 1) == 0) return false;
    return HandToLowestWinner(Done);
}

bool KingWinsJackPlayed(bool& Done, const F& f)
{
    if (f.PlayedLed(4) != 0 || f.PlayedLed(3) != kJack || !LowWinnerFoundF || !f.OppWinning() || WinningRank() != kKing)
        return false;
    if (f.PartLed(1) != kTen || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || !HasMasterCard()) return false;
    return HandToLowestWinner(Done);
}

bool KeepDummyLongSuitBlocked(bool& Done, const F& f)
{
    if (!HighOppCardEarly(f) || !LowSecondsUnderWinner(f) || !f.Declaring || !HasMasterCard()) return false;
    if (CombinedSuitLen() >= 7 || !NotrumpOrPartnerCanFollow(f)) return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || d == f.LedSuit || !HoldsAtLeast(f.Dummy, d, 5) || f.Dum(d, 3) != kQueen ||
        HoldsAtLeast(CurSeat, d, 2))
        return false;
    return HandToLowestWinner(Done);
}

bool NotrumpMasterSuitHalfGone(bool& Done, const F& f)
{
    if (SuitContract || f.TricksDone >= 5 || !LowWinnerFoundF || f.VoidInLed() || !f.OppWinning()) return false;
    if (!UnbidSuitLed(f) || OppsDefeatWith(1, false) || !HasMasterCard()) return false;
    if (f.PlayedLed(4) == 0 || f.PlayedLed(8) != 0 || f.PlayedLed(3) >= kTen || CombinedSuitLen() >= 7) return false;
    if (HasTwoTopWinners() || PartnerTopIsWinner(false)) return false;
    return HandToCheapestWinner(Done);
}

// The card of the Advanced group over the suit led.
void AdvancedLedSuitChoice(bool& Done, const F& f)
{
    const i32 l = f.LedSuit, e = f.EvalLongSuit;
    const bool nt = !SuitContract;
    const bool noAK = !SideDealtTopHonours(l, true);
    const bool master = HasMasterCard();
    if (nt && f.TricksDone == 0 && master && noAK && f.Led(2) < kKing && f.PartLed(1) < kKing && WinningRank() == kKing &&
        FindSuitToCash(l) == 0 && LongestSuitLen() >= 5 && IsSuit(e) && SideSuitLenOf(e) >= 9 &&
        RankAccountedForInSuit(e, kAce) && !RankAccountedForInSuit(e, kKing) && RankAccountedForInSuit(e, kQueen) &&
        RankAccountedForInSuit(e, kJack))
        return PlayLowInLedSuit(Done);
    if (nt && f.TricksDone == 0 && master && noAK && f.Led(2) < kQueen && f.PartLed(1) != 0 &&
        f.Led(2) < f.Part(l, PartnerSuitLenCounted(false)) && WinningRank() == kKing && LongestSuitLen() >= 5 && IsSuit(e) &&
        FindSuitToCash(l) == e && SideDealtTopHonours(e, false) && RankAccountedForInSuit(e, kJack) &&
        f.Part(e, 2) >= kJack && !HoldsAtLeast(f.Partner, e, 3) && CountAces() < 3 && CountKings() < 3)
        return PlayLowInLedSuit(Done);
    if (nt && master && noAK && HoldsAtLeast(CurSeat, l, 3) && (ShortWeakSuit == l || CombinedSuitLen() < 5) &&
        !OppsDefeatWith(1, false) && !MakesContractWith(1) && PlayedCount(false) + SideSuitLen() < 12)
        return PlayLowInLedSuit(Done);
    if (master && f.Led(1) < WinningRank()) return PlayLowInLedSuit(Done);
    const i32 d = DummyShape.LongSuit;
    const bool dummySuitNoThreat = ContractLevel() < 6 || f.TricksDone >= 3 || d == 0 || d == l || !HoldsAtLeast(f.Dummy, d, 7) ||
                                   (CurSeat != f.Dummy && f.Own(d, 1) == 0) || CombinedSuitLenOf(d) < 9 ||
                                   !OppsDefeatWith(1, false);
    if (nt && f.PlayedLed(4) == 0 && noAK && f.Led(2) < kKing && !HoldsAtLeast(f.Partner, l, 2) && FindSuitToCash(l) > 0 &&
        dummySuitNoThreat && (f.TricksDone != 0 || f.Led(1) < WinningRank() || f.PartLed(1) != 0) &&
        (f.PartnerWinning() || !master || !OppsDefeatWith(1, false)))
        return PlayLowInLedSuit(Done);
    if (nt && master && f.PlayedLed(7) != 0 && f.PlayedLed(8) == 0 && noAK && f.Led(2) < kKing && f.PartLed(1) == 0 &&
        FindSuitToCash(l) > 0 && ContractLevel() < 5 && f.TricksDone < 3 && CombinedSuitLen() < 6)
        return PlayLowInLedSuit(Done);
    if (nt && master && f.PlayedLed(5) == 0 && noAK && (f.Led(2) == kJack || f.Led(2) == kQueen) &&
        HoldsAtLeast(f.Partner, l, 2) && FindSuitToCash(l) > 0 && ContractLevel() < 5 && CombinedSuitLen() < 7)
        return PlayLowInLedSuit(Done);
    if (nt && master && f.PlayedLed(9) == 0 && noAK && HoldsAtLeast(CurSeat, l, 2) && f.Led(2) < kKing &&
        f.PartLed(1) == 0 && FindSuitToCash(l) > 0 && ContractLevel() < 5 && CombinedSuitLen() < 6 && !OppsDefeatWith(1, false))
        return PlayLowInLedSuit(Done);
    PlayLowestWinningCd(Done);
}

// After the group's card: the top card instead of the second when that
// unblocks the side's long suit, then the trick's winner brought up to date.
void UnblockLongSuitClose(const F& f)
{
    const i32 l = f.LedSuit;
    const bool noTrumpsOut = f.TrumpsCounted || !SuitContract;
    if (CurCardIdx == 2 && noTrumpsOut && f.Led(1) > f.PartLed(1) && f.Led(2) < f.PartLed(1) &&
        HoldsAtLeast(f.Partner, l, 3) && LedLongSuitNoPartnerEntry()) {
        CurCardIdx = 1;
    } else if (CurCardIdx == 2 && noTrumpsOut && f.Led(1) < f.PartLed(1) && HoldsExactly(CurSeat, l, 1)) {
        if (PlayedCount(false) + SideSuitLen() == 13) CurCardIdx = 1;
    }
    UpdateTrickWinner();
}

bool AdvancedLedSuitGroup(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || f.VoidInLed() || !f.OppWinning() || !UnbidSuitLed(f)) return false;
    if (!(OppsDefeatWith(1, false) || f.PartLed(1) == 0 || f.PartLed(1) >= kTen || HoldsExactly(CurSeat, f.LedSuit, 1) ||
          f.Led(2) >= kTen))
        return false;
    AdvancedLedSuitChoice(Done, f);
    CurSuit = f.LedSuit;
    UnblockLongSuitClose(f);
    return true;
}

} // namespace

bool FourthDeclaringSideMaster(bool& Done, const FourthHandFacts& f)
{
    if (f.Defending) return false;
    static constexpr FourthRule kRules[] = {
        OpeningSuitAgainWithMaster, MasterWithAceKingNoQueen, RhoKingJackSecond, KingWinsLongSideSuitWithNines,
        AceDoubletonSolidTrumps, AceAndHighWinnerTenTrumps, MasterWhenPartnerCanRuffLater, KingWinsJackPlayed,
        KeepDummyLongSuitBlocked, NotrumpMasterSuitHalfGone, AdvancedLedSuitGroup};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
