// The counted hand (dummy's lengths when last counted), partner's lengths,
// the side's lengths and the trick-state tests the following play reads.
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"

namespace kestrix {


void CountSeatSuits(bool updateShape)
{
    CursorScope keep(CurSuit);
    // Each suit's row count, as CountBidSeatSuits counts.
    for (i32 s = 1; s <= 4; ++s) CountedLenRef(s) = HeldCount(CurSeat, s);
    if (updateShape) {
        DummyShape.SpadeLen = CountedSpadeLen;
        DummyShape.HeartLen = CountedHeartLen;
        DummyShape.ClubLen = CountedClubLen;
        DummyShape.DiamondLen = CountedDiamondLen;
        DummyShape.LongSuit = 0;
        for (i32 s = 1; s <= 4 && DummyShape.LongSuit == 0; ++s) {
            bool longest = true;
            for (i32 o = 1; o <= 4; ++o)
                if (o != s && CountedLenRef(o) >= CountedLenRef(s)) longest = false;
            if (longest) DummyShape.LongSuit = s;
        }
    }
    CurCardIdx = 13;
}

void CountDummySuits()
{
    CursorScope keep(CurSeat, BidSeat, EvalSeat, BidLetter);
    bool known = true;
    switch (DummyLetter) {
    case 'E': SetBidSeatE(); CurSeat = 2; break;
    case 'N': SetBidSeatN(); CurSeat = 1; break;
    case 'S': SetBidSeatS(); CurSeat = 3; break;
    case 'W': SetBidSeatW(); CurSeat = 4; break;
    default: known = false; break;
    }
    if (known) CountSeatSuits(false);
}

void CountPartnerSuits()
{
    if (!IsSeat(CurSeat)) return;
    BidSeat = PartnerOf(CurSeat);
    CountBidSeatSuits();
}

void CountPartnerHolding() { CountPartnerSuits(); }

i32 PartnerSuitLenCounted(bool useChosen)
{
    i32 r = 0;
    if (IsSeat(CurSeat)) {
        // The partner's cards of the suit, counted on their own: the held
        // counters end as the seat's own lengths either way.
        r = PartnerSuitLen(useChosen);
    } else {
        CursorScope keep(CurSeat, BidSeat);
        CountPartnerSuits();
        r = useChosen ? BidSeatChosenSuitLen() : BidSeatCurSuitLen();
    }
    // The seat's own counted lengths again.
    CountBidSeatSuits();
    return r;
}

i32 PartnerSuitLen(bool useChosen)
{
    if (!IsSeat(CurSeat)) return 0;
    return HeldCount(PartnerOf(CurSeat), useChosen ? ChosenSuit : CurSuit);
}

// L: the length of the hand to play in CurSuit.
static i32 HandToPlayLen() { return BidLetter != DummyLetter ? BidSeatCurSuitLen() : CountedSuitLen(true); }

bool PartnerShorterInSuit()
{
    i32 l = HandToPlayLen();
    if (l < 1 || !IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    return HeldCount(PartnerOf(CurSeat), CurSuit) < l;
}

bool PartnerSameLenInSuit()
{
    i32 l = HandToPlayLen();
    if (l < 1 || !IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    return HeldCount(PartnerOf(CurSeat), CurSuit) == l;
}

void NoteSuitForSide()
{
    if (IsSeat(CurSeat)) SideSuitNote[SideOf(CurSeat)] = CurSuit;
}

i32 NotedSuitForSide() { return IsSeat(CurSeat) ? SideSuitNote[SideOf(CurSeat)] : 0; }

bool IsTrumpSideLongSuit()
{
    i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    const TLongSuitMarkRec& r = SideOf(CurSeat) == 0 ? LongSuitMarksNS : LongSuitMarksEW;
    return r.Suits[t].Marked;
}

i32 SideTrumpHonourCount()
{
    i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return 0;
    i32 n = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 5; ++k)
            if (Hands[seat][t][k].Rank >= kTen) ++n;
    return n;
}

i32 HandLenInCurSuit() { return HeldCount(CurSeat, CurSuit); }

bool HoldsOnlyOneSuit()
{
    if (!IsSeat(CurSeat)) return false;
    i32 n = 0, last = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (Hands[CurSeat][s][1].Rank != 0) {
            ++n;
            last = s;
        }
    if (n != 1) return false;
    ChosenSuit = last;
    return true;
}

i32 LongestCountedFitSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        i32 len = HeldLenRef(s) + CountedLenRef(s);
        bool longest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && HeldLenRef(o) + CountedLenRef(o) >= len) longest = false;
        if (longest) return s;
    }
    return 0;
}

