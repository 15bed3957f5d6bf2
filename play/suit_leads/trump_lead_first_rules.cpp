// The trump lead rules' first rules: cash a side winner first, the trump
// leads against a notrump opening, then the low or top trump by the two
// hands' trump honours, lengths and plans.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/void_and_honour_counts.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/suit_leads/trump_lead_frame.h"
#include "play/suit_leads/trump_lead_terms.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TTrumpLeadFacts;
using trump_lead_terms::OverDummyTop;

bool TopTrump(const F& f, bool& Done) { return Top(f.Trumps, Done); }
bool LowestTrump(const F& f, bool& Done)
{
    CurSuit = f.Trumps;
    return LowestOfCurSuit(Done);
}
bool TopTrumpByPicker(const F& f, bool& Done)
{
    CurSuit = f.Trumps;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}
bool DeclarerLongerInTrumps() { return BidSeatTrumpLen() > DummyTrumpLen(); }

// The ruffing plan in trumps is under way with solid trumps and the long
// fit in trumps: the cashing and notrump rules stand aside.
bool RuffPlanUnderWay(const F& f)
{
    const i32 t = f.Trumps;
    if (LongFitSuit != t || !ChooseCashingSuit(false) || ChosenSuit == t || !TwoOtherVoidSuits()) return false;
    if (PlanSuits[0] != t || !PlanActiveF || !RuffPlanF) return false;
    return BidHand[t][4].Rank != 0 && BidHand[t][1].Rank >= kQueen && SideTrumpLen >= 8 && SolidTrumps;
}

bool CashSideWinner(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!Prefs.Advanced || !ChooseCashingSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (s != t && IHold(t, 1) && HeHolds(t, 1) && His(t, DeclSideTrumpLen()) < Mine(t, 1) && !f.TrumpsAccounted &&
        (PlayedCountOf(s) >= 8 || OppOutOfSuitOf(s)) && OppsDefeatWith(1, false))
        return false;
    if (!f.TrumpsAccounted && HoldsTopTrump(false) && EitherHandTrumpsAndOneSideSuit()) return false;
    return Top(s, Done);
}

void AgainstNotrumpOpening(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    TCallRec first;
    OppFirstBid(first);
    if (!Prefs.Advanced || first.Strain != SuitToLetter(kNoTrumps) || (Mine(t, 1) != kAce && His(t, 1) != kAce)) return;
    if (!OppsHoldTrumpCount(1)) {
        const i32 second = Mine(t, 2), third = Mine(t, 3);
        const bool kingThird = second == kKing && third != 0 && third < kQueen;
        if (Mine(t, 1) == kAce && (kingThird || (second != 0 && second < kQueen)) && His(t, 1) < kQueen) LowestTrump(f, Done);
        return;
    }
    CurSuit = t;
    if (His(t, 1) == kAce && LowOrTopInCurSuit(Done)) return;
    TopTrump(f, Done);
}

bool TenTrumpsPartnerSingleton(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsAccounted || SideTrumpLen != 10 || !SolidTrumps || Mine(t, 1) < kQueen || His(t, 1) < kQueen) return false;
    if (PlayedCountOf(t) < 3 || !LastVoidPartnerSingleton() || PartnerTopIsWinner(true)) return false;
    CurSuit = t;
    return LowOrTopInCurSuit(Done);
}

bool LowTrumpUnderSolidHonours(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsAccounted || !BothTopsAboveOpps() || SideTrumpLen < 10 || !SolidTrumps || !RankAccountedFor(kJack)) return false;
    if (Mine(t, 1) < kJack || !IHold(t, 2) || Mine(t, 2) >= kJack || BidHand[t][4].Rank != 0 || !LowestTrump(f, Done)) return false;
    if (SideTrumpLen == 10 && PlayedCountOf(t) < 4) SetDeclarerLeadPlan(f.Partner, t, false);
    return true;
}

bool AceKingQueenOnTop(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    return Mine(t, 1) == kAce && Mine(t, 2) == kKing && Mine(t, 3) == kQueen && TopTrump(f, Done);
}

