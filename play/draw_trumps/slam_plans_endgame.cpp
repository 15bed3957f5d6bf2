// The second half's last rules: slam plans (blocked honours, the planned
// void suit, small singletons), the endgame once every trump is accounted
// for (the late finesse for the king, cashing masters, crossing to
// partner's winners, leading again by rank) and the last resorts of a game
// contract.
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/late_block_terms.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/cascade_lead_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/endgame_plan_finders.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace late_terms;

bool PlanHeldBySide(const Fact& f) { return LeadPlan.DeclSeat == CurSeat || LeadPlan.DeclSeat == f.Partner; }

// The leader's lowest trump: declarer by its trump count, dummy by the
// dummy's.
i32 LowestTrumpBySeat(const Fact& f) { return Mine(f.Trumps, f.IsDecl ? BidSeatTrumpLen() : DummyTrumpLen()); }

bool ContinueSuitPartnerRuffed(bool& Done, Fact& f)
{
    if (!IsSuit(f.PartnerRuffSuit)) return false;
    CurSuit = f.PartnerRuffSuit;
    return HeHolds(f, CurSuit, 1) && LowOrTopInCurSuit(Done);
}

bool CrossToPartnersKingQueenSuit(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || f.CardsPlayed < 5 || OppsDefeatWith(1, false) || HeHolds(f, f.Trumps, 1) || !PlanPartnerMasterWhereVoid()) return false;
    return DecideLowestCard(Done);
}

bool SuitBothOpponentsAreOutOf(bool& Done, Fact& f)
{
    if (!IsSuit(f.OppsOutSuit) || f.OppsOutSuit == f.Trumps) return false;
    OppsVoidSuitRules(Done);
    return Done;
}

// The holdings of the late finesse for the king, the leader's patterns
// before partner's.
bool KingFinesseHolding(const Fact& f, i32 s)
{
    const i32 p = f.Partner;
    const bool mine = (Mine(s, 1) == kAce && IHold(s, 2) && His(f, s, 1) == kQueen)
        || (Mine(s, 1) == kAce && Mine(s, 2) == kQueen && IHold(s, 3) && HeHolds(f, s, 1));
    const bool his = (RankOf(p, s, 1) == kAce && HeHolds(f, s, 2) && Mine(s, 1) == kQueen)
        || (RankOf(p, s, 1) == kAce && RankOf(p, s, 2) == kQueen && HeHolds(f, s, 3) && IHold(s, 1));
    return mine || his;
}

