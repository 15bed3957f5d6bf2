#include "core/play_state.h"

#include "core/cursor_scope.h"
#include "core/seats.h"

namespace kestrix {

Arr<Arr<bool, 1, 4>, 0, 3> Ruffed{};
Arr<bool, 0, 3> SuitLedMarks{};
bool LongSuitMarkedN = false, LongSuitMarkedE = false, LongSuitMarkedS = false, LongSuitMarkedW = false;
Arr<bool, 1, 4> LongSuitMarked{};
Arr<i32, 0, 1> SideSuitMemo{};
TFollowUpLeadRec FollowUpLead;
TCardRec PenaltyCard;
Arr<SuitHand, 1, 2> TableCards;
Arr<Arr<i32, 1, 4>, 0, 3> AQTenaces{};
i32 NTLdSuitNote = 0;
bool FirstCallMarkNS = false, FirstCallMarkEW = false;
Arr<i32, 0, 1> PlanSuits{};
i32 DevSuit = 0;
bool DevSuitFound = false;
bool SolidTrumps = false;
i32 SaveHdSlot = 0;


i32 HeldCount(i32 seat, i32 suit)
{
    if (!IsSeat(seat) || !IsSuit(suit)) return 0;
    // Walked through the row itself: the rules count rows many times a card.
    const TCardRec* row = &Hands[seat][suit][1];
    i32 n = 0;
    while (n < 13 && row[n].Rank != 0) ++n;
    return n;
}

i32& HeldLenRef(i32 suit)
{
    switch (suit) {
    case 1: return HeldSpadeLen;
    case 2: return HeldHeartLen;
    case 3: return HeldClubLen;
    default: return HeldDiamondLen;
    }
}

i32& CountedLenRef(i32 suit)
{
    switch (suit) {
    case 1: return CountedSpadeLen;
    case 2: return CountedHeartLen;
    case 3: return CountedClubLen;
    default: return CountedDiamondLen;
    }
}

// ---- Counting and lengths ----

void CountBidSeatSuits()
{
    // A suit row holds its own cards first (every change to a row sorts
    // it), so a suit's length is its row's count: the rules ask this many
    // times a card, and scanning every slot of the hand cost them dearly.
    for (i32 s = 1; s <= 4; ++s) HeldLenRef(s) = HeldCount(BidSeat, s);
}

void RecountHeldSuits() { CountBidSeatSuits(); }

i32 BidSeatCurSuitLen() { return IsSuit(CurSuit) ? HeldLenRef(CurSuit) : 0; }
i32 BidSeatChosenSuitLen() { return IsSuit(ChosenSuit) ? HeldLenRef(ChosenSuit) : 0; }
i32 BidSeatTrumpLen() { return IsSuit(DealState.TrumpSuit) ? HeldLenRef(DealState.TrumpSuit) : 0; }
i32 DummyChosenSuitLen() { return IsSuit(ChosenSuit) ? CountedLenRef(ChosenSuit) : 0; }
i32 DummyTrumpLen() { return IsSuit(DealState.TrumpSuit) ? CountedLenRef(DealState.TrumpSuit) : 0; }

i32 CurSeatSuitLenOf(i32 suit)
{
    if (!IsSuit(suit)) return 0;
    return CurSeat == DummySeat() ? CountedLenRef(suit) : HeldLenRef(suit);
}

i32 DummySuitLenOf(i32 suit)
{
    CursorScope keep(CurSeat);
    CurSeat = DummySeat();
    return CurSeatSuitLenOf(suit);
}

i32 DummyLedSuitLen(bool useCurSuit)
{
    i32 s = useCurSuit ? CurSuit : LeadCard.Suit;
    return IsSuit(s) ? CountedLenRef(s) : 0;
}

i32 PartnerTrumpCount()
{
    if (!IsSeat(CurSeat)) return 0;
    // The partner's trumps are counted on their own: only the seat's own
    // lengths are left in the held counters, as counting the partner's hand
    // into them and then the seat's again left them.
    const i32 n = HeldCount(PartnerOf(CurSeat), DealState.TrumpSuit);
    BidSeat = CurSeat;
    CountBidSeatSuits();
    return n;
}

// ---- Showed-out and ruffed tests ----

static bool SeatHolds(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) && Hands[seat][suit][1].Rank != 0; }

