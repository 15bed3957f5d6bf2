// The card in ChosenSuit by the honours both hands hold there: the top
// card to unblock or cash, a low card toward partner, and the special lines
// of a small slam's finesse position and a grand slam's unblock.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using lead_terms::His;
using lead_terms::Mine;

// The two tops are equivalent: every card between them is accounted for.
// The equivalence test takes the higher rank first.
bool TopsEquivalent(i32 s)
{
    const i32 a = Mine(s, 1), b = His(s, 1);
    return a != 0 && b != 0 && AreRanksEquivalent(a > b ? a : b, a > b ? b : a);
}

// A small slam, the leader's ten second under a top honour opposite
// partner's, the queen and jack both out and nothing of the suit gone.
bool SmallSlamFinessePosition(i32 s)
{
    if (ContractLevelChar() != '6' || Mine(s, 2) != kTen || !IsAceOrKing(His(s, 1)) || !IsAceOrKing(Mine(s, 1))) return false;
    if (!OwnHoldsAtLeast(s, 3) || !HoldsAtLeast(PartnerSeat(), s, 2) || PlayedAtLeast(s, 1)) return false;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kJack) || !TrumpsAllAccounted()) return false;
    return !OppsDefeatWith(1, false) && PartnerLacksMasterOutside(s, false);
}

// Partner's top two touch, or the two tops are equivalent with the leader
// able to keep the lead moving.
bool TopCardLeads(i32 s)
{
    const i32 p1 = His(s, 1), p2 = His(s, 2), c1 = Mine(s, 1);
    if (p2 != 0 && p2 == p1 - 1) return true;
    const bool level = (p1 != 0 && p1 == c1 - 1) || (TopsEquivalent(s) && PartnerLetter() == DummyLetter);
    if (!level || !OwnHoldsAtLeast(s, 2)) return false;
    if (!HasMasterCard() && !PartnerTopIsWinner(false)) return false;
    return TopsEquivalent(s) && HoldsAtLeast(PartnerSeat(), s, 2);
}

// A grand slam at trick nine, the leader's doubleton under partner's
// touching sure winner and partner down to two side suits.
bool GrandSlamUnblock(i32 s)
{
    const i32 t = DealState.TrumpSuit;
    if (ContractLevelChar() != '7' || His(s, 1) != Mine(s, 1) + 1 || !HoldsExactly(CurSeat, s, 2)) return false;
    if (!PartnerTopIsWinner(false) || !HoldsAtLeast(PartnerSeat(), s, 3) || !TrumpsAllAccounted()) return false;
    if (CardsPlayedByCurSeat() != 8 || !OwnHoldsAtLeast(t, 1) || !PartnerLacksMasterOutside(s, false)) return false;
    return PartnerHasTwoSuitsNoTrump();
}

} // namespace

void ChosenSuitHonourLeadRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat)) return;
    const i32 k = ChosenSuit;
    CurSuit = k;
    if (!IsSuit(k)) return;
    if (SmallSlamFinessePosition(k) && DecideLowOrTop(Done)) return;
    // The top card only from a suit the leader holds: partner's touching
    // tops opposite a void name no card here.
    ChosenSuit = k;
    if (TopCardLeads(k) && DecideHeldTop(Done)) return;
    ChosenSuit = k;
    if (GrandSlamUnblock(k) && DecideHeldTop(Done)) return;
    CurSuit = k;
    DecideLowOrTop(Done);
}

} // namespace kestrix
