// Who is who at the table: declarer, the opponents' letters, who has shown
// out, who holds the top trump; and the side-suit void and singleton finders.
#include <algorithm>

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/predicates.h"

namespace kestrix {

static i32 TopRank(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) ? Hands[seat][suit][1].Rank : 0; }
static bool Out(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) && ShowedOutOf(seat, suit); }

bool IsDeclarer()
{
    static const char partner[5] = {0, 'S', 'W', 'N', 'E'};
    return IsSeat(CurSeat) && DummyLetter != 0 && partner[CurSeat] == DummyLetter;
}

WideChar LhoLetter() { return IsSeat(CurSeat) ? "0ESWN"[CurSeat] : '0'; }
WideChar RhoLetter() { return IsSeat(CurSeat) ? "0WNES"[CurSeat] : '0'; }
bool SeatIsDeclRho() { return IsSeat(Auction.DeclarerSeat) && BidLetter == SeatToLetter(RhoOf(Auction.DeclarerSeat)); }

bool LhoOutOfSuit() { return IsSeat(CurSeat) && Out(LhoOf(CurSeat), CurSuit); }
bool LhoOutOfSuitOf(i32 suit) { return IsSeat(CurSeat) && Out(LhoOf(CurSeat), suit); }
bool LhoOutOfChosenSuit() { return IsSeat(CurSeat) && Out(LhoOf(CurSeat), ChosenSuit); }
bool LhoOutOfTrumps() { return IsSeat(CurSeat) && Out(LhoOf(CurSeat), DealState.TrumpSuit); }
bool RhoOutOfSuit() { return IsSeat(CurSeat) && Out(RhoOf(CurSeat), CurSuit); }
bool RhoOutOfTrumps() { return IsSeat(CurSeat) && Out(RhoOf(CurSeat), DealState.TrumpSuit); }
bool OppOutOfTrumps() { return LhoOutOfTrumps() || RhoOutOfTrumps(); }

bool BothOppsOutOfSuit()
{
    return TopRank(CurSeat, CurSuit) != 0 && Out(LhoOf(CurSeat), CurSuit) && Out(RhoOf(CurSeat), CurSuit);
}

i32 FirstSuitLhoOutOf()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (Out(LhoOf(CurSeat), s)) return s;
    return 0;
}

bool LhoShowedOutOfSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!Out(LhoOf(CurSeat), s)) continue;
        if (TrickPos == 1) return true;
        if (CurrentTrick[1].Suit == s && WinningCard.Suit == s) return true;
    }
    return false;
}

bool NotedSuitIsSideLong() { return NTLdSuitLongForSide(); }

bool RhoOutLhoNotInNotedSuit()
{
    if (!NotedSuitIsSideLong()) return false;
    CurSuit = NTLdSuitNote;
    return Out(RhoOf(CurSeat), CurSuit) && !Out(LhoOf(CurSeat), CurSuit);
}

// SeatSuitFlags rows: North, South, West, East.
static int FlagRow(i32 seat) { return seat == 1 ? 0 : seat == 3 ? 1 : seat == 4 ? 2 : 3; }

bool OppFlaggedChosenSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    return SeatSuitFlags[FlagRow(LhoOf(CurSeat)) * 4 + ChosenSuit - 1] ||
           SeatSuitFlags[FlagRow(RhoOf(CurSeat)) * 4 + ChosenSuit - 1];
}

bool HoldsTopTrump(bool ofPartner)
{
    if (!IsSeat(CurSeat)) return false;
    i32 t = DealState.TrumpSuit;
    i32 seat = ofPartner ? PartnerOf(CurSeat) : CurSeat;
    i32 mine = TopRank(seat, t);
    if (mine == 0) return false;
    return mine > TopRank(LhoOf(seat), t) && mine > TopRank(RhoOf(seat), t);
}

bool OppLastTrumpBeatsOurs()
{
    if (!IsSeat(CurSeat) || !OppsHoldTrumpCount(1)) return false;
    i32 t = DealState.TrumpSuit;
    i32 a = (CurSeat == 1 || CurSeat == 3) ? 2 : 1;
    i32 b = (CurSeat == 1 || CurSeat == 3) ? 4 : 3;
    i32 ours = std::max(TopRank(CurSeat, t), TopRank(PartnerOf(CurSeat), t));
    if (HeldCount(a, t) == 1 && HeldCount(b, t) == 0) return TopRank(a, t) > ours;
    if (HeldCount(b, t) == 1 && HeldCount(a, t) == 0) return TopRank(b, t) > ours;
    return false;
}

