// Small tests and suit finders the following rules ask as conditions: runs
// of the dummy's and the side's cards, short and weak suits, singletons to
// shed or that lose, opponents out of a suit, and the memo of the last
// trick winners.
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

i32 D(i32 k) { return RankOf(DummySeat(), CurSuit, k); }

i32 HeldPlusCountedLen(i32 suit) { return IsSuit(suit) ? HeldLenRef(suit) + CountedLenRef(suit) : 0; }

bool PartnerCardTouches(i32 rank) { return rank > 1 && SeatHoldsRank(CurPartner(), CurSuit, rank - 1); }

// The played cards fill the ranks from one below the run's foot down to
// CurSeat's lowest card. Where the played cards do not show that, false.
bool PlayedRunReachesLow(i32 v, i32 m, i32 stop)
{
    if (PlayedRankInCurSuit(1) != v - 1) return false;
    const i32 a = PlayedRankInCurSuit(stop), b = PlayedRankInCurSuit(stop + 1);
    return a != 0 && b == a - 1 && b == m;
}

} // namespace

bool SecondBelowDummyRun()
{
    i32 v = D(1);
    for (i32 k = 1; k <= 12 && D(k) != 0; ++k) {
        const i32 cur = D(k), next = D(k + 1);
        if (next != 0 && next == cur - 1) v = next;
        else if (cur > 1 && IsRankPlayed(cur - 1)) v = cur - 1;
        else if (IsRankPlayed(cur + 1)) v = cur;
        else break;
    }
    return OwnRankInCurSuit(2) != 0 && OwnRankInCurSuit(2) == v - 1;
}

i32 FindWeakShortSideSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || s == ShortWeakSuit) continue;
        i32 honours = 0;
        for (i32 k = 1; k <= 4; ++k) {
            if (RankOf(CurSeat, s, k) >= kJack) ++honours;
            if (RankOf(CurPartner(), s, k) >= kJack) ++honours;
        }
        if (honours < 4 && HeldPlusCountedLen(s) < 6) return s;
    }
    return -1;
}

bool FindLowSingletonToShed()
{
    const bool taa = TrumpsAllAccounted();
    const i32 saved = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !HoldsExactly(CurSeat, s, 1) || RankOf(CurSeat, s, 1) >= kTen) continue;
        CurSuit = s;
        if (PartnerTopIsWinner(false)) continue;
        const i32 m = PlayedCount(false) + SideSuitLen();
        const bool take = ((!SuitContract || taa) && m < 13) ||
                          (SuitContract && !taa && PlayedCountOf(s) < 3 && !LhoOutOfSuit()) ||
                          (m == 13 && TrickPos >= 3 && (!LhoOutOfSuit() || !PairedOppOutOfTrumps()));
        if (take) {
            CurCardIdx = 1;
            return true;
        }
    }
    CurSuit = saved;
    return false;
}

bool RunAboveWinner()
{
    i32 v = 0;
    if (OwnRankInCurSuit(1) == kAce)
        for (i32 k = 1; k <= CurCardIdx && k < 13 && OwnRankInCurSuit(k + 1) != 0 && OwnRankInCurSuit(k + 1) == OwnRankInCurSuit(k) - 1; ++k) v = OwnRankInCurSuit(k + 1);
    return (v == 0 && PlayedRankInCurSuit(1) == WinningRank() + 1) || (v != 0 && v == WinningRank() + 1);
}

bool KingDoubletonAceOut() { return OwnRankInCurSuit(1) == kKing && OwnRankInCurSuit(2) != 0 && OwnRankInCurSuit(3) == 0 && CurPartnerRankInCurSuit(1) != kAce && PlayedRankInCurSuit(1) != kAce; }

