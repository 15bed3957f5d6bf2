// The first rules of the declaring side's notrump leads: unblocking a short
// honour under partner's long suit, the side's long suit while the
// opponents still hold its ace or another top honour (cash first, choose
// which long suit to set up, hand the plan to the later lead rules), and
// the further card rules last. A rule that fires ends the block.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_decl_terms.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/find_long_suit_all_honours_ours.h"
#include "play/predicates/find_partner_kjx_finesse_suit.h"
#include "play/predicates/find_singleton_honour_to_unblock.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace nt_decl;

bool DealtAce(i32 s) { return DealtRankOf(s, 1) == kAce; }
bool HonourKQ(i32 r) { return r == kKing || r == kQueen; }

// The plan suit handed over first and the plan flag raised only after.
void ContinuePlanFlagAfter(i32 s, bool& Done)
{
    PlanSuits[0] = s;
    LaterLeadRules(Done);
    PlanActiveF = true;
}

// Partner's suit that only the leader's master blocks: the bare ace over
// partner's jack doubleton once four cards have gone with the king on top.
// It does not end the block: the rules after it find Done set.
bool UnblockBareAce(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 5 || !FindSingletonAceToUnblock()) return false;
    DecideHeldTop(Done);
    return false;
}

bool UnblockSingletonHonour(bool& Done, F&)
{
    if (Done || ContractLevelChar() >= '7' || !LongSideSuitMissingAce() || !FindSingletonHonourToUnblock()) return false;
    DecideHeldTop(Done);
    return true;
}

// The safety play recorded for this seat, low first, while the trick's
// winner memo names another suit.
bool SafetyPlanLowCard(bool& Done, F& f)
{
    if (Done || f.TricksDone > 6 || !BelowSixLevel() || !LongSideSuitMissingAce()) return false;
    if (WinnerMemo.Suit <= 0 || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit == ChosenSuit) return false;
    if (WinnerMemo.Suit == SafePlayPlan.Suit || SafePlayPlan.Suit <= 0 || SafePlayPlan.Seat != CurSeat ||
        SafePlayPlan.CardA != 'L')
        return false;
    ChosenSuit = SafePlayPlan.Suit;
    DecideLowestCard(Done);
    SeatSuitMemo = {f.Partner, ChosenSuit};
    return true;
}

// Declarer's A-K doubleton in dummy's six-card suit headed below the jack.
bool CashDoubletonOverDummyLongSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !BelowSixLevel() || !f.IsDecl || !LongSideSuitMissingAce() || !IsSuit(d) || d == ChosenSuit) return false;
    if (!PHolds(f, d, 6) || Pr(f, d, 1) >= kJack || OwnRank(d, 2) != kKing || OwnRank(d, 3) != 0 || !SuitUntouched(d))
        return false;
    ChosenSuit = d;
    DecideHeldTop(Done);
    ActivatePlan(ChosenSuit);
    return true;
}

// Dummy's long suit that declarer is out of, with only low cards left out
// once the top cards have gone: dummy cashes its top card.
bool DummyCashesLongSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !BelowSixLevel() || f.IsDecl || !LongSideSuitMissingAce() || !IsSuit(d) || d == ChosenSuit) return false;
    if (PHolds(f, d, 1) || OwnRank(d, 1) >= kJack || !OwnHoldsAtLeast(d, 4) || PlayedCountOf(d) < 8) return false;
    if (PlayedRankOf(d, 3) < kJack || SideSuitLenOf(d) + PlayedCountOf(d) < 12) return false;
    ChosenSuit = d;
    DecideHeldTop(Done);
    return true;
}

// Dummy's long strong suit at trick 2: the side's long-suit values.
bool DummyLongStrongSuit(const F& f, i32 d)
{
    return BelowSixLevel() && f.IsDecl && IsSuit(d) && PHolds(f, d, 6) && Pr(f, d, 1) >= kQueen && OwnHoldsAtLeast(d, 2) &&
           SideSuitLenOf(d) >= 9 && SideDealtTopHonours(d, false);
}