bool OppOutOfSuitOf(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    return ShowedOutOf(LhoOf(CurSeat), suit) || ShowedOutOf(RhoOf(CurSeat), suit);
}

bool OppOutOfCurSuit() { return SeatHolds(CurSeat, CurSuit) && OppOutOfSuitOf(CurSuit); }

i32 OppOutOfSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && SeatHolds(CurSeat, s) && OppOutOfSuitOf(s)) return s;
    return 0;
}

i32 BothOppsOutOfSomeSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (SeatHolds(CurSeat, s) && ShowedOutOf(LhoOf(CurSeat), s) && ShowedOutOf(RhoOf(CurSeat), s))
            return s;
    return 0;
}

i32 OppRuffedSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (SeatHolds(CurSeat, s) && (RuffedBy(LhoOf(CurSeat), s) || RuffedBy(RhoOf(CurSeat), s)))
            return s;
    return 0;
}

i32 PartnerRuffedSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (SeatHolds(CurSeat, s) && RuffedBy(PartnerOf(CurSeat), s)) return s;
    return 0;
}

bool HasVoidInCountedHands()
{
    if (BidLetter != DummyLetter)
        for (i32 s = 1; s <= 4; ++s)
            if (HeldLenRef(s) == 0) return true;
    for (i32 s = 1; s <= 4; ++s)
        if (CountedLenRef(s) == 0) return true;
    return false;
}

bool DummyPlayedToTrick()
{
    i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    for (i32 p = 1; p <= 4; ++p)
        if (CurrentTrick[p].Rank != 0 && CurrentTrick[p].Seat == d) return true;
    return false;
}

// ---- Dummy marks ----


void MarkDummyRuffSuits()
{
    if (!SuitContract) return;
    i32 d = DummySeat();
    if (!IsSeat(d) || !SeatHolds(d, DealState.TrumpSuit)) return;
    for (i32 s = 1; s <= 4; ++s)
        if (!SeatHolds(d, s)) SuitLedMark(s) = true;
}

void MarkDummyMasterSuits()
{
    MarkDummyRuffSuits();
    i32 d = DummySeat();
    if (!IsSeat(d)) return;
    for (i32 s = 1; s <= 4; ++s) {
        i32 top = Hands[d][s][1].Rank;
        bool master = top == 13 || (top == 12 && PlayedCards[s][1].Rank == kAce) ||
                      (top == 11 && PlayedCards[s][2].Rank == kKing) || (top == 10 && PlayedCards[s][3].Rank == kQueen);
        if (top != 0 && master) SuitLedMark(s) = true;
    }
}

bool AllSuitsLedMarked() { return SuitLedMarks[0] && SuitLedMarks[1] && SuitLedMarks[2] && SuitLedMarks[3]; }

// ---- Long-suit marks ----

static TLongSuitMarkRec& SideMarks(i32 seat) { return SideOf(seat) == 0 ? LongSuitMarksNS : LongSuitMarksEW; }

static bool& SeatLongMarkRef(i32 seat)
{
    switch (seat) {
    case 1: return LongSuitMarkedN;
    case 2: return LongSuitMarkedE;
    case 3: return LongSuitMarkedS;
    default: return LongSuitMarkedW;
    }
}

void MarkLongSuit(i32 suit)
{
    if (!IsSuit(suit) || !IsSeat(CurSeat)) return;
    SeatLongMarkRef(CurSeat) = true;
    TLongSuitMarkRec& r = SideMarks(CurSeat);
    r.Any = true;
    r.Suits[suit].LongSeat = LongerHolderOfSuit(suit);
    r.Suits[suit].Marked = true;
    LongSuitMarked[suit] = true;
}

bool SuitMarkedLong(i32 suit) { return IsSuit(suit) && LongSuitMarked[suit]; }
bool CurSeatLongSuitMarked() { return IsSeat(CurSeat) && SeatLongMarkRef(CurSeat); }
bool SideAnyLongSuitMark() { return IsSeat(CurSeat) && SideMarks(CurSeat).Any; }
i32 LongSeatOfCurSuit() { return IsSeat(CurSeat) && IsSuit(CurSuit) ? SideMarks(CurSeat).Suits[CurSuit].LongSeat : 0; }

