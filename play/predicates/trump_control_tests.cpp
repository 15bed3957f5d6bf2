#include "play/predicates/trump_control_tests.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/counting.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/sure_winners.h"

namespace kestrix {

namespace {

// The side holds the rank in CurSuit and it has not been played.
bool WithSideUnplayed(i32 rank) { return RankAccountedFor(rank) && !IsRankPlayed(rank); }

// Whether the side's trumps, for their length, fall without loss to the top.
bool TrumpsSolidForLength(i32 t)
{
    switch (SideTrumpLen) {
    case 8: return SideHoldsTrumpAKQ() && WithSideUnplayed(kJack) && WithSideUnplayed(kTen);
    case 9: return SideHoldsTrumpAKQ() && WithSideUnplayed(kJack);
    case 10: return SideHoldsTrumpAKQ();
    case 11: return SideDealtTopHonours(t, true);
    case 12: return RankAccountedFor(kAce) && PlayedRankOf(t, 1) != kAce;
    case 13: return true;
    default: return false;
    }
}

} // namespace

bool SolidTrumpsForContract()
{
    const i32 t = DealState.TrumpSuit;
    CurSuit = t;
    SolidTrumpsAKQ();  // notes ChosenSuit and the solid-trumps flag for the callers
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    return TrumpsSolidForLength(t) && HasWinnersForContract(0);
}

bool SideDealtQueenPlusCount(i32 suit, bool two)
{
    if (!IsSuit(suit) || !IsSeat(BidSeat) || !IsSeat(CurSeat)) return false;
    i32 n = 0;
    for (const i32 seat : {BidSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 13; ++k)
            if (DealtHands[seat][k].Suit == suit && DealtHands[seat][k].Rank >= kQueen) ++n;
    return n == (two ? 2 : 3);
}

bool CombinedLenUnderSix(i32 suit) { return IsSuit(suit) && CombinedSuitLenOf(suit) < 6; }

bool PartnerLongerWithSplitTopTrumps(i32 suit)
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(suit) || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    const i32 p = PartnerOf(CurSeat);
    const i32 own = IsDeclarer() ? BidSeatCurSuitLen() : DummySuitLenOf(suit);
    if (HeldCount(p, suit) < own + 2) return false;
    const i32 mine = RankOf(CurSeat, t, 1);
    const i32 his = RankOf(p, t, 1);
    return mine > his && his >= kKing;
}

bool PartnerTrumpsUnderThree()
{
    const i32 t = DealState.TrumpSuit;
    return IsSuit(t) && SideTrumpLen - HandSuitLen(t) < 3;
}

namespace {

// Whether side suit f, beside the kept singleton, may be led: the side's
// top cards there hold up for the contract's level.
bool SafeBesideSingleton(i32 f, i32 p)
{
    const i32 mine = HeldCount(CurSeat, f);
    const i32 his = HeldCount(p, f);
    CursorScope keep(CurSuit);
    CurSuit = f;
    if (!SideHasMasterCard() && mine >= 2 && his >= 2) return false;
    if (mine <= 1 || his <= 1) return true;
    const i32 level = ContractLevel();
    if (level < 6 && SideDealtTopHonours(f, true)) return true;
    if (level == 6 && (RankOf(CurSeat, f, 2) >= kKing || RankOf(p, f, 2) >= kKing)) return true;
    return RankOf(CurSeat, f, 1) >= kKing && RankOf(p, f, 1) >= kKing;
}

} // namespace

bool FindSideSuitBesideSingleton()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 single = FirstSingletonSuit();
    const i32 entry = CurSuit;
    if (!IsSuit(single) || HeldCount(p, single) > 1 || SideTrumpLen < 9) return false;
    if (single == t) return false;  // a trump singleton keeps no ruff
    {
        CursorScope keep(CurSuit);
        if (!TrumpsAllAccounted()) return false;
    }
    if (HeldCount(CurSeat, t) < 2 || HeldCount(p, t) < 2) return false;
    for (i32 f = 1; f <= 4; ++f) {
        if (f == t || f == entry || f == single) continue;
        if (SafeBesideSingleton(f, p)) {
            ChosenSuit = f;
            NotedSuit = single;
            return true;
        }
    }
    return false;
}

bool TrumpAQWithEntry()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return RankOf(CurSeat, t, 1) == kAce && RankOf(CurSeat, t, 2) == kQueen && !RankAccountedFor(kKing) &&
           !RankAccountedFor(kJack) && FindPartnerEntry(false);
}

bool SingletonToPartnerSixCardSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keepSuit(CurSuit);
    const i32 entryChosen = ChosenSuit;
    const i32 p = PartnerOf(CurSeat);
    if (FindSideSuitPartnerVoid() && FindSideSingleton() && !HasMasterIn(ChosenSuit) && PartnerTopIsWinner(true) &&
        HoldsAtLeast(p, ChosenSuit, 6))
        return true;
    ChosenSuit = entryChosen;
    return false;
}

bool OpeningLdSuitMasterOrRuff()
{
    const i32 s = OpeningLd.Suit;
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(s) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    const i32 p = PartnerOf(CurSeat);
    if (HasMasterCard() && HeldCount(p, s) <= 1) return true;
    return HeldCount(p, s) == 0 && HeldCount(CurSeat, s) != 0 && IsSuit(t) && HeldCount(p, t) != 0;
}

bool MasterWherePartnerVoidWithWeakSuit()
{
    const i32 w = ShortWeakSuit;
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(w) || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (HeldCount(p, t) == 0 || HeldCount(p, w) == 0) return false;
    if (RankOf(CurSeat, w, 1) >= kTen || RankOf(p, w, 1) >= kTen) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == w) continue;
        CurSuit = s;
        if (HasMasterCard() && HeldCount(p, s) == 0) return true;
    }
    return false;
}

} // namespace kestrix
