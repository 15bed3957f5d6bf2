// The closing rules of the answer to partner's preempt: raises to game or
// slam by the promised tricks and the losing tricks, an own long suit, 3NT,
// penalty doubles, and the pass when nothing else fits. Each makes the call.
#include "bidding/responses/answer_partner.h"

#include "bidding/common/hand_tests.h"
#include "core/auction_tests.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool TheyHaveSecondBid()
{
    TCallRec second;
    OppSecondBid(second);
    return second.By != ' ';
}
// The opponents have bid a suit or notrump (not only doubled).
bool OppMadeBid(const PreemptAnswer& a) { return a.O.By != ' ' && a.O.By != 'D'; }

// Partner's suit at the level in the cell (agreed), as several rules bid it.
void PartnersSuitAt(PreemptAnswer& a, WideChar level)
{
    if (level != ' ') Auction.NewLevel = level;
    SetSideAgreedSuit(a.RaiseStrain);
    PreemptAnswerBid(a, a.RaiseStrain);
}

bool RaiseOverTheirFour(PreemptAnswer& a)
{
    if (a.Vul || ContractLevelChar() != '4' || ContractDoubled() || PartnerHoldsContract() || a.P.Level != '4' || a.L < 3) return false;
    // With no suit of theirs the seat holds no card there.
    if (AdjPts < 14 || (a.OL != ' ' && HandSuitLen(LetterToSuit(a.OL)) > 1)) return false;
    RaisePartnerSuit(a);
    return true;
}

bool MinorOverTheirCueBid(PreemptAnswer& a)
{
    if (PartnerHoldsContract() || a.TL < 10 || ContractDoubled() || ContractLevelChar() != '4') return false;
    if (a.OL != a.F.Strain || a.F.Strain >= 'h' || a.L < 4) return false;
    PartnersSuitAt(a, ' ');
    return true;
}

bool DoubleTheirCueBid(PreemptAnswer& a)
{
    if (PartnerHoldsContract() || a.TL < 10 || ContractDoubled() || !(ContractLevelChar() == '4' || ContractLevelChar() == '5')) return false;
    if (a.OL != a.F.Strain) return false;
    PreemptAnswerPenaltyDouble(a);
    return true;
}

bool RaiseOnTricks(PreemptAnswer& a)
{
    if (AdjPts < 3 || a.PartnerPassed() || (a.Vul && a.F.Strain >= 'h') || PartnerHoldsContract()) return false;
    if (a.TL < 10 || (ContractDoubled() && a.F.Strain >= 'h')) return false;
    if (!(ContractLevelChar() == '4' || (ContractLevelChar() == '5' && a.P.Strain > ContractStrain())) || a.L < 4) return false;
    RaisePartnerSuit(a);
    return true;
}

bool GameInPartnersThreeMajor(PreemptAnswer& a)
{
    if (a.Vul || !PartnerHoldsContract() || ContractLevelChar() != '3' || ContractStrain() < 'h' || ContractStrain() == 't' || a.L < 3 || AdjPts < 17)
        return false;
    RaisePartnerSuit(a);
    return true;
}

bool RaiseWithShortness(PreemptAnswer& a)
{
    if (a.Vul || a.P.Level != '3' || !(a.L >= 4 || (a.L == 3 && TopOfPartnerSuit(a) >= kTen)) || !PartnerHoldsContract()) return false;
    if (!a.OppsSilent() || ContractStrain() == 't' || ContractLevelChar() != '3' || a.A < 1 || !(HasVoid() || HasSingleton())) return false;
    RaisePartnerSuit(a);
    return true;
}

bool RaiseWithFourGood(PreemptAnswer& a)
{
    if (a.L < 4 || SecondOfPartnerSuit(a) < kTen || ContractLevelChar() > '3' || a.P.Strain < 'h') return false;
    RaisePartnerSuit(a);
    return true;
}

bool RaiseWithEighteen(PreemptAnswer& a)
{
    if (ContractLevelChar() != '3' || HCP < 18 || HCP > 19 || a.P.Level != '3' || a.P.Strain < 'h' || HasVoid() || a.L > 1)
        return false;
    if (!(a.LLen <= 7 || IsMinorSuit(a.LS))) return false;
    RaisePartnerSuit(a);
    return true;
}

bool OwnLongMajor(PreemptAnswer& a)
{
    if (ContractLevelChar() > '3' || AdjPts < 17 || a.L > 1 || a.LLen < 6 || !IsMajorSuit(a.LS) || ContractStrain() >= a.LL || a.Q < 9)
        return false;
    Auction.NewLevel = '1';
    PreemptAnswerBid(a, a.LL);
    SetSideCallFlag();
    return true;
}

