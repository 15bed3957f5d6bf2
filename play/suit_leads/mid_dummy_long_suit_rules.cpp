// The mid-play cascade's rules around dummy's long suit: a ruff with one way
// across, a low trump beside dummy's long suit, partner's singleton of the
// opening lead under the leader's ace, partner's void early on, low leads to
// partner's entries, and the gate of the declaring side's long-suit block.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_and_split_honour_finders.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/mid_group_blocks.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace mid_block;

// Low trumps in the first tricks, the trumps the side's long suit: the top
// card of a side suit to ruff in partner's hand, with one way across.
bool RuffSuitWithOneEntry(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed >= 5 || CurSuit != f.Trumps || OwnRank(f.Trumps, 1) > kNine) return false;
    if (SideTrumpLen <= 7 || !IsTrumpSideLongSuit() || !FindRuffSuitOneEntry()) return false;
    return DecideHeldTop(Done);
}

// Seven solid trumps with dummy's 9-x doubleton and the jack out, dummy's
// long suit the side's and its only master: a trump, the trumps held as
// the plan.
bool TrumpBesideDummysLongSuit(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (Done || !PartnerIsTheDummy() || l == 0 || LongestSideLongSuit(true) != l) return false;
    if (!SideDealtTopHonours(l, false) || OppOutOfTrumps() || SideTrumpLen != 7 || !SolidTrumps) return false;
    if (FindDummyMasterSuit(l) != 0 || OneMoreTrickDefeats() || !DummyNineDoubletonTrumpJackOut()) return false;
    CurSuit = f.Trumps;
    PlanSuits[0] = f.Trumps;
    PlanHoldF = true;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

// Nine trumps with the top ones gone and the leader's last trump an honour,
// partner holding a low singleton of the opening lead's suit: the ace of a
// suit partner holds a singleton of, partner to ruff the opening suit.
bool AceTowardPartnersSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, o = OpeningLd.Suit;
    if (Done || f.StrongSuit <= 0 || SideTrumpLen != 9 || PlayedRankOf(t, 1) < kKing) return false;
    if (!HoldsExactly(CurSeat, t, 1) || OwnRank(t, 1) < kKing) return false;
    if (!IsSuit(o) || !HoldsExactly(f.Partner, o, 1) || PartnerCard(f, o, 1) >= kQueen) return false;
    if (OppOutOfTrumps() || !IsTrumpSideLongSuit() || !AceOppPartnerSingleton()) return false;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclSuit = o;
    return true;
}

constexpr RuleFn<Fact> kDummyLongSuitRules[] = {RuffSuitWithOneEntry, TrumpBesideDummysLongSuit,
                                                AceTowardPartnersSingleton};

// Eight trumps at the first trick with the leader dealt the queen third,
// partner as long as the leader in the side's long suit: a low card of
// partner's void suit, the ruff planned from the leader's hand. True when
// it decided (the rest of the first group's chains are then passed over).
bool LowInPartnersVoidFirstTrick(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !BelowSlamContract() || SideTrumpLen != 8 || f.CardsPlayed != 1 || DealtRankOf(t, 3) != kQueen)
        return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0 || DealtRankOf(l, 1) < kJack || !PartnerHoldsAtLeast(t, 2) || LongFitSuit == t) return false;
    if (!PartnerMatchesLengthIn(l) || !FindSideSuitPartnerVoid() || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
    return true;
}

// K-J second and third with eight trumps, four gone: a low card to
// partner's entry.
bool LowToPartnersEntryKingJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !BelowSlamContract() || SideTrumpLen != 8 || !PlayedAtLeast(t, 4)) return false;
    if (OwnRank(t, 2) != kKing || OwnRank(t, 3) != kJack || SolidTrumps || !PartnerHoldsAtLeast(t, 2)) return false;
    if (!FindPartnerEntry(false) || !DecideLowestCard(Done)) return false;
    PlanHoldF = true;
    return true;
}

// Solid trumps, partner's ace doubleton with the ten or higher in a fresh
// long suit of the side whose king is out: the leader's low card of it
// toward the ace, the suit planned from partner's hand.
bool LowToPartnersAceDoubleton(bool& Done, Fact& f)
{
    if (Done || !SolidTrumps || !PartnerAceOppKingInLongSuit()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || !HoldsExactly(f.Partner, s, 2) || PartnerCard(f, s, 2) < kTen) return false;
    if (!DecideLowestCard(Done)) return false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// The ace of trumps over partner's Q-9 or better with a long side suit,
// the right-hand opponent's 1NT-level start: a trump, to finesse.
bool TrumpFinesseAfterRhoNotrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !BelowSlamContract() || SideTrumpLen != 8 || SolidTrumps || LongestSideLongSuit(true) == 0) return false;
    if (OppOutOfTrumps() || OwnRank(t, 1) != kAce || PartnerCard(f, t, 1) != kQueen || PartnerCard(f, t, 2) < kNine)
        return false;
    if (PlayedAtLeast(t, 2) || PlayedRankOf(t, 1) >= kNine || !OppFirstBidByRHO() || f.OppBid.Strain != 't') return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() != 0) Done = true;
    FinesseSuit = t;
    return true;
}

constexpr RuleFn<Fact> kPartnerEntryRules[] = {LowToPartnersEntryKingJack, LowToPartnersAceDoubleton,
                                               TrumpFinesseAfterRhoNotrump};

// The long-suit block is entered with a long side suit the leader holds,
// nobody out of trumps, and the side's top trump unbeaten.
bool LongSuitBlockOpens(bool Done)
{
    return !Done && LongestSideLongSuit(true) != 0 && !OppOutOfTrumps() && !OppsHoldTopTrump();
}

} // namespace

MidStep MidDummyLongSuitRules(bool& Done, const TMidLeadFacts& f)
{
    if (FirstThatFires(kDummyLongSuitRules, Done, f)) return MidStep::Next;
    // The closing rules of the first group follow whichever way this ends.
    if (LowInPartnersVoidFirstTrick(Done, f)) return MidStep::Next;
    if (FirstThatFires(kPartnerEntryRules, Done, f) || !LongSuitBlockOpens(Done)) return MidStep::Next;
    if (!LongSuitBlockFirstRules(Done, f)) LongSuitBlockGameSlamRules(Done, f);
    LongSuitBlockLastRule(Done, f);
    return MidStep::Next;
}

} // namespace kestrix