bool DeclarerKingSecond(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || Mine(t, 2) != kKing || !DeclarerLongerInTrumps() || His(t, 1) != kQueen || f.TrumpsAccounted) return false;
    return LowestTrump(f, Done);
}

bool DeclarerLeadsTheQueen(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || His(t, 2) != kKing || !DeclarerLongerInTrumps() || Mine(t, 1) != kQueen) return false;
    if (His(t, 3) == 0 || His(t, 3) >= kTen || f.TrumpsAccounted) return false;
    return TopTrumpByPicker(f, Done);
}

// The lowest trump is picked before the last test and stays picked.
bool TowardSingletonHonour(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || !OverDummyTop() || !BothTopsAboveOpps() || !RanksTouch(Mine(t, 1), His(t, 1)) || !HeHoldsExactly(t, 1))
        return false;
    CurSuit = t;
    if (ChooseLowestCard(true) == 0 || f.TrumpsAccounted) return false;
    Done = true;
    return true;
}

bool ThirdTrickFinessePosition(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (f.Played != 3 || !f.IsDecl || f.TrumpsAccounted || SideTrumpLen != 7 || ShortWeakSuit != LeadCard.Suit) return false;
    if (!IHold(t, 3) || !OverDummyTop() || !BothTopsAboveOpps() || Mine(t, 1) != kAce || Mine(t, 2) != kJack) return false;
    if (RankAccountedFor(kQueen) || !HeHoldsExactly(t, 2) || His(t, 1) != kKing || OpeningLd.Suit == t) return false;
    const i32 lho = LhoOf(CurSeat);
    if (AllTricks.Winner[1] != lho || LastTrick[1].Seat != lho || LastTrick[1].Suit == t || !OppsDefeatWith(2, false))
        return false;
    if (!TopTrumpByPicker(f, Done)) return false;
    ChosenCardIdx = 2;  // the jack, under the ace
    return true;
}

bool BelowSlamTouchingTops(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Level() >= '6' || !f.IsDecl || f.TrumpsAccounted || !IHold(t, 3) || !OverDummyTop() || !BothTopsAboveOpps()) return false;
    const i32 top = Mine(t, 1);
    if (top != His(t, 1) + 1 || Mine(t, 2) != top - 3 || RankAccountedFor(top - 2)) return false;
    return LowestTrump(f, Done);
}

bool OneAndTwoHonours(bool& Done, F& f)
{
    if (!f.IsDecl || f.TrumpsAccounted || !OverDummyTop() || !BothTopsAboveOpps()) return false;
    CurSuit = f.Trumps;
    return AdjacentTopsOneAndTwoHonours() && LowestTrump(f, Done);
}

bool TowardPartnersSingleWinningTrump(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsAccounted || !PartnerTopTrumpIsWinner() || HeHolds(t, 2) || !IHold(t, 2)) return false;
    return LowestTrump(f, Done);
}

bool LastTrumpOutEntryInDummysSuit(bool& Done, F& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!OppsHoldTrumpCount(1) || !PartnerTopTrumpIsWinner() || !IsSuit(l) || l == t) return false;
    if (!PartnerLacksMasterOutside(l, false) || His(l, 2) == 0 || His(l, 1) != His(l, 2) + 1) return false;
    return LowestTrump(f, Done);
}

bool DrawBeforeTheLongSuit(bool& Done, F& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!f.IsDecl || f.TrumpsAccounted || !DummyTopTrumpOverLowTrump() || OppsDefeatWith(1, false)) return false;
    if (!FindLongSuitWithTopHonours() || !IsSuit(l) || ChosenSuit != l || FindSideSuitToCash(l) != 0) return false;
    if (IHold(l, 1) || His(l, 3) < kJack) return false;
    return TopTrump(f, Done);
}

