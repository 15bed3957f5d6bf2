// The long-fit rule of the leads toward partner's winners: with partner
// down to trumps and one side suit, the side's long fit is set up from the
// touching honours, ruffed from a singleton master, finessed toward
// partner or handed to the common last step; at a small slam after
// Stayman the last trick's singleton may be cashed first.
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_long_fit_toward_partner.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using lead_terms::His;
using lead_terms::Mine;

// A finesse toward partner found in ChosenSuit (CurSuit on it), away from
// the last trick's suit.
bool FinesseInChosenSuit(Fact& f)
{
    return FindFinesseTowardPartner(false) && CurSuit == ChosenSuit && CurSuit != f.PrevWinSuit;
}

// The leader's touching honours under partner's second card, partner the
// shorter hand with three or more: the top card.
bool TopOfTouchingHonours(bool& Done, Fact& f)
{
    const i32 s = CurSuit;
    const bool marked = IsCurSuitSideLong() || (!RankAccountedFor(kKing) && RankAccountedFor(kTen) && RankAccountedFor(kNine));
    if (!marked || His(s, 2) != Mine(s, 1) + 1 || Mine(s, 2) == 0 || Mine(s, 2) != Mine(s, 1) - 1) return false;
    if (!HoldsAtLeast(f.Partner, s, 3) || !PartnerShorterInSuit()) return false;
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// A singleton master to ruff opposite partner's void: its low card.
bool SingletonMasterToRuff(bool& Done, Fact&)
{
    if (!OwnHoldsAtLeast(LongFitSuit, 1) || !FindSingletonMasterToRuff(CurSuit) || !ChooseLowestCd()) return false;
    Done = true;
    LdToPartnerF = false;
    return true;
}

// The suit the last trick's winner memo names: the common last step.
bool MemoSuitToLastStep(bool& Done, Fact&)
{
    if (!IsSuit(ChosenSuit) || (WinnerMemo.Suit != ChosenSuit && PrevWinnerMemo.Suit != ChosenSuit)) return false;
    MoreExtraLdRules(Done);
    return true;
}

// A small slam after Stayman, two more tricks to lose, a finesse toward
// partner and the leader's singleton of the last trick's suit that partner
// is void in: the shared ground of cashing that singleton.
bool SlamSingletonSetting(Fact& f)
{
    const i32 w = f.PrevWinSuit;
    if (ContractLevelChar() != '6' || f.CardsPlayed <= 6 || !FinesseInChosenSuit(f) || !OppsDefeatWith(2, false))
        return false;
    return HoldsExactly(CurSeat, w, 1) && !HoldsAtLeast(f.Partner, w, 1);
}

// The left-hand opponent already out of it: cash the singleton.
bool CashSingletonLhoOut(bool& Done, Fact& f)
{
    const i32 w = f.PrevWinSuit;
    if (!SlamSingletonSetting(f) || !LhoOutOfSuitOf(w) || !SideUsedStayman()) return false;
    ChosenSuit = w;
    LdToPartnerF = false;
    return DecideHeldTop(Done);
}

// The right-hand opponent out of it instead, partner with trumps: cash the
// singleton and keep the finesse suit as partner's plan.
bool CashSingletonPlanKept(bool& Done, Fact& f)
{
    const i32 w = f.PrevWinSuit;
    if (!SlamSingletonSetting(f) || !HoldsAtLeast(f.Partner, f.Trumps, 1) || LhoOutOfSuitOf(w)) return false;
    if (!OppOutOfSuitOf(w) || !SideUsedStayman()) return false;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    ChosenSuit = w;
    LdToPartnerF = false;
    return DecideHeldTop(Done);
}

// A master of the leader's in a third suit: its top card.
bool MasterElsewhere(bool& Done, Fact&)
{
    i32 other = 0;
    if (!PartnerTrumpsAndOneSuit(other) || !HasMasterInOtherSideSuit(false, true)) return false;
    if (ChosenSuit == CurSuit || ChosenSuit == other) return false;
    return DecideHeldTop(Done);
}

// The notrump opener's shown points with two more pass the top of the
// opponents' range.
bool NotrumpOpenerOverRange(Fact& f)
{
    const i32 shown = PointsShownBy(f.OppBid.By) + 2;
    return (IsEnemyConvOn("T15_17") && shown > 17) || (IsEnemyConvOn("T16_18") && shown > 18) ||
           (IsEnemyConvOn("T12_14") && shown > 14);
}

// The jack through a 1NT opener who has shown too much to hold the queen:
// the finesse suit led from the top.
bool JackThroughNotrumpOpener(bool& Done, Fact& f)
{
    const i32 s = CurSuit;
    if (FinesseSuit != s || His(s, 1) < kKing || Mine(s, 1) != kJack || RankAccountedFor(kQueen)) return false;
    if (!ChooseLongSuitToSetUp() || ChosenSuit != s || f.OppBid.Level != '1' || f.OppBid.Strain != 't') return false;
    if (!NotrumpOpenerOverRange(f)) return false;
    return lead_terms::DecideIf(Done, ChooseTopCard(true) != 0);
}

// Late, the leader down to two side suits and void in the last trick's
// suit partner still holds: the top card of the finesse suit.
bool FinesseFromTwoSuiter(bool& Done, Fact& f)
{
    const i32 w = f.PrevWinSuit;
    i32 a = 0, b = 0;
    if (!f.TrumpsKnown || f.CardsPlayed < 7 || !FindTwoSuitsHeld(a, b) || OwnHoldsAtLeast(f.Trumps, 1)) return false;
    if ((ChosenSuit != a && ChosenSuit != b) || PlayedAtLeast(CurSuit, 2) || !FinesseInChosenSuit(f)) return false;
    if (!OppsDefeatWith(1, false) || OwnHoldsAtLeast(w, 1) || !HoldsAtLeast(f.Partner, w, 1)) return false;
    if (!lead_terms::DecideIf(Done, ChooseTopCard(true) != 0)) return false;
    FinesseSuit = CurSuit;
    return true;
}

// Below a slam, the finesse with a trick to spare: the common last step,
// the finesse suit noted.
bool FinesseToLastStep(bool& Done, Fact& f)
{
    const i32 w = f.PrevWinSuit;
    if (!BelowSlamContract() || !f.TrumpsKnown || !FinesseInChosenSuit(f) || TrickMargin <= 0) return false;
    if (!OppsDefeatWith(1, false)) return false;
    const bool bothVoid = !OwnHoldsAtLeast(w, 1) && !HoldsAtLeast(f.Partner, w, 1);
    i32 other = 0;
    if (!bothVoid && !(PartnerTrumpsAndOneSuit(other) && other == CurSuit && EitherHandTrumpsAndOneSideSuit() &&
                       ChosenSuit == other))
        return false;
    MoreExtraLdRules(Done);
    FinesseSuit = CurSuit;
    return true;
}

bool LowestOfTheSuit(bool& Done, Fact&) { return LowestOfCurSuit(Done); }

constexpr RuleFn<Fact> kSteps[] = {
    TopOfTouchingHonours, SingletonMasterToRuff,    MemoSuitToLastStep,   CashSingletonLhoOut,
    CashSingletonPlanKept, MasterElsewhere,         JackThroughNotrumpOpener, FinesseFromTwoSuiter,
    FinesseToLastStep,    LowestOfTheSuit,
};

// Partner's K-J second and third in the long fit under the leader's jack
// or less, the queen not gone.
bool PartnerKingJackInLongFit()
{
    const i32 l = LongFitSuit;
    return His(l, 2) == kKing && His(l, 3) == kJack && PlayedRankOf(l, 1) != kQueen && Mine(l, 1) <= kJack;
}

} // namespace

bool MidLongFitTowardPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = LongFitSuit;
    if (Done || Prefs.Basic != 0 || !IsSuit(l) || !f.TrumpsKnown || ChooseCashingSuit(false)) return false;
    if (!HasTrumpsAndOneSideSuit(true)) return false;
    if (!(FindFinesseTowardPartner(false) && CurSuit != t) && !PartnerKingJackInLongFit()) return false;
    if (l == t) return false;
    CurSuit = l;
    // Left set unless a cash or ruff below clears it.
    LdToPartnerF = true;
    FirstThatFires(kSteps, Done, f);
    return true;
}

} // namespace kestrix
