// The cash-and-ruff leads' later rules: a singleton ten toward partner, the
// ace from long solid trumps, a ruff in the short hand, a lead to partner's
// void with no trumps, a short-fit singleton, trump leads under partner's
// long trumps or from the top, ruffs before drawing, and the finesses
// toward partner with their hand-over to the extra lead rules.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/cash_and_ruff_frame.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TCashAndRuffFacts;

bool NoTrumpPlayed(const F& f) { return PlayedCountOf(f.Trumps) == 0; }
// The dealt hand's strictly longest suit, six cards or more.
bool LongDealtSuitIs(i32 s) { return s != 0 && LongestSuit() == s && LongestSuitLen() >= 6; }
// The side's long-suit mark on trumps, or partner's lone winner not the chosen suit.
bool TrumpsMarkedOrNoPartnerWinner() { return IsTrumpSideLongSuit() || !PartnerSingleWinnerIsChosen(); }

// Partner holds no master card in any suit but ChosenSuit.
bool PartnerNoMasterOutsideChosen()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != ChosenSuit && PartnerHoldsMasterIn(s)) return false;
    return true;
}

// The suit is not running out: every trump is in, or fewer than eight of
// its cards are gone and neither opponent has shown out of it.
bool SuitStillSafe(const F& f, i32 s) { return f.AllTrumpsOut || (PlayedCountOf(s) < 8 && !OppOutOfSuitOf(s)); }

bool SingletonTenToPartner(bool& Done, F&)
{
    if (Done || !Prefs.Advanced || !BelowSlamContract() || !FindSingletonTenToPartner() || OneMoreTrickDefeats()) return false;
    if (!TrumpsMarkedOrNoPartnerWinner() || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool AceFromLongSolidTrumps(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Done || !LongDealtSuitIs(t) || BidHand[t][3].Rank != kQueen || SideTrumpHonourCount() != 4) return false;
    if (RankAccountedForInSuit(t, kJack) || BidHand[t][7].Rank == 0 || !NoTrumpPlayed(f) || !BelowSlamContract()) return false;
    if (!PickSingletonSuit() || !PartnerNoMasterOutsideChosen() || OneMoreTrickDefeats() || SideTrumpLen < 9) return false;
    return Top(t, Done);
}

bool RuffInTheShortHand(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Done || !BelowSlamContract() || !NoTrumpPlayed(f) || !SideDealtTopHonours(t, true)) return false;
    if (!PickSingletonSuit() || ChosenSuit != f.WeakSuit || OneMoreTrickDefeats() || IsTrumpSideLongSuit()) return false;
    if (PartnerSingleWinnerIsChosen() || SideTrumpLen != 8 || TrumpSplitTest() || !DecideLowestCard(Done)) return false;
    PlanRecFlag = true;
    return true;
}

bool ToPartnersVoidWithNoTrumps(bool& Done, F& f)
{
    const i32 t = f.Trumps, fit = LongFitSuit;
    if (Done || !BelowSlamContract() || IHold(t, 1) || fit == 0 || fit == t || RankAccountedForInSuit(fit, kAce)) return false;
    if (!f.AllTrumpsOut && !OppsHoldTrumpCount(1)) return false;
    if (PartnerHeldCount(fit) > 2 || Mine(fit, 1) < kQueen || His(fit, 1) < kQueen) return false;
    if (!FindSideSuitPartnerVoid() || !IHold(ChosenSuit, 1) || HasMasterIn(ChosenSuit) || OneMoreTrickDefeats()) return false;
    return DecideLowestCard(Done);
}

// After the short-fit singleton: partner's bare A-J there with the queen or
// better and a low card gone, no other way to partner and the opponents'
// first call not from the right: the suit is marked for the finesse.
void MarkSingletonFinesse(i32 s)
{
    if (!HeHoldsExactly(s, 2) || His(s, 1) != kAce || His(s, 2) != kJack || !OwnHoldsExactly(s, 1)) return;
    if (PlayedRankOf(s, 1) < kQueen || PlayedRankOf(s, 2) >= kJack || OppFirstBidByRHO()) return;
    const i32 keepSuit = CurSuit, keepIdx = ChosenCardIdx;
    const bool entry = FindPartnerEntry(true);
    ChosenSuit = s;
    CurSuit = keepSuit;
    ChosenCardIdx = keepIdx;
    if (!entry) FinesseSuit = s;
}

bool ShortFitSingleton(bool& Done, F&)
{
    if (Done || !Prefs.Advanced || !BelowSlamContract() || !PickSingletonSuit() || !ChosenSuitShortFit()) return false;
    if (OneMoreTrickDefeats() || !TrumpsMarkedOrNoPartnerWinner()) return false;
    if (SideTrumpLen < 8 && TrumpSplitTest()) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    MarkSingletonFinesse(ChosenSuit);
    return true;
}

bool LowTrumpUnderPartnersTrumps(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Done || !OppsHoldTopTrump() || !IsTrumpSideLongSuit() || His(t, 1) < kTen || His(t, 1) >= Mine(t, 2)) return false;
    if (!IHold(t, 3) || !HeHoldsExactly(t, 2)) return false;
    ChosenSuit = t;
    return DecideLowestCard(Done);
}

// Partner holds at most one trump, below the jack.
bool PartnerShortLowTrumps(i32 t) { return PartnerHeldCount(t) <= 1 && His(t, 1) < kJack; }

