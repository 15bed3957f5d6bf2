#include "play/predicates/played_cards.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"

namespace kestrix {

Arr<i32, 0, 3> PointsShown{};
Arr<Arr<Arr<TCardRec, 1, 3>, 1, 4>, 1, 4> FirstPlays;
TPlayMemoryRec PlayMemory;


// ---- Points shown ----

i32 PointsShownBy(WideChar seatLetter)
{
    i32 seat = LetterToSeat(seatLetter);
    return IsSeat(seat) ? PointsShownOf(seat) : 0;
}

i32 PartnerPointsShown() { return IsSeat(CurSeat) ? PointsShownOf(PartnerOf(CurSeat)) : 0; }
i32 LhoPointsShown() { return IsSeat(CurSeat) ? PointsShownOf(LhoOf(CurSeat)) : 0; }
i32 OppsPointsShown()
{
    if (!IsSeat(CurSeat)) return 0;
    return PointsShownOf(LhoOf(CurSeat)) + PointsShownOf(RhoOf(CurSeat));
}

void AddPointsShown()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return;
    i32 r = Hands[CurSeat][CurSuit][CurCardIdx].Rank;
    i32 pts = r >= 10 ? r - 9 : 0;
    PointsShownOf(CurSeat) += pts;
    TrickPointsOf(CurSeat) = pts;
}

void ClearPointsShown() { PointsShown = {}; }

// ---- Cards ----

void SwapCards(TCardRec& a, TCardRec& b)
{
    TCardRec t = a;
    a = b;
    b = t;
}

// Sorts one suit's slots 1..13, highest rank first; slots of one rank (the
// emptied ones) keep their order. A suit changes by one card at a time, so
// an insertion sort moves only the cards past it.
static void SortSlots(SuitSlots& row)
{
    TCardRec* a = &row[1];
    for (i32 i = 1; i < 13; ++i) {
        if (a[i - 1].Rank >= a[i].Rank) continue;
        const TCardRec moved = a[i];
        i32 j = i;
        for (; j > 0 && a[j - 1].Rank < moved.Rank; --j) a[j] = a[j - 1];
        a[j] = moved;
    }
}

void SortPlayedSuit()
{
    if (IsSuit(CurSuit)) SortSlots(PlayedCards[CurSuit]);
}

void SortHandSuit()
{
    if (IsSeat(CurSeat) && IsSuit(CurSuit)) SortSlots(Hands[CurSeat][CurSuit]);
}

void SortTableSuit()
{
    if ((CurSeat == 1 || CurSeat == 2) && IsSuit(CurSuit)) SortSlots(TableCards[CurSeat][CurSuit]);
}

void RemoveFromPlayed(const TCardRec& card)
{
    if (card.Rank < 1 || card.Suit < 1 || card.Suit > 4) return;
    for (i32 k = 1; k <= 13; ++k) {
        TCardRec& c = PlayedCards[card.Suit][k];
        // The whole slot is emptied, so that the cards played are exactly
        // as they were before the card was tried.
        if (c.Rank == card.Rank && c.Suit == card.Suit) {
            c = TCardRec{};
            break;
        }
    }
    SortPlayedSuit();
}

void RemoveCardFromHand()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return;
    TCardRec& c = Hands[CurSeat][CurSuit][CurCardIdx];
    c.Rank = 0;
    c.Suit = 0;
    SortHandSuit();
    if (CurSeat == 1 || CurSeat == 3) {
        CursorScope keep(CurSeat);
        CurSeat = CurSeat == 1 ? 1 : 2;
        TableCards[CurSeat][CurSuit][CurCardIdx].Rank = 0;
        TableCards[CurSeat][CurSuit][CurCardIdx].Suit = 0;
        SortTableSuit();
    }
}

void RecordFirstPlay()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    for (i32 k = 1; k <= 3; ++k)
        if (FirstPlays[CurSeat][CurSuit][k].Rank == 0) {
            FirstPlays[CurSeat][CurSuit][k] = CurrentTrick[TrickPos];
            return;
        }
}

void AddToPlayedCards()
{
    if (!IsSuit(CurSuit) || TrickPos < 1 || TrickPos > 4) return;
    i32 n = CardsPlayedByCurSeat();
    bool d = BidSeatIsDefender();
    PlayedCards[CurSuit][13] = CurrentTrick[TrickPos];
    SortPlayedSuit();
    bool w = WinningCard.Seat == CurSeat;
    bool f = n == 0;
    bool m = CurSeat == SignalMemo.First.Seat || CurSeat == SignalMemo.Second.Seat;
    if (w || (f && m)) {
        if (w && TrickPos == 2 && CurrentTrick[2].Rank < kQueen && d) {
            RecordFirstPlay();
            return;
        }
    } else {
        if (d) {
            RecordFirstPlay();
            return;
        }
    }
    if (w && TrickPos == 3 && f && FirstPlays[CurSeat][CurSuit][1].Rank == 0 && d) RecordFirstPlay();
}

void CountTrumpPlayed()
{
    if (BidSeat == 1 || BidSeat == 3) ++TrumpsPlayedNS;
    else ++TrumpsPlayedEW;
}

void PlayPenaltyCard()
{
    if (TrickPos < 1 || TrickPos > 4) return;
    CurrentTrick[TrickPos] = PenaltyCard;
    CurrentTrick[TrickPos].Seat = CurSeat;
    if (PenaltyCard.Suit == DealState.TrumpSuit) CountTrumpPlayed();
}

