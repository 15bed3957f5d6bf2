// The defender's second-hand card after the declarer's lead: the void
// defender's first choices, the hand-over of a trick the dummy led, the
// opening rules and the rules for a master card over the dummy's honour.
#include "play/second_hand/defender_second.h"

#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/trick_state.h"
#include "play/second_hand/defence_suit_tests.h"
#include "play/second_hand/dummy_led_defence.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/signal_memory.h"
#include "play/second_hand/suit_pickers.h"

namespace kestrix {

namespace def_second {

Facts F;

i32 Facts::o(i32 k) const { return o(S, k); }
i32 Facts::o(i32 suit, i32 k) const { return IsSuit(suit) ? RankOf(CurSeat, suit, k) : 0; }
i32 Facts::d(i32 k) const { return d(S, k); }
i32 Facts::d(i32 suit, i32 k) const { return IsSuit(suit) ? RankOf(Dummy, suit, k) : 0; }
i32 Facts::b(i32 k) const { return b(S, k); }
i32 Facts::b(i32 suit, i32 k) const { return DealtRankOf(suit, k); }
i32 Facts::l(i32 k) const { return PlayedRankOf(S, k); }
i32 Facts::lt(i32 k) const { return PlayedRankOf(T, k); }
i32 Facts::W() const { return WinningCard.Rank; }
i32 Facts::WS() const { return WinningCard.Suit; }
i32 Facts::Leader() const { return CurrentTrick[1].Seat; }
bool Facts::BelowSlam() const { return ContractLevel() < 6; }
i32 Facts::LS() const { return DummyShape.LongSuit; }
i32 Facts::Count() const { return CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false); }
bool Facts::LedAtTrickOne() const { return OpeningLd.Leader == BidLetter; }

void Top(bool& Done) { PlayTopCardDone(Done); }
void Low(bool& Done) { PlayLowInLedSuit(Done); }

void Slot(bool& Done, i32 k)
{
    CurCardIdx = k;
    Done = true;
    UpdateTrickWinner();
}

namespace {

bool TrumpLed(i32 suit) { return F.T != 0 && suit == F.T; }

// ---- The void defender's first choices ----

// Void in a side suit with two touching trumps that beat the contract:
// ruff with the lower.
bool RuffWithTouchingTopTrumps(bool& Done)
{
    if (Prefs.Basic || F.SIsTrumps() || F.o(1) != 0 || F.NT() || !SingleMasterTrumpNotSetting()) return false;
    if (F.t(1) != F.t(2) + 1) return false;
    if (!((DefeatsContractWith(2) && F.t(3) == 0) || (DefeatsContractWith(3) && F.t(3) != 0))) return false;
    CurSuit = F.T;
    CurCardIdx = BidSeatCurSuitLen();
    Done = true;
    SetWinningCard();
    return true;
}

// A lone master trump that does not beat the contract on its own is kept:
// discard.
bool KeepLoneMasterTrump(bool& Done)
{
    if (Prefs.Basic || F.N >= 8 || F.o(1) != 0 || DefeatsContractWith(1) || F.NT()) return false;
    if (!SingleMasterTrumpNotSetting() || F.t(2) != 0 || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

enum class VoidInTrumps { NotApplied, Return, GoOnWithOpeningRules };

// No trumps left and an opponent winning: a card in the weak dealt suit,
// a count signal in it, or the defenders' suit choice.
VoidInTrumps PlayWithoutTrumps(bool& Done)
{
    if (F.NT() || F.t(1) != 0 || WinningCard.Seat == F.Partner || !FindWeakDealtSuit())
        return VoidInTrumps::NotApplied;
    const bool oneFollowed = F.S == ChosenSuit && SuitLenOfCurSuit() > 0 && SuitLenOfCurSuit() - 1 == BidSeatCurSuitLen();
    if (F.o(1) != 0 && !oneFollowed) return VoidInTrumps::NotApplied;
    if (FindKJSuitOverDummyLong()) return VoidInTrumps::NotApplied;
    if (F.S == ChosenSuit && SuitLenOfCurSuit() - 1 == BidSeatCurSuitLen()) {
        CountSignalInChosenSuit(Done);
    } else if (!Prefs.Basic) {
        DefCashAceOrReturnLead(Done);
        PreferLowInLedSuit(Done);
    } else if (HoldsAtLeast(CurSeat, ChosenSuit, 1)) {
        CurSuit = ChosenSuit;
        CurCardIdx = BidSeatCurSuitLen();
        Done = true;
    }
    if (!Done || HoldsAtLeast(CurSeat, CurSuit, 1)) return VoidInTrumps::Return;
    return VoidInTrumps::GoOnWithOpeningRules;
}

// ---- Opening rules ----

bool LowWhenDummyRuffs(bool& Done)
{
    if (F.NT() || TrumpLed(F.WS()) || F.d(1) != 0 || F.o(2) <= F.W() || F.dt(1) == 0) return false;
    Low(Done);
    return true;
}

bool LowWhenDummyVoidNoRuff(bool& Done)
{
    if (!(F.NT() || F.dt(1) == 0) || F.o(3) != 0 || TrumpLed(F.WS()) || F.d(1) != 0 || F.o(2) <= F.W())
        return false;
    Low(Done);
    return true;
}

bool DummySmallOrDefeats() { return (F.d(1) > 0 && F.d(1) < kQueen) || DefeatsContractWith(1); }

bool SecondOfMasterDoubleton(bool& Done)
{
    if (F.o(3) != 0 || !HasMasterCard() || F.o(2) <= F.d(1) || F.o(2) <= F.W() || !DummySmallOrDefeats()) return false;
    Slot(Done, 2);
    return true;
}

bool TopOfDoubletonOverDummy(bool& Done)
{
    if (F.o(3) != 0 || (TrumpLed(F.WS()) && HasMasterCard())) return false;
    if (F.o(1) <= F.d(1) || F.o(1) <= F.W() || !DummySmallOrDefeats()) return false;
    if (!(!F.NT() || F.S != F.LS() || F.d(3) == 0 || F.d(1) < kJack || F.l(2) < kJack)) return false;
    if (!(IsGameReached() || F.l(6) != 0 || PartnerOutOfCurSuit())) return false;
    Top(Done);
    return true;
}

// Trick two in notrump after partner's queen fell to the king: win and
// switch away from the opening-lead suit, planning the other major.
bool SwitchPlanAtTrickTwo(bool& Done)
{
    const i32 ol = OpeningLd.Suit;
    if (!Prefs.Advanced || !F.NT() || F.N != 1 || !F.LedAtTrickOne() || !HasMasterCard() || F.o(1) <= F.W())
        return false;
    if (!IsSuit(ol) || F.S == ol || OpeningLd.Rank > kFive || F.d(ol, 2) != 0) return false;
    if (LastTrick[3].Rank != kJack || F.b(ol, 1) != kQueen || LeadCard.Rank != kKing || F.d(3) != kJack) return false;
    if (F.S != F.LS()) return false;
    const i32 m = FindDummyMasterSuit(F.S);
    if (m == 0 || m == F.LS()) return false;
    Top(Done);
    AvoidSuit = ol;
    if (ContractLevel() >= 6 || !IsMajorSuit(ol)) return true;
    const i32 x = OtherMajorSuit(ol);
    TCallRec first;
    OppFirstBid(first);
    if (F.o(x, 1) == kAce && F.d(x, 1) < kKing && F.d(x, 2) < kJack && F.d(x, 4) != 0 && F.o(x, 3) != 0 &&
        F.o(x, 4) == 0 && (OppUsedStayman() || first.Strain < 'h')) {
        LeadPlan.DefSuit = x;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = 1;
    }
    return true;
}

// ---- The master over the dummy's queen or better ----

bool KingUnderPlayedAceDucks()
{
    return F.BelowSlam() && !F.SIsTrumps() && F.o(1) != 0 && F.l(8) == 0 && F.Leader() == Auction.DeclarerSeat &&
           LongestCountedSuit() > 0 && LongestCountedSuit() == F.S && F.W() != kAce && F.d(2) >= kJack &&
           F.l(1) == kAce && F.o(1) == kKing && KingDoubletonUnderDummyQueen();
}

bool ShortHonourSwitchOverStrongNotrump()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    return F.NT() && ContractLevel() < 3 && first.By == DummyLetter && second.Strain == 't' &&
           DummyShape.HCP >= 16 && DummyShape.HCP <= 18 && HCP >= 11 && PlanShortHonourSwitch();
}

bool DummyLongSuitNoMaster()
{
    return F.NT() && F.S == F.LS() && F.d(2) >= kJack && !DummyHasMasterCard();
}

bool MajorQxxAgainstMinorAndTwoNotrump()
{
    TCallRec second;
    OppSecondBid(second);
    return F.NT() && ContractLevel() == 3 && OppFirstBidSuit() >= 3 && second.Level == '2' && second.Strain == 't' &&
           HCP + DummyShape.HCP <= 27 && RhoIsPassedHand() && FindQxxMajorVsDummyKxx();
}

bool AceOverKingWithRunningSuit()
{
    if (!(F.NT() || (F.TAA && !F.SIsTrumps())) || F.d(1) != kKing || F.d(2) == 0 || F.o(1) != kAce) return false;
    if (!FindSideSuitDummyVoid()) return false;
    const i32 len = BidSeatChosenSuitLen();
    return PlayedCountOf(ChosenSuit) + len == 13 && DefeatsContractWith(len + 1);
}

// A-x behind the dummy's K-x: the small card, or the ace to unblock when
// the dummy's long suit is set to run.
bool AceSecondBehindDummyKing(bool& Done)
{
    if (!(F.NT() || F.TAA) || F.d(1) != kKing || F.d(2) == 0 || F.o(1) != kAce) return false;
    if (F.o(2) <= F.d(2) || F.o(2) <= F.W()) return false;
    const i32 ls = F.LS();
    const bool unblock = ls > 0 && F.d(ls, 4) != 0 && PlayedCountOf(ls) >= 8 && ls != F.S &&
                         AreRanksEquivalentWithDummy(F.o(1), F.d(1)) && FindDummyMasterSuit(F.S) == ls;
    Slot(Done, unblock ? 1 : 2);
    AvoidSuit = F.S;
    return true;
}

bool AceDucksUnderDummyQueen()
{
    return F.o(1) == kAce && F.o(2) > 0 && F.o(2) < kKing && (F.NT() || F.TAA) && !F.SIsTrumps() &&
           !OppOutOfCurSuit() && F.Leader() != F.Dummy && F.S == F.LS() && F.d(1) == kQueen && F.d(3) >= kNine &&
           F.l(1) >= kNine && F.l(1) < kKing && !DefeatsContractWith(1);
}

bool SuitNearlyAllSeen()
{
    if (F.o(1) == 0 || F.SIsTrumps()) return false;
    const i32 n = F.Count();
    return (n >= 11 || (PartnerSignalledHigh() && n >= 10)) && (!OppOutOfCurSuit() || F.TAA);
}

bool LongHandKingSecond()
{
    const i32 m = LongestSuit();
    return F.NT() && m > 0 && LongestSuitLen() >= 6 && F.o(m, 2) == kKing &&
           DefeatsContractWith(CurSeatSuitLenOf(m) + 1);
}

bool EarlyAceOverBigCard()
{
    const i32 ls = F.LS();
    return F.N <= 5 && F.BelowSlam() && !F.SIsTrumps() && F.W() >= kJack && F.l(2) == 0 && F.o(1) == kAce &&
           (ls <= 0 || F.d(ls, 3) < kTen || F.b(4) != 0) && (!F.NT() || F.d(1) != kKing || F.o(2) >= kJack);
}

// Trick two in notrump with one ace and two kings against the dummy's long
// suit: win and plan the switch.
bool AceAndSwitchAgainstLongSuit(bool& Done)
{
    const i32 ls = F.LS();
    if (!F.NT() || F.N != 1 || !F.BelowSlam() || F.l(2) != 0 || F.o(1) != kAce || ls <= 0 || ls == F.S) return false;
    if (F.d(ls, 6) == 0 || F.d(ls, 4) < kTen) return false;
    if (F.d(ls, 1) == kAce && F.d(ls, 2) == kKing && F.d(ls, 3) == kQueen) return false;
    if (CountAces() != 1 || CountKings() < 2 || !FindSwitchHonourSuit()) return false;
    Top(Done);
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = 1;
    return true;
}

bool KingInDummysShortSuit()
{
    return !F.NT() && F.BelowSlam() && !F.SIsTrumps() && F.l(3) == 0 && F.d(1) == kKing &&
           DummyShortestSuit() == F.S && F.dt(1) != 0;
}

bool NotTheDummysLongAceSuit()
{
    return !F.NT() || F.b(1) != kAce || F.b(3) != 0 || F.d(2) < kTen || F.S != F.LS();
}

bool EarlyCountSignal()
{
    return F.N <= 5 && F.BelowSlam() && !F.SIsTrumps() && (F.W() < kJack || F.l(2) != 0 || F.o(1) != kAce) &&
           NotTheDummysLongAceSuit() && (F.o(2) <= F.d(2) || F.d(2) == 0 || F.l(2) != 0);
}

bool TopTrumpInDoubledSlam()
{
    return Prefs.Advanced && F.N <= 2 && F.SIsTrumps() && F.LedAtTrickOne() && PlanSuits[1] == LeadDirDblBid.Suit &&
           ContractLevel() >= 6 && Auction.Contract.By == 'D';
}

bool TrumpAceWithEqualSecond()
{
    return Prefs.Advanced && F.BelowSlam() && F.N <= 4 && F.SIsTrumps() && F.LedAtTrickOne() && F.o(1) == kAce &&
           F.o(2) >= kNine && AreRanksEquivalent(F.l(1), F.o(2)) && F.o(2) > F.d(2) && F.o(4) == 0 &&
           !TrumpQueenStillGuarded();
}

bool SecondOverDummysSecond()
{
    return F.BelowSlam() && !F.SIsTrumps() && F.d(2) < F.o(2) && F.d(2) != 0 && F.l(2) == 0;
}

bool LaterCountSignal()
{
    return F.N <= 5 && F.BelowSlam() && NotTheDummysLongAceSuit() &&
           !(F.SIsTrumps() && F.o(3) == 0 && F.o(1) == kAce);
}

bool DoubletonBelowDummyTop()
{
    return F.o(3) == 0 && F.o(2) < F.d(1) && !(F.SIsTrumps() && F.o(1) == kAce);
}

bool FifthRoundBeforeRuff()
{
    return !F.NT() && !F.SIsTrumps() && F.BelowSlam() && F.o(2) > F.d(2) && F.d(2) != 0 && F.l(5) != 0 &&
           F.l(6) == 0 && !RhoOutOfSuit() && !(PartnerOutOfCurSuit() && PartnerShowedOutOfTrumps());
}

bool SecondRoundCash()
{
    return F.d(2) < F.o(2) && F.o(3) != 0 && F.d(3) != 0 && F.l(3) == 0 && !RhoOutOfSuit() && F.l(2) == 0;
}

// Trick two: win and note partner's void suit, the one we led, for a ruff.
bool WinAndNoteRuffSuit(bool& Done)
{
    if (F.NT() || !((F.SIsTrumps() && F.t(2) != 0) || (!F.SIsTrumps() && F.t(1) != 0)) || F.N != 1) return false;
    const i32 ps = PartnerSuitSlot();
    if (ps < 1 || !HoldsAtLeast(CurSeat, ps, 1) || !HasMasterCard() || F.o(1) <= F.d(1)) return false;
    if (!FindVoidSideSuit() || ChosenSuit != OpeningLd.Suit || !F.LedAtTrickOne()) return false;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    Top(Done);
    return true;
}

void MasterOverDummyHonourRules(bool& Done)
{
    if (KingUnderPlayedAceDucks()) return Low(Done);
    if (ShortHonourSwitchOverStrongNotrump()) return Top(Done);
    if (DummyLongSuitNoMaster()) return Low(Done);
    if (MajorQxxAgainstMinorAndTwoNotrump()) return Top(Done);
    if (AceOverKingWithRunningSuit()) return Top(Done);
    if (AceSecondBehindDummyKing(Done)) return;
    if (AceDucksUnderDummyQueen()) return Low(Done);
    if (SuitNearlyAllSeen()) return Top(Done);
    if (F.d(2) >= kQueen && (F.NT() || F.TAA)) return Low(Done);
    if (F.d(2) == 0) return Top(Done);
    if (LongHandKingSecond()) return Top(Done);
    if (EarlyAceOverBigCard()) return Top(Done);
    if (AceAndSwitchAgainstLongSuit(Done)) return;
    if (KingInDummysShortSuit()) return Top(Done);
    if (EarlyCountSignal()) return GiveCountSignal(Done);
    if (TopTrumpInDoubledSlam()) return Top(Done);
    if (TrumpAceWithEqualSecond()) return Top(Done);
    if (SecondOverDummysSecond()) return Low(Done);
    if (LaterCountSignal()) return GiveCountSignal(Done);
    if (DoubletonBelowDummyTop()) return Top(Done);
    if (FifthRoundBeforeRuff()) return Top(Done);
    if (SecondRoundCash()) return Top(Done);
    if (WinAndNoteRuffSuit(Done)) return;
    Low(Done);
}

void OpeningRules(bool& Done)
{
    if (LowWhenDummyRuffs(Done) || LowWhenDummyVoidNoRuff(Done) || SecondOfMasterDoubleton(Done) ||
        TopOfDoubletonOverDummy(Done) || SwitchPlanAtTrickTwo(Done))
        return;
    if (HasMasterCard() && F.o(1) > F.W() && F.d(1) >= kQueen && !DefeatsContractWith(1))
        MasterOverDummyHonourRules(Done);
    else
        BelowMasterRules(Done);
}

} // namespace

} // namespace def_second

void DefSecondCdRules(bool& Done)
{
    using namespace def_second;
    if (!IsSeat(CurSeat)) return;
    F = Facts{};
    F.Partner = PartnerSeat();
    F.Dummy = DummySeat();
    F.N = CardsPlayedByCurSeat();
    F.TAA = TrumpsAllAccounted();
    F.T = DealState.TrumpSuit;
    SideFirstBid(F.FirstBid);
    F.S = CurSuit;

    if (RuffWithTouchingTopTrumps(Done) || KeepLoneMasterTrump(Done)) return;
    switch (PlayWithoutTrumps(Done)) {
    case VoidInTrumps::Return: return;
    case VoidInTrumps::GoOnWithOpeningRules: return OpeningRules(Done);
    case VoidInTrumps::NotApplied: break;
    }
    if (IsDeclarer()) return;
    if (DummyLedThisTrick()) return DefSecondCdDummyRules(Done);
    OpeningRules(Done);
}

} // namespace kestrix
