// The plan-continuation block of the declaring side's first notrump lead
// cascade: with the Advanced level on and a live plan in a suit the leader
// still holds, its rules carry the plan on. A rule that acts ends the block;
// a rule whose card pick finds nothing lets the next one try. This file
// holds the block's entry and its first group: a marked plan led from the
// leader's hand, the plan record's own suit, six-level plans beside a solid
// suit and the early finesse exits.
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_init2_plan_continuation.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace plan_terms;

// The tests rules 556 and 557 share: early, below a slam and at three
// notrump or more, the leader won the last trick with the master of the plan
// suit over partner's low cards, dummy has no long suit, and partner holds a
// master elsewhere (ChosenSuit moves to it).
bool EarlyMasterOverPartnersLowCards(const F& f)
{
    const i32 p = Plan();
    return f.Played < 4 && Level() < '6' && Part(f, p, 1) <= kJack && HasMasterIn(p) && WinnerMemoNamesLeaderIn(p) &&
           Level() >= '3' && DummyShape.LongSuit == 0 && !PartnerLacksMasterOutside(p, true);
}

// No plan record yet: the leader's K/A-9 beside partner's Q-8 in partner's
// master suit: the top card, and the suit is marked as the leader's plan.
bool MarkPartnersMasterSuit(bool& Done, F& f)
{
    if (LeadPlan.DeclSuit != 0 || !EarlyMasterOverPartnersLowCards(f)) return false;
    const i32 c = ChosenSuit;
    if (Own(c, 1) < kKing || Own(c, 2) != kNine || Part(f, c, 2) != kQueen || Part(f, c, 3) != kEight) return false;
    LeadTop(Done);
    SetDeclarerLeadPlan(CurSeat, c, true);
    return true;
}

// The marked plan suit was led to the last trick: with the leader's nine
// alone on top opposite partner's Q-8, low in partner's master suit.
bool LowToPartnersQueenEight(bool& Done, F& f)
{
    if (LeadPlan.DeclSuit != f.LastLedSuit || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark) return false;
    if (!EarlyMasterOverPartnersLowCards(f)) return false;
    const i32 c = ChosenSuit;
    if (Own(c, 1) != kNine || Part(f, c, 2) != kQueen || Part(f, c, 3) != kEight) return false;
    return LeadLowest(Done);
}

// The leader's marked plan record names partner's master suit, not the
// plan suit; the leader is out of the opening suit and its top card there
// beats partner's second: low toward partner.
bool LowInMarkedSuitAfterOpeningSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    if (LeadPlan.DeclSuit == f.LastLedSuit || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark) return false;
    if (f.Played > 5 || Level() >= '6' || Part(f, p, 1) >= kJack || !WinnerMemoNamesLeaderIn(p) || Level() < '3' ||
        DummyShape.LongSuit != 0 || PartnerLacksMasterOutside(p, true))
        return false;
    const i32 c = ChosenSuit;
    const i32 o = OpeningLd.Suit;
    if (LeadPlan.DeclSuit != c || c == p || OwnHolds(o) || (IsSuit(o) && HasMasterIn(o)) || DummyTopCdPlayed) return false;
    if (Own(c, 1) <= Part(f, c, 2)) return false;
    return LeadLowest(Done);
}

// The side's last card of the plan suit lacks the master while a long
// suit of the side still misses an honour: the plan is given up to the
// further card rules.
bool GiveUpSingletonPlan(bool& Done, F&)
{
    const i32 d = LeadPlan.DeclSuit;
    if (SideSuitLenOf(Plan()) != 1 || !IsSuit(d) || !OwnHolds(d) || HasMasterIn(Plan()) || !LongSuitMissingHonour())
        return false;
    PlanSuits[0] = 0;
    LeadPlan.DeclSuit = 0;
    FurtherOffNTCdRules(Done);
    return true;
}

// At the six level, unopposed, the leader's singleton of its own plan
// suit: declarer crosses in a suit whose touching honours are over the
// left-hand opponent, when dummy's four-card long suit is solid.
bool SlamTouchingSuitBesideSingletonPlan(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Level() != '6' || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p || !OwnExactlyOne(p)) return false;
    OppFirstBid(f.OppFirst);
    if (!IsBlankCallLetter(f.OppFirst.By) || f.Played != 5 || TrickMargin != 0) return false;
    const i32 dl = DummyShape.LongSuit;
    if (!IsSuit(LongFitSuit) || PlayedCountOf(LongFitSuit) > 1 || LongFitSuit == CurSuit || CurSuit != dl || !f.IsDecl)
        return false;
    if (!FindOtherSideAKQSuit() || !LhoOutOfChosenSuit()) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 2) != kKing || PlayedCountOf(c) >= 8 || !OwnHolds(c) || Part(f, c, 1) != kQueen) return false;
    if (PlayedRankOf(dl, 2) < kQueen || !SideDealtTopHonours(dl, false) || Part(f, dl, 1) < kQueen ||
        SideSuitLenOf(dl) != 4)
        return false;
    // The touching-honour finder leaves CurSuit on its suit; the card is
    // chosen there.
    if (!FindSecondTouchSuit() || !HasMasterCard()) return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's own plan record names a suit it is down to one card in:
