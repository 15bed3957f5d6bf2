#include "play/discards/guarded_honours.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

i32 FindSplitKingQueenSuit(i32 except)
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (s != except && RankOf(CurSeat, s, 1) != kAce && RankOf(p, s, 1) != kAce && RankOf(CurSeat, s, 1) >= kQueen &&
            RankOf(p, s, 1) >= kQueen && !RankPlayedIn(s, kAce) && HoldsAtLeast(p, s, 3))
            return s;
    return 0;
}

i32 OtherHeldSideSuit(i32 first)
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != ChosenSuit && s != DealState.TrumpSuit && s != first && HoldsAtLeast(CurSeat, s, 1)) return s;
    return 0;
}

void ProtectGuardedHonourSuits(bool diamondQF, bool clubQF, bool heartQF, bool spadeQF, i32& first, i32& second,
                               i32& diamondMark, i32& clubMark, i32& heartMark, i32& spadeMark, bool& Done)
{
    const bool claim = TrumpsAllAccounted();
    const i32 left = first < 0 ? -first : 0;  // the suit not to protect
    i32* mark[5] = {nullptr, &spadeMark, &heartMark, &clubMark, &diamondMark};
    const bool queenFlag[5] = {false, spadeQF, heartQF, clubQF, diamondQF};
    auto c = [](i32 s, i32 k) { return RankOf(CurSeat, s, k); };

    // The king rules, diamonds first: K-Q-x, K-x, or with the flag a queen
    // (of two cards at most, two exactly outside diamonds) left on top after
    // the king fell, while no king wins the trick.
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (s == left || RankPlayedIn(s, kAce)) continue;
        const bool kq = HoldsExactly(CurSeat, s, 3) && c(s, 1) == kKing && c(s, 2) == kQueen;
        const bool kx = HoldsExactly(CurSeat, s, 2) && c(s, 1) == kKing;
        const bool queenLength = s == kDiamonds ? !HoldsAtLeast(CurSeat, s, 3) : HoldsExactly(CurSeat, s, 2);
        const bool q = queenFlag[s] && queenLength && c(s, 1) == kQueen && PlayedRankOf(s, 1) == kKing &&
                       WinningCard.Rank != kKing;
        if (!kq && !kx && !q) continue;
        *mark[s] = 14;
        switch (s) {
        case kDiamonds: first = kDiamonds; break;
        case kClubs:
            if (first == kDiamonds) second = kClubs;
            else first = kClubs;
            break;
        case kHearts:
            if ((first == kDiamonds || first == kClubs) && second == 0) second = kHearts;
            else first = kHearts;
            break;
        default:
            if ((first == kDiamonds || first == kClubs || first == kHearts) && second == 0) second = kSpades;
            else first = kSpades;
            break;
        }
    }
    if (SuitContract && !claim) return;

    // The queen rules: Q-J-x-x, or a queen with two guards (hearts: one).
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (s == left || PlayedRankOf(s, 1) >= kKing) continue;
        const i32 held = HeldLenRef(s);
        const bool qj = held == 4 && c(s, 1) == kQueen && c(s, 2) == kJack;
        const i32 guardLen = s == kHearts ? 2 : 3;
        const bool q = held == guardLen && c(s, 1) == kQueen;
        if (!qj && !q) continue;
        *mark[s] = 14;
        if (first < 1 || second != 0) first = s;
        else second = s;
    }

    // King and queen split between the hands.
    if (CurrentTrick[1].Rank != 0 && !BidSeatIsDefender()) {
        const i32 s = FindSplitKingQueenSuit(first);
        if (s != 0 && s != left) {
            *mark[s] = 14;
            if (first == 0) first = s;
            else second = s;
        }
    }

    // Cashing first: the trumps drawn, a long side suit that runs.
    if (IsSuit(first) && !BidSeatIsDefender() && claim && first != DealState.TrumpSuit && FindVoidSideSuit()) {
        const i32 s2 = OtherHeldSideSuit(first);
        if (s2 != 0 && MasterSuitRuns(s2)) {
            CurSuit = first;
            Done = true;
        }
    }
}

} // namespace kestrix
