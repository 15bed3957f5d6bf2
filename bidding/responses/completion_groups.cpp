// The competitive rule groups of the second call's completion: balancing
// overcalls, penalty doubles of the opponents' high bids, pre-emptive and
// game raises of partner's suit, notrump and new suits after an overcall,
// cue bids, the negative double, and the opener's strong rebids after the
// opponents pre-empted.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/response_choices.h"
#include "bidding/notrump/entries.h"
#include "bidding/responses/completion_frame.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using Rule = RuleOf<CompletionFrame>;

WideChar SL(const CompletionFrame& f) { return f.SideLast.Strain; }
WideChar SF(const CompletionFrame& f) { return f.SideFirst.Strain; }
bool OppNamedASuit(const CompletionFrame& f) { return f.OppLastSuitCh != ' '; }
bool NotOursOrDoubled() { return NotOurSidesContract() && ContractByLetter() != 'D'; }
TCallRec TheirSecond()
{
    TCallRec second;
    OppSecondBid(second);
    return second;
}
bool TheirSecondBlank() { return TheirSecond().Level == ' '; }
bool OneLevelOpening(const CompletionFrame& f) { return f.SideFirst.Level == '1'; }

bool DecideAt(CompletionFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool Decide(CompletionFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Done = true;
    return true;
}

// A penalty double of the opponents' undoubled contract; a contract that
// is ours, or already doubled, is not doubled again.
bool PenaltyDouble(CompletionFrame& f)
{
    if (!OppsContract()) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    f.Done = true;
    return true;
}

bool BalancingOvercall(CompletionFrame& f)
{
    if (Prefs.Basic || ContractLevelChar() > '2' || !MadeByPartner(f.SideFirst) || TotalPts < 9 || f.LongSuitLen < 6) return false;
    if (HandRank(f.LongSuitNo, 1) < kQueen || HandRank(f.LongSuitNo, 2) < kTen || !IsBalancingSeat()) return false;
    if (SideOvercaller() == PartnerLetter() || SideOvercaller() == BidLetter) return false;
    ChooseOvercall(f.Done, f.Strain);
    return f.Done;
}

bool LongSuitOverOvercall(CompletionFrame& f)
{
    const WideChar second = SecondFiveCardSuit();
    if (Prefs.Basic || OppOvercaller() == ' ' || ContractLevelChar() > '2' || !MadeByPartner(f.SideFirst) || TotalPts < 10 || f.LongSuitLen < 6)
        return false;
    const bool longAbove = ContractStrain() < f.LongSuitCh && f.LongSuitCh != f.OppFirst.Strain && f.LongSuitCh != f.OppLast.Strain;
    if (!longAbove && !(second > ContractStrain() && second != '0')) return false;
    return DecideAt(f, ContractStrain() < f.LongSuitCh ? f.LongSuitCh : second, '1');
}

bool DoubleOverPartnersPreempt(CompletionFrame& f)
{
    if (f.SideFirst.Level < '3' || f.OppFirst.Strain == 't' || !NotOurSidesContract() || (ContractLevelChar() != '4' && ContractLevelChar() != '5')) return false;
    if (!MadeByPartner(f.SideFirst) || !IsBidLevel(f.OppLast.Level) || !AtMost(OppFirstBidSuit(), 2) || HCPWithShortPts() < 15)
        return false;
    return PenaltyDouble(f);
}

bool DoubleOverTheirWeakTwo(CompletionFrame& f)
{
    if (f.SideFirst.Level < '3' || TotalPts < 6 || !StopsOppSuit(false) || !NotOurSidesContract() || (ContractLevelChar() != '4' && ContractLevelChar() != '5'))
        return false;
    if (!MadeByPartner(f.SideFirst) || !IsCallStrainLetter(f.OppLast.Strain) || f.OppFirst.Strain == 'c' || !OppOpenedWeakTwo()) return false;
    return PenaltyDouble(f);
}

bool DoubleTheirHighOpening(CompletionFrame& f)
{
    const bool four = f.OppFirst.Level == '4' && QuickTricks >= 8 && TotalPts >= 16;
    const bool five = f.OppFirst.Level == '5' && QuickTricks >= 6 && TotalPts >= 13;
    if (!(four || five) || !OppsContract()) return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool MajorOverOneClub(CompletionFrame& f)
{
    if (!Prefs.Advanced || OppNamedASuit(f) || f.SideFirst.Level != '1' || SF(f) != 'c' || !AtMost(kClubs, 1)) return false;
    if (!(SpadeLen >= 5 || HeartLen >= 5) || TotalPts < 4 || !(!IsPassedHand() || f.LongSuitLen >= 7 || HCP >= 6)) return false;
    return DecideAt(f, HeartLen >= 5 ? 'h' : 's', '1');
}

bool GameInEightCardSuit(CompletionFrame& f)
{
    if (!OppNamedASuit(f) || !OneLevelOpening(f) || !MadeByPartner(f.SideFirst) || f.LongSuitLen < 8 || HandRank(f.LongSuitNo, 1) != kAce ||
        HCP < 5)
        return false;
    return DecideAt(f, f.LongSuitCh, '4');
}

bool PartnerOpenedOneOverThem(const CompletionFrame& f) { return OppNamedASuit(f) && OneLevelOpening(f) && MadeByPartner(f.SideFirst); }

bool PreemptiveMajorRaise(CompletionFrame& f)
{
    if (WeakJumpOvercaller != ' ' || !IsMajorStrain(SL(f)) || !PartnerOpenedOneOverThem(f) || ContractLevelChar() > '2') return false;
    if (!(f.Len >= 5 || (f.Len == 4 && !IsConvOn("ACOLF"))) || OppMadeTakeoutDbl() || HCP >= 10 || AdjPts < 5) return false;
    DecideAt(f, SL(f), '3');
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    return true;
}

bool ThreeLevelRaiseWithValues(CompletionFrame& f)
{
    if (!PartnerOpenedOneOverThem(f) || SL(f) < 'h' || ContractLevelChar() != '2' || ContractByLetter() == PartnerLetter() || f.Len < 3) return false;
    if (OppMadeTakeoutDbl() || HCP < 10) return false;
    DecideAt(f, SL(f), '3');
    SetSideAgreedSuit(f.Strain);
    if (ContractStrain() < f.Strain) MarkSideJumpBid();
    return true;
}

bool CompetitiveRaiseAtThree(CompletionFrame& f)
{
    if (!PartnerOpenedOneOverThem(f) || ContractStrain() >= SL(f) || ContractLevelChar() != '3' || ContractByLetter() == PartnerLetter()) return false;
    if (!(f.Len >= 6 || (f.Len == 5 && SL(f) != 'c')) || OppMadeTakeoutDbl() || AdjPts < 6) return false;
    Decide(f, SL(f));
    SetSideAgreedSuit(f.Strain);
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool AcolLongSuitOverOvercall(CompletionFrame& f)
{
    if (!PartnerOpenedOneOverThem(f) || SF(f) >= 'e' || ContractLevelChar() != '1' || f.Len < 4 || OppMadeTakeoutDbl()) return false;
    if (AdjPts < 10 || f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 1) < kJack || !IsConvOn("ACOLF")) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool FlatNotrumpOverTwoLevel(CompletionFrame& f, bool minorOpening)
{
    if (!OppNamedASuit(f) || !OneLevelOpening(f) || ContractLevelChar() != '2' || SideOvercaller() != ' ' || HCP < 10 || !Shape4333()) return false;
    if (minorOpening ? SF(f) >= 'h' : f.OppLastSuitCh >= SF(f)) return false;
    if (!StopsOppSuit(true)) return false;
    return Decide(f, 't');
}

bool FlatNotrumpBelowOpening(CompletionFrame& f) { return FlatNotrumpOverTwoLevel(f, false); }
bool FlatNotrumpOverMinor(CompletionFrame& f) { return FlatNotrumpOverTwoLevel(f, true); }

bool NewSuitOverTheirRaise(CompletionFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (!OppNamedASuit(f) || !OneLevelOpening(f) || !MadeByBidder(f.SideFirst) || SF(f) >= 'h') return false;
    if (!((ContractLevelChar() == '2' && nb != 'b') || (ContractLevelChar() == '3' && nb > ContractStrain())) || SideOvercaller() != ' ' || HCP < 15) return false;
    const WideChar agreed = OppAgreedSuit();
    if (agreed == 'b' || !AtMost(LetterToSuit(agreed), 1)) return false;
    return Decide(f, nb);
}

bool DoubleWithShortSupport(CompletionFrame& f)
{
    if (HCP < 8 || !IsSuit(CurSuit) || !AtMost(CurSuit, 1) || f.OppFirst.Level < '3' || PartnerJumpShifted()) return false;
    if (!HasGoodHoldingInBidSuit() || !HasLengthInContractStrain() || OppOvercaller() == ' ' || !OppsContract()) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    f.Done = true;
    f.Ended = true;
    return true;
}

bool PassedHandRaisesOpening(CompletionFrame& f)
{
    if (!OppNamedASuit(f) || !OneLevelOpening(f) || SF(f) == 't' || !MadeByPartner(f.SideFirst)) return false;
    if (!(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < SF(f))) || SideOvercaller() != ' ' || AdjPts < 6 || OppAgreedSuit() != 'b')
        return false;
    const i32 s = LetterToSuit(SF(f));
    const bool support = HandSuitLen(s) >= 5 || (HandSuitLen(s) >= 4 && SF(f) != 'c' && HandRank(s, 1) >= kJack);
    if (!support || !IsPassedHand()) return false;
    Decide(f, SF(f));
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool LongSuitOverTheirPreempt(CompletionFrame& f)
{
    if (f.OppFirst.Level < '3' || SF(f) == 't' || !MadeByBidder(f.SideFirst) || !(ContractLevelChar() < '5' || ContractStrain() < SF(f))) return false;
    if (SideOvercaller() != ' ' || OppAgreedSuit() != 'b' || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10) return false;
    return DecideAt(f, f.LongSuitCh, (f.LongSuitNo < 3 || LongSuitScore(f.LongSuitLen) < 11) ? '4' : '5');
}

bool ClubRaiseOverOvercall(CompletionFrame& f)
{
    if (f.OppFirst.By == ' ' || HCP < 6 || f.SideFirst.Level != '1' || SF(f) != 'c' || f.Len < 4 || ContractLevelChar() != '1') return false;
    if (SideOvercaller() != ' ' || !MadeByPartner(f.SideFirst) || HandRank(CurSuit, 2) < kTen) return false;
    DecideAt(f, 'c', '1');
    if (!Prefs.Advanced && AdjPts < 6) {
        RecordPassCall(f);
        f.Ended = true;
        return true;
    }
    SetSideAgreedSuit('c');
    return true;
}

bool NewSuitOverTheirPreemptPassedAround(CompletionFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (HCP < 16 || f.LongSuitLen < 5 || f.OppFirst.Level != '3' || PreemptBidder != f.OppFirst.By || SL(f) != 'b') return false;
    if (ContractLevelChar() != '3' || !OneLevelOpening(f) || !PartnerIsPassedHand() || !RhoIsPassedHand() || nb <= ContractStrain()) return false;
    return DecideAt(f, nb, '1');
}

bool LongSuitWithThreeAces(CompletionFrame& f)
{
    if (ContractLevelChar() >= '5' || HCP < 19 || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 10 || f.OppFirst.Level != '1' || PreemptBidder != ' ') return false;
    if (SL(f) != 'b' || ContractLevelChar() < '3' || !OneLevelOpening(f) || !PartnerIsPassedHand() || RhoIsPassedHand() ||
        CountAces() < 3)
        return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool RaiseAsPassedHand(CompletionFrame& f)
{
    if (!MadeByPartner(f.SideFirst) || ContractLevelChar() != '1' || f.Len < 4 || ContractByLetter() == 'D' || HCP < 6 || f.OppFirst.Level != '1') return false;
    if (!OneLevelOpening(f) || !IsPassedHand() || RhoIsPassedHand() || !(SL(f) > 'c' || IsConvOn("ACOLF"))) return false;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool SecondSuitOverTheirPreempt(CompletionFrame& f)
{
    const WideChar second = SecondFiveCardSuit();
    if (!MadeByBidder(f.SideFirst) || ContractLevelChar() != '3' || !NotOursOrDoubled() || AdjPts < 16 || f.OppFirst.Level != '3') return false;
    if (!OneLevelOpening(f) || !PartnerIsPassedHand() || !RhoIsPassedHand() || second <= ContractStrain() || second == '0') return false;
    return DecideAt(f, second, '1');
}

bool NewSuitWithVoidInTheirSuit(CompletionFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (!MadeByBidder(f.SideFirst) || AdjPts < 19 || f.OppFirst.By == ' ' || !RhoIsPassedHand() || !PartnerIsPassedHand()) return false;
    if (f.LongSuitLen < 5 || f.LongSuitNo >= 3 || f.LongSuitNo == 0 || SuitOfLength(0) != f.OppLastSuitCh || nb == 'b')
        return false;
    if (!(ContractLevelChar() < '3' || (nb > f.OppLastSuitCh && ContractLevelChar() < '4'))) return false;
    return DecideAt(f, nb, '1');
}

bool MinorRaiseWhenQuiet(CompletionFrame& f)
{
    if (!MadeByPartner(f.SideFirst) || ContractLevelChar() != '1' || !(f.Len >= 6 || (f.Len == 5 && (SL(f) == 'd' || IsConvOn("ACOLF"))))) return false;
    if (AdjPts < 6 || f.OppFirst.By != ' ' || !RhoIsPassedHand() || SL(f) >= 'e') return false;
    const bool inverted = IsConvOn("VelInvMinorR");
    if ((HCP < 10 && inverted) || (HCP >= 10 && !inverted)) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
    } else {
        Auction.NewLevel = '1';
    }
    Decide(f, SL(f));
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool RaiseOverTheirThreeLevelOpening(CompletionFrame& f)
{
    if (!MadeByPartner(f.SideFirst) || f.Len < 5 || ContractLevelChar() != '3' || ContractByLetter() == PartnerLetter() || ContractByLetter() == 'D') return false;
    if (f.OppFirst.Level != '3' || SL(f) == f.OppFirst.Strain || AdjPts < 11 || HandRank(CurSuit, 2) < kQueen) return false;
    if (!(SL(f) > 'c' || f.Len >= 6 || IsConvOn("ACOLF")) || SideOvercaller() != ' ') return false;
    Decide(f, SL(f));
    SetSideAgreedSuit(f.Strain);
    f.RaiseMade = true;
    return true;
}

bool OpenerOverJumpOvercall(const CompletionFrame& f)
{
    return MadeByBidder(f.SideFirst) && ContractLevelChar() == '3' && ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D' && f.OppFirst.Level == '1' &&
           SL(f) == 'b' && HandRank(f.LongSuitNo, 2) >= kQueen && SideOvercaller() == ' ';
}

bool GameWithEightCards(CompletionFrame& f)
{
    if (!OpenerOverJumpOvercall(f) || f.LongSuitLen < 8 || AdjPts < 18 || LongSuitScore(f.LongSuitLen) < 11) return false;
    return DecideAt(f, f.LongSuitCh, f.LongSuitNo < 3 ? '4' : '5');
}

bool SevenCardSuitWithAceSingleton(CompletionFrame& f)
{
    if (!OpenerOverJumpOvercall(f) || f.LongSuitLen < 7 || AdjPts < 22 || LongSuitScore(f.LongSuitLen) < 9 || !HasSingleton()) return false;
    if (HandRank(LetterToSuit(SuitOfLength(1)), 1) != kAce || OppAgreedSuit() == 'b' || !StopsOppSuit(true)) return false;
    if (CountAces() < 3 || IsConvOn("NegDblF")) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool LongMajorWhenQuiet(CompletionFrame& f)
{
    if (!MadeByPartner(f.SideFirst) || f.OppFirst.By != ' ' || ContractLevelChar() != '1' || TotalPts < 6 || f.LongSuitLen < 6 || SL(f) >= 'h')
        return false;
    if (f.LongSuitNo >= 3 || f.LongSuitNo == 0 || PartnerIsPassedHand()) return false;
    if (!(!IsPassedHand() || f.LongSuitLen >= 7 || HCP >= 6)) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool RaiseOverWeakJumpOvercall(CompletionFrame& f)
{
    if (!MadeByPartner(f.SideFirst) || f.OppFirst.By == ' ' || ContractLevelChar() != '3' || ContractStrain() >= SL(f) || ContractByLetter() == PartnerLetter()) return false;
    if (!OppJumpShifted() || OppOvercaller() == ' ' || WeakJumpOvercaller == ' ' || AdjPts < 6 || f.Len < 4) return false;
    if (SL(f) >= 'h' || PartnerIsPassedHand() || !(IsConvOn("ACOLF") || SL(f) > 'c' || f.Len >= 5)) return false;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool NotrumpWithFourCardSuit(CompletionFrame& f)
{
    if (!MadeByPartner(f.SideFirst) || f.OppFirst.By != ' ' || ContractLevelChar() != '1' || HCP < 5 || f.LongSuitLen != 4 || SL(f) < 'h' ||
        PartnerIsPassedHand())
        return false;
    return DecideAt(f, 't', '1');
}

bool OpenedOverOvercall(const CompletionFrame& f)
{
    return MadeByPartner(f.SideFirst) && f.OppFirst.By != ' ' && f.OppFirst.Strain != SF(f);
}

bool TwoLongSuitsWithShortSupport(CompletionFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (!OpenedOverOvercall(f) || ContractLevelChar() > '2' || HCP < 13 || f.Len >= 2 || top == '0' || top == f.OppFirst.Strain) return false;
    if (PartnerIsPassedHand() || IsConvOn("NegDblF")) return false;
    return DecideAt(f, top, '1');
}

bool OpenersLongSuitAfterPass(CompletionFrame& f)
{
    if (f.LongSuitLen < 6 || !MadeByBidder(f.SideFirst) || f.OppFirst.By == ' ' || f.OppFirst.Strain == SF(f) || ContractLevelChar() >= '4') return false;
    if (HCP < 16 || AdjPts < 21 || !PartnerIsPassedHand() || !TheirSecondBlank() || SideOvercaller() != ' ') return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool LongSuitAfterPartnersPenaltyDouble(CompletionFrame& f)
{
    const TCallRec second = TheirSecond();
    if (f.LongSuitLen < 6 || f.OppFirst.Strain == 't' || HandRank(f.LongSuitNo, 2) < kJack || !OpenedOverOvercall(f)) return false;
    if (ContractLevelChar() > '2' || AdjPts < 10 || second.Level != '1' || second.Strain != 't') return false;
    if (f.OppLast.Strain != f.OppFirst.Strain || SuitOfLength(0) != f.OppLast.Strain || !PartnerPenaltyDoubled()) return false;
    DecideAt(f, f.LongSuitCh, '1');
    LevelFixedF = true;
    return true;
}

bool SevenCardSuitOverOvercall(CompletionFrame& f)
{
    if (f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10 || ContractLevelChar() != '2' || ContractStrain() >= f.LongSuitCh || f.OppFirst.Strain == 't') return false;
    if (HandRank(f.LongSuitNo, 2) < kJack || !OpenedOverOvercall(f) || !TheirSecondBlank()) return false;
    DecideAt(f, f.LongSuitCh, '1');
    LevelFixedF = true;
    return true;
}

bool OvercallOpened(const CompletionFrame& f)
{
    return f.OppFirst.Strain != 't' && OpenedOverOvercall(f) && TheirSecondBlank() && OppOvercaller() != ' ';
}

bool NotrumpOverOvercall(CompletionFrame& f)
{
    if (HCP < 6 || f.LongSuitLen >= 6 || ContractLevelChar() != '1' || !OvercallOpened(f) || !StopsOppSuit(true) || HasVoid()) return false;
    return DecideAt(f, 't', '1');
}

bool RaiseOverOvercall(CompletionFrame& f)
{
    if (HCP < 6 || f.LongSuitLen >= 6 || f.Len < 4 || !(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && WeakJumpOvercaller != ' '))) return false;
    if (!OvercallOpened(f)) return false;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
    LevelFixedF = true;
    return true;
}

bool DoubleTheirThreeNotrump(CompletionFrame& f)
{
    if (f.OppFirst.Level != '3' || f.OppFirst.Strain != 't' || TotalPts < 5 || f.SideFirst.By != 'D' || !OppsContract())
        return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool CueBidOverPreemptiveOvercall(CompletionFrame& f)
{
    if (HCP < 13 || f.LongSuitLen >= 6 || f.Len < 5 || ContractLevelChar() != '3' || !NotOurSidesContract() || PreemptBidder == ' ') return false;
    if (!OvercallOpened(f) || !AtMost(OppFirstBidSuit(), 2)) return false;
    DecideAt(f, f.OppLastSuitCh, '1');
    SetSideCallFlag();
    SetSideFlag(true);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    f.OwnLevel = true;
    return true;
}

bool BalancingRaiseOfMajor(CompletionFrame& f)
{
    if (!IsMajorStrain(SL(f)) || AdjPts < 12 || !(f.Len >= 3 || (f.Len == 2 && HandRank(CurSuit, 2) >= kJack))) return false;
    if (ContractLevelChar() > '2' || !NotOursOrDoubled() || Intervener != PartnerLetter() || !MadeByPartner(f.SideFirst) || ContractStrain() >= SL(f)) return false;
    if (!IsPassedHand() || !LhoIsPassedHand() || OppOvercaller() != ' ') return false;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
    f.OwnLevel = true;
    return true;
}

bool ForcingJumpRaise(CompletionFrame& f)
{
    if (SL(f) >= 's' || AdjPts < 5 || f.Len < 5 || ContractLevelChar() > '2' || !NotOursOrDoubled() || Intervener != '0') return false;
    if (!MadeByPartner(f.SideFirst) || ContractStrain() >= SL(f) || OppOvercaller() == ' ' || !IsConvOn("Forcing1NTF")) return false;
    DecideAt(f, SL(f), '3');
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    f.OwnLevel = true;
    return true;
}

bool SecondSuitOverTheirDouble(CompletionFrame& f)
{
    const TCallRec second = TheirSecond();
    const WideChar five = SecondFiveCardSuit();
    if (SL(f) != 'b' || HCP < 16 || !MadeByBidder(f.SideFirst) || !OppMadeTakeoutDbl() || second.Level == ' ') return false;
    if (!AtMost(LetterToSuit(second.Strain), 1) || five == '0' || five == f.OppLast.Strain) return false;
    if (!(ContractLevelChar() < '3' || five > ContractStrain())) return false;
    return DecideAt(f, five, '1');
}

bool PartnersSuitFirstAndLast(const CompletionFrame& f)
{
    return f.SideLast.By == PartnerLetter() && f.SideLast.By == f.SideFirst.By;
}

bool WeakLongSuitWhenQuiet(CompletionFrame& f)
{
    if (!PartnersSuitFirstAndLast(f) || f.LongSuitLen < 5 || ContractLevelChar() != '1' || f.OppFirst.By != ' ') return false;
    if (!RhoIsPassedHand() || !LhoIsPassedHand() || SL(f) >= f.LongSuitCh || f.Len >= 2 || TotalPts >= 6) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool LowerLongSuitOverOvercall(CompletionFrame& f)
{
    if (!PartnersSuitFirstAndLast(f) || f.LongSuitLen < 5 || ContractLevelChar() != '2' || ContractByLetter() == PartnerLetter()) return false;
    if (OppOvercaller() == ' ' || f.Len >= 3 || f.LongSuitCh >= SL(f) || AdjPts < 13 || LongSuitScore(f.LongSuitLen) < 8) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool OpenerOverOvercallAfterPass(const CompletionFrame& f)
{
    return SL(f) == 'b' && MadeByBidder(f.SideFirst) && OppOvercaller() != ' ' && TheirSecondBlank() && AtMost(OppFirstBidSuit(), 1);
}

bool SecondFiveCardSuitOverOvercall(CompletionFrame& f)
{
    const WideChar five = SecondFiveCardSuit();
    if (HCP < 16 || !OpenerOverOvercallAfterPass(f) || five == '0' || five == f.OppFirst.Strain || ContractLevelChar() >= '4') return false;
    if (!(ContractLevelChar() != '3' || HCP >= 19 || OtherFiveCardSuit() >= 'h')) return false;
    return DecideAt(f, five, '1');
}

bool LongSuitOverJumpOvercall(CompletionFrame& f)
{
    if (HCP < 13 || !OpenerOverOvercallAfterPass(f) || SecondFiveCardSuit() != '0') return false;
    const bool style = (ContractLevelChar() == '3' && IsEnemyConvOn("int_OvercallF")) || (ContractLevelChar() < '3' && IsEnemyConvOn("weak_OvercallF"));
    if (!style || f.LongSuitLen < 6 || ContractStrain() >= f.LongSuitCh || HandRank(f.LongSuitNo, 2) != kKing) return false;
    if (ContractByLetter() == BidLetter || ContractByLetter() == 'D') return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool SecondSuitOverIntermediateJump(CompletionFrame& f)
{
    const WideChar five = SecondFiveCardSuit();
    if (Intervener != '0' || HCP < 13 || !OpenerOverOvercallAfterPass(f) || five <= ContractStrain() || five == '0' || ContractLevelChar() != '3')
        return false;
    if (!IsEnemyConvOn("int_OvercallF") || ContractByLetter() == 'D') return false;
    return DecideAt(f, five, '1');
}

bool LongMajorOverPartnersDiamonds(CompletionFrame& f)
{
    if (!Prefs.Advanced || SL(f) != 'd' || f.OppFirst.By != ' ' || HCP < 4 || !MadeByPartner(f.SideFirst) || ContractLevelChar() != '1') return false;
    if (!IsMajorSuit(f.LongSuitNo) || f.LongSuitLen < 5 || LongSuitScore(f.LongSuitLen) < 7) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool NegativeDouble(CompletionFrame& f)
{
    if (!IsConvOn("NegDblF") || !OppNamedASuit(f) || f.OppFirst.Strain == 't' || MadeByBidder(f.SideFirst) || OppOvercaller() == ' ') return false;
    if (ContractByLetter() == PartnerLetter() || ContractLevelChar() > '2' || ContractStrain() < 'h' || HCP < 6 || OppRound() != 1) return false;
    if (SL(f) == 'b' || SL(f) > 'd') return false;
    if (f.OppLastSuitCh == 's' && ContractLevelChar() == '2' && AdjPts < 10 && IsPassedHand() && LhoIsPassedHand()) return false;
    ConsiderNegativeDouble(f.Done);
    return f.Done;
}

bool PassedHandLongSuitOverWeakJump(CompletionFrame& f)
{
    if (!IsPassedHand() || OppOvercaller() == ' ' || AdjPts < 8 || !MadeByPartner(f.SideFirst) || ContractLevelChar() > '2') return false;
    if (ContractByLetter() == f.SideFirst.By || f.LongSuitCh != SL(f)) return false;
    const bool length = f.LongSuitLen >= 6 ||
                        (f.LongSuitLen == 5 && (f.LongSuitCh > 'c' || IsConvOn("ACOLF")) &&
                         (LongSuitScore(f.LongSuitLen) >= 9 || (f.OppFirst.Strain < SL(f) && LongSuitScore(f.LongSuitLen) >= 8)));
    if (!length || WeakJumpOvercaller == ' ' || !AtMost(OppFirstBidSuit(), 1)) return false;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool HigherOfTwoMajorsWhenQuiet(CompletionFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (!Prefs.Advanced || !IsMajorStrain(top) || SL(f) >= top || f.OppFirst.By != ' ' || HCP < 3 || !MadeByPartner(f.SideFirst) ||
        ContractLevelChar() != '1')
        return false;
    return DecideAt(f, top, '1');
}

bool NewSuitAboveTheirAgreedSuit(CompletionFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    const WideChar nb = NewBiddableSuit();
    const WideChar agreed = OppAgreedSuit();
    if (!Prefs.Advanced || !IsMajorStrain(top) || OppOvercaller() == ' ' || SL(f) != 'b' || AdjPts < 18 || !MadeByBidder(f.SideFirst)) return false;
    if (ContractLevelChar() != '3' || agreed == 'b' || nb <= agreed) return false;
    return DecideAt(f, nb, '1');
}

bool SixFourOverTheirPreempt(CompletionFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (Prefs.Basic || !IsSixFour() || OppOvercaller() == ' ' || SL(f) != 'b' || HCP < 17 || !MadeByBidder(f.SideFirst)) return false;
    if (ContractLevelChar() != '3' || AdjPts < 22 || OppAgreedSuit() != 'b' || !AtMost(OppFirstBidSuit(), 1) || nb == 'b') return false;
    return DecideAt(f, nb, '1');
}

bool VeryLongMajor(CompletionFrame& f)
{
    if (f.LongSuitLen < 9 || f.LongSuitNo >= 3 || f.LongSuitNo == 0 || SL(f) >= 'h' || IsGameReached()) return false;
    if (!OppsContract()) return false;
    DecideAt(f, f.LongSuitCh, '1');
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool SpadeRaiseOverOvercall(CompletionFrame& f)
{
    if (SL(f) != 's' || AdjPts < 4 || f.Len < 5 || ContractLevelChar() != '2' || !NotOursOrDoubled() || Intervener != '0') return false;
    if (!MadeByPartner(f.SideFirst) || ContractStrain() >= 's' || OppOvercaller() == ' ') return false;
    DecideAt(f, 's', '1');
    SetSideAgreedSuit(f.Strain);
    f.OwnLevel = true;
    return true;
}

bool OpenerOverTheirRaise(const CompletionFrame& f)
{
    return MadeByBidder(f.SideFirst) && ContractLevelChar() == '3' && NotOursOrDoubled() && Intervener == '0' && OppOvercaller() != ' ';
}

bool LongSuitWithVoidInTheirSuit(CompletionFrame& f)
{
    const WideChar agreed = OppAgreedSuit();
    if (AdjPts < 18 || !OpenerOverTheirRaise(f) || ContractStrain() >= f.LongSuitCh || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 10) return false;
    if (agreed == 'b' || StrainLen(agreed) != 0 || !IsSuitStrain(agreed)) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool BalancedDoubleOverTheirRaise(CompletionFrame& f)
{
    if (HCP < 18 || !OpenerOverTheirRaise(f) || !IsBalanced() || OppAgreedSuit() != 'b' || OppNTWithOvercallOrTransfer())
        return false;
    if (!AtMost(OppFirstBidSuit(), 2) || !PartnerIsPassedHand() || !RhoIsPassedHand() || !RhoHasPassed() || LhoHasPassed() ||
        !TheirSecondBlank())
        return false;
    Intervener = BidLetter;
    MakeTakeoutDoubleAsSecondBid();
    return true;
}

} // namespace

void CompletionRuleGroups(CompletionFrame& f)
{
    static const Rule kRules[] = {
        BalancingOvercall, LongSuitOverOvercall, DoubleOverPartnersPreempt, DoubleOverTheirWeakTwo,
        DoubleTheirHighOpening, MajorOverOneClub, GameInEightCardSuit, PreemptiveMajorRaise, ThreeLevelRaiseWithValues,
        CompetitiveRaiseAtThree, AcolLongSuitOverOvercall, FlatNotrumpBelowOpening, FlatNotrumpOverMinor,
        NewSuitOverTheirRaise, DoubleWithShortSupport, PassedHandRaisesOpening, LongSuitOverTheirPreempt,
        ClubRaiseOverOvercall, NewSuitOverTheirPreemptPassedAround, LongSuitWithThreeAces, RaiseAsPassedHand,
        SecondSuitOverTheirPreempt, NewSuitWithVoidInTheirSuit, MinorRaiseWhenQuiet, RaiseOverTheirThreeLevelOpening,
        GameWithEightCards, SevenCardSuitWithAceSingleton, LongMajorWhenQuiet, RaiseOverWeakJumpOvercall,
        NotrumpWithFourCardSuit, TwoLongSuitsWithShortSupport, OpenersLongSuitAfterPass,
        LongSuitAfterPartnersPenaltyDouble, SevenCardSuitOverOvercall, NotrumpOverOvercall, RaiseOverOvercall,
        DoubleTheirThreeNotrump, CueBidOverPreemptiveOvercall, BalancingRaiseOfMajor, ForcingJumpRaise,
        SecondSuitOverTheirDouble, WeakLongSuitWhenQuiet, LowerLongSuitOverOvercall, SecondFiveCardSuitOverOvercall,
        LongSuitOverJumpOvercall, SecondSuitOverIntermediateJump, LongMajorOverPartnersDiamonds, NegativeDouble,
        PassedHandLongSuitOverWeakJump, HigherOfTwoMajorsWhenQuiet, NewSuitAboveTheirAgreedSuit,
        SixFourOverTheirPreempt, VeryLongMajor, SpadeRaiseOverOvercall, LongSuitWithVoidInTheirSuit,
        BalancedDoubleOverTheirRaise,
    };
    for (Rule rule : kRules) {
        if (f.Done || f.Ended || CallAlreadyMade()) return;
        if (rule(f)) return;
    }
}

} // namespace kestrix
