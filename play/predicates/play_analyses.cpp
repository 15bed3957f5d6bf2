#include "play/predicates/play_analyses.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/tenaces.h"

namespace kestrix {

i32 ShortSuitHeldLen = 0;
Arr<Arr<bool, 1, 4>, 0, 3> ShortSuitMarks{};
i32 RuffPlanSuit = 0;
i32 LongSuitNT = 0;

void NoteShortSuitHeldLen()
{
    CountDummySuits();
    i32 s = CountedSpadeLen, h = CountedHeartLen, c = CountedClubLen, d = CountedDiamondLen;
    if (s < h && s < c && s < d) ShortSuitHeldLen = HeldSpadeLen;
    else if (h < c && h < d) ShortSuitHeldLen = HeldHeartLen;
    else if (c < d) ShortSuitHeldLen = HeldClubLen;
    else if (d < s && d < h && d < c) ShortSuitHeldLen = HeldDiamondLen;
    else ShortSuitHeldLen = 0;
}

void MarkHonourSequenceSuits()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    CursorScope keep(CurSuit);
    for (i32 u = 1; u <= 4; ++u) {
        CurSuit = u;
        const SuitSlots& h = Hands[CurSeat][u];
        const SuitSlots& pl = PlayedCards[u];
        i32 c1 = h[1].Rank, c2 = h[2].Rank, c3 = h[3].Rank;
        i32 p1 = pl[1].Rank, p2 = pl[2].Rank, p3 = pl[3].Rank;
        bool mark = (c1 == 13 && c2 == 12 && c3 == 11) ||
                    (u != WinningCard.Suit && WinningCard.Rank != kAce && p1 == 13 && c1 == 12 && c2 == 11 && c3 == 10) ||
                    (c1 == 13 && p1 == 12 && c2 == 11 && c3 == 10) || (c1 == 13 && c2 == 12 && p1 == 11 && c3 == 10) ||
                    (p1 == 13 && p2 == 12 && c1 == 11 && c2 == 10) || (p1 == 13 && p2 == 12 && p3 == 11 && c1 == 10) ||
                    (c1 >= 12 && c2 == 11 && c3 == 10 && h[4].Rank != 0);
        if (!mark && !SuitContract && BidSeatIsDefender()) {
            i32 n = HeldCount(CurSeat, u);
            mark = (c1 == 11 && c2 == 10 && c3 == 9 && n >= 5) || (c1 >= 10 && c2 >= 10 && n >= 5);
        }
        if (mark) MarkLongSuit(u);
    }
}

void NoteShortSuitsForRuff()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    const i32 partner = PartnerOf(CurSeat);
    const bool declares = partner == DummySeat();
    auto qualifies = [&](i32 s, i32 len) {
        return (len == 1 || len == 2) && HeldCount(partner, s) <= 4 && Hands[CurSeat][s][2].Rank < kTen &&
               Hands[partner][s][1].Rank < kQueen;
    };
    static const int heldRow[5] = {0, 0, 2, 1, 3};
    static const int countedRow[5] = {0, 1, 3, 0, 2};
    for (i32 s = 1; s <= 4; ++s) {
        if (declares && qualifies(s, HeldLenRef(s))) ShortSuitMarks[heldRow[CurSeat]][s] = true;
        if (qualifies(s, CountedLenRef(s))) ShortSuitMarks[countedRow[CurSeat]][s] = true;
    }
    if (!SuitContract) return;
    CursorScope keep(CurSuit);
    for (i32 u = 1; u <= 4; ++u) {
        CurSuit = u;
        if (u != LongestSideLongSuit(false) && Hands[CurSeat][u][1].Rank == 0 && LongestSuit() == DealState.TrumpSuit &&
            CountedLongestSuit() == u) {
            RuffPlanSuit = DealState.TrumpSuit;
            break;
        }
    }
}

void MarkDummyVoids()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    for (i32 s = 1; s <= 4; ++s)
        if (CountedLenRef(s) == 0) ShowedOutOf(CurSeat, s) = true;
}

Arr<Arr<bool, 0, 3>, 0, 3> SideSuitMarks{};
Arr<Arr<bool, 0, 3>, 0, 3> StartHonourSuits{};
Arr<bool, 0, 3> NTSlamSuitMarks{};
Arr<Arr<WideChar, 0, 3>, 0, 3> BidSuits{};

