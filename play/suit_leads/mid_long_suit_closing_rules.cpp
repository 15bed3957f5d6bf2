// The closing rules of the mid-play cascade's first group: the card of the
// strong suit when it is the suit to finesse late, partner's long suit
// planned when the leader is out of trumps, a lead toward partner's void, a
// trump before partner's long suit, dummy's last long suit, the long suit
// cashed late; otherwise the suit that won the trick stays current.
#include "core/play_state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/mid_group_blocks.h"
#include "play/suit_leads/singleton_ruff_rules.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace mid_block;

// Late in the hand with the strong suit fresh and the suit to finesse
// toward partner: the card-in-suit rules reconsider the lead, even one
// already chosen.
bool StrongSuitFinesseCard(bool& Done, Fact& f)
{
    if (!BelowSlamContract() || f.StrongSuit <= 0 || PlayedAtLeast(f.StrongSuit, 1) || f.CardsPlayed <= 5) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit != f.StrongSuit) return false;
    LeadCdInSuitRules(Done);
    return true;
}

// The leader out of trumps beside partner's trumps and one long side suit
// the leader holds, nothing else to cash: partner's suit planned.
bool PartnersLongSuitPlanned(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed >= 7 || OwnRank(f.Trumps, 1) != 0) return false;
    i32 suit = 0;
    if (!PartnerTrumpsAndOneSuit(suit)) return false;
    ChosenSuit = suit;
    if (!IsChosenSuitSideLong() || OwnRank(suit, 1) == 0 || FindSuitToCash(suit) != 0 || OppsHoldTopTrump()) return false;
    PlanSuits[0] = suit;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// Partner holds trumps and is void in a side suit nobody has shown out of.
bool TowardPartnersVoid(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed >= 7 || PartnerCard(f, f.Trumps, 1) == 0) return false;
    if (!FindSideSuitPartnerVoid() || OppOutOfSuitOf(ChosenSuit)) return false;
    LeadTowardPartnerVoidRule(Done);
    return true;
}

// One trump out, partner with trumps and a long marked suit under the
// leader's top honour, its queen out: a trump first, the suit noted for
// the leader.
bool TrumpBeforePartnersLongSuit(bool& Done, Fact& f)
{
    if (Done || !EitherHandTrumpsAndOneSideSuit() || !IsChosenSuitSideLong()) return false;
    i32 c = 0;
    if (!PartnerTrumpsAndOneSuit(c)) return false;
    ChosenSuit = c;
    if (!OwnHoldsAtLeast(c, 3) || OwnRank(c, 1) < kKing || !PartnerHoldsAtLeast(c, 4) || PartnerCard(f, c, 3) < kTen)
        return false;
    if (!OppsHoldTrumpCount(1) || RankAccountedForInChosen(kQueen)) return false;
    SuitSeatNote.Suit = c;
    SuitSeatNote.Seat = CurSeat;
    PlanLeadF = true;
    CurSuit = f.Trumps;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

// Dummy down to its long suit late, one trump out below partner's: dummy's
// low card under partner's top card there.
bool DummysLastLongSuit(bool& Done, Fact& f)
{
    if (Done || !BelowSlamContract() || f.StrongSuit <= 0 || f.CardsPlayed <= 5 || SideTrumpLen <= 8 || SolidTrumps) return false;
    if (f.DeclarerF || !HoldsOnlyOneSuit()) return false;
    const i32 c = ChosenSuit;
    if (c == f.Trumps || c != DummyShape.LongSuit || !PartnerHoldsAtLeast(c, 2)) return false;
    if (OwnRank(c, 6) != kEight || OwnRank(c, 6) >= PartnerCard(f, c, 1)) return false;
    if (!OppsHoldTrumpCount(1) || !HoldsTopTrump(true) || !ChooseLowestCd()) return false;
    Done = true;
    PlanRecFlag = true;
    return true;
}

// Past the sixth trick: the long suit cashed and recorded.
bool CashLongSuitLate(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed <= 6) return false;
    CashLongSuitAndRecord(Done);
    return true;
}

constexpr RuleFn<Fact> kClosingRules[] = {StrongSuitFinesseCard, PartnersLongSuitPlanned, TowardPartnersVoid,
                                          TrumpBeforePartnersLongSuit, DummysLastLongSuit, CashLongSuitLate};

} // namespace

MidStep MidLongSuitClosingRules(bool& Done, const TMidLeadFacts& f)
{
    // Nothing acted: the suit that won the trick is current for the later groups.
    if (!FirstThatFires(kClosingRules, Done, f)) CurSuit = f.PrevWinSuit;
    return MidStep::Next;
}

} // namespace kestrix
