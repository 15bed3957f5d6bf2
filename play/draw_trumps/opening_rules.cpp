// The trump-drawing chain's entry facts, its opening guards and its first
// rules: plans already running, the last trump out, partner's void suit and
// the late-hand trump leads.
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/auction_position.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_finders.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/side_holds_all_but_king_nine_up.h"
#include "play/predicates/side_honour_suit_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/notrump/entries.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

i32 Theirs(const Fact& f, i32 s, i32 k) { return RankOf(f.Partner, s, k); }
bool PlanOnSideSuit(const Fact& f) { return IsSuit(PlanSuits[0]) && PlanSuits[0] != f.Trumps; }
bool LongOrSolidTrumps(i32 exact) { return SideTrumpLen == exact || (SideTrumpLen >= 8 && SolidTrumps && TrickMargin > 0); }

// The slot of the leader's last trump, in ChosenSuit, when that slot holds
// a card there.
bool LeadLastTrumpSlot(bool& Done)
{
    const i32 slot = BidSeatTrumpLen();
    if (slot < 1 || RankOf(CurSeat, ChosenSuit, slot) == 0) return false;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

// The first side suit in which dummy holds two or more cards headed by the
// queen and the leader holds cards; 0 when none.
i32 FindDummyQueenSuit(const Fact& f)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == f.Trumps) continue;
        if (RankOf(f.Dummy, s, 1) == kQueen && HoldsAtLeast(f.Dummy, s, 2) && HoldsAtLeast(CurSeat, s, 1)) return s;
    }
    return 0;
}

// --- First: low trump toward partner's king, running plans, the
// top of the suit led last.

bool LowTrumpTowardPartnersKing(bool& Done, Fact& f)
{
    if (Done) return false;
    const i32 o = f.OppSuit;
    if (Theirs(f, f.Trumps, 1) == 0 || !IsSuit(o) || Theirs(f, o, 1) != 0 || OwnTop(o, 1) == 0) return false;
    if (SideTrumpLen < 10 || OppAgreedSuit() == 'b') return false;
    CurSuit = f.Trumps;
    if (!RankAccountedFor(kAce) && OppFirstBidByLHO() && RhoIsPassedHand() && Theirs(f, f.Trumps, 1) == kKing
        && ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    CurSuit = LastLeadSuit();
    return false;
}

bool TrumpLeadsCarryRunningPlan(bool& Done, Fact& f)
{
    if (Done || !PlanActiveF || !LongOrSolidTrumps(9) || !PlanOnSideSuit(f) || !PlanSuitRunsForContract()) return false;
    TrumpLeadRules(Done);
    return Done;
}

bool TrumpLeadsForSolidRuffingPlan(bool& Done, Fact& f)
{
    if (Done || !PlanActiveF || !RuffPlanF || !PlanHoldF) return false;
    if (DealtRankOf(f.Trumps, 5) != kTen || PlanSuits[0] != f.Trumps || OwnTop(f.Trumps, 1) == 0) return false;
    TrumpLeadRules(Done);
    return Done;
}

bool CashLastSuitBeforePartnerRuffs(bool& Done, Fact& f)
{
    if (Done || PlayedAtLeast(f.Trumps, 2)) return false;
    const i32 c = CurSuit;
    if (!IsSuit(c) || PlayedRankOf(c, 1) < kKing || c == f.Trumps || OwnTop(c, 1) < kKing) return false;
    if (!HoldsAtLeast(f.Partner, c, 2) || CombinedSuitLen() != 6 || RankAccountedFor(kQueen) || SideTrumpLen != 9) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit != PlanSuits[0] || !FindSideSingleton()) return false;
    if (!AreRanksEquivalentIn(kAce, kSeven, f.Trumps)) return false;
    if (ChooseTopCard(false) == 0) return false;
    Done = true;
    return true;
}

