#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/responses/strong_raise_responses.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

struct RaiseFrame {
    i32 StopperCount = 0;
    bool& Done;
    bool& RaiseMade;
    bool& NTOvercallAnswer;
    bool& OwnLevel;
    WideChar& Strain;
    WideChar OppLastSuitCh = ' ';
    i32 LongSuitLen = 0, LongSuitNo = 0;
    WideChar LongSuitCh = 't';
    TCallRec SideFirst{}, SideLast{}, OppFirst{};
    i32 Len = -1;
    i32 OppLastSuitNo = -1;
};

bool PartnerMadeFirst(const RaiseFrame& f) { return f.SideFirst.By == PartnerLetter(); }
bool TheirsContract()
{
    const WideChar by = Auction.Contract.By;
    return by != 'D' && by != 'Z' && by != PartnerLetter() && by != BidLetter;
}

bool Decide(RaiseFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool DecideAt(RaiseFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    return Decide(f, strain);
}

void AlertIf(bool option, bool& alert)
{
    if (option) alert = true;
}

// ---- No long suit, 19 or more points.

void NoLongSuitStrongHand(RaiseFrame& f)
{
    if (f.Done || f.OppLastSuitCh != ' ' || TotalPts < 19 || f.LongSuitNo != 0 || f.SideLast.Level != '1') return;
    if (HCP >= 20 && IsBalanced() && CountAces() == 3 && f.SideLast.Strain < 'h' && PartnerMadeFirst(f) &&
        f.OppFirst.By == ' ' && HandRank(CurSuit, 1) != kAce) {
        StartAceAsk(f.Done, f.Strain);
        return;
    }
    const WideChar suit = FourCardSuitToBid(false, f.Done);
    if (f.Done && suit > f.SideLast.Strain) DecideAt(f, suit, '1');
    else f.Done = false;
}

// ---- Strong uncontested responses.

bool JacobyWithTwenty(RaiseFrame& f)
{
    if (f.SideFirst.Strain == 't' || f.Len < 4 || f.SideLast.Strain < 'h' || f.SideFirst.Level != '1' || AdjPts < 20 ||
        IsPassedHand() || !IsConvOn("Jacoby2NT"))
        return false;
    DecideAt(f, 't', '2');
    MarkJumpShift('t');
    SetSideAgreedSuit(f.SideFirst.Strain);
    SetSideFlag(true);
    AlertIf(Prefs.AJacoby2NT, Jacoby2NTAlert);
    return true;
}

bool AcolSecondSuitJump(RaiseFrame& f)
{
    const WideChar second = SecondSuitChar();
    if (IsConvOn("LmtRF") || f.Len < 4 || f.SideLast.Strain < 'h' || second == 'b' || second >= 'h') return false;
    if (HandRank(LetterToSuit(second), 3) < kJack || !IsConvOn("ACOLF")) return false;
    DecideAt(f, second, '3');
    MarkJumpShift(f.Strain);
    SetSideFlag(true);
    SetSideCallFlag();
    return true;
}

bool JumpRaiseOfMajor(RaiseFrame& f)
{
    if (IsConvOn("LmtRF") || f.Len < 4 || f.SideLast.Strain < 'h') return false;
    SetJumpLevel();
    Decide(f, f.SideLast.Strain);
    SetSideAgreedSuit(f.Strain);
    if (IsConvOn("ACOLF") && f.Len >= 5 && f.SideFirst.Level == '1' && AdjPts >= 20) {
        Auction.NewLevel = '4';
    } else {
        MarkSideJumpBid();
        SetSideCallFlag();
    }
    return true;
}

void ShortSuitAnswers(RaiseFrame& f)
{
    const WideChar ubs = UnbidBiddableSuit();
    if (f.SideLast.By == f.SideFirst.By && ubs > f.SideLast.Strain) {
        DecideAt(f, ubs, '1');
        SetSideCallFlag();
        return;
    }
    if (f.SideLast.Strain == 'c' && f.SideLast.Level == '1' && f.Len < 5 && !IsConvOn("ACOLF") && f.LongSuitNo != kDiamonds &&
        HCP >= 10 && Shape4333()) {
        if (IsConvOn("VelInvMinorR")) {
            DecideAt(f, 'c', '2');
            AlertIf(Prefs.AVelkorIMR, InvMinorRaiseAlert);
            SetSideAgreedSuit('c');
        } else {
            DecideAt(f, 'd', '1');
        }
        SetSideCallFlag();
        return;
    }
    f.Strain = FourCardSuitToBid(false, f.Done);
    if (!f.Done) {
        const WideChar three = PickThreeCardSuit(f.Done);
        if (three != ' ') f.Strain = three;
    }
    if (f.Done && f.Strain != 'b' && f.Strain < f.SideLast.Strain) MarkSideTwoOverOne();
}

// The strain proposed by the first of B5 to B14.
WideChar ProposedStrain(RaiseFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    const WideChar sf = f.SideFirst.Strain;
    const WideChar nb = NewBiddableSuit();
    if (top != '0') return top;
    if (f.LongSuitLen >= 5 && IsMajorSuit(f.LongSuitNo) && f.SideLast.Strain < 'h') return f.LongSuitCh;
    const WideChar next = NextBiddableSuit();
    if (ContractLevelChar() == '1' && PartnerMadeFirst(f) && f.LongSuitLen >= 5 && f.LongSuitLen <= 7 && f.LongSuitNo != CurSuit &&
        next > sf && next != 'b')
        return next;
    if (sf <= 'd' && SpadeLen >= 4 && HeartLen >= 4) return f.LongSuitCh;
    if (sf <= 'd' && f.LongSuitLen >= 5 && IsMajorSuit(f.LongSuitNo)) return f.LongSuitCh;
    if (sf <= 'd' && f.LongSuitLen >= 5 && f.LongSuitLen <= 7 && f.LongSuitNo == CurSuit && nb >= 'h' && nb != 'b')
        return nb;
    if (f.LongSuitLen >= 5 && IsMinorSuit(f.LongSuitNo) && HCP >= 16) return f.LongSuitCh;
    if (sf <= 'd' && IsConvOn("VelInvMinorR") && (SpadeLen >= 4 || HeartLen >= 4)) return FourCardSuitToBid(false, f.Done);
    if (!IsConvOn("Jacoby2NT") && !IsConvOn("SplinterF") && HCP >= 16) {
        if (nb != 'b') {
            if (nb < sf) MarkSideTwoOverOne();
            return nb;
        }
        if (f.Len >= 4 || (sf >= 'h' && f.Len >= 3)) {
            if (sf <= 'd' && IsConvOn("VelInvMinorR")) {
                SetSideCallFlag();
            } else {
                Auction.NewLevel = '3';
                MarkSideJumpBid();
            }
            SetSideAgreedSuit(sf);
            return sf;
        }
        return f.LongSuitCh;
    }
    if (sf == f.LongSuitCh) {
        SetSideAgreedSuit(sf);
        if (sf <= 'd' && IsConvOn("VelInvMinorR")) SetSideCallFlag();
    }
    return f.LongSuitCh;
}

void AcceptProposal(RaiseFrame& f)
{
    if (!IsCallStrainLetter(f.Strain)) return;
    f.Done = true;
    const WideChar sf = f.SideFirst.Strain;
    const bool partnersOne = Auction.Contract.By == PartnerLetter() && ContractLevelChar() == '1';
    if (partnersOne && f.Strain < sf) MarkSideTwoOverOne();
    if (f.SideFirst.Level == '1' && sf < 'h' && f.Strain >= 'h' && f.Strain == f.LongSuitCh && HCP >= 20 &&
        AtMost(CurSuit, 1)) {
        Auction.NewLevel = '2';
        MarkJumpShift(f.Strain);
    } else if (f.Strain < 'h' && partnersOne && f.Strain == sf && f.LongSuitLen >= 6 && IsMinorSuit(f.LongSuitNo) &&
               HCP >= 20 && !IsConvOn("VelInvMinorR")) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        SetSideAgreedSuit(sf);
    }
}

