// The declaring side's trump-plan leads for tricks 2 to 6: the values taken
// on entry, the trump finesse through the right-hand opponent, and the
// order of the rule groups.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/trump_plan_frame.h"

namespace kestrix {

// With the king or ace of trumps gone, eight trumps headed by partner's
// king or ace over the jack (or tens in both hands), the queen out and the
// right-hand opponent out of trumps: a low trump to finesse.
void TrumpFinesseThroughRho(bool& Done, TTrumpPlanFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || f.AllTrumpsKnown || PlayedRankOf(t, 1) < kKing || OwnRank(t, 1) == 0) return;
    const i32 p1 = PartnerRankIn(f, t, 1), p2 = PartnerRankIn(f, t, 2);
    if (p2 != kJack && !(OwnRank(t, 1) >= kTen && p2 >= kTen)) return;
    if (p1 < kKing || SideTrumpLen != 8) return;
    CurSuit = t;
    if (RhoOutOfSuit() && !RankAccountedFor(kQueen) && ChooseLowestCard(true) != 0) {
        FinesseSuit = t;
        Done = true;
        return;
    }
    CurSuit = f.RestoreSuit;
}

bool LongFitSuitReady(TTrumpPlanFacts& f)
{
    f.RestoreSuit = CurSuit;
    CurSuit = LongFitSuit;
    const bool ready = IsSuit(LongFitSuit) && SideDealtTopHonours(LongFitSuit, false) && RankAccountedFor(kJack) &&
                       RankAccountedFor(kTen) && CombinedSuitLen() >= 8 && PartnerHoldsAtLeast(LongFitSuit, 5);
    CurSuit = f.RestoreSuit;
    return ready;
}

TTrumpPlanFacts TakeTrumpPlanFacts()
{
    TTrumpPlanFacts f;
    f.Trumps = DealState.TrumpSuit;
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.Partner = PartnerSeat();
    f.RestoreSuit = CurSuit = LeadCard.Suit;
    SideFirstBid(f.SideBid);
    f.AllTrumpsKnown = TrumpsAllAccounted();
    return f;
}

void TrumpPlanLeadRules(bool& Done)
{
    TTrumpPlanFacts f = TakeTrumpPlanFacts();
    TrumpFinesseThroughRho(Done, f);
    if (!TrumpPlanPartnerVoidRules(Done, f)) TrumpPlanBareAceRules(Done, f);
    TrumpPlanMiddleRules(Done, f);
    TrumpPlanSlamRules(Done, f);
}

} // namespace kestrix
