// The declarer's third-hand card to the dummy's lead, last stage, first
// group: with trumps CurSuit and the master trump held, win cheaply, play
// the second trump or follow by the general rules as the trumps out, the
// winner memory and the contract's margin decide.
#include "play/following/entries.h"
#include "play/third_hand/declarer_third_holding_groups.h"
#include "play/third_hand/declarer_third_terms.h"

namespace kestrix {

namespace {

using namespace declthird;

bool Trumps(const F& f) { return CurSuit == f.Trump; }
// The trumps the opponents still hold, CurSuit being trumps.
i32 TrumpsOut() { return 13 - TrumpCount(); }
bool DummysTrumpMemo(const F& f) { return Memo(f.Partner, f.Trump, false); }

bool SecondTrumpAfterSideWinnerOwnMemo(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || LeadCard.Suit == t || !HasMasterCard() || !OppTopTrumpJackPlus() || CurrentTrick[2].Suit != t)
        return false;
    if (!Memo(CurSeat, t, false) || !Defeats() || HasTwoTopWinners() || Own(2) < kTen || Played(2) < kTen) return false;
    if (!PartnerLacksMasterOutside(t, false) || !FindVoidSideSuit() || FindSideSuitToCash(LeadCard.Suit) <= 0)
        return false;
    SlotRecorded(D, 2);
    return true;
}

bool SecondTrumpDangerousTrumpOut(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || LeadCard.Suit != t || !HasMasterCard() || !OppTopTrumpJackPlus()) return false;
    if (!IsTrumpCard(CurrentTrick[2], f) || WinnerMemo.Suit != 0 || !Defeats() || HasTwoTopWinners()) return false;
    if (Own(2) <= kNine || Played(2) <= kNine || !PartnerLacksMasterOutside(t, false) || !FindVoidSideSuit()) return false;
    if (FindSideSuitToCash(LeadCard.Suit) <= 0 || !OppFirstBidByRHO() || OppOvercaller() != ' ' || OppMadeTakeoutDbl())
        return false;
    if (SideHCPOfCurSeat() <= 26) return false;
    SlotRecorded(D, 2);
    return true;
}

bool OneTrumpOutNoMargin(bool& D, F& f)
{
    if (!Trumps(f) || !HasMasterCard()) return false;
    if (TrumpsOut() != 1 || WinnerMemo.Suit != 0 || TrickMargin != 0 || !HasTrumpsAndOneSideSuit(false)) return false;
    const bool dummyHigh = DummyWins(f) && W() > kNine;
    if (!(dummyHigh || Own(2) > kNine) || Defeats() || !IsOneTopHonourOut(true, false)) return false;
    if (!IsTrumpCard(CurrentTrick[2], f) || !SureTricksShortOfContract()) return false;
    if (dummyHigh) PlayLowInLedSuit(D);
    else SlotRecorded(D, 2);
    return true;
}

bool NineTrumpsSecondTrumpBeats(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || SideTrumpLen != 9 || Played(t, 4) == 0 || !HasMasterCard() || DummyWins(f)) return false;
    if (HasTwoTopWinners() || !OppTopTrumpJackPlus() || !IsTrumpCard(CurrentTrick[2], f)) return false;
    if (!IsTrumpCard(CurrentTrick[1], f) || W() >= Own(2) || Own(2) <= kTen || !SureTricksShortOfContract()) return false;
    if (TrumpsOut() != 1 || LhoShowedOutOfSuit() || !Defeats()) return false;
    SlotRecorded(D, 2);
    return true;
}

bool ElevenTrumpsDummysQueenAtGame(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Trumps(f) || f.PlayedByMe != 4 || f.TrumpsCounted || ContractLevelChar() >= '6' || !IsGameReached()) return false;
    if (SideTrumpLen != 11 || Played(t, 4) != 0 || FindSuitToCash(t) != 0 || SideHCPOfCurSeat() >= 25) return false;
    if (RankAccountedForInSuit(t, kKing) || Own(t, 1) != kAce || W() != kQueen || !DummyWins(f)) return false;
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    if (!IsBlankCallLetter(second.By)) return false;
    if (LhoPointsShown() + SideHCPOfCurSeat() <= 27 || !OppFirstBidByRHO() || SideOvercaller() == ' ') return false;
    if (!OppsHoldTrumpCount(1)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool OneTrumpOutContractInDanger(bool& D, F& f)
{
    if (!Trumps(f) || !HasMasterCard() || HasTwoTopWinners() || Own(2) == 0) return false;
    if (TrumpsOut() != 1 || DummysTrumpMemo(f) || !Defeats() || MakesContractWith(1)) return false;
    if (!IsTrumpCard(CurrentTrick[2], f)) return false;
    if (!(!SolidTrumps || f.TrumpsCounted || !OppsHoldTrumpCount(1) || OppsHoldTopTrump())) return false;
    SlotRecorded(D, 2);
    return true;
}

// The master trump held with the trumps nearly drawn: one out (unless the
// dummy's trump won the last trump trick), or two out and two top winners.
bool TrumpsNearlyDrawn(const F& f)
{
    if (!Trumps(f) || !HasMasterCard()) return false;
    const i32 out = TrumpsOut();
    return (out == 1 && !DummysTrumpMemo(f)) || (out == 2 && HasTwoTopWinners());
}

bool DrawnDummysJackWinning(bool& D, F& f)
{
    if (!TrumpsNearlyDrawn(f) || SideTrumpLen <= 9 || W() != kJack || !DummyWins(f) || SolidTrumps || Own(2) <= kJack)
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool DrawnFollow(bool& D, F& f)
{
    if (!TrumpsNearlyDrawn(f)) return false;
    FollowCardRules(D);
    return true;
}

constexpr Rule kRules[] = {
    SecondTrumpAfterSideWinnerOwnMemo, SecondTrumpDangerousTrumpOut, OneTrumpOutNoMargin,
    NineTrumpsSecondTrumpBeats,        ElevenTrumpsDummysQueenAtGame, OneTrumpOutContractInDanger,
    DrawnDummysJackWinning,            DrawnFollow,
};

} // namespace

bool DeclarerThirdLastTrumpLeads(bool& Decided, TFollowFacts& f)
{
    return RunRules(std::begin(kRules), std::end(kRules), Decided, f);
}

} // namespace kestrix
