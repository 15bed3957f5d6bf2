// The honour-suit rules of the declaring side's notrump leads: the long
// honour suit (the suit where one hand is long and the other holds the
// honours), runs toward partner's masters, and the side's long fit. The
// block's later groups stand in their own files; this one runs them.
#include "core/bid_evaluators.h"
#include "core/prefs.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/nt_decl_honour_suit_groups.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_top_adjacent_opps_top.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace honour_block;
using namespace nt_decl;

// Each rule answers true when it ends the group.
using Rule = RuleFn<F>;

bool LeadToPartnerNextToMaster(bool& Done, F&)
{
    if (Done || ContractLevelChar() >= '4' || !PartnerTopAdjacentOppsTop() || !PartnerTopIsWinner(false)) return false;
    return DecideLowOrTop(Done);
}

bool LatePromotedTopCard(bool& Done, F& f)
{
    if (Done || f.TricksDone < 11 || !FindPromotedTopCdSuit()) return false;
    DecideHeldTop(Done);
    return true;
}

// The master of the suit led last, partner long in it, and a singleton of
// the long honour suit: cash the master and keep on with the suit.
bool CashMasterBesideHonourSingleton(bool& Done, F& f)
{
    const i32 l = f.SuitLedLast;
    if (Done || CurSuit != l || f.TricksDone >= 5 || !IsSuit(l) || !HasMasterIn(l) || CombinedSuitLen() < 7 ||
        !PHolds(f, l, 3) || !OwnHoldsAtLeast(l, 2) || PlayedCountOf(l) < 4)
        return false;
    if (!FindLongSuitFourthHonour(0, false) || !OwnHoldsExactly(CurSuit, 1)) return false;
    if (!TopOf(l, Done)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, l, false);
    return true;
}

bool SingletonOfLongHonourSuit(bool& Done, F&)
{
    if (Done || !FindLongSuitFourthHonour(0, false) || !OwnHoldsExactly(CurSuit, 1)) return false;
    ChosenSuit = CurSuit;
    Done = true;
    ChosenCardIdx = 1;
    return true;
}

// At a slam a strong long suit of CurSeat's own: its top card is named and
// the suit becomes the plan, leaving the choice open to later rules.
bool SlamOwnLongSuitNamed(bool& Done, F& f)
{
    if (Done || ContractLevelChar() < '6' || !FindLongSuitFourthHonour(1, false) || OwnHoldsAtLeast(CurSuit, 1)) return false;
    const i32 s = f.DealtLongSuit;
    if (SideSuitLenOf(ChosenSuit) >= 7 || f.DealtLongLen < 7 || LongSuitQuality() + f.DealtLongLen < 10 ||
        !IsSuit(s) || PHolds(f, s, 2))
        return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool LowToPartnerMaster(bool& Done, F&)
{
    if (Done || !FindLongSuitFourthHonour(1, false) || OwnHoldsAtLeast(CurSuit, 1) || !FindPartnerMasterSuit()) return false;
    return DecideLowestCard(Done);
}

bool CashBeforeLastTwoOut(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || f.TricksDone <= 5 || !IsSuit(s) || PlayedCountOf(s) + SideSuitLenOf(s) != 11 || !OwnHoldsAtLeast(s, 1) ||
        !PartnerTopTwoAreWinners() || FindSuitToCash(s) != 0)
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool SlamLowInKJTNineSuit(bool& Done, F& f)
{
    if (Done || f.TricksDone != 1 || ContractLevelChar() != '6' || !FindKJTNineThreeThreeSuit() || ChosenSuit == f.SuitLedLast)
        return false;
    return DecideLowestCard(Done);
}

bool SlamTopInOpeningSuit(bool& Done, F& f)
{
    const i32 l = f.SuitLedLast;
    if (Done || f.TricksDone != 1 || ContractLevelChar() != '6' || OpeningLd.Rank >= kSix || !IsSuit(l)) return false;
    if (OwnRankChecked(l, 1) < kQueen || Pr(f, l, 1) < kQueen || !Out(l, kAce) || !PHolds(f, l, 3) || Pr(f, l, 2) < kNine ||
        !OwnHoldsExactly(l, 2))
        return false;
    TopOf(l, Done);
    return true;
}

bool SlamPlanInSharedSuit(bool& Done, F& f)
{
    const i32 l = f.SuitLedLast, h = LongHonourSuit;
    if (Done || f.TricksDone >= 4 || ContractLevelChar() != '6' || !IsSuit(l) || PHolds(f, l, 1) || OwnHoldsAtLeast(l, 3) ||
        OwnRankChecked(l, 2) < kQueen || !SideDealtTopHonours(l, false) || !IsSuit(h) || SideDealtTopHonours(h, false))
        return false;
    if (!FindSharedSuitLackingMaster(true)) return false;
    const i32 s = ChosenSuit;
    if (s == h || !OwnHoldsAtLeast(s, 3) || !PHolds(f, s, 3) || OwnRankChecked(s, 1) < kQueen || Pr(f, s, 1) < kQueen ||
        OwnRankChecked(s, 2) < kNine || Pr(f, s, 2) < kNine || !SuitUntouched(s) || CombinedSuitLenOf(s) < 7)
        return false;
    ContinuePlanKeepingLengths(s, Done);
    return true;
}

// ---- The long honour suit's own steps. ----

// Steps that set Done and go on with the late steps.
bool HonourSuitLowToShortPartner(bool& Done, F& f, i32 h)
{
    return Pr(f, h, 1) >= kQueen && IsCurSuitSideLong() && PartnerShorterInSuit() && PHolds(f, h, 2) &&
           LowestOfCurSuitPick(Done);
}

bool HonourSuitLowToEntry(bool& Done, F& f, i32 h)
{
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != h || CombinedSuitLen() != 8 || !PartnerShorterInSuit() ||
        !PHolds(f, h, 1) || !LhoOutOfSuit() || !FindPartnerEntry(true))
        return false;
    return DecideLowestCard(Done);
}