void StrongUncontestedResponses(RaiseFrame& f)
{
    if (f.Done || !Prefs.Advanced || f.OppLastSuitCh != ' ' || TotalPts < 19) return;
    Auction.NewLevel = '1';
    if (JacobyWithTwenty(f) || AcolSecondSuitJump(f) || JumpRaiseOfMajor(f)) return;
    if (f.LongSuitLen < 5 && TopOfEqualLongSuits() == '0') {
        ShortSuitAnswers(f);
        return;
    }
    f.Strain = ProposedStrain(f);
    AcceptProposal(f);
}

// ---- Notrump, jump shifts, two over one, Drury and game raises.

void ThreeNotrumpOverMinor(RaiseFrame& f)
{
    if (f.Done || !IsConvOn("Forcing1NTF") || !IsMinorStrain(f.SideFirst.Strain) || f.OppLastSuitCh != ' ') return;
    if (!(TotalPts >= 13 || (TotalPts == 12 && Shape4333())) || TotalPts > 15 || f.StopperCount != 4 || !IsBalanced()) return;
    if (!AtMost(kSpades, 3) || !AtMost(kHearts, 3) || CountAces() > 1 || ContractLevelChar() > '2' || !PartnerMadeFirst(f) ||
        SideOvercaller() != ' ')
        return;
    SetJumpLevel();
    Decide(f, 't');
    AlertIf(Prefs.AConsultMF, ConsultManualAlert);
    SetSideFlag(true);
}

