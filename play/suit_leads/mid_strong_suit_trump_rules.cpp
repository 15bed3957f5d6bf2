// The mid-play cascade's opening rules: the trump lead after the opponents'
// 1NT, and the trump rules around the side's strong side suit (when to lead
// a top or low trump, hand the lead to the trump-drawing or trump-lead
// rules, cash the long suit or lead toward partner's short honours).
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/third_hand/entries.h"
#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;

i32 PartnerLowest(Fact& f, i32 s) { return RankOf(f.Partner, s, HeldByRanks(f.Partner, s)); }
bool PrevTrickWonWith(i32 seat, i32 minRank) { return LeadCard.Seat == seat && LeadCard.Rank >= minRank; }
bool StrongSideSuitSet(Fact& f) { return f.StrongSuit != 0 && f.StrongSuit != f.Trumps; }

// The trumps carry the side's long-suit mark with the strong suit's honours
// short and the trumps spread enough.
bool TrumpLongStrongShort()
{
    return IsTrumpSideLongSuit() && StrongSuitShortHonours() && !SideTrumpsLessHandUnderThree();
}

// Partner holds trumps and one side suit only, which both hands can lead
// and nobody has topped above the jack: the leader's lone master goes.
bool CashMasterBesidePartnersSuit(bool& Done)
{
    i32 suit = 0;
    if (!PartnerTrumpsAndOneSuit(suit)) return false;
    ChosenSuit = suit;
    if (SideDealtTopHonours(ChosenSuit, true) || PlayedRankOf(ChosenSuit, 1) > kJack) return false;
    if (!OwnHoldsAtLeast(ChosenSuit, 2) || !PartnerHoldsAtLeast(ChosenSuit, 2) || !LoneMasterWithoutEntry()) return false;
    if (FindMasterCardSuit()) DecideHeldTop(Done);
    return true;
}

// The opponents ruffed a side suit they led: the leader's low card of
// partner's void suit, with strong trumps to spare.
bool LowInPartnersVoidAfterRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (RuffPlanF || f.CardsPlayed >= 5 || LeadCard.Suit != t || LastTrick[1].Suit == t) return false;
    if (LastTrick[1].Seat == CurSeat || LastTrick[1].Seat == f.Partner || !FindSideSuitPartnerVoid()) return false;
    if (PartnerRankIn(f, t, 1) == 0 || PartnerLowest(f, t) >= kJack || HasMasterIn(ChosenSuit)) return false;
    if (SideTrumpHonourCount() <= 3 || !SideDealtTopHonours(t, true) || SideTrumpLen <= 8 || !BelowSlamContract())
        return false;
    return DecideLowestCard(Done);
}

} // namespace

void MidOppNotrumpTrumpRule(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !PlayedAtLeast(t, 1) || f.OppBid.Level != '1' || f.OppBid.Strain != 't') return;
    if (OwnRank(t, 1) != kAce && PartnerRankIn(f, t, 1) != kAce) return;
    if (PartnerRankIn(f, t, 1) == 0 || !OppBidderIsLho()) return;
    if (CashMasterBesidePartnersSuit(Done)) return;
    if (LowInPartnersVoidAfterRuff(Done, f)) return;
    CurSuit = t;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

namespace {

// With nine trumps, J-9 (or J-8 under partner's 9) opposite the king or ace,
// the queen out and the ten accounted for, after a trick won with a top card:
// the low trump.
bool LowTrumpUnderPartnersHonours(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || CurSuit != t || !OppOutOfCurSuit() || PlayedAtLeast(t, 4)) return false;
    if (!PrevTrickWonWith(CurSeat, kKing) || SideTrumpLen != 9 || PartnerRankIn(f, t, 1) < kKing) return false;
    if (OwnRank(t, 1) != kJack) return false;
    if (OwnRank(t, 2) != kNine && !(OwnRank(t, 2) == kEight && PartnerRankIn(f, t, 2) == kNine)) return false;
    if (RankAccountedFor(kQueen) || !RankAccountedFor(kTen) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// One trump out and the leader's top trump the master: draw it.
bool DrawLastTrumpWithMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || f.StrongSuit == 0 || CurSuit != t || !OppsHoldTrumpCount(1)) return false;
    if (OwnRank(t, 1) == 0 || !HasMasterCard()) return false;
    ChosenSuit = t;
    DecideHeldTop(Done);
    return true;
}

// Nine trumps or more, solid, the jack out, with partner long in the strong
// suit the leader was dealt short: a top trump from five, or a low one from
// four once the right-hand opponent is out.
bool StrongSuitTrumpFit(Fact& f, i32 playedBelow, i32 ownLen)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (CurSuit != t || !StrongSideSuitSet(f) || SideTrumpLen <= 8 || PlayedAtLeast(t, playedBelow)) return false;
    if (OwnRank(t, 1) <= kJack || !OwnHoldsAtLeast(t, ownLen) || !SolidTrumps || RankAccountedForInSuit(t, kJack))
        return false;
    if (PartnerRankIn(f, t, 2) < kTen || !PartnerHoldsAtLeast(s, 7) || OwnRank(s, 2) <= kJack) return false;
    return DealtRankOf(s, 3) == 0 && SideDealtTopHonours(s, false);
}

