// The second group of closing rules of the declaring side's first notrump
// lead cascade: fits and finesses set up against the opponents' bidding,
// the safety plays, unblocking ace-king doubletons, and the side's solid
// long suit reached through a suit the opponents must win. Each rule is
// tried only while nothing is decided.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/find_ace_ten_opposite_king_suit.h"
#include "play/predicates/find_king_ten_seconds_suit.h"
#include "play/predicates/find_other_fit_suit_with_entry.h"
#include "play/predicates/find_partner_ak_doubleton_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_long_suit_finders.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace init2;

i32 Comb(i32 s) { return IsSuit(s) ? CombinedSuitLenOf(s) : 0; }

// After the right-hand opponent's opening and the side's overcall, partner
// tops dummy's long suit with the ace over the king: low toward it, when
// another fit has an entry to partner.
void LowTowardPartnersAceOverKing(bool& Done, F&)
{
    const i32 d = DummyShape.LongSuit;
    if (!AdvancedLevel() || !BelowSixLevel() || !OppFirstBidByRHO() || SideOvercaller() == ' ' || !IsSuit(d)) return;
    if (!PartnerAceOppKingInLongSuit() || PartnerRankChecked(ChosenSuit, 1) != kAce || ChosenSuit != d) return;
    if (FindOtherFitSuitWithEntry()) DecideLowestCard(Done);
}

// Declarer's A-x-x-x in dummy's nine-card suit headed by the jack second,
// the king out: the fourth card, keeping the ace over the king.
void FourthCardUnderAceInNineFit(bool& Done, F& f)
{
    const i32 l = LongFitSuit;
    if (!AdvancedLevel() || !BelowSixLevel() || f.Played >= 5 || !f.IsDecl || !IsSuit(l) || Comb(l) < 9) return;
    if (Own(l, 1) != kAce || l != DummyShape.LongSuit || Part(f, l, 2) != kJack || RankAccountedForInSuit(l, kKing))
        return;
    if (DealtCountOf(l) != 4) return;
    DecideHeldSlot(l, 4, Done);
}

// Early at three notrump with nothing to spare and an eight-card fit
// holding the ace-king but not the queen: low toward partner's K-Q-x in
// a suit whose ace is out.
void LowTowardPartnersKQx(bool& Done, F& f)
{
    const i32 l = LongFitSuit;
    if (f.Played >= 3 || OppsDefeatWith(1, false) || ContractLevelChar() != '3' || LeadPlan.DeclSuit != 0 ||
        TrickMargin != 0)
        return;
    if (!IsSuit(l) || Comb(l) != 8 || SideDealtTopHonours(l, false) || !SideDealtTopHonours(l, true)) return;
    if (DummyShape.LongSuit != 0 || LongestSideLongSuit(true) != 0 || !FindPartnerKQxSuit()) return;
    const i32 c = ChosenSuit;
    if (!PartHolds(f, c, 3) || Own(c, 1) < kTen || RankAccountedForInChosen(kAce)) return;
    DecideLowestCard(Done);
}

// At a slam on trick 2, both hands' nine-card fit missing an ace or king:
// the lead rules in the suit of a finesse toward partner.
void FinesseTowardPartnerAtSlam(bool& Done, F& f)
{
    const i32 l = LongFitSuit;
    if (SideRound() != 2 || ContractLevelChar() != '6' || f.Played != 1 || LeadPlan.DeclSuit != 0 || TrickMargin <= 0)
        return;
    if (!IsSuit(l) || Comb(l) != 9 || SideDealtTopHonours(l, true)) return;
    if (DummyShape.LongSuit != l || LongestSideLongSuit(true) != l) return;
    // The finder leaves CurSuit on the finesse suit for the lead rules; it
    // comes back when they decide nothing.
    const i32 kept = CurSuit;
    if (FindFinesseTowardPartner(true) && CurSuit != l) LeadCdInSuitRules(Done);
    if (!Done) CurSuit = kept;
}

// The safety plays, unless one more trick beats a slam or the leader's own
// plan suit is the side's plan.
void SafetyPlays(bool& Done, F&)
{
    if (!AdvancedLevel()) return;
    if (OppsDefeatWith(1, false) && !BelowSixLevel()) return;
    const i32 p = LeadPlan.DeclSuit;
    if (IsSuit(p) && OwnHolds(p) && LeadPlan.DeclSeat == CurSeat && p == Plan()) return;
    SafePlayRules(Done);
}

// The ace with the ten second opposite partner's king: the ten, unless
// partner just won a trick of the suit with its memo flagged.
void TenUnderAceOppositeKing(bool& Done, F& f)
{
    if (!AdvancedLevel() || TrickMargin <= 0 || !FindAceTenOppositeKingSuit()) return;
    if (WinnerMemo.Seat == f.Partner && WinnerMemo.Suit == ChosenSuit && WinnerMemo.Flag) return;
    DecideHeldSlot(ChosenSuit, 2, Done);
}

// At a slam with a trick to spare at most: low from K-x opposite partner's
// T-x in an eight-card fit, the queen out.
void LowFromKingTenSecondsAtSlam(bool& Done, F& f)
{
    if (!AdvancedLevel() || BelowSixLevel() || OppsDefeatWith(1, false) || TrickMargin >= 2 || !FindKingTenSecondsSuit())
        return;
    const i32 c = ChosenSuit;
    if (!OwnHolds(c)) return;
    CurSuit = c;
    ChosenCardIdx = f.IsDecl ? BidSeatCurSuitLen() : CountedSuitLen(true);
    // The counted length names the lowest card; a slot the seat no longer
    // fills gives way to its lowest card.
    if (ChosenCardIdx < 1 || Own(c, ChosenCardIdx) == 0) ChosenCardIdx = OwnLowestSlot(c);
    Done = true;
}

