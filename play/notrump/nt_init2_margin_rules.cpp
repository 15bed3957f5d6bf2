// The honour-suit branch of the declaring side's first notrump lead cascade,
// by the trick margin, the contract level and the declaring hand's pattern:
// a slam's recorded plan, a 4-3-3-3 hand of four aces at three notrump, safe
// three-three suits and finesses, the ends of dummy's long suit at a small
// slam. A rule that acts ends the main block.
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/notrump/find_aq_over_partner_three_small.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_init2_branch_a_terms.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace init2;

bool Surplus() { return TrickMargin > 0; }

// A slam with tricks to spare, dummy on lead with six of its long suit:
// the top card of the suit dummy's own plan names, where partner holds
// seven or more.
bool SlamPlanSuitTop(bool& Done, F& f)
{
    const i32 ls = DummyLongSuit(), d = LeadPlan.DeclSuit;
    if (!Surplus() || !SlamContract() || f.IsDecl || ls <= 0 || d <= 0 || d == ls) return false;
    if (!OwnExactly(ls, 6) || !PartHolds(f, d, 7) || LeadPlan.DeclSeat != CurSeat) return false;
    return LeadTopOf(d, Done);
}

// Declarer's dealt 4-3-3-3 with four aces, two kings and two queens at
// three notrump, the side's marked long suit being dummy's, four or more
// in each hand with partner's queen or better on top and partner's only
// master there: that long suit, else 0.
i32 FourAcesHandLongSuit(const F& f)
{
    if (IsNot4333() || CountAces() != 4 || CountKings() != 2 || CountQueens() != 2) return 0;
    if (!f.IsDecl || Level() != '3') return 0;
    const i32 s = LongestSideLongSuit(true);
    if (s <= 0 || s != DummyLongSuit() || !OwnHolds(s, 4) || !PartHolds(f, s, 4) || Part(f, s, 1) < kQueen) return 0;
    return PartnerLacksMasterOutside(s, false) ? s : 0;
}

// At trick 2 with that hand and the master of the last trick's suit: its
// top card first.
bool FourAcesCashLastLed(bool& Done, F& f)
{
    if (!Surplus() || f.Played != 1 || !HasMasterIn(f.LastLedSuit) || FourAcesHandLongSuit(f) == 0) return false;
    return LeadTopOf(f.LastLedSuit, Done);
}

// At trick 3 with that hand, the opening suit led again and followed by
// the fourth hand: the long suit becomes the plan.
bool FourAcesPlanLongSuit(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (!Surplus() || f.Played != 2 || !IsSuit(o) || AllTricks.Tricks[2][4].Suit != o || o != f.LastLedSuit) return false;
    const i32 s = FourAcesHandLongSuit(f);
    if (s == 0) return false;
    PlanSuit(s);
    LaterLeadRules(Done);
    return true;
}

// At trick 2 of a small slam that one more loser does not defeat: low in a
// three-three fit headed by ace and king without the queen, CurSeat dealt
// four or more and nobody out of it yet.
bool SlamLowInAceKingFit(bool& Done, F& f)
{
    if (!Surplus() || f.Played != 1 || Level() != '6' || OppsDefeatWith(1, false)) return false;
    if (!FindThreeThreeSuitWithWinner(false) || ChosenSuit == CurSuit) return false;
    const i32 c = ChosenSuit;
    if (!SideDealtTopHonours(c, true) || SideDealtTopHonours(c, false) || DealtLen(c) < 4 || !PartHolds(f, c, 3)) return false;
    if (OppOutOfSuitOf(c) || !ChooseLowestCd()) return false;
    Done = true;
    PlanLeadF = true;
    return true;
}

// One more loser defeats the contract: the top card of the finesse suit
// toward partner, when no other suit is ready to cash.
bool TopOfFinesseSuitWhenShort(bool& Done, F&)
{
    if (!Surplus() || !OppsDefeatWith(1, false) || !FindFinesseTowardPartner(false)) return false;
    if (FindSuitToCash(CurSuit) != 0 || ChooseTopCard(true) == 0) return false;
    ChooseTopCd(Done);
    return true;
}

// At trick 2 of three notrump with a long A-K suit lacking the queen:
// the ace from A-Q over partner's three small, marked as CurSeat's plan.
bool AceFromAQOverThreeSmall(bool& Done, F& f)
{
    if (!Surplus() || Level() != '3' || f.Played != 1) return false;
    if (!FindLongestSuitSideAKNoQ() || !FindAQOverPartnerThreeSmall()) return false;
    LeadTopCd(Done);
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return true;
}

// At trick 3, the marked plan suit after the ace fell: CurSeat's queen is
// left on top with partner below the jack; low or top, the plan record
// cleared.
bool AfterAceFellInPlanSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!Surplus() || Level() != '3' || f.Played != 2 || !IsSuit(c)) return false;
    if (LeadPlan.DeclSuit != c || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark) return false;
    if (!FindLongestSuitSideAKNoQ()) return false;
    if (!PlayedAtLeast(CurSuit, 4) || PlayedRankOf(CurSuit, 1) != kAce || PlayedRankOf(CurSuit, 2) >= kQueen) return false;
    if (Dealt(CurSuit, 2) != kQueen || Own(CurSuit, 1) != kQueen || Part(f, CurSuit, 1) >= kJack) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    ClearPlanRec(1);
    return true;
}

