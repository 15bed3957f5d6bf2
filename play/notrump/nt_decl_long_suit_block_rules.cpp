// The long-suit rules of the declaring side's notrump leads: the suit the
// side sets up (ChooseLongSuitToSetUp), which suit's ace to knock out, how
// an entry to the long suit is kept, which card of it is led (the top card,
// low toward partner, a finesse card), and when the plan is handed to the
// later lead rules. Most rules below the gate end the block when they fire;
// the development-suit block follows in every case.
#include <array>

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/lead_chains/entries.h"
#include "play/notrump/cur_suit_split_honours_no_master.h"
#include "play/notrump/declarer_plan_recorders.h"
#include "play/notrump/declarer_small_leads.h"
#include "play/notrump/find_ace_five_suit_to_duck.h"
#include "play/notrump/find_both_void_live_suit.h"
#include "play/notrump/find_short_suit_partner_void.h"
#include "play/notrump/long_fit_suit_ready_to_run.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_decl_terms.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/other_singleton_opps_short.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/winner_memo.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace nt_decl;

bool NotBasic() { return Prefs.Basic == 0; }
// The opponents' first bid came from the left-hand opponent with no
// overcall from the other: the leads toward partner are held back then.
bool LhoOpenedAlone() { return OppFirstBidByLHO() && NoOppOvercaller(); }
bool SideAKQ()
{
    bool found = false;
    return SideHoldsAKQ(false, found);
}

// A card named by its slot in declarer's length: the slot is used only
// when the seat on lead fills it (dummy may hold fewer), else nothing is
// decided.
bool SlotOfDeclarerLength(const F& f, i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldSlot(s, DeclarerLen(f, s), Done);
}

// ---- Rules tried before the set-up gate; each tests Done. ----

bool LowInSplitHonourSuit(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || !ChooseLongSuitToSetUp() || !BelowSixLevel()) return false;
    if (DealtCountOf(ChosenSuit) != 0 || FindPartnerEntry(false) || !CurSuitSplitHonoursNoMaster()) return false;
    return DecideLowestCard(Done);
}

// Beside a void and a suit whose honours are all the side's: the marked
// plan suit, the suit whose ace is to be knocked out, cashing, partner's
// master, or the set-up suit handed to the later lead rules.
bool SetUpBesideVoid(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || !ChooseLongSuitToSetUp() || !BelowSixLevel() || !FindAllHonoursSuitBesideVoid())
        return false;
    const i32 p = LeadPlan.DeclSuit;
    if (LeadPlan.DeclMark && IsSuit(p) && (OwnRankChecked(p, 1) == kAce || Pr(f, p, 1) == kAce) && PlayedCountChecked(p) < 8) {
        ChosenSuit = p;
        DecideLowestCard(Done);
        return false;
    }
    if (BelowSixLevel() && FindHonourSuitToKnockOutAce()) {
        const i32 z = ChosenSuit;
        if (z != f.SideMemoSuit && SideSuitLenOf(z) >= 8 && Out(z, kKing) && DealtCountOf(z) >= 5 &&
            DealtRankOf(z, 2) >= kNine && Pr(f, z, 2) >= kNine && IsSuit(FindSuitToCash(z))) {
            PlanSuits[0] = z;
            LaterLeadRules(Done);
            return false;
        }
    }
    if (ChooseLongSuitToSetUp()) {
        const i32 c = FindSuitToCash(ChosenSuit);
        if (IsSuit(c) && !IsSuit(FindSuitToCash(c))) {
            ChosenSuit = c;
            DecideHeldTop(Done);
            return false;
        }
    }
    if (ChooseLongSuitToSetUp() && MakesContractWith(1) && !PartnerLacksMasterOutside(ChosenSuit, true) &&
        OwnHolds(ChosenSuit, 1)) {
        DecideHeldTop(Done);
        return false;
    }
    if (ChooseLongSuitToSetUp()) {
        const i32 x = ChosenSuit;
        if (OwnRankChecked(x, 1) >= kJack || Pr(f, x, 1) >= kJack) {
            PlanSuits[0] = x;
            LaterLeadRules(Done);
        }
    }
    return false;
}

