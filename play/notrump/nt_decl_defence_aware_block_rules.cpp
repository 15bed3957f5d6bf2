// The defence-aware rules of the declaring side's notrump leads: low from
// a K-9-8 suit, the queen over partner's jack, the long suit played against
// the opponents' defence (with the card it chose revised), and the
// unblocking leads of short honours.
#include <algorithm>

#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/sides.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_seven_fit_three_card_suit_to_mark.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/notrump/nt_long_suit_choice.h"
#include "play/notrump/short_honour_unblock_finders.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;

char Level() { return ContractLevelChar(); }
i32 D() { return DummyShape.LongSuit; }
i32 Pr(const F& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
i32 Ow(i32 s, i32 k) { return OwnRankChecked(s, k); }

bool TopCard(bool& Done) { return DecideHeldTop(Done); }
bool LowCard(bool& Done) { return DecideLowestCard(Done); }

// The queen and the jack of LongSuitNT both among the side's top four
// cards of it, or the suit marked long for the side.
bool LongSuitNTQJOrMarked(const F& f)
{
    const i32 l = LongSuitNT;
    if (!IsSuit(l) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    i32 ranks[26] = {};
    i32 n = 0;
    for (i32 k = 1; k <= 13; ++k) {
        if (RankOf(CurSeat, l, k) != 0) ranks[n++] = RankOf(CurSeat, l, k);
        if (RankOf(f.Partner, l, k) != 0) ranks[n++] = RankOf(f.Partner, l, k);
    }
    std::sort(ranks, ranks + n, [](i32 a, i32 b) { return a > b; });
    bool queen = false, jack = false;
    for (i32 k = 0; k < std::min<i32>(n, 4); ++k) {
        queen = queen || ranks[k] == kQueen;
        jack = jack || ranks[k] == kJack;
    }
    return (queen && jack) || IsCurSuitSideLong();
}

bool LowFromKingNineEight(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || OppsDefeatWith(1, false) || !FindKingNineEightSuit()) return false;
    return LowCard(Done);
}

bool QueenOverPartnerJack(bool& Done, F&)
{
    if (Done || !FindQueenSecondOverPartnerJack()) return false;
    return TopCard(Done);
}

// The long suit chosen against the opponents' defence, and its rules
// against that defence; the unblocking leads follow when they fire.
bool ChosenLongSuitAgainstDefence(bool& Done, F&)
{
    if (Done || !AdvancedLevel()) return false;
    bool chosen = false;
    {
        // The chooser recounts the held counters for BidSeat, the dummy when
        // the dummy leads; these rules read declarer's lengths there.
        CursorScope keep(HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen);
        chosen = ChooseLongSuitNT();
    }
    if (!chosen) return false;
    OppsNTDefenceRules(Done);
    return true;
}

bool SlamLowToShortPartner(bool& Done, F& f)
{
    if (Done || f.TricksDone <= 4 || Level() != '6' || !FindVoidSideSuit() || TrickMargin <= 0 ||
        !FindHonourSuitPartnerShort())
        return false;
    return LowCard(Done);
}

// A king-headed long suit beside a partner singleton topped by the king or
// ace: the long suit becomes the plan. The singleton finder is asked for
// CurSeat's partner both times.
bool SlamPlanBesidePartnerSingleton(const F& f)
{
    const i32 c = ChosenSuit;
    if (Level() > '3' || SideHCPOfCurSeat() > 25 || Ow(c, 2) != kKing || !FindVoidSideSuit()) return false;
    ChosenSuit = c;
    i32 single = LastPartnerSideSingleton(CurSeat) ? ChosenSuit : OtherSingletonSuit(true);
    ChosenSuit = c;
    if (!IsSuit(single) || Pr(f, single, 1) < kKing) return false;
    if (Ow(c, 1) < kKing || Ow(c, 2) == 0 || HasTwoTopWinnersInChosenSuit() || !FindPartnerEntry(false)) return false;
    PlanSuits[0] = LongSuitNT;
    PlanActiveF = true;
    // The suit the finders leave in ChosenSuit: the singleton, else the entry suit.
    if (LastPartnerSideSingleton(CurSeat) || OtherSingletonSuit(true) != 0) LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    ChosenSuit = PlanSuits[0];
    return true;
}

// The long suit against the defence, then the card it chose revised.
void LongSuitRevised(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || LongSuitNTQJOrMarked(f)) return;
    OppsNTDefenceRules(Done);
    const i32 k = ChosenCardIdx;
    const i32 l = LongSuitNT;
    if (Done && IsSuit(l) && l == CurSuit && PlayedCountOf(l) < 2 && CombinedSuitLen() >= 8 && CombinedSuitLen() <= 10 &&
        !OppsDefeatWith(1, false) && ChooseLowOrTopCd() > 0) {
        if (SlamPlanBesidePartnerSingleton(f)) return;
        const i32 a = AKDoubletonShortFitSuit();
        if (Level() < '3' && SideHCPOfCurSeat() <= 25 && IsSuit(a) && a != ChosenSuit && FindSuitToCash(a) == 0 &&
            Pr(f, a, 1) == kQueen && Pr(f, a, 4) != 0) {
            ChosenSuit = a;
            ChosenCardIdx = 1;
            return;
        }
        if (Level() == '3' && TrickMargin > 0 && CurSeat == DummySeat() && f.TricksDone < 5 && D() == 0 &&
            Pr(f, CurSuit, 2) == kKing && LongFitSuit == CurSuit && !LowWinnerFoundF && !PartnerWinsTrick() &&
            !RankAccountedForInSuit(CurSuit, kQueen) && !RankAccountedForInSuit(CurSuit, kJack) &&
            CombinedSuitLenOf(CurSuit) > 7 && FindLongSuitSideAKNoQ() && ChosenSuit == f.SuitLedLast) {
            ChosenCardIdx = 1;
            ChosenSuit = l;
            return;
        }
        ChosenSuit = l;
        ChosenCardIdx = k;
        return;
    }
    const i32 c = ChosenSuit;
    if (Done && IsSuit(c) && DealtCountOf(c) >= 5 && DealtRankOf(c, 2) >= kKing && PlayedRankOf(c, 1) >= kKing &&
        PlayedRankOf(c, 2) >= kTen && PlayedCountOf(c) >= 4 && Pr(f, c, 1) == kNine && Pr(f, c, 2) == kEight) {
        ChosenCardIdx = BidSeatChosenSuitLen();
        return;
    }
    const i32 o = OpeningLd.Suit;
    if (f.TricksDone > 5 && IsSuit(o) && Ow(o, 1) != 0 && PartnerHoldsMasterIn(o)) {
        ChosenSuit = o;
        LowCard(Done);
    }
}

