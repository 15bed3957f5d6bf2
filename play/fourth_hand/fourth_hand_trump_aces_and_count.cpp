// The fourth hand beating or ducking an opponent's card, the later rules:
// the defenders' trump aces, the declaring side's wins and keeps, the
// defenders' count signal, and the defender's answer to a queen or higher.
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/fourth_hand/entries.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool WinnerOfLedBelowOwnTop(const F& f) { return f.WinnerOfLed() && f.WinnerBelowOwnTop(); }
bool OppWinsWithLedSuit(const F& f) { return f.OppWinning() && f.WinnerOfLed(); }

bool DefenderTrumpAceForLongSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || !f.Defending || !f.LedIsTrump() || !OppWinsWithLedSuit(f) || f.Own(t, 1) != kAce) return false;
    if (f.Own(t, 2) >= WinningCard.Rank || !HoldsAtLeast(CurSeat, t, 3) || f.Dum(t, 1) >= kQueen) return false;
    const i32 l = LongestSuit();
    if (LongestSuitLen() < 5 || !IsSuit(l) || !HoldsAtLeast(CurSeat, l, 2)) return false;
    if (BothOppsOutOfSomeSuit() != l) return false;
    return CheapestOfLed(Done, f);
}

bool DefenderTrumpAceAgainstThinGame(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || !f.LedIsTrump() || !f.Defending || !OppWinsWithLedSuit(f) || f.Own(t, 1) != kAce) return false;
    if (!HoldsAtLeast(CurSeat, t, 2) || HasTwoTopWinners() || ContractLevel() != 4 || !OppTwoOverOne() || !OppJumpBid())
        return false;
    // The points seen and shown add up to exactly 27.
    if (PartnerPointsShown() + HCP + PointsOf(PointKind::HCP, f.Dummy) != 27 || F::Eval(t, 4) == 0) return false;
    const i32 v = CountedHandVoidSuit();
    if (!IsSuit(v) || f.Own(v, 1) == 0) return false;
    return CheapestOfLed(Done, f);
}

bool DeclarerKeepsSecondCard(bool& Done, const F& f)
{
    if (f.Defending || f.LedIsTrump() || !f.Declaring || !SuitContract || f.Led(2) < kJack) return false;
    if (f.Led(2) != f.PartLed(2) + 2 || f.PlayedLed(4) != 0 || DummyStartSuitLen() != BidSeatCurSuitLen()) return false;
    // The second card cannot beat the opponent's card: the winner stands.
    CurCardIdx = 2;
    Done = true;
    return true;
}

bool DeclarerMasterInShortSideSuit(bool& Done, const F& f)
{
    if (f.Defending || !SuitContract || f.TricksDone >= 3 || SideTrumpLen < 9 || f.PlayedLed(4) != 0) return false;
    if (!f.OppWinning() || f.LedIsTrump() || !f.WinnerOfLed() || !HasMasterCard() || CombinedSuitLen() >= 6) return false;
    if (f.Dum(f.LedSuit, 1) >= kJack || f.Led(2) >= kJack || !HoldsExactly(f.Partner, f.Trump, 1)) return false;
    return CheapestOfLed(Done, f);
}

bool DeclarerAceKeepingPartnerEntry(bool& Done, const F& f)
{
    if (!SuitContract || ContractLevel() >= 6 || !SolidTrumps || SideTrumpLen < 9 || f.LedIsTrump() || f.Defending)
        return false;
    if (!OppWinsWithLedSuit(f) || f.Led(1) != kAce || HoldsAtLeast(f.Partner, f.LedSuit, 3) || f.PartLed(1) >= kJack)
        return false;
    if (F::Eval(f.LedSuit, 5) == 0 || F::Eval(f.LedSuit, 2) >= kJack || f.PlayedLed(4) != 0 || f.PlayedLed(2) >= kJack)
        return false;
    if (!FindPartnerEntry(false)) return false;
    const i32 c = ChosenSuit;
    if (!HoldsExactly(f.Partner, c, 2) || f.Part(c, 2) >= kJack || PlayedRankOf(c, 1) != 0) return false;
    if (f.Own(c, 1) == 0 || f.Own(c, 1) >= kKing) return false;
    return CheapestOfLed(Done, f);
}

bool DeclaringSideWinsWhenItCan(bool& Done, const F& f)
{
    if (f.Defending || !OppWinsWithLedSuit(f) || WinningCard.Rank >= f.Led(1)) return false;
    return LowestWinnerOfLed(Done, f);
}

bool TopOfSequenceUnderAce(bool& Done, const F& f)
{
    if (f.Defending || !SuitContract || CurSeat == f.Dummy || !f.OppWinning() || WinningCard.Rank != kAce) return false;
    if (!WholeHoldingIsSequence()) return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool DefenderKingEarlyInNotrump(bool& Done, const F& f)
{
    if (!f.Defending || SuitContract || f.TricksDone >= 3 || ContractLevel() >= 4 || !f.OppWinning()) return false;
    if (!WinnerOfLedBelowOwnTop(f) || HasMasterCard() || f.Led(1) != kKing || f.Dum(f.LedSuit, 1) >= kKing) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 2) || f.PlayedLed(1) >= kAce) return false;
    return CheapestOfLed(Done, f);
}

bool DefenderCountSignalInNotrump(bool& Done, const F& f)
{
    if (!f.Defending || SuitContract || ContractLevel() >= 6 || CurrentTrick[1].Seat == f.Dummy) return false;
    if (f.TricksDone >= 4 || f.PlayedLed(4) != 0 || BidSeatCurSuitLen() < 3 || !f.OppWinning()) return false;
    if (f.Led(1) >= kQueen || f.VoidInLed() || IsRankPlayed(kAce)) return false;
    CurSuit = f.LedSuit;
    GiveCountSignal(Done);
    return true;
}

