// The fourth hand winning or ducking the first tricks, mostly the declaring
// side in notrump: the cheapest card, the lowest winner, the top card or
// the following-suit rules, by the side's bidding and dummy's long suit.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool OppWinsWithJackUp(const F& f) { return WinningCard.Rank >= kJack && f.OppWinning(); }
// The seat bid the suit led with an honour in it.
bool HonourSuitLed(const F& f) { return BidLetter == f.HonourBidder && f.HonourBidSuit == f.LedSuit; }
// The notrump honour-suit rules share their opening conditions.
bool OwnHonourSuitLedInNotrump(const F& f)
{
    return Prefs.Advanced && !SuitContract && ContractLevel() < 6 && !BeatsWinnerF && LowWinnerFoundF && HonourSuitLed(f) &&
           !f.LedSuitSideLong && PlayedRankOf(f.HonourBidSuit, 1) != kAce;
}
bool KingWinsLateInSuit(const F& f) { return f.PlayedLed(8) != 0 && WinningCard.Rank == kKing; }
bool EarlyTrickFitOrOppWins(const F& f)
{
    return (f.TricksDone != 0 || CombinedSuitLen() >= 7) && (f.TricksDone != 0 || f.OppWinning());
}

bool UnblockUnderPartnerAce(bool& Done, const F& f)
{
    if (f.PartLed(1) != kAce || f.Led(1) != kKing || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || !PlanSingletonHonourUnblock())
        return false;
    FollowCardRules(Done);
    return true;
}

bool PartnerShortAceAtTrickOne(bool& Done, const F& f)
{
    const i32 l = f.LedSuit;
    if (f.TricksDone != 0 || f.Defending || !OppWinsWithJackUp(f) || SuitContract || ContractLevel() < 3) return false;
    if (f.PartLed(1) != kAce || HoldsAtLeast(f.Partner, l, 3) || f.PartLed(2) >= kJack || f.Led(2) >= kJack) return false;
    if (f.Led(1) <= WinningCard.Rank) return false;
    CurSuit = l;
    RememberSuitForSide();
    if (Prefs.Advanced && CombinedSuitLen() < 6 && ContractLevel() < 6 && HoldsExactly(f.Partner, l, 1) && f.Led(1) == kKing &&
        f.Led(2) < kJack && HoldsAtLeast(CurSeat, l, 3))
        return HandToCheapestWinner(Done);
    if (!Prefs.Basic && CombinedSuitLen() == 6 && ContractLevel() < 6 && !HoldsAtLeast(f.Partner, l, 3) && f.Led(1) == kQueen &&
        f.Led(2) == kTen && HoldsAtLeast(CurSeat, l, 3) && F::Eval(l, 4) == 0)
        return HandToCheapestWinner(Done);
    const i32 d = DummyShape.LongSuit;
    const bool dummySuitWeak = !f.Declaring || d == 0 || !HoldsAtLeast(f.Dummy, d, 6) || f.Dum(d, 3) < kEight ||
                               !HoldsAtLeast(CurSeat, d, 3) || f.Own(d, 2) < kTen;
    if (!Prefs.Basic && ContractLevel() < 6 && f.Led(1) >= kKing && f.PartLed(1) >= kKing && HoldsAtLeast(CurSeat, l, 3) &&
        HoldsAtLeast(f.Partner, l, 2) && f.Led(2) < kTen && f.PartLed(2) < kTen && dummySuitWeak)
        return HandToCheapestWinner(Done);
    return HandToLowestWinner(Done);
}

bool WinToSetUpLongSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || ContractLevel() >= 4 || SuitContract || f.TricksDone != 0 || !f.OppWinning()) return false;
    if (f.Led(2) >= kQueen || f.PartLed(2) >= kQueen || f.Defending || f.Led(1) <= WinningCard.Rank) return false;
    if (CombinedSuitLen() < 7 || LongestSideLongSuit(true) <= 0 || !PlanSecondLongSuit()) return false;
    return HandToLowestWinner(Done);
}

bool FirstTrickDeclaringNotrump(const F& f)
{
    return Prefs.Advanced && f.TricksDone == 0 && !f.Defending && OppWinsWithJackUp(f) && !SuitContract &&
           ContractLevel() >= 3 && ContractLevel() <= 6;
}

