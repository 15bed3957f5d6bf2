#include "play/predicates/counting.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"

namespace kestrix {

void ComputeTopCardScore()
{
    i32 score = 0;
    if (IsSeat(CurSeat)) {
        const i32 p = PartnerOf(CurSeat);
        for (i32 s = 1; s <= 4; ++s) {
            auto c = [&](i32 k) { return RankOf(CurSeat, s, k); };
            auto q = [&](i32 k) { return RankOf(p, s, k); };
            const i32 len = SideSuitLenOf(s);
            if (c(1) == kAce || q(1) == kAce) ++score;
            if (c(2) == kKing || q(2) == kKing) ++score;
            if (c(3) == kQueen || q(3) == kQueen) ++score;
            if (c(4) == kJack || q(4) == kJack) ++score;
            if (c(1) >= kKing && q(1) >= kKing) score += 2;
            if (len >= 5 && ((q(1) == kQueen && c(2) == kKing) || (c(1) == kQueen && q(2) == kKing))) ++score;
            if (len >= 5 && ((q(2) == kQueen && c(1) >= kKing) || (c(2) == kQueen && q(1) >= kKing))) ++score;
        }
    }
    TopCardScore = score;
}

bool SolidTrumpsAKQ()
{
    ChosenSuit = DealState.TrumpSuit;
    bool found = false;
    if (SideTrumpLen >= 7 && SideHoldsAKQ(true, found)) {
        SolidTrumps = true;
        return true;
    }
    return false;
}

bool TrumpQJOppositeAce()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 p2 = RankOf(p, t, 2);
    if (RankOf(CurSeat, t, 1) != kQueen || RankOf(CurSeat, t, 2) != kJack) return false;
    if (RankOf(p, t, 1) != kAce || p2 == kKing || p2 == kTen) return false;
    if (PlayedRankOf(t, 1) == kKing || SideTrumpLen < 7) return false;
    ChosenSuit = t;
    return true;
}

bool PartnerVoidInDummyLongSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 ls = DummyShape.LongSuit;
    return SideDealtTopHonours(t, false) && RankAccountedFor(kJack) && ls > 0 && ls != t &&
           !HoldsAtLeast(PartnerOf(CurSeat), ls, 1) && !HasMasterIn(ls);
}

bool FindEightFitSuitOppAce()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if ((OppFirstBidByLHO() || RankOf(p, s, 3) == 0) && CombinedSuitLen() >= 8 && !RankAccountedFor(kAce) &&
            !IsCurSuitSideLong() && RankOf(p, s, 1) >= kQueen && RankOf(p, s, 2) != 0 && RankOf(CurSeat, s, 1) >= kQueen) {
            ChosenSuit = s;
            EightFitSuit = s;
            return true;
        }
    }
    return false;
}

bool EarlyVoidInSideHands()
{
    if (BidSeatIsDefender() || CardsPlayedByCurSeat() > 5 || ContractLevel() >= 6) return false;
    if (HasVoidInCountedHands()) return true;
    for (i32 s = 1; s <= 4; ++s)
        if (CountedLenRef(s) == 0) return true;
    return false;
}

i32 DummyOnlySuit()
{
    const i32 d = DummySeat();
    i32 n = 0, only = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(d, s, 1)) {
            ++n;
            only = s;
        }
    return n == 1 ? only : 0;
}

bool ChooseLowInOtherSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && HoldsAtLeast(CurSeat, s, 1)) {
            ChosenSuit = s;
            CurSuit = s;
            CurCardIdx = BidSeatCurSuitLen();
            return true;
        }
    return false;
}

bool DiscardBesideDummyOnlySuit()
{
    SavedSeat = CurSeat;
    const i32 suit = CurSuit;
    CurSuit = DummyOnlySuit();
    bool result = false;
    if (CurSuit != 0) {
        const i32 d = DummySeat();
        CurSeat = d;
        if (HasMasterCard()) {
            CurSeat = SavedSeat;
            if (RankOf(CurSeat, CurSuit, 2) > RankOf(d, CurSuit, 2) && HoldsAtLeast(d, CurSuit, 2))
                result = ChooseLowInOtherSuit();
        }
    }
    CurSeat = SavedSeat;
    CurSuit = suit;
    return result;
}

i32 FindStartMarkedLongSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    const bool trumpsOut = SuitContract && !TrumpsAllAccounted();
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (!StartLongSuitOf(CurSeat, s) || !HoldsAtLeast(CurSeat, s, 1)) continue;
        if (trumpsOut && IsSeat(d) && !HoldsAtLeast(d, s, 1)) continue;
        return s;
    }
    return 0;
}

bool SideHoldsKQInSuit()
{
    const i32 h1 = PlayedRankOf(CurSuit, 1), h2 = PlayedRankOf(CurSuit, 2), h3 = PlayedRankOf(CurSuit, 3);
    const bool k = RankAccountedFor(kKing), q = RankAccountedFor(kQueen), j = RankAccountedFor(kJack),
               t = RankAccountedFor(kTen);
    if (k && q && h1 != kKing && h1 != kQueen) return true;
    if (k && h1 == kKing && q && j && h2 != kJack) return true;
    return k && h1 == kKing && q && j && h2 == kJack && t && h3 != kTen;
}

bool FindKQSuitMissingAce()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!RankAccountedFor(kAce) && SideHoldsKQInSuit()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool AnyLongSuitMarked()
{
    for (i32 s = 1; s <= 4; ++s)
        if (AceSuitMark(s)) return true;
    return false;
}

void NoteNTLdSuit()
{
    if (IsCurSuitSideLong()) NTLdSuitNote = CurSuit;
}

i32 LongestMarkedSuit()
{
    CursorScope keep(CurSuit);
    Arr<i32, 1, 4> len{};
    for (i32 s = 1; s <= 4; ++s)
        if (AceSuitMark(s) && HoldsAtLeast(CurSeat, s, 1)) len[s] = HeldLenRef(s) + CountedLenRef(s);
    const i32 sp = len[kSpades], he = len[kHearts], cl = len[kClubs], di = len[kDiamonds];
    i32 answer = 0;
    if (sp > 0 && sp >= he && sp >= cl && sp >= di) answer = kSpades;
    else if (he > 0 && he > sp && he >= di && he >= cl) answer = kHearts;
    else if (di > 0 && di > he && di > sp && di >= cl) answer = kDiamonds;
    else if (cl > 0 && cl > sp && cl > he && cl > di) answer = kClubs;
    if (answer != 0 && len[answer] >= 10 && (HeldLenRef(answer) > 6 || CountedLenRef(answer) > 6)) {
        CurSuit = answer;
        NoteNTLdSuit();
    }
    return answer;
}

bool FindBetterMarkedSuit(i32 suit)
{
    static const i32 order[5][3] = {{0, 0, 0}, {2, 4, 3}, {1, 4, 3}, {1, 4, 2}, {1, 3, 2}};
    if (!IsSuit(suit)) return false;
    for (i32 cand : order[suit])
        if (AceSuitMark(cand) && HoldsAtLeast(CurSeat, cand, 1) && CombinedSuitLenOf(suit) == CombinedSuitLenOf(cand) &&
            CountSideNinesUp(suit) < CountSideNinesUp(cand)) {
            ChosenSuit = cand;
            return true;
        }
    return false;
}

i32 FindLoserSuitNoAce()
{
    for (i32 s = 1; s <= 4; ++s)
        if (NoAceLoserSuit(s) && HoldsAtLeast(CurSeat, s, 1)) return s;
    return 0;
}

} // namespace kestrix
