// The fourth hand taking the trick cheaply while an opponent's card wins it:
// weak-two suits, trump leads, low leads to an ace, finesses kept toward
// partner, and the win whenever it is safe.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/finesse.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/fourth_hand/entries.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool WeakTwoSuitOpeningLead(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || ContractLevel() >= 6 || f.TricksDone != 0 || f.PartLed(1) >= kJack || f.Led(2) >= kJack) return false;
    if (!f.OppWinning() || !OppOpenedWeakTwo() || f.LedSuit == kClubs || OppFirstBidSuit() != f.LedSuit) return false;
    return HandToCheapestWinner(Done);
}

bool DeclarerWinsTrumpLeadCheaply(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!LowWinnerFoundF || f.TricksDone >= 3 || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || !f.OppWinning()) return false;
    if (f.Defending || !f.Declaring || !SuitContract || !f.LedIsTrump() || SideTrumpLen != 9) return false;
    if (f.Own(t, 1) < kQueen || f.Own(t, 2) >= kQueen || f.Part(t, 1) >= kQueen) return false;
    if (f.PlayedTrump(1) < kQueen || f.PlayedTrump(2) >= kQueen || f.PlayedTrump(4) != 0) return false;
    return HandToCheapestWinner(Done);
}

bool AceThirdAgainstLowLead(bool& Done, const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || f.VoidInLed() || !f.OppWinning() || CurrentTrick[1].Rank != kTwo) return false;
    if (f.Defending || OppsDefeatWith(1, false) || f.Led(1) != kAce || !HoldsAtLeast(CurSeat, f.LedSuit, 3)) return false;
    if (F::Eval(f.LedSuit, 4) != 0 || f.Led(2) >= kJack || f.PartLed(1) >= kTen || !HoldsAtLeast(f.Partner, f.LedSuit, 2))
        return false;
    if (f.PlayedLed(4) != 0 || f.PlayedLed(2) >= kQueen || !f.Declaring || LongestSuitLen() >= 6) return false;
    const i32 d = DummyShape.LongSuit;
    if (d != 0 && DummyStartSuitLenOf(d) >= 6) return false;
    if (FindSideSingleton() || LastPartnerSideSingleton(CurSeat)) return false;
    return HandToCheapestWinner(Done);
}

bool WinKeepingFinesseTowardPartner(bool& Done, const F& f)
{
    if (!SuitContract || TrickMargin <= 0 || !LowWinnerFoundF) return false;
    if (!(HasMasterIn(f.LedSuit) || (PartnerTopIsWinner(false) && AreRanksEquivalent(f.PartLed(1), f.Led(1)))))
        return false;
    if (!f.OppWinning() || f.Defending || f.PlayedLed(4) != 0 || CombinedSuitLen() >= 7) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 2) || !HoldsAtLeast(f.Partner, f.LedSuit, 2) || !OppFirstBidByLHO()) return false;
    if (HasEntrySuitOutside(false) || !FindFinesseTowardPartner(false)) return false;
    CurSuit = f.LedSuit;
    return HandToCheapestWinner(Done);
}

bool NotrumpAceAtTrickOne(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.TricksDone != 0 || f.Led(1) != kAce || !f.OppWinning() || f.Led(2) >= kKing) return false;
    if (f.Defending || SuitContract || ContractLevel() >= 5 || OppsDefeatWith(1, false) || f.PlayedLed(4) != 0) return false;
    if (CombinedSuitLen() >= 6 || HasTwoTopWinners() || PartnerTopIsWinner(false)) return false;
    return HandToCheapestWinner(Done);
}

// The side holds nine or more trumps with all five honours and the seat a
// side singleton that neither hand can cover: the ruff it keeps outweighs
// the ace over a low lead.
bool SingletonRuffMatters(const F& f)
{
    if (SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || !FindSideSingleton()) return false;
    const i32 c = ChosenSuit;
    return f.Own(c, 1) < kQueen && f.Part(c, 1) < kQueen && HoldsAtLeast(f.Partner, c, 4);
}

bool AceThirdAgainstLowOpeningLead(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || !LowWinnerFoundF || CurrentTrick[1].Rank > kFive || !HoldsExactly(CurSeat, f.LedSuit, 3))
        return false;
    if (f.Led(1) != kAce || !SuitContract || !f.OppWinning() || f.PartLed(1) >= kJack || CombinedSuitLen() != 6)
        return false;
    if (SingletonRuffMatters(f)) return false;
    TCallRec bid{' ', ' ', ' '};
    OppFirstBid(bid);
    if (OppOvercaller() == ' ' || bid.Level < '2') return HandToCheapestWinner(Done);
    if (bid.Strain == SuitToLetter(f.LedSuit) && SideSuitLenOf(f.LedSuit) >= 5) return false;
    return HandToCheapestWinner(Done);
}

bool NotrumpQueenAlreadyPlayed(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.TricksDone >= 5 || f.VoidInLed() || !f.OppWinning() || f.Defending) return false;
    if (OppsDefeatWith(1, false) || SuitContract || f.PlayedLed(8) != 0 || f.PlayedLed(2) != kQueen) return false;
    if (CombinedSuitLen() >= 7 || !HasMasterCard()) return false;
    return HandToCheapestWinner(Done);
}

bool HonourBidSuitOpeningLead(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || ContractLevel() >= 6 || f.TricksDone != 0 || f.Defending || CurrentTrick[1].Rank > kFive) return false;
    if (!SuitContract || f.LedIsTrump() || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || !f.OppWinning()) return false;
    if (OpeningLd.Suit != f.LedSuit || F::Eval(f.LedSuit, 2) >= kTen || f.HonourBidSuit != f.LedSuit) return false;
    if (f.SideMemoSuit != 0 || f.Led(1) < kKing || CombinedSuitLen() != 5 || HasTwoTopWinners()) return false;
    if (f.PartLed(1) < kKing || !HoldsExactly(CurSeat, f.LedSuit, 2) || !FindSharedSuitNoMaster()) return false;
    const i32 c = ChosenSuit;
    if (!HoldsAtLeast(f.Partner, c, 2) || f.Part(c, 2) >= kQueen || f.Part(c, 1) != kKing) return false;
    return HandToCheapestWinner(Done);
}

bool WinWhenSafe(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || f.VoidInLed() || !f.OppWinning()) return false;
    const bool safe = f.Defending ? DefeatsContractWith(1)
                                  : OppsDefeatWith(1, false) || f.PartLed(1) == 0 || f.PartLed(1) >= kTen ||
                                        HoldsExactly(CurSeat, f.LedSuit, 1) || f.Led(2) >= kTen;
    if (!safe) return false;
    PlayLowestWinningCd(Done);
    return true;
}

} // namespace

bool FourthCheapWinsOverOpponents(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        WeakTwoSuitOpeningLead, DeclarerWinsTrumpLeadCheaply, AceThirdAgainstLowLead, WinKeepingFinesseTowardPartner,
        NotrumpAceAtTrickOne, AceThirdAgainstLowOpeningLead, NotrumpQueenAlreadyPlayed, HonourBidSuitOpeningLead,
        WinWhenSafe};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
