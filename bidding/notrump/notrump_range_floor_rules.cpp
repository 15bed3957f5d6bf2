// The notrump-range continuation for a hand at or above its range's floor:
// slam tries and the Gerber switch over a notrump game, notrump slams and
// jump shifts over partner's 2D, game raises of partner's major, and the
// passes asked for once the auction is high enough; otherwise 3NT.
#include "bidding/notrump/notrump_range_values.h"

#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/reads.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

namespace {

using Rule = bool (*)(const NTRangeValues&, bool&);

bool AskForPass(bool& passWanted)
{
    passWanted = true;
    return true;
}

bool OverTwoDiamonds(const NTRangeValues& r) { return r.P.Level == '2' && r.P.Strain == 'd'; }
bool OneNotrumpAuction() { return NTLevel == 1; }
// The opponents' first call was a double and their card plays Brozel.
bool OppsDoubledWithBrozel()
{
    TCallRec o = kEmptyCall;
    OppFirstBid(o);
    return o.By == 'D' && IsEnemyConvOn("BrozelF");
}

bool FiveNotrumpOverThreeNotrump(const NTRangeValues& r, bool&)
{
    if (!IsConvOn("RKCF") || !OneNotrumpAuction() || !IsGameReached() || !SideHasNoAgreedStrain() || !ContractAt('3')) return false;
    if (SideThirdBidNow().Strain != 'd') return false;
    const bool range = (r.T12 && IsBetween(HCP, 19, 21)) || (r.T15 && IsBetween(HCP, 16, 18)) || (r.T16 && IsBetween(HCP, 17, 19));
    if (!range || !IsFiveFour() || !(r.LS == 0 || IsMajorSuit(r.LS)) || UnbidBiddableSuit() < 'h') return false;
    if (!HasSingleton() || CountNinesAndTens() < 2) return false;
    ClearSideNTAuction();
    MarkSideJumpBid();
    SetSideCallFlag();
    MakeBidAt('5', 't');
    // Booked as the side's sixth bid, not its fourth.
    StoreSideSixthBid();
    return true;
}

bool GerberOverThreeNotrump(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !IsGameReached() || !SideHasNoAgreedStrain() || !ContractAt('3')) return false;
    if (!AtLeastForTheRange(TotalPts, 19, 16, 17)) return false;
    SwitchSideToGerber();
    NTRangeAceAskEnding(r, 'b', true);
    return true;
}

bool GrandTryOverSixNotrump(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !SideHasNoAgreedStrain() || r.P.Level != '6' || r.P.Strain != 't') return false;
    if (!AtLeastByRange(HCP, 22, 19, 18)) return false;
    return NTRangeBids(r, 't');
}

bool PassAtOneNotrumpGame(const NTRangeValues&, bool& passWanted)
{
    if (!OneNotrumpAuction() || !IsGameReached()) return false;
    return AskForPass(passWanted);
}

bool SpadeJumpWithFiveFourMajors(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !OverTwoDiamonds(r) || SpadeLen < 5 || HeartLen < 4) return false;
    MarkJumpShift('s');
    return NTRangeBidsAt(r, '3', 's');
}

bool FourNotrumpWithShape(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !IsNot4333() || !AtLeastForTheRange(TotalPts, 20, 17, 16) || !OverTwoDiamonds(r))
        return false;
    return NTRangeBidsAt(r, '4', 't');
}

// Only a 4-3-3-3 hand gets here past the rule before, and such a hand always
// has a strictly longest suit: the rule, kept as it stands, never fires.
bool SixNotrumpWithoutLongSuit(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !AtLeastForTheRange(TotalPts, 20, 17, 16) || !OverTwoDiamonds(r) || r.LS != 0)
        return false;
    return NTRangeBidsAt(r, '6', 't');
}

bool SixCardMajorJump(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !OverTwoDiamonds(r) || !IsMajorSuit(r.LS) || r.LLen < 6) return false;
    if (!AtLeastForTheRange(TotalPts, 13, 10, 9)) return false;
    MarkJumpShift(r.LL);
    return NTRangeBidsAt(r, '3', r.LL);
}

bool GameInPartnersMajorAfterOvercallOrNotrump(const NTRangeValues& r, bool&)
{
    if (!ContractAtMost('3')) return false;
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    const bool partnerNotrump = first.By == PartnerLetter() && first.Strain == 't';
    if (!PartnerOvercalled() && !partnerNotrump) return false;
    if (r.P.Strain < 'h') return false;
    if (!((r.L >= 4 && AtLeastForTheRange(TotalPts, 13, 10, 9)) || (r.L >= 5 && AtLeastForTheRange(TotalPts, 12, 9, 8))))
        return false;
    return NTRangeBidsAt(r, '4', r.P.Strain);
}

