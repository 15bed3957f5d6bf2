// The mid-play cascade's first-group rules for partner's voids: a running
// suit once the trump ace is gone, a side suit partner can ruff, cashing a
// running suit, trumps from fixed honour positions, and the ruffs and
// finesses around the short weak suit and the strong suit. Cashing a suit,
// the top trump over the left-hand overcall, the ruff in the short weak
// suit and the slam ruff hand on straight to the long-suit block.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/late_lead_tests.h"
#include "play/predicates/partner_void_strong_suit_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/finesse_and_cashing_finders.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "play/suit_leads/mid_partner_reads.h"
#include "play/suit_leads/mid_play_small_finders.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;

bool IsSideSuitOf(Fact& f, i32 s) { return IsSuit(s) && s != f.Trumps; }

// The side holds the longer trumps and partner's void suit is not the one
// beside a master in the short weak suit.
bool RuffingRoomInPartnersVoid(Fact& f) { return f.MoreTrumps && !WeakSuitMasterPartnerVoid(); }

// ---- Leads before the cashing test, the first that fires ----

// The trump ace gone, the queen and jack out: a running suit beside
// partner's short holding becomes the plan; low toward partner's shorter
// honour holding, else its top card.
bool RunningSuitAfterTrumpAce(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || CurSuit != f.Trumps || PlayedRankOf(f.Trumps, 1) != kAce || SideTrumpLen >= 9) return false;
    if (!QueenJackOutRunningSuit()) return false;
    CurSuit = ChosenSuit;
    PlanSuits[0] = ChosenSuit;
    if (PartnerShorterInSuit() && PartnerRankIn(f, CurSuit, 1) >= kJack && DecideLowestCard(Done)) return true;
    ChooseTopCd(Done);
    return true;
}

// Partner out of trumps: the top of a master suit partner is void in.
bool MasterInPartnersVoid(bool& Done, Fact& f)
{
    return !MidPartnerHoldsTrump(f) && FindMasterSuitPartnerVoid() && DecideHeldTop(Done);
}

// One opponents' trump left under partner's winning trump, an untouched
// long fit outside: a low card toward partner's master in another suit.
bool LowToPartnersMasterBesideLongFit(bool& Done, Fact& f)
{
    if (!PartnerVoidSuitBesideCurSuit() || !LastSingletonPartnerVoid() || !MidPartnerHoldsTrump(f)) return false;
    if (!IsSideSuitOf(f, LongFitSuit) || SideTrumpLen >= 8) return false;
    if (PlayedAtLeast(LongFitSuit, 1) || CombinedSuitLenOf(LongFitSuit) <= 8) return false;
    if (!OppsHoldTrumpCount(1) || !PartnerTopTrumpIsWinner() || PartnerLacksMasterOutside(ChosenSuit, true)) return false;
    return DecideLowestCard(Done);
}