bool UnblockSingletonAce(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || !FindSingletonAcePartnerWinner()) return false;
    return TopCard(Done);
}

bool CashFromAceGoneDoubleton(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || !FindAceGoneHonourDoubletonSuit()) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
    return TopCard(Done);
}

bool UnblockUnderPartnerAceFour(bool& Done, F&)
{
    if (Done || Level() >= '6' || !FindPartnerAceTJFourSuit()) return false;
    return TopCard(Done);
}

bool KingDoubletonOverLongSuit(bool& Done, F&)
{
    if (Done || Level() >= '6' || !FindKingDoubletonOppLongSuit() || !FindPartnerEntry(true) ||
        !FindKingDoubletonOppLongSuit())
        return false;
    return TopCard(Done);
}

bool UnblockHonourDoubleton(bool& Done, F&)
{
    if (Done || !FindHonourDoubletonToUnblock()) return false;
    return TopCard(Done);
}

// Runs a rule whose services recount the held counters for BidSeat (the
// dummy when the dummy leads): the rules after it read declarer's lengths
// there, so the counters are kept as they were.
bool KeepingHeldLengths(bool (*rule)(bool&, F&), bool& Done, F& f)
{
    CursorScope keep(HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen);
    return rule(Done, f);
}

// A fresh seven-card fit with three small cards here and the side's ace and
// king: marked long and started.
bool StartSevenFitToMark(bool& Done, F&)
{
    i32 s = 0;
    if (Done || !FindSevenFitThreeCardSuitToMark(s) || PlayedCountOf(s) != 0) return false;
    CurSuit = s;
    PlanSuits[0] = s;
    return LowOrTopInCurSuit(Done);
}