// At trick 2 of a part score: low in an untouched suit with middle honours
// in both hands.
bool LowInMidHonourSuit(bool& Done, F& f)
{
    if (!Surplus() || Level() >= '3' || f.Played != 1) return false;
    if (!FindMidHonoursSuitBothHands(true) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Dummy at trick 3, void in the plan suit, its Q third of its long suit:
// low toward partner's master in another suit.
bool DummyLowToPartnersMaster(bool& Done, F& f)
{
    const i32 ls = DummyLongSuit();
    if (f.Played != 2 || PlanSuits[0] != CurSuit || !IsSuit(CurSuit) || OwnHolds(CurSuit) || f.IsDecl) return false;
    if (ls <= 0 || !PartHolds(f, ls) || Own(ls, 3) != kQueen || Part(f, PlanSuits[0], 3) < kJack) return false;
    if (FindSuitToCash(ls) != 0 || PartnerLacksMasterOutside(CurSuit, true)) return false;
    if (!OwnHolds(ChosenSuit) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Partner's A-Q-10 over CurSeat's nine or better in an untouched seven-card
// fit: low for the finesse through the right-hand opponent, unless CurSeat's
// honour doubleton of the side's top honours is better cashed (the next
// rule) or that opponent is the one to keep off lead.
bool FinesseToPartnersAQTen(bool& Done, F& f)
{
    if (!Surplus() || Level() >= '6' || !FindPartnerAQTenOverNineSuit()) return false;
    const i32 c = ChosenSuit;
    if (!NothingPlayedInSuit(c) || CombinedChosenSuitLen() < 7) return false;
    if (Part(f, c, 3) < kNine || Part(f, c, 2) != kQueen || Own(c, 1) < kNine || FindSuitToCash(c) <= 0) return false;
    if (DealtLen(c) <= 2 && Dealt(c, 1) >= kQueen && SideDealtTopHonours(c, false)) return false;
    if (RhoLetter() == TargetOpponent || !ChooseLowestCd()) return false;
    Done = true;
    FinesseSuit = ChosenSuit;
    return true;
}

// K-Q-x opposite partner's ten after the jack fell, and a singleton master
// beside partner's nine fourth: that master, when partner has no other
// entry.
bool SingletonMasterBesideKQx(bool& Done, F& f)
{
    if (!FindKQxSuit()) return false;
    const i32 k = ChosenSuit;
    if (!OwnHolds(k, 3) || !PartHolds(f, k, 3) || Part(f, k, 1) != kTen || PlayedRankOf(k, 2) != kJack) return false;
    if (!FindSideSingleton()) return false;
    const i32 g = ChosenSuit;
    if (!HasMasterIn(g) || Part(f, g, 4) != kNine || PlayedRankOf(g, 1) < kNine) return false;
    if (PartnerEntryOutsideSuit(false)) return false;
    return LeadTopCd(Done);
}

// Partner down to two suits: low toward partner's singleton king or ace
// in one, when CurSeat's top two of the other are the master and its equal.
bool LowToPartnersSingletonHonour(bool& Done, F& f)
{
    if (!PartnerHoldsTwoSuits(f.SuitA, f.SuitB)) return false;
    const auto singletonHonour = [&f](i32 x) {
        return Own(x, 1) >= kKing && Own(x, 2) != 0 && Own(x, 2) < kTen && PartExactly(f, x, 1) && Part(f, x, 1) >= kKing;
    };
    const auto masterPair = [](i32 y) { return HasMasterIn(y) && AreRanksEquivalentIn(Own(y, 1), Own(y, 2), y); };
    if (singletonHonour(f.SuitA) && masterPair(f.SuitB)) ChosenSuit = f.SuitA;
    else if (singletonHonour(f.SuitB) && masterPair(f.SuitA)) ChosenSuit = f.SuitB;
    else return false;
    LowestByHeldLen(Done);
    return true;
}

// Declarer early with a small singleton of the last trick's suit under
// partner's guarded honours, the ace out, and dummy's long suit topped by
// CurSeat's queen or better: the singleton now.
bool SingletonOfLastLedSuit(bool& Done, F& f)
{
    const i32 l = f.LastLedSuit, ls = DummyLongSuit();
    if (f.Played >= 5 || !f.IsDecl || Level() >= '6' || !OwnExactly(l, 1) || Own(l, 1) >= kTen) return false;
    if (!PartHolds(f, l, 3) || Part(f, l, 2) < kJack || PlayedRankOf(l, 1) < kJack || !OppsHold(l, kAce)) return false;
    if (ls <= 0 || !SideDealtTopHonours(ls, false) || Own(ls, 1) < kQueen) return false;
    return LeadTopOf(l, Done);
}

// Early, with no plan yet: low in the side's long fit that lacks the master.
bool LowInLongFitLackingMaster(bool& Done, F& f)
{
    if (f.Played >= 5 || Level() >= '6' || !FindSuitLackingMaster()) return false;
    if (ChosenSuit == CurSuit || ChosenSuit != LongFitSuit || PlanSuits[0] != 0 || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Late at three notrump, the side's long suit led with both hands still in
// it and dummy without a long suit: when a suit CurSeat is void in is all
// but played out and a Q-x-x-x holding (six together, the king out) waits
// elsewhere, the last trick's suit becomes the plan.
bool LatePlanLastLedSuit(bool& Done, F& f)
{
    const i32 l = f.LastLedSuit;
    if (f.Played <= 5 || !f.IsDecl || Level() != '3' || !IsCurSuitSideLong()) return false;
    if (!OwnHolds(l) || !PartHolds(f, l) || PlayedCountChecked(l) >= 5 || !Surplus() || DummyLongSuit() != 0) return false;
    if (!SideDealtTopHonours(CurSuit, false) || !FindVoidSideSuit() || !PartHolds(f, ChosenSuit)) return false;
    if (PlayedCountOf(ChosenSuit) < 11 || PartnerTopIsWinner(true)) return false;
    const i32 s = FindSuitToCash(ChosenSuit);
    if (s <= 0 || Own(s, 2) != kQueen || !PartHolds(f, s, 2) || DealtLen(s) < 4 || CombinedSuitLenOf(s) != 6) return false;
    if (PlayedAtLeast(s, 2) || !OppsHold(s, kKing)) return false;
    PlanSuit(l);
    LaterLeadRules(Done);
    return true;
}

// Dummy's five-card long suit is ready to run: an opponent out, seven
// together, CurSeat's king or better on top, seven played headed by the
// king or better with the third below the ten, the side's top honours
// dealt, the jack out and partner void.
bool DummyLongSuitReady(i32 d, const F& f)
{
    if (d <= 0 || !OppOutOfSuitOf(d) || CombinedSuitLenOf(d) != 7 || Own(d, 1) < kKing) return false;
    if (DummyStartSuitLenOf(d) != 5 || PlayedRankOf(d, 3) >= kTen || !PlayedAtLeast(d, 7) || PlayedRankOf(d, 1) < kKing)
        return false;
    return SideDealtTopHonours(d, false) && OppsHold(d, kJack) && !PartHolds(f, d);
}

// The opening queen led into a long A-K suit without the queen at a small
// slam with no margin: dummy, its long suit ready and no plan, plays low in
// an A-x-x suit of the side's A-K-Q with the lead plan.
bool DummySlamAceThirdWithPlan(bool& Done, F& f)
{
    if (TrickMargin != 0 || f.IsDecl || Level() != '6' || PlanSuits[0] != 0) return false;
    if (!FindLongSuitSideAKNoQ() || ChosenSuit != OpeningLd.Suit || OpeningLd.Rank != kQueen) return false;
    if (!DummyLongSuitReady(DummyLongSuit(), f) || LongFitSuit != 0) return false;
    if (!FindSideAKQSuitUnder(7) || DealtLen(ChosenSuit) != 3 || Dealt(ChosenSuit, 1) != kAce) return false;
    if (!FindOtherSideAKQSuit() || DealtLen(ChosenSuit) != 3 || Dealt(ChosenSuit, 1) != kAce) return false;
    if (Part(f, ChosenSuit, 1) < kQueen || !ChooseLowestCd()) return false;
    ChooseCdWithLeadPlan();
    Done = true;
    return true;
}

// As the rule before, with the plan suit gone from both hands: low in the
// opening suit that is the side's long fit; the plan cleared.
bool DummySlamLowInOpeningFit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (TrickMargin != 0 || f.IsDecl || Level() != '6' || p <= 0 || OwnHolds(p) || PartHolds(f, p)) return false;
    if (!FindLongSuitSideAKNoQ() || !PartnerTopIsWinner(true)) return false;
    if (ChosenSuit != OpeningLd.Suit || OpeningLd.Rank != kQueen) return false;
    if (!DummyLongSuitReady(DummyLongSuit(), f) || LongFitSuit != ChosenSuit || !ChooseLowestCd()) return false;
    Done = true;
    PlanSuits[0] = 0;
    return true;
}

constexpr Rule kRules[] = {
    SlamPlanSuitTop,          FourAcesCashLastLed,       FourAcesPlanLongSuit,      SlamLowInAceKingFit,
    TopOfFinesseSuitWhenShort, AceFromAQOverThreeSmall,  AfterAceFellInPlanSuit,    LowInMidHonourSuit,
    DummyLowToPartnersMaster, FinesseToPartnersAQTen,    SingletonMasterBesideKQx,  LowToPartnersSingletonHonour,
    SingletonOfLastLedSuit,   LowInLongFitLackingMaster, LatePlanLastLedSuit,       DummySlamAceThirdWithPlan,
    DummySlamLowInOpeningFit,
};

} // namespace

void NTInit2MarginRules(bool& Done, TNTInit2Frame& f)
{
    RunBranchRules(kRules, Done, f);
}

} // namespace kestrix
