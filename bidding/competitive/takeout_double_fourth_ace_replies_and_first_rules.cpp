// The fourth call after a takeout-double auction: partner's intervention,
// the replies to partner's ace ask, the early competitive rules, the gate
// that passes when partner did not bid last, and the first rules made
// without the call maker's weak-hand check.
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_fourth_call_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblFourthFrame>;


bool ContractIsPartnersThreeNotrump() { return CallIs(CurrentContract(), '3', 't') && PartnerHoldsContract(); }

// ---- Partner's intervention and the ace-ask replies.
bool SecondBidStrainOverTheirMinorGame(TkOutDblFourthFrame& f)
{
    // A second bid with no strain gives no call to repeat.
    if (!PartnerIsIntervener() || !IsGameReached() || !IsMinorStrain(ContractStrain()) ||
        !IsMajorSuit(f.Longest) || f.LongestLen < 6 || !NamesABidStrain(f.SideSecond.Strain))
        return false;
    return f.BidKept(f.SideSecond.Strain);
}

bool AnswerBlackwood(TkOutDblFourthFrame& f)
{
    if (!IsConvOn("BlackWoodF") || !CallIs(f.PartnerLast, '4', 't') || BlackwoodAsker == 'b') return false;
    BlackwoodReply(f.Strain);
    f.Decided = true;
    return true;
}

bool AnswerGerber(TkOutDblFourthFrame& f)
{
    if (!IsConvOn("GerberF") || !CallIs(f.PartnerLast, '4', 'c') || GerberAsker == 'b') return false;
    GerberReply(f.Strain);
    f.Decided = true;
    return true;
}

// ---- The early competitive rules.
bool StrongLongSuitAfterOurCueBid(TkOutDblFourthFrame& f)
{
    if (!Prefs.Advanced || !ContractBelow('5') || TotalPts < 16 || f.LongestLen < 6 || f.PartnerSuitLen >= 3 ||
        !f.SecondBidInTheirFirstStrain())
        return false;
    return f.BidKept(f.LongestLetter);
}

bool OwnMajorOverPartnersThreeNotrump(TkOutDblFourthFrame& f)
{
    const WideChar second = f.SideSecond.Strain;
    if (!Prefs.Advanced || !ContractIsPartnersThreeNotrump() || AdjPts < 12 || f.SideSecond.Level != '3' ||
        !IsMajorStrain(second) || LengthOfStrain(second) < 5)
        return false;
    return f.BidKept(second);
}

bool ModernResponderPassesThreeNotrump(TkOutDblFourthFrame& f)
{
    if (Intervener != '0' || ModernTkOutResponder != BidLetter || f.TheyHaveNoSecondBid() ||
        f.OppSecond.Strain == f.OppFirst.Strain || !ContractIsPartnersThreeNotrump() || f.LongestLen > 6 ||
        !f.SecondBidMarkedDoubled() || !StrainIsBlank(f.SideFirst) || HasVoid())
        return false;
    return f.Pass();
}

bool LongMajorOverPartnersThreeNotrump(TkOutDblFourthFrame& f)
{
    if (!ContractIsPartnersThreeNotrump() || !IsMajorSuit(f.Longest) || f.LongestLen < 6 ||
        !(HCP >= 5 || HasVoid() || f.LongestLen >= 7))
        return false;
    return f.BidKept(f.LongestLetter);
}

bool SixNotrumpOverTheirWeakTwo(TkOutDblFourthFrame& f)
{
    const bool theirWeakTwo = OppOpenedWeakTwo() && !(f.OppFirst.Strain == 'd' && BenjaminTwosOn());
    if (HCP < 13 || !CallIs(f.SideSecond, '3', 't') || f.OppFirst.Level != '2' ||
        !CallIs(CurrentContract(), '4', 't') || !PartnerHoldsContract() || !IsBalanced() || !theirWeakTwo ||
        CountAces() < 1)
        return false;
    return f.BidAt('6', 't');
}