bool OppsOutOfSuit(bool useChosen)
{
    CursorScope keep(CurSuit);
    if (useChosen) CurSuit = ChosenSuit;
    return IsSuit(CurSuit) && PlayedCount(false) + BidSeatCurSuitLen() + CountedSuitLen(true) == 13;
}

bool OppsOutOfLedSuit()
{
    CursorScope keep(CurSuit);
    if (!IsSuit(CurSuit) || TrickPos == 1) CurSuit = LeadCard.Suit;
    else CurSuit = CurrentTrick[1].Suit;
    bool r = false;
    if (IsSuit(CurSuit)) {
        i32 p = PlayedCount(false);
        i32 l = DummyLetter == BidLetter ? CountedSuitLen(true) : BidSeatCurSuitLen();
        i32 q = PartnerSuitLenCounted(false);
        if (13 - p == l + q) r = true;
        else if ((TrickPos == 1 || (TrickPos == 3 && RhoOutOfSuit())) && 12 - p == l + q && HasMasterCard()) r = true;
    }
    return r;
}

bool DummyAlreadyPlayed()
{
    i32 d = DummySeat();
    if (!IsSeat(d) || TrickPos <= 1 || TrickPos > 4) return false;
    for (i32 p = 1; p < TrickPos; ++p)
        if (CurrentTrick[p].Rank != 0 && CurrentTrick[p].Seat == d) return true;
    return false;
}

WideChar NextSeatLetter()
{
    switch (BidLetter) {
    case 'N': return 'E';
    case 'E': return 'S';
    case 'S': return 'W';
    case 'W': return 'N';
    default: return '0';
    }
}

void ComputeCombinedSuitLens()
{
    CombinedLens[1] = DummyShape.SpadeLen + SpadeLen;
    CombinedLens[2] = DummyShape.HeartLen + HeartLen;
    CombinedLens[3] = DummyShape.ClubLen + ClubLen;
    CombinedLens[4] = DummyShape.DiamondLen + DiamondLen;
}

// ---- Following-play tests ----

// A card beats the card now winning when it is of the winning card's suit
// and not lower; with nothing winning yet, the card led stands in for it.
static bool BeatsCurrent(const TCardRec& c)
{
    if (c.Rank == 0) return false;
    if (WinningCard.Rank != 0) return c.Suit == WinningCard.Suit && c.Rank >= WinningCard.Rank;
    return c.Suit == LeadCard.Suit && c.Rank >= LeadCard.Rank;
}

void DummyCanBeatWinner()
{
    i32 d = DummySeat();
    if (!IsSeat(d)) return;
    // The suit and card the search reached stay in the cursors.
    CursorScope keep(CurSeat);
    CurSeat = d;
    if (CurSuit == 0 && TrickPos > 1) CurSuit = CurrentTrick[1].Suit;
    if (IsSuit(CurSuit))
        for (i32 k = 13; k >= 1; --k) {
            CurCardIdx = k;
            if (BeatsCurrent(Hands[d][CurSuit][k])) {
                BeatsWinnerF = true;
                break;
            }
        }
}

void FindLowestWinningCd(bool skipDeclCheck)
{
    ChosenCardRank = 0;
    LowWinnerFoundF = false;
    BeatsWinnerF = false;
    CursorScope keep(CurSeat);
    if (!BidSeatIsDefender() && !DummyPlayedToTrick() && BidLetter != DummyLetter && !skipDeclCheck)
        DummyCanBeatWinner();
    if (BeatsWinnerF) return;
    CurSeat = LetterToSeat(BidLetter);
    if (IsSeat(CurSeat) && IsSuit(CurSuit))
        for (i32 k = 13; k >= 1; --k) {
            CurCardIdx = k;
            const TCardRec& c = Hands[CurSeat][CurSuit][k];
            if (BeatsCurrent(c)) {
                ChosenCardRank = c.Rank;
                LowWinnerFoundF = true;
                ChosenCardIdx = k;
                break;
            }
        }
}

// ---- Small pickers and marks ----

