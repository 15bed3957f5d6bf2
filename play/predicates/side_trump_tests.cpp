#include "play/predicates/side_trump_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

bool TrumpsInPlay() { return SuitContract && IsSuit(TrumpSuitNow()) && IsSeat(CurSeat); }

// The leader's top trump as dealt, from the dealt hand itself.
i32 DealtTopTrump()
{
    for (i32 k = 1; k <= 13; ++k)
        if (DealtHands[CurSeat][k].Suit == TrumpSuitNow()) return DealtHands[CurSeat][k].Rank;
    return 0;
}

// Whether `rank` is among the first `n` trumps of the leader or of partner.
bool InSideTopTrumps(i32 rank, i32 n)
{
    const i32 t = TrumpSuitNow();
    for (i32 k = 1; k <= n; ++k)
        if (OwnRank(t, k) == rank || CurPartnerRank(t, k) == rank) return true;
    return false;
}

} // namespace

bool PartnerShortHighTrumpAce()
{
    if (!TrumpsInPlay()) return false;
    const i32 t = TrumpSuitNow();
    return SideTrumpLen == 8 && !IsTrumpSideLongSuit() && CurPartnerRank(t, 1) > DealtTopTrump() && !PartnerHoldsAtLeast(t, 3) && NothingPlayedInSuit(t) &&
           !RankAccountedForInSuit(t, kAce);
}

// Counted over both hands together: the ten-or-higher trumps among the
// leader's first five and partner's first five.
bool SideFourTrumpsTenUp()
{
    if (!TrumpsInPlay()) return false;
    const i32 t = TrumpSuitNow();
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k) n += (OwnRank(t, k) >= kTen) + (CurPartnerRank(t, k) >= kTen);
    return n == 4;
}

bool SideTrumpTopsForFit()
{
    if (!TrumpsInPlay()) return false;
    switch (SideTrumpLen) {
    case 8:
    case 9: return InSideTopTrumps(kAce, 4) && InSideTopTrumps(kKing, 4) && InSideTopTrumps(kQueen, 4) && InSideTopTrumps(kJack, 4);
    case 10: return InSideTopTrumps(kAce, 4) && InSideTopTrumps(kKing, 4) && InSideTopTrumps(kQueen, 4);
    case 11: return InSideTopTrumps(kAce, 4) && InSideTopTrumps(kKing, 4);
    case 12:
    case 13: return InSideTopTrumps(kAce, 1);
    default: return false;
    }
}

bool TrumpJackOutLhoVoid()
{
    if (!TrumpsInPlay()) return false;
    const i32 t = TrumpSuitNow();
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (RankAccountedFor(kJack) || !RankAccountedFor(kAce) || !RankAccountedFor(kKing) || !RankAccountedFor(kQueen)) return false;
    if (OwnRank(t, 2) < kQueen || TrumpsAllAccounted() || !OnlyLhoOutOfTrumps()) return false;
    if (PlayedCountOf(t) + SideSuitLenOf(t) != 10) return false;
    return FindPartnerEntry(false) || FindSideSuitPartnerVoid();
}

bool TrumpQueenTenOutSpotsEquivalent()
{
    if (!TrumpsInPlay()) return false;
    CursorScope keep(CurSuit);
    CurSuit = TrumpSuitNow();
    return AreRanksEquivalent(kNine, kSix) && !RankAccountedFor(kQueen) && !RankAccountedFor(kTen);
}

} // namespace kestrix