bool RuffBeforeDrawing(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Done || !OppsHoldTopTrump() || !IsTrumpSideLongSuit() || !PartnerShortLowTrumps(t)) return false;
    if (!LdForPartnerRuff() || ChosenSuit == t || !IHold(ChosenSuit, 1)) return false;
    // The count is the ruff suit's, the showing out the caller's CurSuit.
    if (!f.AllTrumpsOut && (PlayedCountOf(ChosenSuit) >= 8 || OppOutOfCurSuit())) return false;
    return DecideHeldTop(Done);
}

bool FinesseWithTheirLastTrumpHigh(bool& Done, F& f)
{
    if (Done || !OppLastTrumpBeatsOurs() || !HeHolds(f.Trumps, 2) || !TrumpAndTopTricksMakeContract()) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit == f.Trumps || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    FinesseSuit = CurSuit;
    LdToPartnerF = true;
    PlanHoldF = false;
    return true;
}

bool TrumpFromTheTop(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    const bool high = OppsHoldTopTrump() && IsTrumpSideLongSuit() && (HeHolds(t, 2) || PartnerShortLowTrumps(t));
    if (Done || (!high && !OppsHoldTrumpCount(1)) || !TrumpAndTopTricksMakeContract()) return false;
    return Top(t, Done);
}

// C void in a side suit partner is void in too.
bool VoidWherePartnerIsVoid() { return FindVoidSideSuit() && HeIsVoid(ChosenSuit); }

bool FinesseThroughToPartnersAQ(bool& Done, F& f)
{
    if (Done || !f.AllTrumpsOut || !Prefs.Advanced || f.Played < 6 || !BelowSlamContract() || HasMasterInAnySuit(false)) return false;
    if (!VoidWherePartnerIsVoid() || !FindFinesseTowardPartner(false) || CurSuit == f.Trumps) return false;
    if (His(CurSuit, 1) != kAce || His(CurSuit, 2) != kQueen || OppsDefeatWith(2, false)) return false;
    return FindSharedSuitNoMaster() && DecideLowestCard(Done);
}

bool SolidTrumpsThirdHonour(bool& Done, F& f)
{
    if (Done || !Prefs.Advanced || !BelowSlamContract() || !f.AllTrumpsOut || f.Played >= 5 || OneMoreTrickDefeats()) return false;
    if (!SolidTrumps || SideTrumpLen < 9 || !FindTopHonourThirdSuit()) return false;
    return DecideHeldTop(Done);
}

bool FinesseTowardPartnerConditions(const F& f)
{
    if (!Prefs.Advanced || !HeHolds(f.Trumps, 1) || !BelowSlamContract() || HasMasterInAnySuit(false)) return false;
    if (!FindFinesseTowardPartner(false) || !SuitStillSafe(f, CurSuit) || CurSuit == f.Trumps) return false;
    return LetterToSuit(OppAgreedSuit()) != CurSuit;
}

// Partner's long suit with its trumps on top while the declarer's hand is
// short of trumps: the lowest trump instead. True when it was led.
bool LowTrumpTowardPartnersLongSuit(bool& Done, const F& f, i32 e)
{
    const i32 t = f.Trumps, c = ChosenSuit;
    if (e != t || SideTrumpLen != 8 || BidHand[t][4].Rank == 0 || BidHand[t][5].Rank != 0 || IsDeclarer()) return false;
    const i32 gone = PlayedCountOf(t);
    if (gone < 4 || gone > 5 || !IsSuit(c) || PartnerHeldCount(c) < 6 || !OwnHoldsExactly(c, 2) || !HoldsTopTrump(true))
        return false;
    ChosenSuit = t;
    if (ChooseLowestCd()) {
        Done = true;
        return true;
    }
    ChosenSuit = c;
    return false;
}

bool FinesseTowardPartnerAndHandOver(bool& Done, F& f)
{
    i32 e = f.SavedCurSuit;
    if (Done || !FinesseTowardPartnerConditions(f)) {
        CurSuit = e;
        return false;
    }
    MoreExtraLdRules(Done);
    if (LowTrumpTowardPartnersLongSuit(Done, f, e)) return true;
    if (Done) e = CurSuit;
    const bool voidRuff = Done && Prefs.Advanced && f.AllTrumpsOut && FindVoidSideSuit() && IHold(f.Trumps, 1) &&
                          HeHolds(f.Trumps, 1) && FindKingJackFinesseSuit() && ChooseLowestCd();
    if (!voidRuff) ChosenSuit = e;
    const i32 c = ChosenSuit;
    if (Done && IsSuit(c) && f.AllTrumpsOut && PlayedCountOf(c) >= 4 && SideSuitLenOf(c) >= 6 && !OppOutOfSuitOf(c) &&
        PartnerTopIsWinner(true) && IHold(c, 1)) {
        // The seat's own count of the suit, so the slot holds a card.
        ChosenCardIdx = OwnHeld(c);
        PlanRecFlag = true;
    }
    return true;
}

constexpr RuleFn<F> kLaterRules[] = {
    SingletonTenToPartner,      AceFromLongSolidTrumps,        RuffInTheShortHand,
    ToPartnersVoidWithNoTrumps, ShortFitSingleton,             LowTrumpUnderPartnersTrumps,
    RuffBeforeDrawing,          FinesseWithTheirLastTrumpHigh, TrumpFromTheTop,
    FinesseThroughToPartnersAQ, SolidTrumpsThirdHonour,        FinesseTowardPartnerAndHandOver,
};

} // namespace

bool CashAndRuffLaterRules(bool& Done, TCashAndRuffFacts& f) { return FirstThatFires(kLaterRules, Done, f); }

} // namespace kestrix