bool SevenCardSuitAboveTheContract(TkOutDblFourthFrame& f)
{
    if (f.Longest == 0 || f.LongestLen < 7 || !f.LongestHeadedBy(3, kJack) || f.PartnerSuitLen >= 4 ||
        f.LongestLetter <= ContractStrain() || ContractLevelChar() > '5' || LongSuitScore(f.LongestLen) < 10)
        return false;
    return f.BidKept(f.LongestLetter);
}

bool OtherSevenCardMajorOverTheirGame(TkOutDblFourthFrame& f)
{
    const WideChar theirFit = OppAgreedSuit();
    const bool longOtherMajor =
        (f.OppFirst.Strain == 's' && HeartLen >= 7) || (f.OppFirst.Strain == 'h' && SpadeLen >= 7);
    if (!IsGameReached() || !(theirFit == 'b' || theirFit != f.PartnerStrain()) || !longOtherMajor ||
        f.LongestLetter <= ContractStrain() || ContractLevelChar() > '5')
        return false;
    return f.BidKept(f.LongestLetter);
}

bool NotrumpSlamOverPartnersSixMinor(TkOutDblFourthFrame& f)
{
    if (f.PartnerLast.Level != '6' || !IsMinorStrain(f.PartnerStrain()) || !f.PartnerMadeFirstCall() ||
        !NoAceAskUnderWay() || SideCueBid() || LetterIsNone(OppAgreedSuit()) || !HasFirmStopper(true) || HasVoid() ||
        HCP < 14)
        return false;
    return f.BidKept('t');
}

bool SlamOverTheirMinorPreempt(TkOutDblFourthFrame& f)
{
    const bool opponentPreempted = PreemptBidder != ' ' && PreemptBidder != BidLetter && PreemptBidder != PartnerLetter();
    if (!ContractAt('5') || !PartnerHoldsContract() || ContractStrain() != f.SideFirst.Strain || AdjPts < 13 ||
        f.PartnerSuitLen < 3 || CardOfStrain(f.PartnerStrain(), 1) < kQueen || !opponentPreempted ||
        f.OppFirst.Level < '4' || !IsMinorStrain(f.OppFirst.Strain) || CountAces() < 1)
        return false;
    return f.AgreeAndBidKept();
}

bool SixOfPartnersMajorOverTheirWeakTwo(TkOutDblFourthFrame& f)
{
    if (!(ContractAt('4') || ContractAt('5')) || !PartnerHoldsContract() || f.PartnerSuitLen < 6 ||
        LongSuitScore(f.LongestLen) < 9 || !IsMajorStrain(f.PartnerStrain()) || AdjPts < 20 ||
        !OppOpenedWeakNotStrongTwo() || CountAces() < 2 || LengthOfStrain(f.OppFirst.Strain) > 1)
        return false;
    return f.AgreeAndBidAt('6');
}

bool PassAtGame(TkOutDblFourthFrame& f)
{
    const bool partnerOutbidTheirStrain = f.PartnerBidLast() && f.PartnerStrain() == f.OppFirst.Strain &&
                                          f.PartnerLast.Level > f.OppFirst.Level;
    const WideChar theirFit = OppAgreedSuit();
    if (!IsGameReached() || partnerOutbidTheirStrain || !(theirFit == 'b' || theirFit != f.PartnerStrain()))
        return false;
    return f.Pass();
}

bool NotrumpOrAnswerOverTheirSuit(TkOutDblFourthFrame& f)
{
    if (OppLastSuit() != f.PartnerStrain() || f.PartnerLast.By != Intervener) return false;
    if (ContractAtMost('3') && StopsOppSuit(false)) return f.BidKept('t');
    FourthCallAnswerSuitTail(f);
    return true;
}

bool NotrumpWithHonourDoubleton(TkOutDblFourthFrame& f)
{
    if (!ContractBelow('3') || !f.PartnerBidLast() || HCP < 4 || f.PartnerStrain() != 't' || !f.TheyHaveNoSecondBid() ||
        f.LongestLen >= 5 || !NoShortSuit())
        return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || CardOfStrain(doubleton, 1) < kKing) return false;
    return f.BidKept('t');
}

