// The defenders' notrump leads that read the early tricks: note dummy's long
// suit when it cannot be won, switch when partner is out of the last
// trick's suit, run the opening suit back, and set up the suit under
// dummy's singleton; switch when partner is out of CurSuit, and lead the
// long suit late in the play.
#include "core/bid_evaluators.h"

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/move_to_dummy_singleton_suit.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_defence_tests.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;

using ntdef::Dum;
bool LedFirstMyself() { return OpeningLd.Leader == SeatToLetter(CurSeat); }
bool DummyVoid(const F& f, i32 s) { return IsSuit(s) && !HoldsAtLeast(f.Dummy, s, 1); }

// Dummy's long suit runs whatever the defenders do: noted as a suit to
// avoid (no decision).
bool AvoidDummysRunningSuit(bool& Done, F& f)
{
    const i32 l = DummyShape.LongSuit;
    if (Done || !IsSuit(l) || AvoidSuit == l || !HoldsAtLeast(f.Dummy, l, 3) || DummyStartSuitLenOf(l) < 6) return false;
    if (OwnHeld(l) + HeldCount(f.Dummy, l) + PlayedCountChecked(l) != 13 || !DummyWinnerOutside(l)) return false;
    AvoidSuit = l;
    return false;
}

// Partner is out of the leader's long suit that dummy still holds: keep
// on with CurSuit with an ace for an entry.
bool ContinueWithAnAceBeside(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || CurSuit == AvoidSuit || !IsSuit(p) || !PartnerVoidIn(p) || PlayedCountChecked(p) < 7 || !HoldsAtLeast(f.Dummy, p, 1))
        return false;
    if (CountAces() < 1 || DealtCountOf(p) < 6 || !IsSuit(CurSuit) || HasMasterCard()) return false;
    return LowOrTopInCurSuit(Done);
}

// Partner out, dummy's bare honour under the leader's top in the leader's
// five-card suit with the declaring side strong: drive it out, and mark it.
bool DriveDummysBareHonour(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || !IsSuit(p) || !PartnerVoidIn(p) || PlayedCountChecked(p) >= 9 || !HoldsExactly(f.Dummy, p, 1) || Dum(f, p) < kJack)
        return false;
    if (OwnRank(p, 1) <= Dum(f, p) || DealtCountOf(p) < 5 || HCP + DummyShape.HCP < 23 || !IsSuit(CurSuit)) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    MarkChosenSuitForSeat();
    return true;
}

