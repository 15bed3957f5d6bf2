// The commit routines a following rule ends in (they put the card meant into
// the cursors and set the decided flag) and the card pickers that find the
// lowest card, the lowest winner and the lowest card over the dummy.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "core/prefs.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"

namespace kestrix {


void PlayChosenCard(bool& Done)
{
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    Done = true;
}

void PlayTopCardDone(bool& Done)
{
    CurCardIdx = 1;
    SetWinningCard();
    Done = true;
}

void UpdateWinnerDone(bool& Done)
{
    UpdateTrickWinner();
    Done = true;
}

void TakeLowestInLedSuit()
{
    CurSuit = CurrentTrick[1].Suit;
    bool found = false;
    if (IsSuit(CurSuit) && IsSeat(CurSeat)) {
        for (i32 k = 13; k >= 1; --k) {
            CurCardIdx = k;
            if (Hands[CurSeat][CurSuit][k].Rank != 0) {
                ChosenCardIdx = k;
                UpdateTrickWinner();
                found = true;
                break;
            }
        }
    } else if (CurSuit == 0 && SuitContract && ChooseDiscard()) {
        CurSuit = ChosenSuit;
        CurCardIdx = ChosenCardIdx;
        UpdateTrickWinner();
        found = true;
    }
    if (!found) ChosenCardIdx = 0;
}

static bool HoldingIsOneSequence()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13) return false;
    const SuitSlots& row = Hands[CurSeat][CurSuit];
    for (i32 k = 1; k < ChosenCardIdx; ++k)
        if (row[k].Rank != row[k + 1].Rank + 1) return false;
    return true;
}

static bool HoldsCardsAroundWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    bool above = false, below = false;
    for (i32 k = 1; k <= 13; ++k) {
        i32 r = Hands[CurSeat][CurSuit][k].Rank;
        if (r == 0) continue;
        if (r == WinningCard.Rank + 1) above = true;
        if (r == WinningCard.Rank - 1) below = true;
    }
    return above && below;
}

static bool PartnerAceOverQueenDoubleton()
{
    return IsSeat(CurSeat) && WinningCard.Rank == kAce && WinningCard.Seat == PartnerOf(CurSeat) &&
           HeldCount(CurSeat, CurSuit) == 2 && Hands[CurSeat][CurSuit][1].Rank == kQueen;
}

static void PlayLowCardStep(bool& Done, i32 partner, bool defender)
{
    TakeLowestInLedSuit();
    if (ChosenCardIdx == 0) return;
    if (!defender && ChosenCardIdx > 1 && CurSeat != DummySeat() && HoldingIsOneSequence()) CurCardIdx = 1;
    else if (WinningCard.Seat != partner && HoldsCardsAroundWinner() && CurCardIdx > 1 &&
             Hands[CurSeat][CurSuit][CurCardIdx - 1].Rank > WinningCard.Rank)
        CurCardIdx = CurCardIdx - 1;
    else CurCardIdx = ChosenCardIdx;
    if (CurCardIdx != 0) Done = true;
}