// The leader's ace-king doubleton under partner's jack: unblock, planning
// the suit.
void UnblockAKDoubleton(bool& Done, F&)
{
    if (!PlanUnblockAKDoubleton() || !PlanIsSuit()) return;
    DecideHeldSlot(Plan(), 1, Done);
}

// Partner's ace-king doubleton and no other sure entry: low to it.
void LowToPartnersAKDoubleton(bool& Done, F&)
{
    if (FindPartnerAKDoubletonSuit()) DecideLowestCard(Done);
}

// At trick 2 below four, with the side's solid long suit in partner's
// hand: low in a suit whose queen is out, headed by the ace-king between
// the hands over partner's jack, and plan it for partner.
void LowTowardPartnersJackWithSolidSuit(bool& Done, F& f)
{
    if (!AdvancedLevel() || f.Played != 1 || !ContractLevelBelow('4') || !FindSolidSideLongSuit()) return;
    if (!FindMarkedSuitOppsHoldRank(kQueen)) return;
    const i32 c = ChosenSuit;
    if (Own(c, 1) < kKing || Part(f, c, 1) < kKing || Part(f, c, 2) != kJack || !RankAccountedForInSuit(c, kNine)) return;
    if (!ChooseLowestCd()) return;
    Done = true;
    PlanSuits[0] = c;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, c, false);
}

// Below four, with a suit the opponents must win and the side's solid long
// suit: unblock the leader's honours there, else low in it.
void RunSolidSuitBesideMarkedSuit(bool& Done, F& f)
{
    if (!AdvancedLevel() || !ContractLevelBelow('4')) return;
    if (!FindMarkedSuitOppsHoldRank(kQueen) && !FindMarkedSuitOppsHoldRank(kJack)) return;
    if (!FindSolidSideLongSuit()) return;
    CurSuit = ChosenSuit;
    PlanActiveF = true;
    const i32 c = CurSuit;
    const i32 o1 = Own(c, 1), o2 = Own(c, 2), p1 = Part(f, c, 1);

    if (Part(f, c, 3) == kQueen && o1 >= kTen && OwnHolds(c, 2)) {
        DecideHeldTop(Done);
        return;
    }
    if (p1 <= kJack && o1 >= kQueen) {
        DecideHeldTop(Done);
        return;
    }
    if (o1 > p1 && o2 < kTen && PartnerLongerInSuit()) {
        DecideHeldTop(Done);
        return;
    }
    // The leader's queen second with more, or an honour over an honour
    // already played: unblock only toward partner's longer ace.
    if ((o2 == kQueen && OwnHolds(c, 3)) || (o1 >= kQueen && OwnHolds(c, 2) && PlayedRankOf(c, 1) >= kQueen)) {
        if (p1 == kAce && PartnerLongerInSuit()) DecideHeldTop(Done);
        return;
    }
    if (f.Played == 1 && (Own(c, 4) >= kJack || Part(f, c, 3) >= kJack) && FindSuitToCash(CurSuit) == 0 &&
        Plan() == CurSuit && ChosenSuit != f.LastLedSuit) {
        const bool lastSuitLost = !HasMasterIn(f.LastLedSuit) && PartnerLacksMasterOutside(f.LastLedSuit, false);
        if (!lastSuitLost && FindFourFitHonoursAceOut()) {
            DecideHeldTop(Done);
            LeadPlan.DeclSuit = CurSuit;
            if (Part(f, CurSuit, 3) < kJack)
                SetDeclarerLeadPlan(CurSeat, CurSuit, true);
            else
                SetDeclarerLeadPlan(f.Partner, CurSuit, false);
            SuitPlanSet = true;
            return;
        }
    }
    if (ChooseLowestCd())
        Done = true;
    else
        CurSuit = f.LastLedSuit;
}

// A singleton master outside the plan suit, no entry to partner beside
// it: cash it low.
void CashSingletonMasterBesidePlan(bool& Done, F& f)
{
    if (!PlanIsSuit() || !FindSideSingleton()) return;
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || PartHolds(f, c) || Plan() == c || HasEntrySuitOutside(true)) return;
    DecideLowestCard(Done);
}

using Rule = void (*)(bool&, F&);

constexpr Rule kRules[] = {
    LowTowardPartnersAceOverKing, FourthCardUnderAceInNineFit, LowTowardPartnersKQx,
    FinesseTowardPartnerAtSlam,   SafetyPlays,                 TenUnderAceOppositeKing,
    LowFromKingTenSecondsAtSlam,  UnblockAKDoubleton,          LowToPartnersAKDoubleton,
    LowTowardPartnersJackWithSolidSuit, RunSolidSuitBesideMarkedSuit, CashSingletonMasterBesidePlan,
};

} // namespace

void NTInit2ClosingSecondRules(bool& Done, TNTInit2Frame& f)
{
    if (!IsSeat(CurSeat)) return;
    for (const Rule rule : kRules) {
        if (Done) return;
        rule(Done, f);
    }
}

} // namespace kestrix