constexpr RuleFn<Fact> kFirstRules[] = {
    LowTrumpTowardPartnersKing,
    TrumpLeadsCarryRunningPlan,
    TrumpLeadsForSolidRuffingPlan,
    CashLastSuitBeforePartnerRuffs,
};

// --- A running plan on a side suit. A rule whose guard holds
// ends this group whether or not its sub-chain decides.

bool PlanToTrumpsSuitNearlyOut(bool& Done, Fact& f)
{
    if (Done || !PlanActiveF || SideTrumpLen != 9 || !SolidTrumps || !PlanOnSideSuit(f)) return false;
    const i32 p = PlanSuits[0];
    if (PlayedAtLeast(f.Trumps, 3) || !PlayedAtLeast(p, 8) || p == LeadPlan.DeclSuit) return false;
    PlanSuits[0] = f.Trumps;
    PlanActiveF = false;
    TrumpLeadRules(Done);
    return true;
}

bool PlanToTrumpsPartnerStrongSuit(bool& Done, Fact& f)
{
    if (Done || OwnTop(f.Trumps, 1) == 0 || !PlanActiveF || !PlanOnSideSuit(f)) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || PlayedAtLeast(s, 8) || !SideDealtTopHonours(s, false)) return false;
    PlanSuits[0] = f.Trumps;
    PlanActiveF = false;
    TrumpLeadRules(Done);
    return true;
}

bool GrandSlamCrossBySingletonMaster(bool& Done, Fact& f)
{
    if (Done || ContractLevelChar() != '7' || !PlanActiveF || SideTrumpLen != 9 || !SolidTrumps || TrickMargin <= 0) return false;
    if (!PlanOnSideSuit(f)) return false;
    const i32 p = PlanSuits[0];
    if (!PlayedAtLeast(f.Trumps, 7) || PlayedCountOf(p) != 4 || OppOutOfSuitOf(p) || SideSuitLenOf(p) != 6) return false;
    if (!SideDealtTopHonours(p, false) || DealtRankOf(p, 1) < kQueen || DealtRankOf(p, 6) == 0) return false;
    if (Theirs(f, p, 1) < kQueen || !FindMasterSingletonSideSuit() || !ChooseLowestCd()) return false;
    Done = true;
    FollowUpLead.Suit = p;
    FollowUpLead.Seat = f.Partner;
    return true;
}

bool LaterLeadsContinuePlan(bool& Done, Fact& f)
{
    if (Done || !PlanActiveF || !LongOrSolidTrumps(9) || !PlanOnSideSuit(f)) return false;
    if (PlayedAtLeast(PlanSuits[0], 8) && !(PlayedAtLeast(f.Trumps, 3) && ContractLevelChar() < '5')) return false;
    LaterLeadRules(Done);
    return Done;
}

constexpr RuleFn<Fact> kPlanRules[] = {
    PlanToTrumpsSuitNearlyOut,
    PlanToTrumpsPartnerStrongSuit,
    GrandSlamCrossBySingletonMaster,
    LaterLeadsContinuePlan,
};

// --- One trump out.

