// The defence-aware rules of the declaring side's notrump leads: low from
// a K-9-8 suit, the queen over partner's jack, the long suit played against
// the opponents' defence (with the card it chose revised), and the
// unblocking leads of short honours.
#include <algorithm>

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/notrump/nt_long_suit_choice.h"
#include "play/notrump/short_honour_unblock_finders.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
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

// Rules 192 and 193 go on with the unblocking leads when they fire.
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
}

} // namespace kestrix