bool PassWithoutFirmStopperOverTheirFit(const NTRangeValues&, bool& passWanted)
{
    if (SideHasNoOvercaller() || ContractBelow('3')) return false;
    if (OppAgreedSuit() == 'b' || HasFirmStopper(false)) return false;
    return AskForPass(passWanted);
}

bool PartnersMajorOverTheirFourLevel(const NTRangeValues& r, bool&)
{
    if (PartnerHoldsContract() || BidderHoldsContract()) return false;
    if (!r.PMajor() || !ContractAt('4') || r.P.Strain <= ContractStrain() || r.L < 4) return false;
    return NTRangeBidsAt(r, '1', r.P.Strain);
}

bool LongSuitOverFourDiamonds(const NTRangeValues& r, bool&)
{
    if (SideHasNoOvercaller() || !ContractAt('4') || ContractStrain() != 'd' || r.LLen < 7) return false;
    if (LongSuitScore(r.LLen) < 10) return false;
    return NTRangeBids(r, r.LL);
}

bool PassAtFourLevel(const NTRangeValues&, bool& passWanted)
{
    if (ContractLevelChar() < '4') return false;
    return AskForPass(passWanted);
}

bool MajorJumpWithBothMajors(const NTRangeValues& r, bool&)
{
    if (r.P.Strain != 'd' || r.LLen < 5 || SpadeLen < 4 || HeartLen < 4 || !ContractAtMost('2')) return false;
    const bool oneOpening = r.F.Level == '1' && ((r.T16 && HCP >= 15) || (r.T15 && AdjPts >= 16) || AdjPts >= 19);
    const bool twoOpening = r.F.Level == '2' && TwoStyleAtLeast(AdjPts, 11, 11, 10);
    if (!oneOpening && !twoOpening) return false;
    const WideChar major = SpadeLen > HeartLen ? 's' : 'h';
    MarkJumpShift(major);
    SetSideCallFlag();
    return NTRangeBidsAt(r, '3', major);
}

bool PassOverThreeNotrump(const NTRangeValues& r, bool& passWanted)
{
    if (r.P.Strain != 't' || r.P.Level != '3') return false;
    return AskForPass(passWanted);
}

bool MinimumBalancedOverTwoDiamonds(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !OverTwoDiamonds(r) || !IsBalanced() || !r.T12 || HCP > 12 || r.LLen > 4) return false;
    return NTRangeBidsAt(r, '1', 't');
}

bool NotrumpSlamTryBalanced(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !OverTwoDiamonds(r) || !IsBalanced() || !AtLeastByRange(HCP, 19, 16, 15)) return false;
    return NTRangeBidsAt(r, AtLeastByRange(HCP, 20, 17, 16) ? '6' : '4', 't');
}

bool FiveCardMajorOverThreeLevel(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || r.P.Level != '3' || !PartnerHoldsContract() || !AtLeastByRange(HCP, 12, 9, 8)) return false;
    if (HeartLen < 5 && SpadeLen < 5) return false;
    return NTRangeBidsAt(r, '1', HeartLen >= 5 ? 'h' : 's');
}

bool GoodMajorJump(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !OverTwoDiamonds(r) || !IsMajorSuit(r.LS) || r.LLen < 5 || HandRank(r.LS, 1) < kQueen)
        return false;
    if (!AtLeastForTheRange(TotalPts, 13, 10, 9)) return false;
    MarkJumpShift(r.LL);
    return NTRangeBidsAt(r, '3', r.LL);
}

bool FourNotrumpOverTwoLevel(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || r.P.Level != '2' || r.L > 3 || HasVoid()) return false;
    if (!(TotalPts >= 19 || (r.T15 && HCP >= 16) || (r.T16 && HCP >= 15))) return false;
    return NTRangeBidsAt(r, '4', 't');
}

bool FourNotrumpOverTwoNotrumpThreeLevel(const NTRangeValues& r, bool&)
{
    if (NTLevel != 2 || r.P.Level != '3' || r.L > 3 || HasVoid()) return false;
    if (!(TotalPts >= 16 || (r.T15 && HCP >= 13) || (r.T16 && HCP >= 12))) return false;
    return NTRangeBidsAt(r, '4', 't');
}