bool KeepPartnersRuffingEntry(bool& Done, F& f)
{
    if (!f.IsDecl || f.TrumpsAccounted || !OverDummyTop() || !PartnerTopTrumpIsWinner() || !BothTopsAboveOpps()) return false;
    if (!PartnerWinnerWhereVoid() || PlayedCountOf(ChosenSuit) >= 8 || OppOutOfSuitOf(ChosenSuit)) return false;
    if (FindPartnerEntry(false) || !HoldsTopTrump(true)) return false;
    return LowestTrump(f, Done);
}

bool SlamPlanSuit(bool& Done, F& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0];
    if (!f.IsDecl || Level() != '6' || !IsSuit(p) || p == t || !OppOutOfSuitOf(p) || !PlanActiveF) return false;
    CurSuit = t;
    if (!HasMasterCard() || f.TrumpsAccounted || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark || LeadPlan.DeclSuit != p)
        return false;
    if (!RhoOutOfTrumps() || !HoldsTopTrump(true) || !OppsDefeatWith(1, false) || PartnerOnlySuit() != t) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || ChosenSuit != p || !ShowedOutOf(LhoOf(CurSeat), p)) return false;
    return Top(p, Done);
}

bool RuffingPlanTrump(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsAccounted || t != RuffPlanSuit || !HoldsTopTrump(false) || !BothTopsAboveOpps()) return false;
    CurSuit = t;
    if (!PartnerShorterInSuit() || !PartnerTopTrumpIsWinner() || PartnerTopTwoAreWinners() || !IHold(t, 2)) return false;
    if (13 - PlayedCountOf(t) - SideSuitLenOf(t) != BidSeatTrumpLen() || !OppOutOfSuitOf(t) || !LowestTrump(f, Done)) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = t;
    return true;
}

bool DeclarersTopTrump(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || f.TrumpsAccounted || !OverDummyTop() || !BothTopsAboveOpps()) return false;
    CurSuit = t;
    const bool partnerRuns = PartnerShorterInSuit() && PartnerTopTrumpIsWinner() &&
                             (HeHoldsExactly(t, 1) || (HeHoldsExactly(t, 2) && PartnerTopTwoAreWinners()));
    return !partnerRuns && TopTrumpByPicker(f, Done);
}

// The leader's lowest trump from its own hand: the held-length counters
// hold the declarer's trumps while the dummy leads. The touching-tops
// finder moves CurSuit; the rules after this one are written for trumps,
// so CurSuit goes back to them.
bool SlamWithElevenTrumps(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || f.TrumpsAccounted || Level() != '6' || SideTrumpLen < 11 || OverDummyTop()) return false;
    if (FindPartnerHonourOverMyVoid() || !HoldsTopTrump(true)) return false;
    const bool touching = FindTouchingTopsSuit();
    CurSuit = t;
    const i32 slot = OwnLowestSlot(t);
    if (!touching || slot < 1) return false;
    ChosenSuit = t;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

constexpr RuleFn<F> kByTheHonours[] = {
    TenTrumpsPartnerSingleton, LowTrumpUnderSolidHonours, AceKingQueenOnTop,  DeclarerKingSecond,
    DeclarerLeadsTheQueen,     TowardSingletonHonour,     ThirdTrickFinessePosition, BelowSlamTouchingTops,
    OneAndTwoHonours,          TowardPartnersSingleWinningTrump, LastTrumpOutEntryInDummysSuit, DrawBeforeTheLongSuit,
    KeepPartnersRuffingEntry,  SlamPlanSuit,              RuffingPlanTrump,   DeclarersTopTrump,
    SlamWithElevenTrumps,
};

} // namespace

bool TrumpLeadFirstRules(bool& Done, TTrumpLeadFacts& f)
{
    if (!RuffPlanUnderWay(f)) {
        CurSuit = f.Trumps;
        if (!CashSideWinner(Done, f)) AgainstNotrumpOpening(Done, f);
        if (Done) return true;
    }
    CurSuit = f.Trumps;
    return FirstThatFires(kByTheHonours, Done, f);
}

} // namespace kestrix
