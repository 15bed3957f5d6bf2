// The declarer's third-hand card to the dummy's lead, last stage: suits
// nearly played out (win with the master or an equal card, unblock, or let
// the dummy's card hold), the winner memory of the last trick in the suit,
// a weak two on the left, and the doubleton tenace with the trumps drawn.
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_holds_trumps_and_one_suit.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/winner_memo.h"
#include "play/predicates/winning_card_king_level.h"
#include "play/third_hand/declarer_third_holding_groups.h"
#include "play/third_hand/declarer_third_terms.h"

namespace kestrix {

namespace {

using namespace declthird;

// Twelve or more cards of the suit accounted for by the played cards and
// the two hands.
bool NearlyOut() { return Count() > 11; }

bool DummysCardAsGoodAsKing(bool& D, F& f)
{
    if (Prefs.Basic || !LowWinnerFoundF || !DummyWins(f) || HasMasterCardWithTrick(false) || !WinningCardKingLevel())
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TrumpAceLowTrumpFromDummy(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!Prefs.Advanced || l != f.Trump || RankAccountedFor(kKing) || MakesContractWith(1) || Own(l, 1) != kAce) return false;
    if (!IsTrumpSideLongSuit() || ShortWeakSuit < 1 || Own(l, 2) < kTen || Own(l, 2) <= CurrentTrick[2].Rank) return false;
    if (WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != l || CurrentTrick[1].Rank > kEight || OppsOutOfLedSuit())
        return false;
    SlotRecorded(D, 2);
    ClearWinnerMemo();
    return true;
}

bool MasterOverDiscard(bool& D, F& f)
{
    if (Prefs.Basic || !NearlyOut()) return false;
    const TCardRec& second = CurrentTrick[2];
    if (IsTrumpCard(second, f) || second.Suit == f.LedSuit || W() >= Own(2) || !HasMasterCard()) return false;
    SlotSet(D, 1);
    return true;
}

bool DummysWinnerWillDo(bool& D, F& f)
{
    if (!LowWinnerFoundF || !(NotrumpPlay() || f.TrumpsCounted || (Played(8) == 0 && !LhoShowedOutOfSuit()))) return false;
    if (!NearlyOut() || W() >= Own(1) || Own(3) != 0 || !PartnerTopIsWinner(false) || !PartnerMatchesLength())
        return false;
    FollowCardRules(D);
    return true;
}

bool OvertakeEqualTowardTarget(bool& D, F& f)
{
    if (!(NotrumpPlay() || f.TrumpsCounted) || RhoLetter() != TargetOpponent || CurSuit == f.Trump) return false;
    if (!NearlyOut() || Own(3) == 0 || Dum(f, 2) == 0 || PartnerWinsTrick() || !IsOneTopHonourOut(true, false))
        return false;
    if (!AreRanksEquivalent(Own(2), W()) || Own(2) <= kTen || HasTwoTopWinners() || !HasMasterCard()) return false;
    if (PartnerTopIsWinner(false) || !DummyWins(f) || !(PartnerMatchesLength() || PartnerSameLenInSuit())) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool AgainstWeakTwoOnTheLeft(bool& D, F& f)
{
    if (!LowWinnerFoundF || DummyWins(f) || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo()) return false;
    if (OppFirstBidSuit() == CurSuit || !IsCurSuitSideLong() || CombinedSuitLen() < 9 || !HasMasterCard()) return false;
    if (RankAccountedFor(kQueen) || !OppFirstBidByLHO() || Own(2) < kTen) return false;
    SlotRecorded(D, 2);
    return true;
}

bool AceWithOwnWinnerMemo(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (TrickMargin < 1 || !LowWinnerFoundF || !(NotrumpPlay() || (f.TrumpsCounted && CurSuit != f.Trump))) return false;
    if (RankAccountedFor(kKing) || !Defeats() || Played(l, 8) != 0 || Own(l, 1) != kAce || Dealt(l, 4) < kTen) return false;
    if (Own(l, 2) < kTen || Own(l, 2) <= CurrentTrick[2].Rank || !Memo(CurSeat, l, false)) return false;
    if (CurrentTrick[1].Rank > kEight || OppsOutOfLedSuit()) return false;
    SlotSet(D, 3);
    return true;
}

bool AceWithTenSecondSuitUnderWay(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (TrickMargin < 1 || !LowWinnerFoundF || DummyWins(f) || Defeats() || Played(l, 4) == 0) return false;
    if (Played(l, 1) < kJack || Own(l, 1) != kAce || Own(l, 2) < kJack || Own(l, 2) <= W() || WinnerMemo.Seat != 0)
        return false;
    if (OppsOutOfLedSuit() || LhoShowedOutOfSuit() || !IsOneTopHonourOut(true, false) || CombinedSuitLen() < 9)
        return false;
    SlotRecorded(D, 2);
    return true;
}

bool UnblockToDummysWinner(bool& D, F& f)
{
    if (CurSuit == f.Trump || !NearlyOut() || Own(2) == 0 || Dum(f, 2) == 0) return false;
    if (!(HasMasterCard() || (Dum(f, 1) == Own(1) + 1 && PartnerTopIsWinner(false)))) return false;
    if (!IsOneTopHonourOut(true, false) || (DummyWins(f) && PartnerWinsTrick())) return false;
    FollowCardRules(D);
    return true;
}

bool AllTopCardsEqual(bool& D, F& f)
{
    if (CurSuit == f.Trump || !NearlyOut() || !AreRanksEquivalent(Dum(f, 1), Own(1)) || Played(1) <= 0) return false;
    if (!AreRanksEquivalent(Played(1), Dum(f, 1)) || !PartnerTopIsWinner(false)) return false;
    FollowCardRules(D);
    return true;
}

bool SecondCardWinsLastTrickOfSuit(bool& D, F& f)
{
    if (Prefs.Basic || CurSuit == f.Trump || WinningCard.Suit == f.Trump) return false;
    if (!NearlyOut() || W() >= Own(2)) return false;
    const bool unequal = !HasMasterCard() && Own(1) + 1 != Dum(f, 1);
    if (!(!HasMasterCardWithTrick(false) || Own(3) != 0 || Dum(f, 2) != 0 || !PartnerTopIsWinner(false) || unequal))
        return false;
    if (!unequal && MakesContractWith(1)) return false;
    if (HoldsOnlyOneSuit() && LowWinnerFoundF && PartnerTopIsWinner(false)) return false;
    SlotRecorded(D, 2);
    return true;
}

// A doubleton tenace over the card between, the trumps drawn, the dummy
// short (`dummyShort`: its slot that must be empty).
bool DrawnDoubletonTenace(const F& f, i32 dummyShort)
{
    if (!SuitContract || !f.TrumpsCounted || MakesContractWith(1) || Dum(f, dummyShort) != 0 || !LowWinnerFoundF)
        return false;
    if (!(Defeats() || OppsDefeatWith(0, false)) || !HasMasterCard() || Own(1) != Own(2) + 2) return false;
    return !RankAccountedFor(Own(2) + 1) && PartnerHoldsTrumpsAndOneSuit();
}

bool DoubletonTenaceDummyVoid(bool& D, F& f)
{
    if (!DrawnDoubletonTenace(f, 1)) return false;
    const i32 n = PlayedCount(false) + BidSeatCurSuitLen();
    if (!(n >= 11 || (n == 10 && !OppOutOfCurSuit()))) return false;
    SlotSet(D, 1);
    return true;
}

bool DoubletonTenaceDummyShort(bool& D, F& f)
{
    if (!DrawnDoubletonTenace(f, 3)) return false;
    SlotRecorded(D, 2);
    return true;
}

constexpr Rule kRules[] = {
    DummysCardAsGoodAsKing,    TrumpAceLowTrumpFromDummy, MasterOverDiscard,
    DummysWinnerWillDo,        OvertakeEqualTowardTarget, AgainstWeakTwoOnTheLeft,
    AceWithOwnWinnerMemo,      AceWithTenSecondSuitUnderWay, UnblockToDummysWinner,
    AllTopCardsEqual,          SecondCardWinsLastTrickOfSuit, DoubletonTenaceDummyVoid,
    DoubletonTenaceDummyShort,
};

} // namespace

bool DeclarerThirdSuitsNearlyOut(bool& Decided, TFollowFacts& f)
{
    return RunRules(std::begin(kRules), std::end(kRules), Decided, f);
}

} // namespace kestrix
