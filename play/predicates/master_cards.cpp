// Master cards, accounted ranks and partner's sure winners. The cards already
// played to the trick in progress count as gone.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"

namespace kestrix {


// The rank one below the bottom of the played run that starts with the ace
// (the highest card of the suit not yet played); 13 when the ace is out.
static i32 HighestUnplayed(i32 suit)
{
    if (PlayedCards[suit][1].Rank != kAce) return 13;
    i32 k = 1;
    while (k < 13 && PlayedCards[suit][k + 1].Rank != 0 && PlayedCards[suit][k].Rank == PlayedCards[suit][k + 1].Rank + 1)
        ++k;
    return PlayedCards[suit][k].Rank - 1;
}

static bool TopIsMaster(i32 seat, i32 suit)
{
    if (!IsSeat(seat) || !IsSuit(suit)) return false;
    i32 top = Hands[seat][suit][1].Rank;
    return top != 0 && top == HighestUnplayed(suit);
}

bool HasMasterCard() { return TopIsMaster(CurSeat, CurSuit); }

bool PartnerHoldsMasterIn(i32 suit) { return IsSeat(CurSeat) && TopIsMaster(PartnerOf(CurSeat), suit); }

bool HasMasterInOtherSideSuit(bool usePartner, bool setChosen)
{
    if (!IsSeat(CurSeat)) return false;
    i32 seat = usePartner ? PartnerOf(CurSeat) : CurSeat;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || s == DealState.TrumpSuit) continue;
        if (TopIsMaster(seat, s)) {
            if (setChosen) ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerLacksMasterOutside(i32 suit, bool setChosen)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return !HasMasterInOtherSideSuit(true, setChosen);
}

bool DummyHasMasterCard() { return TopIsMaster(DummySeat(), CurSuit); }
bool DummyHasMasterTrump() { return TopIsMaster(DummySeat(), DealState.TrumpSuit); }

bool SideHasMasterCard()
{
    return IsSeat(CurSeat) && (TopIsMaster(CurSeat, CurSuit) || TopIsMaster(PartnerOf(CurSeat), CurSuit));
}

bool RankAccountedForInSuit(i32 suit, i32 rank)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    i32 p = PartnerOf(CurSeat);
    for (i32 k = 1; k <= 6; ++k)
        if (Hands[CurSeat][suit][k].Rank == rank || Hands[p][suit][k].Rank == rank || PlayedCards[suit][k].Rank == rank)
            return true;
    return false;
}

bool RankAccountedFor(i32 rank) { return RankAccountedForInSuit(CurSuit, rank); }
bool RankAccountedForInChosen(i32 rank) { return RankAccountedForInSuit(ChosenSuit, rank); }

bool IsRankPlayed(i32 rank)
{
    if (rank < 9 || rank > 13 || !IsSuit(CurSuit)) return false;
    for (i32 k = 1; k <= 14 - rank; ++k)
        if (PlayedCards[CurSuit][k].Rank == rank) return true;
    return false;
}

static bool IsRankAtSuit(i32 suit, bool ofPartner, i32 where, i32 rank)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    if (where == 1) {
        i32 seat = ofPartner ? PartnerOf(CurSeat) : CurSeat;
        for (i32 k = 1; k <= 13; ++k)
            if (Hands[seat][suit][k].Rank == rank) return true;
        return false;
    }
    if (where == 2) {
        for (i32 k = 1; k <= 13; ++k)
            if (PlayedCards[suit][k].Rank == rank) return true;
    }
    return false;
}

bool IsRankAt(bool ofPartner, i32 where, i32 rank) { return IsRankAtSuit(CurSuit, ofPartner, where, rank); }
bool IsRankAtInChosen(bool ofPartner, i32 where, i32 rank) { return IsRankAtSuit(ChosenSuit, ofPartner, where, rank); }

bool RankPlayedBySeat(i32 rank, i32 seat)
{
    if (!IsSuit(CurSuit)) return false;
    for (i32 k = 1; k <= 13; ++k)
        if (PlayedCards[CurSuit][k].Rank == rank && PlayedCards[CurSuit][k].Rank != 0 && PlayedCards[CurSuit][k].Seat == seat)
            return true;
    return false;
}

bool PartnerTopIsWinner(bool useChosen)
{
    i32 suit = useChosen ? ChosenSuit : CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    i32 partner = PartnerOf(CurSeat);
    const SuitSlots& mine = Hands[CurSeat][suit];
    const SuitSlots& pl = PlayedCards[suit];
    i32 p = Hands[partner][suit][1].Rank;
    i32 c1 = mine[1].Rank, c2 = mine[2].Rank, c3 = mine[3].Rank;
    i32 pl1 = pl[1].Rank, pl2 = pl[2].Rank, pl3 = pl[3].Rank;
    i32 w = WinningCard.Rank;

    i32 R = 0;
    for (i32 k = 1; k <= 12; ++k) {
        if (pl1 == 13 && p == 12) { R = 13; break; }
        if (pl1 == 13 && p == 11 && c1 == 12) { R = 13; break; }
        if (pl[k].Rank != pl[k + 1].Rank + 1) break;
        R = pl[k + 1].Rank;
    }
    if (p == 0) return false;

    bool kingAcc = false, aceAcc = false;
    {
        CursorScope keep(CurSuit);
        CurSuit = suit;
        kingAcc = RankAccountedFor(12);
        aceAcc = RankAccountedFor(13);
    }

    if (p + 1 == R && (p >= 12 || kingAcc) && (R >= 13 || p >= 11 || aceAcc)) return true;
    if (p == 13) return true;
    if (p == 12 && c1 == 13) return true;
    if (p == 11 && pl1 == 12 && c1 == 13 && (TrickPos == 4 || w != 12)) return true;
    if (p == 11 && c2 == 12) return true;
    if (c1 == p + 1 && c1 + 1 == R) return true;
    if (p == 10 && c3 == 11) return true;
    if (p == 10 && c1 == 13 && c2 == 11 && pl1 == 12 && w != 12) return true;
    if (p == 10 && c2 == 12 && pl1 == 11 && w != 11) return true;
    if (p == 10 && c1 == 12 && pl2 == 11 && w < 10) return true;
    if (p == 9 && c1 == 13 && c2 == 11 && pl2 == 10 && pl1 == 12 && w != 10 && w != 12) return true;
    if (p == 9 && pl1 == 13 && c3 == 10) return true;
    if (p == 9 && pl1 == 13 && c2 >= 10 && pl2 >= 10) return true;
    if (p == 10 && pl2 == 11 && c1 == 13 && w < 11) return true;
    if (TrickPos == 1 && p == 10 && pl1 > 10 && c2 > 10 && HeldCount(CurSeat, suit) >= 3 && HeldCount(partner, suit) >= 2)
        return true;
    if (pl3 == 11 && p == 8 && c2 == 9 && w < 9) return true;
    if (TrickPos == 1 && p == 9 && pl3 == 10 && c1 == 12) return true;
    return false;
}

bool PartnerTopTrumpIsWinner()
{
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    return PartnerTopIsWinner(false);
}

} // namespace kestrix
