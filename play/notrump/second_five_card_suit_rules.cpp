
#include <algorithm>

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/notrump/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/notrump/singleton_is_partner_only_entry.h"
#include "play/predicates/dummy_reversal_finders.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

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
    // Only from a suit the leader holds: no card from an empty slot.
    if (RankOf(CurSeat, s, 1) != 0 && his == RankOf(CurSeat, s, 1) + 2) {
        ChosenSuit = s;
        ChooseTopCd(Done);
    }
}

// The plan suit is the side suit the leader is void in (the first such),
// partner holds it, and the leader keeps a trump to ruff it.
bool VoidInPartnersPlanSuitWithTrumps()
{
    const i32 plan = PlanSuits[0], t = DealState.TrumpSuit, p = PartnerOf(CurSeat);
    const i32 before = ChosenSuit;
    const bool found = FindVoidSideSuit() && ChosenSuit == plan;
    ChosenSuit = before;
    return found && IsSuit(plan) && HoldsAtLeast(p, plan, 1) && IsSuit(t) && HoldsAtLeast(CurSeat, t, 1);
}

// The singleton that is the only way to partner: its top card.
void CashSingletonToPartner(bool& Done)
{
    if (!SingletonIsPartnerOnlyEntry()) return;
    ChooseTopCd(Done);
}

// Low toward partner's singleton winner when the leader's top card there
// stands level with partner's.
void LowTowardPartnersSingletonWinner(bool& Done)
{
    if (!LastPartnerSideSingleton(CurSeat)) return;
    const i32 g = ChosenSuit, p = PartnerOf(CurSeat);
    const i32 mine = RankOf(CurSeat, g, 1), his = RankOf(p, g, 1);
    if (CombinedChosenSuitLen() < 6 || mine == 0 || HasTwoTopWinnersInChosenSuit()) return;
    if (!AreRanksEquivalentIn(his, mine, g) && !AreRanksEquivalentIn(mine, his, g)) return;
    if (!PartnerTopIsWinner(true)) return;
    if (ChooseLowestCd()) Done = true;
}

// A long fit headed by the side's ace becomes the plan: the top card when
// the leader holds the master, else a low card.
void LeadTheLongFitWithAce(bool& Done)
{
    if (!PlanLongFitSuitWithAce()) return;
    CurSuit = ChosenSuit;
    if (HasMasterCard())
        ChooseTopCd(Done);
    else if (ChooseLowestCd())
        Done = true;
}

} // namespace

void SecondFiveCardSuitRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    const i32 s = LetterToSuit(SecondFiveCardSuit());
    // Without a second five-card suit there is no suit for the first two
    // tests: they are passed over.
    if (IsSuit(s)) {
        CurSuit = s;
        const bool sideLong = IsCurSuitSideLong();
        if (!sideLong && PartnerTopIsWinner(false)) {
            TowardPartnersWinnerInTheSecondSuit(s, Done);
            if (!Done) CurSuit = entry;
        } else if (sideLong && PartnerTopIsWinner(false) && VoidInPartnersPlanSuitWithTrumps() &&
                   ChooseLowOrTopCd() != 0) {
            Done = true;
        }
    }
    if (!Done) CashSingletonToPartner(Done);
    if (!Done) LowTowardPartnersSingletonWinner(Done);
    if (!Done) LeadTheLongFitWithAce(Done);
}

} // namespace kestrix
