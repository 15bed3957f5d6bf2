// The mid-play cascade's closing rules, tried in order while the lead is
// undecided: a low card toward an honour one card longer with a trick to
// spare, the ace of an A-K-J suit at game with the opponents' top trump
// the last one, the trump lead by the hands' lengths with three high
// trumps, and a low-or-top trump at a small slam with solid trumps.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_lead_by_length.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "play/suit_leads/mid_play_small_finders.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using lead_terms::HeHolds;
using lead_terms::His;

// Tricks to spare, a trump current early: a low card of the suit one card
// longer in one hand, beside the leader's singleton honour short of the
// master.
void LowTowardTheLongerHonours(bool& Done, Fact& f)
{
    if (Done || TrickMargin <= 0 || CurSuit != f.Trumps || f.CardsPlayed >= 5 || f.TrumpsKnown) return;
    if (!FindSingletonHonourNoMaster() || !FindOneLongerHonourSuit()) return;
    CurSuit = ChosenSuit;
    if (ChooseLowestCard(true) != 0) Done = true;
}

// At game with the opponents' top trump their last one: the ace of an
// untouched A-K-J suit opposite partner's shortness.
void AceKingJackAtGame(bool& Done, Fact& f)
{
    if (Done || !IsGameReached() || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || !HeHolds(f.Trumps, 1)) return;
    if (!BelowSlamContract() || SideTrumpLen <= 7 || PlanActiveF || !FindAKJSuitPartnerShort()) return;
    Done = true;
}

// At game with trumps out and three high trumps on the side (noted once
// found), no side-suit plan under way: the trump lead by length.
void TrumpLeadByLengthAtGame(bool& Done, Fact& f)
{
    if (Done || !IsGameReached() || f.TrumpsKnown || OwnRank(f.Trumps, 1) == 0) return;
    if (!ThreeHighTrumpsF && !(BelowSlamContract() && SideTrumpLen > 7 && ThreeHighTrumpsLeft())) return;
    if (PlanActiveF && PlanSuits[0] != 0 && PlanSuits[0] != f.Trumps) return;
    TrumpLeadByLengthRules(Done);
}

// A small slam on solid trumps, two rounds gone with the top ones, partner
// with a long suit headed by the king to come: a low or top trump.
void SlamTrumpBeforePartnersSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || CurSuit != t || !SmallSlamContract() || SideTrumpLen <= 8 || !SolidTrumps || OwnRank(t, 1) == 0) return;
    if (SideTrumpHonourCount() >= 5 || OwnRank(t, HeldCount(CurSeat, t)) >= His(t, 1)) return;
    if (!PlayedAtLeast(t, 4) || PlayedRankOf(t, 1) < kKing || !PartnerKingLongSuitPlan()) return;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

} // namespace

void MidClosingRules(bool& Done, Fact& f)
{
    LowTowardTheLongerHonours(Done, f);
    AceKingJackAtGame(Done, f);
    TrumpLeadByLengthAtGame(Done, f);
    SlamTrumpBeforePartnersSuit(Done, f);
}

} // namespace kestrix