// Another suit whose ace is to be knocked out beside the set-up suit: the
// first of these that applies.
bool KnockOutAceRules(bool& Done, F& f)
{
    if (Done || !NotBasic() || !ChooseLongSuitToSetUp() || !BelowSixLevel() || !FindHonourSuitToKnockOutAce() ||
        ChosenSuit == f.SideMemoSuit)
        return false;
    const i32 sl = f.SuitLedLast;
    {
        const i32 p = LeadPlan.DeclSuit;
        if (IsSuit(p) && OwnHolds(p, 1) && LeadPlan.DeclSeat == CurSeat && p == PlanSuits[0]) {
            LaterLeadRules(Done);
            return false;
        }
    }
    if (FindPlanSuitOneTopOut()) {
        LeadChosenSuitToPartner(Done);
        return false;
    }
    i32 k = ChosenSuit;
    if (f.TricksDone == 1 && PlayedCountChecked(sl) < 5 && !OwnHolds(sl, 2) && !PHolds(f, sl, 2) && !SideDealtTopHonours(k, true) &&
        (HasMasterIn(sl) || PartnerHoldsMasterIn(sl))) {
        const i32 l = LongestSideLongSuit(true);
        if (IsSuit(l) && l != k && SideDealtTopHonours(l, false)) {
            CurSuit = k;
            RememberSuitForSide();
            PlanSuits[0] = l;
            LaterLeadRules(Done);
            return false;
        }
    }
    if (Pr(f, k, 1) > OwnRankChecked(k, 1) && OwnRankChecked(k, 1) >= kTen && Pr(f, k, 2) >= kJack) {
        FinesseSuit = k;
        DecideHeldTop(Done);
        return false;
    }
    if (Pr(f, k, 1) > OwnRankChecked(k, 1) && OwnRankChecked(k, 1) < kTen && DecideLowestCard(Done)) return false;
    k = ChosenSuit;
    if (!PHolds(f, k, 1) && k == PlanSuits[0] && k == LeadPlan.DeclSuit && LeadPlan.DeclSeat == CurSeat) {
        DecideHeldTop(Done);
        return false;
    }
    if (TrickMargin > 0 && FindKingTenAfterAcePlayed() && !OppsDefeatWith(1, false) && DecideLowestCard(Done)) return false;
    k = ChosenSuit;
    if (TrickMargin == 0 && f.TricksDone == 1 && PlayedCountChecked(sl) < 5 && OwnHoldsExactly(sl, 1) && OwnRankChecked(sl, 1) >= kQueen &&
        Pr(f, sl, 2) >= kQueen && Out(k, kAce) && Out(k, kKing) && PartnerHasMasterIn(sl)) {
        const i32 l = LongestSideLongSuit(true);
        if (IsSuit(l) && l != k && DealtCountOf(l) >= 4 && DealtRankOf(l, 1) == kKing && DealtRankOf(l, 3) == kJack) {
            ChosenSuit = l;
            DecideHeldTop(Done);
            return false;
        }
    }
    if (PlayedCountChecked(k) < 3 && SideSuitLenOf(k) >= 7 && Out(k, kAce) && Out(k, kKing) && !Out(k, kQueen) && !Out(k, kJack) &&
        !Out(k, kTen)) {
        PlanSuits[0] = k;
        if (ContractLevelChar() == '1') {
            PlanActiveF = true;
            LeadPlan.DeclSuit = k;
            SuitPlanSet = true;
        }
        LaterLeadRules(Done);
        return false;
    }
    if (f.TricksDone < 5 && BelowSixLevel() && HasSingleton()) {
        const i32 s = SuitOfStrainLetter(SuitOfLength(1));
        if (IsSuit(s) && OwnRankChecked(s, 1) >= kQueen && PHolds(f, s, 6) && Pr(f, s, 1) >= kKing && Pr(f, s, 4) >= kEight &&
            Out(s, kAce) && SuitUntouched(s)) {
            const i32 c = FindSuitToCash(s);
            if (IsSuit(c) && IsSuit(FindSuitToCash(c))) {
                ChosenSuit = s;
                DecideHeldTop(Done);
                PlanSuits[0] = s;
                PlanActiveF = true;
                SetDeclarerLeadPlan(f.Partner, s, false);
                SuitPlanSet = true;
                return false;
            }
        }
    }
    const i32 dl = f.DealtLongSuit;
    if (f.TricksDone < 5 && IsSuit(dl) && BelowSixLevel() && OwnRankChecked(dl, 1) > Pr(f, dl, 1) && Pr(f, dl, 1) == kQueen &&
        SuitUntouched(dl) && DealtCountOf(dl) >= 6 && DealtRankOf(dl, 4) >= kEight && Out(dl, kAce)) {
        const i32 c = FindSuitToCash(dl);
        if (IsSuit(c) && IsSuit(FindSuitToCash(c))) {
            ChosenSuit = dl;
            DecideHeldTop(Done);
            PlanSuits[0] = dl;
            PlanActiveF = true;
            SetDeclarerLeadPlan(CurSeat, dl, false);
            SuitPlanSet = true;
            return false;
        }
    }
    k = ChosenSuit;
    if (PHolds(f, k, 1) && FindPartnerEntry(false)) DecideLowestCard(Done);
    return false;
}

bool TopOfOwnPlanSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (Done || !NotBasic() || !OwnHolds(c, 1) || !BelowSixLevel() || PHolds(f, c, 1)) return false;
    if (c != PlanSuits[0] || c != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat) return false;
    ChosenSuit = c;
    return DecideHeldTop(Done);
}

