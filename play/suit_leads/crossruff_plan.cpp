// Whether the declaring side can ruff in both hands, and whether its trump
// tricks and top winners make the contract.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// One hand of the side holds at most one card of the suit.
bool ShortInOneHand(i32 s) { return !OwnHoldsAtLeast(s, 2) || !PartnerHoldsAtLeast(s, 2); }

// The suit is short in one hand, or the side was dealt its top honours: the
// ace and king below a slam, three of the ace, king and queen at a slam.
bool SideSuitHeld(i32 s)
{
    return ShortInOneHand(s) || SideDealtTopHonours(s, ContractLevelChar() <= '5');
}

} // namespace

bool CrossruffPlan(bool useChosen)
{
    const i32 t = DealState.TrumpSuit, excluded = useChosen ? ChosenSuit : CurSuit, last = LeadCard.Suit;
    i32 first = 0, second = 0;
    if (SideTrumpLen >= 9 && TrumpsAllAccounted() && OwnHoldsAtLeast(t, 2) && PartnerHoldsAtLeast(t, 2)) {
        // A side suit is safe to ruff around when the side holds its master
        // or one hand is short in it.
        for (i32 s = 1; s <= 4; ++s) {
            if (s == t || s == excluded) continue;
            CurSuit = s;
            if (!SideHasMasterCard() && !ShortInOneHand(s)) continue;
            if (first == 0)
                first = s;
            else
                second = s;
        }
    }
    const bool yes = second != 0 && SideSuitHeld(first) && SideSuitHeld(second);
    if (yes && !useChosen && HoldsExactly(CurSeat, last, 1) && !PartnerHoldsAtLeast(last, 1) &&
        PartnerHoldsAtLeast(t, 1)) {
        NotedSuit = last;
        if (first != last && OwnHoldsAtLeast(first, 1))
            PlanSuits[0] = first;
        else if (second != last && OwnHoldsAtLeast(second, 1))
            PlanSuits[0] = second;
        PlanActiveF = true;
        SuitMemo = excluded;
    }
    CurSuit = excluded;
    return yes;
}

i32 CountSideTopWinners()
{
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit;
    i32 count = 0;
    bool found = false;
    // Partner's sure winners and two-card runs, counted once for each suit in
    // which the leader holds cards (or after the first winner found) and
    // partner's top card wins.
    const auto partnersWinners = [&](i32 s) {
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) return false;
        count += PartnerTopTwoAreWinners() ? 2 : 1;
        return true;
    };
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        if ((OwnHoldsAtLeast(s, 1) || found) && partnersWinners(s)) {
            found = true;
            for (i32 o = 1; o <= 4; ++o)
                if (o != s && o != t) partnersWinners(o);
        }
        CurSuit = s;
        if (HasMasterCard()) {
            found = true;
            count += HasTwoTopWinners() ? 2 : 1;
        }
    }
    return count;
}

bool TrumpAndTopTricksMakeContract()
{
    const i32 t = DealState.TrumpSuit;
    if (!OwnHoldsAtLeast(t, 2)) return false;
    i32 tricks = 0;
    {
        CursorScope keep(CurSuit);
        CurSuit = t;
        const bool partnerShorter = HeldByRanks(CurPartner(), t) < HeldByRanks(CurSeat, t);
        const bool decl = IsDeclarer();
        if ((partnerShorter && decl) || (PartnerMatchesLength() && !decl) || PartnerSameLenInSuit())
            tricks = BidSeatTrumpLen() - (OppsHoldTopTrump() ? 1 : 0);
        else if ((partnerShorter && !decl) || (PartnerMatchesLength() && decl))
            tricks = DummyTrumpLen() - (OppsHoldTopTrump() ? 1 : 0);
        // Where none of the length tests gives a count, no trump tricks are
        // counted: the test then says yes only when the top winners alone
        // make the contract.
    }
    return MakesContractWith(tricks + CountSideTopWinners());
}

} // namespace kestrix