void ClearPenaltyCard()
{
    PenaltyCard.Rank = 0;
    PenaltyCard.Suit = 0;
}

bool PenaltyCardPending() { return PenaltyCard.Rank != 0; }

// ---- Play-memory notes ----

void ClearTrickPoints() { PlayMemory.TrickPoints = {}; }

void MarkTrumpShowOut()
{
    if (IsSeat(WinningCard.Seat) && IsSuit(DealState.TrumpSuit))
        ShowedOutOf(WinningCard.Seat, DealState.TrumpSuit) = true;
}

void NoteFollowedSuit()
{
    i32 led = CurrentTrick[1].Suit;
    if (IsSeat(CurSeat) && IsSuit(led)) PlayMemory.FollowFlags[CurSeat][led] = true;
}

void NoteCursorCardIn(Arr<TCardRec, 1, 2>& slots)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return;
    const TCardRec& c = Hands[CurSeat][CurSuit][CurCardIdx];
    i32 k = slots[1].Rank == 0 ? 1 : slots[2].Rank == 0 ? 2 : 0;
    if (k == 0) return;
    slots[k].Rank = c.Rank;
    slots[k].Suit = c.Suit;
}

void NoteFirstTwoCards()
{
    if (IsSeat(CurSeat) && IsSuit(CurSuit)) NoteCursorCardIn(PlayMemory.FirstTwoCards[CurSeat][CurSuit]);
}

void NoteLedSuit()
{
    i32 led = CurrentTrick[1].Suit;
    if (IsSeat(CurSeat) && IsSuit(led)) LedSuitFlagOf(CurSeat, led) = true;
}

void NoteLedSuitForSecond()
{
    CursorScope keep(CurSeat);
    CurSeat = CurrentTrick[2].Seat;
    NoteLedSuit();
}


static i32 CardRankAtCursor()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return 0;
    return Hands[CurSeat][CurSuit][CurCardIdx].Rank;
}

void NoteLeadRanks(bool led)
{
    if (CurSeat != 1 && CurSeat != 2 && CurSeat != 4) return;
    if (!IsSuit(CurSuit)) return;
    auto& pr = LeadRanksIn(PlayMemory.LeadRanks, CurSeat, CurSuit);
    if (led) pr[0] = LeadRanksOf(CurSeat, CurSuit)[0] == 0 ? CardRankAtCursor() : 1;
    else pr[1] = CardRankAtCursor();
}

void NoteSouthLeadRanks()
{
    if (!IsSuit(CurSuit)) return;
    auto& pr = LeadRanksIn(PlayMemory.LeadRanks, 3, CurSuit);
    const auto& lr = LeadRanksOf(3, CurSuit);
    i32 r = CardRankAtCursor();
    if (lr[0] == 0) pr[0] = r;
    else if (WinningCard.Seat == 3 || WinningCard.Seat == 1) {
        if (lr[1] != 0 || lr[0] <= r) pr[0] = 1;
        else pr[1] = r;
    } else pr[1] = r;
}

void NoteSideSuit()
{
    if (CurSeat == 1 || CurSeat == 3) PlayMemory.SideSuitNS = CurSuit;
    else if (CurSeat == 2 || CurSeat == 4) PlayMemory.SideSuitEW = CurSuit;
}

void ClearTrickAceNotes() { PlayMemory.TrickAceNotes = {}; }

void MarkSeatPlayed()
{
    if (IsSeat(BidSeat)) PlayMemory.SeatMarks[BidSeat] = true;
}

// SignalSuit rows: North, East, West, South.

void NoteSignalSuit()
{
    if (!IsSeat(CurSeat)) return;
    if ((OwnSuitSlot() == 0 || CardsPlayedByCurSeat() == 1) && SuitToNote != DealState.TrumpSuit)
        SignalSuitOf(CurSeat) = SuitToNote;
}

void NoteCurSuitSignal()
{
    SuitToNote = CurSuit;
    NoteSignalSuit();
}

void NoteThreePlays()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || TrickPos < 1 || TrickPos > 4) return;
    auto& slots = PlayMemory.ThreePlays[CurSeat][CurSuit];
    for (i32 k = 1; k <= 3; ++k)
        if (slots[k].Rank == 0) {
            slots[k] = CurrentTrick[TrickPos];
            return;
        }
}

void NoteThreePlaysIf()
{
    i32 n = CardsPlayedByCurSeat();
    if (WinningCard.Seat != CurSeat) {
        NoteThreePlays();
        return;
    }
    bool noLead = CurrentTrick[1].Rank == 0 || TrickPos == 1;
    if ((n == 0 && noLead) || (TrickPos == 2 && CurrentTrick[2].Rank <= kJack)) {
        NoteThreePlays();
        return;
    }
    if ((TrickPos == 1 || (TrickPos == 3 && n == 0)) && IsSeat(CurSeat) && IsSuit(CurSuit) &&
        FirstPlays[CurSeat][CurSuit][1].Rank == 0 && BidSeatIsDefender() && n < 6)
        NoteThreePlays();
}

void ClearPlayMemory() { PlayMemory = TPlayMemoryRec{}; }

} // namespace kestrix