// The ace of a suit dummy is out of, with the ten or better fourth.
bool AceOfSuitDummyIsOutOf(bool& Done, F& f)
{
    if (Done) return false;
    if (FindSuitCountedHandVoid() && OwnRank(CurSuit, 1) == kAce && OwnRank(CurSuit, 4) >= kTen && ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    CurSuit = f.PrevSuit;
    return false;
}

// Partner led the side's bid suit and the leader can run it from the top.
bool RunTheOpeningSuitBack(bool& Done, F& f)
{
    if (Done || !OpeningSuitReturnRuns(f.SideFirst.By, f.Partner, f.Dummy)) return false;
    return DecideHeldSlot(OpeningLd.Suit, 1, Done);
}

// Partner out of the last trick's suit: a low card of a short major
// against dummy's weakness.
bool ShortMajorPartnerOut(bool& Done, F& f)
{
    if (Done || !IsSuit(f.PrevSuit) || !PartnerVoidIn(f.PrevSuit)) return false;
    const i32 was = ChosenSuit;
    if (FindShortMajorVsWeakDummy() && DecideLowestIn(ChosenSuit, Done)) return true;
    ChosenSuit = was;
    CurSuit = f.PrevSuit;
    return false;
}

// CurSuit nearly all gone, dummy's last card there alone, one more round
// sets the leader's suit up.
bool SetUpUnderDummysSingleton(const F& f)
{
    const i32 cs = CurSuit;
    return f.CardsPlayed < 4 && IsSuit(cs) && PlayedCountChecked(cs) >= 8 && HoldsExactly(f.Dummy, cs, 1) && OwnHoldsAtLeast(cs, 3) &&
           CanEstablishSuit() && PlayedCountChecked(cs) + OwnHeld(cs) + 1 == 12;
}

// First a suit of dummy's nine-high where the leader's top is no master,
// while dummy's masters lie in its long suit.
bool SwitchWhileSuitSetsUp(bool& Done, F& f)
{
    if (Done || !SetUpUnderDummysSingleton(f)) return false;
    const i32 cs = CurSuit, was = ChosenSuit;
    if (FindMasterCardSuit()) {
        ChosenSuit = was;
        CurSuit = cs;
        return false;
    }
    if (FindDummyLowSuit(cs)) {
        const i32 found = ChosenSuit;
        if (found != f.PrevSuit && !HasMasterIn(found) && IsSuit(DummyShape.LongSuit) &&
            FindDummyMasterSuit(cs) == DummyShape.LongSuit && DecideHeldSlot(found, 1, Done))
            return true;
    }
    ChosenSuit = was;
    CurSuit = cs;
    return false;
}

// Otherwise the second card of the suit itself.
bool SecondCardToSetUp(bool& Done, F& f)
{
    if (Done || !SetUpUnderDummysSingleton(f)) return false;
    const i32 cs = CurSuit, was = ChosenSuit;
    if (FindMasterCardSuit()) {
        ChosenSuit = was;
        CurSuit = cs;
        return false;
    }
    return DecideHeldSlot(cs, 2, Done);
}

// Partner led first; the leader led its own four-card suit at trick 2 and
// its second honour has dropped the second-highest card: a low one again.
bool OwnSuitAgainLow(bool& Done, F& f)
{
    const i32 os = OwnSuitSlot();
    const i32 o = OpeningLd.Suit;
    if (Done || !PartnerLedFirst() || !IsSuit(os) || os == o || ContractLevelChar() != '3' || HCP + DummyShape.HCP < 20)
        return false;
    if (OwnRank(os, 1) <= Dum(f, os) || DealtCountOf(os) != 4 || PlayedCountChecked(os) >= 5) return false;
    if (PlayedRankOf(os, 2) != DealtRankOf(os, 2) || DealtRankOf(os, 2) < kTen) return false;
    const TCardRec& led2 = AllTricks.Tricks[2][1];
    if (led2.Seat != CurSeat || led2.Suit != os || OppFirstBidSuit() >= 1) return false;
    return DecideHeldSlot(os, OwnHeld(os), Done);
}

// Partner is out of CurSuit and dummy too: its lowest card when the
// leader's other suit, held against dummy, still guards it.
bool LowWhereOtherSuitGuards(bool& Done, F& f)
{
    const i32 cs = CurSuit;
    if (Done || !IsSuit(cs) || !PartnerOutOfCurSuit() || !CurSuitUnmarkedForSide() || !DummyVoid(f, cs) ||
        OppsOutOfSuit(false) || HasMasterCard())
        return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    for (const i32 x : {a, b}) {
        if (x == cs || !HoldsAtLeast(f.Dummy, x, 1) || OwnRank(x, 1) < kJack) continue;
        if (CurSeatSuitLenOf(x) >= DummySuitLenOf(x)) return DecideHeldSlot(cs, OwnHeld(cs), Done);
    }
    return false;
}

// Partner out of CurSuit: a switch, the card chosen by what dummy and the
// leader hold in the new suit.
bool SwitchPartnerOut(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    const i32 o = OpeningLd.Suit;
    if (Done || !IsSuit(CurSuit) || !PartnerOutOfCurSuit()) return false;
    {
        const i32 was = ChosenSuit;
        const bool keepOpening = FindSideSuitDummyVoid() && HasMasterIn(ChosenSuit) && ChosenSuit == o && OpeningLd.Rank <= kFive;
        ChosenSuit = was;
        if (keepOpening) return false;
    }
    if (!CurSuitUnmarkedForSide()) return false;
    const i32 was = ChosenSuit;
    if (!ChooseSwitchSuit()) {
        ChosenSuit = was;
        return false;
    }
    const i32 cs = CurSuit = ChosenSuit;
    const i32 played = PlayedCountChecked(cs);
    const bool dummyLowSecond = Dum(f, cs, 2) < kJack;
    if (Dum(f, cs) >= kJack && OwnRank(cs, 1) == kAce && OwnRank(cs, 2) != kKing && OwnRank(cs, 2) > Dum(f, cs) &&
        OwnHoldsAtLeast(cs, 4) && OwnRank(cs, 4) >= kNine && played < 4)
        return DecideHeldSlot(cs, 2, Done);
    if (dummyLowSecond && OwnRank(cs, 2) >= kQueen && played < 4 && DecideHeldSlot(cs, 1, Done)) {
        LeadPlan.DefSuit = cs;
        LeadPlan.DefSeat = CurSeat;
        return true;
    }
    if (dummyLowSecond && OwnRank(cs, 2) < kJack && played == 0 && DealtCountOf(cs) == 3 &&
        (DealtRankOf(cs, 1) == kJack || DealtRankOf(cs, 1) == kQueen) && (DefeatsContractWith(3) || DefeatsContractWith(4)))
        return DecideHeldSlot(cs, 1, Done);
    if (dummyLowSecond && played < 4 && DecideLowestIn(cs, Done)) return true;
    if (IsMajorSuit(cs) && f.CardsPlayed >= 8 && !HoldsAtLeast(f.Dummy, cs, 2) && SecondBecomesMasterAfterTop() && played >= 4)
        return DecideHeldSlot(cs, 1, Done);
    if (IsMajorSuit(cs) && !HoldsAtLeast(f.Dummy, cs, 2) && OwnHoldsAtLeast(cs, 2) && OwnRank(cs, 1) >= kQueen && !HasMasterCard() &&
        played < 8 && DecideLowestIn(cs, Done))
        return true;
    if (HasMasterCard() && (played + OwnHeld(cs) == 12 || (played + OwnHeld(cs) == 11 && SecondBecomesMasterAfterTop())))
        return DecideHeldSlot(cs, 1, Done);
    if (!HoldsAtLeast(f.Dummy, cs, 2) && played >= 4 && played <= 7 && Dum(f, cs) < OwnRank(cs, 2) && OwnRank(cs, 1) >= kJack &&
        !HasMasterCard() && PlayedRankOf(cs, 2) >= kJack) {
        const i32 chosen = ChosenSuit;
        if (FindSuitToCash(cs) != 0 && DecideLowestIn(cs, Done)) return true;
        ChosenSuit = chosen;
        CurSuit = cs;
    }
    const i32 ps = f.PartnerSuit;
    if (ContractLevelChar() == '3' && IsSuit(ps) && OwnHoldsAtLeast(ps, 1) && !HasMasterIn(ps) && PlayedCountChecked(ps) < 4)
        return DecideHeldSlot(ps, OwnHeld(ps), Done);
    CurSuit = p;
    return false;
}

// Early, at the Advanced level, a low card of an ace-doubleton suit under
// the left-hand opponent's dummy holding, while dummy is out of no suit.
bool LowFromAceDoubleton(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || f.CardsPlayed >= 5 || DefeatsContractWith(1)) return false;
    const i32 was = ChosenSuit;
    const i32 cs = CurSuit;
    if (FindAxSuitVsLhoDummy()) {
        const i32 found = ChosenSuit;
        bool dummyOut = false;
        {
            CursorScope keep(CurSuit);
            dummyOut = FindSuitCountedHandVoid();
        }
        if (!dummyOut && DecideLowestIn(found, Done)) return true;
    }
    ChosenSuit = was;
    CurSuit = cs;
    return false;
}