bool MutualSingletonWhenTwoTricksDefeat(bool& Done, Fact&)
{
    if (Done || !AdvancedLevel() || !OppsDefeatWith(2, false) || !HoldsTopTrump(false)) return false;
    if (!FindBothSingletonNoMasterSuit() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Tried even when an earlier rule decided: it replaces that choice.
bool LastTrumpWithTopTrump(bool& Done, Fact& f)
{
    if (Prefs.Basic || !OppsHoldTrumpCount(1) || !HoldsTopTrump(false) || !PartnerShortBesideLongSuit()) return false;
    ChosenSuit = f.Trumps;
    DecideHeldTop(Done);
    return true;
}

bool FinesseTowardPartnerOneTrumpOut(bool& Done, Fact&)
{
    if (Done || Prefs.Basic || TrickMargin <= 0 || !OppsHoldTrumpCount(1) || !FindFinesseTowardPartner(false)) return false;
    const i32 c = CurSuit;
    if (CrossruffPlan(false) || PlayedAtLeast(c, 6) || OwnTop(c, 1) < kTen || HoldsAtLeast(CurSeat, c, 3)) return false;
    if (!HoldsAtLeast(CurPartner(), c, 4) || CurPartnerRank(c, 3) < kTen) return false;
    ChosenSuit = c;
    FinesseSuit = c;
    DecideHeldTop(Done);
    return true;
}

// --- Partner void in a side suit V the leader holds, one
// trump out. The first rule that fires ends the group.

bool TrumpsTowardPartnersFourthHonour(bool& Done, Fact& f)
{
    if (Done || ContractLevelChar() >= '6' || HasMasterCard() || OppsHoldTopTrump() || OwnTop(f.Trumps, 1) == 0) return false;
    if (!FindLongSuitFourthHonour(1, false) || OwnTop(LongHonourSuit, 1) == 0) return false;
    CurSuit = f.Trumps;
    ChosenSuit = f.Trumps;
    if (HasMasterCard()) DecideHeldTop(Done);
    else DecideLowestCard(Done);
    PlanSuits[0] = LongHonourSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    LeadPlan.DeclSuit = LongHonourSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool GivePartnerARuff(bool& Done, Fact&)
{
    if (Done || ContractLevelChar() >= '6' || HasMasterCard() || OppsDefeatWith(1, false)) return false;
    if (!OppsHoldTopTrump() && OppsHoldTrumpCount(1)) return false;
    DecideLowestCard(Done);
    return true;
}

bool CashMasterOrDrawLastTrump(bool& Done, Fact& f)
{
    if (Done || !HasMasterCard()) return false;
    const i32 v = CurSuit;
    if (!FindSideSuitBothSingleton()) return false;
    if (f.MoreTrumps) {
        CurSuit = f.Trumps;
        ChosenSuit = f.Trumps;
        if (PartnerTopIsWinner(false)) DecideLowestCard(Done);
        else if (HasMasterCard()) DecideHeldTop(Done);
        PlanHoldF = true;
        return true;
    }
    ChosenSuit = v;
    DecideHeldTop(Done);
    return true;
}

bool SlamLowestTrumpToDummysLongSuit(bool& Done, Fact& f)
{
    if (Done || !HasMasterCard() || HasTwoTopWinners() || PlayedAtLeast(CurSuit, 1) || ContractLevelChar() != '6') return false;
    if (PlanSuits[0] != f.Trumps || !PlanHoldF || !f.IsDecl) return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || d == f.Trumps) return false;
    const i32 last = BidSeatTrumpLen();
    if (last < 1 || OwnTop(f.Trumps, last) >= Theirs(f, f.Trumps, 1)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || Theirs(f, ChosenSuit, 1) != 0 || !HasMasterIn(ChosenSuit)) return false;
    if (!PartnerHasMasterIn(d) || DummySuitLenOf(d) != BidSeatChosenSuitLen() - 1) return false;
    if (!AreRanksEquivalentIn(Theirs(f, d, 1), Theirs(f, d, 2), d)) return false;
    ChosenSuit = f.Trumps;
    LeadLastTrumpSlot(Done);
    return true;
}

bool CashMasterOfVoidSuit(bool& Done, Fact&)
{
    const i32 v = CurSuit;
    if (Done || !HasMasterCard() || PlayedAtLeast(v, 8) || OppOutOfSuitOf(v)) return false;
    if (HasEntrySuitOutside(false) || PartnerLengthUnderLeaderTop()) return false;
    ChosenSuit = v;
    DecideHeldTop(Done);
    return true;
}

bool PartnerRuffsOverVoidRho(bool& Done, Fact& f)
{
    if (Done || !HoldsExactly(f.Partner, f.Trumps, 1) || HasMasterIn(f.Trumps) || !RhoOutOfTrumps()) return false;
    if (LhoOutOfChosenSuit() || !OppOutOfSuitOf(ChosenSuit)) return false;
    if (OwnHeldCount(ChosenSuit) + PlayedCountOf(ChosenSuit) >= 13) return false;
    DecideLowestCard(Done);
    return true;
}

constexpr RuleFn<Fact> kPartnerVoidRules[] = {
    TrumpsTowardPartnersFourthHonour,
    GivePartnerARuff,
    CashMasterOrDrawLastTrump,
    SlamLowestTrumpToDummysLongSuit,
    CashMasterOfVoidSuit,
    PartnerRuffsOverVoidRho,
};

// --- A slam's A-K-J side suit; then dummy crosses to
// partner's entry after a transfer.

bool SlamStartAKJackSuit(bool& Done, Fact& f)
{
    if (CurSuit == f.Trumps || (ContractLevelChar() != '6' && ContractLevelChar() != '7') || SideTrumpLen != 8) return false;
    if (SideTrumpHonourCount() != 5 || !FindAKJackSecondSevenFit() || !ChooseLowestCd()) return false;
    PlanSuits[0] = ChosenSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    Done = true;
    return true;
}

bool DummyCrossesToPartnersEntry(bool& Done, Fact& f)
{
    if (Done || !PlanKeepF || !TransferDoneF) return false;
    const i32 p = PlanSuits[0];
    if (!IsSuit(p) || !PlayedAtLeast(f.Trumps, 8) || !PlayedAtLeast(p, 7)) return false;
    const bool fired = !f.IsDecl && BidSeatTrumpLen() >= DummyTrumpLen() && OwnTop(p, 1) != 0
                       && Theirs(f, f.Trumps, 1) != 0 && Theirs(f, p, 1) == 0 && FindPartnerEntry(true)
                       && OwnTop(f.Trumps, 1) != 0 && OwnTop(ChosenSuit, 1) != 0 && DecideLowestCard(Done);
    if (!fired) CurSuit = ChosenSuit = f.Trumps;
    return fired;
}

// --- The late trump leads: the first that fires ends the chain's first block.

bool TopTrumpUnderPartnersHigherTrump(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (!AdvancedLevel() || !AnyLongSuitMarked() || !IsSuit(p) || Theirs(f, p, 1) == 0 || OwnTop(p, 1) != 0) return false;
    const i32 mine = OwnTop(f.Trumps, 1), theirs = Theirs(f, f.Trumps, 1);
    if (mine == 0 || !(theirs > mine || theirs == mine - 1)) return false;
    ChosenSuit = f.Trumps;
    DecideHeldTop(Done);
    return true;
}

bool LateRuffInPartnersHand(bool& Done, Fact& f)
{
    if (f.CardsPlayed < 8 || OwnTop(f.Trumps, 1) == 0 || OppsHoldTopTrump() || !OppsHoldTrumpCount(1)) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 2) || !FindSideSuitPartnerVoid()) return false;
    if (OwnTop(ChosenSuit, 1) == 0 || HasMasterIn(ChosenSuit)) return false;
    DecideLowestCard(Done);
    return true;
}