// that card.
bool CashLastCardOfRecordSuit(bool& Done, F&)
{
    const i32 d = LeadPlan.DeclSuit;
    if (LeadPlan.DeclSeat != CurSeat || !OwnExactlyOne(d)) return false;
    LeadTopOf(d, Done);
    return true;
}

// Up to three notrump with no more than 25 points, the long suit planned:
// the leader's recorded suit with two top honours opposite partner's bare
// honour is unblocked low.
bool UnblockRecordSuitBesideLongSuit(bool& Done, F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (LeadPlan.DeclSeat != CurSeat || !IsSuit(d) || Level() > '3' || SideHCPOfCurSeat() > 25) return false;
    if (LongSuitNT != Plan() || LongSuitNT == d || Part(f, d, 1) < kKing || Own(d, 1) < kKing) return false;
    if (!PartExactlyOne(f, d) || !OwnHolds(d, 2) || Own(d, 2) >= kTen || PlayedCountOf(d) >= 5) return false;
    ChosenSuit = d;
    LeadLowest(Done);
    return true;
}

// Dummy, at trick 4 of three notrump with its long suit run to seven
// cards, made the opening lead's suit partner's K-J guard: low in it while
// partner has no other entry.
bool LowInOpeningSuitTowardPartnersKingJack(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played != 3 || CurSuit != DummyShape.LongSuit || LeadPlan.DeclSuit != 0 || !LeaderIsDummy(f)) return false;
    if (PlayedCount(false) != 7 || Level() != '3' || !LhoOutOfSuit() || OpeningLd.Seat != CurSeat || !IsSuit(o))
        return false;
    if (RankAccountedForInSuit(o, kAce) || Part(f, o, 1) != kKing || Part(f, o, 2) < kJack) return false;
    if (DealtCountOf(o) != 3 || CombinedSuitLenOf(o) != 6 || FindPartnerEntry(true)) return false;
    ChosenSuit = o;
    LeadLowest(Done);
    return true;
}

// The tests rules 564 and 565 share, on ChosenSuit as it stands: a slam
// early, the side's master of CurSuit with seven of it gone and the jack
// out of an eight-card fit, no plan record and no winner memo, and a suit
// of the side's three top honours beside it (ChosenSuit moves to it).
bool SlamSolidSuitBesideEightFit(const F& f)
{
    return Level() == '6' && ChosenSuit != OpeningLd.Suit && SideHasMasterCard() && PlayedCount(false) == 7 &&
           !RankAccountedFor(kJack) && CombinedSuitLen() == 8 && f.Played < 5 && LeadPlan.DeclSuit == 0 &&
           WinnerMemo.Suit == 0 && FindOtherSideAKQSuit();
}

// Partner's length in the solid suit matches the leader's, a singleton or
// a doubleton of two top winners: the plan suit's card, marked as the
// record's suit.
bool SlamPlanSuitBesideMatchedSolidSuit(bool& Done, F& f)
{
    ChosenSuit = Plan();
    if (!SlamSolidSuitBesideEightFit(f)) return false;
    const i32 n = BidSeatChosenSuitLen();
    if (PartnerSuitLenCounted(true) != n || !(n == 1 || (n == 2 && HasTwoTopWinnersInChosenSuit()))) return false;
    const i32 p = Plan();
    ChosenSuit = p;
    if (!DecideHeldSlot(p, HasMasterIn(p) ? 1 : BidSeatChosenSuitLen(), Done)) return false;
    SuitPlanSet = true;
    LeadPlan.DeclSuit = p;
    return true;
}

// Otherwise the solid suit becomes the plan, run by the later lead rules.
bool SlamPlanTheSolidSuit(bool& Done, F& f)
{
    if (!SlamSolidSuitBesideEightFit(f)) return false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

// No record: the leader's master over partner's low cards won the last
// trick and its second card is the jack or higher: low to partner's entry.
bool LowToPartnersEntryAfterFlaggedWin(bool& Done, F& f)
{
    const i32 p = Plan();
    if (LeadPlan.DeclSuit != 0 || Part(f, p, 1) > kJack || Own(p, 2) < kJack || !HasMasterIn(ChosenSuit)) return false;
    if (!WinnerMemoFlaggedLeaderIn(ChosenSuit) || !FindPartnerEntry(true)) return false;
    return LeadLowest(Done);
}

// Partner's marked record suit where the leader was dealt A-J and the
// finesse has been taken by the leader's low card: low to partner's entry
// to repeat it.
bool RepeatFinesseThroughPartnersEntry(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played >= 5 || Level() != '3' || LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != c || !IsSuit(c))
        return false;
    if (DealtRankOf(c, 1) != kAce || DealtRankOf(c, 2) != kJack || Own(c, 2) != kJack) return false;
    if (Part(f, c, 1) >= DealtRankOf(c, 3) || PlayedRankOf(c, 1) <= kJack || PlayedCountOf(c) >= 5) return false;
    const i32 second = PlayedRankOf(c, 2);
    if ((second != kNine && second != kEight) || PlayedCards[c][2].Seat != CurSeat) return false;
    if (!FindPartnerEntry(false)) return false;
    return LeadLowest(Done);
}

