
#include <algorithm>

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/find_suit_top_established.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/notrump/entries.h"

namespace kestrix {

namespace {

// Low or top from the second suit toward partner's sure winner there: the
// low-or-top choice when partner's second card is two ranks below its top,
// else the top card when partner's top is two ranks above ours.
void TowardPartnersWinnerInTheSecondSuit(i32 s, bool& Done)
{
    const i32 p = PartnerOf(CurSeat);
    const i32 his = RankOf(p, s, 1);
    if (RankOf(p, s, 2) == his - 2 && ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    if (his == RankOf(CurSeat, s, 1) + 2) {
        ChosenSuit = s;
        ChooseTopCd(Done);
    }
}

// The plan suit is a side suit partner holds and the leader is void in,
// and the leader keeps a trump to ruff it.
bool VoidInPartnersPlanSuitWithTrumps()
{
    const i32 plan = PlanSuits[0], t = DealState.TrumpSuit, p = PartnerOf(CurSeat);
    return IsSuit(plan) && plan != t && !HoldsAtLeast(CurSeat, plan, 1) && HoldsAtLeast(p, plan, 1) &&
           HoldsAtLeast(CurSeat, t, 1);
}

void CashASingletonMaster(bool& Done)
{
    if (!FindMasterSingletonNoEntry()) return;
    ChooseTopCd(Done);
}

// Low toward partner's singleton winner when the leader's top card there
// stands level with partner's or with its own second card.
void LowTowardPartnersSingletonWinner(bool& Done)
{
    if (!LastPartnerSideSingleton(CurSeat)) return;
    const i32 g = ChosenSuit, p = PartnerOf(CurSeat);
    const i32 mine = RankOf(CurSeat, g, 1), his = RankOf(p, g, 1);
    if (CombinedSuitLenOf(g) < 6 || mine == 0 || HasTwoTopWinnersInChosenSuit()) return;
    const bool levelWithPartner = AreRanksEquivalentIn(std::max(mine, his), std::min(mine, his), g);
    const bool levelWithSecond = HoldsAtLeast(CurSeat, g, 2) && AreRanksEquivalentIn(mine, RankOf(CurSeat, g, 2), g);
    if (!(levelWithPartner || levelWithSecond) || !PartnerTopIsWinner(true)) return;
    if (ChooseLowestCd()) Done = true;
}

// A suit whose top card has become a winner, ours or partner's: the top
// card when ours is the master, else a low card to partner's.
void LeadTheEstablishedSuit(bool& Done)
{
    if (!FindSuitTopEstablished(false)) return;
    if (HasMasterIn(ChosenSuit)) ChooseTopCd(Done);
    else if (ChooseLowestCd()) Done = true;
}

} // namespace

void SecondFiveCardSuitRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    CursorScope keep(CurSuit);
    const i32 s = LetterToSuit(SecondFiveCardSuit());
    if (IsSuit(s)) {
        CurSuit = s;
        const bool sideLong = IsCurSuitSideLong();
        if (!sideLong && PartnerTopIsWinner(false)) TowardPartnersWinnerInTheSecondSuit(s, Done);
        else if (sideLong && PartnerTopIsWinner(false) && VoidInPartnersPlanSuitWithTrumps() &&
                 ChooseLowOrTopCd() != 0)
            Done = true;
    }
    // The cashing and establishing tests tried next are the notrump play's
    // own: a singleton master with no other way to partner, and a suit
    // whose top card has become a winner.
    if (!Done) CashASingletonMaster(Done);
    if (!Done) LowTowardPartnersSingletonWinner(Done);
    if (!Done) LeadTheEstablishedSuit(Done);
}

} // namespace kestrix