bool ChooseLowestCd()
{
    CurSuit = ChosenSuit;
    if (!IsSuit(ChosenSuit) || !IsSeat(CurSeat)) return false;
    i32 n = HeldCount(CurSeat, ChosenSuit);
    if (n == 0) return false;
    ChosenCardIdx = n;
    return true;
}

void MarkCurSuitLed()
{
    if (IsSuit(CurSuit)) SuitLedMark(CurSuit) = true;
}

void ClearSuitLedMarks() { SuitLedMarks = {}; }


// ---- More of the counted hand ----

i32 DummyStartSuitLenOf(i32 suit);

bool FindSuitCountedHandVoid()
{
    for (i32 s = 1; s <= 4; ++s)
        if (CountedLenRef(s) == 0 && HeldCount(CurSeat, s) > 0) {
            CurSuit = s;
            return true;
        }
    return false;
}

bool CountedSingletonInChosen() { return IsSuit(ChosenSuit) && CountedLenRef(ChosenSuit) == 1; }

bool FindExclusiveSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HeldCount(CurSeat, s) > 0 && HeldLenRef(s) + PlayedCount(false) == 13) {
            ChosenSuit = s;
            ChosenCardIdx = 1;
            return true;
        }
    }
    return false;
}

bool CanRuffCurSuit()
{
    // BidSeat is left on this seat, its lengths counted again.
    CursorScope keep(CurSuit);
    const i32 seat = CurSeat, suit = CurSuit;
    bool r = false;
    {
        CursorScope keepSeat(CurSeat);
        CountPartnerSuits();
        const i32 t = DealState.TrumpSuit;
        r = IsSuit(t) && IsSuit(suit) && HeldCount(seat, suit) == 0 && Hands[seat][t][1].Rank != 0;
    }
    BidSeat = seat;
    CountBidSeatSuits();
    return r;
}

bool OnlyTrumpsAndSuitLeft(i32 suit)
{
    return IsSuit(suit) && BidSeatTrumpLen() + HeldLenRef(suit) == 13 - CardsPlayedByCurSeat();
}

bool TrumpsOutsideDummyAndSeat() { return DummyTrumpLen() + TrumpsPlayedNS + TrumpsPlayedEW + BidSeatTrumpLen() != 13; }

i32 DummyStartTrumpLen() { return DummyStartSuitLenOf(DealState.TrumpSuit); }

// ---- More of the side's lengths ----

bool OnlyCurSuitLeft()
{
    if (!IsSuit(CurSuit)) return false;
    const bool dummy = BidLetter == DummyLetter;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && (dummy ? CountedLenRef(s) : HeldLenRef(s)) != 0) return false;
    return true;
}

bool OnlyChosenSuitLeft()
{
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return OnlyCurSuitLeft();
}

i32 CountedHandLongestSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        bool longest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && CountedLenRef(o) >= CountedLenRef(s)) longest = false;
        if (longest) return s;
    }
    return 0;
}

i32 CountedHandShortestSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        bool shortest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && CountedLenRef(o) <= CountedLenRef(s)) shortest = false;
        if (shortest) return s;
    }
    return 0;
}

i32 FirstPartnerVoidSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HeldCount(PartnerOf(CurSeat), s) == 0) return s;
    return 0;
}

bool PartnerShowedOut(i32 suit) { return IsSeat(CurSeat) && IsSuit(suit) && ShowedOutOf(PartnerOf(CurSeat), suit); }

bool PartnerPlayedToTrick()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 k = 1; k <= 4; ++k)
        if (CurrentTrick[k].Rank != 0 && CurrentTrick[k].Seat == p) return true;
    return false;
}

i32 CountedHandVoidSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (CountedLenRef(s) == 0) return s;
    return 0;
}

i32 DummyStartSuitLenOf(i32 suit)
{
    switch (suit) {
    case 1: return DummyShape.SpadeLen;
    case 2: return DummyShape.HeartLen;
    case 3: return DummyShape.ClubLen;
    case 4: return DummyShape.DiamondLen;
    default: return 0;
    }
}

i32 DummyStartSuitLen() { return DummyStartSuitLenOf(CurSuit); }

bool DummyCanRuffSuit(i32 suit)
{
    const i32 d = DummySeat(), t = DealState.TrumpSuit;
    return IsSeat(d) && IsSuit(suit) && IsSuit(t) && suit != t && HeldCount(d, suit) == 0 && HeldCount(d, t) > 0;
}

} // namespace kestrix
