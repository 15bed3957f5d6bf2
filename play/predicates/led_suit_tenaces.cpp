// Where the missing honour lies when CurSeat follows with a broken holding
// in the suit led, and whether trying for it is safe.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

i32 P(i32 k) { return IsSeat(CurSeat) ? RankOf(PartnerOf(CurSeat), CurSuit, k) : 0; }

} // namespace

bool LedSuitFinesseSpot()
{
    CurSuit = LedSuitOfTrick();
    const i32 t = OwnRankInCurSuit(1), w = WinningCard.Rank;
    if (IsAceOrKing(t) && w == t - 2 && !RankAccountedFor(t - 1)) {
        FinesseSuit = 0;
        return true;
    }
    if (IsAceOrKing(t) && IsAceOrKing(P(1)) && OwnRankInCurSuit(2) == kJack && !RankAccountedFor(kQueen) &&
        CombinedSuitLen() < 9) {
        FinesseSuit = 0;
        return true;
    }
    if ((!SuitContract || PlayedRankOf(CurSuit, 8) == 0) && PlayedRankOf(CurSuit, 1) == kAce && w != kAce &&
        t == kKing && OwnRankInCurSuit(2) == kJack && !RankAccountedFor(kQueen) && CombinedSuitLen() < 9) {
        FinesseSuit = CurSuit;
        return true;
    }
    return false;
}

bool AKJWithQueenOut()
{
    CurSuit = LedSuitOfTrick();
    return OwnRankInCurSuit(2) == kKing && !OppsDefeatWith(1, false) && !RankAccountedFor(OwnRankInCurSuit(2) - 1) && OwnRankInCurSuit(3) == kJack;
}

bool MasterTenaceOneOut()
{
    CurSuit = LedSuitOfTrick();
    if (SuitContract && !TrumpsAllAccounted()) return false;
    if (!HasMasterCard()) return false;
    const i32 t = OwnRankInCurSuit(1);
    if (OwnRankInCurSuit(2) == 0 || OwnRankInCurSuit(2) != t - 3) return false;
    return (!RankAccountedFor(t - 1) && IsRankPlayed(t - 2)) || (!RankAccountedFor(t - 2) && IsRankPlayed(t - 1));
}

bool MasterTenaceOneOutSafe() { return MasterTenaceOneOut() && !OppsDefeatWith(1, false); }

bool AQTenFinesseKingOut()
{
    CursorScope keep(CurSuit);
    CurSuit = LedSuitOfTrick();
    return OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kQueen && (OwnRankInCurSuit(3) == kTen || OwnRankInCurSuit(3) == kNine) &&
           PlayedCount(false) + SideSuitLen() == 10 && PlayedRankOf(CurSuit, 1) < kQueen && P(1) < kQueen;
}

bool AKJPartnerVoidEarly()
{
    CurSuit = LedSuitOfTrick();
    const i32 n = CombinedSuitLen();
    return (n == 7 || n == 8) && OwnRankInCurSuit(2) == kKing && OwnRankInCurSuit(3) == kJack && P(1) == 0 && PlayedRankOf(CurSuit, 3) == 0;
}

} // namespace kestrix