// After the right-hand opponent's lone opening, partner's only suit still
// held: low in a short suit partner is void in, while partner's top card
// of the set-up suit waits over a gap.
bool LowBesidePartnerOnlySuit(bool& Done, F& f)
{
    if (Done || !NotBasic() || !ChooseLongSuitToSetUp() || PartnerOnlySuit() <= 0 || !OppFirstBidByRHO() ||
        !NoOppOvercaller())
        return false;
    const i32 x = ChosenSuit, top = Pr(f, x, 1);
    if (top == 0 || Pr(f, x, 2) != top - 2 || OwnRankChecked(x, 1) == top - 1 || IsRankAtInChosen(false, 2, top - 1)) return false;
    if (!FindShortSuitPartnerVoid()) return false;
    return DecideLowestCard(Done);
}

// CurSeat's tenace over the left-hand opponent's opening in the set-up
// suit, with the card between still out: the rest of the block is passed.
bool TenaceOverLhoOpening(bool& Done, F& f)
{
    if (Done || !NotBasic() || !ChooseLongSuitToSetUp() || !BelowSixLevel() || !LhoOpenedAlone()) return false;
    const i32 x = ChosenSuit, top = OwnRankChecked(x, 1);
    if (top == 0 || !HasMasterIn(x) || OwnRankChecked(x, 2) != top - 2 || Pr(f, x, 1) == top - 1 ||
        IsRankAtInChosen(false, 2, top - 1))
        return false;
    CurSuit = f.SuitLedLast;
    return true;
}

// The gate before the set-up suit's own rules: false when the block ends
// here (the development-suit block follows).
bool SetUpGate(bool Done)
{
    if (Done || !NotBasic() || !ChooseLongSuitToSetUp() || !BelowSixLevel()) return false;
    return !OppFirstBidByRHO() || !NoOppOvercaller();
}

// ---- The set-up suit U's rules: 47 to 58 run while nothing is decided. ----

struct TSetUp {
    i32 U = 0;
};

using SetUpRule = bool (*)(bool&, F&, TSetUp&);

// Cashing the suit whose masters are nearly all played.
bool CashNearlyRunSuit(bool& Done, F&, TSetUp&)
{
    if (Done || !ChooseCashingSuit(false) || PlayedCountChecked(ChosenSuit) < 8 || !HasTwoTopWinnersInChosenSuit()) return false;
    DecideHeldTop(Done);
    return true;
}

// Late in a part score: the singleton beside partner's two winners, or the
// singleton the opponents are short in, toward partner's master.
bool SingletonTowardPartnerMaster(bool& Done, F& f, TSetUp&)
{
    if (Done || f.TricksDone <= 5 || IsGameReached()) return false;
    bool found = false;
    if (FindSideSingleton()) {
        const i32 s = ChosenSuit;
        found = PartnerTopIsWinner(true) && PartnerHasTwoTopWinnersInChosenSuit() && PartnerLacksMasterOutside(s, false);
    }
    if (!found) {
        const i32 o = OtherSingletonSuit(false);
        found = IsSuit(o) && PartnerHoldsMasterIn(o) && OtherSingletonOppsShort() &&
                PartnerLacksMasterOutside(CurSuit, false);
    }
    if (!found) return false;
    return LowOrTopInCurSuit(Done);
}

// Beside a short A-K suit: the set-up suit while no opponent has shown out
// of it, else the long suit beside the A-K.
bool LongSuitBesideShortAK(bool& Done, F& f, TSetUp&)
{
    if (Done || !ChooseLongSuitToSetUp()) return false;
    const i32 x = ChosenSuit;
    i32 y = 0;
    if (f.TricksDone >= 5 || !FindLongSuitBesideShortAK(y) || !IsSuit(y)) return false;
    if (!OppOutOfSuitOf(x)) {
        // The card is led in the set-up suit: the finder's own suit is only
        // the reason to lead it now.
        ChosenSuit = x;
        if (OwnRankChecked(x, 1) < kKing) DecideLowestCard(Done);
        else DecideHeldTop(Done);
        return true;
    }
    if (!OppOutOfSuitOf(y)) {
        ChosenSuit = y;
        PlanSuits[0] = y;
        DecideLowestCard(Done);
        return true;
    }
    return false;
}

bool RunLongFitFromPartner(bool& Done, F&, TSetUp&)
{
    const i32 l = LongFitSuit;
    if (Done || ContractLevelChar() >= '4' || !IsSuit(l) || l == WinnerMemo.Suit || l == PrevWinnerMemo.Suit ||
        OppsDefeatWith(1, false) || OppOutOfSuitOf(l) || !LongFitSuitReadyToRun())
        return false;
    return DecideHeldTop(Done);
}

bool FinesseTowardPartnerAceDoubleton(bool& Done, F& f, TSetUp&)
{
    if (Done || !AdvancedLevel() || OppsDefeatWith(1, false) || LhoOpenedAlone() || !FindFinesseTowardPartner(false))
        return false;
    const i32 s = CurSuit;
    if (!PHoldsExactly(f, s, 2) || Pr(f, s, 1) != kAce || !SuitUntouched(s) || !Out(s, kKing) || Out(s, kQueen) ||
        Out(s, kJack) || CombinedSuitLen() < 7 || IsSuit(FindSuitToCash(s)))
        return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    SeatSuitMemo = {f.Partner, s};
    return true;
}

