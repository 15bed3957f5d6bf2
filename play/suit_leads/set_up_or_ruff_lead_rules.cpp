// The declaring side's late leads in a suit contract: set up a side suit,
// lead toward partner's two-suiter, cash while the opponents are nearly out
// of a suit partner can ruff, or lead partner's ruffing suit.
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

struct TSetUpFacts {
    i32 Played = 0;          // cards CurSeat has played: the lead is to trick Played + 1
    bool TrumpsKnown = false;
    i32 Trumps = 0;
    i32 LongSide = 0;        // the side's longest long-marked side suit
    i32 PartnerRuffs = 0;    // a suit partner can ruff, 0 when none
};

// The side's cards of `s` and the cards played: 13 less the opponents' cards.
i32 SideAndPlayedIn(i32 s) { return SideSuitLenOf(s) + PlayedCountOf(s); }

// The opponents hold at most one card of partner's ruffing suit.
bool OppsNearlyOutOfRuffSuit(const TSetUpFacts& f)
{
    return IsSuit(f.PartnerRuffs) && SideAndPlayedIn(f.PartnerRuffs) >= 12;
}

// Low toward partner's honour when both hands still hold the suit.
bool LowTowardPartnersHonour(i32 s, bool& Done)
{
    const bool lengthOrTop =
        OwnHoldsAtLeast(s, 3) || (OwnTop(s, 1) > PartnerTop(s, 1) && PartnerHeldCount(s) == 2);
    if (PartnerTop(s, 1) < kJack || !PartnerHoldsAtLeast(s, 2) || !lengthOrTop) return false;
    return DecideLowestCard(Done);
}

// K-10 fourth opposite a ten-high doubleton, the ace and queen out, trumps
// drawn: low, hoping to find the queen.
bool LowFromKingTenFourth(i32 s, bool& Done, const TSetUpFacts& f)
{
    if (!f.TrumpsKnown || f.Played < 6 || OwnTop(s, 1) != kKing || OwnTop(s, 2) < kTen || PlayedAtLeast(s, 3) ||
        BidHand[s][4].Rank == 0 || BidHand[s][5].Rank != 0 || PartnerHeldCount(s) != 2 || PartnerTop(s, 1) < kTen ||
        RankAccountedForInChosen(kAce) || RankAccountedForInChosen(kQueen))
        return false;
    return DecideLowestCard(Done);
}

// Late in the play, a side suit the side can set up: low toward partner's
// honour or from K-10 fourth, else the top card.
void SetUpASuit(bool& Done, const TSetUpFacts& f)
{
    if (Done || !AdvancedLevel() || f.Played < 7 || OneMoreTrickDefeats() || !FindSuitToSetUp()) return;
    const i32 s = ChosenSuit;
    if (LowTowardPartnersHonour(s, Done) || LowFromKingTenFourth(s, Done, f)) return;
    ChooseTopCd(Done);
}

// Which of our two suits to cash toward partner's two-suiter: the other
// one when we hold the master of A late or an opponent is out of A, except
// that at a small slam with the opponents' last trump the top one A is kept
// while they hold no card of A.
i32 TwoSuiterCashSuit(i32 a, i32 b, const TSetUpFacts& f)
{
    const bool aSpent = (HasMasterIn(a) && PlayedAtLeast(a, 8)) || OppOutOfSuitOf(a);
    if (!aSpent) return a;
    const bool keepA = ContractLevelChar() == '6' && !OneMoreTrickDefeats() && OwnHeldCount(f.Trumps) == 0 &&
                       OppsHoldTrumpCount(1) && OppsHoldTopTrump() && SideAndPlayedIn(a) == 13;
    return keepA ? a : b;
}