bool FindShortSuitInLongFit()
{
    const i32 n = CardsPlayedByCurSeat();
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PartnerSuitLenCounted(false) + SuitLenOfCurSuit() > 5 && OwnRankInCurSuit(1) != 0 &&
            ((n == 0 && OwnRankInCurSuit(1) < kQueen) || (n == 1 && OwnRankInCurSuit(2) < kQueen)) && CurPartnerRankInCurSuit(2) < kTen && OwnRankInCurSuit(3) == 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerLacksMastersNTLongSuit()
{
    if (!IsSuit(LongSuitNT) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, CurSeat);
    const i32 entry = CurSuit;
    CurSuit = LongSuitNT;
    if (CountedSuitLen(true) >= BidSeatCurSuitLen() || CountedSuitLen(true) >= 4 ||
        SeatHoldsRank(CurSeat, CurSuit, kAce) || SeatHoldsRank(CurPartner(), CurSuit, kAce))
        return false;
    CurSeat = PartnerOf(CurSeat);
    i32 without = 0;
    for (i32 s = 4; s >= 1; --s) {
        if (s == entry) continue;
        CurSuit = s;
        if (!HasMasterCard()) ++without;
    }
    return without == 3;
}

bool ThirdPlayedOverSecond()
{
    return (PlayedRankInCurSuit(3) == kQueen && OwnRankInCurSuit(2) == kNine && OwnRankInCurSuit(3) != 0) || (PlayedRankInCurSuit(3) == kJack && OwnRankInCurSuit(2) == kTen && OwnRankInCurSuit(3) != 0);
}

bool LowCardBelowSideRun()
{
    const i32 m = OwnRankInCurSuit(HeldCount(CurSeat, CurSuit));
    i32 v = 0, k = 1;
    for (; k <= 12; ++k) {
        if (OwnRankInCurSuit(k) != 0 && OwnRankInCurSuit(k) == OwnRankInCurSuit(k + 1) + 1) v = OwnRankInCurSuit(k);
        else if (CurPartnerRankInCurSuit(k) != 0 && CurPartnerRankInCurSuit(k) == CurPartnerRankInCurSuit(k + 1) + 1) v = CurPartnerRankInCurSuit(k);
        else if (OwnRankInCurSuit(k) != 0 && PartnerCardTouches(OwnRankInCurSuit(k))) v = OwnRankInCurSuit(k);
        else break;
    }
    return m < v && v - 1 != m && !PlayedRunReachesLow(v, m, k);
}

bool BothQueenPlusInShortWeakSuit()
{
    return IsSuit(ShortWeakSuit) && RankOf(CurSeat, ShortWeakSuit, 1) >= kQueen &&
           RankOf(CurPartner(), ShortWeakSuit, 1) >= kQueen;
}

bool EitherOppShowedOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    return ShowedOutOf(LhoOf(CurSeat), CurSuit) || ShowedOutOf(RhoOf(CurSeat), CurSuit);
}

void MarkOppsShowedOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    ShowedOutOf(LhoOf(CurSeat), CurSuit) = true;
    ShowedOutOf(RhoOf(CurSeat), CurSuit) = true;
}

bool OppsOutOfSuitByCount()
{
    const i32 l = CountedSuitLen(true), b = BidSeatCurSuitLen(), p = PlayedCount(false);
    const i32 q = PartnerSuitLenCounted(false);
    const bool out = CurSeat == Auction.DeclarerSeat ? l + b + p >= 13 : p + q + l > 12;
    if (out) MarkOppsShowedOut();
    return out;
}

i32 PartnerOfPrevMemoWinner() { return IsSeat(PrevWinnerMemo.Seat) ? PartnerOf(PrevWinnerMemo.Seat) : 0; }

bool FindShortLowSuitBothHands()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        const i32 mine = HeldCount(CurSeat, s), theirs = HeldCount(CurPartner(), s);
        if (mine < 1 || mine > 2 || theirs < 1 || theirs > 2) continue;
        if (RankOf(CurSeat, s, 1) > kTen || RankOf(CurPartner(), s, 1) > kTen) continue;
        ChosenSuit = s;
        ChosenCardIdx = mine == 2 ? 2 : 1;
        return true;
    }
    return false;
}

bool RankPlayedInCurSuit(i32 rank) { return rank > 0 && RankPlayedIn(CurSuit, rank); }

bool PartnerHoldsTopOrNextTop()
{
    return CurPartnerRankInCurSuit(1) == kAce || (CurPartnerRankInCurSuit(1) == kKing && OwnRankInCurSuit(1) == kAce) || (PlayedRankInCurSuit(1) == kAce && CurPartnerRankInCurSuit(1) == kKing && WinningRank() != kAce);
}

bool QueenWinsWithAceOut() { return PlayedRankInCurSuit(1) == kKing && WinningRank() == kQueen; }
bool AceQueenOverDummyKing() { return OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kQueen && D(1) == kKing; }
bool AceJackOverDummyKingQueen() { return OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kJack && D(1) == kKing && D(2) == kQueen; }

bool FindLosingSingletonSuit()
{
    const bool taa = TrumpsAllAccounted();
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HasMasterCard()) continue;
        if ((!SuitContract || taa) && PartnerTopIsWinner(false)) continue;
        if (!HoldsExactly(CurSeat, s, 1) || RankOf(CurSeat, s, 1) == kAce || s == DealState.TrumpSuit ||
            s == CurrentTrick[1].Suit)
            continue;
        CurSuit = s;
        if (HasMasterCardWithTrick(true)) continue;
        ChosenSuit = s;
        found = true;
    }
    return found;
}

bool TopRunEndsOverPartner()
{
    const i32 v = TopSequenceLowRank();
    return v != 0 && v == CurPartnerRankInCurSuit(1) + 1 && HoldsAtLeast(CurPartner(), CurSuit, 2);
}

} // namespace kestrix