// After the right-hand opponent's opening and an overcall: the suit
// CurSeat last won a trick in, from declarer's length.
bool WonSuitAfterOvercall(bool& Done, F& f, TSetUp&)
{
    if (Done || ContractLevelChar() >= '4' || OppsDefeatWith(1, false) || !OppFirstBidByRHO() || NoOppOvercaller()) return false;
    const i32 c = ChosenSuit;
    if (!FindFinesseTowardPartner(false) || CurSuit == c || !IsSuit(FindSuitToCash(CurSuit))) return false;
    const i32 w = WinnerMemo.Suit;
    if (!IsSuit(w) || w == CurSuit || WinnerMemo.Seat != CurSeat || PlayedCountChecked(w) >= 5) return false;
    if (OwnRankChecked(w, 2) >= kTen || Pr(f, w, 1) >= kTen || !PHolds(f, w, 2) || DealtCountOf(w) < 5 || SideSuitLenOf(w) != 6)
        return false;
    return SlotOfDeclarerLength(f, w, Done);
}

bool LowToEntryBesideLongFit(bool& Done, F& f, TSetUp&)
{
    if (Done || ContractLevelChar() >= '4' || OppsDefeatWith(1, false) || !OppFirstBidByRHO() || NoOppOvercaller()) return false;
    const i32 c0 = ChosenSuit;
    if (!FindFinesseTowardPartner(false) || CurSuit == c0) return false;
    const i32 c = FindSuitToCash(CurSuit);
    if (!IsSuit(c) || c != LongFitSuit || !SuitUntouched(c) || OwnRankChecked(c, 2) != kQueen || Pr(f, c, 1) >= kTen ||
        !PHolds(f, c, 2) || DealtCountOf(c) < 5 || CombinedSuitLenOf(c) != 8 || !FindPartnerEntry(false))
        return false;
    return DecideLowestCard(Done);
}

// Declarer's weak long suit beside dummy's A-J long suit: low to dummy's
// entry, the set-up suit recorded as a finesse from dummy.
bool FinesseFromDummyLongSuit(bool& Done, F& f, TSetUp& t)
{
    const i32 dl = f.DealtLongSuit;
    if (Done || !BelowSixLevel() || f.DealtLongLen < 5 || DealtRankOf(dl, 1) >= kKing || PHolds(f, dl, 2) || !f.IsDecl ||
        OppsDefeatWith(1, false) || LhoOpenedAlone() || !FindFinesseTowardPartner(false))
        return false;
    const i32 s = CurSuit;
    if (s == dl || SideAKQ() || s != DummyLongSuit() || OwnHolds(s, 3) || OwnRankChecked(s, 1) < kJack || Pr(f, s, 1) != kAce ||
        Pr(f, s, 2) < kJack || !PHolds(f, s, 5) || !Out(s, kKing) || !FindPartnerEntry(false) || !DecideLowestCard(Done))
        return false;
    SetDeclarerLeadPlan(f.Partner, t.U, true);
    FinesseSuit = t.U;
    PlanSuits[0] = t.U;
    PlanActiveF = true;
    return true;
}

bool TopOfDealtLongSuitQueenThird(bool& Done, F& f, TSetUp&)
{
    i32 a = 0, b = 0;
    if (Done || !FindTwoSuitsHeld(a, b)) return false;
    for (i32 s : {a, b}) {
        if (!IsSuit(s) || s != f.DealtLongSuit || !SuitUntouched(s) || DealtCountOf(s) < 6 || DealtRankOf(s, 3) != kQueen ||
            !PHolds(f, s, 1))
            continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return DecideHeldTop(Done);
    }
    return false;
}