bool LateFinesseForMissingKing(bool& Done, Fact& f)
{
    if (f.CardsPlayed < 9 || !f.TrumpsGone) return false;
    for (i32 s = kSpades; s <= 4; ++s) {
        if (s == f.Trumps) continue;
        CurSuit = s;
        if (RankAccountedFor(kKing) || !KingFinesseHolding(f, s)) continue;
        ChosenSuit = s;
        // The leader's second card; a leader with a single card of the suit
        // leads that card, so no card is named from an empty slot.
        ChosenCardIdx = IHold(s, 2) ? 2 : 1;
        Done = true;
        return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

bool SlamPlannedVoidSuitForPartner(bool& Done, Fact& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (!SlamContract() || !IsSuit(d) || !PlanHeldBySide(f) || !OppLastTrumpBeatsOurs() || !IHold(d, 1) || HeHolds(f, d, 1)) return false;
    CurSuit = d;
    return LowOrTopInCurSuit(Done);
}

bool SlamUnblockHonourSuit(bool& Done, Fact& f)
{
    if (!SlamContract() || !BlockedHonourSuitPlan()) return false;
    const i32 c = ChosenSuit;
    if (Mine(c, 1) == His(f, c, 1) + 1 || (His(f, c, 1) == kAce && Mine(c, 1) == His(f, c, 2) - 1)) return false;
    return DecideHeldTop(Done);
}

bool SlamLowUnderPartnersTouchingHonour(bool& Done, Fact& f)
{
    if (!SlamContract() || !BlockedHonourSuitPlan()) return false;
    const i32 c = ChosenSuit;
    if (Mine(c, 1) != His(f, c, 1) + 1) return false;
    return DecideLowestCard(Done);
}

void ClearPlanSeatSuit()
{
    LeadPlan.DeclSeat = 0;
    LeadPlan.DeclSuit = 0;
}

// Once its guard holds the rule decides or puts the current suit back.
bool SlamPlannedLeadOppTrumpAbove(bool& Done, Fact& f)
{
    if (!SlamContract() || !PlanHeldBySide(f) || !OppLastTrumpBeatsOurs()) return false;
    const i32 t = f.Trumps, d = LeadPlan.DeclSuit;
    CurSuit = t;
    if (HeHolds(f, t, 1) && !IHold(d, 1) && !HeHolds(f, d, 1) && FindWeakSideSuit() && !HeHolds(f, ChosenSuit, 1)
        && DecideLowestCard(Done)) {
        ClearPlanSeatSuit();
        return true;
    }
    const i32 w = WinnerMemo.Suit;
    if (f.CardsPlayed > 5 && IsSuit(w) && w != t && WinnerMemo.Seat == CurSeat && WinnerMemo.Flag && HasMasterIn(w) && !LhoOutOfTrumps()) {
        const i32 cash = FindSuitToCash(w);
        if (cash != 0 && TopIn(cash, Done)) {
            ClearPlanSeatSuit();
            FinesseSuit = 0;
            return true;
        }
    }
    CurSuit = t;
    if (LowOrTopInCurSuit(Done)) {
        ClearPlanSeatSuit();
        return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

bool SlamSingletonTowardPartnersWinners(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !SlamContract() || !IHold(f.Trumps, 1) || PlanHeldBySide(f) || !SingletonToPartnerWinners()) return false;
    return DecideLowestCard(Done);
}

bool SmallSlamPartnersKQJAfterSingleton(bool& Done, Fact& f)
{
    if (f.TrumpsGone || PlanHoldF || SideTrumpLen < 8 || Level() != '6' || !HasSplitHonoursSuit() || LeadPlan.DeclSeat != 0) return false;
    if (!SolidTrumps || !FindSmallSingletonSuit() || !FindKQJSuit(true) || IHold(ChosenSuit, 3) || !RankAccountedForInChosen(kAce)) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return Done;
}

bool SlamSmallSingleton(bool& Done, Fact& f)
{
    if (!SlamContract() || !HasSplitHonoursSuit() || PlanHeldBySide(f) || !FindSmallSingletonSuit()) return false;
    return DecideHeldTop(Done);
}

bool CrossToPartnerPlanSuitRuns(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (!AdvancedLevel() || !f.TrumpsGone || !IsSuit(p) || p == f.Trumps || !PlanSuitAllOurs() || !PlanSuitTricksReachLevel()) return false;
    if (FindPartnerEntry(false) && DecideLowestCard(Done)) return true;
    if (IHold(f.Trumps, 1) && MyLowestTrump(f) < His(f, f.Trumps, 1)) return LowIn(f.Trumps, Done);
    return false;
}

bool LowFromTwoHonourSuit(bool& Done, Fact&)
{
    if (OppsDefeatWith(1, false) || !FindTwoHonourSuitToLead() || Mine(ChosenSuit, 1) < kJack) return false;
    return DecideLowestCard(Done);
}

bool TowardPartnersAceJackTen(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !f.TrumpsGone || f.CardsPlayed <= 6 || OppsDefeatWith(1, false) || !FindTwoHonourSuitToLead()) return false;
    const i32 c = ChosenSuit;
    if (Mine(c, 1) >= kJack || His(f, c, 1) != kAce || His(f, c, 2) != kJack || His(f, c, 3) != kTen || TopPlayed(c) >= kQueen) return false;
    if (!DecideLowestCard(Done)) return false;
    LdToPartnerF = true;
    return true;
}

bool TrumpsInsteadOfLowHonourSuit(bool& Done, Fact& f)
{
    if (!FindTwoHonourSuitToLead() || Mine(ChosenSuit, 1) >= kJack) return false;
    CurSuit = f.Trumps;
    if (LowOrTopInCurSuit(Done)) return true;
    CurSuit = f.LedSuit;
    return false;
}

bool CrossAndPlanTouchingSuit(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !f.TrumpsGone || !MakesContractWith(1) || !FindTouchingTopsSuit() || CurSuit == f.Trumps) return false;
    const i32 touching = CurSuit;
    if (!FindPartnerEntry(false)) return false;
    LeadPlan.DeclSuit = touching;
    LeadPlan.DeclSeat = CurSeat;
    CurSuit = ChosenSuit;
    return LowOrTopInCurSuit(Done);
}

bool CashBeforePartnerRuffs(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !FindCashBeforeRuffSuit()) return false;
    return DecideHeldTop(Done);
}

