// The last closing rules of the declaring side's first notrump lead
// cascade. With no live plan in a suit the leader holds, a suit marked long
// for the side whose ace the opponents still hold: knock the ace out,
// finesse, reach partner or cash, then a cashing step toward partner's void.
// Then two late checks: a king-second five-card suit the contract needs, and
// a slam's A-K-J suit when one more trick would beat it.
#include "core/auction_position.h"
#include "core/doubler.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/find_king_second_five_card_suit.h"
#include "play/notrump/find_two_marked_fit_suits.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_init2_plan_continuation.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace plan_terms;

// Steps a to k of the ace-suit rule, once a marked suit other than the
// ace suit is preferred (ChosenSuit). True when the cascade ends.
bool LeadTowardAceSuitOrPartner(bool& Done, F& f, i32 aceSuit)
{
    const i32 dl = DummyShape.LongSuit;
    bool toD = false;
    // a. Dummy's own six-card long suit of three honours, nothing else to
    // cash: planned, its top card (the later steps then lead the same card).
    const i32 c0 = ChosenSuit;
    if (LeaderIsDummy(f) && c0 == dl && OwnHolds(c0, 6) && Own(c0, 3) >= kJack && !PartHolds(f, c0) &&
        FindSuitToCash(c0) == 0) {
        CurSuit = c0;
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
        LeadTop(Done);
        toD = true;
    }
    // b. The side longer in the ace suit: it is planned unless partner is
    // as long there or the left-hand opponent bid it first.
    if (!toD && SideSuitLenOf(aceSuit) > SideSuitLenOf(ChosenSuit)) {
        CurSuit = aceSuit;
        if (!PartnerSameLenInSuit() && !(OppFirstBidByLHO() && OppFirstBidSuit() == aceSuit && aceSuit != ChosenSuit)) {
            PlanSuits[0] = aceSuit;
            PlanActiveF = true;
            toD = true;
        }
    }
    // c.
    if (!toD) CurSuit = ChosenSuit;
    // d. Honours in both hands of equal length: low to partner's entry,
    // recorded as the leader's plan.
    bool toF = false;
    if (Own(CurSuit, 2) >= kJack && Part(f, CurSuit, 1) >= kJack && PartnerSameLenInSuit() && FindPartnerEntry(true) &&
        ChosenSuit != OpeningLd.Suit && ChooseLowestCd()) {
        Done = true;
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
        PlanSuits[0] = ChosenSuit;
        CurSuit = ChosenSuit;
        toF = true;
    }
    // e. At trick 2 declarer's dealt honour-third in dummy's long suit,
    // partner void in the suit just led: the lowest card of it, the entry
    // suit kept.
    const i32 l = f.LastLedSuit;
    const i32 cs = CurSuit;
    if (!toF && f.Played == 1 && Level() < '6' && f.IsDecl && IsSuit(cs) && cs == dl && PartHolds(f, cs, 5) &&
        !PartHolds(f, l) && cs != l && DealtRankOf(cs, 2) >= kJack && DealtCountOf(cs) == 3 &&
        DealtRankOf(cs, 3) < kNine && Part(f, cs, 1) >= kJack && OwnHolds(cs)) {
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
        PlanSuits[0] = ChosenSuit;
        KeepSuit = ChosenSuit;
        DecideHeldSlot(cs, BidSeatCurSuitLen(), Done);
        return true;
    }
    // f.
    ChosenSuit = CurSuit;
    const i32 c = ChosenSuit;
    // g. The dealt K-J-x under partner's queen-fifth: low, and the suit is
    // remembered for the side.
    if (PlayedNone(c) && DealtCountOf(c) == 3 && DealtRankOf(c, 1) == kKing && DealtRankOf(c, 2) == kJack &&
        DealtRankOf(c, 3) < kTen && Part(f, c, 1) == kQueen && PartHolds(f, c, 5) && Part(f, c, 2) < kTen &&
        ChooseLowestCd()) {
        Done = true;
        CurSuit = ChosenSuit;
        RememberSuitForSide();
        SuitMemo = CurSuit;
        return false;
    }
    // h. Partner no longer, with an honour: step i; else the leader's
    // honour goes to step k.
    bool toK = false;
    if (!((PartnerShorterInSuit() || PartnerSameLenInSuit()) && Part(f, c, 1) >= kJack) && Own(c, 1) >= kJack) toK = true;
    if (!toK) {
        // i. After the right-hand opponent's bid and the redouble of the
        // seat to act, partner's honour-third: low to partner's entry, the
        // ace suit marked as partner's plan.
        if (PlayedNone(c) && Doubler == BidLetter && OppFirstBidByRHO() && DealtRankOf(c, 1) >= kJack &&
            PartHolds(f, c, 3) && !PartHolds(f, c, 4) && Part(f, c, 2) >= kJack && FindPartnerEntry(true) &&
            ChooseLowestCd()) {
            Done = true;
            SetDeclarerLeadPlan(f.Partner, aceSuit, true);
            PlanSuits[0] = aceSuit;
            return false;
        }
        // j. The leader's short holding under partner's longer equal
        // honours goes on top; otherwise low.
        const i32 j = ChosenSuit;
        if (!(!OwnHolds(j, 3) && PartnerLongerInSuit() && AreRanksEquivalentIn(Part(f, j, 1), Part(f, j, 3), j) &&
              AreRanksEquivalentIn(Part(f, j, 3), Own(j, 1), j))) {
            LeadLowest(Done);
            return false;
        }
    }
    // k.
    LeadTop(Done);
    return false;
}