// Partner void in the leader's own record suit, dealt the ace, with eight
// cards gone and both opponents still in it: low in it.
bool LowInOwnSuitBothOppsIn(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (PartHolds(f, Plan()) || f.Played > 5 || Level() != '3' || !PlanRecordNamesLeaderIn(c) || !IsSuit(c)) return false;
    if (DealtRankOf(c, 1) != kAce || PlayedCountOf(c) != 8 || !WinnerMemoFlaggedLeaderIn(c) || OppOutOfSuitOf(c))
        return false;
    return LeadLowest(Done);
}

// Dummy's ace of its fresh long suit opposite partner's short honour,
// marked for a finesse the king has not yet answered: low, and the marked
// record and the finesse note are cleared.
bool LowFromDummysAceForFinesse(bool& Done, F& f)
{
    const i32 p = Plan();
    if (!PlayedNone(p) || p != LeadPlan.DeclSuit || Part(f, p, 1) < kJack || PartHolds(f, p, 3)) return false;
    if (!LeadPlan.DeclMark || LeadPlan.DeclSeat != CurSeat || DummyShape.LongSuit != ChosenSuit || !LeaderIsDummy(f))
        return false;
    if (Own(p, 1) != kAce || RankAccountedForInChosen(kKing) || FinesseSuit != ChosenSuit || !ChooseLowestCd())
        return false;
    FinesseSuit = 0;
    ClearPlanRec(1);
    Done = true;
    return true;
}

// Late in three notrump, one more trick beats the contract: with the
// leader's A-x-T(+) and one top honour out, the plan suit is kept for a
// finesse and the side's longest fresh suit is planned.
bool FinesseLaterPlanLongestFreshSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Level() != '3' || ChosenSuit != p || !OppsDefeatWith(1, false) || f.Played <= 5) return false;
    if (Part(f, p, 1) > kJack || Own(p, 1) != kAce || PlayedCountOf(p) != 4 || Own(p, 3) < kTen) return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclMark || WinnerMemo.Suit != 0 || !IsOneTopHonourOut(true, true))
        return false;
    const i32 s = LongestSideLongSuit(true);
    if (!IsSuit(s) || !PlayedNone(s)) return false;
    FinesseSuit = p;
    PlanSuits[0] = s;
    LaterLeadRules(Done);
    return true;
}

// Declarer's 4-3-3-3 with the master of a round of the plan suit gone,
// partner holding three: when partner's only master outside is in one
// other suit, the lowest card of the plan suit.
bool LowInPlanSuitToPartnersOtherMaster(bool& Done, F& f)
{
    const i32 p = Plan();
    if (LeadPlan.DeclSuit != 0 || !AdvancedLevel() || Level() != '3' || ChosenSuit != p || Part(f, p, 1) < kNine) return false;
    if (!HasMasterIn(p) || DummyShape.LongSuit != 0 || !f.IsDecl || PlayedCountOf(p) != 4) return false;
    if (!PartHolds(f, p, 3) || !OwnHolds(p, 2) || Own(p, 2) >= kNine || IsNot4333()) return false;
    if (PartnerLacksMasterOutside(ChosenSuit, true) || !PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    return LeadHeldLowest(p, Done);
}

using Rule = RuleFn<F>;

constexpr Rule kRules[] = {
    MarkPartnersMasterSuit, LowToPartnersQueenEight, LowInMarkedSuitAfterOpeningSuit, GiveUpSingletonPlan,
    SlamTouchingSuitBesideSingletonPlan, CashLastCardOfRecordSuit, UnblockRecordSuitBesideLongSuit,
    LowInOpeningSuitTowardPartnersKingJack, SlamPlanSuitBesideMatchedSolidSuit, SlamPlanTheSolidSuit,
    LowToPartnersEntryAfterFlaggedWin, RepeatFinesseThroughPartnersEntry, LowInOwnSuitBothOppsIn,
    LowFromDummysAceForFinesse, FinesseLaterPlanLongestFreshSuit, LowInPlanSuitToPartnersOtherMaster,
};

} // namespace

bool NTInit2PlanRecordRules(bool& Done, TNTInit2Frame& f)
{
    for (const Rule rule : kRules)
        if (rule(Done, f)) return true;
    return false;
}

void NTInit2PlanContinuation(bool& Done, TNTInit2Frame& f)
{
    if (Done || !AdvancedLevel() || !PlanActiveF || !IsSuit(PlanSuits[0]) || !plan_terms::OwnHolds(PlanSuits[0])) return;
    if (NTInit2PlanRecordRules(Done, f)) return;
    if (NTInit2PlanCashAndDropRules(Done, f)) return;
    NTInit2PlanSuitCardRules(Done, f);
}

} // namespace kestrix