bool SingletonHonourInShortFit(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !IHold(f.Trumps, 1) || SideTrumpLen < 10 || !SolidTrumps || LowestTrumpBySeat(f) >= His(f, f.Trumps, 1)) return false;
    if (!FindSingletonHonourShortFit()) return false;
    return DecideHeldTop(Done);
}

// The leader's seat comes back from the lead's saved seat whether or not a
// continuation decided.
bool ContinueSideSuitByRank(bool& Done, Fact& f)
{
    for (i32 s = kSpades; s <= 4 && !Done; ++s)
        for (i32 rank = kAce; rank >= kJack && !Done; --rank)
            if (f.TrumpsGone && s != LongestSideLongSuit(false) && s != f.Trumps && s != f.MemoSuit) ContinueSuitRules(true, s, rank, Done);
    CurSeat = SavedSeat;
    return Done;
}

bool CashMasterSuit(bool& Done, Fact& f)
{
    if (!ChooseCashingSuit(false) || !(f.TrumpsGone || !PlayedAtLeast(ChosenSuit, 12))) return false;
    return DecideHeldTop(Done);
}

bool CashLongSuitPartnerCannotFollow(bool& Done, Fact& f)
{
    const i32 l = LongestSideLongSuit(false);
    if (!f.TrumpsGone || !IsSuit(l)) return false;
    CurSuit = l;
    if (IHold(l, 1) && !HeHolds(f, l, 1) && HeHolds(f, f.Trumps, 1) && HasMasterCard()) return TopIn(l, Done);
    CurSuit = f.LedSuit;
    return false;
}

constexpr RuleFn<Fact> kSlamAndEndgame[] = {
    ContinueSuitPartnerRuffed,
    CrossToPartnersKingQueenSuit,
    SuitBothOpponentsAreOutOf,
    LateFinesseForMissingKing,
    SlamPlannedVoidSuitForPartner,
    SlamUnblockHonourSuit,
    SlamLowUnderPartnersTouchingHonour,
    SlamPlannedLeadOppTrumpAbove,
    SlamSingletonTowardPartnersWinners,
    SmallSlamPartnersKQJAfterSingleton,
    SlamSmallSingleton,
    CrossToPartnerPlanSuitRuns,
    LowFromTwoHonourSuit,
    TowardPartnersAceJackTen,
    TrumpsInsteadOfLowHonourSuit,
    CrossAndPlanTouchingSuit,
    CashBeforePartnerRuffs,
    SingletonHonourInShortFit,
    ContinueSideSuitByRank,
    CashMasterSuit,
    CashLongSuitPartnerCannotFollow,
};

// A trump toward partner when a void suit holds partner's master; the rule
// after it (the lead for partner's ruff) is passed over whether or not the
// trump was found.
bool TrumpTowardPartnersVoidSuitMaster(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !IHold(f.Trumps, 1) || !HasVoidInCountedHands() || !HasVoidSuitPartnerMaster() || ChosenSuit == f.Trumps) return false;
    if (LowestTrumpBySeat(f) >= His(f, f.Trumps, 1)) return false;
    LowIn(f.Trumps, Done);
    return true;
}

bool LeadForPartnersRuff(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !LdForPartnerRuff() || ChosenSuit == f.Trumps || !IHold(ChosenSuit, 1)) return false;
    Done = true;
    return true;
}

bool CashSuitNobodyElseHolds(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !FindExclusiveSuit() || ChosenSuit == f.Trumps) return false;
    ChosenCardIdx = 1;
    return DecideHeldTop(Done);
}

// --- After the exclusive-suit lead the flag is clear.

bool SingletonToPartnersWinner(bool& Done, Fact& f)
{
    const i32 single = FirstSingletonSuit();
    if (!AdvancedLevel() || !SkipLongFitTrumpTest() || single == 0 || TransferDoneF) return false;
    ChosenSuit = CurSuit = single;
    if (single != f.Trumps && PartnerTopIsWinner(false)) return DecideHeldTop(Done);
    CurSuit = f.LedSuit;
    return false;
}

