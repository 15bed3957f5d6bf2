// The fifth-call fallback's suit runs before partner's own suit is read: a
// long first-bid suit under a game force, and the answers when partner's
// last call repeats the strain of the side's second bid.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/round4_fallback_rules.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = FallbackRow;

bool SecondNotTwoLevelSuit(const Round4FallbackFrame& f) { return f.Second.Level != '2' && f.Second.Strain != 't'; }

bool FiveOfMinorOverTheirDouble(Round4FallbackFrame& f)
{
    if (!ContractAt('3') || f.First.Strain >= 'h' || !FirstRebid(f) || !SecondNotTwoLevelSuit(f) || !f.SideFlag) return false;
    const bool modern = IsConvOn("ModernTkOutResponseF");
    const bool answeredDouble = (f.Second.By == 'Z' && modern) || (IsPartnerLetter(Doubler) && TkOutDblMade && !modern);
    if (!answeredDouble || !OppMadeTakeoutDbl() || PJS() || StopsOppSuit(false)) return false;
    return BidAt(f, '5', f.First.Strain);
}

bool LongSuitOverTheirSuit(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || !FirstRebid(f) || !SecondNotTwoLevelSuit(f) || f.Last.Strain != f.OppFirst.Strain) return false;
    if (!f.SideFlag || f.FirstLen < 7 || LongScore(f) < 10 || PJS()) return false;
    return BidStrain(f, f.First.Strain);
}

bool NotrumpUnderForce(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || !FirstRebid(f) || !SecondNotTwoLevelSuit(f) || !f.SideFlag || f.FirstLen >= 8 || PJS()) return false;
    return BidAt(f, '1', 't');
}

constexpr Row kFirstSuitRows[] = {FiveOfMinorOverTheirDouble, LongSuitOverTheirSuit, NotrumpUnderForce};
static_assert(std::size(kFirstSuitRows) == 3);

// Eight cards in the rebid first suit under a force: game in it over
// partner's suit. Over partner's notrump nothing more of this run applies.
enum class EightCardSuit { Absent, Bid, NoCall };

EightCardSuit GameInEightCardSuit(Round4FallbackFrame& f)
{
    if (!FirstRebid(f) || !f.SideFlag || f.FirstLen < 8) return EightCardSuit::Absent;
    if (f.Last.Strain == 's' || f.Last.Strain == 'h') BidAt(f, '4', f.First.Strain);
    else if (IsMinorStrain(f.Last.Strain)) BidAt(f, '5', f.First.Strain);
    else return EightCardSuit::NoCall;
    return EightCardSuit::Bid;
}

// Partner's repeated second-bid strain. Holds(n): n+1 cards there, or n
// headed by the jack or better.
bool Holds(const Round4FallbackFrame& f, i32 n) { return f.LastLen >= n + 1 || (f.LastLen == n && RankAt(CurSuit, 1) >= kJack); }
bool LastIsMajorOrNotrump(const Round4FallbackFrame& f) { return f.Last.Strain >= 'h'; }
bool LastIsMinor(const Round4FallbackFrame& f) { return f.Last.Strain <= 'd'; }
bool SecondRepeatedByFourth(const Round4FallbackFrame& f) { return f.Second.Strain == f.FourthStrain; }

bool StrongSupportShared(const Round4FallbackFrame& f)
{
    return TotalPts >= 16 && LastIsMajorOrNotrump(f) && Holds(f, 2) && !PartnerIsPassedHand();
}

bool PassPartnersGameWithSupport(Round4FallbackFrame& f)
{
    if (!StrongSupportShared(f) || !ContractAt('4')) return false;
    return ChoosePass(f);
}

bool NotrumpWithTheirSuitStopped(const Round4FallbackFrame& f)
{
    return ContractUpTo('3') && f.LastLen >= 2 && HCP >= 19 && f.LongSuit >= 3 && f.LongLen < 7 && !StrainIsBlank(f.OppFirst) &&
           !HasVoid() && StopsOppSuit(true);
}

bool StrongSupportBelowGame(Round4FallbackFrame& f)
{
    if (!StrongSupportShared(f) || !ContractUpTo('3')) return false;
    if (NotrumpWithTheirSuitStopped(f)) return BidStrain(f, 't');
    return BidAt(f, '4', f.Last.Strain);
}