bool SingletonHonourOppositePartner(bool& Done, F& f, TSetUp&)
{
    if (Done || !PartnerHasTwoSuitsNoTrump() || FindVoidSideSuit()) return false;
    const auto fits = [&](i32 s) {
        return IsSuit(s) && Pr(f, s, 1) >= kQueen && OwnRankChecked(s, 1) >= kQueen && PlayedRankOf(s, 1) >= kQueen &&
               !PartnerLacksMasterOutside(s, false);
    };
    i32 s = FindSideSingleton() ? ChosenSuit : 0;
    if (!fits(s)) s = OtherSingletonSuit(false);
    if (!fits(s)) return false;
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

bool FinesseSuitInOwnRules(bool& Done, F& f, TSetUp&)
{
    if (Done || OppsDefeatWith(1, false) || LhoOpenedAlone() || !FindFinesseTowardPartner(false)) return false;
    if (SideAKQ() || !PHolds(f, CurSuit, 2) || ChooseLowOrTopCd() == 0) return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool ContinueWonSuitToPartnerMaster(bool& Done, F& f, TSetUp&)
{
    const i32 sl = f.SuitLedLast;
    if (Done || OppsDefeatWith(1, false) || !WinnerMemoNamesLeaderIn(sl) || IsSuit(FindSuitToCash(sl)) ||
        !PartnerHoldsMasterIn(sl) || PlayedRankOf(sl, 1) < kJack || OwnRankChecked(sl, 1) < kJack)
        return false;
    LeadCdInSuitRules(Done);
    return true;
}

constexpr SetUpRule kOpeningSetUpRules[] = {CashNearlyRunSuit, SingletonTowardPartnerMaster, LongSuitBesideShortAK};

constexpr SetUpRule kSetUpRules[] = {
    RunLongFitFromPartner,       FinesseTowardPartnerAceDoubleton, WonSuitAfterOvercall,      LowToEntryBesideLongFit,
    FinesseFromDummyLongSuit,    TopOfDealtLongSuitQueenThird,  SingletonHonourOppositePartner,
    FinesseSuitInOwnRules,       ContinueWonSuitToPartnerMaster,
};

// ---- Rules 59 on: the first that fires ends the block. ----

bool DuckAceFiveSuit(bool& Done, F& f, TSetUp&)
{
    if (f.TricksDone > 4 || OwnHolds(ChosenSuit, 8) || !FindAceFiveSuitToDuck() || !DecideLowestCard(Done)) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclMark = true;
    PlanLeadF = true;
    return true;
}

// The set-up suit nearly all the side's, partner longer with an entry.
bool TopBeforePartnerRuns(bool& Done, F& f, TSetUp& t)
{
    CurSuit = ChosenSuit;
    t.U = ChosenSuit;
    const i32 s = CurSuit;
    if (!(f.TricksDone < 7 || HasMasterCard()) || !OwnHolds(s, 1) || !PartnerLongerInSuit() ||
        PlayedCountChecked(s) + SideSuitLen() < 12 || !PHolds(f, s, 2) || !FindPartnerEntry(true))
        return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

bool LowToEntryAfterWinningTrick(bool& Done, F& f, TSetUp&)
{
    const i32 sl = f.SuitLedLast;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != CurSuit || CurSuit != sl || !FindPartnerEntry(false) ||
        !DecideLowestCard(Done))
        return false;
    // Just under the trick's top card the leader's top card is as good:
    // it is led instead of the low one.
    if (OwnRankChecked(sl, 1) != 0 && OwnRankChecked(sl, 1) == PlayedRankOf(sl, 1) - 1 && OwnRankChecked(ChosenSuit, 1) != 0) ChosenCardIdx = 1;
    return true;
}

// ---- Partner's honour over dummy's missing ace: the low card stays
// chosen while these rules look for a better lead. ----

bool TopOfKingAceSevenFit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!SuitUntouched(CurSuit) || CombinedChosenSuitLen() != 7 || !Out(c, kQueen) || OwnRankChecked(c, 1) < kKing ||
        Pr(f, c, 1) < kKing || OwnRankChecked(c, 2) != kJack || DealtCountOf(c) != 4 || !HasWinnersForContract(3))
        return false;
    return DecideHeldTop(Done);
}

bool JackUnderPartnerAceAfterKing(bool& Done, F& f)
{
    const i32 c = ChosenSuit, s = CurSuit;
    if (Pr(f, c, 1) != kAce || OwnRankChecked(c, 1) != kJack || LhoOpenedInCurSuit() || PlayedRankOf(s, 1) != kKing ||
        PlayedCountChecked(s) >= 8 || !OwnHolds(c, 2) || !PHolds(f, c, 2) || LeadPlan.DeclSuit != 0 || !Out(c, kQueen) ||
        OppOutOfCurSuit())
        return false;
    if (!DecideHeldTop(Done)) return false;
    FinesseSuit = ChosenSuit;
    return true;
}

bool FinesseLowTowardPartner(bool& Done, F& f)
{
    const i32 c = ChosenSuit, s = CurSuit;
    if (OwnRankChecked(c, 1) == kAce && (Pr(f, c, 1) != kKing || (OwnHoldsExactly(c, 2) && OwnRankChecked(c, 2) == kJack))) return false;
    if (Pr(f, c, 1) < kJack || LhoOpenedInCurSuit()) return false;
    if (PlayedRankOf(s, 1) == kQueen && OwnHolds(c, 2) && OwnRankChecked(c, 1) >= kJack && PHolds(f, c, 2)) return false;
    const i32 p = LeadPlan.DeclSuit;
    if (IsSuit(p) && p != c && LeadPlan.DeclSeat == f.Partner && PlayedCountChecked(p) < 5) return false;
    const i32 dl = f.DealtLongSuit;
    if (IsSuit(dl) && dl == f.SuitLedLast && dl != c && f.DealtLongLen >= 5 && HasMasterIn(dl) &&
        !IsSuit(FindSuitToCash(dl)))
        return false;
    if (!DecideLowestCard(Done)) return false;
    FinesseSuit = CurSuit;
    return true;
}

bool ShortHonourToPartnerLongSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (DealtCountOf(c) > 2 || DealtRankOf(c, 1) < kQueen || Pr(f, c, 1) < kQueen || !SuitUntouched(c) || !PHolds(f, c, 5) ||
        Pr(f, c, 4) < kEight || !FindPartnerEntry(true) || !DecideOwnTopOfCurSuit(Done))
        return false;
    PlanSuits[0] = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = CurSuit;
    return true;
}