// First the king of a suit dummy is void in, where the side lacks the ace
// or king, before running dummy's long suit.
bool KingWhereDummyVoid(bool& Done, F& f)
{
    if (Done || f.TricksDone != 1 || !DummyLongStrongSuit(f, DummyLongSuit()) || !FindSideSuitPartnerVoid()) return false;
    const i32 x = ChosenSuit;
    if (OwnRank(x, 1) != kKing || SideDealtTopHonours(x, true)) return false;
    DecideHeldTop(Done);
    return true;
}

bool RunDummyLongSuit(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 5 || !DummyLongStrongSuit(f, DummyLongSuit())) return false;
    ContinuePlan(DummyLongSuit(), Done);
    return true;
}

// The long suit missing its ace has been led round; the long fit, untouched
// with its top honours and jack, is the plan now.
bool SwitchToLongFit(bool& Done, F& f)
{
    const i32 l = LongFitSuit;
    if (Done || f.TricksDone < 4 || !BelowSixLevel() || !LongSideSuitMissingAce()) return false;
    const i32 x = ChosenSuit;
    if (PlayedCountOf(x) < 4 || PlayedRankOf(x, 1) >= kAce || !IsSuit(l) || !SuitUntouched(l)) return false;
    if (CombinedSuitLenOf(l) < 7 || !SideDealtTopHonours(l, false) || !RankAccountedForInSuit(l, kJack)) return false;
    ContinuePlan(l, Done);
    return true;
}

// The long fit missing its queen is the suit to set up, with another suit
// of the side's ace, king and queen beside it.
bool LongFitBesideOtherAKQ(bool& Done, F&)
{
    const i32 l = LongFitSuit;
    if (Done || !BelowSixLevel() || !LongSideSuitMissingAce() || ChosenSuit == l || !ChooseLongSuitToSetUp()) return false;
    if (RankAccountedForInSuit(ChosenSuit, kQueen) || ChosenSuit != l || !FindOtherSideAKQSuit()) return false;
    if (ChosenSuit == l || !SideDealtTopHonours(ChosenSuit, false) || CombinedSuitLenOf(ChosenSuit) < 7) return false;
    ContinuePlan(l, Done);
    return true;
}

// Against a weak two, the long fit headed by both hands' king or ace with
// only the queen out among the honours down to the nine.
bool LongFitAgainstWeakTwo(bool& Done, F&)
{
    const i32 l = LongFitSuit;
    if (Done || !BelowSixLevel() || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo() || !LongSideSuitMissingAce()) return false;
    if (!IsSuit(l) || l == ChosenSuit || OwnRank(l, 2) < kTen || l == OppFirstBidSuit() || CombinedSuitLenOf(l) < 9)
        return false;
    if (OwnRank(l, 1) < kKing || PartnerRankOf(l, 1) < kKing || RankAccountedForInSuit(l, kQueen)) return false;
    if (!RankAccountedForInSuit(l, kJack) || !RankAccountedForInSuit(l, kTen) || !RankAccountedForInSuit(l, kNine))
        return false;
    ContinuePlan(l, Done);
    return true;
}