// Partner holds trumps and one side suit; we hold two side suits.
void TowardPartnersTwoSuiter(bool& Done, const TSetUpFacts& f)
{
    i32 partnerSuit = 0, a = 0, b = 0;
    if (Done || f.Played < 6 || !PartnerTrumpsAndOneSuit(partnerSuit) || !FindTwoSuitsHeld(a, b) || a == f.Trumps ||
        b == f.Trumps)
        return;
    const bool partnerShort = PartnerHeldCount(a) <= 1 || PartnerHeldCount(b) <= 1;
    const bool late = (HasMasterIn(b) && PlayedAtLeast(b, 8)) || (HasMasterIn(a) && PlayedAtLeast(a, 8)) ||
                      OppOutOfSuitOf(a) || OppOutOfSuitOf(b);
    if (!f.TrumpsKnown && partnerShort && late) {
        ChosenSuit = TwoSuiterCashSuit(a, b, f);
        ChooseTopCd(Done);
        return;
    }
    const bool partnerHolds = PartnerHoldsAtLeast(a, 1) || PartnerHoldsAtLeast(b, 1);
    if (!partnerHolds || (f.LongSide != a && f.LongSide != b)) return;
    PlanSuits[0] = f.LongSide == b ? b : a;
    LaterLeadRules(Done);
}

// Trumps still out, ours solid, our hand void in trumps: cash a long
// equal-topped suit before partner ruffs when one more loser defeats us.
void CashBeforePartnerRuffs(bool& Done, const TSetUpFacts& f)
{
    if (Done || f.TrumpsKnown || !SolidTrumps || OwnHeldCount(f.Trumps) != 0 || !OppsNearlyOutOfRuffSuit(f) ||
        f.Played < 6 || !PartnerHoldsAtLeast(f.Trumps, 1) || !OneMoreTrickDefeats())
        return;
    const i32 s = FindSuitToCash(f.PartnerRuffs);
    if (!IsSuit(s) || PartnerHeldCount(s) > 1 || !OwnHoldsAtLeast(s, 2) ||
        !AreRanksEquivalentIn(OwnTop(s, 1), OwnTop(s, 2), s) || OppOutOfSuitOf(s) || SideAndPlayedIn(s) >= 9)
        return;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    PlanSuits[0] = s;
    PlanActiveF = true;
}

// The planned suit that won the last trick, partner void there and holding
// only trumps: a small card for partner to ruff.
void ContinuePlanToPartnersRuff(bool& Done, const TSetUpFacts& f)
{
    if (Done || f.TrumpsKnown || !SolidTrumps || OwnHeldCount(f.Trumps) != 0 || !OppsNearlyOutOfRuffSuit(f) ||
        f.Played < 7 || !OneMoreTrickDefeats())
        return;
    const i32 x = LeadCard.Suit;
    if (!IsSuit(x) || FindSuitToCash(f.PartnerRuffs) != x || !PlanActiveF || PlanSuits[0] != x ||
        !PartnerVoidIn(x) || OppOutOfSuitOf(x) || SideAndPlayedIn(x) >= 11 || !HoldsOnlyTrumps(true))
        return;
    ChosenSuit = x;
    ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
}

// Partner's ruffing suit: low unless we hold its master.
void PartnersRuffingSuit(bool& Done, const TSetUpFacts& f)
{
    if (Done || !IsSuit(f.PartnerRuffs) || f.Played < 6) return;
    CurSuit = ChosenSuit = f.PartnerRuffs;
    if (!HasMasterIn(f.PartnerRuffs) && DecideLowestCard(Done)) return;
    ChooseTopCd(Done);
}

} // namespace

void SetUpOrRuffLeadRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !SuitContract) return;
    TSetUpFacts f;
    f.Played = CardsPlayedByCurSeat();
    f.TrumpsKnown = TrumpsAllAccounted();
    f.Trumps = TrumpSuitNow();
    f.LongSide = LongestSideLongSuit(true);
    if (!Done) f.PartnerRuffs = FindSuitPartnerRuffs();
    SetUpASuit(Done, f);
    TowardPartnersTwoSuiter(Done, f);
    CashBeforePartnerRuffs(Done, f);
    ContinuePlanToPartnersRuff(Done, f);
    PartnersRuffingSuit(Done, f);
    // Whatever the rules above did: with partner able to ruff and trumps
    // drawn, look for partner's ace or king.
    if (!Done && IsSuit(f.PartnerRuffs) && f.TrumpsKnown) LeadToPartnerAceKingSuit(Done);
}

} // namespace kestrix