void PlayLowInLedSuit(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    i32 partner = PartnerOf(CurSeat);
    Done = false;
    bool defender = BidSeatIsDefender();
    if (Prefs.Advanced == 0) {
        PlayLowCardStep(Done, partner, defender);
    } else {
        i32 suit = CurrentTrick[1].Suit;
        i32 top = IsSuit(suit) ? Hands[CurSeat][suit][1].Rank : 0;
        i32 partnerTop = IsSuit(suit) ? Hands[partner][suit][1].Rank : 0;
        bool sideLong = false, aceOverQueen = false;
        {
            CursorScope keep(CurSuit);
            CurSuit = suit;
            sideLong = IsCurSuitSideLong();
            aceOverQueen = PartnerAceOverQueenDoubleton();
        }
        bool unblock = !defender && Auction.Contract.Level < '6' && WinningCard.Seat == partner &&
                       top + 1 != WinningCard.Rank && !(SuitContract && suit == DealState.TrumpSuit) && !aceOverQueen &&
                       HeldCount(CurSeat, suit) == 2 && LongFitSuit == WinningCard.Suit && top > partnerTop && sideLong;
        if (unblock) {
            CurSuit = suit;
            bool keepLow = HasMasterCard() && HeldCount(partner, suit) > 0 && PartnerWinsTrick();
            if (top > WinningCard.Rank && WinningCard.Suit == suit && !keepLow) PlayTopCardDone(Done);
            else PlayLowCardStep(Done, partner, defender);
        } else {
            PlayLowCardStep(Done, partner, defender);
        }
    }
    // Winner update for the card now in the cursors.
    if (!IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return;
    const TCardRec& c = Hands[CurSeat][CurSuit][CurCardIdx];
    i32 t = DealState.TrumpSuit;
    if (c.Rank > WinningCard.Rank &&
        (t == 0 || WinningCard.Suit != t || (CurrentTrick[1].Suit == t && c.Suit == t)))
        UpdateTrickWinner();
}

void PlayLowestWinningCd(bool& Done)
{
    Done = false;
    if (!LowWinnerFoundF) return;
    FindLowestWinningCd(false);
    if (HeldCount(CurSeat, CurSuit) > 0) {
        CurCardIdx = ChosenCardIdx;
        Done = true;
        UpdateTrickWinner();
    }
}

i32 ChooseLowestInCurSuit()
{
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return 0;
    for (i32 k = 13; k >= 1; --k) {
        CurCardIdx = k;
        if (Hands[CurSeat][CurSuit][k].Rank != 0) {
            ChosenCardIdx = k;
            return k;
        }
    }
    if (ChosenCardIdx != 0) CurCardIdx = ChosenCardIdx;
    return 0;
}

static bool ScanBeating(bool alsoDummySecond, bool overDummyTop)
{
    CurSeat = LetterToSeat(BidLetter);
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 d = DummySeat();
    if (overDummyTop && CurSeat == d) return false;
    i32 dummySecond = IsSeat(d) ? Hands[d][CurSuit][2].Rank : 0;
    i32 dummyTop = IsSeat(d) ? Hands[d][CurSuit][1].Rank : 0;
    for (i32 k = 13; k >= 1; --k) {
        CurCardIdx = k;
        i32 r = Hands[CurSeat][CurSuit][k].Rank;
        if (WinningCard.Rank == 0 || r == 0 || r <= WinningCard.Rank) continue;
        if (alsoDummySecond && r <= dummySecond) continue;
        if (overDummyTop && r <= dummyTop) continue;
        ChosenCardIdx = k;
        return true;
    }
    return false;
}

bool FindLowestCdBeatingWinner(bool alsoDummySecond) { return ScanBeating(alsoDummySecond, false); }
bool FindLowestCdBeatingWinnerAndDummy() { return ScanBeating(false, true); }

bool LowestCdBeatingWinnerAndDummyTop()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 d = DummySeat();
    i32 dummyTop = IsSeat(d) ? Hands[d][CurSuit][1].Rank : 0;
    for (i32 k = 13; k >= 1; --k) {
        i32 r = Hands[CurSeat][CurSuit][k].Rank;
        if (r != 0 && r > dummyTop && r > WinningCard.Rank) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool LowestTrumpBeatingWinner()
{
    i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    for (i32 k = 13; k >= 1; --k) {
        i32 r = Hands[CurSeat][t][k].Rank;
        if (r != 0 && r > WinningCard.Rank) {
            CurCardIdx = k;
            return true;
        }
    }
    return false;
}

bool ChooseLowestInLedSuit()
{
    CurSuit = CurrentTrick[1].Suit;
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    for (i32 k = 13; k >= 1; --k)
        if (Hands[CurSeat][CurSuit][k].Rank != 0) {
            ChosenCardIdx = k;
            CurCardIdx = k;
            return true;
        }
    return false;
}

bool LowestCdBeatingWinnerOfItsSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    for (i32 k = 13; k >= 1; --k) {
        const TCardRec& c = Hands[CurSeat][CurSuit][k];
        if (c.Rank != 0 && c.Rank > WinningCard.Rank && c.Suit == WinningCard.Suit) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool RuffWithSecondOrThird()
{
    i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    if (WinningCard.Rank >= kJack || HeldCount(CurSeat, t) < 2) return false;
    CurCardIdx = WinningCard.Rank < Hands[CurSeat][t][3].Rank ? 3 : 2;
    UpdateTrickWinner();
    return true;
}

} // namespace kestrix