// Both hands down to the same two suits: the master, low toward partner's
// winner or from the top. Ends the block once its conditions hold.
bool TwoSuitsCashMaster(bool& Done, F& f)
{
    i32 a = 0, b = 0;
    if (Done || !BelowSixLevel() || !LongSideSuitMissingAce() || !FindTwoSuitsHeld(a, b) || !PartnerHasTwoSuitsNoTrump())
        return false;
    if (!PHolds(f, a, 2) || !PHolds(f, b, 2)) return false;
    const bool masterA = HasMasterIn(a);
    if (!masterA && !HasMasterIn(b)) return false;
    CurSuit = masterA ? a : b;
    if (!PartnerLongerInSuit() && PartnerTopIsWinner(false) && ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    DecideOwnTopOfCurSuit(Done);
    return true;
}

// Dummy's long suit under declarer's short honours, the king out: dummy
// leads low (its lowest card) at trick 2 when the opponents' suit is open.
bool DummyLowTowardShortHonours(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || f.TricksDone != 1 || !AdvancedLevel() || !BelowSixLevel() || f.IsDecl || !LongSideSuitMissingAce()) return false;
    const i32 o = OppFirstBidSuit();
    if (o <= 0 || o == ChosenSuit || CombinedSuitLenOf(o) >= 6 || SideDealtTopHonours(o, false)) return false;
    if (!IsSuit(d) || d == o || !OwnHoldsAtLeast(d, 5) || OwnRank(d, 2) < kJack) return false;
    if (Pr(f, d, 1) < kJack || PHolds(f, d, 3) || RankAccountedForInSuit(d, kKing)) return false;
    // The card meant is the leader's lowest. Its slot is read from the
    // leader's own hand: the held counters hold declarer's lengths while
    // dummy is on lead, which would name declarer's length as dummy's slot
    // (an honour, or no card at all when declarer is void).
    return DecideHeldSlot(d, OwnHeld(d), Done);
}

// Dummy's singleton king or queen under declarer's five-card suit it heads.
bool DummyUnblocksSingletonHonour(bool& Done, F& f)
{
    if (Done || f.IsDecl || f.TricksDone >= 5 || !BelowSixLevel() || !LongSideSuitMissingAce() || !FindSideSingleton())
        return false;
    const i32 x = ChosenSuit;
    if (!HonourKQ(OwnRank(x, 1)) || !PHolds(f, x, 5) || !HonourKQ(Pr(f, x, 1))) return false;
    return DecideHeldSlot(x, 1, Done);
}

// The long suit missing its ace goes to its own rules; the block ends
// there whatever they decide.
bool LongSuitMissingAce(bool& Done, F&)
{
    if (Done || !BelowSixLevel() || !LongSideSuitMissingAce()) return false;
    LongSuitMissingAceRules(Done);
    return true;
}

// Low toward partner's bare ace over the king out, with the ten third and
// no other way to partner's hand.
bool LowTowardPartnerAceNoEntry(bool& Done, F& f)
{
    if (Done || !BelowSixLevel() || !LoneMasterWithoutEntry() || !FindAceOverKingSuit()) return false;
    const i32 x = ChosenSuit;
    if (Pr(f, x, 1) != kAce || OwnRank(x, 3) != kTen || DealtCountOf(x) < 4 || PHolds(f, x, 3) || !DecideLowestCard(Done))
        return false;
    ActivatePlan(ChosenSuit);
    return true;
}

// Only the king of dummy's long suit is out: declarer dealt the ace plays
// for the drop through the plan.
bool DummyLongSuitOnlyKingOut(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !BelowSixLevel() || f.TricksDone >= 5 || !f.IsDecl || !IsSuit(d) || !PHolds(f, d, 5)) return false;
    if (SideSuitLenOf(d) < 9 || !DealtAce(d) || !Out(d, kKing) || Out(d, kQueen) ||
        Out(d, kJack))
        return false;
    ContinuePlan(d, Done);
    return true;
}

bool DummyAceLongSuitKingOut(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !BelowSixLevel() || !f.IsDecl || !IsSuit(d) || !FindAceOverKingSuit() || ChosenSuit == d) return false;
    if (!PHolds(f, d, 5) || OppFirstBidByRHO() || SideSuitLenOf(d) < 8 || Pr(f, d, 1) != kAce || Pr(f, d, 2) < kTen)
        return false;
    if (!Out(d, kKing) || Out(d, kQueen) || Out(d, kJack)) return false;
    ContinuePlan(d, Done);
    return true;
}