// The suit led last with one card left out and the side without its
// master: give it up while an entry to come back remains.
bool ConcedeLastOutstandingCard(bool& Done, F&)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || SideHasMasterCard() || PlayedPlusSideLen() != 12 || !OwnHoldsAtLeast(s, 1)) return false;
    const bool reach = (PartnerHoldsAtLeast(s, 2) && FindPartnerEntry(false)) ||
                       (OwnHoldsAtLeast(s, 2) && HasMasterInAnySuit(true));
    if (!reach || OppsDefeatWith(1, false)) return false;
    return LowOrTopInCurSuit(Done);
}

// A lopsided suit with one card out, masters in three other suits: low
// toward the long hand, not in the opponents' first bid suit.
bool LowInLopsidedSuitOneOut(bool& Done, F&)
{
    if (Done || Level() > '6' || OppsDefeatWith(1, false) || !FindLopsidedSuitOneOut() ||
        ChosenSuit == OppFirstBidSuit())
        return false;
    return LowCard(Done);
}

bool TopBesidePartnerQueenEntry(bool& Done, F& f)
{
    if (Done || Level() >= '6' || f.TricksDone >= 5 || !HasWinnersForContract(1) ||
        !FindThreeThreeSuitWithWinner(false) || !FindPartnerQueenEntrySuit())
        return false;
    return TopCard(Done);
}

// Declarer toward dummy's untouched A-J long suit with the king and queen
// both out: the suit becomes the plan.
bool TowardDummyAceJackLongSuit(bool& Done, F& f)
{
    const i32 d = D();
    if (Done || !f.IsDecl || Level() >= '6' || f.TricksDone >= 5 || !FindThreeThreeSuitWithWinner(false) ||
        !IsSuit(d) || PlayedCountOf(d) != 0 || !PartnerHoldsAtLeast(d, 5) || Pr(f, d, 1) != kAce ||
        Pr(f, d, 2) != kJack || !OwnHoldsAtLeast(d, 2) || RankAccountedForInSuit(d, kKing) ||
        RankAccountedForInSuit(d, kQueen))
        return false;
    CurSuit = d;
    PlanSuits[0] = d;
    SetDeclarerLeadPlan(CurSeat, d, LeadPlan.DeclMark);
    return LowOrTopInCurSuit(Done);
}

// After a weak two and a strong two by the side (without the 12-14 notrump
// treatment): low in a 3-3 suit with a winner, planned from the hand that
// lacks the master.
bool LowInThreeThreeAfterTwoBids(bool& Done, F& f)
{
    if (Done || Level() >= '6' || f.TricksDone >= 5 || !SideOpenedWeakTwo() || !SideFirstBidStrongTwo() ||
        IsConvOn("T12_14") || !FindThreeThreeSuitWithWinner(false) || !LowCard(Done))
        return false;
    PlanSuits[0] = ChosenSuit;
    bool ownMaster = false;
    {
        CursorScope keep(CurSuit);
        CurSuit = ChosenSuit;
        ownMaster = HasMasterCard();
    }
    SetDeclarerLeadPlan(ownMaster ? f.Partner : CurSeat, ChosenSuit, true);
    PlanLeadF = true;
    return true;
}

} // namespace

void NTDeclDefenceAwareBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    LowFromKingNineEight(Done, f);
    QueenOverPartnerJack(Done, f);
    if (!ChosenLongSuitAgainstDefence(Done, f) && !SlamLowToShortPartner(Done, f)) LongSuitRevised(Done, f);
    UnblockSingletonAce(Done, f);
    CashFromAceGoneDoubleton(Done, f);
    UnblockUnderPartnerAceFour(Done, f);
    KingDoubletonOverLongSuit(Done, f);
    UnblockHonourDoubleton(Done, f);
    KeepingHeldLengths(StartSevenFitToMark, Done, f);
    KeepingHeldLengths(ConcedeLastOutstandingCard, Done, f);
    KeepingHeldLengths(LowInLopsidedSuitOneOut, Done, f);
    KeepingHeldLengths(TopBesidePartnerQueenEntry, Done, f);
    KeepingHeldLengths(TowardDummyAceJackLongSuit, Done, f);
    KeepingHeldLengths(LowInThreeThreeAfterTwoBids, Done, f);
}

} // namespace kestrix