bool TopTrumpFromFive(bool& Done, Fact& f)
{
    if (Done || !StrongSuitTrumpFit(f, 3, 5) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LowTrumpFromFourRhoOut(bool& Done, Fact& f)
{
    if (Done || !RhoOutOfTrumps() || !StrongSuitTrumpFit(f, 5, 4) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// The leader's lone high trump late, with its own seven-card strong suit
// over partner's honours and the left-hand opponent out of trumps.
bool LoneHighTrumpBeforeStrongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (Done || CurSuit != t || !StrongSideSuitSet(f) || !PlayedAtLeast(t, 7) || SideTrumpLen <= 8) return false;
    if (OwnRank(t, 1) <= kJack || OwnHoldsAtLeast(t, 2) || !SolidTrumps || RankAccountedForInSuit(t, kJack)) return false;
    if (PartnerTopTwoAreWinners() || !OwnHoldsAtLeast(s, 7) || !PartnerHoldsAtLeast(s, 2)) return false;
    if (PartnerRankIn(f, s, 2) <= kJack || PartnerRankIn(f, s, 1) >= OwnRank(s, 1)) return false;
    if (!SideDealtTopHonours(s, false) || !LhoOutOfTrumps() || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// A ruffing plan with partner's top trump over both opponents': the
// trump-drawing rules take the lead.
bool DrawTrumpsPartnerTopsRuffPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || CurSuit != t || OwnRank(t, 1) >= kQueen || !StrongSideSuitSet(f) || !TrumpLongStrongShort()) return false;
    if (!RuffPlanF || !HoldsTopTrump(true)) return false;
    DrawTrumpRules(Done);
    return true;
}

// Seven trumps early, the leader's lone high trump and a finesse toward
// partner, the contract not at risk: the trump-drawing rules take the lead.
bool DrawTrumpsSevenFitFinesse(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.StrongSuit == 0 || f.CardsPlayed > 2 || SideTrumpLen != 7 || !TrumpLongStrongShort()) return false;
    if (!BelowSlamContract() || RuffPlanF || OwnHoldsAtLeast(t, 2) || OwnRank(t, 1) < kQueen) return false;
    if (OneMoreTrickDefeats() || !FindFinesseTowardPartner(true)) return false;
    DrawTrumpRules(Done);
    return true;
}

// Trumps as the plan, handed to the trump-lead rules.
bool PlanTrumpLeads(bool& Done, Fact& f)
{
    PlanSuits[0] = f.Trumps;
    PlanActiveF = true;
    TrumpLeadRules(Done);
    return true;
}

// A ruffing plan the next trick would sink, with a fresh marked side suit the
// side holds the tops of in a hand of trumps and that suit.
bool TrumpLeadsBeforeFreshSuit(bool& Done, Fact& f)
{
    if (Done || f.StrongSuit == 0 || !IsTrumpSideLongSuit() || StrongSuitShortHonours() || !BelowSlamContract())
        return false;
    if (!RuffPlanF || !OneMoreTrickDefeats() || !OppOutOfCurSuit() || !EitherHandTrumpsAndOneSideSuit()) return false;
    if (PlayedAtLeast(ChosenSuit, 1) || !SideDealtTopHonours(ChosenSuit, false) || !IsChosenSuitSideLong()) return false;
    return PlanTrumpLeads(Done, f);
}

// Five of a suit with solid trumps, nine or more, over a high overcall, the
// next trick sinking the contract.
bool TrumpLeadsAtFiveLevel(bool& Done, Fact& f)
{
    if (Done || !StrongSideSuitSet(f) || ContractLevelChar() != '5' || !SolidTrumps || SideTrumpLen < 9) return false;
    if (!OneMoreTrickDefeats() || !OppOutOfCurSuit() || f.OppBid.Level < '3') return false;
    return PlanTrumpLeads(Done, f);
}

// The last trump out beats the side's: with a ten-card strong suit as the
// long fit and the leader's lone trump, a low card of a weak suit, the
// strong suit planned instead of the ruffs.
bool WeakSuitBeforeStrongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (Done || !StrongSideSuitSet(f) || CurSuit != t || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump()) return false;
    if (HasMasterIn(t) || !BelowSlamContract() || SideTrumpLen > 6) return false;
    if (PartnerRankIn(f, t, 1) != 0 || OwnRank(t, 1) == 0 || !RuffPlanF) return false;
    if (LongFitSuit != s || PlayedAtLeast(s, 1) || CombinedSuitLenOf(LongFitSuit) < 10) return false;
    if (!FindWeakSideSuit() || !ChooseLowestCd()) return false;
    Done = true;
    RuffPlanF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

// One trump out over the leader's, below a slam with a ruffing plan.
bool LowOrTopTrumpOneOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || CurSuit != t || !OppsHoldTrumpCount(1) || HasMasterIn(t) || f.StrongSuit == 0) return false;
    if (!BelowSlamContract() || !RuffPlanF || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The long strong suit is cashed (and recorded) when the trumps carry the
// mark, or when an opponent is out of the suit and the ruffs are not safe.
bool CashStrongLongSuit(bool& Done, Fact& f)
{
    if (Done || f.StrongSuit == 0) return false;
    const bool marked = TrumpLongStrongShort();
    const bool open = BelowSlamContract() && !(RuffPlanF && !OneMoreTrickDefeats()) && OppOutOfCurSuit();
    if (!marked && !open) return false;
    CashLongSuitAndRecord(Done);
    return true;
}

// A game with a short weak suit, the top trump out: partner's A-K-Q
// tripleton with the queen third, and the leader's lone master cashed.
bool CashLoneMasterBesideTripleton(bool& Done, Fact& f)
{
    if (Done || Prefs.Basic != 0 || ShortWeakSuit == 0 || !BelowSlamContract() || !IsGameReached()) return false;
    if (OneMoreTrickDefeats() || f.CardsPlayed >= 5 || !OppsHoldTopTrump() || SideDealtTopHonours(f.Trumps, true))
        return false;
    if (!f.MoreTrumps || !FindShortAKQTripletonSuit() || PartnerRankIn(f, ChosenSuit, 3) != kQueen) return false;
    if (!FindLoneMasterSuit()) return false;
    DecideHeldTop(Done);
    return true;
}

// The short A-K-Q tripleton becomes the plan: its ace, a low card of it, or
// a low card to partner's entry when the leader has none of it.
bool PlanShortTripleton(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || ShortWeakSuit == 0 || !BelowSlamContract() || OneMoreTrickDefeats()) return false;
    if (f.CardsPlayed > 4 || !OppsHoldTopTrump() || !f.MoreTrumps || !FindShortAKQTripletonSuit()) return false;
    PlanSuits[0] = ChosenSuit;
    if (OwnRank(ChosenSuit, 1) == kAce) {
        ChooseTopCd(Done);
        return true;
    }
    if (OwnRank(ChosenSuit, 1) == 0) {
        if (FindPartnerEntry(false)) DecideLowestCard(Done);
        return true;
    }
    DecideLowestCard(Done);
    return true;
}

// The top of the short weak suit the leader was dealt a singleton of, toward
// partner's two or more below the king, before any trump is led.
bool ShortWeakSuitTowardPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit;
    if (Done || !AdvancedLevel() || SideTrumpLen <= 7 || PlayedAtLeast(t, 1) || DealtRankOf(t, 1) < kJack) return false;
    if (PartnerRankIn(f, t, 2) != kKing || SolidTrumps || w == 0 || DealtRankOf(w, 2) != 0) return false;
    if (!PartnerHoldsAtLeast(w, 2) || PartnerRankIn(f, w, 1) >= kKing || PlayedAtLeast(w, 1) || HasMasterIn(w)) return false;
    if (!BelowSlamContract() || OneMoreTrickDefeats() || f.CardsPlayed >= 5 || OppsHoldTopTrump() || !f.MoreTrumps)
        return false;
    if (!FindSideSuitPartnerVoid()) return false;
    // The card is the leader's top of the weak suit: with none left there
    // the rule names no card.
    if (OwnRank(w, 1) == 0) return false;
    ChosenSuit = w;
    ChosenCardIdx = 1;
    PlanSuits[0] = w;
    PlanActiveF = true;
    Done = true;
    return true;
}

constexpr RuleFn<Fact> kStrongSuitTrumpRules[] = {
    LowTrumpUnderPartnersHonours, DrawLastTrumpWithMaster,   TopTrumpFromFive,
    LowTrumpFromFourRhoOut,       LoneHighTrumpBeforeStrongSuit, DrawTrumpsPartnerTopsRuffPlan,
    DrawTrumpsSevenFitFinesse,    TrumpLeadsBeforeFreshSuit, TrumpLeadsAtFiveLevel,
    WeakSuitBeforeStrongSuit,     LowOrTopTrumpOneOut,       CashStrongLongSuit,
    CashLoneMasterBesideTripleton, PlanShortTripleton,       ShortWeakSuitTowardPartner,
};

} // namespace

void MidStrongSuitTrumpRules(bool& Done, Fact& f)
{
    if (!Done) FirstThatFires(kStrongSuitTrumpRules, Done, f);
}

} // namespace kestrix
