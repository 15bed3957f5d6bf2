// The honour-suit block's last group of the declaring side's notrump leads:
// slam leads in dummy's long suit and the long suit dealt here, the long
// fit's hand-over to its own block, short honours and seven-card fits
// below the slam, and the leads beside partner's A-Q tenace that close the
// block.
#include "core/bid_evaluators.h"
#include "core/prefs.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_decl_honour_suit_groups.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/find_ace_or_queen_dealt_seven_fit_suit.h"
#include "play/predicates/find_dealt_honour_doubleton_suit.h"
#include "play/predicates/find_king_over_partner_jack_suit.h"
#include "play/predicates/find_queen_second_ace_out_suit.h"
#include "play/predicates/find_weak_suit_not_long.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/partner_aq_tenace_suit_under_honour.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_masters_all_or_ace_out.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/two_suits_long_fit_lead_test.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace honour_block;
using namespace nt_decl;

// The card choice of the chosen suit; it may recount the held counters.
void ChosenSuitCard(bool& Done)
{
    HeldLengthsKept keep;
    NTChosenSuitCdRules(Done);
}

void SlamTopOfDummyLongSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || TrickMargin <= 0 || ContractLevelChar() != '6' || f.TricksDone != 1 || !f.IsDecl || !IsSuit(d)) return;
    if (!PHolds(f, d, 5) || OwnHoldsAtLeast(d, 3) || OwnRankChecked(d, 1) < kKing || Pr(f, d, 1) < kKing || !Out(d, kQueen) ||
        Out(d, kTen) || Out(d, kNine) || CountQueens() >= 3)
        return;
    if (TopOf(d, Done)) PlanSuits[0] = d;
}

void SlamSingletonHonourBesideLongSuit(bool& Done, F& f)
{
    const i32 l = f.DealtLongSuit, s = CurSuit;
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || ContractLevelChar() < '6' || !IsSuit(l) || f.TricksDone != 1) return;
    if (!PHoldsExactly(f, l, 2) || Pr(f, l, 2) < kJack || !OwnHoldsExactly(s, 1) || OwnRankChecked(s, 1) < kQueen ||
        !SideDealtTopHonours(s, false) || CombinedSuitLen() > 6)
        return;
    TopOf(s, Done);
}

void SlamOwnLongSuitNoted(bool& Done, F& f)
{
    const i32 l = f.DealtLongSuit;
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || ContractLevelChar() < '6' || !IsSuit(l) || f.TricksDone != 1 ||
        PHolds(f, l, 4))
        return;
    CurSuit = l;
    if (CountTopHonours() < 3 && OppOutOfCurSuit()) {
        SuitMemo = CurSuit;
        const i32 solid = FirstSolidMidFitSuit();
        if (solid != 0 && solid != CurSuit && FindTopDoubletonOppTenThirdSuit()) {
            PlanSuits[0] = ChosenSuit;
            HeldLengthsKept keep;
            LaterLeadRules(Done);
        }
        return;
    }
    if (PartnerTopIsWinner(false) && DecideLowOrTop(Done)) {
        NTLdSuitNote = CurSuit;
        return;
    }
    CurSuit = f.SuitLedLast;
}

void QueenSecondBesideLongFit(bool& Done, F& f)
{
    const i32 fit = LongFitSuit;
    if (Done || f.TricksDone >= 9 || TrickMargin <= 0 || ContractLevelChar() >= '6' || !IsSuit(fit) ||
        fit != LongestSideLongSuit(false) || !FindQueenSecondAceOutSuit())
        return;
    const i32 s = ChosenSuit;
    if (Pr(f, s, 1) == kKing && DecideLowestCard(Done)) return;
    TopOf(s, Done);
}

// The long fit is the side's longest marked suit: its own block takes it.
bool LongFitHandsOver(bool& Done, F& f)
{
    const i32 fit = LongFitSuit;
    if (Done || TrickMargin <= 0 || !IsSuit(fit) || fit != LongestSideLongSuit(false)) return false;
    f.Resume = TNTDeclResume::LongFitStart;
    return true;
}

void QueenSecondLongSuitCard(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || !f.IsDecl || !FindLongSuitQueenSecond(7) || !FindPartnerEntry(false) ||
        ChosenSuit == f.SideBidHonourSuit)
        return;
    ChosenSuitCard(Done);
}

void TopOfDealtHonourDoubleton(bool& Done, F&)
{
    if (Done || ContractLevelChar() >= '6' || !FindDealtHonourDoubletonSuit()) return;
    DecideHeldTop(Done);
}

// CurSeat's dealt K-9-8 long suit opposite partner's small cards is kept
// for later.
bool LongSuitKeptForLater(const F& f)
{
    const i32 l = f.DealtLongSuit;
    return IsSuit(l) && l != ChosenSuit && DealtCountOf(l) >= 6 && DealtRankOf(l, 2) == kKing && DealtRankOf(l, 3) == kNine &&
           DealtRankOf(l, 4) == kEight && Pr(f, l, 1) < kEight;
}