void TwoNotrumpOverMajor(RaiseFrame& f)
{
    if (f.Done || IsConvOn("Jacoby2NT") || f.SideFirst.Strain < 'h' || (IsConvOn("LmtRF") && f.Len >= 4)) return;
    if (f.OppLastSuitCh != ' ' || TotalPts < 13 || TotalPts > 15 || f.Len < 2 || f.StopperCount < 3 || !Shape5332()) return;
    if (!(ClubLen == 5 || DiamondLen == 5) || HandRank(f.LongSuitNo, 3) >= kJack || IsConvOn("ACOLF")) return;
    SetNextLevel();
    Decide(f, 't');
    MarkJumpShift('t');
    AlertIf(Prefs.AConsultMF, ConsultManualAlert);
    SetSideFlag(true);
}

void JumpShift(RaiseFrame& f)
{
    if (f.Done || !Prefs.Advanced || f.LongSuitCh == f.SideLast.Strain || f.OppLastSuitCh != ' ') return;
    if (f.LongSuitLen < 5 || f.LongSuitNo <= 0 || HandRank(f.LongSuitNo, 2) < kQueen || HCP < 18) return;
    if (f.LongSuitCh < f.SideLast.Strain) SetJumpLevel();
    else SetNextLevel();
    Decide(f, f.LongSuitCh);
    MarkJumpShift(f.Strain);
    SetSideFlag(true);
}

void TwoOverOne(RaiseFrame& f)
{
    if (f.Done || TotalPts < 18 || f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 2) < kJack || ContractLevelChar() != '1') return;
    if (f.OppLastSuitCh != ' ' || f.Len >= 3 || f.LongSuitCh >= f.SideFirst.Strain) return;
    DecideAt(f, f.LongSuitCh, '1');
    MarkSideTwoOverOne();
    if (IsConvOn("Forcing1NTF")) {
        SetSideCallFlag();
        SetSideFlag(true);
    }
}

void Drury(RaiseFrame& f)
{
    if (IsConvOn("DruryF") && f.OppLastSuitCh != ' ' && SideOvercaller() != PartnerLetter()) DruryResponse(f.Done, f.Strain);
}

// ---- The raises with support.

using Rule = RuleOf<RaiseFrame>;