bool LowToEntryBesideTouchingCard(bool& Done, F&)
{
    if (!FindSecondTouchSuit() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool KingSecondToPartnerLongSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit, s = CurSuit;
    if (!OwnHoldsExactly(c, 2) || OwnRankChecked(c, 2) != kKing || !Out(s, kQueen) || !PHolds(f, c, 5) || Pr(f, c, 1) < kTen ||
        !FindPartnerEntry(false) || !SideDealtTopHonours(ChosenSuit, false) || SideSuitLenOf(ChosenSuit) < 7)
        return false;
    ChosenSuit = s;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = s;
    return true;
}

// The last of the group: the set-up suit's top card when partner has no
// entry and the suit partner holds is all the side's; else back to the
// suit led.
void AceSuitWithoutPartnerEntry(bool& Done, F& f, const TSetUp& t)
{
    const i32 c = ChosenSuit, sl = f.SuitLedLast;
    if (c != sl && PHolds(f, sl, 1) && !OwnHolds(sl, 1) && SideSuitLenOf(sl) + PlayedCountChecked(sl) == 13 && SuitUntouched(c) &&
        DealtCountOf(c) >= 3 && DealtRankOf(c, 1) == kAce && DealtRankOf(c, 2) >= kJack && Out(c, kKing) &&
        PHolds(f, c, 4) && Pr(f, c, 1) >= kJack && !FindPartnerEntry(false) && CombinedSuitLen() >= 7) {
        ChosenSuit = t.U;
        if (DecideHeldTop(Done)) {
            PlanSuits[0] = t.U;
            return;
        }
    }
    CurSuit = sl;
}

bool TopOfSingletonWithSideWinner(bool& Done, F& f)
{
    if (f.TricksDone < 8 || !FindSideSingleton() || !ChosenSuitHasSideWinner() || TwoSuitsMasterAndPartnerEntry())
        return false;
    DecideHeldTop(Done);
    return true;
}

void CashSuitAllOurs(bool& Done, F& f)
{
    if (!FindSuitAllOursToCash() || FindSecondTouchSuit()) return;
    const i32 c = ChosenSuit;
    if (PHoldsExactly(f, c, 1) && OwnHolds(c, 2) && PartnerTopIsWinner(true) &&
        DecideLowestCard(Done))
        return;
    ChosenSuit = c;
    DecideHeldTop(Done);
}

void LowToEntryOrLeave(bool& Done, F& f)
{
    if (Done) {
        CurSuit = f.SuitLedLast;
        return;
    }
    if (FindPartnerEntry(false) && DecideLowestCard(Done)) return;
    CurSuit = f.SuitLedLast;
}

bool LowTowardPartnerHonour(bool& Done, F& f, TSetUp& t)
{
    const i32 c = ChosenSuit;
    const i32 dummyTop = f.IsDecl ? Pr(f, c, 1) : OwnRankChecked(c, 1);
    if (dummyTop == kAce || Pr(f, c, 1) < kJack || !ChooseLowestCd()) return false;
    if (!FindBothVoidLiveSuit()) {
        using Step = bool (*)(bool&, F&);
        constexpr Step kSteps[] = {TopOfKingAceSevenFit,         JackUnderPartnerAceAfterKing, FinesseLowTowardPartner,
                                   ShortHonourToPartnerLongSuit, LowToEntryBesideTouchingCard, KingSecondToPartnerLongSuit};
        for (Step s : kSteps)
            if (!Done && s(Done, f)) return true;
        if (!Done) AceSuitWithoutPartnerEntry(Done, f, t);
        return true;
    }
    if (!TopOfSingletonWithSideWinner(Done, f)) CashSuitAllOurs(Done, f);
    LowToEntryOrLeave(Done, f);
    return true;
}

bool LowUnderPartnerKingAceTenace(bool& Done, F& f, TSetUp&)
{
    const i32 c = ChosenSuit;
    if (!AdvancedLevel() || OwnRankChecked(c, 1) < kKing || Pr(f, c, 1) < kKing || OwnRankChecked(c, 2) == kQueen || PHolds(f, c, 4)) return false;
    if (!(Pr(f, c, 3) == kTen || OwnRankChecked(c, 2) == kTen) || Pr(f, c, 2) != kJack || PlayedRankOf(c, 1) == kQueen) return false;
    if (!PartnerShorterInSuit() || CombinedSuitLen() < 7) return false;
    return DecideLowestCard(Done);
}

bool LowToPartnerSingletonWinner(bool& Done, F& f, TSetUp&)
{
    if (!PHoldsExactly(f, ChosenSuit, 1) || !PartnerTopIsWinner(false)) return false;
    return DecideLowestCard(Done);
}

bool LowUnderPartnerGap(bool& Done, F& f, TSetUp&)
{
    const i32 c = ChosenSuit;
    if (Pr(f, c, 2) == 0 || Pr(f, c, 2) != Pr(f, c, 1) - 3 || OwnRankChecked(c, 1) != Pr(f, c, 2) + 1 || !PartnerTopIsWinner(false))
        return false;
    return DecideLowestCard(Done);
}

bool LowFromHonourThirdTowardJack(bool& Done, F& f, TSetUp&)
{
    const i32 c = ChosenSuit;
    if (DealtCountOf(c) != 3 || DealtRankOf(c, 1) < kKing || !PHolds(f, c, 3) || Pr(f, c, 2) != kJack ||
        CombinedSuitLen() != 7 || !Out(c, kQueen) || !DecideLowestCard(Done))
        return false;
    PlanSuits[0] = c;
    SeatSuitMemo = {f.Partner, c};
    return true;
}

bool LowTowardPartnerSingletonHonour(bool& Done, F& f, TSetUp&)
{
    const i32 c = ChosenSuit;
    if (OwnRankChecked(c, 1) < kTen || Pr(f, c, 1) < kTen || !PHoldsExactly(f, c, 1) || !OwnHolds(c, 3) || !DecideLowestCard(Done))
        return false;
    PlanSuits[0] = c;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = c;
    return true;
}

bool LowInMarkedPlanSuit(bool& Done, F& f, TSetUp&)
{
    const i32 c = ChosenSuit;
    if (OwnRankChecked(c, 1) < kTen || Pr(f, c, 1) < kTen || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != c ||
        !LeadPlan.DeclMark || SideHasMasterCard())
        return false;
    return DecideLowestCard(Done);
}

bool TopOverOpeningLeadFinesse(bool& Done, F& f, TSetUp&)
{
    const i32 c = ChosenSuit;
    if (f.TricksDone != 1 || !f.IsDecl || OwnRankChecked(c, 1) < kTen || Pr(f, c, 1) != kAce || c != OpeningLd.Suit ||
        OpeningLd.Rank > kSix || CombinedChosenSuitLen() < 7 || PlayedCountChecked(c) < 4 || PlayedRankOf(c, 2) < kTen ||
        PlayedCards[c][2].Seat == f.Partner)
        return false;
    if (!DecideHeldTop(Done)) return false;
    FinesseSuit = c;
    return true;
}

// Partner's master in the other of two suits makes the contract: that
// suit becomes the plan, no card chosen.
bool PlanOtherOfTwoSuits(bool&, F&, TSetUp&)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 s = a != ChosenSuit ? a : b;
    if (!IsSuit(s) || s == ChosenSuit || !PartnerHoldsMasterIn(s) ||
        !MakesContractWith(SideSuitLenOf(s) - CurSeatSuitLenOf(s)))
        return false;
    ChosenSuit = s == a ? b : a;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    ClearPlanRec(1);
    return true;
}