bool LateTrumpGuard(const Fact& f)
{
    if (f.CardsPlayed < 8 || OwnTop(f.Trumps, 1) == 0 || OppsHoldTopTrump()) return false;
    if (!OppsHoldTrumpCount(BidSeatTrumpLen()) && !OppsHoldTrumpCount(DummyTrumpLen()) && !OppsHoldTrumpCount(PartnerTrumpCount()))
        return false;
    return CanDrawRemainingTrumps();
}

bool LateDrawLastTrumps(bool& Done, Fact& f)
{
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || !LateTrumpGuard(f)) return false;
    const i32 slot = HasMasterCard() ? 1 : (f.IsDecl ? BidSeatTrumpLen() : DummyTrumpLen());
    if (slot >= 1 && RankOf(CurSeat, ChosenSuit, slot) != 0) {
        ChosenCardIdx = slot;
        Done = true;
    }
    return true;
}

bool LateHoldTrumpsForLaterLeads(bool& Done, Fact& f)
{
    if (!LateTrumpGuard(f)) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

bool TopTrumpAllHonoursButKing(bool& Done, Fact& f)
{
    if (!FindTwoSuiterRuffSuit() || WinnerMemo.Suit != f.Trumps || WinnerMemo.Seat != CurSeat) return false;
    CursorScope keep(CurSuit);
    CurSuit = f.Trumps;
    if (!SideHoldsAllButKingNineUp() || OwnTop(f.Trumps, 1) < kNine) return false;
    ChosenSuit = f.Trumps;
    DecideHeldTop(Done);
    return true;
}

bool SlamTrumpPlanPartnersQueenJack(bool& Done, Fact& f)
{
    if (f.CardsPlayed < 6 || !SlamContract() || PlanSuits[0] != f.Trumps || !RuffPlanF || !PlanActiveF) return false;
    if (LeadPlan.DeclSuit != f.Trumps || LeadPlan.DeclSeat != CurSeat || !HoldsTwoSuitsWithTrumps()) return false;
    i32 s = 0;
    if (!FindTwoSuiterRuffSuit() || !PartnerTrumpsAndOneSuit(s) || Theirs(f, f.Trumps, 3) != kJack) return false;
    ChosenSuit = f.Trumps;
    DecideHeldTop(Done);
    return true;
}

bool HoldTrumpsRuffingSuitMaster(bool& Done, Fact& f)
{
    if (f.CardsPlayed < 5 || !FindTwoSuiterRuffSuit() || !HasMasterIn(ChosenSuit) || !SolidTrumps || SideTrumpLen < 9) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

bool SlamCashDealtAKQSuit(bool& Done, Fact& f)
{
    if (ContractLevelChar() != '6' || SideTrumpLen != 9 || !HoldsAtLeast(CurSeat, f.Trumps, 2) || Theirs(f, f.Trumps, 2) < kQueen) return false;
    if (!SolidTrumps || !RhoOutOfTrumps() || RankAccountedForInSuit(f.Trumps, kJack)) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || Theirs(f, s, 1) < kKing || PlayedCountOf(s) != 4 || PlayedRankOf(s, 1) < kKing) return false;
    if (!HoldsAtLeast(f.Partner, s, 3) || !HoldsExactly(CurSeat, s, 1) || !SideDealtTopHonours(s, false)) return false;
    if (RankAccountedForInSuit(s, kJack)) return false;
    const i32 c = FindSuitToCash(f.Trumps);
    if (c <= 0 || !SideDealtTopHonours(c, false) || !RankAccountedForInSuit(c, kJack) || !RankAccountedForInSuit(c, kTen)) return false;
    PlanHoldF = false;
    ChosenSuit = c;
    PlanSuits[0] = c;
    PlanActiveF = true;
    DecideHeldTop(Done);
    return true;
}

bool RuffingTwoSuiterSideSuitLow(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !FindTwoSuiterRuffSuit()) return false;
    if (RuffPlanF && OwnTop(f.Trumps, 1) != 0 && SideTrumpLen >= 8) {
        if (EitherHandTrumpsAndOneSideSuit() && IsChosenSuitSideLong()) return false;
        if (LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit == f.Trumps) return false;
    }
    DecideLowestCard(Done);
    return true;
}