// A low opening lead from the left into a short suit: dummy's long suit
// goes on at once.
bool DummyLongSuitAfterLowLead(bool& Done, F& f)
{
    const i32 p = f.SuitLedLast, d = DummyLongSuit();
    if (Done || f.TricksDone != 1 || !BelowSixLevel() || !IsSuit(p) || CombinedSuitLenOf(p) >= 6) return false;
    if (PlayedRankOf(p, 2) >= kJack || Pr(f, p, 1) >= kJack || !FindAceOverKingSuit()) return false;
    if (!IsSuit(d) || d == ChosenSuit || CurSeatSuitLenOf(d) + DummyStartSuitLenOf(d) < 9) return false;
    // "Below six" is read on the rank number (two 1 ... six 5): the six or lower.
    if (OpeningLd.Rank >= 6 || OpeningLd.Leader != LhoLetter()) return false;
    ContinuePlan(d, Done);
    return true;
}

// At three notrump with few top cards: low toward partner's ace from the
// leader's J-x-x-x when the suit makes seven together.
bool LowTowardPartnerAceFromJack(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 4 || TopCardScore >= 8 || !f.IsDecl || ContractLevelChar() != '3') return false;
    if (!FindAceOverKingSuit() || !PartnerTopIsWinner(true)) return false;
    const i32 x = ChosenSuit;
    if (Pr(f, x, 2) >= kJack || x == DummyLongSuit() || DealtRankOf(x, 2) != kJack || DealtCountOf(x) < 4) return false;
    return CombinedChosenSuitLen() == 7 && DecideLowestCard(Done);
}

// Partner's ace over the king out: unblock an honour doubleton, else lead
// the top card of that suit. Once its conditions hold it always leads.
bool UnblockUnderPartnerAce(bool& Done, F& f)
{
    if (Done || !BelowSixLevel() || !FindAceOverKingSuit()) return false;
    const i32 x = ChosenSuit;
    if (PartnerTopIsWinner(true) && HoldsExactly(f.Partner, x, 1)) return false;
    if (IsSuit(DummyLongSuit()) && DummyStartSuitLenOf(DummyLongSuit()) >= 6) return false;
    if (FindVoidSideSuit() && !PHolds(f, ChosenSuit, 1) && PlayedCountOf(ChosenSuit) < 12) return false;
    if (FindHonourDoubletonToUnblock()) {
        DecideHeldTop(Done);
        return true;
    }
    FindAceOverKingSuit();
    DecideHeldTop(Done);
    return true;
}

// A K-Q-J suit of the side, short together: knock out the ace, low toward
// partner's sequence or from the leader's own top.
bool KnockOutAceFromKQJ(bool& Done, F& f)
{
    if (Done || !BelowSixLevel() || !LongSuitMissingHonour()) return false;
    const bool partners = FindKQJSuit(true);
    const bool own = !partners && FindKQJSuit(false);
    if (!partners && !own) return false;
    const i32 x = ChosenSuit;
    if (DealtAce(x) || Pr(f, x, 1) == kAce || !SuitUntouched(x) || CombinedChosenSuitLen() >= 7) return false;
    if (partners && DecideLowestCard(Done)) {
        LeadPlan.DeclSeat = f.Partner;
    } else if (!(own && OwnHoldsAtLeast(x, 4) && Pr(f, x, 1) == kTen && FindSuitToCash(x) != 0 && DecideLowestCard(Done))) {
        // The top card only from a suit the leader holds: void under
        // partner's K-Q-J, nothing is led and the plan is still recorded.
        ChosenSuit = x;
        DecideHeldTop(Done);
        LeadPlan.DeclSeat = CurSeat;
    }
    LeadPlan.DeclSuit = ChosenSuit;
    ActivatePlan(ChosenSuit);
    return true;
}

