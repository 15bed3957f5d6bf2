// The notrump-range continuation: the hands the notrump-range rules leave
// open. Long suits shown at the two or five level, the floor rules for a
// hand that meets its range's floor, then new suits, raises and notrump
// over partner's two-level and three-level answers, and a closing notrump.
#include "bidding/notrump/notrump_range_values.h"

#include "bidding/common/reads.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix {

namespace {

using Rule = bool (*)(const NTRangeValues&, bool&);

bool PassHere()
{
    PassBid();
    CountPass();
    return true;
}

bool PartnerAnswered(const NTRangeValues& r, WideChar level, WideChar strain)
{
    return r.P.Level == level && r.P.Strain == strain;
}

bool MajorLong(const NTRangeValues& r) { return IsMajorSuit(r.LS); }
bool MinorLong(const NTRangeValues& r) { return IsMinorSuit(r.LS); }

// ---- Before the floor ----

bool JumpTransferLongSuitAtTwo(const NTRangeValues& r, bool&)
{
    if (!Prefs.Advanced || !ContractAtMost('2') || r.LLen < 6 || !PartnerHoldsContract() || !IsConvOn("JTBF")) return false;
    if (!BelowForTheRange(TotalPts, 13, 10, 9)) return false;
    return NTRangeBidsAt(r, '2', r.LL);
}

bool LongMinorGameOverTwoNotrumpDiamonds(const NTRangeValues& r, bool&)
{
    if (NTLevel != 2 || ContractStrain() != 'd' || !PartnerHoldsContract() || r.LLen < 6 || !MinorLong(r)) return false;
    if (!HasShortSuit() || !TwoStyleAtLeast(AdjPts, 6, 8, 7) || IsGameReached()) return false;
    return NTRangeBidsAt(r, '5', r.LL);
}

// With none of the range keys on, no floor applies.
bool RangeFloorMet() { return !BelowForTheRange(HCP, 12, 9, 8); }

bool FloorMetHands(const NTRangeValues& r, bool& passWanted)
{
    if (!RangeFloorMet()) return false;
    NTRangeFloorRules(r, passWanted);
    return true;
}

bool PassAtGameOrInLongAgreedSuit(const NTRangeValues& r, bool&)
{
    const bool ownLongSuitRaised = r.L >= 6 && r.P.Level == '3' && r.P.Strain != 't' && r.LL == r.P.Strain &&
                                   ContractByLetter() == r.P.By;
    if (!IsGameReached() && !ownLongSuitRaised) return false;
    return PassHere();
}

// Picks the level the later rules bid at unless they name another.
bool ChooseLevel(const NTRangeValues& r, bool&)
{
    if (NTLevel == 2 && PartnerAnswered(r, '3', 'd') && HCP >= 11 && NoShortSuit())
        Auction.NewLevel = '4';
    else if (r.F.Level == '2' || ContractAt('3'))
        Auction.NewLevel = '1';
    else
        Auction.NewLevel = '2';
    return false;
}

// ---- Over partner's answers ----

bool MajorOverTwoDiamonds(const NTRangeValues& r, bool&)
{
    if ((SpadeLen < 5 && HeartLen < 5) || !PartnerAnswered(r, '2', 'd') || !BelowForTheRange(TotalPts, 12, 9, 8))
        return false;
    if (SpadeLen > HeartLen) return NTRangeBids(r, 's');
    if (HeartLen > SpadeLen) return NTRangeBids(r, 'h');
    // Equal length: the suit with more high cards; hearts only when
    // strictly more. The cursor is left on hearts.
    CurSuit = kSpades;
    const i32 spadePoints = CurSuitHCP();
    CurSuit = kHearts;
    const i32 heartPoints = CurSuitHCP();
    return NTRangeBids(r, heartPoints > spadePoints ? 'h' : 's');
}

bool GoodMajorAtTwo(const NTRangeValues& r, bool&)
{
    if (!ContractAtMost('2') || r.LLen < 5 || !MajorLong(r) || HandRank(r.LS, 2) < kJack || !PartnerHoldsContract())
        return false;
    if (IsConvOn("JTBF") || !BelowForTheRange(TotalPts, 13, 10, 9)) return false;
    return NTRangeBidsAt(r, '2', r.LL);
}

bool BothMajorsWithVoid(const NTRangeValues& r, bool&)
{
    if (SpadeLen < 4 || HeartLen < 4 || !HasVoid()) return false;
    if (!IsConvOn("JTBF") && AtLeastByRange(HCP, 11, 8, 7)) {
        if (HeartLen < 5) return NTRangeBidsAt(r, '1', 't');
        MarkJumpShift('h');
        SetSideCallFlag();
        return NTRangeBidsAt(r, '3', 'h');
    }
    return NTRangeBids(r, 'h');
}

bool EqualFiveCardMajors(const NTRangeValues& r, bool&)
{
    if (SpadeLen != HeartLen || SpadeLen < 5 || !PartnerAnswered(r, '2', 'd') || ContractByLetter() != r.P.By) return false;
    if (!AtLeastByRange(TotalPts, 12, 9, 8)) return false;
    return NTRangeBids(r, 'h');
}

bool NotrumpOverLowMinor(const NTRangeValues& r, bool&)
{
    if (NTLevel != 2 || !ContractAtMost('3') || r.L > 5 || ContractStrain() >= 'h') return false;
    return NTRangeBids(r, 't');
}

bool RaiseThreeLevelSuit(const NTRangeValues& r, bool&)
{
    if (r.L < 4 || r.P.Level != '3' || r.P.Strain == 't' || ContractByLetter() != r.P.By) return false;
    if (!AtLeastByRange(AdjPts, 13, 10, 9)) return false;
    return NTRangeBids(r, r.P.Strain);
}

bool DiamondsAfterClubLeadDouble(const NTRangeValues& r, bool&)
{
    if (r.P.Strain != 'd' || DiamondLen < 4 || !LeadDirDbl || LeadDirDblBid.Suit != kClubs) return false;
    if (r.P.Level != '2' || SpadeLen != 4 || HeartLen != 4 || r.F.Level != '1') return false;
    if (CountStoppedSuits(true) < 2 || !AtLeastByRange(HCP, 11, 8, 7) || HasStopper(kClubs)) return false;
    return NTRangeBids(r, 'd');
}

bool MajorJumpShiftRaised(const NTRangeValues& r, bool&)
{
    if (NTLevel != 0 || !PartnerJumpShifted() || r.P.Level != '3' || !r.PMajor() || r.L < 4) return false;
    if (AdjPts < 8 || !NTRangeOppsSilent()) return false;
    return NTRangeBids(r, r.P.Strain);
}

bool MajorRaisedOverOvercall(const NTRangeValues& r, bool&)
{
    if (NTLevel != 1 || r.P.Level != '3' || !r.PMajor() || r.L < 4 || AdjPts < 8) return false;
    if (!OppsOvercalled() || r.Top() < kQueen) return false;
    return NTRangeBids(r, r.P.Strain);
}

// A notrump contract counts as not stopped.
bool PassOverUnstoppedContract(const NTRangeValues&, bool&)
{
    const WideChar by = ContractByLetter();
    if (by == PartnerLetter() || by == 'D' || by == BidLetter) return false;
    if (IsSuitStrain(ContractStrain()) && HasStopper(LetterToSuit(ContractStrain()))) return false;
    return PassHere();
}

bool PassWithoutStopperOverOvercall(const NTRangeValues&, bool&)
{
    if (!OppsOvercalled() || NTLevel != 1 || StopsOppSuit(true)) return false;
    return PassHere();
}

bool ClosingNotrump(const NTRangeValues& r, bool&) { return NTRangeBids(r, 't'); }

} // namespace

void NTRangeContinuation(const NTRangeValues& r, bool& passWanted)
{
    static constexpr Rule kRules[] = {
        JumpTransferLongSuitAtTwo,
        LongMinorGameOverTwoNotrumpDiamonds,
        FloorMetHands,
        PassAtGameOrInLongAgreedSuit,
        ChooseLevel,
        MajorOverTwoDiamonds,
        GoodMajorAtTwo,
        BothMajorsWithVoid,
        EqualFiveCardMajors,
        NotrumpOverLowMinor,
        RaiseThreeLevelSuit,
        DiamondsAfterClubLeadDouble,
        MajorJumpShiftRaised,
        MajorRaisedOverOvercall,
        PassOverUnstoppedContract,
        PassWithoutStopperOverOvercall,
        ClosingNotrump,
    };
    for (Rule rule : kRules)
        if (rule(r, passWanted)) return;
}

} // namespace kestrix