bool TenTrumpsDrawFromTheAceHand(bool& Done, Fact& f)
{
    if (Prefs.Basic || SideTrumpLen < 10 || OwnTop(f.Trumps, 1) == 0) return false;
    const i32 c = CurSuit;
    if (!IsSuit(c)) return false;
    const bool mineAce = OwnTop(c, 1) == kAce && OwnTop(c, 2) != kKing && Theirs(f, c, 1) != kKing;
    const bool theirAce = Theirs(f, c, 1) == kAce && Theirs(f, c, 2) != kKing && OwnTop(c, 1) != kKing;
    if (!(mineAce || theirAce) || PlayedRankOf(c, 1) == kKing) return false;
    if (OwnTop(c, 1) == kAce) DecideHeldTop(Done);
    else if (Theirs(f, c, 1) != 0) LeadLastTrumpSlot(Done);
    return true;
}

bool SlamBidderTowardDummysQueen(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || SlamJumpBidder != BidLetter || !OppOutOfCurSuit()) return false;
    const i32 q = FindDummyQueenSuit(f);
    if (q == 0 || !DummyTopTrumpOverLowTrump() || FirstSuitThirdNotQueen() == 0) return false;
    ChosenSuit = q;
    DecideHeldTop(Done);
    return true;
}

bool SlamBidderLowestTrump(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || BidSeatTrumpLen() <= 0 || SlamJumpBidder != BidLetter) return false;
    if (!DummyTopTrumpOverLowTrump() || FirstSuitThirdNotQueen() == 0) return false;
    const i32 dummy = DummyTrumpLen(), mine = BidSeatTrumpLen();
    const bool low = dummy < 2
                     || (dummy == 2 && mine >= 2 && OwnTop(f.Trumps, mine - 1) < RankOf(f.Dummy, f.Trumps, 2));
    if (!low) return false;
    if (RankOf(CurSeat, ChosenSuit, mine) != 0) {
        ChosenCardIdx = mine;
        Done = true;
    }
    return true;
}