i32 LongestSideLongSuit(bool skipTrump)
{
    if (!IsSeat(CurSeat)) return 0;
    Arr<i32, 1, 4> len{};
    const TLongSuitMarkRec& r = SideMarks(CurSeat);
    WideChar partnerLetter = "0SWNE"[CurSeat];
    bool withDummy = BidLetter == DummyLetter || partnerLetter == DummyLetter;
    for (i32 s = 1; s <= 4; ++s) {
        if (!SeatHolds(CurSeat, s) || !r.Suits[s].Marked) continue;
        if (skipTrump && s == DealState.TrumpSuit) continue;
        len[s] = HeldLenRef(s) + (withDummy ? CountedLenRef(s) : 0);
    }
    if (len[1] > 0 && len[1] >= len[2] && len[1] >= len[3] && len[1] >= len[4]) return 1;
    if (len[2] > 0 && len[2] > len[1] && len[2] >= len[3] && len[2] >= len[4]) return 2;
    if (len[3] > 0 && len[3] > len[2] && len[3] > len[1] && len[3] > len[4]) return 3;
    if (len[4] > 0 && len[4] > len[2] && len[4] > len[1] && len[4] >= len[3]) return 4;
    return 0;
}

i32 LongerHolderOfSuit(i32 suit)
{
    if (!IsSuit(suit)) return 0;
    if (BidLetter != DummyLetter) {
        i32 h = HeldLenRef(suit), c = CountedLenRef(suit);
        return h > c ? CurSeat : h < c ? DummySeat() : 0;
    }
    RecountHeldSuits();
    i32 h = HeldLenRef(suit), c = CountedLenRef(suit);
    return h > c ? DummySeat() : h < c ? CurSeat : 0;
}

void RememberSuitForOpponents()
{
    if (!IsSeat(CurSeat)) return;
    SideSuitMemo[1 - SideOf(CurSeat)] = CurSuit;
}

// ---- Shared play-state predicates ----

bool PartnerOutOfCurSuit()
{
    return SeatHolds(CurSeat, CurSuit) && ShowedOutOf(PartnerOf(CurSeat), CurSuit);
}

bool PairedOppOutOfTrumps()
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return false;
    static const i32 paired[5] = {0, 2, 1, 4, 3};
    return ShowedOutOf(paired[CurSeat], DealState.TrumpSuit);
}


i32 SecondLeadLowerInSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return 0;
    const auto& pr = LeadRanksOf(PartnerOf(CurSeat), CurSuit);
    return (pr[1] != 0 && pr[1] < pr[0]) ? CurSuit : 0;
}

bool IsCurSuitSideLong() { return IsSeat(CurSeat) && IsSuit(CurSuit) && SideMarks(CurSeat).Suits[CurSuit].Marked; }
bool IsChosenSuitSideLong()
{
    return IsSeat(CurSeat) && IsSuit(ChosenSuit) && SideMarks(CurSeat).Suits[ChosenSuit].Marked;
}

void UnmarkSideLongSuit()
{
    if (IsSeat(CurSeat) && IsSuit(CurSuit)) SideMarks(CurSeat).Suits[CurSuit].Marked = false;
}

bool ChosenSuitTopFourMark() { return IsSuit(ChosenSuit) && FourHonourSuits[ChosenSuit]; }

bool HasAQTenaceInCurSuit() { return SeatHolds(CurSeat, CurSuit) && AQTenaceOf(CurSeat, CurSuit) != 0; }

bool NTLdSuitLongForSide()
{
    return SeatHolds(CurSeat, NTLdSuitNote) && SideMarks(CurSeat).Suits[NTLdSuitNote].Marked;
}

bool LastPartnerSideSingleton(i32 seat)
{
    if (!IsSeat(seat)) return false;
    i32 p = PartnerOf(seat);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HeldCount(p, s) == 1) {
            ChosenSuit = s;
            found = true;
        }
    return found;
}

i32 FirstSingletonSuit()
{
    bool dummy = BidLetter == DummyLetter;
    for (i32 s = 1; s <= 4; ++s)
        if ((dummy ? CountedLenRef(s) : HeldLenRef(s)) == 1) return s;
    return 0;
}

