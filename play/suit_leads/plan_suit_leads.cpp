// The lead rules that continue the declaring side's plan suit: go on with
// it (and which card), switch to trumps or to a suit that reaches partner,
// keep or cancel the plan, or leave the lead to the dispatcher's other
// rules.
#include "play/suit_leads/plan_suit_leads.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_in_suit.h"

namespace kestrix {

void ClearPlanRec(i32 which)
{
    if (which == 1 || which == 5) {
        LeadPlan.DeclSeat = LeadPlan.DeclSuit = 0;
        LeadPlan.DeclMark = false;
        // The declaring plan is gone, and with it the guard of the later
        // lead rules' restart for it.
        LeadRuleLatch = false;
    }
    if (which == 2 || which == 5) {
        LeadPlan.DefSeat = LeadPlan.DefSuit = 0;
        LeadPlan.DefMark = false;
    }
}

namespace {

// How a rule ends: the next rule, the closing checks, or straight out.
enum class End { Next, Close, Return };

struct TPlan {
    i32 S = 0, T = 0, Partner = 0;
    bool A = false;
    bool& Done;
};

bool PartnerHolds(i32 s, i32 n) { return IsSeat(CurSeat) && HoldsAtLeast(PartnerOf(CurSeat), s, n); }
bool LowOrTop() { return ChooseLowOrTopCd() != 0; }

void TopOf(i32 suit, bool& done)
{
    ChosenSuit = suit;
    ChooseTopCd(done);
}

End Decide(TPlan& p)
{
    p.Done = true;
    return End::Close;
}

End SecondCardOfThePlan(TPlan& p)
{
    if (!SecondCdLdF || !LowOrTop()) return End::Next;
    p.Done = true;
    SecondCdLdF = false;
    return End::Close;
}

End UnblockOverPartnersSingleton(TPlan& p)
{
    const i32 s = p.S;
    if (PartnerRankChecked(s, 1) + 1 == OwnRank(s, 1) && AreRanksEquivalent(PartnerRankChecked(s, 1), OwnRank(s, 2)) && HoldsExactly(p.Partner, s, 1) && OwnHoldsAtLeast(s, 2) &&
        ChooseTopCard(true) != 0)
        return Decide(p);
    return End::Next;
}

End BesidePartnersTouchingSingleton(TPlan& p)
{
    const i32 s = p.S;
    const bool touch = PartnerRankChecked(s, 1) != 0 && (PartnerRankChecked(s, 1) == OwnRank(s, 1) + 1 || PartnerRankChecked(s, 1) + 1 == OwnRank(s, 1));
    if (touch && HoldsExactly(p.Partner, s, 1) && OwnHoldsAtLeast(s, 2) && LowOrTop()) return Decide(p);
    return End::Next;
}

End ToPartnersSingletonAce(TPlan& p)
{
    if (HoldsExactly(p.Partner, p.S, 1) && PartnerRankChecked(p.S, 1) == kAce && LowOrTop()) return Decide(p);
    return End::Next;
}

End TrumpsAfterRhoShowedOut(TPlan& p)
{
    if (!Prefs.Advanced || FindTouchingHonoursPartnerRuffs() || p.A || !OnlyRhoOutOfTrumps() || OwnRank(p.T, 1) == 0)
        return End::Next;
    CurSuit = p.T;
    if (!PartnerTopIsWinner(false)) TopOf(LeadPlan.DeclSuit, p.Done);
    else if (!SideHasMoreTrumps() || OppsHoldTopTrump()) TopOf(LeadPlan.DeclSuit, p.Done);
    else if (FirstSingletonPartnerVoid() && ChosenSuit == ShortWeakSuit) ChooseTopCd(p.Done);
    else if (RhoOutOfSuit()) TopOf(p.T, p.Done);
    else if (LowOrTop()) p.Done = true;
    return End::Close;
}

End DrawTheLastTrump(TPlan& p)
{
    if (!SideHasMasterCard() || !(HasTwoTopWinners() || PartnerTopTwoAreWinners()) || PartnerRankChecked(p.T, 1) == 0 ||
        OppsHoldTopTrump() || !OppsHoldTrumpCount(1))
        return End::Next;
    CurSuit = p.T;
    if (PartnerTopIsWinner(false) && SideHasMoreTrumps() && LowOrTop()) p.Done = true;
    else if (OwnRank(p.T, 1) == 0) TopOf(LeadPlan.DeclSuit, p.Done);
    else TopOf(p.T, p.Done);
    return End::Close;
}

End MasterBesidePartnersDoubleton(TPlan& p)
{
    if (!(p.A || (PlayedCountOf(p.S) < 8 && !OppOutOfCurSuit()))) return End::Next;
    if (HasMasterCard() && HoldsExactly(p.Partner, p.S, 2) && PartnerTopIsWinner(false) && PartnerShorterInSuit() &&
        LowOrTop())
        return Decide(p);
    return End::Next;
}

End RuffedSuitWithSolidLongTrumps(TPlan& p)
{
    if (SuitContract && p.S != p.T && !p.A && OppOutOfCurSuit() && IsTrumpSideLongSuit() && SolidTrumps)
        return End::Close;
    return End::Next;
}

End TrumpToPartnersEntry(TPlan& p)
{
    const i32 t = p.T, top = OwnRank(t, 1);
    if (p.S != t || PlayedCountOf(t) != 3 || !LhoOutOfTrumps() || !HasMasterCard() ||
        !(top == OwnRank(t, 2) + 2 || top == PartnerRankChecked(t, 1) + 2) || !RankStillOut(top - 1) || !FindPartnerEntry(false) || !ChooseLowestCd())
        return End::Next;
    return Decide(p);
}

End SlamRuffInThePlanSuit(TPlan& p)
{
    const i32 q = PlanSuits[0], t = p.T;
    if (!SuitContract || !LeadPlan.DeclMark || LeadPlan.DeclSuit == q || q <= 0 || !PlanActiveF || ContractLevel() != 6 ||
        SideTrumpLen != 8 || p.A || PlanHoldF)
        return End::Next;
    if (PartnerRankChecked(q, 1) != 0 || OwnRank(q, 1) == 0 || !HoldsExactly(p.Partner, t, 1) || DealtRankOf(t, 5) < kSeven ||
        PlayedRankOf(t, 1) < kKing || PlayedCountOf(t) >= 3 || HasMasterIn(q) || OtherSingletonSuit(false) == 0 ||
        !OppTopTrumpJackPlus())
        return End::Next;
    ChosenSuit = q;
    ChosenCardIdx = 1;
    return Decide(p);
}

End CashTheMasterAndEndThePlan(TPlan& p)
{
    if (!p.A || !LeadPlan.DeclMark || !HasMasterCard() || PartnerHolds(p.S, 2) || PartnerRankChecked(p.T, 1) == 0 ||
        ChooseTopCard(true) == 0)
        return End::Next;
    p.Done = true;
    ClearPlanRec(1);
    return End::Close;
}

End TopTrumpBeforePartnersWinners(TPlan& p)
{
    const i32 t = p.T;
    if (p.A || p.S != t || !LeadPlan.DeclMark || !HasMasterCard() || PartnerRankChecked(t, 1) != 0 || OppOutOfCurSuit()) return End::Next;
    if (!(OppsHoldTrumpCount(2) || (HasTwoTopWinners() && OppsHoldTrumpCount(3)))) return End::Next;
    if (!HasTrumpsAndOneSideSuit(false) || !PartnerTopIsWinner(true) || !PartnerHasTwoTopWinnersInChosenSuit() ||
        !OppsDefeatWith(1, false) || ChooseTopCard(true) == 0)
        return End::Next;
    p.Done = true;
    ClearPlanRec(1);
    return End::Close;
}

End TrumpUnderPartnersTop(TPlan& p)
{
    const i32 t = p.T;
    if (p.A || !LeadPlan.DeclMark || p.S != t || !WinnerMemoNamesLeaderIn(p.S) || SideTrumpLen != 8 || OwnRank(t, 1) < kTen ||
        OwnRank(t, 1) >= PartnerRankChecked(t, 1) || PlayedCountOf(t) >= 5 || DealtRankOf(t, 2) < kTen || !HoldsTopTrump(true))
        return End::Next;
    TopOf(p.S, p.Done);
    return End::Close;
}

End SlamBackToTheLastTricksSuit(TPlan& p)
{
    const i32 t = p.T, m = WinnerMemo.Suit;
    if (p.A || ContractLevel() != 6 || !LeadPlan.DeclMark || p.S != t || WinnerMemo.Seat != CurSeat || !IsSuit(m) ||
        m == p.S || WinnerMemo.Flag || SideTrumpLen != 9 || OwnRank(t, 1) != kQueen || PartnerRankChecked(t, 1) != kAce ||
        PlayedCountOf(t) < 3 || !LhoOutOfTrumps() || !OppsDefeatWith(1, false) || !OppsHoldTrumpCount(3) ||
        OppsHoldTopTrump())
        return End::Next;
    TopOf(m, p.Done);
    PlanSuits[0] = LeadPlan.DeclSuit = m;
    PlanActiveF = true;
    return End::Close;
}

End PartnerHasNoOtherMaster(TPlan& p)
{
    return p.A && PartnerLacksMasterOutside(p.S, false) ? End::Return : End::Next;
}

End CashTheOnlySideSuit(TPlan& p)
{
    if (!p.A || !HasMasterCard() || !HasTrumpsAndOneSideSuit(false) || ChosenSuit != p.S || !HasTwoTopWinners() ||
        PartnerHolds(p.S, 2) || ChooseTopCard(true) == 0)
        return End::Next;
    p.Done = true;
    ClearPlanRec(1);
    return End::Close;
}

End GoOnWithTheMarkedPlan(TPlan& p)
{
    if (!LeadPlan.DeclMark || !LowOrTop()) return End::Next;
    p.Done = true;
    if (!p.A && SideTrumpLen < 8 && SolidTrumps && p.S != p.T) PlanHoldF = true;
    return End::Close;
}

bool PartnersWinnerWithARuffAvailable(const TPlan& p)
{
    return SuitContract && OwnHoldsAtLeast(p.S, 2) && p.S != p.T && PartnerTopIsWinner(false) && LastVoidPartnerSingleton() &&
           OwnRank(p.T, 1) != 0;
}

End FinesseTowardPartnersWinner(TPlan& p)
{
    if (!SuitContract || p.A || SolidTrumps || SideTrumpLen != 8 || ContractLevel() >= 6 || LeadPlan.DeclSuit != p.S ||
        LeadPlan.DeclSeat != p.Partner || FinesseSuit != p.S || LeadPlan.DeclMark)
        return End::Next;
    if (PartnersWinnerWithARuffAvailable(p) && ChooseTopCard(true) != 0) return Decide(p);
    return End::Next;
}

End LowTowardPartnersWinner(TPlan& p)
{
    if (PartnersWinnerWithARuffAvailable(p) && ChooseLowestCard(true) != 0) return Decide(p);
    return End::Next;
}

End SingletonToPartnersLongWinners(TPlan& p)
{
    if (!SuitContract || !p.A || p.S == p.T || !PartnerTopIsWinner(false) || PartnerRankChecked(p.T, 1) == 0 ||
        !HoldsExactly(CurSeat, p.S, 1) || !PartnerHolds(p.S, 3) || !PartnerTopTwoAreWinners() ||
        !MakesContractWith(PartnerTrumpCount() + 3) || !LowOrTop())
        return End::Next;
    return Decide(p);
}

End RuffSuitBesidePartnersWinner(TPlan& p)
{
    if (!SuitContract || !p.A || p.S == p.T || !PartnerTopIsWinner(false)) return End::Next;
    const i32 c1 = OwnRank(p.S, 1), p1 = PartnerRankChecked(p.S, 1);
    const bool sameValue = c1 != 0 && p1 != 0 && (p1 > c1 ? AreRanksEquivalent(p1, c1) : AreRanksEquivalent(c1, p1));
    if (FindSuitToCash(p.S) == 0 && !OwnHoldsAtLeast(p.S, 3) && sameValue && PartnerTopTwoAreWinners()) return End::Next;
    if (FindSideSuitPartnerVoid() && PartnerRankChecked(p.T, 1) != 0 && ChooseLowestCd()) return Decide(p);
    return End::Next;
}

End FinesseAfterTheAceQueen(TPlan& p)
{
    if (!(!SuitContract || p.A) || !LhoOutOfSuit() || !HasMasterCard() || !PlanAceQueenPlayedFinesse() ||
        !FindPartnerEntry(false) || !ChooseLowestCd())
        return End::Next;
    p.Done = true;
    LeadPlan.DeclMark = false;
    LeadPlan.DeclSeat = p.Partner;
    LdToPartnerF = true;
    return End::Close;
}

End LastSuitsMasterBeforePartnersSuit(TPlan& p)
{
    if (!SuitContract || CardsPlayedByCurSeat() >= 5 || SideTrumpLen < 9 || !SolidTrumps || PlayedCountOf(p.T) != 0)
        return End::Next;
    const i32 l = LeadCard.Suit;
    if (!IsSuit(l) || l == p.S || PlayedCountOf(l) >= 5 || !HasMasterIn(l) || FindSuitToCash(l) != 0 ||
        !PartnerTrumpsAndOneSuit(ChosenSuit))
        return End::Next;
    const i32 r = ChosenSuit;
    if (OwnRank(r, 1) != 0) return End::Next;
    const i32 a = PartnerSuitLenCounted(true), b = BidSeatTrumpLen();
    const bool winner = PartnerTopIsWinner(true);
    if (!((a <= b + 2 && winner) || (a <= b + 1 && !winner))) return End::Next;
    p.Done = true;
    LeadPlan.DeclSeat = p.Partner;
    LeadPlan.DeclSuit = r;
    LeadPlan.DeclMark = true;
    ChosenSuit = l;
    ChosenCardIdx = 1;
    PlanHoldF = false;
    return End::Close;
}

End LongTrumpsRuffInPartnersVoid(TPlan& p)
{
    if (!SuitContract || SideTrumpLen < 10 || !SolidTrumps || FindSuitToCash(p.T) != 0 || !FindSideSuitPartnerVoid())
        return End::Next;
    const i32 v = ChosenSuit;
    if (OwnRank(v, 1) == 0 || OppOutOfSuitOf(v) || PlayedCountOf(v) >= 8 || CombinedChosenSuitLen() >= 6 ||
        !PartnerTopTrumpIsWinner() || !ChooseLowestCd())
        return End::Next;
    return Decide(p);
}

End SlamRuffPlanLate(TPlan& p)
{
    const i32 s = p.S, t = p.T;
    if (CardsPlayedByCurSeat() != 8 || ContractLevel() != 6 || !OwnHoldsAtLeast(t, 2) || PartnerLetter() != DummyLetter ||
        LeadCard.Suit != s || !SuitContract || !p.A || SideTrumpLen != 9 || !SolidTrumps || OwnRank(s, 1) == 0 ||
        PartnerRankChecked(s, 1) == 0 || HasMasterIn(s) || FindSuitToCash(s) != t || SideSuitLenOf(s) != 2 || !LhoOutOfSuit())
        return End::Next;
    AltPlanSeatSuit = {p.Partner, s};
    PlanSuits[0] = LeadPlan.DeclSuit = ChosenSuit = t;
    LeadPlan.DeclSeat = CurSeat;
    ChosenCardIdx = 1;
    p.Done = true;
    RuffPlanF = true;
    RuffPlanSuit = t;
    return End::Return;
}

End HonoursFellAgainstTheSide(TPlan& p)
{
    const i32 n = BidSeatCurSuitLen();
    if (!p.A && !SideHasMasterCard() && PlayedRankOf(p.S, 3) >= kJack && OwnRank(p.T, 1) != 0 && OwnRank(p.S, 1) != 0 && n > 0 &&
        PartnerHolds(p.S, n) && OppsDefeatWith(n, false))
        return End::Close;
    return End::Next;
}

End FinesseInPartnersOtherSuit(TPlan& p)
{
    if (!p.A || TrickMargin < 1 || !PartnerTopIsWinner(false) || !PartnerMatchesLength() || !PartnerHasTwoSuitsNoTrump() ||
        PartnerLacksMasterOutside(p.S, true))
        return End::Next;
    const i32 m = ChosenSuit;
    const i32 high = PartnerRankChecked(m, 1), low = OwnRank(m, 1) + 1;
    const bool equivalent = high >= low ? AreRanksEquivalentIn(high, low, m) : AreRanksEquivalentIn(low, high, m);
    if (OwnHoldsAtLeast(m, 2) || !equivalent || PlayedCountOf(m) < 4 || PartnerHasTwoTopWinnersInChosenSuit() || !ChooseLowestCd())
        return End::Next;
    p.Done = true;
    FinesseSuit = ChosenSuit;
    return End::Return;
}

End TopTrumpWhenTheRuffsAreReady(TPlan& p)
{
    if (!OppsHoldTrumpCount(1) || HasMasterIn(p.T) || TrickMargin != 0 || OwnRank(p.T, 1) == 0 || !FindVoidSideSuit() ||
        PartnerRankChecked(ChosenSuit, 1) == 0 || !PartnerTopIsWinner(true) || !FindSideSuitPartnerVoid() || OwnRank(ChosenSuit, 1) == 0 ||
        !HasMasterIn(ChosenSuit))
        return End::Next;
    TopOf(p.T, p.Done);
    return End::Close;
}

End LowTrumpToPartnersTopTrump(TPlan& p)
{
    const i32 n = BidSeatCurSuitLen();
    if (p.A || !HasMasterCard() || PlayedCountOf(p.S) >= 5 || OwnRank(p.T, 1) == 0 || PartnerRankChecked(p.S, 1) == 0 ||
        !OppsDefeatWith(n, false) || !WinnerMemoNamesLeaderIn(p.S) || FindPartnerEntry(false) || !PartnerTopTrumpIsWinner())
        return End::Next;
    ChosenSuit = p.T;
    ChosenCardIdx = BidSeatTrumpLen();
    p.Done = true;
    return End::Return;
}

End FinesseInASharedSuit(TPlan& p)
{
    if (!p.A || HasMasterCard() || OwnRank(p.S, 1) == 0 || !PartnerTopTwoAreWinners() || !OppsDefeatWith(2, false) ||
        WinnerMemo.Suit != 0 || !FindSharedSuitLackingMaster(true))
        return End::Next;
    const i32 s = ChosenSuit;
    if (OwnHoldsAtLeast(s, 3) || PartnerHolds(s, 2) || PartnerRankChecked(p.T, 1) == 0 || !FindFinesseTowardPartner(false)) return End::Next;
    LeadCdInSuitRules(p.Done);
    return End::Close;
}

End TopOfThePlanSuit(TPlan& p)
{
    if (!(p.A && ChooseCashingSuit(false))) {
        if (!p.A && PartnerOnlySuit() == p.S && HoldsExactly(CurSeat, p.S, 1) && PartnerTopIsWinner(false) &&
            PartnerMatchesLength() && PartnerTopTwoAreWinners()) {
            TrumpLeadForPartnerSuitRules(p.Done);
            return End::Close;
        }
        ChosenSuit = p.S;
    }
    ChooseTopCd(p.Done);
    return End::Close;
}

void ClosingChecks(TPlan& p)
{
    const i32 cur = CurSuit;
    if (p.Done && !SideHasMasterCard() && OppsDefeatWith(1, false)) {
        // The finder's suit is only asked about: the card chosen stays.
        const i32 chosen = ChosenSuit;
        const bool towardKing = FindSuitTowardPartnerKing() && ChosenSuit == cur;
        ChosenSuit = chosen;
        if (!towardKing) {
            LeadPlan.DeclSeat = LeadPlan.DeclSuit = 0;
            p.Done = false;
        }
    }
    if (cur != 0 && StrongSideSuit == 0) {
        const bool mineShort = LeadPlan.DeclSeat == CurSeat && !OwnHoldsAtLeast(cur, 2);
        const bool partnersShort = LeadPlan.DeclSeat == p.Partner && !PartnerHolds(cur, 2);
        if (mineShort || partnersShort) LeadPlan.DeclSeat = LeadPlan.DeclSuit = 0;
    }
    if (p.Done && cur != 0 && PlayedCountOf(cur) >= 4 && cur != StrongSideSuit && cur != p.T && StrongSideSuit > 0 &&
        StrongSideSuit != LeadPlan.DeclSuit && p.A && CombinedSuitLen() >= 10 && !SideHasMasterCard()) {
        LeadPlan.DeclSeat = LeadPlan.DeclSuit = 0;
        p.Done = false;
    }
}

} // namespace

void PlanSuitLeadRules(bool& done)
{
    if (!IsSeat(CurSeat) || !IsSuit(LeadPlan.DeclSuit)) return;
    TPlan p{LeadPlan.DeclSuit, DealState.TrumpSuit, PartnerOf(CurSeat), TrumpsAllAccounted(), done};
    CurSuit = p.S;
    using Rule = End (*)(TPlan&);
    static constexpr Rule kRules[] = {
        SecondCardOfThePlan, UnblockOverPartnersSingleton, BesidePartnersTouchingSingleton, ToPartnersSingletonAce,
        TrumpsAfterRhoShowedOut, DrawTheLastTrump, MasterBesidePartnersDoubleton, RuffedSuitWithSolidLongTrumps,
        TrumpToPartnersEntry, SlamRuffInThePlanSuit, CashTheMasterAndEndThePlan, TopTrumpBeforePartnersWinners,
        TrumpUnderPartnersTop, SlamBackToTheLastTricksSuit, PartnerHasNoOtherMaster, CashTheOnlySideSuit,
        GoOnWithTheMarkedPlan, FinesseTowardPartnersWinner, LowTowardPartnersWinner, SingletonToPartnersLongWinners,
        RuffSuitBesidePartnersWinner, FinesseAfterTheAceQueen, LastSuitsMasterBeforePartnersSuit,
        LongTrumpsRuffInPartnersVoid, SlamRuffPlanLate, HonoursFellAgainstTheSide, FinesseInPartnersOtherSuit,
        TopTrumpWhenTheRuffsAreReady, LowTrumpToPartnersTopTrump, FinesseInASharedSuit, TopOfThePlanSuit};
    for (Rule rule : kRules) {
        const End end = rule(p);
        if (end == End::Return) return;
        if (end == End::Close) break;
    }
    ClosingChecks(p);
}

void TrumpLeadForPartnerSuitRules(bool& done)
{
    if (!IsSeat(CurSeat)) return;
    const i32 x = CurSuit, t = DealState.TrumpSuit, partner = PartnerOf(CurSeat);
    if (!IsSuit(t)) return;
    bool decided = false;
    if (IsSuit(x) && HasMasterCard() && HoldsTopTrump(false) && HoldsTopTrump(true) && PartnerRankChecked(t, PartnerTrumpCount()) < OwnRank(t, 1) &&
        HoldsExactly(CurSeat, x, 1) && PartnerRankChecked(x, 1) == 0 && LastPartnerSideSingleton(CurSeat) && ChosenSuit != x &&
        PartnerTopIsWinner(true) && HasMasterIn(ChosenSuit) && OwnHoldsAtLeast(ChosenSuit, 2) && SolidTrumps && SideTrumpLen >= 8 &&
        DealtCountOf(t) <= 3 && PlayedCountOf(t) < 2) {
        CurSuit = t;
        if (LowOrTop()) done = true;
        PlanSuits[0] = t;
        PlanActiveF = true;
        LeadPlan.DeclSeat = partner;
        LeadPlan.DeclSuit = t;
        LeadPlan.DeclMark = false;
        decided = true;
    }
    if (!decided && !TrumpsAllAccounted() && SolidTrumps && SideTrumpLen >= 8 && FindSideSingleton() &&
        ChosenSuit != t && HasMasterIn(ChosenSuit) && HoldsTopTrump(false) && HoldsTopTrump(true) && !OwnHoldsAtLeast(t, 3) &&
        PartnerHolds(t, 3) && CountSideSuitWinners() < 2) {
        ChosenSuit = t;
        ChosenCardIdx = BidSeatChosenSuitLen();
        done = true;
        PlanRecFlag = true;
        decided = true;
    }
    if (!decided && IsSuit(x) && HasMasterCard() && HoldsTopTrump(false)) {
        TopOf(t, done);
        decided = true;
    }
    if (!decided) {
        CurSuit = t;
        if (OwnHoldsAtLeast(t, 2) && PartnerTopIsWinner(false) && PlayedCount(true) + SideSuitLen() < 12 && LowOrTop()) {
            done = true;
            decided = true;
        }
    }
    if (!decided) TopOf(t, done);
    PlanHoldF = true;
}

} // namespace kestrix