bool OwnLongMinor(PreemptAnswer& a)
{
    if (ContractLevelChar() > '3' || HCP < 16 || a.L > 1 || a.LLen < 6 || !IsMinorSuit(a.LS) || a.Q < 9) return false;
    Auction.NewLevel = '1';
    if (a.Q <= 10 && StopsOppSuit(true) && !HasVoid()) {
        PreemptAnswerBid(a, 't');
    } else if (a.Q == 9) {
        if (a.OppsSilent() && Prefs.Advanced && a.L == 0 && a.A >= 3) PreemptAnswerBid(a, a.LL);
        else PreemptAnswerPass(a);
    } else {
        if (a.Q >= 11) {
            const bool slam = a.LLen >= 6 && TotalPts >= 25 && RankAt(a.LS, 5) == kTen && HasVoid() &&
                              SuitOfLength(0) == a.P.Strain;
            Auction.NewLevel = slam ? '6' : '5';
        }
        PreemptAnswerBid(a, a.LL);
        SetSideCallFlag();
    }
    return true;
}

bool ThreeNotrumpWithTwenty(PreemptAnswer& a)
{
    if (ContractLevelChar() != '3' || HCP < 20 || a.P.Level != '3' || a.P.Strain >= 'h' || CountStoppedSuits(false) < 3 ||
        HasVoid())
        return false;
    Auction.NewLevel = '3';
    PreemptAnswerBid(a, 't');
    return true;
}

bool GrandOverTheirSix(PreemptAnswer& a)
{
    if (a.L < 4 || PartnerHoldsContract() || ContractDoubled() || a.TL < 13 || ContractLevelChar() != '6' || a.P.Strain <= ContractStrain())
        return false;
    RaisePartnerSuit(a);
    return true;
}

bool SmallSlamInPartnersSuit(PreemptAnswer& a)
{
    if (a.L < 2 || !a.OppsSilent() || a.Vul || !PartnerHoldsContract() || a.TL < 10 || ContractLevelChar() < '3') return false;
    if (TopOfPartnerSuit(a) < kQueen || a.A < 3 || a.LLen < 5 || AdjPts < 22 || LosingTricksX2() > 10) return false;
    PartnersSuitAt(a, '6');
    return true;
}

bool SecondSuitSlamTry(PreemptAnswer& a)
{
    if (a.L < 2 || !a.OppsSilent() || a.Vul || !PartnerHoldsContract() || a.TL < 8 || !(ContractLevelChar() == '3' || ContractLevelChar() == '4'))
        return false;
    if (a.A < 3 || SecondOfPartnerSuit(a) < kQueen || a.LLen < 5 || a.LL == a.P.Strain || AdjPts < 17 || LosingTricksX2() > 15)
        return false;
    Auction.NewLevel = '1';
    PreemptAnswerBid(a, a.LL);
    SetSideCallFlag();
    return true;
}

bool RaiseOverTheirThreeNotrump(PreemptAnswer& a)
{
    if (a.L < 2 || a.O.Strain != 't' || a.O.Level != '3' || a.Vul || PartnerHoldsContract() || a.TL < 8) return false;
    if (ContractLevelChar() != '3' || TopOfPartnerSuit(a) < kQueen || a.LL == a.P.Strain || AdjPts < 13 || LosingTricksX2() > 17) return false;
    RaisePartnerSuit(a);
    return true;
}

bool RaiseOverTheirSuit(PreemptAnswer& a)
{
    if (a.L < 2 || a.P.Level < '4' || a.P.Level > '7' || !OppMadeBid(a) || a.O.Strain == 't') return false;
    if (PartnerHoldsContract() || a.TL < 8 || ContractLevelChar() > '5' || TopOfPartnerSuit(a) < kQueen || AdjPts < 12 || LosingTricksX2() > 17)
        return false;
    RaisePartnerSuit(a);
    return true;
}

bool MinorRaiseOverTheirSuit(PreemptAnswer& a)
{
    if (a.L < 4 || a.P.Level != '3' || a.P.Strain >= 'h' || !OppMadeBid(a) || a.O.Strain == 't') return false;
    if (PartnerHoldsContract() || a.TL < 10 || ContractLevelChar() > '4' || SecondOfPartnerSuit(a) < kQueen || AdjPts < 12 ||
        LosingTricksX2() > 17)
        return false;
    LevelFixedF = true;
    if (ContractLevelChar() == '3') {
        MarkSideJumpBid();
        PartnersSuitAt(a, '5');
    } else {
        PartnersSuitAt(a, ' ');
    }
    return true;
}

