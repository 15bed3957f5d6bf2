#include "play/predicates/side_honour_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The first suit that passes `test`, with CurSuit on it while it is tried;
// ChosenSuit takes it when `choose`. CurSuit is restored.
template <typename Test>
bool FirstSuitWhere(bool choose, Test test)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (test(s)) {
            if (choose) ChosenSuit = s;
            return true;
        }
    }
    return false;
}

// The side was dealt the ace and king of the suit but not the queen with them.
bool DealtAKNotAKQ(i32 s) { return SideDealtTopHonours(s, true) && !SideDealtTopHonours(s, false); }

i32 DealtRank(i32 s, i32 k) { return BidHand[s][k].Rank; }

bool SideSuit(i32 s) { return !IsTheTrumpSuit(s); }

} // namespace

bool FindAKFiveCardSuitBothHold()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || OwnRank(t, 1) == 0 || CurPartnerRank(t, 1) == 0) return false;
    return FirstSuitWhere(true, [](i32 s) {
        return SideSuit(s) && DealtAKNotAKQ(s) && CombinedSuitLen() == 5 && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2);
    });
}

bool FindAKJackSecondSevenFit()
{
    return FirstSuitWhere(true, [](i32 s) {
        return SideSuit(s) && NothingPlayedInSuit(s) && DealtAKNotAKQ(s) && DealtRank(s, 2) == kJack && DealtRank(s, 3) != 0 && DealtRank(s, 4) == 0 &&
               CombinedSuitLen() == 7;
    });
}

bool FindAceSuitKingFallen()
{
    ChosenSuit = 0;
    return FirstSuitWhere(true, [](i32 s) {
        return OwnRank(s, 1) == kAce && OwnRank(s, 2) != 0 && OwnRank(s, 2) < kQueen && CurPartnerRank(s, 1) == kJack && PlayedRankOf(s, 1) == kKing &&
               PlayedRankOf(s, 2) != kQueen && !IsCurSuitSideLong();
    });
}

bool FindFreshSuitPartnerAce()
{
    return FirstSuitWhere(true, [](i32 s) { return CurPartnerRank(s, 1) == kAce && OwnHoldsAtLeast(s, 1) && NothingPlayedInSuit(s); });
}

bool FindHonoursWithTenSuit()
{
    return FirstSuitWhere(true, [](i32 s) {
        const bool ownTen = OwnRank(s, 2) == kTen && OwnHoldsAtLeast(s, 4) && CurPartnerRank(s, 2) < kTen;
        const bool partnerTen = CurPartnerRank(s, 2) == kTen && PartnerHoldsAtLeast(s, 4) && OwnRank(s, 2) < kTen;
        return OwnRank(s, 1) >= kKing && CurPartnerRank(s, 1) >= kKing && (ownTen || partnerTen) && PlayedRankOf(s, 1) < kTen;
    });
}

bool FindJackEightSuitPartnerLow()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || CurPartnerRank(t, 1) == 0) return false;
    return FirstSuitWhere(true, [](i32 s) {
        return SideSuit(s) && NothingPlayedInSuit(s) && OwnRank(s, 1) == kJack && OwnRank(s, 4) == kEight && PartnerHoldsAtLeast(s, 2) &&
               CurPartnerRank(s, 1) < kEight;
    });
}

bool FindLongJackSecondSuitPartnerLow()
{
    return FirstSuitWhere(true, [](i32 s) {
        return SideSuit(s) && CombinedSuitLen() >= 8 && DealtRank(s, 6) != 0 && DealtRank(s, 2) == kJack && DealtRank(s, 4) == kNine &&
               CurPartnerRank(s, 1) < kNine && !IsCurSuitSideLong();
    });
}

bool FindSharedHonourSuitNoMaster()
{
    const i32 chosen = ChosenSuit;
    return FirstSuitWhere(true, [chosen](i32 s) {
        return SideSuit(s) && s != chosen && OwnRank(s, 1) >= kJack && CurPartnerRank(s, 1) >= kJack && !SideHasMasterCard() && CombinedSuitLen() >= 6 &&
               RankAccountedFor(kTen) && PartnerSameLenInSuit();
    });
}

bool FindSideLongSuitQueenOut()
{
    return FirstSuitWhere(true, [](i32) { return IsCurSuitSideLong() && !RankAccountedFor(kQueen); });
}

bool HasAKNoQSuitJackTenHeld()
{
    return FirstSuitWhere(false, [](i32 s) {
        return SideSuit(s) && NothingPlayedInSuit(s) && OwnHoldsAtLeast(s, 1) && DealtAKNotAKQ(s) && CombinedSuitLen() >= 7 && RankAccountedFor(kJack) &&
               RankAccountedFor(kTen);
    });
}

} // namespace kestrix