void LowInSplitSevenFit(bool& Done, F& f)
{
    if (Done || ContractLevelChar() >= '6' || !FindAceOrQueenDealtSevenFitSuit() || LongSuitKeptForLater(f)) return;
    DecideLowestCard(Done);
}

// ---- Beside partner's A-Q tenace. ----

bool TenaceUnblockSingletonAce(bool& Done, F&, i32, i32)
{
    if (!FindSingletonAcePartnerWinner()) return false;
    DecideHeldTop(Done);
    return true;
}

bool TenaceSlamKingOverJack(bool& Done, F&, i32, i32)
{
    const i32 s = CurSuit;
    if (ContractLevelChar() < '6' || DummyLongSuit() != 0 || !IsSuit(s) || PlayedRankOf(s, 1) != kAce || !PlayedExactly(s, 4) ||
        !FindKingOverPartnerJackSuit())
        return false;
    DecideHeldTop(Done);
    return true;
}

bool TenaceLowInOwnLongSuit(bool& Done, F&, i32, i32)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (LongFitSuit != a && LongFitSuit != b) || !TwoSuitsLongFitLeadTest(a, b)) return false;
    return DecideLowestCard(Done);
}

bool TenaceTopOfWeakSuit(bool& Done, F& f, i32, i32)
{
    if (f.TricksDone >= 3 || ContractLevelChar() >= '6' || !SideMastersInThreeSuits() || !FindWeakSuitNotLong()) return false;
    const i32 c = ChosenSuit;
    if (!OwnHoldsAtLeast(c, 1) || !PHolds(f, c, 1) || OwnRankChecked(c, 1) < kJack || Pr(f, c, 1) < kJack ||
        !PartnerLongerInSuitOf(c) || c == OpeningLd.Suit)
        return false;
    DecideHeldTop(Done);
    return true;
}

// Dummy's untouched long fit headed by the king second, at a slam with
// dummy's long suit nearly run: the long fit's top card.
bool SlamLongFitTop(const F& f)
{
    const i32 fit = LongFitSuit, d = DummyLongSuit();
    return f.TricksDone < 5 && IsSuit(fit) && SuitUntouched(fit) && SideSuitLenOf(fit) >= 8 && OwnHoldsAtLeast(fit, 5) &&
           OwnRankChecked(fit, 2) == kKing && ContractLevelChar() == '6' && SideMastersAllOrAceOut() && TrickMargin > 0 &&
           !OppsDefeatWith(1, false) && IsSuit(d) && PlayedCountOf(d) >= 8 && !HasMasterIn(d);
}

bool TenaceChosenSuitCard(bool& Done, F& f, i32 t, i32 u)
{
    if (!OwnHoldsAtLeast(t, 2) || !PHolds(f, t, 2) || ChosenSuit == f.SideBidHonourSuit) return false;
    const i32 c = ChosenSuit;
    const bool shortSuitOnce = f.TricksDone < 5 && CombinedSuitLenOf(c) < 6 && PlayedExactly(c, 4) &&
                               !(SideDealtTopHonours(c, false) && PlayedRankOf(c, 1) < kQueen);
    if (shortSuitOnce) return true;
    if (SlamLongFitTop(f)) {
        const i32 fit = LongFitSuit;
        TopOf(fit, Done);
        PlanSuits[0] = fit;
        return true;
    }
    ChosenSuit = u;
    ChosenSuitCard(Done);
    return true;
}

void BesidePartnerTenace(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || TrickMargin <= 0) return;
    const i32 t = PartnerAQTenaceSuitUnderHonour();
    if (t == 0 || !FindPartnerEntry(false)) return;
    const i32 u = ChosenSuit;
    using Step = bool (*)(bool&, F&, i32, i32);
    constexpr Step kSteps[] = {TenaceUnblockSingletonAce, TenaceSlamKingOverJack, TenaceLowInOwnLongSuit,
                               TenaceTopOfWeakSuit, TenaceChosenSuitCard};
    for (Step s : kSteps)
        if (s(Done, f, t, u)) return;
}

} // namespace

void NTDeclSlamAndTenaceRules(bool& Done, TNTDeclLeadFrame& f)
{
    SlamTopOfDummyLongSuit(Done, f);
    SlamSingletonHonourBesideLongSuit(Done, f);
    SlamOwnLongSuitNoted(Done, f);
    QueenSecondBesideLongFit(Done, f);
    if (LongFitHandsOver(Done, f)) return;
    QueenSecondLongSuitCard(Done, f);
    TopOfDealtHonourDoubleton(Done, f);
    LowInSplitSevenFit(Done, f);
    BesidePartnerTenace(Done, f);
}

} // namespace kestrix