bool RaisePartnersJumpShift(TkOutDblFourthFrame& f)
{
    const bool theyStayedLow = f.TheyHaveNoSecondBid() || f.OppSecond.Level <= '2';
    if (!ContractAtMost('3') || !f.PartnerBidLast() || AdjPts < 6 || f.PartnerStrain() == 't' || !theyStayedLow ||
        f.LongestLen >= 5 || !PartnerJumpShifted() || f.PartnerSuitLen < 2)
        return false;
    return f.AgreeAndBidKept();
}

// ---- The gate.
bool PassWhenPartnerDidNotBid(TkOutDblFourthFrame& f)
{
    if (f.PartnerBidLast()) return false;
    return f.Pass();
}

bool PassWeakOppositeNotrump(TkOutDblFourthFrame& f)
{
    if (HCP >= 6 || f.PartnerStrain() != 't' || !f.TheyHaveNoSecondBid() || f.LongestLen >= 5) return false;
    return f.Pass();
}

constexpr Rule kFirstRules[] = {
    SecondBidStrainOverTheirMinorGame, AnswerBlackwood,              AnswerGerber,
    StrongLongSuitAfterOurCueBid,      OwnMajorOverPartnersThreeNotrump, ModernResponderPassesThreeNotrump,
    LongMajorOverPartnersThreeNotrump, SixNotrumpOverTheirWeakTwo,   SevenCardSuitAboveTheContract,
    OtherSevenCardMajorOverTheirGame,  NotrumpSlamOverPartnersSixMinor, SlamOverTheirMinorPreempt,
    SixOfPartnersMajorOverTheirWeakTwo, PassAtGame,                  NotrumpOrAnswerOverTheirSuit,
    NotrumpWithHonourDoubleton,        RaisePartnersJumpShift,       PassWhenPartnerDidNotBid,
    PassWeakOppositeNotrump,
};

// ---- The first rules made without the weak-hand check.
bool LebensohlAfterPartnersThreeClubs(TkOutDblFourthFrame& f)
{
    if (!IsConvOn("LebensohlF") || f.OppFirst.Level != '2' || f.OppFirst.Strain == 'c' || !SideMadeTakeoutDbl() ||
        !CallIs(f.SideSecond, '2', 't') || !CallIs(f.PartnerLast, '3', 'c'))
        return false;
    if (f.Longest == kClubs) return f.Pass();
    if (f.Longest != 0) return f.BidAt('1', f.LongestLetter);
    if (ClubLen < 4 && PartnerHoldsContract()) return f.BidAt('1', 'c');
    return f.Pass();
}

bool PassTheirNotrumpWithAFit(TkOutDblFourthFrame& f)
{
    if (f.OppFirst.Strain != 't' || LetterIsNone(OppAgreedSuit())) return false;
    return f.Pass();
}

bool PassPassedPartnersContract(TkOutDblFourthFrame& f)
{
    if (!PartnerIsPassedHand() || AdjPts >= 12 || !PartnerHoldsContract()) return false;
    return f.Pass();
}

bool PassWeakBalancedOppositeIntervener(TkOutDblFourthFrame& f)
{
    if (!PartnerIsIntervener() || HCP >= 9 || !IsBalanced() || PartnerJumpShifted()) return false;
    const bool fitWithTricks = f.NoAgreedSuit() && f.PartnerSuitLen >= 4 && QuickTricks >= 2;
    const bool notrumpHand = StopsOppSuit(true) && HCP >= 7 && f.TheyHaveNoSecondBid() && f.PartnerSuitLen < 3 &&
                             ContractAtMost('2');
    if (fitWithTricks || notrumpHand) return false;
    return f.Pass();
}

constexpr Rule kFirstRulesLevelFixed[] = {
    LebensohlAfterPartnersThreeClubs,
    PassTheirNotrumpWithAFit,
    PassPassedPartnersContract,
    PassWeakBalancedOppositeIntervener,
};

} // namespace

void FourthCallFirstRules(TkOutDblFourthFrame& f) { RunWhileOpen(f, FrameOpen, kFirstRules); }
void FourthCallFirstRulesLevelFixed(TkOutDblFourthFrame& f) { RunWhileOpen(f, FrameOpen, kFirstRulesLevelFixed); }

} // namespace kestrix::competitive