// Late, the leader's long suit topped by the card below the master and
// dummy out of it, one round from the end of the suit: the second card.
bool SecondOfLongSuitBelowMaster(bool& Done, F& f)
{
    if (Done || f.CardsPlayed < 6 || !IsSuit(f.LongSuit)) return false;
    const i32 was = ChosenSuit;
    if (LongSuitTopSecondBest()) {
        const i32 s = ChosenSuit;
        if (DummyVoid(f, s) && OwnHoldsAtLeast(s, 2) && PlayedCountChecked(s) + OwnHeld(s) == 11) return DecideHeldSlot(s, 2, Done);
    }
    ChosenSuit = was;
    return false;
}

// The same long suit low when partner has no suit of its own to return;
// its top card instead when the suit can be set up.
bool LowInLongSuitBelowMaster(bool& Done, F& f)
{
    if (Done || f.CardsPlayed < 6) return false;
    const i32 was = ChosenSuit;
    const i32 cs = CurSuit;
    if (LongSuitTopSecondBest()) {
        const i32 s = ChosenSuit;
        const i32 ps = f.PartnerSuit;
        if (DummyVoid(f, s) && (ps == 0 || !OwnHoldsAtLeast(ps, 1) || PartnerShowedOut(s)) && DecideLowestIn(s, Done)) {
            if (CanEstablishSuit()) ChosenCardIdx = 1;
            return true;
        }
    }
    ChosenSuit = was;
    CurSuit = cs;
    return false;
}

