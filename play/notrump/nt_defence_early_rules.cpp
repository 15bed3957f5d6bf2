// The defenders' first notrump lead rules: the suit a lead-directing double
// asked for, the trick-2 leads after the opening lead and dummy's first
// sight, cashing out when the top tricks defeat the contract, and returning
// partner's opening suit or planned suit.
#include "core/bid_evaluators.h"

#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_defence_tests.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;

using ntdef::Dum;

// A leader with a seven-card suit headed to the queen third runs it.
bool LongSuitQueenThird(bool& Done, F& f)
{
    const i32 s = f.LongSuit;
    if (Done || !AtTrick(f, 2) || LongestSuitLen() < 7 || !IsSuit(s) || DealtRankOf(s, 3) != kQueen) return false;
    if (!DecideHeldSlot(s, 1, Done)) return false;
    PlanSuits[1] = ChosenSuit;
    return true;
}

// The suit partner's lead-directing double asked for (the plan suit); or,
// early, a low card of an unbid weak suit of dummy's when the leader's long
// major sits under dummy's singleton honour.
bool LeadDirectedSuit(bool& Done, F& f)
{
    const i32 plan = PlanSuits[1];
    if (Done || !LeadDirDbl || !IsSuit(plan) || plan != LeadDirDblBid.Suit || !OwnHoldsAtLeast(plan, 1)) return false;
    const i32 ls = LongestSuit();
    const i32 opp = OppFirstBidSuit();
    if (f.CardsPlayed < 4 && LongestSuitLen() >= 5 && IsMajorSuit(ls) && OwnHoldsAtLeast(ls, 1) && !HoldsAtLeast(f.Dummy, ls, 2) &&
        Dum(f, ls) > OwnRank(ls, 1) && IsSuit(opp) && FindLengthOverDummyLowSuit(opp) && ChosenSuit != AvoidSuit &&
        DecideLowestCard(Done))
        return true;
    return DecideHeldSlot(plan, 1, Done);
}

// Partner doubled for penalty: the lead-directing double's suit.
bool PenaltyDoubleSuit(bool& Done, F&)
{
    const i32 s = LeadDirDblBid.Suit;
    if (Done || !LeadDirDbl || !PartnerPenaltyDoubled() || !IsSuit(s) || !OwnHoldsAtLeast(s, 1)) return false;
    return DecideHeldSlot(s, 1, Done);
}

// Partner's low lead into dummy's one-level suit with the jack fourth: the
// leader's honours in the opening suit are better kept; notes it avoided.
bool AvoidOpeningSuitUnderDummyBid(bool& Done, F& f)
{
    const TCallRec opp = OppBid(OppFirstBid);
    const i32 ls = DummyShape.LongSuit;
    if (Done || !AtTrick(f, 2) || opp.Level != '1' || LastTrick[2].Rank >= kJack || LastTrick[4].Rank >= kJack) return false;
    if (!PartnerLedFirst() || OpeningLd.Rank >= kJack || DealtRankOf(f.PrevSuit, 2) < kQueen) return false;
    if (!IsSuit(ls) || Dum(f, ls, 4) != kJack || opp.By != DummyLetter) return false;
    AvoidSuit = f.PrevSuit;
    return false;
}

// At a slam, or a game with a strong hand, the king under dummy's bare
// side-suit ace. Runs even after an earlier choice and replaces it.
bool KingUnderDummyAce(bool& Done, F& f)
{
    const char lvl = ContractLevelChar();
    if (!AtTrick(f, 2) || !(lvl == '6' || lvl == '7' || (lvl == '3' && TotalPts >= 12))) return false;
    return FindDummyAceSideSuit() && DecideHeldSlot(ChosenSuit, 1, Done);
}