bool AceOverPartnerQueen(bool& Done, const F& f)
{
    if (!FirstTrickDeclaringNotrump(f) || f.Led(1) != kAce || f.Led(2) >= kQueen || f.PartLed(1) != kQueen) return false;
    if (PartnerTopIsWinner(false) || CombinedSuitLen() != 5) return false;
    return HandToLowestWinner(Done);
}

bool AceWithoutSecondHonour(bool& Done, const F& f)
{
    if (!FirstTrickDeclaringNotrump(f) || (f.Led(1) != kAce && f.PartLed(1) != kAce)) return false;
    if (f.Led(2) >= kTen || f.PartLed(2) >= kTen || PartnerTopIsWinner(false)) return false;
    return HandToCheapestWinner(Done);
}

bool HonourSuitJackLedQueenPlayed(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone != 0 || SuitContract || ContractLevel() >= 6 || BeatsWinnerF || !LowWinnerFoundF)
        return false;
    if (!HonourSuitLed(f) || f.LedSuitSideLong || PlayedRankOf(f.HonourBidSuit, 2) != kJack) return false;
    if (F::Eval(f.LedSuit, 1) != kAce || F::Eval(f.LedSuit, 3) == 0 || F::Eval(f.LedSuit, 5) != 0) return false;
    if (CurrentTrick[1].Rank != kJack || CurrentTrick[3].Rank < kQueen || !PartnerTopIsWinner(false)) return false;
    if (CombinedSuitLen() != 7) return false;
    return HandToCheapestWinner(Done);
}

bool HonourSuitPartnerTopWins(bool& Done, const F& f)
{
    if (!OwnHonourSuitLedInNotrump(f) || KingWinsLateInSuit(f) || !PartnerTopIsWinner(false)) return false;
    if (!EarlyTrickFitOrOppWins(f)) return false;
    return HandToLowestWinner(Done);
}

// Notrump, or a suit contract whose suit led the opponents still follow to
// (or whose trumps are all out).
bool SuitStillFollowed(const F& f) { return !SuitContract || (f.TrumpsCounted || !OppOutOfCurSuit()); }

bool PartnerBareQueenSeatTenSecond(bool& Done, const F& f)
{
    if (f.PartLed(1) != kQueen || f.PartLed(2) != 0 || !HoldsAtLeast(CurSeat, f.LedSuit, 3) || f.Led(2) != kTen)
        return false;
    if (f.Defending || !(!SuitContract || f.TricksDone == 0 || SuitStillFollowed(f)) || ContractLevel() >= 6) return false;
    if (!LowWinnerFoundF || f.LedSuitSideLong || WinningCard.Rank != kJack || !f.OppWinning()) return false;
    return HandToCheapestWinner(Done);
}

bool DuckAceKeepingPartnerEntry(bool& Done, const F& f)
{
    if (f.Defending || !SuitContract || f.TricksDone != 0 || !LowWinnerFoundF || f.LedSuitSideLong) return false;
    if (f.Led(1) != kAce || !PartnerAceOppositeVoid()) return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 2;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool OvercallerWinsLhoSuit(bool& Done, const F& f)
{
    if (f.Defending || f.TricksDone != 0 || SuitContract || Intervener != BidLetter || CountAces() >= 3) return false;
    if (!f.OppWinning() || !OppFirstBidByLHO() || f.LedCombinedLen >= 7 || OppFirstBidSuit() != f.LedSuit) return false;
    if (CurrentTrick[1].Rank > kSeven || f.Led(1) != kAce) return false;
    if (RankAccountedFor(kKing) && RankAccountedFor(kQueen)) return false;
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    if (second.Level != ' ') return false;
    return HandToCheapestWinner(Done);
}

bool TwoTensBetweenHands(bool& Done, const F& f)
{
    if (f.PartLed(1) < kTen || !HoldsAtLeast(CurSeat, f.LedSuit, 3) || f.Led(2) < kTen || f.Defending) return false;
    if (!SuitStillFollowed(f) || ContractLevel() >= 6 || !LowWinnerFoundF || f.LedSuitSideLong || !OppWinsWithJackUp(f))
        return false;
    if (!(SuitContract || CombinedSuitLen() >= 7 || f.Led(2) >= kJack || f.PartLed(1) >= kJack)) return false;
    return HandToLowestWinner(Done);
}

bool TouchingTopsWithPartner(bool& Done, const F& f)
{
    if (!OwnHonourSuitLedInNotrump(f) || OppsDefeatWith(1, false) || f.PlayedLed(8) != 0) return false;
    const i32 gap = f.PartLed(1) - f.Led(1);
    if ((gap != 1 && gap != -1) || !EarlyTrickFitOrOppWins(f)) return false;
    return HandToLowestWinner(Done);
}

bool OvercallerPlansFinesseAtTrickThree(bool& Done, const F& f)
{
    if (f.Defending || !OwnHonourSuitLedInNotrump(f) || OppsDefeatWith(1, false) || f.TricksDone != 2) return false;
    if (f.PlayedLed(8) == 0 || WinningCard.Rank == kKing) return false;
    if (LhoLetter() != OpeningLd.Leader || OpeningLd.Suit != f.LedSuit) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 2) || f.Led(1) != kAce || f.PartLed(1) != 0) return false;
    if (CurrentTrick[3].Suit == OpeningLd.Suit || F::Eval(f.LedSuit, 2) >= kTen || SideHCPOfCurSeat() < 27) return false;
    if (!f.Declaring || SideOvercaller() != BidLetter || !PlanPartnerKJFinesse()) return false;
    return HandToLowestWinner(Done);
}