// The opponent on the right opened: low in the long suit missing an honour
// toward partner's touching card, with an entry to partner; an untouched
// short holding headed by the queen or higher unblocks its top instead.
bool LowTowardPartnerTouchingCard(bool& Done, F&)
{
    if (Done || !BelowSixLevel() || ContractLevelChar() < '3' || !OppFirstBidByRHO() || !LongSuitMissingHonour()) return false;
    const i32 x = ChosenSuit;
    if (!FindSecondTouchSuit() || !FindPartnerEntry(true)) return false;
    ChosenSuit = x;
    if (!DecideLowestCard(Done)) return false;
    if (IsChosenSuitSideLong() && SideDealtTopHonours(x, false) && SuitUntouched(x) && !OwnHoldsAtLeast(x, 3) &&
        OwnRank(x, 1) >= kQueen) {
        ChooseTopCd(Done);
        ActivatePlan(x);
    }
    return true;
}

// Declarer's singleton in dummy's K-J long suit under the right-hand
// opener: cash the last trick's master first when dummy is out of it,
// else lead the singleton and finesse.
bool SingletonTowardDummyKingJack(bool& Done, F& f)
{
    const i32 d = DummyLongSuit(), p = f.SuitLedLast;
    if (Done || !f.IsDecl || !IsSuit(d) || !PHolds(f, d, 6) || Pr(f, d, 2) != kKing || Pr(f, d, 3) != kJack) return false;
    if (!HoldsExactly(CurSeat, d, 1) || !BelowSixLevel() || !OppFirstBidByRHO() || !LongSuitMissingHonour() ||
        ChosenSuit != d || !PartnerLacksMasterOutside(d, false))
        return false;
    if (IsSuit(p) && !PHolds(f, p, 1) && p != d && HasMasterIn(p)) {
        ChosenSuit = p;
        DecideHeldTop(Done);
        return true;
    }
    ChosenSuit = d;
    FinesseSuit = d;
    PlanSuits[0] = d;
    DecideHeldSlot(d, 1, Done);
    return true;
}

// Dummy at trick 2 after partner's overcall and the opening suit's ace
// taken: dummy's singleton over partner's long suit headed by the ace.
bool DummySingletonToOvercallersSuit(bool& Done, F& f)
{
    const i32 p = f.SuitLedLast;
    if (Done || f.TricksDone != 1 || !IsSuit(p) || PlayedRankOf(p, 1) != kAce || PlayedRankOf(p, 2) < kJack) return false;
    if (Pr(f, p, 1) < kJack || DealtCountOf(p) != 3 || SideOvercaller() != PartnerLetter() || f.IsDecl) return false;
    const i32 ps = PartnerDealtLongestSuit();
    if (!IsSuit(ps) || !HoldsExactly(CurSeat, ps, 1) || Pr(f, ps, 1) != kAce || !SuitUntouched(ps)) return false;
    if (!IsOneOfTopFiveOut(p) || !SideDealtTopHonours(ps, true) || PartnerLacksMasterOutside(p, true)) return false;
    if (!IsChosenSuitSideLong() || !IsPassedHand() || !LhoIsPassedHand()) return false;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (oppSecond.By != ' ') return false;
    DecideHeldSlot(ps, 1, Done);
    PlanSuits[0] = ps;
    SetDeclarerLeadPlan(CurSeat, p, true);
    PlanActiveF = true;
    PlanRecFlag = true;
    return true;
}

// The ace of the honour suit the right-hand opener's bidding pointed to.
bool AceOfScannedHonourSuit(bool& Done, F&)
{
    const i32 h = HonourScanSuit;
    const char lvl = ContractLevelChar();
    if (Done || !IsSuit(h) || OwnRank(h, 1) != kAce || lvl < '3' || lvl > '5' || !OppFirstBidByRHO()) return false;
    if (!LongSuitMissingHonour() || WinnerMemo.Suit == h) return false;
    ActivatePlan(h);
    DecideHeldSlot(h, 1, Done);
    return true;
}