bool AdvancedGameInFourCardMajor(Round4FallbackFrame& f)
{
    if (!Prefs.Advanced || TotalPts < 13 || !LastIsMajorOrNotrump(f) || f.LastLen < 4 || f.Last.Level >= '4') return false;
    if (RankAt(CurSuit, 1) < kJack || (f.Agreed == f.Last.Strain && AdjPts < 15 && OppMadeTakeoutDbl())) return false;
    return BidAt(f, '4', f.Last.Strain);
}

bool NotrumpOverTheirBidWithMinor(Round4FallbackFrame& f)
{
    if (!ContractAt('3') || StrainIsBlank(f.OppFirst) || f.Last.Strain >= 'h' || TotalPts < 19 || HasShortSuit()) return false;
    if (SideJB() || !StopsOppSuit(true)) return false;
    return BidAt(f, '1', 't');
}

bool FiveOfPartnersMinor(Round4FallbackFrame& f)
{
    if (OppOpenedWeakTwo() || TotalPts < 18 || !LastIsMinor(f) || f.LastLen < 3) return false;
    return BidAt(f, '5', f.Last.Strain);
}

bool NotrumpBalancedOrMinorFiveFourTwoTwo(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || !OppsSilent(f) || TotalPts < 16) return false;
    const bool shapedMinor = HCP >= 19 && f.Last.Strain < 'h' && !IsNot5422() && f.Stoppers == 3 && f.LongSuit >= 3;
    if (!(IsBalanced() || shapedMinor)) return false;
    return BidAt(f, '1', 't');
}

bool NotrumpAfterJumpWithMinor(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || TotalPts < 15 || HCP >= 15 || f.Last.Strain >= 'h' || f.LongLen < 5 || f.LongSuit < 3) return false;
    if (f.Second.Level != '1' || f.Third.Level != '1' || !SideJB() || HasVoid() || !FirstUnshownSuitStopped()) return false;
    return BidAt(f, '1', 't');
}

bool PassPartnersMinorGameInCompetition(Round4FallbackFrame& f)
{
    if (!LastIsMinor(f) || f.LastLen > 4 || AdjPts >= 15 || SideJB() || PJS() || !Unagreed(f) || !PartnerContractAt('4')) return false;
    if (CallIsBlank(f.OppFirst) || f.OppFirst.Level <= '1' || !OppsOvercalled() || IsConvOn("ACOLF")) return false;
    return ChoosePass(f);
}

bool NotrumpAfterTwoLevelResponse(Round4FallbackFrame& f)
{
    if (!ContractAt('3') || f.Second.Level != '2' || TotalPts < 14 || f.LongLen != 5 || !FirstUnshownSuitStopped()) return false;
    return BidAt(f, '1', 't');
}

// The four hands that do not raise partner's minor at the cheapest level.
bool MinorRaiseExcluded(const Round4FallbackFrame& f)
{
    const bool acol = IsConvOn("ACOLF");
    if (f.LastLen < 4 && AdjPts < 14 && PartnerContractAt('2') && !acol) return true;
    if (f.LastLen <= 4 && AdjPts < 15 && !SideJB() && !PJS() && f.Agreed == 'c' &&
        (PartnerIsPassedHand() || (OppAgreedSuit() != 'b' && !StopsOppSuit(true))) && PartnerContractAt('4') &&
        !StrainIsBlank(f.OppFirst) && !acol)
        return true;
    if (AdjPts < 19 && (ContractAt('4') || (ContractAt('3') && !IsNot4333())) && PartnerIsPassedHand()) return true;
    return PartnerContractAt('2') && Unagreed(f) && OppsSilent(f) && AdjPts < 15;
}

bool RaisePartnersMinor(Round4FallbackFrame& f)
{
    if (!LastIsMinor(f) || !Holds(f, 2) || MinorRaiseExcluded(f)) return false;
    return BidAt(f, '1', f.Last.Strain);
}

bool NotrumpWithSingletonInPartnersSuit(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || TotalPts < 20 || IsNot4441() || SuitOfLength(1) != f.Last.Strain || !FirstUnshownSuitStopped()) return false;
    return BidAt(f, '1', 't');
}

