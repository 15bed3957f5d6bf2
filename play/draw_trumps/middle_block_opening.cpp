// The opening rules of the second half's middle block: a solid trump suit of
// five honours, cashing or leading toward the side-suit honours of the dealt
// hands, grand-slam plans, and leads when the leader's and partner's top
// cards of the current suit touch. A rule that fires ends the middle block.
#include "core/auction_position.h"
#include "core/sides.h"
#include "play/draw_trumps/middle_block_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_plan_finders.h"
#include "play/predicates/suit_choice_tests.h"

namespace kestrix {

namespace {

using namespace middle_terms;

bool DummyLowInVoidSuitPlanningCashingSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlanKeepF || f.CardsPlayed != 1 || f.IsDecl || SideTrumpHonourCount() != 5) return false;
    if (!IHold(t, 3) || Mine(t, 2) < kTen || !NoTrumpPlayed(f) || His(f, CurSuit, 3) < kJack || !PartnerMatchesLength()) return false;
    if (SideTrumpLen != 8 || !FindSideSuitPartnerVoid() || !IHold(ChosenSuit, 3) || Mine(ChosenSuit, 1) >= kJack) return false;
    const i32 c = FindSuitToCash(t);
    if (!IsSuit(c) || DealtCountOf(c) < 3 || !HeHolds(f, c, 4) || CombinedSuitLenOf(c) < 7 || !SideDealtTopHonours(c, false)) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanKeepF = true;
    return true;
}

bool TopTrumpTowardPartnersStrongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlanKeepF || !SolidTrumps || Mine(t, 1) < kQueen || Mine(t, 2) >= kQueen || !NoTrumpPlayed(f)) return false;
    if (His(f, CurSuit, 3) < kJack || !PartnerMatchesLength() || SideTrumpLen != 8) return false;
    return DecideHeldTop(Done);
}

bool LowTowardPartnersSingletonHonour(bool& Done, Fact&)
{
    if (PlanKeepF || ContractLevelChar() > '5' || !FindLongSuitPartnerHonourSingleton() || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool LowFromDealtAceDoubletonTowardPartnersJack(bool& Done, Fact& f)
{
    if (!BelowSix() || PlanKeepF || f.TrumpsGone || !f.MoreTrumps || !OppFirstBidByLHO() || SideTrumpHonourCount() != 5) return false;
    if (!RankAccountedFor(kTen) || !HeHolds(f, f.Trumps, 3) || HisLowestTrump(f) < kEight) return false;
    if (!FindAKFourCardSuitNoEntry() || !FindDealtAceDoubletonSuit()) return false;
    return DecideLowestCard(Done);
}

// Ends the block once its guard holds, whether or not a card is found; the
// plan's suit is noted in either case.
bool CashAceKingOrLowToPartnersAceKing(bool& Done, Fact& f)
{
    if (!BelowSix() || f.CardsPlayed >= 4 || PlanKeepF || SideTrumpHonourCount() != 5 || DealtCountOf(CurSuit) != 4) return false;
    if (SideTrumpLen != 8 || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps) return false;
    if (!FindVoidSideSuit() || !HeHolds(f, ChosenSuit, 1)) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    const i32 c = FindSuitToCash(f.Trumps);
    const bool cashC = AceKingOnlyDealt(c);
    if (!cashC && !(FindPartnerEntry(false) && AceKingOnlyDealt(ChosenSuit))) return false;
    if (cashC) {
        ChosenSuit = c;
        DecideHeldTop(Done);
        LeadPlan.DeclSeat = CurSeat;
    } else if (DecideLowestCard(Done)) {
        LeadPlan.DeclSeat = f.Partner;
    }
    PlanHoldF = false;
    LeadPlan.DeclSuit = ChosenSuit;
    return true;
}

// Ends the block once its guard holds, with or without a card.
bool TenCardFitDrawFromTopOrTowardPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen < 10 || f.CardsPlayed >= 4 || PlanKeepF || !IHold(CurSuit, 1) || !SideHasMasterCard()) return false;
    if (f.TrumpsGone || !f.MoreTrumps || !NoTrumpPlayed(f) || !SideDealtTopHonours(t, true)) return false;
    if (Mine(t, 1) >= kKing && (PartnerMatchesLength() || PartnerSameLenInSuit()) && TopOfCurSuit(Done)) return true;
    if (His(f, t, 3) == kQueen && Mine(t, 1) == kJack && DealtCountOf(t) <= 2 && PartnerMatchesLength()) {
        const i32 c = FindSuitToCash(t);
        if (IsSuit(c) && HeHolds(f, c, 1) && TopOfCurSuit(Done)) return true;
    }
    if (His(f, t, 1) >= kKing) DecideLowOrTop(Done);
    return true;
}