// Partner's minor opening stands at the four or three level and the
// opponents have bid without overcalling.
bool PartnersMinorStands(const PreemptAnswer& a, WideChar level)
{
    return a.P.Level == level && a.P.Strain < 'h' && a.O.By != ' ' && a.O.Strain != 't' && OppOvercaller() == ' ' &&
           PartnerHoldsContract() && ContractLevelChar() == level;
}

bool OwnSuitOverPartnersFourMinor(PreemptAnswer& a)
{
    if (a.L > 2 || !PartnersMinorStands(a, '4') || a.TL > 9 || a.LLen < 7 || a.P.Strain >= a.LL || a.Q < 10)
        return false;
    Auction.NewLevel = '1';
    PreemptAnswerBid(a, a.LL);
    return true;
}

bool PassedHandJumpInMinor(PreemptAnswer& a)
{
    if (a.L < 4 || !PartnersMinorStands(a, '3') || a.TL < 10 || a.LLen < 7 || a.P.Strain >= a.LL || a.Q > 9 ||
        !IsPassedHand())
        return false;
    PartnersSuitAt(a, '5');
    MarkSideJumpBid();
    return true;
}

// Partner's three of a major stands and the opponents are silent.
bool PartnersMajorStandsUncontested(const PreemptAnswer& a)
{
    return a.P.Level == '3' && a.P.Strain >= 'h' && a.OppsSilent() && PartnerHoldsContract() &&
           OppOvercaller() == ' ' && ContractLevelChar() == '3';
}

bool StrongRaiseWithoutTricks(PreemptAnswer& a)
{
    if (a.L < 1 || !PartnersMajorStandsUncontested(a) || a.TL > 8 || AdjPts < 20) return false;
    PartnersSuitAt(a, '1');
    return true;
}

bool DoubleTheirFour(PreemptAnswer& a)
{
    if (a.O.Strain >= 't' || HCP < 12 || !OpponentsHoldUndoubledOrRedoubled() || a.Vul || ContractLevelChar() != '4' || a.P.Strain < 'h')
        return false;
    if (TheyHaveSecondBid() || SideOvercaller() != ' ' || a.L < 1) return false;
    PreemptAnswerPenaltyDouble(a);
    return true;
}

bool RaiseWithGoodSupport(PreemptAnswer& a)
{
    if (a.L < 2 || SecondOfPartnerSuit(a) < kQueen || !PartnersMajorStandsUncontested(a) || a.TL < 7 || AdjPts < 16) return false;
    if (TheyHaveSecondBid()) return false;
    PartnersSuitAt(a, '1');
    return true;
}

bool AceAskWithTricks(PreemptAnswer& a)
{
    if (a.TL < 11 || AdjPts < 20 || !a.OppsSilent() || a.A < 3 || a.L < 3 || a.LL == a.P.Strain) return false;
    if (AceAskUnsuitable()) return false;
    StartAceAskForPartnerSuit(a);
    return true;
}

bool RaiseOverTheirAgreedSuit(PreemptAnswer& a)
{
    if (a.TL < 10 || a.O.Level != '1' || a.L < 3 || PartnerHoldsContract() || ContractLevelChar() != '5' || a.P.Level != '4')
        return false;
    const WideChar theirs = OppAgreedSuit();
    if (SideOvercaller() != PartnerLetter() || !OppJumpShifted() || theirs == 'b' || theirs <= a.P.Strain ||
        theirs != ContractStrain())
        return false;
    LevelFixedF = true;
    PartnersSuitAt(a, ' ');
    return true;
}

} // namespace

void AnswerPartnerClosingRules(PreemptAnswer& a)
{
    using Rule = RuleOf<PreemptAnswer>;
    static const Rule kRules[] = {
        RaiseOverTheirFour,       MinorOverTheirCueBid,   DoubleTheirCueBid,        RaiseOnTricks,
        GameInPartnersThreeMajor, RaiseWithShortness,     RaiseWithFourGood,        RaiseWithEighteen,
        OwnLongMajor,             OwnLongMinor,           ThreeNotrumpWithTwenty,   GrandOverTheirSix,
        SmallSlamInPartnersSuit,  SecondSuitSlamTry,      RaiseOverTheirThreeNotrump, RaiseOverTheirSuit,
        MinorRaiseOverTheirSuit,  OwnSuitOverPartnersFourMinor, PassedHandJumpInMinor, StrongRaiseWithoutTricks,
        DoubleTheirFour,          RaiseWithGoodSupport,   AceAskWithTricks,         RaiseOverTheirAgreedSuit,
    };
    for (Rule rule : kRules)
        if (rule(a)) return;
    PreemptAnswerPass(a);
}

} // namespace kestrix