bool GameInMajorAfterTheirDouble(Round4FallbackFrame& f)
{
    if (!OppMadeTakeoutDbl() || !Unagreed(f) || !ContractAt('3') || !SideDblF || f.Last.Strain >= 'h' || HCP < 16) return false;
    if (f.First.Strain < 'h' || f.LongSuit >= 3 || f.LastLen > 2 || f.LongLen < 6 || LongScore(f) < 10) return false;
    MarkJumpShift(f.First.Strain);
    return BidAt(f, '4', f.First.Strain);
}

// A strong hand short in partner's minor: the exit passes, but the later
// runs may still look for a call.
bool ShortInPartnersMinor(Round4FallbackFrame& f)
{
    if (!LastIsMinor(f) || f.LastLen >= 3 || TotalPts < 16) return false;
    f.PassF = true;
    return true;
}

bool RaiseMajorWithoutTheirSuitStopped(Round4FallbackFrame& f)
{
    if (Prefs.Basic) return false;
    const bool values = AdjPts >= 17 || (SideJB() && f.Second.Level + 2 == f.Last.Level && !IsGameReached());
    if (!values || !Unagreed(f) || !LastIsMajorOrNotrump(f) || f.Third.Strain >= 'h' || !Holds(f, 1)) return false;
    if (!OppsOvercalled() || StopsOppSuit(true)) return false;
    return BidAt(f, '1', f.Last.Strain);
}

bool SecondFiveCardSuitOverFourthSuit(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !SecondRepeatedByFourth(f) || !LastIsMajorOrNotrump(f) || IsGameReached() || AdjPts < 16) return false;
    if (!Holds(f, 2) || !(TopOfEqualLongSuits() != '0' || f.LongLen >= 6) || SecondFiveCardSuit() == '0') return false;
    return BidAt(f, '1', SecondFiveCardSuit());
}

bool NotrumpWithEqualMinors(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || f.First.Strain >= 'h' || !SecondRepeatedByFourth(f) || f.FourthStrain < 'h') return false;
    if (!(f.LastLen >= 2 || (f.LastLen == 1 && RankAt(CurSuit, 1) >= kQueen)) || !ContractUpTo('3') || HCP < 19) return false;
    if (!OppsSilent(f) || !IsMinorStrain(TopOfEqualLongSuits()) || HasVoid()) return false;
    return BidAt(f, '1', 't');
}

bool PassAfterOneNotrumpRebid(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !CallIs(f.Third, '1', 't') || f.LongLen >= 6 || !SecondRepeatedByFourth(f)) return false;
    if (!LastIsMajorOrNotrump(f) || !ContractUpTo('2') || AdjPts >= 15 || !Holds(f, 2)) return false;
    return ChoosePass(f);
}

bool PassShortInRepeatedMajor(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !SecondRepeatedByFourth(f) || !LastIsMajorOrNotrump(f) || !ContractAt('2') || AdjPts >= 15) return false;
    if (f.LastLen > 2) return false;
    return ChoosePass(f);
}

bool RaiseRepeatedMajor(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !SecondRepeatedByFourth(f) || !LastIsMajorOrNotrump(f)) return false;
    if (!(ContractUpTo('2') || (!IsGameReached() && AdjPts >= 16)) || !Holds(f, 2)) return false;
    return BidAt(f, '1', f.Last.Strain);
}

bool PassRepeatedMajorWithMinimum(Round4FallbackFrame& f)
{
    if (TotalPts >= 16 || !Unagreed(f) || !SecondRepeatedByFourth(f) || !ContractUpTo('2') || !LastIsMajorOrNotrump(f)) return false;
    if (!Holds(f, 1)) return false;
    return ChoosePass(f);
}

bool JumpToThreeNotrumpWithSixCardMinor(Round4FallbackFrame& f)
{
    if (TotalPts < 15 || f.LongLen != 6 || f.LongSuit < 3 || !Unagreed(f) || !SecondRepeatedByFourth(f)) return false;
    if (!ContractAt('2') || !FirstUnshownSuitStopped() || SuitOfLength(0) != f.FourthStrain) return false;
    MarkJumpShift('t');
    return BidAt(f, '3', 't');
}

bool TwoNotrumpWithStopper(Round4FallbackFrame& f)
{
    if (TotalPts >= 16 || !Unagreed(f) || !SecondRepeatedByFourth(f) || !ContractUpTo('2') || !FirstUnshownSuitStopped()) return false;
    return BidAt(f, '2', 't');
}