// The low opening lead from the right went round a second time: finesse
// toward partner's short honours with two aces held.
bool FinesseAfterOpeningSuitReturned(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || f.TricksDone >= 5 || !BelowSixLevel() || OpeningLd.Rank > kSix || OpeningLd.Leader != RhoLetter()) return false;
    if (!IsSuit(o) || PlayedCountOf(o) != 4 || OwnRank(o, 1) >= kAce || !PHolds(f, o, 2) || HasMasterIn(o)) return false;
    if (o != f.SideMemoSuit || CountAces() < 2 || !FindLongHonourSuitOppDoubleton() || !DecideLowestCard(Done)) return false;
    FinesseSuit = ChosenSuit;
    LdToPartnerF = true;
    return true;
}

// Low toward partner's K-J-x with the ace and queen out.
bool FinesseTowardPartnerKJ(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 5 || !BelowSixLevel() || TrickMargin <= 0 || !FindPartnerKJxFinesseSuit()) return false;
    const i32 x = ChosenSuit;
    if (!SuitUntouched(x) || SideSuitLenOf(x) < 8 || OppFirstBidByRHO() || FindSolidLongSuitNT()) return false;
    ChosenSuit = x;
    if (!DecideLowestCard(Done)) return false;
    FinesseSuit = ChosenSuit;
    LdToPartnerF = true;
    return true;
}

// Void in the low opening suit with a six-card suit of the leader's own:
// the K-Q of a suit beside partner's ace.
bool KingQueenBesideLongSuit(bool& Done, F& f)
{
    const i32 p = f.SuitLedLast, dl = f.DealtLongSuit;
    if (Done || f.TricksDone >= 4 || OpeningLd.Suit != p || OpeningLd.Rank >= kSix || CombinedSuitLen() < 5) return false;
    if (!BelowSixLevel() || !IsSuit(p) || OwnHoldsAtLeast(p, 1) || Pr(f, p, 1) >= kTen || HoldsOnlyOneSuit()) return false;
    if (f.DealtLongLen < 6 || DealtRankOf(dl, 5) != kTen || !LongSuitMissingHonour() || ChosenSuit == dl) return false;
    if (Pr(f, ChosenSuit, 1) != kAce || !FindKQxSuit()) return false;
    DecideHeldTop(Done);
    return true;
}

// A long suit of equal top cards with nothing to cash elsewhere: run it.
bool RunSolidDealtLongSuit(bool& Done, F& f)
{
    const i32 s = f.DealtLongSuit;
    if (Done || f.DealtLongLen < 7 || !IsSuit(s) || !HasMasterIn(s)) return false;
    if (!AreRanksEquivalentIn(OwnRank(s, 1), OwnRank(s, 3), s) || FindSuitToCash(s) != 0) return false;
    // The plan suit is named, the plan flag left as it was.
    PlanSuits[0] = s;
    return DecideHeldSlot(s, 1, Done);
}

// The long suit can wait (its master or a suit to cash, or partner is down
// to one suit or has no master outside).
bool LongSuitCanWait(i32 x)
{
    return HasMasterIn(x) || FindSuitToCash(x) != 0 || PartnerOnlySuit() == 0 || PartnerLacksMasterOutside(x, true);
}

// Over the left-hand opener's one-level bid: the finesse toward partner in
// another suit, from the top.
bool FinesseTowardPartnerOverOpener(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || f.TricksDone != 1 || TrickMargin <= 0 || !BelowSixLevel() || HoldsOnlyOneSuit()) return false;
    if (!IsSuit(DevSuit) || PHolds(f, DevSuit, 1) || !LongSuitMissingHonour()) return false;
    const i32 x = ChosenSuit;
    if (!LongSuitCanWait(x) || !OppFirstBidByLHO()) return false;
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    if (oppFirst.Level != '1' || OppOvercaller() != ' ' || !MarkedSuitHonourPairOut()) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit == x) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The ace of a short holding in a long suit the side owns all the honours of.
bool CashAceOfSolidSuit(bool& Done, F&)
{
    if (Done || !BelowSixLevel() || HoldsOnlyOneSuit() || !FindLongSuitAllHonoursOurs()) return false;
    const i32 x = ChosenSuit;
    if (!SuitUntouched(x) || DealtCountOf(x) > 2 || !DealtAce(x) || !DecideHeldSlot(x, 1, Done)) return false;
    ActivatePlan(x);
    return true;
}

