// The start-of-play trick estimate: the side's losers counted suit by suit
// from both hands, the estimate against the tricks the contract needs, and
// the suit marks the notrump and suit-contract rules read for the deal.
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

Arr<i32, 1, 4> SuitLoserCounts{};
i32 NSRemainder = 0, EWRemainder = 0;
bool NTShortfallF = false;
bool TwoTopTrumpsF = false, TenFitTwoTopF = false;
Arr<bool, 0, 7> TopCdVsPartner{};

void ClearStartOfPlayMarks()
{
    SuitLoserCounts = {};
    NSRemainder = EWRemainder = 0;
    NTShortfallF = TwoTopTrumpsF = TenFitTwoTopF = false;
    DevSuit = 0;
    DevSuitFound = false;
    TopCdVsPartner = {};
}

namespace {

bool NoAceOnTop(i32 s) { return OwnRank(s, 1) != kAce && PartnerRankOf(s, 1) != kAce; }
// The side's length of CurSuit at the start: declarer's held cards and the
// dummy's counted ones.
i32 HeldPlusCounted() { return BidSeatCurSuitLen() + CountedSuitLen(true); }

// The loser count of CountSideLosers and the suit entries beside it.
struct TLoserCount {
    i32 Count = 0;
    void Add(i32 suit)
    {
        ++Count;
        ++SuitLoserCounts[suit];
    }
    void Remove(i32 suit)
    {
        --Count;
        if (!SuitContract) --SuitLoserCounts[suit];
    }
};

// Notrump: the suits worth setting up from both hands' top cards.
void MarkNotrumpAceSuits(i32 s, bool def)
{
    if (NoteFiveCardSuit() && (OwnRank(s, 1) == kAce || PartnerRankOf(s, 1) == kAce)) MarkAceSuit();
    if (def || HeldPlusCounted() < 7) return;
    if ((PartnerRankOf(s, 1) == kAce && PartnerRankOf(s, 3) >= kNine && OwnRank(s, 1) >= kNine) || (OwnRank(s, 1) == kAce && OwnRank(s, 3) >= kNine && PartnerRankOf(s, 1) >= kNine))
        MarkAceSuit();
    if ((PartnerRankOf(s, 1) == kAce && PartnerRankOf(s, 3) >= kTen) || (OwnRank(s, 1) == kAce && OwnRank(s, 3) >= kTen) || (PartnerRankOf(s, 1) >= kTen && OwnRank(s, 3) >= kTen) ||
        (OwnRank(s, 1) >= kTen && PartnerRankOf(s, 3) >= kTen))
        MarkAceSuit();
}

void CountSuitLosers(TLoserCount& n, i32 s)
{
    if (NoAceOnTop(s)) {
        n.Add(s);
        if (!SuitContract) {
            if ((OwnRank(s, 2) >= kQueen && OwnRank(s, 3) != 0) || (PartnerRankOf(s, 2) >= kQueen && PartnerRankOf(s, 3) != 0) ||
                (OwnRank(s, 1) >= kQueen && PartnerRankOf(s, 1) >= kQueen))
                MarkAceSuit();
            else if ((OwnRank(s, 2) == kJack && OwnRank(s, 5) != 0) || (PartnerRankOf(s, 2) == kJack && PartnerRankOf(s, 5) != 0))
                MarkAceSuit();
        }
    }
    n.Add(s);
    if (NoAceOnTop(s) && ((OwnRank(s, 1) >= kQueen && OwnRank(s, 2) == 0) || (PartnerRankOf(s, 1) >= kQueen && PartnerRankOf(s, 2) == 0))) n.Add(s);
    if (OwnRank(s, 1) == kKing || OwnRank(s, 2) == kKing || PartnerRankOf(s, 1) == kKing || PartnerRankOf(s, 2) == kKing) n.Remove(s);
    n.Count += 1;
    for (i32 k = 1; k <= 3; ++k)
        if (OwnRank(s, k) == kQueen || PartnerRankOf(s, k) == kQueen) {
            n.Count -= 1;
            break;
        }
}

void CompareTopCdOf(i32 suit)
{
    TopCdVsPartner[4 + suit - 1] = true;
    if (OwnRank(suit, 1) > PartnerRankOf(suit, 1)) TopCdVsPartner[suit - 1] = true;
}

} // namespace