// Partner's single trump: the singleton of a suit partner is void in, for
// the ruff, while the suit is not run out and both opponents still follow.
bool SingletonForPartnersOneTrump(bool& Done, Fact& f)
{
    if (!HoldsExactly(f.Partner, f.Trumps, 1) || !LastSingletonPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    if (PlayedAtLeast(ChosenSuit, 9) && CombinedChosenSuitLen() >= 6) return false;
    if (OppOutOfSuitOf(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

// A suit partner ruffs with a single low trump.
bool LowForPartnersSingleTrumpRuff(bool& Done, Fact&)
{
    return FindPartnerRuffSuitSingleTrump() && DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kBeforeCashing[] = {
    RunningSuitAfterTrumpAce,     MasterInPartnersVoid,        LowToPartnersMasterBesideLongFit,
    SingletonForPartnersOneTrump, LowForPartnersSingleTrumpRuff,
};

// ---- After the cashing test ----

// A game below slam, the left-hand opponent's one-level overcall, partner
// (not the dummy) long in trumps under the ace, the king out: the top trump.
bool TopTrumpOverLhoOvercall(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || IsTrumpSideLongSuit() || !f.MoreTrumps) return false;
    if (!BelowSlamContract() || !IsGameReached() || SideTrumpLen >= 8 || PartnerIsTheDummy()) return false;
    if (CountedSuitLen(true) >= PartnerTrumpCount() || !HoldsMasterInLedSuit()) return false;
    if (PartnerRankIn(f, t, 1) != kAce || PartnerRankIn(f, t, 2) < kJack) return false;
    if (OwnRank(t, 1) < kJack || !OwnHoldsAtLeast(t, 2) || RankAccountedForInSuit(t, kKing)) return false;
    if (!OppFirstBidByLHO() || OppOvercaller() == ' ' || f.OppBid.Level != '1') return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

// Partner can ruff the short weak suit (dummy's trumps outnumber the
// leader's cards of the suit, or partner's trumps dummy's count of it).
bool PartnerCanRuffShortWeakSuit()
{
    if (PartnerIsTheDummy()) return DummyTrumpLen() > BidSeatCurSuitLen();
    return CountedSuitLen(true) < PartnerTrumpCount();
}

// The suit that won the last trick stays a winner for later: the leader's
// top two cards there are equivalent, so giving the ruff first loses
// nothing.
bool LedSuitTopsEquivalent(Fact& f)
{
    const i32 top = OwnRank(f.PrevWinSuit, 1), second = OwnRank(f.PrevWinSuit, 2);
    return second != 0 && AreRanksEquivalentIn(top, second, f.PrevWinSuit);
}

// The short weak suit is partner's void and partner can ruff it, the
// leader holding the master of the suit that won the last trick: with one
// higher opponents' trump left and partner's doubleton there, the low card
// for the ruff (the ruffing plan done); otherwise the master again. Either
// way the long-suit block follows at once.
bool RuffInShortWeakSuit(bool& Done, Fact& f)
{
    if (IsTrumpSideLongSuit() || !FindSideSuitPartnerVoid() || ChosenSuit != ShortWeakSuit || ChosenSuit == CurSuit) return false;
    if (!RuffingRoomInPartnersVoid(f) || !PartnerCanRuffShortWeakSuit() || !HoldsMasterInLedSuit()) return false;
    const i32 w = f.PrevWinSuit;
    if (HoldsExactly(f.Partner, w, 2) && !PlayedAtLeast(w, 5) && OppsHoldTrumpCount(1) && OppsHoldTopTrump() &&
        LedSuitTopsEquivalent(f) && DecideLowestCard(Done)) {
        RuffPlanF = false;
        return true;
    }
    ChosenSuit = w;
    DecideHeldTop(Done);
    return true;
}

// Early, with a strong suit and no danger of defeat: a low card of
// partner's void suit once partner's plan in the strong suit is recorded.
bool LowToPartnersVoidStrongSuitPlan(bool& Done, Fact& f)
{
    if (f.StrongSuit == 0 || f.CardsPlayed >= 3 || OneMoreTrickDefeats()) return false;
    if (!MidRoomToRuffInPartnersVoid(f) || !StrongSuitPlanForPartner()) return false;
    return DecideLowestCard(Done);
}

// After the left-hand opponent's takeout double, a fresh nine-card fit of
// both hands' top honours, partner's second card just under: the top card.
bool TopOfHonoursAfterTakeoutDouble(bool& Done, Fact& f)
{
    const i32 s = CurSuit;
    if (SolidTrumps || !IsSuit(s) || !OwnHoldsAtLeast(s, 2) || OwnRank(s, 1) < kKing) return false;
    if (PartnerRankIn(f, s, 1) < kKing || PlayedAtLeast(s, 1) || !OppMadeTakeoutDbl() || !OppFirstBidByLHO()) return false;
    const i32 mine = OwnRank(s, 1), his = PartnerRankIn(f, s, 1), his2 = PartnerRankIn(f, s, 2);
    if (his2 != mine - 2 && his2 != mine - 3 && his2 != his - 2) return false;
    if (SideSuitLen() < 9 || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// A slam with a ruffing plan and no opponents' trump as high as the jack:
// a low card of partner's void suit when partner ruffs high and the
// leader's trumps outnumber the opponents'. The long-suit block follows.
bool SlamRuffInPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() <= '5' || !RuffPlanF || f.StrongSuit == 0 || !f.MoreTrumps || OppTopTrumpJackPlus()) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    if (PartnerRankIn(f, t, BidSeatChosenSuitLen()) < kTen) return false;
    const i32 mine = BidSeatTrumpLen();
    if (OwnRank(t, 1) == 0 || OwnRank(t, mine) < kTen) return false;
    const i32 theirs = 13 - PlayedCountOf(t) - mine - PartnerTrumpCount();
    if (theirs > mine || !DecideLowestCard(Done)) return false;
    RuffPlanF = false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// ---- The later ruffs and trump leads, the first that fires ----

// A defender's side facing the trump A-K-10 out over partner's eighth:
// the low or top trump.
bool TrumpAgainstAKTenOut(bool& Done, Fact& f)
{
    if (f.DeclarerF || f.CardsPlayed >= 5 || OwnRank(f.Trumps, 1) == 0 || !MidPartnerHoldsTrump(f)) return false;
    if (!TrumpAKTenOutPartnerEight()) return false;
    CurSuit = f.Trumps;
    return LowOrTopInCurSuit(Done);
}

// The holdings for which the singleton ruff below waits: the leader's
// noted winner in CurSuit with partner's honours there and partner's trump a
// sure winner; an untouched side long fit with five trump honours; an
// untouched long trump fit with a side suit nearly run out; and a five-level
// minor after partner's penalty double of the opponents.
bool WinnerMemoKeepsCurSuit(Fact& f)
{
    const i32 top = PartnerRankIn(f, CurSuit, 1), second = PartnerRankIn(f, CurSuit, 2);
    return WinnerMemoNamesLeaderIn(CurSuit) && second != 0 && second == top - 2 && PartnerTopTrumpIsWinner();
}
bool UntouchedSideLongFit(Fact& f)
{
    return IsSideSuitOf(f, LongFitSuit) && LongFitSuit != ChosenSuit && SideTrumpLen <= 7 && SideTrumpHonourCount() == 5 &&
           !PlayedAtLeast(LongFitSuit, 1) && CombinedSuitLenOf(LongFitSuit) >= 9;
}
bool UntouchedLongTrumpFit(Fact& f)
{
    return LongFitSuit == f.Trumps && SideTrumpLen >= 9 && SideTrumpHonourCount() == 4 && MidNoTrumpPlayed(f) &&
           PlayedAtLeast(ChosenSuit, 8);
}
bool FiveMinorAfterPenaltyDouble(Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '5' || f.CardsPlayed > 4 || SideOvercaller() == ' ' || SideFirstBidSuit() > 0) return false;
    if (!IsMinorSuit(LongFitSuit) || !IsMinorSuit(t) || SideTrumpLen < 9 || SideTrumpHonourCount() != 4) return false;
    return MidNoTrumpPlayed(f) && PartnerRankIn(f, t, 1) == kAce && !SolidTrumps && PartnerPenaltyDoubled();
}

// The leader's singleton of a suit partner is void in, the side short
// there and both opponents following: the singleton for the ruff, unless
// a held winner or a big fit comes first.
bool SingletonForPartnersRuff(bool& Done, Fact& f)
{
    if (!PartnerVoidSuitBesideCurSuit() || !f.MoreTrumps || !LastSingletonPartnerVoid() || !MidPartnerHoldsTrump(f)) return false;
    if (SideSuitLenOf(ChosenSuit) >= 6 || OppOutOfSuitOf(ChosenSuit) || !ChooseLowestCd()) return false;
    if (WinnerMemoKeepsCurSuit(f) || UntouchedSideLongFit(f) || UntouchedLongTrumpFit(f) || FiveMinorAfterPenaltyDouble(f))
        return false;
    Done = true;
    return true;
}

// The leader's side singleton opposite partner's A-Q of six together, the
// king out: the singleton to finesse toward partner.
bool SingletonToPartnersAceQueen(bool& Done, Fact& f)
{
    if (RuffPlanF || f.CardsPlayed >= 4 || !FindSideSingleton() || PlayedAtLeast(ChosenSuit, 1)) return false;
    if (SideSuitLenOf(ChosenSuit) != 6 || PartnerRankIn(f, ChosenSuit, 1) != kAce || PartnerRankIn(f, ChosenSuit, 2) != kQueen)
        return false;
    if (RankAccountedForInSuit(ChosenSuit, kKing) || !DecideLowestCard(Done)) return false;
    FinesseSuit = ChosenSuit;
    LdToPartnerF = true;
    return true;
}

// The finesse suit that won the last trick, partner void there and the
// king out, the leader's ace on top: the low or top card of it again.
bool FinesseSuitAgainAfterWin(bool& Done, Fact& f)
{
    const i32 w = f.PrevWinSuit, t = f.Trumps;
    if (RuffPlanF || !IsSuit(w) || w == t || !SolidTrumps || FinesseSuit != w || f.CardsPlayed >= 4) return false;
    if (PartnerRankIn(f, w, 1) != 0 || PlayedAtLeast(ChosenSuit, 5) || DealtRankOf(w, 5) == 0) return false;
    if (OwnRankChecked(CurSuit, 1) != kAce || RankAccountedForInSuit(w, kKing)) return false;
    if (!MidPartnerHoldsTrump(f) || MidPartnerLowestTrump(f) >= kTen) return false;
    CurSuit = w;
    return LowOrTopInCurSuit(Done);
}

// Partner holds trumps and one long, strong side suit only, no trump gone
// and nine or more trumps: a low card of partner's void suit.
bool LowInVoidBesidePartnersSuit(bool& Done, Fact& f)
{
    if (!PartnerVoidSuitBesideCurSuit() || !f.MoreTrumps) return false;
    i32 partnerSuit = 0;
    if (!PartnerTrumpsAndOneSuit(partnerSuit) || CombinedSuitLenOf(partnerSuit) <= 7) return false;
    if (!SideDealtTopHonours(partnerSuit, false) || ChosenSuit == partnerSuit) return false;
    if (!MidNoTrumpPlayed(f) || SideTrumpLen <= 8) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kLaterRuffs[] = {
    TrumpAgainstAKTenOut,     SingletonForPartnersRuff,    SingletonToPartnersAceQueen,
    FinesseSuitAgainAfterWin, LowInVoidBesidePartnersSuit,
};

} // namespace

MidStep MidPartnerVoidCashRules(bool& Done, Fact& f)
{
    if (Done || FirstThatFires(kBeforeCashing, Done, f)) return MidStep::Next;
    // A running suit to cash: its top card, and the rest of the side-suit
    // rules give way to the long-suit block.
    if (ChooseCashingSuit(true)) {
        DecideHeldTop(Done);
        return MidStep::ToLongSuitBlock;
    }
    if (TopTrumpOverLhoOvercall(Done, f) || RuffInShortWeakSuit(Done, f)) return MidStep::ToLongSuitBlock;
    if (LowToPartnersVoidStrongSuitPlan(Done, f) || TopOfHonoursAfterTakeoutDouble(Done, f)) return MidStep::Next;
    if (SlamRuffInPartnersVoid(Done, f)) return MidStep::ToLongSuitBlock;
    FirstThatFires(kLaterRuffs, Done, f);
    return MidStep::Next;
}

} // namespace kestrix