bool DefenderWinsAgainstDummysOneSuit(bool& Done, const F& f)
{
    if (!f.Defending || !f.OppWinning() || !WinnerOfLedBelowOwnTop(f) || f.Dum(f.LedSuit, 1) >= f.Led(1)) return false;
    if (HasMasterCard() || FindDummyMasterSuit(f.LedSuit) == 0 || !DummyHasOneWinningSuit()) return false;
    return CheapestOfLed(Done, f);
}

bool DefenderLowestWinner(bool& Done, const F& f)
{
    if (!f.Defending || !f.OppWinning() || !WinnerOfLedBelowOwnTop(f) || HasMasterCard()) return false;
    return LowestWinnerOfLed(Done, f);
}

// ---- A defender against a queen or higher ----

bool MichaelsBidderBlank() { return IsBlankCallLetter(MichaelsBidder); }

bool AceOverLeadersKingBesideDummyQueen(const F& f)
{
    return f.Led(1) == kAce && !f.LedIsTrump() && WinningCard.Seat == CurrentTrick[1].Seat &&
           WinningCard.Rank == kKing && f.Dum(f.LedSuit, 1) == kQueen && SuitContract && MichaelsBidderBlank() &&
           f.PlayedLed(4) == 0;
}

bool LastTrumpsGoneAround(const F& f)
{
    return SuitContract && !f.LedIsTrump() && !f.TrumpsCounted && f.Dum(f.Trump, 1) == 0 && !f.HoldsTrump() &&
           PartnerShowedOutOfTrumps() && 13 - PlayedCount(true) == 12 - f.TricksDone;
}

bool MasterOverDummysHonour(const F& f)
{
    if (!SuitContract || ContractLevel() >= 6 || !HasMasterCard() || !HoldsAtLeast(f.Dummy, f.LedSuit, 2)) return false;
    if (f.Dum(f.LedSuit, 1) < kQueen || OppOutOfCurSuit() || f.PlayedLed(8) != 0) return false;
    if (!(MichaelsBidderBlank() || MichaelsBidder == BidLetter || MichaelsBidder == PartnerLetter())) return false;
    if (PartnerHighSignalInAvoidSuit()) return false;
    TCallRec second{' ', ' ', ' '};
    const auto secondStrainMajorRed = [&second] {
        OppSecondBid(second);
        return second.Strain == 'd' || second.Strain == 'h';
    };
    if (!(IsMinorSuit(f.LedSuit) || f.LedIsTrump() ||
          (!OppUsedStayman() && (OppFirstBidSuit() >= 1 || !TransferDoneF || !secondStrainMajorRed()))))
        return false;
    const i32 d = F::DummyLong();
    if (!(f.Dum(f.Trump, 1) != 0 || !DummyHoldsNSuits(2) || f.LedSuit != d || d == ChosenSuit ||
          !DummyTopIsMasterInSuit(ChosenSuit)))
        return false;
    return f.LedIsTrump() || F::Eval(f.LedSuit, 6) == 0 || f.PlayedLed(3) == 0 || f.Dum(f.Trump, 1) == 0 ||
           !HoldsAtLeast(f.Dummy, f.LedSuit, 2);
}

bool TrumpAceAfterWeakTwo(const F& f)
{
    if (f.Led(1) != kAce || !HoldsAtLeast(CurSeat, f.LedSuit, 2) || f.Led(2) > kNine || !SuitContract) return false;
    if (!f.LedIsTrump() || f.PlayedTrump(4) != 0) return false;
    if (f.Dum(f.Trump, 1) != 0 || !OppOpenedWeakTwo()) return true;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    const bool benjamin = IsEnemyConvOn("BenjF");
    return (first.Strain == 'd' && benjamin) || (first.Strain == 'c' && !benjamin);
}

bool NotrumpAceOverKingBesideQueenNine(const F& f)
{
    return !SuitContract && ContractLevel() < 4 && f.Led(1) == kAce && WinningCard.Rank == kKing &&
           f.Dum(f.LedSuit, 1) == kQueen && f.Dum(f.LedSuit, 2) == kNine && f.Led(2) == kTen && f.PlayedLed(4) == 0;
}

bool DefenderAgainstQueenOrHigher(bool& Done, const F& f)
{
    if (!f.Defending || !f.OppWinning() || !f.WinnerOfLed() || WinningCard.Rank < kQueen || WinningCard.Rank >= f.Led(1))
        return false;
    if (f.Led(2) > WinningCard.Rank) {
        CurSuit = f.LedSuit;
        CurCardIdx = 2;
        UpdateTrickWinner();
        Done = true;
        return true;
    }
    if (AceOverLeadersKingBesideDummyQueen(f) || LastTrumpsGoneAround(f)) return LowestWinnerOfLed(Done, f);
    if (MasterOverDummysHonour(f) || TrumpAceAfterWeakTwo(f) || NotrumpAceOverKingBesideQueenNine(f))
        return CheapestOfLed(Done, f);
    return LowestWinnerOfLed(Done, f);
}

} // namespace

bool FourthBeatOrDuckLater(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        DefenderTrumpAceForLongSuit,    DefenderTrumpAceAgainstThinGame, DeclarerKeepsSecondCard,
        DeclarerMasterInShortSideSuit,  DeclarerAceKeepingPartnerEntry,  DeclaringSideWinsWhenItCan,
        TopOfSequenceUnderAce,          DefenderKingEarlyInNotrump,      DefenderCountSignalInNotrump,
        DefenderWinsAgainstDummysOneSuit, DefenderLowestWinner,          DefenderAgainstQueenOrHigher};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
