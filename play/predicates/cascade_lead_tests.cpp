#include "play/predicates/cascade_lead_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

i32 Partner() { return CurPartner(); }
// The cards of s neither played nor in the leader's or partner's hand.
i32 OppsHold(i32 s) { return 13 - PlayedCountChecked(s) - HeldCount(CurSeat, s) - HeldCount(Partner(), s); }

} // namespace

bool PartnerBareTrumpTouchesLeader()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t) || !IsSeat(CurSeat) || HeldCount(Partner(), t) != 1) return false;
    const i32 his = RankOf(Partner(), t, 1);
    if (his == RankOf(CurSeat, t, 1) + 1) return true;
    const i32 low = TopSequenceLowRank();
    return low > 0 && his == low - 1;
}

bool FindAKxOppositePartnerSingleton()
{
    if (!IsSeat(CurSeat)) return false;
    i32 s = 0;
    for (i32 x = 1; x <= 4 && s == 0; ++x)
        if (x != TrumpSuitNow() && HeldCount(Partner(), x) == 1) s = x;
    if (s == 0 || RankOf(CurSeat, s, 2) != kKing || RankOf(CurSeat, s, 3) == 0 || RankOf(CurSeat, s, 3) >= kQueen)
        return false;
    ChosenSuit = s;
    MarkChosenSuitFlag();
    return true;
}

bool FindHonoursOppositeSingletonHonour()
{
    if (!IsSeat(CurSeat)) return false;
    const bool trumpsOut = !TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow() || PlayedCountChecked(s) >= 6 || HeldCount(CurSeat, s) < 3 || RankOf(CurSeat, s, 2) < kQueen ||
            HeldCount(Partner(), s) != 1 || RankOf(Partner(), s, 1) < kQueen || (trumpsOut && OppOutOfSuitOf(s)))
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindLongRunningSuitPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t) || HeldCount(Partner(), t) == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (HeldCount(CurSeat, s) < 5 || HeldCount(Partner(), s) != 0) continue;
        const i32 out = OppsHold(s);
        if (out == 0 || (out == 1 && HasMasterIn(s))) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindPartnerSuitOneOppCardLeft()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = TrumpSuitNow();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldCount(CurSeat, s) != 0 || HeldCount(Partner(), s) < 2 || PartnerHoldsMasterIn(s) ||
            OppsHold(s) > 1)
            continue;
        const i32 trumps = IsSuit(t) ? HeldCount(Partner(), t) : 0;
        bool reach = trumps >= 2;
        if (!reach && trumps == 1) {
            CursorScope keep(ChosenSuit);
            reach = FindPartnerEntry(false);
        }
        if (!reach) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool SkipLongFitTrumpTest()
{
    if (TrumpsAllAccounted()) return false;
    const bool dummy = BidLetter == DummyLetter;
    const bool onTime = (dummy && OnlyRhoOutOfTrumps()) || (!dummy && OnlyLhoOutOfTrumps()) ||
                        CardsPlayedByCurSeat() == 0;
    if (!onTime || !TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus() || DummyShape.HCP >= 19) return false;
    SkipLongFitF = true;
    return true;
}

bool OppWithTrumpsVoidInPartnerVoidSuit()
{
    const i32 v = FirstPartnerVoidSuit();
    if (!IsSuit(v)) return false;
    CursorScope keep(CurSuit);
    CurSuit = v;
    return (OnlyRhoOutOfTrumps() && LhoOutOfSuit()) || (OnlyLhoOutOfTrumps() && RhoOutOfSuit());
}

} // namespace kestrix