bool HonourSuitFinesse(bool& Done, F& f, i32 h)
{
    if (!PHolds(f, h, 1) || !FindFinesseTowardPartner(false) || SideDealtTopHonours(CurSuit, true)) return false;
    HeldLengthsKept keep;
    LeadCdInSuitRules(Done);
    return true;
}

bool HonourSuitCashElsewhere(bool& Done, F& f, i32)
{
    const i32 s = CurSuit;
    if (PHolds(f, s, 1) || HasMasterIn(s)) return false;
    const i32 c = FindSuitToCash(s);
    if (!IsSuit(c) || HasEntrySuitOutside(false)) return false;
    TopOf(c, Done);
    return true;
}

bool HonourSuitCashBesideVoid(bool& Done, F& f, i32)
{
    if (SideHasMasterCard()) return false;
    const i32 c = FindSuitToCash(CurSuit);
    if (!IsSuit(c) || !OwnHoldsExactly(c, 2) || OwnRankChecked(c, 2) < kQueen || !PHolds(f, c, 3) || Pr(f, c, 1) < kQueen ||
        !FindVoidSideSuit())
        return false;
    ChosenSuit = c;
    PlanSuits[0] = c;
    DecideHeldTop(Done);
    return true;
}

// Advanced: partner's Q third of five or more over CurSeat's x-9 of four:
// the third card.
bool HonourSuitThirdCard(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || Done || Pr(f, s, 3) != kQueen || !PHolds(f, s, 5) || OwnRankChecked(s, 2) != kNine ||
        !Out(s, kJack) || DealtCountOf(s) < 4 || !SuitUntouched(s) || !PartnerLacksMasterOutside(s, false))
        return false;
    Done = true;
    ChosenCardIdx = 3;
    ChosenSuit = s;
    return true;
}

bool HonourSuitSlamSecondCard(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !AdvancedLevel() || f.TricksDone >= 5 || ContractLevelChar() != '6' || s != f.DealtLongSuit || !IsSuit(s) ||
        PlayedCountOf(s) < 7 || f.DealtLongLen >= 6 || !OppOutOfCurSuit() || CombinedSuitLen() >= 8 ||
        !IsOneTopHonourOut(true, false))
        return false;
    const i32 second = OwnRankChecked(s, 2);
    if (second < kEight || second > kJack || PHolds(f, s, 1) || IsRankAt(false, 2, second + 1) ||
        OppsDefeatWith(1, false))
        return false;
    Done = true;
    ChosenCardIdx = 2;
    ChosenSuit = s;
    return true;
}

// The tests on CurSuit that the two slam steps below share: a short fit
// headed by partner's honours, untouched by the opponents' discards.
bool SlamShortHonourFit(const F& f)
{
    const i32 s = CurSuit;
    return TrickMargin > 1 && ContractLevelChar() == '6' && PlayedCountOf(s) < 5 && f.DealtLongSuit == 0 && !LhoOutOfSuit() &&
           !RhoOutOfSuit() && CombinedSuitLen() < 8 && SideDealtTopHonours(s, false) && OwnRankChecked(s, 1) < kJack &&
           Pr(f, s, 1) >= kQueen;
}

// The opponents' signals in a suit partner is void in: the fourth-highest
// card played is the nine or higher when they signal reversed, else the
// third-highest is the jack or higher.
bool SignalShowsLength(i32 x)
{
    if (IsEnemyConvOn("RevSignF")) return PlayedRankOf(x, 4) >= kNine;
    return PlayedRankOf(x, 3) >= kJack;
}

bool HonourSuitSlamVoidSuitTop(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 5 || !SlamShortHonourFit(f)) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 x = ChosenSuit;
    if (OwnRankChecked(x, 2) < kEight || PlayedCountOf(x) < 5 || !SignalShowsLength(x) || SideSuitLenOf(x) != 3 ||
        SideDealtTopHonours(x, false) || HasMasterIn(x))
        return false;
    TopOf(x, Done);
    return true;
}

bool HonourSuitSlamCashingTop(bool& Done, F& f)
{
    if (Done || f.TricksDone <= 5 || !SlamShortHonourFit(f) || !ChooseCashingSuit(false)) return false;
    const i32 x = ChosenSuit;
    if (PlayedCountOf(x) < 8 || PlayedRankOf(x, 6) < kNine || SideDealtTopHonours(x, false)) return false;
    DecideHeldTop(Done);
    return true;
}