namespace {

// The first five ranks of a seat's suit (index 1..5; 0 where it has fewer).
struct Top5 {
    i32 r[6] = {0, 0, 0, 0, 0, 0};
};

Top5 TopOf(i32 seat, i32 suit)
{
    Top5 t;
    for (i32 k = 1; k <= 5; ++k) t.r[k] = Hands[seat][suit][k].Rank;
    return t;
}

bool InTopFive(const Top5& t, i32 rank)
{
    for (i32 k = 1; k <= 5; ++k)
        if (t.r[k] == rank) return true;
    return false;
}


} // namespace

static bool SideHoldsInTopFive(i32 rank, bool withHonour)
{
    if (CurSeat < 1 || CurSeat > 4 || CurSuit < 1 || CurSuit > 4) return false;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)}) {
        const Top5 t = TopOf(seat, CurSuit);
        if (InTopFive(t, rank) && (!withHonour || t.r[1] >= kJack)) return true;
    }
    return false;
}

bool SideHoldsTenInTopFive() { return SideHoldsInTopFive(9, false); }
bool SideHoldsNineInTopFive() { return SideHoldsInTopFive(8, false); }
bool SideHoldsTenUnderHonour() { return SideHoldsInTopFive(9, true); }

bool FindMasterTenSuit()
{
    if (CurSeat < 1 || CurSeat > 4) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (Hands[CurSeat][s][1].Rank == kTen && PlayedCards[s][4].Rank == kJack) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

i32 CountSideTensUp(i32 suit)
{
    if (suit <= 0) suit = CurSuit;
    if (CurSeat < 1 || CurSeat > 4 || suit < 1 || suit > 4) return 0;
    i32 n = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 5; ++k)
            if (Hands[seat][suit][k].Rank >= kTen) ++n;
    return n;
}

bool SideHoldsAKQ(bool useChosenSuit, bool& found)
{
    i32 suit = useChosenSuit ? ChosenSuit : CurSuit;
    if (CurSeat < 1 || CurSeat > 4 || suit < 1 || suit > 4) return false;
    bool have[14] = {};
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 13; ++k) have[Hands[seat][suit][k].Rank] = true;
    bool r = have[13] && have[12] && have[11];
    if (r) found = true;
    return r;
}

void MarkEstablishableSuits()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const Top5 h = TopOf(CurSeat, s), p = TopOf(partner, s);
        const i32 L = SideSuitLen(), T = CountSideTensUp(s);
        const bool hasTen = SideHoldsTenInTopFive();
        const bool tenWithHonour = SideHoldsTenUnderHonour();
        const bool hasNine = SideHoldsNineInTopFive();
        if (h.r[1] != kAce && p.r[1] != kAce) {
            if ((L >= 9 && T >= 3) || (L >= 7 && T >= 4) || (L >= 7 && T >= 3 && !hasTen)) MarkLongSuit(s);
            if (s == DealState.TrumpSuit && L == 6 && T >= 3 && (h.r[1] == 0 || p.r[1] == 0)) MarkLongSuit(s);
            continue;
        }
        if (L >= 11) {
            MarkLongSuit(s);
            continue;
        }
        bool found = false;
        bool jackTop3 = h.r[1] == kJack || h.r[2] == kJack || h.r[3] == kJack || p.r[1] == kJack || p.r[2] == kJack || p.r[3] == kJack;
        bool mark = false;
        if (ContractLevel() >= 6 && T >= 4 && L >= 7 && hasTen) mark = true;
        else if (L >= 7 && T >= 5 && hasTen && tenWithHonour) mark = true;
        else if (L >= 7 && T >= 4 && hasTen && !tenWithHonour) mark = true;
        else if (L == 7 && T == 3 && jackTop3 && !hasTen) mark = false;
        else if (L >= 7 && T >= 3 && !hasTen) mark = true;
        else if (L >= 8 && T >= 4 && hasTen) mark = true;
        else if (L >= 7 && T >= 4 && (h.r[2] == kKing || p.r[2] == kKing) &&
                 (h.r[1] == kQueen || p.r[1] == kQueen || h.r[3] == kQueen || p.r[3] == kQueen))
            mark = true;
        else if (T >= 4 && L >= 7 && hasTen && tenWithHonour && SideHoldsAKQ(false, found)) mark = true;
        else if (s != DealState.TrumpSuit && T >= 4 && L >= 7 && hasTen && tenWithHonour && hasNine) mark = true;
        if (mark) MarkLongSuit(s);
    }
    if (!SuitContract) BuildAQTenaceTable();
}

