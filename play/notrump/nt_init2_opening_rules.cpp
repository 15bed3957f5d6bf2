// The opening rules of the declaring side's first notrump lead cascade: end
// positions (a suit only the side still holds, a partner with one suit
// left), finesses the opening lead or an eight-card fit prepared, and
// cash-outs that make the contract. Each rule chooses only; a card is named
// only from a slot the leader fills.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/find_nine_fit_jack_out_suit.h"
#include "play/notrump/find_running_suit_for_contract.h"
#include "play/notrump/find_singleton_winner_to_cash.h"
#include "play/notrump/find_suit_ours_alone_no_entry.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/notrump/side_master_suit_count_is.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace init2;

// Partner's card at the slot of its counted length in CurSuit.
i32 PartnerCountedLowest(const F& f)
{
    const i32 k = PartnerSuitLenCounted(false);
    return Part(f, CurSuit, k);
}

// A seven-card suit headed A-K-J with the nine dealt fourth, partner's
// singleton not the queen and the left-hand opponent out: low to partner's
// entry, so the finesse comes through the left-hand opponent's partner.
bool SevenCardSuitFinesseThroughEntry(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (OppsDefeatWith(1, false) || SuitContract || f.Played >= 4 || !IsSuit(L)) return false;
    if (DealtRankOf(L, 7) == 0 || !HasMasterCard() || Own(L, 2) != kKing || Own(L, 3) != kJack) return false;
    if (DealtRankOf(L, 4) != kNine || !PartExactlyOne(f, L) || Part(f, L, 1) == kQueen) return false;
    if (PlayedRankOf(L, 1) == kQueen || PlayedCountOf(L) >= 4) return false;
    if (!FindPartnerEntry(false) || !LhoOutOfSuit() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Two cards left and partner down to one suit: low to partner's two top
// winners through the entry suit.
void LowToPartnerAtTheEnd(bool& Done, F& f)
{
    if (f.Played != 11 || PartnerOnlySuit() <= 0 || !FindPartnerEntry(false) || !OwnHolds(ChosenSuit)) return;
    CurSuit = ChosenSuit;
    if (PartnerTopTwoAreWinners() && ChooseLowestCd()) {
        Done = true;
        return;
    }
    CurSuit = f.LastLedSuit;
}

// The plan suit is partner's alone: the suit the side's long-suit rule
// ran, which both hands hold, reaches partner.
void ReachPartnersPlanSuit(bool& Done, F& f)
{
    const i32 plan = PlanSuits[0];
    if (plan <= 0 || OwnHolds(plan) || !PartHolds(f, plan)) return;
    if (!IsSuit(LastRuleSuit) || !OwnHolds(LastRuleSuit) || !PartHolds(f, LastRuleSuit)) return;
    CurSuit = LastRuleSuit;
    if (!LowOrTopInCurSuit(Done)) CurSuit = f.LastLedSuit;
}

// At trick 2, the ten from K-T-x-x-6 (or better) opposite an honour
// doubleton, in a suit other than the one just led.
void TenFromEightCardFit(bool& Done, F& f)
{
    if (f.Played != 1 || !FindTenSecondEightFitSuit() || ChosenSuit == CurSuit) return;
    DecideHeldSlot(ChosenSuit, 2, Done);
}

// The declarer with masters in two suits leads low in the opening suit
// toward its Q-T over the king still out.
void LowTowardQueenTen(bool& Done, F& f)
{
    if (f.IsDecl && SideMasterSuitCountIs(2) && OpeningSuitQueenTenAfterAceJack() && ChooseLowestCd()) Done = true;
}

// The leader's honour in the eight-card fit sits over partner's lower
// cards: reach partner to lead through toward it.
void ReachPartnerForFitFinesse(bool& Done, F& f)
{
    const i32 e = EightFitSuit;
    if (!IsSuit(e) || Own(e, 1) < kQueen || !PartHolds(f, e) || Part(f, e, 1) >= kQueen) return;
    if (FindPartnerEntry(false) && ChooseLowestCd()) Done = true;
}

// Partner holds the honour in the eight-card fit and the right-hand
// opponent did not bid first: the leader's top card of the fit.
void TopOfFitBelowPartnersHonour(bool& Done, F& f)
{
    const i32 e = EightFitSuit;
    if (!IsSuit(e) || Part(f, e, 1) < kQueen || !OwnHolds(e) || Own(e, 1) >= kQueen || OppFirstBidByRHO()) return;
    DecideHeldTopOf(e, Done);
}

// The last trick's suit, both opponents out of it: unblock toward
// the long hand, cash down to partner, or cross back to finesse; else its
// top card.
void LastLedSuitGroup(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (!BelowSixLevel() || !OwnHolds(L)) return;
    if (PartHolds(f, L) && (Own(CurSuit, 1) <= Part(f, CurSuit, 1) || HasEntrySuitOutside(false))) return;
    if (PartnerAtLeastAsLongBelowTop() || !OppsOutOfLedSuit()) return;

    // The leader's six-card suit over partner's shorter holding whose low
    // card is above the leader's second: cash in a suit partner is void in
    // and plan the long suit.
    if (LongestSuitLen() >= 6 && CurSuit == f.HandLongSuit && PartHolds(f, CurSuit, 2) && PartnerShorterInSuit() &&
        PartnerCountedLowest(f) > Own(CurSuit, 2) && FindSideSuitPartnerVoid() && OwnHolds(ChosenSuit) &&
        !OppsDefeatWith(1, false)) {
        ChooseTopCd(Done);
        PlanSuits[0] = CurSuit;
        MarkSuitForSide();
        return;
    }
    // Partner's shorter holding tops the suit with one card out and the
    // right-hand opponent out: low or top, unless partner's low card would
    // block the leader's top card with no way back.
    if (PartHolds(f, L, 2) && RhoOutOfSuit() && PartnerTopIsWinner(false) && PartnerShorterInSuit() &&
        PlayedPlusSideLen() == 12) {
        const bool blocked =
            !HasEntrySuitOutside(false) && Part(f, CurSuit, HeldCount(f.Partner, CurSuit)) >= Own(CurSuit, 1);
        if (!blocked && LowOrTopInCurSuit(Done)) return;
    }
    // Early, with the planned suit run and both hands down to one card of
    // the opening suit: partner's K-J-x over the missing queen waits for a
    // finesse; the opening suit is given up now.
    const i32 o = OpeningLd.Suit;
    if (f.Played <= 5 && PlanActiveF && PlanSuits[0] == L && !PartHolds(f, L) && RhoOutOfSuit() &&
        PlayedPlusSideLen() >= 12 && OwnExactlyOne(o) && PartExactlyOne(f, o) && Part(f, o, 1) < kTen &&
        !HasMasterIn(o) && HasEntrySuitOutside(false) && FindFinesseTowardPartner(false)) {
        const i32 s = FindAceKingSuitBothHold(CurSuit);
        if (s > 0 && Part(f, s, 1) == kKing && Part(f, s, 2) == kJack && Part(f, s, 3) != 0 &&
            !RankAccountedForInSuit(s, kQueen) && DecideHeldTopOf(o, Done)) {
            PlanSuits[0] = 0;
            PlanActiveF = false;
            return;
        }
    }
    // The top card of the last trick's suit.
    DecideHeldTopOf(L, Done);
}

// The side's sure winners make the contract: cash, low to partner's
// singleton honour just above or below the leader's top card when partner
// has no other way in and another suit is left to cash.
void CashForContract(bool& Done, F& f)
{
    if (DummyTopCdPlayed || !CashWinnersForContract(false, 0) || !OwnHolds(ChosenSuit)) return;
    const i32 c = ChosenSuit;
    const i32 gap = Part(f, c, 1) - Own(c, 1);
    if (PartnerTopIsWinner(true) && (gap == 1 || gap == -1) && PartExactlyOne(f, c) && OwnHolds(c, 2) &&
        !PartnerEntryOutsideSuit(false) && FindSuitToCash(c) > 0 && ChooseLowestCd()) {
        Done = true;
        return;
    }
    DecideHeldTopOf(c, Done);
}

// No card of CurSuit out (or one under the leader's master) and no
// second winner beside the leader's master.
void SuitAllOursGroup(bool& Done, F& f)
{
    if (DummyTopCdPlayed || !CurSuitHeld()) return;
    const i32 n = PlayedPlusSideLen();
    if (!(n == 13 || (n == 12 && HasMasterCard())) || MasterPlusOtherWinner()) return;

    // A suit to cash, or a singleton ace outside the suit.
    if (ChooseCashingSuit(false) || FindSingletonAce(true)) {
        DecideHeldTop(Done);
        return;
    }
    // One suit left, partner's winner over a lower second card, at most
    // one card out, and its length makes the contract.
    if (HoldsOnlyOneSuit() && PartnerTopIsWinner(true) && Part(f, ChosenSuit, 2) < Own(ChosenSuit, 1) &&
        SideSuitLenOf(ChosenSuit) + PlayedCountChosen() >= 12 &&
        MakesContractWith(f.IsDecl ? BidSeatChosenSuitLen() : DummyChosenSuitLen())) {
        DecideHeldTop(Done);
        return;
    }
    // Partner's short holding tops the suit under the leader's top card:
    // low or top from the long hand.
    if (!PartHolds(f, CurSuit, 3) && OwnHolds(CurSuit, 3) && PartnerTopIsWinner(false) &&
        Part(f, CurSuit, 2) < Own(CurSuit, 1) && LowOrTopInCurSuit(Done))
        return;
    // At three notrump, early, the leader's own marked plan suit beside
    // a safety plan in another suit: low in the plan suit.
    if (f.Played <= 7 && ContractLevelChar() == '3' && SafePlayPlan.Suit != 0 && LeadPlan.DeclSuit > 0 &&
        LeadPlan.DeclSuit != SafePlayPlan.Suit && LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclMark) {
        DecideLowestOf(LeadPlan.DeclSuit, Done);
        return;
    }
    // The top card of the last trick's suit; with partner the longer
    // hand of a suit all the side's, its lead is planned.
    if (PartnerAtLeastAsLongBelowTop()) return;
    DecideHeldTopOf(f.LastLedSuit, Done);
    if (OwnHolds(CurSuit, 2) && PartnerTopIsWinner(true) && PlayedPlusSideLen() == 13 && PartnerLongerInSuit())
        PlanLeadF = true;
}

// The sure winners with partner's entries make the contract: a suit
// only the leader holds, with no entry to partner.
void CashSuitOursAlone(bool& Done, F&)
{
    if (DummyTopCdPlayed || !CashWinnersForContract(true, 0) || !FindSuitOursAloneNoEntry()) return;
    DecideHeldTop(Done);
}

// As the rule before, with a singleton winner to cash.
void CashSingletonWinner(bool& Done, F&)
{
    if (DummyTopCdPlayed || !CashWinnersForContract(true, 0) || !FindSingletonWinnerToCash()) return;
    DecideHeldTop(Done);
}

// The sure winners make the contract and the leader holds the
// first master suit.
void CashMasterSuitGroup(bool& Done, F& f)
{
    if (DummyTopCdPlayed || !CashWinnersForContract(true, 0) || !OwnHolds(ChosenSuit)) return;

    // The last trick's suit is the side's long suit headed by the jack
    // or higher, three top honours dealt: cash the master suit and plan the
    // lead.
    if (OwnHolds(CurSuit, 2) && Own(CurSuit, 1) >= kJack && IsCurSuitSideLong() && SideDealtTopHonours(CurSuit, false)) {
        DecideHeldTop(Done);
        PlanLeadF = true;
        return;
    }
    // The leader won the last trick in the plan suit that partner
    // tops with the ace: the leader's honour goes first.
    for (const TWinnerMemoRec* m : {&WinnerMemo, &PrevWinnerMemo}) {
        const i32 s = m->Suit;
        if (m->Seat != CurSeat || !IsSuit(s) || Own(s, 1) < kJack || PlanSuits[0] != s || Part(f, s, 1) != kAce) continue;
        DecideHeldTopOf(s, Done);
        PlanLeadF = true;
        return;
    }
    // One trick more makes the contract and the leader holds the master.
    if (MakesContractWith(1) && HasMasterIn(ChosenSuit)) {
        DecideHeldTop(Done);
        return;
    }
    // Another suit to cash and no entry to partner outside the master
    // suit.
    const i32 s = FindSuitToCash(ChosenSuit);
    if (s > 0 && !HasEntrySuitOutside(true)) {
        DecideHeldTopOf(s, Done);
        return;
    }
    // Low in the master suit.
    DecideLowestCard(Done);
}

// Early, a long suit of the side that runs to the contract.
void RunningSuitGroup(bool& Done, F& f)
{
    if (f.Played >= 5 || !FindRunningSuitForContract()) return;
    const i32 run = ChosenSuit;

    // At trick 3 the leader's marked plan in another suit, partner's
    // queen second there: low or top in the plan suit.
    if (f.Played == 2 && LeadPlan.DeclSuit > 0 && LeadPlan.DeclSuit != run && LeadPlan.DeclSeat == CurSeat &&
        LeadPlan.DeclMark && Part(f, LeadPlan.DeclSuit, 2) == kQueen) {
        CurSuit = LeadPlan.DeclSuit;
        LowOrTopInCurSuit(Done);
        return;
    }
    // Partner the longer hand over the missing master: first cash a suit
    // partner is void in.
    if (!HasMasterIn(run) && PartnerLongerInSuitOf(run)) {
        const i32 s = FindSuitToCash(run);
        if (s > 0 && !PartHolds(f, s)) {
            DecideHeldTopOf(s, Done);
            return;
        }
    }
    // Plan the running suit and go on with the later lead rules.
    PlanActiveF = true;
    PlanSuits[0] = run;
    LaterLeadRules(Done);
}

// After any opposing bid, the seven from the leader's long holding of a
// nine-card fit missing the jack: the finesse plan.
void NineFitJackOut(bool& Done, F& f)
{
    if (Done) return;
    OppFirstBid(f.OppFirst);
    const WideChar st = f.OppFirst.Strain;
    const bool called = st == 'c' || st == 'd' || st == 'h' || st == 's' || st == 't' || st == 'p';
    if (called && FindNineFitJackOutSuit()) Done = true;
}

// The left-hand opponent led a king, the declarer held up three times
// and the suit was led again at trick 2: the leader's second card of it.
void SecondCardAfterKingLead(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (DummyTopCdPlayed || SecondHandCount != 3 || !IsSuit(o) || LhoLetter() != OpeningLd.Leader ||
        OpeningLd.Rank != kKing)
        return;
    if (DealtRankOf(o, 4) == 0 || PartHolds(f, o) || PlayedRankOf(o, 8) == 0 || !OwnHolds(o, 2)) return;
    if (AllTricks.Tricks[2][1].Suit != o) return;
    DecideHeldSlot(o, 2, Done);
}

using Rule = void (*)(bool&, F&);

// The rules after the first, in their order; each is tried while nothing
// is decided.
constexpr Rule kLaterRules[] = {
    LowToPartnerAtTheEnd, ReachPartnersPlanSuit, TenFromEightCardFit, LowTowardQueenTen,
    ReachPartnerForFitFinesse, TopOfFitBelowPartnersHonour, LastLedSuitGroup, CashForContract,
    SuitAllOursGroup, CashSuitOursAlone, CashSingletonWinner, CashMasterSuitGroup,
    RunningSuitGroup, NineFitJackOut, SecondCardAfterKingLead,
};

} // namespace

void NTInit2OpeningRules(bool& Done, TNTInit2Frame& f)
{
    if (SevenCardSuitFinesseThroughEntry(Done, f)) return;
    for (const Rule rule : kLaterRules) {
        if (Done) return;
        rule(Done, f);
    }
}

} // namespace kestrix
