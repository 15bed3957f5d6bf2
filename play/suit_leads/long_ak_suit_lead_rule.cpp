// The lead from the side's long A-K suit when the opening lead's suit is a
// side suit one hand is void in and the side holds the jack and ten of
// trumps: the long suit becomes the plan and is led (the top card, or low
// toward partner's shorter honours), or, in one position, low from the
// leader's suit where partner is void and its jack waits over the king.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// The opening lead's suit is a side suit the leader is void in with
// partner holding three, or partner is void in with the leader holding
// three, and the side has no master there; then the long A-K suit without
// the queen is ChosenSuit.
bool OpeningSuitVoidBesideLongAKSuit()
{
    if (!FindVoidSideSuit() && !FindSideSuitPartnerVoid()) return false;
    const i32 v = ChosenSuit;
    CurSuit = v;
    if (v != OpeningLd.Suit || SideHasMasterCard()) return false;
    const bool lengthOpposite = (FindVoidSideSuit() && CurPartnerRank(v, 3) != 0) ||
                                (FindSideSuitPartnerVoid() && OwnRank(v, 3) != 0);
    return lengthOpposite && FindLongSuitSideAKNoQ();
}

// The leader's singleton of the long suit under partner's ace, and the
// suit it entered this lead with is partner's void, three or more to the
// jack second after the ace has gone, the king out. Else the suit then in
// ChosenSuit (the long suit, or the void suit when the test fails late)
// becomes the active plan.
bool LowFromJackOverKing(i32 entrySuit)
{
    const i32 longSuit = ChosenSuit;
    const bool special = HoldsExactly(CurSeat, longSuit, 1) && CurPartnerRank(longSuit, 1) == kAce &&
                         FindSideSuitPartnerVoid() && OwnRank(ChosenSuit, 3) != 0 && ChosenSuit == entrySuit &&
                         OwnRank(ChosenSuit, 2) == kJack && PlayedRankOf(ChosenSuit, 1) == kAce &&
                         !RankAccountedForInChosen(kKing);
    if (!special) {
        PlanSuits[0] = ChosenSuit;
        PlanHoldF = false;
        PlanActiveF = true;
    }
    return special;
}

} // namespace

bool LongAKSuitLeadRule(bool& Done)
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 entrySuit = CurSuit;
    // The cursor comes back to the caller's suit on every way out.
    CursorScope keep(CurSuit);
    CurSuit = TrumpSuitNow();
    if (!RankAccountedFor(kJack) || !RankAccountedFor(kTen)) return false;
    if (!OpeningSuitVoidBesideLongAKSuit()) return false;
    const bool special = LowFromJackOverKing(entrySuit);
    CurSuit = ChosenSuit;
    if (special && DecideLowestCard(Done)) return Done;
    if (PartnerShorterInSuit() && CurPartnerRankInCurSuit(1) >= kKing && DecideLowestCard(Done)) return Done;
    // The top card only when the leader holds the suit: no card is named
    // from an empty slot.
    DecideHeldTop(Done);
    return Done;
}

} // namespace kestrix