bool RememberBothVoidSuit(bool&, F& f, TSetUp& t)
{
    if (OwnRankChecked(ChosenSuit, 1) < kJack || !FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit;
    if (PHolds(f, v, 1) || !OppsDefeatWith(13 - DeclarerLen(f, v), false)) return false;
    CurSuit = v;
    RememberSuitForSide();
    CurSuit = t.U;
    return true;
}

// Declarer's longest counted suit and its master test, shared by two rules.
i32 LongCountedSuitBeside(const TSetUp& t)
{
    const i32 lc = LongestCountedSuit();
    if (!IsSuit(lc) || lc == t.U || OwnRankChecked(t.U, 1) < kKing) return 0;
    if (HasMasterIn(lc)) return lc;
    if (!PartnerLacksMasterOutside(t.U, true) && OwnHolds(ChosenSuit, 1)) return lc;
    return 0;
}

bool SwitchToLongCountedSuit(bool& Done, F& f, TSetUp& t)
{
    if (!f.IsDecl) return false;
    const i32 lc = LongCountedSuitBeside(t);
    const i32 c = ChosenSuit;
    if (!IsSuit(lc) || lc == c || !SuitUntouched(c) || IsChosenSuitSideLong() || CombinedSuitLenOf(lc) < 7 ||
        CombinedSuitLenOf(lc) != CombinedChosenSuitLen() || !SideDealtTopHonours(lc, false))
        return false;
    ChosenSuit = lc;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = lc;
    PlanActiveF = true;
    return true;
}

bool LowFromTopHonoursByLength(bool& Done, F& f, TSetUp& t)
{
    const i32 u = t.U;
    if (OwnRankChecked(u, 1) < kKing || Pr(f, u, 1) < kKing || !SuitUntouched(u) || PartnerHeldCount(u) >= DeclarerLen(f, u))
        return false;
    return SlotOfDeclarerLength(f, u, Done);
}

bool TopOfLongCountedSuitPlayed(bool& Done, F& f, TSetUp& t)
{
    if (!f.IsDecl) return false;
    const i32 lc = LongCountedSuitBeside(t);
    if (!IsSuit(lc) || lc != ChosenSuit || PlayedCountChecked(lc) < 4 || PlayedRankOf(lc, 1) < kQueen || !IsChosenSuitSideLong())
        return false;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool KingDoubletonOverPartnerHonour(bool& Done, F&, TSetUp&)
{
    if (!FindKingDoubletonOverPartnerHonour() || PlayedCountChecked(ChosenSuit) > 1 ||
        PartnerLacksMasterOutside(ChosenSuit, false))
        return false;
    return DecideHeldTop(Done);
}

bool LowAfterLhoShowsOut(bool& Done, F& f, TSetUp& t)
{
    const i32 s = CurSuit;
    if (s != t.U || s != f.SuitLedLast || !LhoOutOfSuit() || !HasMasterCard() || PlayedCountChecked(s) >= 4 ||
        Pr(f, s, 2) < kSix || OwnRankChecked(s, 3) < kSix || !IsOneTopHonourOut(true, false) || !FindPartnerEntry(false))
        return false;
    return DecideLowestCard(Done);
}

bool DummyRunsLongSuit(bool& Done, F& f, TSetUp&)
{
    const i32 d = DummyLongSuit();
    if (f.IsDecl || !IsSuit(d) || PHolds(f, d, 1) || !OwnHolds(d, 4) || !IsSuit(FindSuitToCash(d)) ||
        SideSuitLenOf(d) + PlayedCountChecked(d) < 11)
        return false;
    ChosenSuit = d;
    PlanSuits[0] = d;
    DecideHeldTop(Done);
    return true;
}

bool LowToPartnerSingletonMaster(bool& Done, F&, TSetUp&)
{
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (!PartnerTopIsWinner(true) || !OwnHolds(s, 3) || !HasMasterIn(s)) return false;
    const bool noOtherMaster = PartnerLacksMasterOutside(s, false);
    if (!noOtherMaster && (PartnerLacksMasterOutside(s, true) || OwnHolds(ChosenSuit, 1))) return false;
    LastPartnerSideSingleton(CurSeat);
    DecideLowestCard(Done);
    return true;
}

void TopOfSetUpSuitOrLeave(bool& Done, F& f, TSetUp& t)
{
    const i32 u = t.U, sl = f.SuitLedLast;
    if (OwnRankChecked(u, 1) >= kJack && (HasMasterIn(u) || !OppsDefeatWith(1, false)) &&
        (!HasMasterIn(sl) || IsSuit(FindSuitToCash(sl)))) {
        ChosenSuit = u;
        if (DecideHeldTop(Done)) return;
    }
    CurSuit = sl;
}

constexpr SetUpRule kClosingRules[] = {
    DuckAceFiveSuit,
    TopBeforePartnerRuns,
    LowToEntryAfterWinningTrick,
    LowTowardPartnerHonour,
    LowUnderPartnerKingAceTenace,
    LowToPartnerSingletonWinner,
    LowUnderPartnerGap,
    LowFromHonourThirdTowardJack,
    LowTowardPartnerSingletonHonour,
    LowInMarkedPlanSuit,
    TopOverOpeningLeadFinesse,
    PlanOtherOfTwoSuits,
    RememberBothVoidSuit,
    SwitchToLongCountedSuit,
    LowFromTopHonoursByLength,
    TopOfLongCountedSuitPlayed,
    KingDoubletonOverPartnerHonour,
    LowAfterLhoShowsOut,
    DummyRunsLongSuit,
    LowToPartnerSingletonMaster,
};

using Rule = RuleFn<F>;

constexpr Rule kBeforeGateRules[] = {LowInSplitHonourSuit, SetUpBesideVoid, KnockOutAceRules, TopOfOwnPlanSuit,
                                     LowBesidePartnerOnlySuit};

} // namespace

void NTDeclLongSuitBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    if (f.Resume != TNTDeclResume::None) return;
    // The services some rules call recount the held counters for BidSeat
    // (the dummy when the dummy leads); the rules after read declarer's
    // lengths there, so the counters are kept as they were on entry.
    HeldLengthsKept keep;
    const auto kept = [] { return std::array<i32, 4>{HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen}; }();
    const auto restore = [&kept] {
        HeldSpadeLen = kept[0];
        HeldHeartLen = kept[1];
        HeldClubLen = kept[2];
        HeldDiamondLen = kept[3];
    };
    for (Rule r : kBeforeGateRules) {
        r(Done, f);
        restore();
    }
    if (TenaceOverLhoOpening(Done, f) || !SetUpGate(Done)) return;
    restore();
    TSetUp t;
    t.U = ChosenSuit;
    for (SetUpRule r : kOpeningSetUpRules) {
        const bool fired = r(Done, f, t);
        restore();
        if (fired) break;
    }
    for (SetUpRule r : kSetUpRules) {
        r(Done, f, t);
        restore();
    }
    if (Done) return;
    for (SetUpRule r : kClosingRules) {
        const bool fired = r(Done, f, t);
        restore();
        if (fired) return;
    }
    TopOfSetUpSuitOrLeave(Done, f, t);
}

} // namespace kestrix