constexpr RuleFn<Fact> kTrumpLeadRules[] = {
    TopTrumpUnderPartnersHigherTrump,
    LateRuffInPartnersHand,
    LateDrawLastTrumps,
    LateHoldTrumpsForLaterLeads,
    TopTrumpAllHonoursButKing,
    SlamTrumpPlanPartnersQueenJack,
    HoldTrumpsRuffingSuitMaster,
    SlamCashDealtAKQSuit,
    RuffingTwoSuiterSideSuitLow,
    TenTrumpsDrawFromTheAceHand,
    SlamBidderTowardDummysQueen,
    SlamBidderLowestTrump,
};

// Tries the rules in order; true when one fired (its guard held).
void TakeEntryFacts(Fact& f)
{
    SideFirstBid(f.SideFirstBid);
    f.TrumpsGone = TrumpsAllAccounted();
    f.MoreTrumps = SideHasMoreTrumps();
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    CurSuit = LastLeadSuit();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.OppSuit = OppFirstBidSuit();
    f.LongSuit = LongestSuit();
}

} // namespace

DrawStep DrawTrumpOpeningRules(bool& Decided, TDrawTrumpFacts& f)
{
    TakeEntryFacts(f);
    if (Decided || !IsTrumpSideLongSuit() || OppLastTrumpBeatsOurs()) return DrawStep::HandOver;

    for (RuleFn<Fact> rule : kFirstRules) rule(Decided, f);
    FirstThatFires(kPlanRules, Decided, f);

    if (!MutualSingletonWhenTwoTricksDefeat(Decided, f))
        if (!LastTrumpWithTopTrump(Decided, f))
            if (!FinesseTowardPartnerOneTrumpOut(Decided, f)) CurSuit = LastLeadSuit();

    if (!Decided && !Prefs.Basic && OppsHoldTrumpCount(1) && FindSideSuitPartnerVoid()
        && HoldsAtLeast(CurSeat, ChosenSuit, 2)) {
        CurSuit = ChosenSuit;
        if (!FirstThatFires(kPartnerVoidRules, Decided, f)) CurSuit = LastLeadSuit();
    }

    if (Decided || SlamStartAKJackSuit(Decided, f)) return DrawStep::HandOver;

    CurSuit = ChosenSuit = f.Trumps;
    DummyCrossesToPartnersEntry(Decided, f);
    if (!Decided) FirstThatFires(kTrumpLeadRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
