// Two tests of partner's cards beside the leader's: partner's card just
// below the leader's chosen card, and partner's master suit that, run out,
// makes the contract.
#include <algorithm>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// Partner's cards of a suit above every card the opponents still hold.
i32 RunningWinners(i32 seat, i32 suit)
{
    const i32 oppTop = std::max(RankOf(LhoOf(seat), suit, 1), RankOf(RhoOf(seat), suit, 1));
    i32 n = 0;
    while (n < 13 && RankOf(seat, suit, n + 1) > oppTop) ++n;
    return n;
}

} // namespace

bool PartnerCardJustBelowChosenCard()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13) return false;
    const i32 mine = RankOf(CurSeat, ChosenSuit, ChosenCardIdx);
    const i32 theirs = RankOf(PartnerOf(CurSeat), ChosenSuit, ChosenCardIdx);
    return mine != 0 && theirs != 0 && theirs == mine - 1;
}

bool FindPartnerMasterSuitToRun()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 leader = CurSeat;
    const i32 trump = DealState.TrumpSuit;
    CursorScope keep(CurSuit, CurSeat);
    CurSeat = PartnerOf(leader);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HasMasterCard() || !PartnerMatchesLength()) continue;
        bool reach = HeldCount(leader, s) > 0;
        if (!reach && IsSuit(trump) && HeldCount(CurSeat, trump) > 0) {
            CursorScope keepChosen(ChosenSuit);
            reach = FindVoidSideSuit() && HeldCount(leader, ChosenSuit) > 0;
        }
        if (!reach || !MakesContractWith(RunningWinners(CurSeat, s))) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