// After a low lead in a bid suit that dummy cannot head, a low card of the
// side's long suit where the leader holds A-x-J-x and dummy K-x-x. Runs even
// after an earlier choice.
bool LowInSideLongSuitVsDummyKxx(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (!AtTrick(f, 2) || OpeningLd.Rank > kSix || Dum(f, p) >= kTen || !IsAuctionSuit(p)) return false;
    const i32 l = LongestSideLongSuit(false);
    if (!IsSuit(l) || l == p) return false;
    CurSuit = l;
    if (DealtRankOf(l, 1) == kAce && DealtRankOf(l, 3) == kJack && DealtCountOf(l) >= 4 && HCP + DummyShape.HCP >= 23 &&
        NothingPlayedInSuit(l) && HoldsExactly(f.Dummy, l, 3) && Dum(f, l) == kKing && FindSuitToCash(l) == 0 &&
        IsAuctionSuit(l) && ChooseLowOrTopCd() != 0) {
        // Always its lowest card, whatever the chooser picked.
        return DecideHeldSlot(l, OwnHeld(l), Done);
    }
    CurSuit = p;
    return false;
}

// The low opening lead's suit again when dummy cannot head it and it was
// bid. Runs even after an earlier choice.
bool ContinueLowLeadInBidSuit(bool& Done, F& f)
{
    if (!AtTrick(f, 2) || OpeningLd.Rank > kSix || !IsSuit(CurSuit) || Dum(f, CurSuit) >= kTen || !IsAuctionSuit(CurSuit))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The defenders' top winners defeat the contract: cash a suit that is all
// ours. Runs at every trick, even after an earlier choice.
bool CashOutTopWinners(bool& Done, F&)
{
    if (!TopWinnersDefeatContract() || !FindSuitAllOursToCash()) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// Against three of a suit-showing auction, the ace of dummy's long major
// when the leader holds four over it; the defenders' lead plan.
bool AceOverDummyLongMajor(bool& Done, F& f)
{
    const i32 ls = DummyShape.LongSuit;
    const TCallRec first = OppBid(OppFirstBid);
    const TCallRec third = OppBid(OppThirdBid);
    if (Done || ContractLevelChar() != '3' || !PartnerLedFirst() || OpeningLd.Rank >= kSix || !AtTrick(f, 2)) return false;
    if (!IsMajorSuit(ls) || !HoldsAtLeast(f.Dummy, ls, 5) || !OwnHoldsAtLeast(ls, 4) || Dum(f, ls) >= OwnRank(ls, 2) ||
        OwnRank(ls, 1) != kAce)
        return false;
    if (first.Strain == 't' || third.Strain == first.Strain || third.Strain == 't') return false;
    if (!DecideHeldSlot(ls, 1, Done)) return false;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefMark = true;
    return true;
}

// Trick 4 after the leader's own low lead into dummy's long major, its ace
// gone and declarer out: continue it low.
bool ContinueDummyMajorAfterAce(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    const TCallRec first = OppBid(OppFirstBid);
    const TCallRec third = OppBid(OppThirdBid);
    if (Done || ContractLevelChar() != '3' || OpeningLd.Leader != BidLetter || OpeningLd.Rank >= kSix || !AtTrick(f, 4)) return false;
    if (DummyShape.LongSuit != p || !IsMajorSuit(p) || !HoldsAtLeast(f.Dummy, p, 3) || Dum(f, p) >= kJack || !OwnHoldsAtLeast(p, 1))
        return false;
    if (!RankPlayedIn(p, kAce) || first.Strain == third.Strain || first.Strain == 't' || third.Strain == 't') return false;
    return RhoOutOfSuit() && LowOrTopInCurSuit(Done);
}

// The second card of a broken major over dummy's ten-high holding.
bool SecondCardOverDummyMajor(bool& Done, F& f)
{
    if (Done || !AtTrick(f, 2) || !PartnerLedFirst() || !LeadFromTenaceOverDummyMajor()) return false;
    // The finder may move ChosenSuit to its tenace suit: the card stays the
    // second of a suit the leader actually holds two of.
    return DecideHeldSlot(ChosenSuit, ChosenCardIdx, Done);
}

// Early, a low card toward dummy's singleton master beside its long suit.
bool LowToDummySingletonMaster(bool& Done, F& f)
{
    if (Done || f.CardsPlayed > 2 || !IsSuit(DummyShape.LongSuit) || !DummySingletonEntrySuit()) return false;
    return DecideLowestCard(Done);
}

// Partner's honour lead at trick 2: the first of its eight answers that
// applies.
bool AnswerPartnerHonourLead(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || !AtTrick(f, 2) || !PartnerLedFirst() || OpeningLd.Rank < kJack) return false;
    const i32 ls = DummyShape.LongSuit;
    // The jack lead under declarer's king and dummy's ace: a low card of the
    // leader's long suit, or nothing more from this rule.
    if (OpeningLd.Rank == kJack && LastTrick[3].Rank == kKing && LastTrick[3].Suit == p && Dum(f, p) == kAce &&
        IsSuit(f.LongSuit)) {
        const i32 l = f.LongSuit;
        if (HoldsAtLeast(f.Dummy, l, 1) && !HoldsAtLeast(f.Dummy, l, 4) && Dum(f, l) != kAce && OwnRank(l, 2) != kKing)
            return DecideLowestOf(l, Done);
        return false;
    }
    if (IsSuit(ls) && HoldsAtLeast(f.Dummy, ls, 6) && Dum(f, ls, 2) == kKing && DealtCountOf(ls) >= 4 && DealtRankOf(ls, 1) <= kTen) {
        const i32 was = ChosenSuit;
        if (!FindMasterCardSuit()) {
            if (UnbidLongSuitVsDummyShort() && DecideHeldSlot(ChosenSuit, 2, Done)) return true;
        } else {
            ChosenSuit = was;
        }
    }
    if (LeadPlan.DefSeat == CurSeat && OpeningLd.Rank == kQueen && IsSuit(LeadPlan.DefSuit) && OwnRank(LeadPlan.DefSuit, 1) == kTen &&
        OwnRank(LeadPlan.DefSuit, 3) >= kSeven && !LeadPlan.DefMark && DealtCountOf(p) >= 6 && CountAces() >= 3)
        return DecideHeldSlot(p, 1, Done);
    const i32 j = f.JackUpSuit;
    if (IsSuit(ls) && HoldsAtLeast(f.Dummy, ls, 5) && Dum(f, ls, 4) >= kTen && DealtCountOf(ls) >= 4 && DealtRankOf(ls, 1) <= kTen &&
        DummyShape.HCP >= 15 && IsMajorSuit(j) && DealtRankOf(j, 1) > Dum(f, j) && DealtRankOf(j, 1) < kAce &&
        DealtRankOf(j, 2) >= kTen && DealtCountOf(j) <= 3) {
        const i32 was = ChosenSuit;
        if (!FindMasterCardSuit()) {
            if (DecideHeldSlot(j, 1, Done)) {
                LeadPlan.DefSeat = CurSeat;
                LeadPlan.DefSuit = ChosenSuit;
                LeadPlan.DefMark = false;
                return true;
            }
        } else {
            ChosenSuit = was;
        }
    }
    if (OwnHoldsAtLeast(p, 1) && !OwnHoldsAtLeast(p, 3)) return DecideHeldSlot(p, 1, Done);
    if (OwnRank(p, 1) < kJack && DecideLowestOf(p, Done)) return true;
    if (LeadPlan.DefSeat == CurSeat && IsSuit(LeadPlan.DefSuit) && LeadPlan.DefSuit != p && IsMajorSuit(SideFirstBidSuit()) &&
        OppBid(OppFirstBid).Strain < 'h') {
        CurSuit = LeadPlan.DefSuit;
        LaterLeadRules(Done);
        return true;
    }
    return DecideHeldSlot(p, 1, Done);
}

// Partner's low lead of the side's long suit and dummy's sure tricks enough
// for the contract: the jack from A-J-x over a short dummy.
bool JackFromAJxVsShortDummy(bool& Done, F& f)
{
    if (Done || !AtTrick(f, 2) || LongestSideLongSuit(false) != OpeningLd.Suit || !DummyTricksMakeContract()) return false;
    if (OpeningLd.Rank >= kQueen || !PartnerLedFirst() || !FindAJxSuitVsShortDummy()) return false;
    return DecideHeldSlot(ChosenSuit, 2, Done);
}

// Above the Basic level: a suit only the leader still holds.
bool RunSuitAllMine(bool& Done, F&)
{
    if (Done || Prefs.Basic || !FindSuitRestAllMine()) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// Partner's planned suit (unmarked): cash it when its length defeats the
// contract, or lead it when the leader's long suit is one below the master.
bool ReturnPartnerPlanSuit(bool& Done, F& f)
{
    if (Done) return false;
    const i32 s = LeadPlan.DefSuit;
    if (!IsSuit(s) || LeadPlan.DefSeat != f.Partner || !OwnHoldsAtLeast(s, 1) || LeadPlan.DefMark) {
        CurSuit = f.PrevSuit;
        return false;
    }
    CurSuit = s;
    const i32 n = OwnHeld(s);
    const bool defeats = DefeatsContractWith(n);
    bool chose = defeats && HasMasterCard() && ChooseTopCard(true) != 0;
    if (!chose)
        chose = defeats && !HoldsAtLeast(f.Dummy, s, 1) && !PartnerOutOfCurSuit() && !IsAuctionSuit(s) && FindSuitToCash(s) == 0 &&
                ChooseLowOrTopCd() != 0;
    if (!chose)
        chose = DealtCountOf(s) >= 5 && OwnRank(s, 3) >= kNine && TopIsSecondBest() && LongestSuit() == s &&
                ChooseTopCard(true) != 0;
    if (!chose) {
        CurSuit = f.PrevSuit;
        return false;
    }
    Done = true;
    PlanSuits[1] = CurSuit;
    return true;
}

// A master card whose suit is nearly played out, when no other suit cashes.
bool CashNearlyPlayedMaster(bool& Done, F& f)
{
    if (Done || !FindMasterCardSuit()) return false;
    const i32 s = ChosenSuit;
    if (PlayedCountOf(s) + OwnHeld(s) + HeldCount(f.Dummy, s) < 12 || FindSuitToCash(s) != 0) return false;
    return DecideHeldSlot(s, 1, Done);
}

using Rule = RuleFn<F>;
// In order; each rule tests Done itself, so the few that run after an
// earlier choice (the king under dummy's ace, the trick-2 low leads and the
// cash-out) can replace it.
constexpr Rule kRules[] = {
    LongSuitQueenThird,       LeadDirectedSuit,        PenaltyDoubleSuit,          AvoidOpeningSuitUnderDummyBid,
    KingUnderDummyAce,        LowInSideLongSuitVsDummyKxx, ContinueLowLeadInBidSuit, CashOutTopWinners,
    AceOverDummyLongMajor,    ContinueDummyMajorAfterAce, SecondCardOverDummyMajor, LowToDummySingletonMaster,
    AnswerPartnerHonourLead,  JackFromAJxVsShortDummy, RunSuitAllMine,             ReturnPartnerPlanSuit,
    CashNearlyPlayedMaster,
};

} // namespace

void NTDefenceEarlyRules(bool& Done, TNTLeadFrame& f)
{
    for (Rule rule : kRules) {
        // A rule that runs after an earlier choice replaces it only when it
        // fires: a finder's failed search (some clear ChosenSuit) must not
        // leave a decided lead without its suit.
        const bool decided = Done;
        const i32 suit = ChosenSuit, slot = ChosenCardIdx;
        if (!rule(Done, f) && decided) {
            ChosenSuit = suit;
            ChosenCardIdx = slot;
            Done = true;
        }
    }
}

} // namespace kestrix