i32 CountSideLosers()
{
    SuitLoserCounts = {};
    const bool def = BidSeatIsDefender();
    TLoserCount n;
    if (SuitContract && !IsNot4333()) n.Count = 1;
    if (SuitContract) {
        const i32 t = BidSeatTrumpLen() + DummyTrumpLen();
        n.Count += 7 - t;
        SideTrumpLen = t;
        if (t >= 10 && TestTwoTopTrumps()) TenFitTwoTopF = true;
    }
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        const i32 s = CurSuit;
        if (!SuitContract) MarkNotrumpAceSuits(s, def);
        CountSuitLosers(n, s);
    }
    CurSuit = 4;
    if (SuitContract) {
        if (n.Count % 2 != 0 && IsSideVul()) ++n.Count;
        n.Count = n.Count / 2 + 1;
    }
    MarkNoAceLoserSuits();
    if (SuitContract) PlanTrumpContract();
    if (!SuitContract && !def) {
        ShortWeakSuit = 0;
        PickNTDevSuit();
    } else if (SuitContract && !def) {
        PickShortWeakSuit();
    }
    if (DevSuit > 0) DevSuitFound = true;
    return n.Count;
}

i32 ComputeTrickMargin()
{
    const i32 need = ContractLevel() + 6;
    i32 r = 0;
    if (IsNorthSouth(CurSeat)) r = NSRemainder;
    else if (IsEastWest(CurSeat)) r = EWRemainder;
    else return 0;
    if (r > need) return r - need;
    if (r < need) {
        MarkKinglessLoserSuits();
        return need - r;
    }
    return 0;
}

void EstimateSideTricks()
{
    if (IsNorthSouth(CurSeat)) NSRemainder = 13 - CountSideLosers();
    else if (IsEastWest(CurSeat)) EWRemainder = 13 - CountSideLosers();
    TrickMargin = ComputeTrickMargin();
    if (SuitContract && TrickMargin > 0) CompareTopCdInLoserSuits();
    if (!SuitContract && TrickMargin > 0) NTShortfallF = true;
    if (SuitContract) return;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        const i32 s = CurSuit;
        if (TrickMargin >= 1 && ((OwnRank(s, 1) == kAce && OwnRank(s, 2) != 0 && OwnRank(s, 2) < kJack && PartnerRankOf(s, 1) < kJack) ||
                                 (PartnerRankOf(s, 1) == kAce && PartnerRankOf(s, 2) != 0 && PartnerRankOf(s, 2) < kJack && OwnRank(s, 1) < kJack)))
            MarkSideBidSuit();
        if (TrickMargin > 0 && OwnRank(s, 2) == kKing && PartnerRankOf(s, 2) == 0 && OwnRank(s, 3) != 0) MarkSideBidSuit();
    }
    CurSuit = 4;
}

void MarkKinglessLoserSuits()
{
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) != kKing && OwnRank(s, 2) != kKing && PartnerRankOf(s, 1) != kKing && PartnerRankOf(s, 2) != kKing) SuitLoserCounts[s] = 1;
}

void MarkNoAceLoserSuits()
{
    for (i32 s = 1; s <= 4; ++s)
        if (SuitLoserCounts[s] > 0 && NoAceOnTop(s)) NoAceLoserSuit(s) = true;
}

bool NoteFiveCardSuit()
{
    const i32 s = CurSuit;
    if ((PartnerRankOf(s, 5) != 0 && PartnerRankOf(s, 2) >= kTen) || (OwnRank(s, 5) != 0 && OwnRank(s, 2) >= kTen)) {
        FiveCdSuit = s;
        return PartnerRankOf(s, 3) == kQueen || OwnRank(s, 3) == kQueen;
    }
    return false;
}

void MarkAceSuit()
{
    if (IsSuit(CurSuit)) AceSuitMark(CurSuit) = true;
}

void UnmarkAceSuit()
{
    if (IsSuit(CurSuit)) AceSuitMark(CurSuit) = false;
}

void PickShortWeakSuit()
{
    const i32 saved = CurSuit;
    Arr<i32, 1, 4> len{};
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        const i32 s = CurSuit;
        i32 honours = 0;
        if (s != DealState.TrumpSuit)
            for (i32 k = 1; k <= 4; ++k) honours += (OwnRank(s, k) >= kJack) + (PartnerRankOf(s, k) >= kJack);
        const i32 l = HeldPlusCounted();
        len[s] = honours <= 2 && l <= 6 && l > 0 ? l : 7;
    }
    CurSuit = saved;
    ShortWeakSuit = 0;
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        bool shortest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && len[o] <= len[s]) shortest = false;
        if (shortest) {
            ShortWeakSuit = s;
            return;
        }
    }
}