// The rules after this gate run only while nothing is chosen, below the
// six level, with a long suit missing an honour that can wait.
bool LongSuitCanWaitGate(bool Done)
{
    return !Done && BelowSixLevel() && !HoldsOnlyOneSuit() && LongSuitMissingHonour() && LongSuitCanWait(ChosenSuit);
}

// At trick 2, the opening suit still open to the opponents: the long suit
// the side owns all the honours of.
bool RunSolidSuitAtTrickTwo(bool& Done, F& f)
{
    const i32 p = f.SuitLedLast;
    if (f.TricksDone != 1 || !IsSuit(p)) return false;
    if (OpeningLd.Rank == kTwo && OpeningLd.Suit == p && CombinedSuitLen() == 5) return false;
    if (PlayedCountOf(p) >= 5 || HasMasterIn(p) || PartnerHasMasterIn(p) || !FindLongSuitAllHonoursOurs()) return false;
    const i32 y = ChosenSuit;
    if (SideSuitLenOf(y) < 8 || !SuitUntouched(y)) return false;
    ContinuePlan(y, Done);
    return true;
}

// The development suit nearly gone and the side's masters in three suits:
// the A-K-Q suit where the leader is longer.
bool AKQSuitWithMastersAround(bool& Done, F& f)
{
    if (TrickMargin <= 0 || f.TricksDone != 1 || !IsSuit(DevSuit) || SideSuitLenOf(DevSuit) >= 4) return false;
    if (!SideMastersInThreeSuits() || !PartnerAceOppKingInLongSuit() || !FindSideAKQSuitUnder(7)) return false;
    const i32 z = ChosenSuit;
    if (HeldCountChecked(f.Partner, z) >= BidSeatChosenSuitLen()) return false;
    ContinuePlanFlagAfter(z, Done);
    return true;
}

// With no trick to spare: the plan for partner's long suit missing an
// honour is recorded, and the leader's solid suit is led low toward it.
bool RecordPartnerPlanLowInSolidSuit(bool& Done, F& f)
{
    if (TrickMargin != 0 || f.TricksDone != 1 || !IsSuit(DevSuit) || SideSuitLenOf(DevSuit) >= 4) return false;
    if (!FindLongSuitAllHonoursOurs() || Pr(f, ChosenSuit, 4) != kJack) return false;
    if (!PartnerAceOppKingInLongSuit() || CombinedSuitLenOf(ChosenSuit) > 7) return false;
    if (!LongSuitMissingHonour() || CombinedSuitLenOf(ChosenSuit) <= 7) return false;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, true);
    PlanSuits[0] = 0;
    if (FindLongSuitAllHonoursOurs()) DecideLowestCard(Done);
    return true;
}

// Later, with no trick to spare: the recorded plan suit the side owns all
// the honours of, while partner keeps a master outside.
bool ContinueRecordedSolidSuit(bool& Done, F& f)
{
    if (TrickMargin != 0 || f.TricksDone < 4 || !IsSuit(DevSuit) || SideSuitLenOf(DevSuit) >= 4) return false;
    if (!FindLongSuitAllHonoursOurs()) return false;
    const i32 y = ChosenSuit;
    if (!OwnHoldsAtLeast(y, 4) || LeadPlan.DeclSuit != y || CombinedSuitLenOf(y) <= 7 || PartnerLacksMasterOutside(y, false))
        return false;
    ContinuePlanFlagAfter(y, Done);
    return true;
}