bool HonourSuitTop(bool& Done, F&)
{
    if (Done) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The suit of the fourth-honour search, held here: the first step that
// applies decides. Answers true when the group ends here.
bool LongHonourSuitLeads(bool& Done, F& f)
{
    const i32 h = LongHonourSuit;
    // Without the suit in hand the long fit's rule follows: step m below
    // picks a card whenever the suit is held, so ending the group here
    // would leave the long fit's rule with nothing ever to decide.
    if (Done || !IsSuit(h) || !OwnHoldsAtLeast(h, 1)) return false;
    if (NTLdSuitNote == h && NTLdSuitNoteOneOppOut()) return false;
    if (FindAceSuitWithKQAccounted() && OwnRankChecked(ChosenSuit, 1) >= kQueen) {
        DecideHeldTop(Done);
        return true;
    }
    bool picked = false;
    {
        HeldLengthsKept keep;
        picked = PickPartnerLongerHonourSuit();
    }
    if (picked && SideHasMasterCard() && OwnHoldsAtLeast(CurSuit, 1)) {
        ContinuePlanKeepingLengths(CurSuit, Done);
        return true;
    }
    CurSuit = h;
    using Step = bool (*)(bool&, F&, i32);
    constexpr Step kEarly[] = {HonourSuitLowToShortPartner, HonourSuitLowToEntry, HonourSuitFinesse,
                               HonourSuitCashElsewhere, HonourSuitCashBesideVoid};
    bool fired = false;
    for (Step s : kEarly)
        if (s(Done, f, h)) {
            fired = true;
            break;
        }
    if (!fired) CurSuit = h;
    // Done set by the steps above: the later steps find it and pass.
    if (HonourSuitThirdCard(Done, f) || HonourSuitSlamSecondCard(Done, f) || HonourSuitSlamVoidSuitTop(Done, f) ||
        HonourSuitSlamCashingTop(Done, f) || HonourSuitTop(Done, f))
        return true;
    return false;
}

// The side's long fit: cash from the hand that holds the more cards, or
// lead low from the shorter toward the longer.
bool LongFitLeads(bool& Done, F& f)
{
    const i32 fit = LongFitSuit;
    if (Done || !IsSuit(fit)) return false;
    CurSuit = fit;
    if (Prefs.Basic != 0) {
        if (!PHolds(f, fit, 1) && !HasMasterIn(fit) && ChooseCashingSuit(false)) {
            DecideHeldTop(Done);
        } else if (!DecideOwnTopOfCurSuit(Done)) {
            CurSuit = f.SuitLedLast;
        }
        return true;
    }
    const i32 n = BidSeatCurSuitLen();
    const i32 m = CountedSuitLen(true);
    const bool dummy = CurSeat == DummySeat();
    if (Touching(OwnRankChecked(fit, 1), Pr(f, fit, 1))) {
        if (!dummy && n > 0 && n > m) DecideOwnTopOfCurSuit(Done);
        else if (dummy && m > 0 && n < m) DecideOwnTopOfCurSuit(Done);
        else if (!dummy && n > 0 && n < m) LowestOfCurSuitPick(Done);
        else if (dummy && m > 0 && n > m) LowestOfCurSuitPick(Done);
    }
    // A marked long fit with a way back: its top card, whether a low card
    // was chosen or not. The cashing search moves ChosenSuit to the suit it
    // finds; the card chosen above is kept unless the top card replaces it,
    // so a decided lead never points into a suit it did not choose.
    const i32 keptSuit = ChosenSuit, keptIdx = ChosenCardIdx;
    if (IsCurSuitSideLong() && (ChooseCashingSuit(false) || OtherSuitsClearForEntry())) {
        PlanSuits[0] = fit;
        if (TopOf(fit, Done)) return true;
    }
    ChosenSuit = keptSuit;
    ChosenCardIdx = keptIdx;
    return true;
}

constexpr Rule kRules[] = {
    LeadToPartnerNextToMaster, LatePromotedTopCard,  CashMasterBesideHonourSingleton, SingletonOfLongHonourSuit,
    SlamOwnLongSuitNamed,      LowToPartnerMaster,   CashBeforeLastTwoOut,            SlamLowInKJTNineSuit,
    SlamTopInOpeningSuit,      SlamPlanInSharedSuit, LongHonourSuitLeads,             LongFitLeads,
};

} // namespace

void NTDeclHonourSuitRules(bool& Done, TNTDeclLeadFrame& f)
{
    for (Rule r : kRules)
        if (r(Done, f)) return;
}

void NTDeclHonourSuitBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    if (f.Resume != TNTDeclResume::None) return;
    NTDeclHonourSuitRules(Done, f);
    NTDeclMarkedSuitRules(Done, f);
    if (f.Ended || f.Resume != TNTDeclResume::None) return;
    NTDeclSlamAndTenaceRules(Done, f);
}

} // namespace kestrix