// A low contract, declarer a passed hand opposite the opener: the top of a
// king-doubleton over dummy's low cards, and the plan marked on it.
bool KingDoubletonVsPassedDeclarer(bool& Done, F& f)
{
    if (Done || ContractLevelChar() >= '3' || !OppFirstBidByLHO() || f.DeclLetter != RhoLetter() || !RhoIsPassedHand()) return false;
    if (OppsPointsShown() - LhoPointsShown() < 9) return false;
    const i32 was = ChosenSuit;
    if (!FindKxSuitDummyLow() || !DecideHeldSlot(ChosenSuit, 1, Done)) {
        ChosenSuit = was;
        return false;
    }
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefMark = true;
    return true;
}

// Late in a part score, the top of the leader's suit over dummy's singleton
// with nothing to cash. CurSuit goes back to the last trick's suit on every
// pass, decided or not.
bool TopOverDummysSingleton(bool& Done, F& f)
{
    bool decided = false;
    if (!Done && f.CardsPlayed >= 10 && !IsGameReached() && MoveToDummySingletonSuit() &&
        OwnRank(CurSuit, 1) > Dum(f, CurSuit)) {
        const i32 was = ChosenSuit;
        if (FindSuitToCash(0) == 0 && ChooseTopCard(true) != 0) {
            Done = true;
            decided = true;
        } else {
            ChosenSuit = was;
        }
    }
    if (!decided) CurSuit = f.PrevSuit;
    return decided;
}

// The last cards of a suit only the leader still holds, dummy out of it.
bool RunSuitOnlyWeHold(bool& Done, F&)
{
    if (Done) return false;
    const i32 was = ChosenSuit;
    if (FindSuitRestMineDummyVoid() && DecideHeldSlot(ChosenSuit, 1, Done)) {
        PlanSuits[1] = ChosenSuit;
        return true;
    }
    ChosenSuit = was;
    return false;
}

// The last trick's suit when its winners defeat the contract.
bool CashPrevSuitToDefeat(bool& Done, F& f)
{
    if (Done || !IsSuit(f.PrevSuit) || !PrevSuitWinnersDefeat() || !DecideHeldSlot(f.PrevSuit, 1, Done)) return false;
    PlanSuits[1] = ChosenSuit;
    return true;
}

