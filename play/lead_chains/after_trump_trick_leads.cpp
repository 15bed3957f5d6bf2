// The first lead chain of the declaring side, the first lead after a trump
// trick with the trumps drawn: a slam finesse toward partner's ace, the
// longest marked suit, ruffs and cashing, the suit the lead plan recorded,
// then the long fitting suit, finesses, partner's ruffs and the safety
// plays; and the low lead of a recorded trump safety play. The rules only
// choose.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

bool Safe() { return !OppsDefeatWith(1, false); }
bool SideSuit(const TChainAValues& v, i32 s) { return IsSuit(s) && s != v.Trump; }

// The top trump when CurSeat still holds one: the rule must not decide
// without a card.
bool TopTrump(const TChainAValues& v, bool& Done)
{
    if (LHeld(v.Trump) == 0) return false;
    ChosenSuit = v.Trump;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// ---- Slam plans and the recorded lead suit ----

bool SlamFinesseTowardPartnersAce(const TChainAValues& v, bool& Done)
{
    if (!Prefs.Advanced || !SlamContract() || TrickMargin < 1 || !FindSingletonUnderPartnerTenace() || !Safe() ||
        !PartnerAceOppKingInLongSuit() || P(v, ChosenSuit, 1) != kAce || CombinedChosenSuitLen() <= 8)
        return false;
    const i32 s = ChosenSuit;
    CurSuit = s;
    if (L(s, 1) >= kJack && L(s, 2) <= kTen && PartnerMatchesLength()) DecideTopOf(s, Done);
    else DecideLowestOf(s, Done);
    SeatSuitMemo.Seat = v.Partner;
    SeatSuitMemo.Suit = CurSuit;
    return true;
}

bool SetUpTheLongestMarkedSuit(const TChainAValues& v, bool& Done)
{
    if (!SmallSlamContract() || !HasMasterIn(v.Trump) || !FindVoidSideSuit() || !FindSideSingleton() ||
        !PartnerTopIsWinner(true) || !Safe() || !FindLongSuitToEstablish())
        return false;
    ChooseTopCd(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool SingletonMasterAfterACompetitiveAuction(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    if (!SmallSlamContract() || second.Level < '3' || second.Level > '7' || SideTrumpLen < 11 || P(v, t, 2) < kJack ||
        LHeld(t) != 1 || !FindVoidSideSuit() || PHeld(v, ChosenSuit) == 0 || !FindSideSuitPartnerVoid())
        return false;
    const i32 s = ChosenSuit;
    if (LHeld(s) != 1 || !HasMasterIn(s)) return false;
    const i32 cash = FindSuitToCash(s);
    if (!IsSuit(cash) || PHeld(v, cash) == 0) return false;
    SetDeclPlan(CurSeat, s, true);
    ChosenSuit = s;
    ChosenCardIdx = LHeld(s);
    Done = true;
    return true;
}

bool LowUnlessPartnerMustRuffDummysSuit(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyLongSuit(), t = v.Trump;
    if (!Prefs.Advanced || !SlamContract() || TrickMargin < 1 || !FindSingletonUnderPartnerTenace() || !Safe() || d == t)
        return false;
    if (IsSuit(d) && PHeld(v, d) == 0 && LHeld(d) > 0 && LHeld(t) > 0 && PHeld(v, t) > 0 &&
        LastPartnerSideSingleton(CurSeat) && LHeld(ChosenSuit) == 0 && !PartnerTopIsWinner(true))
        return false;
    return DecideLowestCard(Done);
}

bool CashTowardPartnersLongSuit(const TChainAValues& v, bool& Done)
{
    return ChooseCashingSuit(false) && ChosenSuit != v.Trump && FindLongSuitPartnerHighShort() && DecideLowestCard(Done);
}

bool RunALongSuitBesidePartnersOneSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    i32 s = 0;
    if (!FindVoidSideSuit() || !PartnerTrumpsAndOneSuit(s) || !ChooseCashingSuit(false) || ChosenSuit == s) return false;
    const bool reach = LHeld(s) == 0 || (PartnerHasMasterIn(s) && PHeld(v, s) >= 2 &&
                                         P(v, s, 2) + 1 != P(v, s, 1) && LHeld(s) <= 1);
    const i32 c = ChosenSuit;
    return reach && LHeld(t) > 0 && PHeld(v, c) == 0 && PHeld(v, t) > 0 && LHeld(c) >= 3 && c != t &&
           LHeld(c) + PlayedIn(c) > 10 && DecideLowestCard(Done);
}

bool RuffTheLastLoser(const TChainAValues& v, bool& Done)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (PHeld(v, s) != 0 || LHeld(s) > 2 || !HasMasterIn(s) || HasTwoTopWinnersInChosenSuit() || OppOutOfSuitOf(s) ||
        LHeld(s) + PlayedIn(s) != 11)
        return false;
    if (!TopTrump(v, Done)) return false;
    RuffPlanSuit = v.Trump;
    return true;
}

bool SlamTrumpAtTrickTen(const TChainAValues& v, bool& Done)
{
    if (!Prefs.Advanced || v.NPlayed != 9 || !SmallSlamContract() || TrickMargin < 2 || !ChooseCashingSuit(false)) return false;
    const i32 c = ChosenSuit, only = PartnerOnlySuit();
    if (only == 0 || only == c || PartnerHasMasterIn(only) || HasTwoTopWinnersInChosenSuit() || LHeld(c) < 2 ||
        c == v.Trump || !LhoOutOfChosenSuit() || LHeld(c) + PlayedIn(c) != 11 || !IsOneTopHonourOut(false, true) ||
        LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != c || !LeadPlan.DeclMark)
        return false;
    return TopTrump(v, Done);
}

bool CashWhenVoidInTrumps(const TChainAValues& v, bool& Done)
{
    if (!ChooseCashingSuit(false) || ChosenSuit == v.Trump || LHeld(v.Trump) != 0) return false;
    const i32 c = ChosenSuit;
    ChooseTopCd(Done);
    const TCardRec& first = PlayedCards[c][1];
    const bool fresh = PlayedRankOf(c, 2) == 0 &&
                       (first.Rank == 0 || (first.Seat != CurSeat && first.Seat != v.Partner));
    if (fresh && PHeld(v, c) <= 1 && P(v, c, 1) < kTen && L(c, 1) == kAce && L(c, 2) == kQueen && L(c, 3) == kTen &&
        DealtRankOf(c, 4) != 0 && DealtRankOf(c, 5) == 0 && c == OppFirstBidSuit())
        SetDeclPlan(CurSeat, c, false);
    return true;
}

// The suit the lead plan recorded for CurSeat: once entered, the group
// ends after its steps.
bool TheRecordedLeadSuit(const TChainAValues& v, bool& Done)
{
    const i32 l = LeadPlan.DeclSuit, t = v.Trump, ps = PlanSuits[0];
    if (!SideSuit(v, l) || LeadPlan.DeclSeat != CurSeat) return false;
    CurSuit = l;
    if (Prefs.Advanced && PHeld(v, l) <= 1 && PartnerTopIsWinner(false) && ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    if (ContractLevelLetter() == '7' && SideTrumpLen == 9 && !PlanHoldF && ps == l && LeadPlan.DeclMark && PlanActiveF &&
        PHeld(v, l) == 0 && PHeld(v, t) > 0 && HasMasterIn(l) && ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    if (SmallSlamContract() && IsSuit(ShortWeakSuit) && LeadPlan.DeclMark && FindLongSuitSplitHonours() && ChosenSuit == l &&
        PlayedIn(l) == 0 && ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    CurSuit = l;
    if (HasMasterIn(l)) return DecideTopOf(l, Done);
    if (BelowSlamContract() && DummyIsToPlay() && Safe() && ps == l && ps == DummyLongSuit() && LeadPlan.DeclMark && PlanActiveF &&
        PHeld(v, ps) == 0 && HasTrumpsAndOneSideSuit(true) && !PartnerHasTwoTopWinnersInChosenSuit() &&
        LHeld(ChosenSuit) >= 2 && !HasMasterIn(ChosenSuit) && FindSuitToCash(ChosenSuit) == 0) {
        FollowUpLead.Suit = ChosenSuit;
        FollowUpLead.Seat = v.Partner;
        CurSuit = l;
        if (ChooseLowOrTopCd() != 0) Done = true;
        return true;
    }
    if (BelowSlamContract() && DummyIsToPlay() && Safe() && ps == l && LeadPlan.DeclMark && SideTrumpLen >= 10 &&
        SolidTrumps && LHeld(t) > 0 && PHeld(v, t) >= 2 && DealtRankOf(t, 1) >= kKing &&
        P(v, t, PartnerTrumpCount()) < L(t, 1) && !PartnerLacksMasterOutside(t, true) && PlayedIn(ChosenSuit) == 0 &&
        FindSuitToCash(t) == 0 && PHeld(v, ps) == 0 && LHeld(ps) == 1)
        return DecideTopOf(ps, Done);
    CurSuit = l;
    if (!(v.NPlayed < 9 && OppsDefeatWith(1, false)) && FindFinesseTowardPartner(false) && SuitMemo != CurSuit) {
        LeadCdInSuitRules(Done);
        return true;
    }
    i32 s = 0;
    if (v.NPlayed < 5 && SlamContract() && PlanActiveF && ps == l && OppsDefeatWith(1, false) && PartnerTrumpsAndOneSuit(s) &&
        PlayedIn(s) == 0 && FindFinesseTowardPartner(false)) {
        LeadCdInSuitRules(Done);
        FinesseSuit = s;
        return true;
    }
    if (PlanActiveF && ps == l && Safe() && FindSuitToCash(t) == 0 && FindThreeThreeSuitWithWinner(true)) {
        // The plan suit's top card only while CurSeat still holds it.
        if (OppsDefeatWith(PartnerSuitLenCounted(true), false) && LHeld(ps) > 0) DecideTopOf(ps, Done);
        return true;
    }
    if (BelowSlamContract() && ps == 0 && !LeadPlan.DeclMark && FindSuitToCash(t) == 0 && P(v, l, 1) == kAce &&
        L(l, 1) >= kTen && SideTrumpLen >= 9 && LHeld(t) == 0 && OppFirstBidByLHO())
        return DecideTopOf(l, Done);
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (PlanActiveF && ps == l && !LeadPlan.DeclMark && P(v, ps, 2) == kKing && SuitMemo != ps && IsMinorSuit(ps) &&
        first.Level != ' ' && OppFirstBidByRHO() && first.Strain < 'h' && HasTrumpsAndOneSideSuit(true) &&
        IsEnemyConvOn("MichaelsCueBF") && SideOvercaller() == ' ' && OppFirstBidSuit() == SideFirstBidSuit() &&
        !RankAccountedForInChosen(kQueen) && L(ps, 1) == kJack && PlayedIn(ps) < 4)
        return DecideTopOf(l, Done);
    if (LdForPartnerRuff() && ChosenSuit != t && DecideLowestCard(Done)) return true;
    CurSuit = LastLedSuit;
    return true;
}

// ---- Ruffs, long suits and safety plays ----

bool EstablishTheLongFittingSuit(const TChainAValues& v, bool& Done)
{
    if (!Safe() || !LongFitMissingAceOthersSafe()) return false;
    const i32 c = ChosenSuit;
    CurSuit = c;
    PlanSuits[0] = c;
    if (L(c, 1) >= kQueen && P(v, c, 1) >= kQueen && LHeld(c) <= 2 && PartnerMatchesLength() && c != v.Trump &&
        PHeld(v, v.Trump) == 0 && PartnerLacksMasterOutside(c, false) && DecideLowestOf(c, Done))
        return true;
    if (L(c, 1) >= kJack && P(v, c, 1) >= kJack && LHeld(c) <= 2 && PartnerMatchesLength()) return DecideTopOf(c, Done);
    if (P(v, c, 1) < L(c, 1) && LHeld(c) > 0 &&
        (!PartnerShorterInSuit() || P(v, c, 2) < kJack || !IsChosenSuitSideLong()))
        return DecideTopOf(c, Done);
    DecideLowestOf(c, Done);
    return true;
}

// CurSeat's first side singleton, partner void there, neither it nor
// partner's top there a winner.
bool SingletonNoWinnerPartnerVoid(const TChainAValues& v)
{
    return FindSideSingleton() && PHeld(v, ChosenSuit) == 0 && !HasMasterIn(ChosenSuit) && !PartnerTopIsWinner(true);
}

bool SlamRuffTowardASingleton(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (!SmallSlamContract() || v.NPlayed >= 6 || SideTrumpLen < 10 || !SolidTrumps || !Safe() || !LdForPartnerRuff() ||
        ChosenSuit == t || !ChosenQueenTenAfterHonours())
        return false;
    bool goesOn = SingletonNoWinnerPartnerVoid(v);
    if (!goesOn) {
        const i32 o = OtherSingletonSuit(false);
        goesOn = IsSuit(o) && !HasMasterIn(o) && !PartnerHoldsMasterIn(o);
    }
    if (!goesOn || PHeld(v, t) < 3 || LHeld(t) < 3) return false;
    if (SingletonNoWinnerPartnerVoid(v) && DecideLowestCard(Done)) return true;
    return DecideTopOf(OtherSingletonSuit(false), Done);
}

bool TopOfTheRuffSuitAfterItsHonours(const TChainAValues& v, bool& Done)
{
    if (!Safe() || !LdForPartnerRuff() || ChosenSuit == v.Trump || !ChosenQueenTenAfterHonours()) return false;
    ChooseTopCd(Done);
    return true;
}

bool FinesseInALongSuit(bool& Done) { return FindKingFinesseLongSuit() && DecideLowestCard(Done); }

bool PlanAFinesseBelowAMaster(bool& Done)
{
    if (MakesContractWith(1) || !PlanFinesseBelowMaster()) return false;
    ChooseTopCd(Done);
    return true;
}

bool SetUpASplitKingQueenSuit(bool& Done)
{
    if (LongestSideLongSuit(true) != 0 || !FindSplitKQLongSuit()) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    CurSuit = ChosenSuit;
    NoteSuitForSide();
    LaterLeadRules(Done);
    return true;
}

bool PartnersQueenSuitQualifies(const TChainAValues& v, i32 s)
{
    return IsSuit(s) && s != v.Trump && P(v, s, 2) == kQueen && LHeld(s) > 0 && PHeld(v, s) >= 6 &&
           !SideDealtTopHonours(s, true);
}

bool LowTowardPartnersQueenSuit(const TChainAValues& v, bool& Done)
{
    if (FindFinesseTowardPartner(false) || MakesContractWith(1) || PHeld(v, v.Trump) != 1) return false;
    i32 pick = PartnerDealtLongestSuit();
    if (!(DummyIsToPlay() && PartnersQueenSuitQualifies(v, pick))) {
        pick = CountedLongestSuitForSeat();
        if (!PartnersQueenSuitQualifies(v, pick)) return false;
    }
    ChosenSuit = pick;
    ChosenCardIdx = LHeld(pick);
    Done = true;
    return true;
}

bool LeadTowardPartnersRuff(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (FindFinesseTowardPartner(false) && !MakesContractWith(1)) return false;
    if (!LdForPartnerRuff() || ChosenSuit == t) return false;
    if (Safe() && !MakesContractWith(1) && LHeld(t) > 0 && FindSuitEightPlayedPartnerEntry() && DecideLowestCard(Done))
        return true;
    CurSuit = ChosenSuit;
    const i32 ws = WinnerMemo.Suit;
    if (WinnerMemo.Seat == CurSeat && ws != CurSuit && !WinnerMemo.Flag && LeadPlan.DeclSuit == ws && LHeld(ws) >= 2 &&
        L(ws, 1) >= kKing && PHeld(v, ws) > 0 && FindPartnerEntry(true) && DecideLowestCard(Done))
        return true;
    const i32 cur = CurSuit;
    if (PlayedIn(cur) + SideSuitLenOf(cur) == 11 && HasMasterCard() && HasTwoTopWinners()) {
        DecideTopOf(cur, Done);
        LeadPlan.DeclSuit = cur;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    }
    if (v.NPlayed >= 5 && Safe() && FindSuitToSetUp() && P(v, ChosenSuit, 1) > L(ChosenSuit, 1) &&
        LHeld(ChosenSuit) <= 2) {
        ChooseTopCd(Done);
        return true;
    }
    if (BelowSlamContract() && v.NPlayed >= 5 && OppFirstBidByLHO() && Safe() && LHeld(t) >= 2 &&
        FindQueenSecondSuitKingOut(6)) {
        const i32 k = FindAceKingSuitBothHold(ChosenSuit);
        if (k >= 1 && L(k, 1) >= kKing && P(v, k, 1) >= kKing && DealtRankOf(k, 3) == 0 && SideSuitLenOf(k) == 5) {
            CurSuit = k;
            PlanSuits[0] = k;
            PlanActiveF = true;
            LaterLeadRules(Done);
            return true;
        }
    }
    if (v.NPlayed >= 5 && FindSideAKQSuitUnder(9) && LHeld(ChosenSuit) > 0 && PHeld(v, ChosenSuit) < LHeld(ChosenSuit) &&
        P(v, ChosenSuit, 1) >= kQueen && FindSuitToCash(ChosenSuit) == 0) {
        PlanSuits[0] = ChosenSuit;
        LaterLeadRules(Done);
        return true;
    }
    CurSuit = cur;
    if (BelowSlamContract() && SideTrumpLen >= 10 && L(cur, 1) == kKing && PlayedRankOf(cur, 8) != 0 &&
        OpeningLd.Suit == cur && OpeningLd.Rank < kSeven && !OppOutOfCurSuit() && !RankAccountedFor(kAce) && Safe() &&
        FindSuitToCash(cur) != 0 && FindWeakSideSuit() && ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    CurSuit = cur;
    if (SlamContract() && v.NPlayed >= 5) {
        const i32 k = FindAceKingSuitBothHold(cur);
        if (SideSuit(v, k) && SideSuitLenOf(k) > 6 && PlayedIn(k) < 5) {
            CurSuit = k;
            PlanSuits[0] = k;
            PlanActiveF = true;
            LaterLeadRules(Done);
            return true;
        }
    }
    const i32 lf = LongFitSuit;
    if (v.NPlayed >= 5 && SideSuit(v, lf) && lf != ChosenSuit && SideSuitLenOf(lf) >= 8 && PlayedIn(lf) == 0 &&
        LHeld(lf) > 0 && (HasMasterIn(lf) || PartnerHoldsMasterIn(lf))) {
        CurSuit = lf;
        PlanSuits[0] = lf;
        PlanActiveF = true;
        LaterLeadRules(Done);
        return true;
    }
    if (SmallSlamContract() && v.NPlayed < 5 && SideSuit(v, lf) && lf != ChosenSuit && SideSuitLenOf(lf) > 6 &&
        PlayedIn(lf) == 0 && L(lf, 1) == kAce && !SideDealtTopHonours(lf, true)) {
        const i32 k = FindAceKingSuitBothHold(CurSuit);
        if (SideSuit(v, k) && SideSuitLenOf(k) > 5 && PlayedIn(k) == 0 && PHeld(v, k) <= 2 && P(v, k, 1) >= kKing &&
            LHeld(k) > 0) {
            ChosenSuit = k;
            ChosenCardIdx = LHeld(k);
            Done = true;
            PlanSuits[0] = k;
            PlanActiveF = true;
            SetDeclPlan(CurSeat, k, true);
            return true;
        }
    }
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool StartARecordedSafetyPlay(const TChainAValues& v, bool& Done)
{
    const i32 s = SafePlayPlan.Suit;
    if (!Prefs.Advanced || SafePlayPlan.Seat != v.Partner || SafePlayPlan.CardB != 'b' || !IsSuit(s) ||
        L(s, 2) != kNine)
        return false;
    DecideTopOf(s, Done);
    FinesseSuit = s;
    CurSuit = s;
    if (PartnerShorterInSuit()) PlanSuits[0] = s;
    ChosenCardIdx = 2;
    return true;
}

bool LowInTheSuitWithOneCardOut(bool& Done) { return Safe() && TwoSuiterSideSuitOneOut() && DecideLowestCard(Done); }

void PlanTheOtherSuitOfATwoSuiter(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b)) {
        CurSuit = LastLedSuit;
        return;
    }
    const i32 ps = a == t ? b : a;
    PlanSuits[0] = ps;
    if (L(ps, 3) == kQueen || (L(ps, 2) == kKing && (LHeld(ps) <= 2 || (PHeld(v, ps) == 0 && PHeld(v, t) > 0)))) {
        PlanActiveF = true;
        DecideTopOf(ps, Done);
        return;
    }
    if (PlanKeepF && LHeld(t) > 0 && IsSuit(ps) && LHeld(ps) > 0 && PHeld(v, ps) > 0 && PlayedIn(ps) == 0) {
        LaterLeadRules(Done);
        return;
    }
    CurSuit = LastLedSuit;
    PlanSuits[0] = 0;
}

} // namespace

void ChainAAfterATrumpTrick(const TChainAValues& v, bool& Done)
{
    if (SlamFinesseTowardPartnersAce(v, Done) || SetUpTheLongestMarkedSuit(v, Done) ||
        SingletonMasterAfterACompetitiveAuction(v, Done) || LowUnlessPartnerMustRuffDummysSuit(v, Done) ||
        CashTowardPartnersLongSuit(v, Done) || RunALongSuitBesidePartnersOneSuit(v, Done) ||
        RuffTheLastLoser(v, Done) || SlamTrumpAtTrickTen(v, Done) || CashWhenVoidInTrumps(v, Done) ||
        TheRecordedLeadSuit(v, Done))
        return;
    if (EstablishTheLongFittingSuit(v, Done) || SlamRuffTowardASingleton(v, Done) ||
        TopOfTheRuffSuitAfterItsHonours(v, Done) || FinesseInALongSuit(Done) || PlanAFinesseBelowAMaster(Done) ||
        SetUpASplitKingQueenSuit(Done) || LowTowardPartnersQueenSuit(v, Done) || LeadTowardPartnersRuff(v, Done) ||
        StartARecordedSafetyPlay(v, Done) || LowInTheSuitWithOneCardOut(Done))
        return;
    PlanTheOtherSuitOfATwoSuiter(v, Done);
}

void ChainATrumpSafetyLowLead(const TChainAValues& v, bool& Done)
{
    if (Done || v.TrumpsDrawn || SideTrumpLen < 10 || SafePlayPlan.Seat != CurSeat || SafePlayPlan.CardB != 'L' ||
        !LhoOutOfTrumps())
        return;
    if ((FindPartnerEntry(false) || FindSideSuitPartnerVoid()) && DecideLowestCard(Done)) return;
}

} // namespace kestrix