bool TopUnderPartnersKingJackQueenOut(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (PlanKeepF || f.TrumpsGone || !f.MoreTrumps || Mine(c, 1) < kKing || DealtCountOf(c) > 2) return false;
    if (His(f, c, 1) < kKing || His(f, c, 2) != kJack || !HeHolds(f, c, 3) || IsRankPlayed(kQueen)) return false;
    return TopOfCurSuit(Done);
}

bool GrandSlamLowInPartnersVoidTopsTouching(bool& Done, Fact& f)
{
    if (PlanKeepF || f.CardsPlayed >= 4 || !IHold(CurSuit, 1) || ContractLevelChar() != '7' || !SideHasMasterCard()) return false;
    if (f.TrumpsGone || !f.MoreTrumps || !TopsTouch(f) || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

bool GrandSlamDummyLowInLongSuitTowardVoid(bool& Done, Fact& f)
{
    const i32 c = CurSuit, l = DummyShape.LongSuit;
    if (f.IsDecl || ContractLevelChar() != '7' || SideTrumpLen != 9 || f.CardsPlayed != 1 || PlanKeepF || !NoTrumpPlayed(f)) return false;
    if (f.TrumpsGone || !f.MoreTrumps || SideTrumpHonourCount() != 5 || !RankAccountedFor(kNine) || !RankAccountedFor(kEight)) return false;
    if (DealtRankOf(c, 4) < kEight || !HeHolds(f, c, 5) || !IsSuit(l) || l == c) return false;
    if (DealtCountOf(l) < 5 || DealtRankOf(l, 3) >= kJack || !FindSideSuitPartnerVoid() || ChosenSuit != l) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    PlanHoldF = false;
    SetDeclarerLeadPlan(CurSeat, l, true);
    return true;
}

bool DeclarerLowInDummysLongSuitAfterTrumpLead(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0];
    if (!AdvancedLevel() || !BelowSix() || !f.IsDecl || PlanKeepF || f.TrumpsGone || !f.MoreTrumps || f.CardsPlayed >= 4) return false;
    if (f.LedSuit != t || SideTrumpLen != 8 || !SolidTrumps || SideTrumpHonourCount() != 4 || AllTricks.Tricks[2][1].Suit == t) return false;
    if (!IsSuit(p) || p != OpeningLd.Suit || p == t || !SideHasMasterCard()) return false;
    const i32 c = FindSuitToCash(t);
    if (!IsSuit(c) || c == p || DummyShape.LongSuit != p || !LongSideSuitMissingAce()) return false;
    return DecideLowestCard(Done);
}

bool DeclarerTopBeforeDummysAceKingQueen(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!f.IsDecl || PlanKeepF || f.CardsPlayed >= 3 || Mine(CurSuit, 1) < kJack || f.TrumpsGone || !f.MoreTrumps) return false;
    if (His(f, CurSuit, 3) < kJack || SideTrumpLen != 8 || !NoTrumpPlayed(f) || !FindSideSuitPartnerVoid()) return false;
    if (!IsSuit(l) || l == f.Trumps || IHold(l, 1) || His(f, l, 3) != kQueen || FindSuitPartnerTopWins(0)) return false;
    return TopOfCurSuit(Done);
}

