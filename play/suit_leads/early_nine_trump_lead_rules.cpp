// The declaring side's leads at tricks 2 and 3 of a contract below slam with
// nine or more trumps and a short weak side suit: an A-K doubleton opposite
// a long suit, dummy's long suit, partner's void suit, the weak suit's
// honours and small cards, and the plans that hand over to the later rules.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_plan_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/mid_play_small_finders.h"
#include "play/suit_leads/side_suit_lead_finders.h"

namespace kestrix {

namespace {

struct TNineTrumpFacts {
    i32 Played = 0;   // cards CurSeat has played: the lead is to trick Played + 1
    i32 Partner = 0;
    i32 Trumps = 0;
    i32 Weak = 0;     // the short weak side suit
    i32 DummyLong = 0;  // dummy's strictly longest suit, 0 when none
};

bool BelowSlam() { return ContractLevelChar() <= '5'; }
bool DummyLongSideSuit(const TNineTrumpFacts& f) { return IsSuit(f.DummyLong) && f.DummyLong != f.Trumps; }

// Nine trumps or more, not all drawn, with honours enough, at tricks 2 and 3.
bool EntryHolds(const TNineTrumpFacts& f)
{
    const bool oneHandShort = !HoldsAtLeast(f.Partner, f.Trumps, 4) || !OwnHoldsAtLeast(f.Trumps, 4);
    return f.Played < 3 && AdvancedLevel() && BelowSlam() && oneHandShort && SideTrumpLen >= 9 && IsSuit(f.Weak) &&
           !TrumpsAllAccounted() && SideTrumpHonoursEnough() && !PartnerStrandedSingletonWinner();
}

// A-K doubleton opposite five or more to the jack: cash the doubleton,
// king last, and mark the suit as the plan. The plan stands even when no
// card could be chosen.
bool AceKingDoubletonFirst(bool& Done, TNineTrumpFacts&)
{
    if (!FindAKDoubletonOppLongJack()) return false;
    if (OwnTop(ChosenSuit, 2) == kKing)
        ChooseTopCd(Done);
    else if (ChooseLowestCd())
        Done = true;
    PlanSuits[0] = ChosenSuit;
    TrumpLedF = true;
    return true;
}

// Our singleton in dummy's long suit headed by the queen second, after the
// right-hand opponent opened.
bool DummyLongSuitTowardQueen(bool& Done, TNineTrumpFacts& f)
{
    const i32 l = f.DummyLong;
    if (!PartnerIsTheDummy() || !DummyLongSideSuit(f) || OwnHeldCount(l) != 1 || !NothingPlayedInSuit(l) ||
        !OppFirstBidByRHO() || !FindSharedSuitNoMaster() || PartnerTop(l, 2) != kQueen ||
        !PartnerHoldsAtLeast(l, 5))
        return false;
    ChosenSuit = l;
    SetDeclarerLeadPlan(f.Partner, l, true);
    ChooseTopCd(Done);
    return true;
}

// The suit that won the last trick, where partner is void and the side was
// dealt the ace and king, with nothing else to cash: keep cashing it.
bool PartnerVoidSuitTopsDealt(bool& Done, TNineTrumpFacts&)
{
    if (!SolidTrumps || !FindSideSuitPartnerVoid() || ChosenSuit != LeadCard.Suit ||
        !SideDealtTopHonours(ChosenSuit, true) || FindSuitToCash(ChosenSuit) != 0)
        return false;
    ChooseTopCd(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

// A bare king of the weak suit opposite three or more small: keep it back
// and leave the lead to the later rules.
bool SingletonKingHeldBack(bool&, TNineTrumpFacts& f)
{
    CurSuit = f.Weak;
    const i32 w = f.Weak;
    if (!BelowSlam() || !SolidTrumps || !NothingPlayedInSuit(w) || OwnHeldCount(w) != 1 || OwnTop(w, 1) != kKing ||
        !PartnerHoldsAtLeast(w, 3) || PartnerTop(w, 1) >= kTen)
        return false;
    CurSuit = LeadCard.Suit;
    return true;
}

// King from K-Q of the weak suit against the ace, partner short, six trumps.
bool KingFromKingQueen(bool& Done, TNineTrumpFacts& f)
{
    const i32 w = f.Weak;
    if (!SolidTrumps || RankAccountedFor(kAce) || OwnTop(w, 2) != kQueen || PartnerHeldCount(w) != 1 ||
        !OwnHoldsAtLeast(f.Trumps, 6))
        return false;
    return DecideTopOf(w, Done);
}

// The remembered weak suit after the right-hand opponent opened: plan a suit
// around partner's bare ace and lead low to it.
bool PlanAroundPartnersAce(bool& Done, TNineTrumpFacts& f)
{
    if (SuitMemo != f.Weak || !OppFirstBidByRHO() || !PlanPartnerSingleAceSuit()) return false;
    return DecideLowestCard(Done);
}

// Cash the weak suit's master before partner ruffs it: partner short with
// trumps to cover our length, nothing better to keep.
bool MasterBeforeTheRuff(bool& Done, TNineTrumpFacts& f)
{
    const i32 w = f.Weak;
    if (SideTrumpHonourCount() != 5 || SuitMemo == w || !NothingPlayedInSuit(w) || PartnerHeldCount(w) > 1 ||
        !OwnHoldsAtLeast(w, 2) || HasTwoTopWinners() || PartnerTopIsWinner(false) || HasKingDoubletonAceOut() ||
        HasQuietSideSuit() || !HasMasterCard() || !PartnerHoldsAtLeast(f.Trumps, OwnHeldCount(w)))
        return false;
    return DecideTopOf(w, Done);
}

// Partner's king of the weak suit sits over the right-hand opponent's ace:
// remember the suit and plan to draw trumps first.
bool TrumpPlanAgainstRhoBid(bool&, TNineTrumpFacts& f)
{
    const i32 w = f.Weak;
    if (SideTrumpHonourCount() != 5 || !OppFirstBidByRHO() || OppOvercaller() != ' ' || PartnerTop(w, 1) != kKing ||
        !PartnerHoldsAtLeast(w, 2) || RankAccountedForInSuit(w, kAce))
        return false;
    SuitMemo = w;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    PlanActiveF = true;
    LeadPlan.DeclSuit = f.Trumps;
    return true;
}

// Good trumps in dummy: plan dummy's long suit and let the later rules lead.
void PlanDummyLongSuit(bool& Done, const TNineTrumpFacts& f, bool mark)
{
    PlanHoldF = false;
    PlanSuits[0] = f.DummyLong;
    PlanActiveF = true;
    SetDeclarerLeadPlan(DummySeat(), f.DummyLong, mark);
    LaterLeadRules(Done);
}

bool GoodDummyTrumps() { return SideTrumpHonourCount() == 5 && DummyRank(TrumpSuitNow(), 2) >= kTen; }

// Dummy's five-card suit with no top honour on our side to block it.
bool DummyLongSuitFivePlus(bool& Done, TNineTrumpFacts& f)
{
    const i32 l = f.DummyLong;
    if (f.Played >= 3 || !BelowSlam() || !DummyLongSideSuit(f) || DummyStartSuitLenOf(l) < 5 ||
        !OwnHoldsAtLeast(l, 2) || !GoodDummyTrumps() || SideDealtTopHonours(l, true) || PartnerTop(l, 1) >= kJack ||
        OwnTop(l, 1) >= kJack)
        return false;
    PlanDummyLongSuit(Done, f, true);
    return true;
}

// Dummy's long suit where partner holds a bare king second.
bool DummyLongSuitBareKing(bool& Done, TNineTrumpFacts& f)
{
    const i32 l = f.DummyLong;
    if (!BelowSlam() || !DummyLongSideSuit(f) || DummyStartSuitLenOf(l) < 4 || !OwnHoldsAtLeast(l, 4) ||
        !GoodDummyTrumps() || PartnerHeldCount(l) != 2 || PartnerTop(l, 2) != kKing)
        return false;
    PlanDummyLongSuit(Done, f, false);
    return true;
}

// Exactly nine trumps with a ten-fifth in partner's hand at trick 2: lead
// low toward partner's jack-ten in a long cashing suit, a finesse.
bool FinesseInCashingSuit(bool& Done, TNineTrumpFacts& f)
{
    const i32 t = f.Trumps;
    if (SuitMemo != 0 || f.Played != 1 || !BelowSlam() || SideTrumpLen != 9 || BidHand[t][4].Rank != 0 ||
        BidHand[t][2].Rank >= kTen || PartnerTop(t, 5) != kTen || t == f.Weak || !FindLoserSuitLowCard() ||
        !FindUntouchedSuitMissingHonours())
        return false;
    const i32 s = FindSuitToCash(f.Weak);
    if (!IsSuit(s) || OwnTop(s, 2) >= kTen || PartnerTop(s, 2) != kJack || PartnerTop(s, 3) != kTen ||
        BidHand[s][4].Rank != 0 || CombinedSuitLenOf(s) < 7)
        return false;
    ChosenSuit = s;
    ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
    FinesseSuit = s;
    return true;
}

// Otherwise a small card of the weak suit, unless a bare king or a quiet
// suit should wait.
bool LowInTheWeakSuit(bool& Done, TNineTrumpFacts& f)
{
    if (SuitMemo == f.Weak || HasKingDoubletonAceOut() || HasQuietSideSuit() || ChooseLowestCard(true) == 0)
        return false;
    Done = true;
    return true;
}

const RuleFn<TNineTrumpFacts> kNineTrumpRules[] = {
    AceKingDoubletonFirst,  DummyLongSuitTowardQueen, PartnerVoidSuitTopsDealt, SingletonKingHeldBack,
    KingFromKingQueen,      PlanAroundPartnersAce,    MasterBeforeTheRuff,      TrumpPlanAgainstRhoBid,
    DummyLongSuitFivePlus,  DummyLongSuitBareKing,    FinesseInCashingSuit,     LowInTheWeakSuit,
};

} // namespace

void EarlyNineTrumpLeadRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !SuitContract) return;
    TNineTrumpFacts f;
    f.Played = CardsPlayedByCurSeat();
    f.Partner = PartnerOf(CurSeat);
    f.Trumps = TrumpSuitNow();
    f.Weak = ShortWeakSuit;
    f.DummyLong = DummyShape.LongSuit;
    if (!EntryHolds(f)) return;
    if (FirstThatFires(kNineTrumpRules, Done, f)) return;
    CurSuit = LeadCard.Suit;
}

} // namespace kestrix