bool WinMasterPlanDummySuit(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || !OwnHonourSuitLedInNotrump(f) || OppsDefeatWith(1, false)) return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || d == f.LedSuit || !HasMasterIn(f.LedSuit) || !PartnerTopIsWinner(false)) return false;
    if (!PartnerLacksMasterOutside(f.LedSuit, false) || !HoldsAtLeast(f.Partner, d, 5) || f.Part(d, 4) < kSeven)
        return false;
    if (F::Eval(d, 3) < kSeven || F::Eval(d, 4) != 0 || RankAccountedForInSuit(d, kAce)) return false;
    PlayLowestWinningCd(Done);
    PlanSuits[0] = d;
    return true;
}

bool OwnHonourSuitCheapest(bool& Done, const F& f)
{
    if (!OwnHonourSuitLedInNotrump(f) || OppsDefeatWith(1, false) || KingWinsLateInSuit(f)) return false;
    const i32 w = WinningCard.Rank;
    if (!(w < kJack || f.PartnerWinning() || f.PlayedLed(8) != 0 || f.Led(1) <= w || f.PartLed(1) < kJack ||
          CurrentTrick[2].Rank < kTen))
        return false;
    if (!f.Defending) {
        const i32 d = DummyShape.LongSuit, plan = PlanSuits[0];
        if (!(f.Declaring || d == 0 || d != plan || !HasMasterIn(plan))) return false;
        if (HasMasterCard() && OppsOutOfLedSuit()) return false;
        const i32 l = LongFitSuit;
        if (!(f.TricksDone < 6 || !HasMasterCard() || l == 0 || f.Own(l, 1) == 0 || PlayedRankOf(l, 5) != 0 ||
              CombinedSuitLenOf(l) < 9))
            return false;
    }
    if (f.TopBeatsWinnerPartnerHonour()) return false;
    return HandToCheapestWinner(Done);
}

bool NotrumpSlamShortSuits(bool& Done, const F& f)
{
    if (Prefs.Basic || SuitContract || !f.Declaring || !LowWinnerFoundF || !f.OppWinning() || f.TricksDone >= 2) return false;
    if (f.Defending || ContractLevel() < 6 || f.Led(1) < kKing || f.PartLed(1) < kKing || f.Led(2) >= kTen || f.PartLed(2) >= kTen)
        return false;
    const i32 d = DummyShape.LongSuit;
    if (CombinedSuitLen() != 6 || F::Eval(f.LedSuit, 4) != 0 || (d != 0 && F::Eval(d, 5) != 0) || LongestSuitLen() >= 5)
        return false;
    if (FindKQxSuit() && !RankAccountedForInSuit(ChosenSuit, kAce)) return false;
    return HandToCheapestWinner(Done);
}

bool SmallSlamTenTrumpsShortWeakSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !LowWinnerFoundF || !SuitContract || SideTrumpLen != 10 || f.Own(t, 6) != kEight) return false;
    if (f.Part(t, 1) < kJack || f.Part(t, 2) > kSeven || !HoldsAtLeast(f.Partner, t, 3)) return false;
    if (F::Eval(t, 7) == 0 || F::Eval(t, 7) >= f.Part(t, 2) || !f.OppWinning() || f.TricksDone != 0) return false;
    if (f.Defending || ContractLevel() != 6) return false;
    const i32 w = ShortWeakSuit, d = DummyShape.LongSuit;
    if (!IsSuit(w) || w == f.LedSuit || F::Eval(w, 2) != 0 || !HoldsAtLeast(f.Partner, w, 3)) return false;
    if (!IsSuit(d) || d == t || HoldsAtLeast(f.Partner, d, 5) || f.Own(d, 2) != kKing || RankAccountedForInSuit(d, kQueen))
        return false;
    if (F::Eval(f.LedSuit, 1) < kKing || F::Eval(f.LedSuit, 2) == 0) return false;
    if (f.PartLed(1) < kKing || !HoldsAtLeast(f.Partner, f.LedSuit, 2)) return false;
    if (HasTwoTopWinners() || PartnerTopTwoAreWinners() || CombinedSuitLen() != 5) return false;
    return HandToCheapestWinner(Done);
}

bool SlamTopJustAbovePartner(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || !f.OppWinning() || f.TricksDone >= 2 || f.Defending || ContractLevel() < 6)
        return false;
    if (f.Led(1) != f.PartLed(1) + 1) return false;
    return HandToTopCard(Done);
}

// Later notrump tricks with no fourth-suit bid, an opponent winning a suit
// that is neither the honour-bid suit nor the side's long suit.
bool LaterNotrumpTrickOppWins(const F& f)
{
    return !f.Defending && FourthSuitBidder == 'b' && f.TricksDone > 0 && !SuitContract && LowWinnerFoundF &&
           f.OppWinning() && f.HonourBidSuit != f.LedSuit && !f.LedSuitSideLong;
}

bool AceQueenDoubletonOverKing(bool& Done, const F& f)
{
    if (!Prefs.Advanced || WinningCard.Rank != kKing || f.Led(2) != kQueen || !HoldsExactly(CurSeat, f.LedSuit, 2))
        return false;
    if (!LaterNotrumpTrickOppWins(f) || !FindSuitUnderSixCombined(false) || SideCurSuitAllWinners()) return false;
    return HandToTopCard(Done);
}

bool TopAboveWinnerSecondBelow(bool& Done, const F& f)
{
    if (!Prefs.Advanced || OppsDefeatWith(1, false) || !LaterNotrumpTrickOppWins(f) || !FindSuitUnderSixCombined(false))
        return false;
    if (SideCurSuitAllWinners() || f.Led(2) != f.Led(1) - 2 || WinningCard.Rank != f.Led(1) - 1) return false;
    return HandToTopCard(Done);
}

bool AceOverKingWithSecondStopper(bool& Done, const F& f)
{
    if (!LaterNotrumpTrickOppWins(f) || WinningCard.Rank != kKing || f.Led(1) != kAce) return false;
    const bool stopper =
        f.PartLed(2) >= kTen || (f.PartLed(1) >= kTen && f.PartLed(2) != 0 && f.Led(2) >= kTen);
    if (!stopper || SideCurSuitAllWinners()) return false;
    return HandToTopCard(Done);
}

} // namespace

bool FourthFirstNotrumpTricks(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        UnblockUnderPartnerAce, PartnerShortAceAtTrickOne, WinToSetUpLongSuit, AceOverPartnerQueen,
        AceWithoutSecondHonour, HonourSuitJackLedQueenPlayed, HonourSuitPartnerTopWins, PartnerBareQueenSeatTenSecond,
        DuckAceKeepingPartnerEntry, OvercallerWinsLhoSuit, TwoTensBetweenHands, TouchingTopsWithPartner,
        OvercallerPlansFinesseAtTrickThree, WinMasterPlanDummySuit, OwnHonourSuitCheapest, NotrumpSlamShortSuits,
        SmallSlamTenTrumpsShortWeakSuit, SlamTopJustAbovePartner, AceQueenDoubletonOverKing,
        TopAboveWinnerSecondBelow, AceOverKingWithSecondStopper};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