i32 OtherSingletonSuit(bool usePartner)
{
    i32 f = 0;
    {
        CursorScope keep(ChosenSuit);
        if (!usePartner) f = FirstSingletonSuit();
        else if (LastPartnerSideSingleton(CurSeat)) f = ChosenSuit;
    }
    if (f == 0) return 0;
    i32 t = DealState.TrumpSuit;
    i32 partner = IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0;
    if (usePartner && BidLetter == DummyLetter) {
        static const i32 order[4] = {1, 2, 4, 3};
        for (i32 s : order)
            if (s != t && s != f && HeldCount(partner, s) == 1) return s;
        return 0;
    }
    bool counted = usePartner ? partner == DummySeat() : BidLetter == DummyLetter;
    for (i32 s = 1; s <= 4; ++s) {
        i32 len = counted ? CountedLenRef(s) : HeldLenRef(s);
        if (len == 1 && s != f && s != t) return s;
    }
    return 0;
}

bool CrossRuffShape()
{
    i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || ChosenSuit == t || !IsSuit(ChosenSuit)) return false;
    i32 xy[2];
    int n = 0;
    for (i32 s = 1; s <= 4 && n < 2; ++s)
        if (s != t && s != ChosenSuit) xy[n++] = s;
    if (n < 2) return false;
    for (int k = 0; k < 2; ++k) {
        i32 x = xy[k], y = xy[1 - k];
        if (BidLetter == DummyLetter) {
            i32 partner = IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0;
            if (CountedLenRef(x) == 1 && HeldCount(partner, x) <= 1 && CountedLenRef(y) == 0) return true;
        } else {
            bool exact = (t == 1 && ChosenSuit == 4) || (t == 2 && ChosenSuit == 1);
            bool dummyOk = exact ? CountedLenRef(x) == 1 : CountedLenRef(x) <= 1;
            if (HeldLenRef(x) == 1 && dummyOk && HeldLenRef(y) == 0) return true;
        }
    }
    return false;
}

bool TrumpAndChosenCrossRuff()
{
    return SuitContract && IsSuit(ChosenSuit) && SeatHolds(CurSeat, DealState.TrumpSuit) &&
           SeatHolds(CurSeat, ChosenSuit) && CrossRuffShape();
}

bool TrumpsAllAccounted()
{
    i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t)) return false;
    CursorScope keep(CurSuit, ChosenCardIdx);
    CurSuit = t;
    i32 n = TrumpsPlayedNS + TrumpsPlayedEW;
    i32 dummy = DummySeat();
    if (IsSeat(BidSeat) && PartnerOf(BidSeat) == dummy) {
        n += DummyTrumpLen() + BidSeatTrumpLen();
    } else if (IsSeat(BidSeat) && BidSeat == dummy) {
        // Counting the declarer's trumps for the dummy on play recounts the
        // dummy's own holding into the held-length counters, so the rules that
        // follow read the dummy's lengths there.
        n += DummyTrumpLen() + (CurSeat == BidSeat ? PartnerTrumpCount() : HeldCount(PartnerOf(BidSeat), t));
    } else {
        n += BidSeatTrumpLen();
    }
    bool all = n == 13;
    if (all) UnmarkSideLongSuit();
    return all;
}

// ---- Small accessors of the deal memory ----

i32 CardsPlayedByCurSeat() { return IsSeat(CurSeat) ? CardsPlayedBy(CurSeat) : 0; }

bool OppMadeTakeoutDbl()
{
    return (BidSeat == 1 || BidSeat == 3) ? Auction.DblFlagEW : Auction.DblFlagNS;
}

i32 RememberedSuitForSide()
{
    if (!IsSeat(CurSeat)) return 0;
    return SideSuitMemo[SideOf(CurSeat)];
}

bool SideFirstCallMark() { return (BidSeat == 1 || BidSeat == 3) ? FirstCallMarkNS : FirstCallMarkEW; }

void SetSideFirstCallMark()
{
    if (BidSeat == 1 || BidSeat == 3) FirstCallMarkNS = true;
    else FirstCallMarkEW = true;
}

void SavedHandSection(std::string& name)
{
    if (SaveHdSlot >= 1 && SaveHdSlot <= 6) name = "SavedHd" + std::to_string(SaveHdSlot);
}

void ClearPlayStateMemory()
{
    Ruffed = {};
    SuitLedMarks = {};
    LongSuitMarkedN = LongSuitMarkedE = LongSuitMarkedS = LongSuitMarkedW = false;
    LongSuitMarked = {};
    SideSuitMemo = {};
    FollowUpLead = TFollowUpLeadRec{};
    AQTenaces = {};
    NTLdSuitNote = 0;
}

} // namespace kestrix