void MarkFourHonourSuits()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        i32 L = SideSuitLen();
        if (L != 5 && L != 6) continue;
        i32 n = 0;
        for (i32 seat : {CurSeat, partner})
            for (i32 k = 1; k <= 4; ++k)
                if (Hands[seat][s][k].Rank >= kJack) ++n;
        if (n >= 4) FourHonourSuits[s] = true;
    }
}

void MarkTenaceSuits()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 seat : {CurSeat, PartnerOf(CurSeat)}) {
            const SuitSlots& h = Hands[seat][s];
            bool aqj = h[1].Rank == kAce && h[2].Rank == kQueen && h[3].Rank == kJack;
            bool aj = h[1].Rank == kAce && h[2].Rank == kJack && h[4].Rank != 0;
            if (aqj || aj) SideSuitMarkOf(CurSeat, s) = true;
        }
}

void MarkHonourPatterns()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    const i32 partner = PartnerOf(CurSeat);
    const WideChar me = SeatToLetter(CurSeat), him = SeatToLetter(partner);
    const bool nt = !SuitContract;
    const bool ntSlam = nt && ContractLevel() >= 6;
    for (i32 s = 1; s <= 4; ++s) {
        const Top5 h = TopOf(CurSeat, s), p = TopOf(partner, s);
        const i32 hn = HeldCount(CurSeat, s), pn = HeldCount(partner, s);
        const i32 lead = h.r[1] == kAce ? CurSeat : partner;
        const WideChar leadLetter = h.r[1] == kAce ? me : him;
        if (SuitContract && s != DealState.TrumpSuit && ((h.r[3] == kQueen && p.r[3] == 0) || (p.r[3] == kQueen && h.r[3] == 0)))
            StartHonourSuitOf(lead, s) = true;
        if (h.r[1] == kAce || p.r[1] == kAce) {
            bool kingTop = h.r[1] == kKing || p.r[1] == kKing;
            bool queenSecond = h.r[2] == kQueen || p.r[2] == kQueen;
            bool kingSecond = h.r[2] == kKing || p.r[2] == kKing;
            bool bothQueenThird = h.r[3] == kQueen && p.r[3] == kQueen;
            if (ntSlam && (!kingTop || !queenSecond)) NTSlamSuitMark(s) = true;
            else if (ntSlam && kingSecond && !bothQueenThird) NTSlamSuitMark(s) = true;
            else if (h.r[2] >= 1 && h.r[2] <= kTen && p.r[2] >= 1 && p.r[2] <= kTen) BidSuitOf(lead, s) = leadLetter;
            else if ((h.r[2] == 0 && p.r[2] < kJack && pn >= 3) || (p.r[2] == 0 && h.r[2] < kJack && hn >= 3))
                BidSuitOf(lead, s) = leadLetter;
            else if (nt && kingSecond && hn <= 2 && pn <= 2) BidSuitOf(lead, s) = leadLetter;
            continue;
        }
        auto kq = [](i32 r) { return r == 11 || r == 12; };
        if (kq(h.r[1]) && hn <= 2 && kq(p.r[1]) && p.r[2] < kJack && pn >= 3) BidSuitOf(CurSeat, s) = me;
        else if (kq(p.r[1]) && pn <= 2 && kq(h.r[1]) && h.r[2] < kJack && hn >= 3) BidSuitOf(partner, s) = him;
        else if (hn == 4 && h.r[2] >= kJack && pn <= 2 && p.r[1] < kJack) BidSuitOf(CurSeat, s) = me;
        else if (pn == 4 && p.r[2] >= kJack && hn <= 2 && h.r[1] < kJack) BidSuitOf(partner, s) = him;
    }
}

void MarkGuardedHonours()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    for (i32 s = 1; s <= 4; ++s) {
        i32 n = HeldCount(CurSeat, s), top = Hands[CurSeat][s][1].Rank;
        if ((n == 2 && top == 12) || (n == 3 && top == 11)) {
            ChosenSuit = s;
            MarkChosenSuitForSeat();
        }
    }
}

bool AnyNTSlamSuitMarked()
{
    for (i32 s = 1; s <= 4; ++s)
        if (NTSlamSuitMark(s)) return true;
    return false;
}

bool FindMarkedSuitLowDiscard()
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        ChosenSuit = s;
        if (HeldCount(CurSeat, s) == 0 || !NTSlamSuitMark(s)) continue;
        if (Hands[CurSeat][s][1].Rank >= kQueen || HasMasterCard()) continue;
        if (ChooseLowestCd()) return true;
    }
    return false;
}

// The side's loser count and trick margin come with the play rules that
// estimate them; until then nothing is noted.

} // namespace kestrix