// Partner's noted suit, unless a master pair elsewhere comes first: the
// first of its answers that applies. CurSuit goes back to the last trick's
// suit when none decides.
bool ReturnPartnersSuit(bool& Done, F& f)
{
    const i32 ps = f.PartnerSuit;
    const i32 p = f.PrevSuit;
    if (Done || !IsSuit(ps) || !OwnHoldsAtLeast(ps, 1)) return false;
    {
        const i32 was = ChosenSuit;
        const bool pair = FindMasterPairSuitAfterFour();
        ChosenSuit = was;
        if (pair) return false;
    }
    CurSuit = ps;
    if (f.CardsPlayed == 11 && IsSuit(p)) {
        const i32 was = ChosenSuit;
        if (FindDummyLowSuit(0) && ChosenSuit == p && PlayedRankOf(p, 1) >= kKing && PlayedCards[p][1].Seat != f.Partner &&
            PlayedCards[p][1].Seat != CurSeat && OwnRank(p, 1) >= kJack && IsMajorSuit(p) && DecideHeldSlot(p, 1, Done))
            return true;
        ChosenSuit = was;
        CurSuit = ps;
    }
    if (f.CardsPlayed >= 6 && DummyHasMasterCard() && FindDummyMasterSuit(ps) != 0) {
        CurSuit = p;
        return false;
    }
    if (f.CardsPlayed < 3 && OppThreeNTBidder() != 'b' && OwnRank(ps, 2) == kJack && OwnRank(ps, 1) != kAce && Dum(f, ps) >= kQueen)
        return DecideHeldSlot(ps, 2, Done);
    if (f.CardsPlayed < 5 && !DummyHasMasterCard() && OwnRank(ps, 1) >= kJack && OwnRank(ps, 2) < kTen) return DecideHeldSlot(ps, 1, Done);
    if (!PartnerShowedOut(ps) && LowOrTopInCurSuit(Done)) return true;
    if (PartnerShowedOut(ps) && HasMasterCard()) return DecideHeldSlot(ps, 1, Done);
    CurSuit = p;
    return false;
}

// Trick 2, the leader's jack third under a missing ace and dummy low: the
// top card, and the suit becomes the plan.
bool TopOfJackThirdSuit(bool& Done, F& f)
{
    const i32 cs = CurSuit;
    if (Done || !IsSuit(cs) || ContractLevelChar() >= '6' || f.CardsPlayed != 1 || DealtRankOf(cs, 3) != kJack ||
        DealtRankOf(cs, 1) >= kAce || RankPlayedIn(cs, kAce) || DealtCountOf(cs) > 4 || Dum(f, cs) >= kTen)
        return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    PlanSuits[1] = cs;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = cs;
    LeadPlan.DefMark = false;
    return true;
}

// A tenace over dummy's suit: its second card, and the suit noted as the
// leader's own.
bool TenaceOverDummy(bool& Done, F&)
{
    if (Done || !AdvancedLevel()) return false;
    const i32 was = ChosenSuit;
    if (!FindTenaceOverDummySuit() || !DecideHeldSlot(ChosenSuit, 2, Done)) {
        ChosenSuit = was;
        return false;
    }
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    MarkChosenSuitForSeat();
    return true;
}

// A signal in the last trick's suit: partner's or the opening leader's card
// read as standard or reverse signals.
bool SignalLow(i32 r, bool rev) { return rev ? r >= kSeven && r <= kJack : r <= kSix; }