void PickNTDevSuit()
{
    DevSuit = 0;
    const i32 saved = CurSuit;
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        CurSuit = s;
        if (HeldPlusCounted() < 7 && NoAceOnTop(s)) {
            SetDevSuitUnlessGuarded(s);
            break;
        }
    }
    CurSuit = saved;
}

void SetDevSuitUnlessGuarded(i32 suit)
{
    DevSuit = suit;
    const i32 s = suit;
    if (PartnerRankOf(s, 2) == kKing || OwnRank(s, 2) == kKing || (PartnerRankOf(s, 2) == kQueen && PartnerRankOf(s, 3) != 0) ||
        (OwnRank(s, 2) == kQueen && OwnRank(s, 3) != 0) || (PartnerRankOf(s, 2) == kJack && PartnerRankOf(s, 4) != 0) || (OwnRank(s, 2) == kJack && OwnRank(s, 4) != 0) ||
        (ContractLevel() <= 2 && PartnerRankOf(s, 1) == kNine && PartnerRankOf(s, 4) != 0 && OwnRank(s, 2) >= kTen))
        DevSuit = 0;
}

void MarkSideBidSuit()
{
    if (!IsSuit(CurSuit)) return;
    if (IsNorthSouth(CurSeat)) {
        BidSuitOf(kNorth, CurSuit) = 'N';
        BidSuitOf(kSouth, CurSuit) = 'S';
    } else if (IsEastWest(CurSeat)) {
        BidSuitOf(kEast, CurSuit) = 'E';
        BidSuitOf(kWest, CurSuit) = 'W';
    }
}

bool TestTwoTopTrumps()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    const i32 saved = CurSuit;
    CurSuit = t;
    bool result = false;
    const bool aceKingC = OwnRank(t, 1) == kAce && OwnRank(t, 2) == kKing && OwnRank(t, 5) == 0;
    const bool aceKingP = PartnerRankOf(t, 1) == kAce && PartnerRankOf(t, 2) == kKing && PartnerRankOf(t, 5) == 0;
    if (!aceKingC && !aceKingP) {
        i32 n = 0;
        for (i32 k = 1; k <= 4; ++k) n += (OwnRank(t, k) >= kJack) + (PartnerRankOf(t, k) >= kJack);
        if (ContractLevel() >= 6)
            for (i32 k = 1; k <= 4; ++k)
                n += (PartnerRankOf(t, k) == kTen && PartnerRankOf(t, k + 1) == kNine) + (OwnRank(t, k) == kTen && OwnRank(t, k + 1) == kNine);
        if (n == 2) {
            TwoTopTrumpsF = true;
            result = true;
        }
    }
    CurSuit = saved;
    return result;
}

bool SideHasTwoTopTrumps()
{
    const i32 t = DealState.TrumpSuit;
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k) n += (OwnRank(t, k) >= kJack) + (PartnerRankOf(t, k) >= kJack);
    return IsSuit(t) && n == 2;
}

void CompareTopCdInLoserSuits()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitLoserCounts[s] <= 0 || !NoAceOnTop(s)) continue;
        switch (s) {
        case kSpades: CompareTopCdSpades(); break;
        case kHearts: CompareTopCdHearts(); break;
        case kClubs: CompareTopCdClubs(); break;
        default: CompareTopCdDiamonds(); break;
        }
    }
}

void CompareTopCdSpades() { CompareTopCdOf(kSpades); }
void CompareTopCdHearts() { CompareTopCdOf(kHearts); }
void CompareTopCdClubs() { CompareTopCdOf(kClubs); }
void CompareTopCdDiamonds() { CompareTopCdOf(kDiamonds); }

i32 TopCdComparedSuit() { return IsSuit(CurSuit) && TopCdVsPartner[4 + CurSuit - 1] ? CurSuit : 0; }

bool TopCdOutranksPartner() { return IsSuit(CurSuit) && TopCdVsPartner[CurSuit - 1]; }

} // namespace kestrix