bool PassAfterPartnersPassInAcol(const NTRangeValues& r, bool& passWanted)
{
    if (!OneNotrumpAuction() || r.P.Level != '0' || r.P.Strain != 'b') return false;
    if (ContractByLetter() == BidLetter || ContractByLetter() == 'D' || !IsConvOn("ACOLF") || StopsOppSuit(false)) return false;
    return AskForPass(passWanted);
}

bool FourNotrumpOverThreeDiamonds(const NTRangeValues& r, bool&)
{
    if (NTLevel != 2 || r.P.Level != '3' || r.P.Strain != 'd' || !NoShortSuit()) return false;
    if (!(HCP >= 12 || ((r.T15 || r.T16) && HCP >= 10))) return false;
    return NTRangeBidsAt(r, '4', 't');
}

bool RaiseMajorOverBrozelDouble(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || r.P.Level != '3' || !r.PMajor() || !AtLeastByRange(HCP, 12, 9, 8)) return false;
    if (!OppsDoubledWithBrozel()) return false;
    return NTRangeBids(r, r.P.Strain);
}

bool NotrumpWhenPartnerIntervened(const NTRangeValues& r, bool&)
{
    if (r.F.Level != '1' || !OverTwoDiamonds(r) || !BelowForTheRange(HCP, 15, 12, 11) || !PartnerIsIntervener())
        return false;
    return NTRangeBids(r, 't');
}

bool SlamInPartnersJumpShiftMajor(const NTRangeValues& r, bool&)
{
    if (NTLevel != 0 || !PartnerJumpShifted() || r.P.Level != '3' || !r.PMajor() || r.L < 4) return false;
    if (HCP < 15 || !NTRangeOppsSilent()) return false;
    return NTRangeBidsAt(r, '6', r.P.Strain);
}

bool HeartsOverSpadesAfterBrozelDouble(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || r.P.Level != '2' || r.P.Strain != 's') return false;
    if (HeartLen < 5 || HandRank(kHearts, 2) < kJack || !AtLeastByRange(HCP, 15, 12, 11)) return false;
    if (!OppsDoubledWithBrozel()) return false;
    return NTRangeBids(r, 'h');
}

bool BalancedMinimumNotrump(const NTRangeValues& r, bool&)
{
    if (!OneNotrumpAuction() || !OverTwoDiamonds(r) || !BelowForTheRange(HCP, 13, 10, 9)) return false;
    if (!NTRangeOppsSilent() || r.LS != 0 || !IsBalanced()) return false;
    return NTRangeBids(r, 't');
}

bool ThreeNotrump(const NTRangeValues& r, bool&)
{
    if (ContractAt('2') && ContractStrain() != 't') MarkJumpShift('t');
    return NTRangeBidsAt(r, '3', 't');
}

} // namespace

void NTRangeFloorRules(const NTRangeValues& r, bool& passWanted)
{
    static constexpr Rule kRules[] = {
        FiveNotrumpOverThreeNotrump,
        GerberOverThreeNotrump,
        GrandTryOverSixNotrump,
        PassAtOneNotrumpGame,
        SpadeJumpWithFiveFourMajors,
        FourNotrumpWithShape,
        SixNotrumpWithoutLongSuit,
        SixCardMajorJump,
        GameInPartnersMajorAfterOvercallOrNotrump,
        PassWithoutFirmStopperOverTheirFit,
        PartnersMajorOverTheirFourLevel,
        LongSuitOverFourDiamonds,
        PassAtFourLevel,
        MajorJumpWithBothMajors,
        PassOverThreeNotrump,
        MinimumBalancedOverTwoDiamonds,
        NotrumpSlamTryBalanced,
        FiveCardMajorOverThreeLevel,
        GoodMajorJump,
        FourNotrumpOverTwoLevel,
        FourNotrumpOverTwoNotrumpThreeLevel,
        PassAfterPartnersPassInAcol,
        FourNotrumpOverThreeDiamonds,
        RaiseMajorOverBrozelDouble,
        NotrumpWhenPartnerIntervened,
        SlamInPartnersJumpShiftMajor,
        HeartsOverSpadesAfterBrozelDouble,
        BalancedMinimumNotrump,
        ThreeNotrump,
    };
    for (Rule rule : kRules)
        if (rule(r, passWanted)) return;
}

} // namespace kestrix