// The leader won the last trick's suit with the card just above its own top
// there: its low card is set first, then the first answer that applies.
bool ReadSignalInPrevSuit(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    const i32 cs = CurSuit;
    if (Done || !IsSuit(p) || !IsSuit(cs)) return false;
    const i32 wasSuit = ChosenSuit;
    const i32 wasIdx = ChosenCardIdx;
    auto undo = [&] {
        ChosenSuit = wasSuit;
        ChosenCardIdx = wasIdx;
        return false;
    };
    if (!FindSuitTopAboveDummy() || ChosenSuit != p) return undo();
    if (OwnRank(cs, 1) == 0 || OwnRank(cs, 1) != LeadCard.Rank - 1) return undo();
    ChosenSuit = p;
    if (ChooseLowestCd() == 0 || !CurSuitUnmarkedForSide()) return undo();
    const bool rev = ReverseSignalsOn();
    const i32 t1 = LastTrick[1].Rank, t3 = LastTrick[3].Rank, t4 = LastTrick[4].Rank;
    if (PlayedCountChecked(cs) < 5 && DealtRankOf(cs, 2) == kQueen && DealtCountOf(cs) >= 5 && Dum(f, cs) <= kNine && t4 <= kFive &&
        t1 == kKing && SignalLow(t3, rev))
        return undo();
    const bool ownOpening = LedFirstMyself();
    const bool kingOpening = ownOpening && OpeningLd.Rank == kKing;
    // The king won trick 1 and dummy's long suit stands ready: switch to a
    // suit whose top beats dummy's short holding.
    if (f.CardsPlayed == 1 && LeadCard.Rank == kKing && ownOpening && DealtRankOf(ChosenSuit, 1) < kAce) {
        const i32 dl = DummyShape.LongSuit;
        if (IsSuit(dl) && DummyStartSuitLenOf(dl) >= 6 && Dum(f, dl, 4) >= kNine && OwnHeld(dl) <= 2 && OwnRank(dl, 1) < kNine) {
            const i32 keepS = ChosenSuit, keepI = ChosenCardIdx;
            if (FindSuitTopAboveShortDummy() && DecideHeldSlot(ChosenSuit, 1, Done)) {
                AvoidSuit = cs;
                return true;
            }
            ChosenSuit = keepS;
            ChosenCardIdx = keepI;
        }
    }
    const bool kq = f.CardsPlayed == 1 && kingOpening && Dum(f, cs) < kJack && DealtRankOf(cs, 2) == kQueen &&
                    DealtCountOf(cs) >= 4;
    // King-queen led: partner's card of trick 1 asks for the suit again.
    if (kq && DealtRankOf(cs, 1) != kAce) {
        const bool tenNineSeven = PlayedRankOf(cs, 2) == kTen && PlayedRankOf(cs, 3) == kNine && OwnRank(cs, 3) == kSeven;
        const bool asks = rev ? t3 <= kFive
                              : t3 >= kSix && ((DealtRankOf(cs, 3) != kJack && !tenNineSeven) || RankPlayedIn(cs, kAce));
        if (asks) {
            const i32 keepS = ChosenSuit, keepI = ChosenCardIdx;
            if (LowOrTopInCurSuit(Done)) return true;
            ChosenSuit = keepS;
            ChosenCardIdx = keepI;
        }
    }
    // Partner discourages and the leader has an ace to come in with: the low
    // card stays chosen, undecided, and the suit is noted to avoid.
    if (kq && OwnRank(cs, 2) < kTen && SignalLow(t3, rev) && CountAces() >= 1) {
        AvoidSuit = cs;
        return false;
    }
    if (AdvancedLevel() && f.CardsPlayed == 2 && ownOpening && OpeningLd.Rank >= kKing && Dum(f, cs) <= kNine &&
        DealtRankOf(cs, 3) == kQueen && DealtRankOf(cs, 4) <= kNine && CountAces() >= 2 && OwnRank(cs, 1) >= kJack &&
        PlayedRankOf(cs, 3) >= kJack && PlayedCountChecked(cs) >= 8) {
        // This answer applies here whether or not the service decides.
        DefCashAceOrReturnLead(Done);
        return Done;
    }
    return DecideHeldSlot(ChosenSuit, 1, Done) || undo();
}

// Trick 3, dummy out of the suit and the ten already gone.
bool LowOrTopWhenTenGone(bool& Done, F& f)
{
    const i32 cs = CurSuit;
    if (Done || f.CardsPlayed != 2 || !IsSuit(cs) || !DummyVoid(f, cs) || PlayedCountChecked(cs) < 8 || OwnHeld(cs) < 3 ||
        PlayedRankOf(cs, 5) != kTen || HasMasterCard())
        return false;
    return LowOrTopInCurSuit(Done);
}