// The first part of the ace-suit rule. True when the cascade ends.
bool AceSuitFirstPart(bool& Done, F& f)
{
    if (!FindMarkedSuitOppsHoldRank(kAce)) return false;
    const i32 aceSuit = ChosenSuit;
    f.OursSuit = aceSuit;
    // 1. A finesse toward partner makes the contract with one trick more.
    if (AdvancedLevel() && MakesContractWith(1) && FindFinesseTowardPartner(false)) LeadCdInSuitRules(Done);
    if (Done) return false;
    // 2. The side's bid honour suit, the leader's A-x opposite partner's
    // honour-x, with two tricks to spare: low.
    const i32 b = f.BidHonSuit;
    if (TrickMargin > 1 && IsSuit(b) && Own(b, 1) == kAce && OwnHolds(b, 2) && Part(f, b, 1) >= kJack && PartHolds(f, b, 2)) {
        ChosenSuit = b;
        LeadLowest(Done);
        return false;
    }
    // 3. A marked suit whose king is out under partner's short ace, an
    // entry outside: planned, low or top toward the ace.
    if (PreferMarkedSuitOppsHoldRank(kKing)) {
        const i32 c = ChosenSuit;
        if (Part(f, c, 1) == kAce && !PartHolds(f, c, 4) && Own(c, 1) < kJack && OwnHolds(c, 2) && PlayedNone(c) &&
            HasEntrySuitOutside(false)) {
            CurSuit = c;
            PlanSuits[0] = CurSuit;
            PlanActiveF = true;
            LowOrTopInCurSuit(Done);
            return false;
        }
    }
    // 4. Dummy's long suit with at most one card out, partner void and an
    // entry back: low.
    const i32 c4 = ChosenSuit;
    if (LeaderIsDummy(f) && IsSuit(c4) && c4 == DummyShape.LongSuit && SideSuitLenOf(c4) + PlayedCountOf(c4) >= 12 &&
        OwnHolds(c4, 2) && !PartHolds(f, c4) && HasEntrySuitOutside(true) && !OppsDefeatWith(1, false) &&
        ChooseLowestCd()) {
        Done = true;
        return false;
    }
    // 5. At trick 2 without a trick to spare, declarer's fresh marked
    // seven-card fit beside partner's K-fourth suit of the side's ace and
    // king: the top card, partner to lead it next.
    i32 seven = 0;
    if (AdvancedLevel() && TrickMargin == 0 && IsSuit(b) && f.Played == 1 && !FindAKQSuit() && f.IsDecl &&
        DummyShape.LongSuit == 0 && FindTwoMarkedFitSuits(seven) && PlayedNone(seven) && FindLongestSuitSideAKNoQ()) {
        const i32 c = ChosenSuit;
        if (c != seven && PlayedNone(c) && Part(f, c, 2) == kKing && PartHolds(f, c, 4) && !OwnHolds(c, 3) &&
            Own(c, 1) < kJack) {
            LeadTop(Done);
            FollowUpLead = TFollowUpLeadRec{c, f.Partner};
            PlanLeadF = true;
            return false;
        }
    }
    // 6. A fresh marked seven-card fit beside an eight-card one: planned,
    // low or top.
    if (FindTwoMarkedFitSuits(seven) && PlayedNone(seven)) {
        CurSuit = seven;
        PlanSuits[0] = seven;
        LowOrTopInCurSuit(Done);
        return false;
    }
    // 7. A marked eight-card suit whose king is out, partner's ace over the
    // leader's short queen: planned, the queen.
    if (FindMarkedSuitOppsHoldRank(kKing)) {
        const i32 c = ChosenSuit;
        if (Part(f, c, 1) == kAce && !OwnHolds(c, 3) && Own(c, 1) == kQueen && PlayedNone(c) && SideSuitLenOf(c) >= 8 &&
            !OppsDefeatWith(1, false) && HasEntrySuitOutside(true)) {
            CurSuit = c;
            PlanSuits[0] = CurSuit;
            PlanActiveF = true;
            LeadTop(Done);
            return false;
        }
    }
    // 8.
    if (!PreferMarkedSuitOppsHoldRank(kAce) || ChosenSuit == aceSuit) return false;
    return LeadTowardAceSuitOrPartner(Done, f, aceSuit);
}

