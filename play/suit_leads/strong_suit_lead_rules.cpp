// The declaring side's leads in its strong side suit, and when it has none
// the later-play leads: the planned suit, forcing out the ace and king,
// ruffing a singleton, slam finesses and trump leads, leads toward
// partner's entry, unblocks, and one lead against reverse signals; then the
// remaining lead rules.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/later_play_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_counts.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/side_suit_lead_finders.h"

namespace kestrix {

namespace {

struct TStrongSuitFacts {
    i32 Partner = 0;
    i32 Trumps = 0;
    i32 DummyLong = 0;  // dummy's strictly longest suit, 0 when none
    i32 Weak = 0;       // the short weak side suit
    i32 Led = 0;        // the suit of the card led to the last trick
    bool AllTrumpsOut = false;
};

bool BelowSlam() { return ContractLevelChar() < '6'; }
bool AtSlam() { return !BelowSlam(); }
bool DummyLongSideSuit(const TStrongSuitFacts& f) { return IsSuit(f.DummyLong) && f.DummyLong != f.Trumps; }

// Our lowest trump lies below partner's top trump.
bool LowTrumpUnderPartners(const TStrongSuitFacts& f)
{
    return OwnTop(f.Trumps, BidSeatTrumpLen()) < PartnerTop(f.Trumps, 1);
}

void LeadLowestTrump(bool& Done, const TStrongSuitFacts& f)
{
    ChosenSuit = f.Trumps;
    ChosenCardIdx = BidSeatTrumpLen();
    Done = true;
}

// Lead the top of `s` and plan to run it from this hand.
void TopAndPlan(bool& Done, i32 s)
{
    ChosenSuit = s;
    DecideHeldTop(Done);
    SetDeclarerLeadPlan(CurSeat, s, true);
    PlanSuits[0] = s;
    PlanActiveF = true;
}

// The next planned card: a singleton in the planned suit whose tops win.
bool ContinueThePlannedSuit(bool& Done, TStrongSuitFacts& f)
{
    const i32 x = f.Led;
    if (!IsSuit(x) || x != LeadPlan.DeclSuit || OwnHeldCount(x) != 1 || !LedSuitTopsWinWithLength()) return false;
    return DecideTopOf(x, Done);
}

bool ForceOutTheAceKing(bool& Done, TStrongSuitFacts&)
{
    // A suit this hand does not hold names no card: the later rules go on.
    return BelowSlam() && FindSuitToForceOutAK() && DecideHeldTop(Done);
}

// Partner won the last recorded trick in a suit both hands still hold, with
// trumps out and a trick to spare: partner's suit comes before the ruff.
bool PartnersWinnerComesFirst(const TStrongSuitFacts& f)
{
    const i32 s = WinnerMemo.Suit;
    return f.AllTrumpsOut && IsSuit(s) && s != ChosenSuit && OwnHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(s, 2) &&
           WinnerMemo.Seat == f.Partner && !WinnerMemo.Flag && !OneMoreTrickDefeats();
}

bool RuffASingleton(bool& Done, TStrongSuitFacts& f)
{
    if (!SingletonRuffLeadReady() || !PartnerTopTrumpIsWinner() || PartnersWinnerComesFirst(f)) return false;
    return DecideLowestCard(Done);
}

bool SlamFinesse(bool& Done, TStrongSuitFacts& f)
{
    if (!AtSlam() || OneMoreTrickDefeats() || !f.AllTrumpsOut || !SharedSuitWithTensNoMaster() ||
        !FindFinesseTowardPartner(false))
        return false;
    MoreExtraLdRules(Done);
    return true;
}

bool ContractInDanger(bool& Done, TStrongSuitFacts& f)
{
    if (!f.AllTrumpsOut || !OneMoreTrickDefeats() || !OwnHoldsAtLeast(f.Trumps, 1) ||
        !PartnerHoldsAtLeast(f.Trumps, 1) || !DummyLongSideSuit(f) || !DummyLongSuitAfterPartnerRuff())
        return false;
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner's bare ace in the suit under consideration: cash our top in
// partner's void suit first and come back to the ace.
bool CashVoidSuitThenPartnersAce(bool& Done, TStrongSuitFacts& f)
{
    if (!f.AllTrumpsOut || !FindSideSuitPartnerVoid()) return false;
    const i32 v = ChosenSuit, c = CurSuit;
    if (!IsSuit(c) || !NothingPlayedInSuit(c) || BidHand[c][2].Rank == 0 || BidHand[c][3].Rank != 0 ||
        PartnerTop(c, 1) != kAce || HasTwoTopWinnersInChosenSuit() || CombinedSuitLen() != 5 ||
        !PartnerHoldsAtLeast(f.Trumps, 1))
        return false;
    FollowUpLead.Suit = c;
    FollowUpLead.Seat = f.Partner;
    return DecideTopOf(v, Done);
}

bool PartnersSingletonUnderOurMaster(bool& Done, TStrongSuitFacts& f)
{
    if (!f.AllTrumpsOut || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 y = ChosenSuit;
    if (!HasMasterIn(y) || BidHand[y][3].Rank != 0 || !PartnerHoldsAtLeast(f.Trumps, 1) ||
        !IsSuit(FindSuitToCash(y)) || PartnerTopIsWinner(true))
        return false;
    return DecideTopOf(y, Done);
}

// After the left-hand opponent opened, low in the weak suit toward
// partner's honour when the trumps on each side cover the other's length.
bool WeakSuitAfterLhoBid(bool& Done, TStrongSuitFacts& f)
{
    const i32 w = f.Weak, t = f.Trumps;
    if (!f.AllTrumpsOut || !BelowSlam() || !VoidPartnerSingletonWithEntry() || !OwnHoldsAtLeast(ChosenSuit, 1) ||
        ChosenSuit != t || !IsSuit(w) || !NothingPlayedInSuit(w) || RankAccountedForInSuit(w, kAce) ||
        PartnerTop(w, 1) < kQueen || !PartnerHoldsAtLeast(w, 2) || !OwnHoldsAtLeast(w, 2) || OwnTop(w, 1) < kQueen ||
        !OppFirstBidByLHO())
        return false;
    const i32 partners = SideSuitLenOf(w) - CurSeatSuitLenOf(w);
    if (partners > BidSeatTrumpLen() + 1 || CurSeatSuitLenOf(w) > PartnerTrumpCount() + 1) return false;
    ChosenSuit = w;
    if (ChooseLowestCd()) Done = true;
    return true;
}

bool SlamDummysLongSuit(bool& Done, TStrongSuitFacts& f)
{
    const i32 l = f.DummyLong;
    i32 a = 0, b = 0;
    if (!AtSlam() || OneMoreTrickDefeats() || !f.AllTrumpsOut || !PartnerVoidIn(f.Trumps) || !PartnerIsTheDummy() ||
        !DummyLongSideSuit(f) || OwnHeldCount(l) != 2 || OwnTop(l, 1) < kKing || PartnerTop(l, 1) < kKing ||
        PartnerTop(l, 4) != kNine || !NothingPlayedInSuit(l) || CombinedSuitLenOf(l) < 7 ||
        RankAccountedForInSuit(l, kQueen) || !PartnerHoldsTwoSuits(a, b) || !FindSingletonLacksMaster())
        return false;
    TopAndPlan(Done, l);
    return true;
}

bool UnblockInTheSuitLed(bool& Done, TStrongSuitFacts& f)
{
    const i32 x = f.Led;
    if (!f.AllTrumpsOut || !BelowSlam() || !IsSuit(x) || OwnHeldCount(x) != 2 || OwnTop(x, 2) < kJack ||
        PartnerTop(x, 1) < kJack)
        return false;
    const i32 n = CombinedSuitLenOf(x), h = HandSuitLenOf(x);
    if (n - h >= h || !SideDealtTopHonours(x, false) || !RankAccountedForInSuit(x, kJack) ||
        PlayedRankOf(x, 1) < kJack || PlayedRankOf(x, 2) >= kJack)
        return false;
    TopAndPlan(Done, x);
    return true;
}

// Against reverse signals: low toward partner's K-10 in a shared suit.
bool AgainstReverseSignals(bool& Done, TStrongSuitFacts& f)
{
    if (!AdvancedLevel() || !f.AllTrumpsOut || !BelowSlam() || !FindVoidSideSuit() || !PartnerVoidIn(ChosenSuit) ||
        CombinedSuitLen() >= 7 || OwnHeldCount(CurSuit) > 2 || PartnerHeldCount(CurSuit) > 2 ||
        !FindSharedSuitLackingMaster(true))
        return false;
    const i32 s = ChosenSuit;
    if (!NothingPlayedInSuit(s) || PartnerTop(s, 1) != kKing || PartnerTop(s, 2) != kTen || !OwnHoldsAtLeast(s, 2) ||
        OwnTop(s, 1) >= kTen || CombinedSuitLenOf(s) < 6 || OppsDefeatWith(2, false) || !IsEnemyConvOn("RevSignF"))
        return false;
    return DecideLowestCard(Done);
}

bool SmallSlamTrumpLead(bool& Done, TStrongSuitFacts& f)
{
    if (!AdvancedLevel() || !f.AllTrumpsOut || ContractLevelChar() != '6' || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 y = ChosenSuit;
    if (OwnTop(y, 1) >= kJack || PartnerHasTwoTopWinnersInChosenSuit() || !OwnHoldsAtLeast(y, 4) ||
        PartnerTop(y, 1) != kAce || !NothingPlayedInSuit(y) || OneMoreTrickDefeats() ||
        PartnerLacksMasterOutside(y, false) || !LowTrumpUnderPartners(f))
        return false;
    LeadLowestTrump(Done, f);
    return true;
}

bool TrumpTowardPartnersWinners(bool& Done, TStrongSuitFacts& f)
{
    if (!AdvancedLevel() || !f.AllTrumpsOut || !BelowSlam() || !FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit, c = CurSuit;
    if (PartnerHeldCount(v) > 1 || !PartnerTopIsWinner(true) || !PartnerTopIsWinner(false) || OppOutOfSuitOf(c) ||
        !NothingPlayedInSuit(c) || (13 - CardsPlayedByCurSeat()) + CombinedSuitLen() < 12 ||
        !OppsDefeatWith(2, false) || !OwnHoldsAtLeast(f.Trumps, 2) || !PartnerHoldsAtLeast(f.Trumps, 1) ||
        !LowTrumpUnderPartners(f))
        return false;
    LeadLowestTrump(Done, f);
    return true;
}

const RuleFn<TStrongSuitFacts> kLaterPlayRules[] = {
    ContinueThePlannedSuit,      ForceOutTheAceKing,         RuffASingleton,      SlamFinesse,
    ContractInDanger,            CashVoidSuitThenPartnersAce, PartnersSingletonUnderOurMaster,
    WeakSuitAfterLhoBid,         SlamDummysLongSuit,         UnblockInTheSuitLed, AgainstReverseSignals,
    SmallSlamTrumpLead,          TrumpTowardPartnersWinners,
};

// The strong side suit: the top when both hands' tops stand together with
// matching length or ours is the master, low to partner's winner, else low.
void LeadInStrongSuit(bool& Done, i32 s)
{
    CurSuit = s;
    ChosenSuit = s;
    // A hand void in the suit leads nothing here; the top card is taken
    // only from a suit the hand holds.
    if (SideTopsAreWinners(false) && PartnerMatchesLength())
        DecideHeldTop(Done);
    else if (PartnerTopIsWinner(false))
        DecideLowestCard(Done);
    else if (HasMasterCard())
        DecideHeldTop(Done);
    else
        DecideLowestCard(Done);
    LeadPlan.DeclSuit = CurSuit;
}

// The left-hand opponent opened low (not a weak two): leave the lead to the
// later rules; otherwise the remaining lead rules, keeping a finesse suit.
void HandOver(bool& Done)
{
    TCallRec first;
    OppFirstBid(first);
    if (OppFirstBidByLHO() && first.Level <= '2' && !OppOpenedWeakTwo()) return;
    MoreExtraLdRules(Done);
    // The lead stays in the suit the rules led when CurSuit has no card at
    // the chosen slot: a card is never named from a slot the hand lacks.
    if (Done && ChosenSuit != FinesseSuit && OwnTop(CurSuit, ChosenCardIdx) != 0) ChosenSuit = CurSuit;
}

void RunStrongSuitRules(bool& Done)
{
    const i32 strong = FindStrongSideSuit();
    if (IsSuit(strong)) {
        LeadInStrongSuit(Done, strong);
        return;
    }
    TStrongSuitFacts f;
    f.Partner = PartnerOf(CurSeat);
    f.Trumps = TrumpSuitNow();
    f.DummyLong = DummyShape.LongSuit;
    f.Weak = ShortWeakSuit;
    f.Led = LeadCard.Suit;
    f.AllTrumpsOut = TrumpsAllAccounted();
    if (FirstThatFires(kLaterPlayRules, Done, f)) return;
    HandOver(Done);
}

} // namespace

void StrongSuitLeadRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !SuitContract) return;
    // Callers may come here with a lead already chosen. The rules still run,
    // but their finders move ChosenSuit as they search; when they leave no
    // card of this hand named, the lead chosen before stands.
    const bool decidedBefore = Done;
    const i32 suitBefore = ChosenSuit, slotBefore = ChosenCardIdx;
    RunStrongSuitRules(Done);
    if (decidedBefore && OwnTop(ChosenSuit, ChosenCardIdx) == 0) {
        ChosenSuit = suitBefore;
        ChosenCardIdx = slotBefore;
        Done = true;
    }
}

} // namespace kestrix