// Trick 3 after partner's discouraging card in another suit: switch low
// into dummy's honours; the queen from ace-queen third, or the leader's
// long suit when it can be cashed.
bool SwitchAfterPartnerDiscourages(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || f.CardsPlayed != 2 || !LedFirstMyself() || f.PrevSuit == o || !SignalLow(LastTrick[1].Rank, ReverseSignalsOn()))
        return false;
    if (HasMasterCard() || PartnerHasBid() || CountAces() >= 3 || CountKings() >= 3) return false;
    const i32 was = ChosenSuit;
    if (!PickSwitchSuitVsDummyHonours() || !DecideLowestIn(ChosenSuit, Done)) {
        ChosenSuit = was;
        return false;
    }
    const i32 s = ChosenSuit;
    if (DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kAce && DealtRankOf(s, 2) == kQueen && HeldCount(f.Dummy, s) <= 3 &&
        Dum(f, s) < kQueen && OwnRank(s, 2) != 0) {
        ChosenCardIdx = 2;
        return true;
    }
    // The leader's longest suit is read by its dealt length here.
    const i32 ls = f.LongSuit;
    if (IsSuit(ls) && o == ls && DealtCountOf(ls) >= 6 && DealtRankOf(ls, 3) >= kTen && OwnRank(ls, 1) != 0) {
        const bool cash = FindSuitToCash(0) != 0;
        ChosenSuit = s;
        if (cash) {
            ChosenSuit = ls;
            ChosenCardIdx = 1;
            PlanSuits[1] = ls;
        }
    }
    return true;
}

// Trick 2, partner's low opening lead: the top of the leader's jack-second
// or jack-third suit, which becomes the plan when the auction left it alone.
bool TopOfJackSecondAfterPartnersLead(bool& Done, F& f)
{
    const i32 cs = CurSuit;
    if (Done || f.CardsPlayed != 1 || !IsSuit(cs) || !PartnerLedFirst() || OpeningLd.Suit != f.PrevSuit || OpeningLd.Rank >= kTen)
        return false;
    if (Dum(f, cs) >= kJack || DealtRankOf(cs, 2) != kJack || DealtRankOf(cs, 1) == kAce || DealtCountOf(cs) > 3) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    if (!IsAuctionSuit(cs)) {
        PlanSuits[1] = cs;
        LeadPlan.DefSuit = cs;
        LeadPlan.DefSeat = CurSeat;
    }
    return true;
}