// Runs also after the singleton above decided; when it fires its card
// replaces that one.
void CashMasterOfPartnersVoidSuit(bool& Done, Fact& f)
{
    CurSuit = f.LedSuit;
    if (Prefs.Basic || !f.TrumpsGone || !FindSideSuitPartnerVoid()) return;
    const i32 v = CurSuit = ChosenSuit;
    if (!HasMasterCard()) {
        CurSuit = f.LedSuit;
        return;
    }
    const bool shape = FindSideSuitBothSingleton() || (LastPartnerSideSingleton(CurSeat) && !ChosenSuitHasSideWinner());
    if (shape && TopIn(v, Done)) return;
    CurSuit = f.LedSuit;
}

bool CrossToPartnerFromVoidSuit(bool& Done, Fact& f)
{
    if (Prefs.Basic || !f.TrumpsGone || !FindVoidSideSuit()) return false;
    CurSuit = ChosenSuit;
    const bool shape = PartnerTopIsWinner(false)
        && (FindSideSuitBothSingleton() || (FindSideSingleton() && !ChosenSuitHasSideWinner()));
    if (shape && FindPartnerEntry(true) && DecideLowestCard(Done)) return true;
    CurSuit = f.LedSuit;
    return false;
}

bool SmallSingletonWithAKQSuit(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !f.TrumpsGone || !FindSideSingleton() || HeHolds(f, ChosenSuit, 2) || !SideAKQSuitF) return false;
    return DecideLowestCard(Done);
}

bool GameEstablishOtherSuit(bool& Done, Fact& f)
{
    if (!BelowSlamContract() || !IsGameReached() || !f.TrumpsGone || HeHolds(f, f.Trumps, 1) || !TwoSuitsWithTrumps(f)) return false;
    if (PairSideSuitHasWinner(f) || !CanEstablishOtherSuit()) return false;
    return DecideHeldTop(Done);
}

bool GameCashTopTrump(bool& Done, Fact& f)
{
    if (!IsGameReached() || !f.TrumpsGone || HeHolds(f, f.Trumps, 1) || !TwoSuitsWithTrumps(f) || PairSideSuitHasWinner(f)) return false;
    if (TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0' || !TopIn(f.Trumps, Done)) return false;
    SetDeclarerLeadPlan(CurSeat, f.Trumps, false);
    return true;
}

bool SuitsOpponentsAreKnownVoidIn(bool& Done, Fact&)
{
    LeadSuitBothOppsVoid(Done);
    return Done;
}

bool GameDrawLastTrumpOfTen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !IHold(t, 1) || !IsGameReached() || SideTrumpLen < 10 || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump()) return false;
    CurSuit = t;
    if (PartnerMatchesLength()) return DecideTopOfCurSuit(Done);
    const bool lowOrTop = !HeHolds(f, t, 2) || !IHold(t, 2) || MyLowestTrump(f) >= His(f, t, 1)
        || PartnerLacksMasterOutside(t, true) || IHold(ChosenSuit, 1) || OppsDefeatWith(1, false);
    CurSuit = t;
    if (lowOrTop && LowOrTopInCurSuit(Done)) return true;
    return DecideTopOfCurSuit(Done);
}

constexpr RuleFn<Fact> kLastResorts[] = {
    CrossToPartnerFromVoidSuit,
    SmallSingletonWithAKQSuit,
    GameEstablishOtherSuit,
    GameCashTopTrump,
    SuitsOpponentsAreKnownVoidIn,
    GameDrawLastTrumpOfTen,
};

} // namespace

DrawStep SlamPlansEndgameLastResorts(bool& Decided, TDrawTrumpFacts& f)
{
    for (RuleFn<Fact> rule : kSlamAndEndgame)
        if (!Decided) rule(Decided, f);
    if (!Decided && !TrumpTowardPartnersVoidSuitMaster(Decided, f)) LeadForPartnersRuff(Decided, f);
    if (!Decided) CashSuitNobodyElseHolds(Decided, f);
    if (Decided) return DrawStep::Return;

    SingletonToPartnersWinner(Decided, f);
    CashMasterOfPartnersVoidSuit(Decided, f);
    for (RuleFn<Fact> rule : kLastResorts)
        if (!Decided) rule(Decided, f);
    return DrawStep::Return;
}

} // namespace kestrix