// The second part: no plan, a void of the side's beside partner's master,
// a suit all the side's to cash and no ace in the leader's hand.
void CashTowardPartnersVoid(bool& Done, F& f)
{
    if (Done || Plan() != 0) return;
    if (!HasVoidInCountedHands() || !HasVoidSuitPartnerMaster() || !FindSuitAllOursToCash() || !HoldsNoAce() ||
        FindOwnWinningTopSuit(false))
        return;
    const i32 c = ChosenSuit;
    const i32 pt = Part(f, c, 1);
    // Low from the longer hand when the tops touch partner's, partner
    // short, and no other suit to cash.
    const auto lowFromLongHand = [&]() {
        if (!PartHolds(f, c, 2) && OwnHolds(c, 2) && !ChooseCashingSuit(false) && ChooseLowestCd()) {
            Done = true;
            return true;
        }
        return false;
    };
    if ((Own(c, 1) == pt + 1 || Own(c, 1) == pt - 1 || Own(c, 2) == pt - 1) && lowFromLongHand()) return;
    if (Own(c, 1) == Own(c, 2) + 1 && (Own(c, 2) == pt - 1 || Own(c, 2) == pt + 1) && lowFromLongHand()) return;
    if (!(AdvancedLevel() && LeadPlan.DeclSeat == CurSeat)) LeadTop(Done);
}

// No live plan in a suit the leader holds: the ace-suit rule's two parts.
void AceSuitRule(bool& Done, F& f)
{
    if (Done || (Plan() != 0 && OwnHolds(Plan()))) return;
    if (AceSuitFirstPart(Done, f)) {
        f.Ended = true;
        return;
    }
    CashTowardPartnersVoid(Done, f);
}

// Below a slam, seven more tricks make the contract: the top card of a
// king-second five-card suit, the leader's after the right-hand
// opponent's bid or partner's after the left-hand opponent's.
void KingSecondFiveCardSuit(bool& Done, F&)
{
    if (Done || Level() >= '6' || !MakesContractWith(7)) return;
    if ((OppFirstBidByRHO() && FindKingSecondFiveCardSuit(false)) || (OppFirstBidByLHO() && FindKingSecondFiveCardSuit(true)))
        LeadTop(Done);
}

// In a slam with a trick to spare, no plan and no winner memo, one trick
// more beating it: the top card of an A-K-J suit.
void SlamAceKingJackSuit(bool& Done, F&)
{
    const i32 d = LeadPlan.DeclSuit;
    if (Done || Level() < '6' || TrickMargin <= 0 || !IsSuit(d) || PlayedCountOf(d) >= 5 || Plan() != 0) return;
    if (WinnerMemo.Suit != 0 || !OppsDefeatWith(1, false) || !FindAKJTripleSuit()) return;
    LeadTop(Done);
}

} // namespace

void NTInit2LastRules(bool& Done, TNTInit2Frame& f)
{
    AceSuitRule(Done, f);
    if (f.Ended) return;
    KingSecondFiveCardSuit(Done, f);
    SlamAceKingJackSuit(Done, f);
}

} // namespace kestrix