// A master pair after four rounds: cash it, and it becomes the plan.
bool CashMasterPair(bool& Done, F&)
{
    if (Done) return false;
    const i32 was = ChosenSuit;
    if (!FindMasterPairSuitAfterFour() || !DecideHeldSlot(ChosenSuit, 1, Done)) {
        ChosenSuit = was;
        return false;
    }
    PlanSuits[1] = ChosenSuit;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// A weak leader in a quiet three-level auction: a fresh suit where dummy is
// short and low, the second card from king-jack or ace-ten tops, else the
// lowest.
bool FreshSuitVsWeakDummy(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || HCP >= 13 || SeatIsDummyRho() || !IsBlankCallLetter(SideOvercaller()) || ContractLevelChar() != '3' || !IsSuit(o)) return false;
    const i32 was = ChosenSuit;
    if (!FindDummyLowSuitNotBid()) return false;
    const i32 s = ChosenSuit;
    ChosenSuit = was;
    if (HeldCount(f.Dummy, s) > 2 || OwnHeld(s) != 3 || PlayedCountChecked(s) != 0) return false;
    const i32 dealtO = DealtCountOf(o);
    const bool openingWeak = PlayedCountChecked(o) >= 5 || HeldCount(f.Dummy, o) >= 3 || dealtO >= 5 || dealtO <= 3 || OwnRank(o, 1) < kJack ||
                             Dum(f, o) >= kTen || OpeningLd.Rank >= kEight;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    if (!openingWeak || !IsBlankCallLetter(second.Level)) return false;
    if (o == CurSuit && PlayedCountChecked(o) + OwnHeld(o) >= 11 && DummyVoid(f, o) && HasMasterIn(o)) return false;
    const i32 t1 = DealtRankOf(s, 1), t2 = DealtRankOf(s, 2);
    const i32 k = t1 >= kKing && (t2 == kJack || t2 == kTen) ? 2 : OwnHeld(s);
    if (!DecideHeldSlot(s, k, Done)) return false;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Dummy's two majors bid against a minor opening lead it is short in: back
// to the last trick's major through the later lead rules.
bool BackToTheMajorVsTwoSuiter(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || ContractLevelChar() >= '6' || !IsMajorSuit(p) || OwnHeld(p) < 1) return false;
    // DummyHoldsNSuits leaves ChosenSuit at the last suit dummy holds, and
    // that is the suit read next; a low card set earlier is kept when the
    // rule does not apply.
    const i32 wasSuit = ChosenSuit;
    const bool three = DummyHoldsNSuits(3);
    const i32 c = ChosenSuit;
    ChosenSuit = wasSuit;
    if (!three) return false;
    if (!(c == kClubs || c == kDiamonds) || c != OpeningLd.Suit || HeldCount(f.Dummy, c) > 1 || RankPlayedIn(c, kAce) ||
        OwnRank(c, 1) == kAce)
        return false;
    TCallRec first, third;
    OppFirstBid(first);
    OppThirdBid(third);
    const bool majors = (first.Strain == 'h' && third.Strain == 's') || (first.Strain == 's' && third.Strain == 'h');
    if (!majors || LongestSideLongSuit(false) != c) return false;
    CurSuit = p;
    PlanSuits[1] = p;
    LaterLeadRules(Done);
    return Done;
}

// Tricks 2 and 3: the master of a low opening lead that dummy cannot cover.
bool CashOpeningSuitMaster(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || (f.CardsPlayed != 1 && f.CardsPlayed != 2) || !IsSuit(o) || Dum(f, o) >= kJack || OpeningLd.Rank >= kNine ||
        !HasMasterIn(o) || !DecideHeldSlot(o, 1, Done))
        return false;
    if (OwnHeld(o) >= 2 && DealtCountOf(o) <= 3) {
        LeadPlan.DefSuit = o;
        LeadPlan.DefSeat = CurSeat;
    }
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kRules[] = {
    AvoidDummysRunningSuit,
    ContinueWithAnAceBeside,
    DriveDummysBareHonour,
    AceOfSuitDummyIsOutOf,
    RunTheOpeningSuitBack,
    ShortMajorPartnerOut,
    SwitchWhileSuitSetsUp,
    SecondCardToSetUp,
    OwnSuitAgainLow,
    LowWhereOtherSuitGuards,
    SwitchPartnerOut,
    LowFromAceDoubleton,
    SecondOfLongSuitBelowMaster,
    LowInLongSuitBelowMaster,
    KingDoubletonVsPassedDeclarer,
    TopOverDummysSingleton,
    RunSuitOnlyWeHold,
    CashPrevSuitToDefeat,
    ReturnPartnersSuit,
    TopOfJackThirdSuit,
    TenaceOverDummy,
    ReadSignalInPrevSuit,
    LowOrTopWhenTenGone,
    SwitchAfterPartnerDiscourages,
    TopOfJackSecondAfterPartnersLead,
    CashMasterPair,
    FreshSuitVsWeakDummy,
    BackToTheMajorVsTwoSuiter,
    CashOpeningSuitMaster,
};

} // namespace

void NTDefenceSwitchSignalRules(bool& Done, TNTLeadFrame& f)
{
    for (Rule r : kRules) r(Done, f);
}

} // namespace kestrix