bool AceAskWithSingletonInPartnersSuit(Round4FallbackFrame& f)
{
    if (!ContractAt('3') || AdjPts < 19 || IsNot4441() || SuitOfLength(1) != f.Last.Strain || !Unagreed(f)) return false;
    if (f.FourthStrain < 'h' || !SecondRepeatedByFourth(f) || HasVoid() || !OppsSilent(f) || RankAt(CurSuit, 1) < kQueen) return false;
    if (AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Decided, f.Strain);
    return true;
}

bool PassRepeatedMajorWithMinorSuit(Round4FallbackFrame& f)
{
    if (!ContractUpTo('2') || HCP >= 15 || HasVoid() || !OppsSilent(f) || f.LongSuit < 3) return false;
    if ((f.Last.Strain != 'h' && f.Last.Strain != 's') || !SecondRepeatedByFourth(f)) return false;
    return ChoosePass(f);
}

bool NotrumpWithStoppers(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || TotalPts < 16 || HasVoid()) return false;
    if (!(OppsSilent(f) || StopsOppSuit(true) || f.FourthStrain == 't')) return false;
    if (!(OppAgreedSuit() == 'b' || HasFirmStopper(false))) return false;
    // After a reverse the cheapest notrump; otherwise three notrump.
    return BidAt(f, ReverseMade ? '1' : '3', 't');
}

bool OvercallersLongSuit(Round4FallbackFrame& f)
{
    if (SideOvercaller() != BidLetter || !Unagreed(f) || f.LongLen < 6) return false;
    return BidAt(f, '1', f.First.Strain);
}

bool PassWithoutForce(Round4FallbackFrame& f)
{
    if (f.SideFlag) return false;
    f.PassF = true;
    return true;
}

constexpr Row kRepeatedSecondSuitRows[] = {
    PassPartnersGameWithSupport,       StrongSupportBelowGame,
    AdvancedGameInFourCardMajor,       NotrumpOverTheirBidWithMinor,
    FiveOfPartnersMinor,               NotrumpBalancedOrMinorFiveFourTwoTwo,
    NotrumpAfterJumpWithMinor,         PassPartnersMinorGameInCompetition,
    NotrumpAfterTwoLevelResponse,      RaisePartnersMinor,
    NotrumpWithSingletonInPartnersSuit, GameInMajorAfterTheirDouble,
    ShortInPartnersMinor,              RaiseMajorWithoutTheirSuitStopped,
    SecondFiveCardSuitOverFourthSuit,  NotrumpWithEqualMinors,
    PassAfterOneNotrumpRebid,          PassShortInRepeatedMajor,
    RaiseRepeatedMajor,                PassRepeatedMajorWithMinimum,
    JumpToThreeNotrumpWithSixCardMinor, TwoNotrumpWithStopper,
    AceAskWithSingletonInPartnersSuit, PassRepeatedMajorWithMinorSuit,
    NotrumpWithStoppers,               OvercallersLongSuit,
    PassWithoutForce,
};
static_assert(std::size(kRepeatedSecondSuitRows) == 27);

} // namespace

void Round4FallbackFirstSuitRun(Round4FallbackFrame& f)
{
    // The first suit's cursor and length are read whatever is decided.
    CurSuit = SuitOfCallOrNone(f.First);
    f.FirstLen = IsSuit(CurSuit) ? BidHandCurSuitLen() : 0;
    if (f.Decided) return;
    if (GameInEightCardSuit(f) != EightCardSuit::Absent) return;
    TryFallbackRows(f, kFirstSuitRows);
}

void Round4FallbackRepeatedSecondSuitRun(Round4FallbackFrame& f)
{
    if (f.Decided || StaymanClubsF || !ContractUpTo('4') || f.Last.Strain != f.Second.Strain || FirstRebid(f)) return;
    LenInSideLastCallSuit(f.LastLen);
    TryFallbackRows(f, kRepeatedSecondSuitRows);
    if (f.Strain >= 'c') f.Decided = true;
    if (f.Decided && f.Strain == f.Last.Strain) SetSideAgreedSuit(f.Strain);
}

} // namespace kestrix::late_rounds