bool OppsHoldTrumpAceKing()
{
    if (!IsSeat(CurSeat)) return false;
    i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    i32 p = PartnerOf(CurSeat);
    bool aceOurs = TopRank(CurSeat, t) == 13 || TopRank(p, t) == 13 || PlayedCards[t][1].Rank == kAce;
    auto kingIn = [&](const SuitSlots& row) { return row[1].Rank == kKing || row[2].Rank == kKing; };
    bool kingOurs = kingIn(Hands[CurSeat][t]) || kingIn(Hands[p][t]) || kingIn(PlayedCards[t]);
    return !aceOurs && !kingOurs;
}

bool OppsBelowWinningCard()
{
    if (!IsSeat(CurSeat)) return false;
    i32 s = WinningCard.Suit;
    return TopRank(LhoOf(CurSeat), s) < WinningCard.Rank && TopRank(RhoOf(CurSeat), s) < WinningCard.Rank;
}

bool OnlyOppsHaveTrumped()
{
    if (!IsSeat(CurSeat)) return false;
    i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    i32 p = PartnerOf(CurSeat);
    bool other = false;
    for (i32 k = 1; k <= 13; ++k) {
        const TCardRec& c = PlayedCards[t][k];
        if (c.Rank == 0 || c.Seat == BidSeat || c.Seat == p) continue;
        other = true;
    }
    if (!other) return false;
    for (i32 k = 1; k <= 13; ++k) {
        const TCardRec& c = PlayedCards[t][k];
        if (c.Rank != 0 && (c.Seat == CurSeat || c.Seat == p)) return false;
    }
    return true;
}

// ---- Side-suit void and singleton finders ----

static bool SideSuit(i32 s) { return s != DealState.TrumpSuit; }

bool FindVoidSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && TopRank(CurSeat, s) == 0) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindSideSuitPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && TopRank(p, s) == 0 && TopRank(CurSeat, s) != 0) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindSideSuitBothVoid(bool setChosen)
{
    if (!IsSeat(CurSeat)) return false;
    i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && TopRank(p, s) == 0 && TopRank(CurSeat, s) == 0) {
            if (setChosen) ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindSideSingleton()
{
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && TopRank(CurSeat, s) != 0 && Hands[CurSeat][s][2].Rank == 0) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool HasTwoSideVoids(bool usePartner, bool setChosen)
{
    if (!IsSeat(CurSeat)) return false;
    SavedSeat = CurSeat;
    if (usePartner) CurSeat = PartnerOf(CurSeat);
    bool found = false;
    for (i32 a = 1; a <= 4 && !found; ++a) {
        if (!SideSuit(a) || TopRank(CurSeat, a) != 0) continue;
        for (i32 b = 1; b <= 4; ++b) {
            if (b == a || !SideSuit(b) || TopRank(CurSeat, b) != 0) continue;
            if (setChosen) ChosenSuit = b;
            found = true;
            break;
        }
        break;  // only the first void side suit starts a search
    }
    CurSeat = SavedSeat;
    return found;
}

bool HasPlayedCard(i32 rank, i32 suit, i32 seat)
{
    if (suit < 0 || rank == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (suit != 0 && s != suit) continue;
        for (i32 k = 1; k <= 13; ++k) {
            const TCardRec& c = PlayedCards[s][k];
            if (c.Rank != 0 && c.Rank == rank && c.Seat == seat) return true;
        }
    }
    return false;
}

WideChar DeclarerLetter()
{
    switch (DummyLetter) {
    case 'E': return 'W';
    case 'N': return 'S';
    case 'S': return 'N';
    case 'W': return 'E';
    default: return '0';
    }
}

bool OppsHoldAllAces()
{
    if (!IsSeat(CurSeat)) return false;
    i32 a = LhoOf(CurSeat), b = RhoOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (TopRank(a, s) != 13 && TopRank(b, s) != 13) return false;
    return true;
}

} // namespace kestrix