bool AgreeAt(RaiseFrame& f, WideChar level)
{
    DecideAt(f, f.SideLast.Strain, level);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool GameRaiseWithQuickTricks(RaiseFrame& f)
{
    if (f.SideLast.Level != '3' || f.SideLast.Strain == 't' || AdjPts < 13 || QuickTricks < 4) return false;
    AgreeAt(f, '4');
    f.RaiseMade = true;
    return true;
}

bool OverOvercallMajorOpening(const RaiseFrame& f)
{
    return ContractLevelChar() <= '2' && f.SideFirst.Strain >= 'h' && f.SideFirst.Level == '1' && ContractStrain() < f.SideLast.Strain &&
           TheirsContract() && OppOvercaller() != ' ';
}

bool FlatGameRaise(RaiseFrame& f)
{
    if (!OverOvercallMajorOpening(f) || !Shape4333() || HCP != 12 || f.Len < 4 || HandRank(CurSuit, 1) < kQueen) return false;
    return AgreeAt(f, '4');
}

bool CueBidLimitRaise(RaiseFrame& f)
{
    if (!OverOvercallMajorOpening(f) || HCP < 10 || HCP > 12 || !IsConvOn("LmtRF") || f.Len < 3) return false;
    if (Shape4333() && HCP == 10) return false;
    DecideAt(f, f.OppLastSuitCh, '1');
    f.OwnLevel = true;
    SpecialCallF = true;
    LevelFixedF = true;
    SetSideAgreedSuit(f.SideLast.Strain);
    AlertIf(Prefs.ALmtR, LimitRaiseAlert);
    return true;
}

bool FiveLevelOverTheirFour(RaiseFrame& f)
{
    if (ContractLevelChar() != '4' || f.SideFirst.Level != '1' || f.OppFirst.Level != '4' || OppOvercaller() == ' ') return false;
    if (!AtMost(f.OppLastSuitNo, 2) || AdjPts < 18 || HandRank(CurSuit, 2) < kJack || CountAces() < 2) return false;
    DecideAt(f, f.SideLast.Strain, '5');
    MarkJumpShift(f.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool GameOverThreeLevelOvercall(RaiseFrame& f)
{
    if (AdjPts < 13 || AdjPts > 15 || ContractLevelChar() != '3' || OppsFirstBidThreePlus() || ContractStrain() >= f.SideLast.Strain) return false;
    if (f.Len < 5 || f.SideLast.Strain < 'h' || !TheirsContract() || OppOvercaller() == ' ') return false;
    DecideAt(f, f.SideLast.Strain, '4');
    MarkJumpShift(f.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool CueBidRaise(RaiseFrame& f)
{
    const bool strength = (AdjPts >= 13 && (ContractLevelChar() == '2' || ContractLevelChar() == '3') && ContractStrain() < f.SideLast.Strain) ||
                          (AdjPts >= 16 && ContractLevelChar() == '4');
    if (!strength || f.Len < 4 || f.SideLast.Strain < 'h' || !TheirsContract() || OppOvercaller() == ' ') return false;
    DecideAt(f, f.OppLastSuitCh, '1');
    f.OwnLevel = true;
    SpecialCallF = true;
    LevelFixedF = true;
    SetSideCallFlag();
    AlertIf(Prefs.AConsultMF, ConsultManualAlert);
    SetSideFlag(true);
    SetSideAgreedSuit(f.SideLast.Strain);
    return true;
}

bool PassedHandFitJump(RaiseFrame& f)
{
    if (f.SideLast.Strain == 'c' || !IsPassedHand() || ContractLevelChar() != '1' || f.OppFirst.Strain != ' ') return false;
    if (TotalPts < 11 || TotalPts > 12 || f.Len != 4 || f.LongSuitLen != 5 || f.LongSuitNo == CurSuit) return false;
    if (IsConvOn("DruryF") || !HonoursInTwoSuits()) return false;
    DecideAt(f, f.LongSuitCh, f.LongSuitCh < f.SideLast.Strain ? '3' : '2');
    MarkJumpShift(f.Strain);
    SetSideCallFlag();
    return true;
}

bool AcolJumpShiftIntoSecondSuit(RaiseFrame& f)
{
    const WideChar second = SecondSuitChar();
    if (f.SideLast.Strain < 'h' || HCP < 16 || f.Len < 4 || f.OppFirst.By != ' ' || ContractLevelChar() != '1' || !IsConvOn("ACOLF") ||
        second == 'b')
        return false;
    DecideAt(f, second, second < ContractStrain() ? '3' : '2');
    SetSideCallFlag();
    SetSideFlag(true);
    MarkJumpShift(f.Strain);
    return true;
}

bool JumpRaiseWithoutLimitRaises(RaiseFrame& f)
{
    if (IsConvOn("LmtRF") || f.SideLast.Strain < 'h' || AdjPts < 13 || f.Len < 4 || ContractLevelChar() > '2') return false;
    if (f.LongSuitLen >= 5 && f.LongSuitCh > f.SideLast.Strain && HandRank(f.LongSuitNo, 2) >= kJack &&
        f.LongSuitLen > f.Len)
        return false;
    if (HCP >= 13 && IsConvOn("ACOLF")) return false;
    AgreeAt(f, '3');
    MarkSideJumpBid();
    SetSideCallFlag();
    return true;
}

bool Shortness(RaiseFrame& f)
{
    if (!(f.Len >= 5 || (f.Len == 4 && f.LongSuitLen >= 5)) || f.OppLastSuitCh != ' ' || f.SideLast.Strain < 'h' ||
        HCP < 9)
        return false;
    const i32 singleton = LetterToSuit(SuitOfLength(1));
    const bool shortSuits = TwoOrMoreVoids() ||
                            (TwoOrMoreSingletons() && (HandRank(singleton, 1) == kAce || HandRank(singleton, 1) < kQueen));
    if (!shortSuits) return false;
    const WideChar second = SecondSuitChar();
    if (second != 'b') {
        f.Strain = second;
        if (second < f.SideFirst.Strain) MarkSideTwoOverOne();
    } else if (IsConvOn("SplinterF")) {
        TrySplinterBid(f.Done, f.Strain);
    } else {
        f.Strain = f.SideLast.Strain;
        if (IsConvOn("LmtRF")) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        SetSideAgreedSuit(f.Strain);
    }
    f.Done = true;
    return true;
}

bool PassedHandDrury(RaiseFrame& f)
{
    if (ContractLevelChar() != '1' || !IsConvOn("DruryF") || f.SideLast.Strain < 'h' || SideOvercaller() == PartnerLetter()) return false;
    if (HCP < 10 || HCP > 11 || f.SideLast.Strain == 't' || !IsPassedHand() || PartnerIsPassedHand()) return false;
    if (!(RhoIsPassedHand() || LhoIsPassedHand())) return false;
    DruryResponse(f.Done, f.Strain);
    return true;
}

bool PassedHandGameRaise(RaiseFrame& f)
{
    if (ContractLevelChar() >= '4' || AdjPts < 13 || !IsPassedHand()) return false;
    if (!(f.SideLast.Strain == 's' || (f.SideLast.Strain == 'h' && AtMost(kSpades, 3)))) return false;
    AgreeAt(f, '4');
    if (ContractLevelChar() >= '3' && Auction.Contract.By != PartnerLetter()) Auction.NewLevel = '1';
    if (LhoIsPassedHand() && AdjPts < 15) {
        Auction.NewLevel = '3';
        if (ContractLevelChar() < '3') MarkSideJumpBid();
    } else if (f.OppFirst.Level >= '2' && f.Len >= 4 && AdjPts >= 15 && TwoOrMoreSingletons() &&
               AtMost(OppFirstBidSuit(), 1) && f.Strain > 'c' && HandRank(CurSuit, 2) == kKing && !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
    }
    f.RaiseMade = true;
    return true;
}

bool PassedHandSpadesOverHearts(RaiseFrame& f)
{
    if (AdjPts < 13 || !IsPassedHand() || f.SideLast.Strain != 'h' || SpadeLen < 4 || ContractLevelChar() != '1' || IsConvOn("DruryF"))
        return false;
    DecideAt(f, 's', '1');
    f.NTOvercallAnswer = true;
    return true;
}

bool PassedPairRaise(RaiseFrame& f)
{
    if (!IsPassedHand() || !PartnerIsPassedHand() || AdjPts < 13 || AdjPts > 16 || f.Len < 4 ||
        IsMinorStrain(f.SideLast.Strain))
        return false;
    AgreeAt(f, '1');
    f.NTOvercallAnswer = true;
    return true;
}

// The two-level contract with limit raises.
void LimitRaiseRules(RaiseFrame& f)
{
    const WideChar sf = f.SideFirst.Strain;
    const WideChar sl = f.SideLast.Strain;
    const i32 opp = f.OppLastSuitNo;
    if (((sf == 's' && HeartLen >= 4) || (sf == 'h' && SpadeLen >= 4)) && f.StopperCount >= 3 && IsBalanced()) {
        DecideAt(f, 't', '2');
        SetSideCallFlag();
        SetSideFlag(true);
        return;
    }
    const bool voidOrAce = HandSuitLen(opp) == 0 || (HandSuitLen(opp) == 1 && HandRank(opp, 1) == kAce);
    if (!Prefs.Basic && AdjPts < 19 &&
        ((AdjPts >= 13 && f.LongSuitNo < 3) || (AdjPts >= 16 && IsMinorSuit(f.LongSuitNo))) && voidOrAce && f.Len >= 7) {
        AgreeAt(f, f.LongSuitNo < 3 ? '4' : '5');
        return;
    }
    if (f.Len >= 4 && AdjPts >= 17 && IsConvOn("SplinterF") && (HasSingleton() || HasVoid()) && AtMost(opp, 2)) {
        f.Strain = HasSingleton() ? SuitOfLength(1) : SuitOfLength(0);
        SetSideCallFlag();
        SetSideFlag(true);
        f.Done = true;
        SetSideAgreedSuit(sf);
        SplinterBid = TSplinterRec{BidLetter, f.Strain};
        SetLevelAboveContract(2);
        AlertIf(Prefs.ASplintB, SplinterAlert);
        return;
    }
    if (!Prefs.Basic && TotalPts >= 10 && HCP < 13 && f.Len >= 4) {
        Auction.NewLevel = '1';
        SetSideCallFlag();
        Decide(f, f.OppLastSuitCh);
        SetSideAgreedSuit(sl);
        SetSideFlag(true);
        AlertIf(Prefs.AConsultMF, ConsultManualAlert);
        f.OwnLevel = true;
        if (AtMost(opp, 1) && IsConvOn("SplinterF")) {
            MarkSideJumpBid();
            SplinterBid = TSplinterRec{BidLetter, sl};
            SetLevelAboveContract(2);
            AlertIf(Prefs.ASplintB, SplinterAlert);
        }
        return;
    }
    if (f.Len >= 4 && sf >= 'h' && f.LongSuitLen >= 5 && IsMinorSuit(f.LongSuitNo) && AtMost(opp, 2) && AdjPts >= 15) {
        DecideAt(f, f.LongSuitCh, '1');
        SetSideCallFlag();
        return;
    }
    const bool singletonTheirs = SuitOfLength(1) == f.OppFirst.Strain && (AdjPts >= 19 || !HasSingletonKQJ());
    if (AtMost(opp, 1) && f.Len >= 4 && AdjPts >= 17 && (SuitOfLength(0) == f.OppFirst.Strain || singletonTheirs) &&
        IsConvOn("SplinterF")) {
        Decide(f, f.OppLastSuitCh);
        SetSideCallFlag();
        SetSideAgreedSuit(sl);
        SetSideFlag(true);
        MarkSideJumpBid();
        SplinterBid = TSplinterRec{BidLetter, sl};
        SetLevelAboveContract(2);
        AlertIf(Prefs.ASplintB, SplinterAlert);
        return;
    }
    Decide(f, sl);
    SetSideAgreedSuit(f.Strain);
    const bool theirs = Auction.Contract.By != PartnerLetter();
    if (theirs && IsPassedHand() && LhoIsPassedHand() && ContractStrain() < sf) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (theirs && sl >= 'h' && f.Len >= 5) {
        Auction.NewLevel = '4';
    } else if (theirs && AdjPts >= 13 && sl >= 'h' && f.Len >= 4) {
        Auction.NewLevel = '4';
    } else {
        Auction.NewLevel = '1';
    }
}

// True when the routine ends (a two-level raise was handled).
bool TwoLevelContract(RaiseFrame& f)
{
    if (ContractLevelChar() != '2' || !((TotalPts >= 13 && f.Len >= 4) || (AdjPts >= 11 && f.Len >= 5)) ||
        IsMinorStrain(f.SideLast.Strain))
        return false;
    if (!IsConvOn("LmtRF")) {
        MarkSideJumpBid();
        SetSideCallFlag();
        SetNextLevel();
        Decide(f, f.SideLast.Strain);
        SetSideAgreedSuit(f.Strain);
    } else {
        LimitRaiseRules(f);
    }
    return true;
}

bool PassedPairMinimumRaise(RaiseFrame& f)
{
    if (!IsPassedHand() || !PartnerIsPassedHand() || TotalPts < 9 || TotalPts > 12 || IsMinorStrain(f.SideLast.Strain))
        return false;
    AgreeAt(f, '1');
    f.NTOvercallAnswer = true;
    return true;
}

bool BalancedWithFourInPartnersMajor(RaiseFrame& f)
{
    const bool shape = (TotalPts >= 16 && AdjPts < 19 && (Shape5332() || Is4432())) || (Shape4333() && TotalPts >= 15);
    if (!shape || ContractLevelChar() != '1' || f.OppLastSuitCh != ' ' || f.StopperCount < 3) return false;
    return (f.SideFirst.Strain == 's' && SpadeLen >= 4) || (f.SideFirst.Strain == 'h' && HeartLen >= 4);
}

bool TwoNotrumpAnswer(RaiseFrame& f)
{
    if (f.SideFirst.Strain <= 'd' || IsConvOn("Jacoby2NT") || IsConvOn("LmtRF")) return false;
    const bool shape = (TotalPts >= 13 && (Shape5332() || Is4432())) || (Shape4333() && TotalPts >= 12);
    if (!shape || ContractLevelChar() != '1' || f.OppLastSuitCh != ' ' || f.StopperCount < 3 || !AtMost(kSpades, 3) ||
        !AtMost(kHearts, 3))
        return false;
    if (Shape4333()) ++TotalPts;  // the flat hand counts one more from here on
    MarkJumpShift('t');
    DecideAt(f, 't', '2');
    SetSideFlag(true);
    SetSideCallFlag();
    return true;
}

bool PreemptiveRaise(RaiseFrame& f)
{
    if (ContractLevelChar() != '2' || f.Len >= 4 || f.OppLastSuitCh == ' ' || f.SideLast.Strain == 't' || TotalPts > 15 ||
        f.LongSuitLen < 7)
        return false;
    bool scratch = false;
    PreemptiveBid(false, f.Strain, f.Done, scratch);
    if (Auction.NewLevel < '4') f.Done = false;
    return true;
}

void RaisesWithSupport(RaiseFrame& f)
{
    if (f.SideLast.Level == '0' || f.SideLast.Strain == 'b' || f.Done || !IsSuit(CurSuit)) return;
    if (!(f.Len >= 4 || (f.Len == 3 && f.SideLast.Strain >= 'h' && !IsConvOn("ACOLF")))) return;
    static const Rule kRules[] = {
        GameRaiseWithQuickTricks, FlatGameRaise, CueBidLimitRaise, FiveLevelOverTheirFour, GameOverThreeLevelOvercall,
        CueBidRaise, PassedHandFitJump, AcolJumpShiftIntoSecondSuit, JumpRaiseWithoutLimitRaises, Shortness,
        PassedHandDrury, PassedHandGameRaise, PassedHandSpadesOverHearts, PassedPairRaise, TwoLevelContract,
        PassedPairMinimumRaise,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    if (BalancedWithFourInPartnersMajor(f)) return;
    if (TwoNotrumpAnswer(f)) return;
    PreemptiveRaise(f);
}

} // namespace

void StrongHandAndRaiseResponses(i32 stopperCount, bool& done, bool& raiseMade, bool& ntOvercallAnswer,
                                 bool& ownLevel, WideChar& strain)
{
    RaiseFrame f{stopperCount, done, raiseMade, ntOvercallAnswer, ownLevel, strain};
    f.OppLastSuitCh = OppLastSuit();
    f.LongSuitLen = LongestSuitLen();
    f.LongSuitNo = LongestSuit();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    SideFirstBid(f.SideFirst);
    LenInSideLastCallSuit(f.Len);
    SideLastCall(f.SideLast);
    OppFirstBid(f.OppFirst);
    f.OppLastSuitNo = LetterToSuit(f.OppLastSuitCh);

    NoLongSuitStrongHand(f);
    StrongUncontestedResponses(f);
    ThreeNotrumpOverMinor(f);
    TwoNotrumpOverMajor(f);
    JumpShift(f);
    TwoOverOne(f);
    Drury(f);
    RaisesWithSupport(f);
}

} // namespace kestrix
