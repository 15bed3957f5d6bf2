#include "play/predicates/lead_chain_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool PartnerQDoubletonAceSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || PlayedRankOf(s, 1) != 0) continue;
        if (DealtRankOf(s, 1) == kAce && DealtRankOf(s, 5) != 0 && HeldCount(partner, s) == 2 &&
            RankOf(partner, s, 2) == kQueen)
            return true;
    }
    return false;
}

bool FindFreshSingletonAce()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HeldCount(CurSeat, s) == 1 && RankOf(CurSeat, s, 1) == kAce && PlayedRankOf(s, 1) == 0 &&
            !IsCurSuitSideLong()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindSingletonUnderPartnerTenace()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 top = RankOf(partner, s, 1), second = RankOf(partner, s, 2);
        const i32 runEnd = PlayedRunFromAceEnd();
        const bool ace = top == kAce;
        if (!ace && !(runEnd > 0 && top == runEnd - 1)) continue;
        if (second == 0 || second != top - (ace ? 3 : 2)) continue;
        if (HeldCount(CurSeat, s) != 1) continue;
        if (!ace && RankOf(CurSeat, s, 1) != second - 1) continue;
        ChosenSuit = s;
        FinesseSuit = s;
        return true;
    }
    return false;
}

bool FindKingFinesseLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (CombinedSuitLen() < 10 || RankOf(partner, s, 1) != kAce || RankAccountedForInSuit(s, kKing)) continue;
        const i32 p2 = RankOf(partner, s, 2);
        const bool fresh =
            PlayedRankOf(s, 1) == 0 && (p2 >= kJack || (p2 == kTen && RankOf(CurSeat, s, 1) >= kTen));
        const bool rhoOut = PlayedRankOf(s, 3) != 0 && RhoOutOfSuit();
        if (!fresh && !rhoOut) continue;
        ChosenSuit = s;
        FinesseSuit = s;
        return true;
    }
    return false;
}

bool PlanFinesseBelowMaster()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == t) continue;
        CurSuit = s;
        const i32 mine = RankOf(CurSeat, s, 1);
        if (!HasMasterCard() || (HeldCount(partner, s) < 3 && RankOf(partner, t, 1) == 0) || !RhoOutOfSuit() ||
            LhoOutOfSuit() || RankOf(partner, s, 1) != mine - 2 || HeldCount(CurSeat, s) < 2 ||
            HeldCount(partner, s) < 2 || RankAccountedFor(mine - 1))
            continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

bool FindShortSuitToPartnerAKQ()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 5 || HeldCount(CurSeat, s) == 0 || RankOf(partner, s, 3) != kQueen) continue;
        if (!FindWeakSideSuit()) return false;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAceWithSmallCardsSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (PlayedRankOf(s, 6) != 0) continue;
        const bool partnersAce = RankOf(partner, s, 1) == kAce && RankOf(partner, s, 2) <= kNine &&
                                 HeldCount(CurSeat, s) >= 2 && RankOf(CurSeat, s, 1) <= kNine;
        const bool myAce = RankOf(CurSeat, s, 1) == kAce && RankOf(CurSeat, s, 2) != 0 &&
                           RankOf(CurSeat, s, 2) <= kNine && HeldCount(partner, s) >= 2 && RankOf(partner, s, 1) <= kNine;
        if (partnersAce || myAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindTwoWinnersOverPartnerSingleton()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!HasMasterCard() || CombinedSuitLen() >= 6 || !HasTwoTopWinners() || HeldCount(partner, s) != 1 ||
            PartnerTopIsWinner(false) || OppOutOfCurSuit())
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