bool LowFromSingletonHonourTopsTouching(bool& Done, Fact& f)
{
    if (PlanKeepF || !IHold(CurSuit, 1) || !PartnerTopIsWinner(false) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps) return false;
    if (!TopsTouch(f) || !IsSuit(FindSuitToCash(f.Trumps)) || !FindSideSingleton() || Mine(ChosenSuit, 1) < kJack) return false;
    const i32 s = ChosenSuit;
    if (PlayedRankOf(s, 1) != 0 || !HeHolds(f, s, 4) || His(f, s, 3) < kJack || !PartnerLacksMasterOutside(s, false)) return false;
    return DecideLowestCard(Done);
}

bool TopOfSideSingletonWithoutMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlanKeepF || !IHold(CurSuit, 1) || !SideHasMasterCard() || f.TrumpsGone || !SolidTrumps || !f.MoreTrumps) return false;
    // An empty slot of partner's trumps reads as rank 0, below the jack.
    if (HeHolds(f, t, 1) && His(f, t, BidSeatCurSuitLen()) >= kJack) return false;
    if (!TopsTouch(f) || !IsSuit(FindSuitToCash(t)) || FindSuitPartnerTopWins(0)) return false;
    i32 single = 0;
    if (FindSideSingleton() && ChosenSuit != t && !HasMasterIn(ChosenSuit))
        single = ChosenSuit;
    else
        single = OtherSingletonSuit(false);
    if (!IsSuit(single) || HasMasterIn(single)) return false;
    ChosenSuit = single;
    return DecideHeldTop(Done);
}

bool StaymanSingletonTowardPartnersKingDoubleton(bool& Done, Fact& f)
{
    const i32 o = OpeningLd.Suit;
    if (PlanKeepF || !AdvancedLevel() || !SideHasMasterCard() || !f.MoreTrumps || !PlanHoldF || f.TrumpsGone) return false;
    if (f.CardsPlayed >= 5 || !BelowSix() || !SideUsedStayman() || !LhoOutOfTrumps() || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (!FindSharedSuitNoMaster()) return false;
    const i32 s = ChosenSuit;
    if (PlayedRankOf(s, 1) != 0 || DealtRankOf(s, 1) >= kQueen || CombinedSuitLenOf(s) != 7) return false;
    if (!HeHoldsExactly(f, o, 2) || His(f, o, 2) != kKing || !OwnHoldsExactly(o, 1) || !IHold(f.Trumps, 1)) return false;
    PlanSuits[0] = o;
    ChosenSuit = o;
    PlanActiveF = true;
    return DecideHeldTop(Done);
}

constexpr RuleFn<Fact> kOpeningRules[] = {
    DummyLowInVoidSuitPlanningCashingSuit,
    TopTrumpTowardPartnersStrongSuit,
    LowTowardPartnersSingletonHonour,
    LowFromDealtAceDoubletonTowardPartnersJack,
    CashAceKingOrLowToPartnersAceKing,
    TenCardFitDrawFromTopOrTowardPartner,
    TopUnderPartnersKingJackQueenOut,
    GrandSlamLowInPartnersVoidTopsTouching,
    GrandSlamDummyLowInLongSuitTowardVoid,
    DeclarerLowInDummysLongSuitAfterTrumpLead,
    DeclarerTopBeforeDummysAceKingQueen,
    LowFromSingletonHonourTopsTouching,
    TopOfSideSingletonWithoutMaster,
    StaymanSingletonTowardPartnersKingDoubleton,
};

} // namespace

DrawStep MiddleBlockOpeningRules(bool& Decided, TDrawTrumpFacts& f)
{
    if (!MiddleBlockOpen(Decided, f)) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    RunMiddleRules(kOpeningRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