// Declarer's A-T-x in dummy's long suit with four cards nine or higher
// between the hands: the plan in it.
bool DummyLongSuitUnderAceTen(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (TrickMargin <= 0 || f.TricksDone != 1 || IsSuit(DevSuit) || !f.IsDecl || !IsSuit(d) || d != ChosenSuit) return false;
    if (!HoldsExactly(CurSeat, d, 3) || OwnRank(d, 1) != kAce || OwnRank(d, 2) < kTen || CountSideNinesUp(d) != 4) return false;
    if (PartnerLacksMasterOutside(d, false)) return false;
    ContinuePlanFlagAfter(d, Done);
    return true;
}

// A short long suit missing an honour: the longer suit the side owns all
// the honours of goes first.
bool SolidSuitBeforeShortLongSuit(bool& Done, F& f)
{
    if (TrickMargin <= 0 || f.TricksDone >= 5 || !LongSuitMissingHonour() || CombinedChosenSuitLen() >= 8) return false;
    if (!FindLongSuitAllHonoursOurs() || CombinedSuitLenOf(ChosenSuit) <= 7) return false;
    ContinuePlanFlagAfter(ChosenSuit, Done);
    return true;
}

// The development suit gone from both hands, masters in three suits: the
// long suit rich in high cards, the leader short in it.
bool LongSuitRichInHighCards(bool& Done, F&)
{
    const i32 c = ChosenSuit;
    if (TrickMargin <= 0 || !BelowSixLevel() || !IsSuit(DevSuit) || SideSuitLenOf(DevSuit) != 0 || !SideMastersInThreeSuits())
        return false;
    if (CombinedSuitLenOf(c) <= 7 || PartnerLacksMasterOutside(c, false) || CountSideNinesUp(c) <= 4 || DealtCountOf(c) > 2)
        return false;
    ContinuePlanFlagAfter(c, Done);
    return true;
}

// The further card rules, whenever a long suit misses an honour.
bool FurtherCardRules(bool& Done, F&)
{
    if (!LongSuitMissingHonour()) return false;
    FurtherOffNTCdRules(Done);
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kOpeningRules[] = {
    UnblockBareAce,
    UnblockSingletonHonour,
    SafetyPlanLowCard,
    CashDoubletonOverDummyLongSuit,
    DummyCashesLongSuit,
    KingWhereDummyVoid,
    RunDummyLongSuit,
    SwitchToLongFit,
    LongFitBesideOtherAKQ,
    LongFitAgainstWeakTwo,
    TwoSuitsCashMaster,
    DummyLowTowardShortHonours,
    DummyUnblocksSingletonHonour,
    LongSuitMissingAce,
    LowTowardPartnerAceNoEntry,
    DummyLongSuitOnlyKingOut,
    DummyAceLongSuitKingOut,
    DummyLongSuitAfterLowLead,
    LowTowardPartnerAceFromJack,
    UnblockUnderPartnerAce,
    KnockOutAceFromKQJ,
    LowTowardPartnerTouchingCard,
    SingletonTowardDummyKingJack,
    DummySingletonToOvercallersSuit,
    AceOfScannedHonourSuit,
    FinesseAfterOpeningSuitReturned,
    FinesseTowardPartnerKJ,
    KingQueenBesideLongSuit,
    RunSolidDealtLongSuit,
    FinesseTowardPartnerOverOpener,
    CashAceOfSolidSuit,
};

// These do not test Done themselves: the gate before them does.
constexpr Rule kWaitingLongSuitRules[] = {
    RunSolidSuitAtTrickTwo,
    AKQSuitWithMastersAround,
    RecordPartnerPlanLowInSolidSuit,
    ContinueRecordedSolidSuit,
    DummyLongSuitUnderAceTen,
    SolidSuitBeforeShortLongSuit,
    LongSuitRichInHighCards,
    FurtherCardRules,
};

} // namespace

void NTDeclFirstBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    if (f.Resume != TNTDeclResume::None) return;
    for (Rule r : kOpeningRules)
        if (r(Done, f)) return;
    if (!LongSuitCanWaitGate(Done)) return;
    for (Rule r : kWaitingLongSuitRules)
        if (r(Done, f)) return;
}

} // namespace kestrix
