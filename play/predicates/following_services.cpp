#include "play/predicates/following_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The rank is among the top `n` cards of CurSeat, of partner or played.
bool AmongTop(i32 rank, i32 n, bool withPartner)
{
    for (i32 k = 1; k <= n; ++k) {
        if (RankOf(CurSeat, CurSuit, k) == rank || PlayedRankOf(CurSuit, k) == rank) return true;
        if (withPartner && RankOf(CurPartner(), CurSuit, k) == rank) return true;
    }
    return false;
}

} // namespace

bool AllFiveHonoursSeen()
{
    if (!IsSuit(CurSuit)) return false;
    for (i32 r = kTen; r <= kAce; ++r)
        if (!AmongTop(r, 5, true)) return false;
    return true;
}

bool AllHonoursSeenCanTop()
{
    if (!IsSuit(CurSuit)) return false;
    for (i32 r = kJack; r <= kAce; ++r)
        if (!AmongTop(r, 4, true)) return false;
    return WinningCard.Seat != CurPartner() && WinningCard.Rank >= kJack && WinningCard.Rank < RankOf(CurSeat, CurSuit, 1);
}

bool DevSuitRunDefeats()
{
    if (!IsSuit(DevSuit)) return false;
    if (HoldsAtLeast(CurSeat, DevSuit, 1) || HoldsAtLeast(CurPartner(), DevSuit, 1)) return false;
    return OppsDefeatWith(13 - PlayedCountOf(DevSuit), false);
}

bool KingHeldAceQueenOut()
{
    return RankOf(CurSeat, CurSuit, 1) == kKing && !RankAccountedFor(kAce) && !RankAccountedFor(kQueen) &&
           RankOf(CurSeat, CurSuit, 2) >= kNine && RankOf(CurPartner(), CurSuit, 1) >= kNine;
}

bool LdToPartnerCashSuit()
{
    return LdToPartnerF && MakesContractWith(13 - CardsPlayedByCurSeat()) && HasTrumpsAndOneSideSuit(true) &&
           ChosenSuit == CurSuit;
}

bool LongSuitNTMarkedOrQJ()
{
    if (!IsSuit(LongSuitNT) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = LongSuitNT;
    if (IsCurSuitSideLong()) return true;
    bool queen = false, jack = false;
    for (i32 seat : {CurSeat, CurPartner()})
        for (i32 k = 1; k <= 4; ++k) {
            queen = queen || RankOf(seat, CurSuit, k) == kQueen;
            jack = jack || RankOf(seat, CurSuit, k) == kJack;
        }
    return queen && jack;
}

bool PartnerAQTenace() { return IsSeat(CurSeat) && IsSuit(CurSuit) && AQTenaceOf(CurPartner(), CurSuit) != 0; }

bool PartnerCanRuffSuit()
{
    const i32 t = DealState.TrumpSuit;
    return IsSuit(t) && IsSuit(CurSuit) && !HoldsAtLeast(CurPartner(), CurSuit, 1) && HoldsAtLeast(CurPartner(), t, 1) &&
           BidSeatCurSuitLen() <= DeclSideTrumpLen();
}

bool SharedSuitWithoutMaster()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == entry || !HoldsAtLeast(CurSeat, s, 1) || !HoldsAtLeast(CurPartner(), s, 1)) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) return true;
    }
    return false;
}

} // namespace kestrix
