// The later rules of the 16-to-18 rebid: the rest of the new-suit block
// (notrump jumps, reverses, cue bids, long-suit rebids that replace the
// suit found), and the rules when no new suit was found: 2NT or a cue
// bid with a balanced 18, a take-out double, a reverse into a three-card
// ace-king suit, the long-suit rebid and the overcaller's rebids.
#include "bidding/opener_rebid/sixteen_to_eighteen.h"

#include "bidding/first_call/entries.h"
#include "core/auction_record.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace sixteen_terms;

namespace {

bool Silent(const RebidValues& v) { return v.OppFirst.By == ' '; }

void MarkReverse(RebidState& r)
{
    r.CallFlagWanted = true;
    ReverseMade = true;
    if (Prefs.AReverseF) ReverseBidAlert = true;
}

// ---- The new-suit block, continued: the first rule that applies ends it.
bool ShowSecondSuitFacingPassedPartner(RebidState& r)
{
    const RebidValues& v = r.V;
    if (ContractLevelChar() != '1' || !(HCP == 17 || HCP == 18) || !IsConvOn("ACOLF") || v.AgreedStrain != 'b' || !Silent(v)) return false;
    if (v.OwnFirst.Strain < 'h' || v.LastSuitLen >= 4 || NewBiddableSuit() == 'b' || !PartnerIsPassedHand()) return false;
    r.Strain = NewBiddableSuit();
    return true;
}

bool TwoNotrumpJumpWithBalancedRange(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool acol = IsConvOn("ACOLF");
    const bool range = (HCP == 17 && acol) || HCP == 18 || (HCP == 19 && !acol);
    if (ContractLevelChar() != '1' || !range || v.AgreedStrain != 'b' || !Silent(v) || HasVoid()) return false;
    r.Strain = 't';
    SetCallLevel('2');
    MarkJumpShift('t');
    return true;
}

bool ReverseIntoHeartsOverOneSpade(RebidState& r)
{
    const RebidValues& v = r.V;
    if (ContractLevelChar() != '1' || TotalPts < 17 || v.LongSuit == 0 || r.Strain >= 'h' || r.Strain == v.OwnFirst.Strain) return false;
    if (v.AgreedStrain != 'b' || v.LastSuitLen > 1 || v.OwnLast.Strain != 's' || HeartLen < 4 || v.FirstSuitLen < 4 ||
        v.OwnFirst.Strain > 'd')
        return false;
    r.Strain = 'h';
    MarkReverse(r);
    return true;
}

bool NotrumpOverPartnersThreeLevelMinor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OppSecond.By != ' ' || v.OppLastStrain == ' ' || r.SuitsToStop != 2 || r.StoppersHeld != 2 ||
        !StopsOppSuit(true))
        return false;
    if (!PartnerHoldsContract() || ContractLevelChar() != '3' || v.AgreedStrain != 'b' || v.LastSuitLen > 3) return false;
    if (v.OwnFirst.Strain > 'd' || v.OwnLast.Strain > 'd' || HasVoid() || HasSingleton() || !IsConvOn("ACOLF")) return false;
    r.Strain = 't';
    return true;
}

bool DefenceOverTheirOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (ContractLevelChar() != '1' || ContractStrain() != 't' || PartnerHoldsContract() || ContractDoubled()) return false;
    if (OppOvercaller() == ' ' || v.OppFirst.Strain == 't') return false;
    // The block has decided already, so the defence may make no call. The
    // rebid ends here only when it made one; otherwise the closing steps make
    // the call the block decided, rather than leave the seat without a call.
    const i32 callsBefore = RecordedCallCount();
    DefendAgainst1NT(r.Decided, r.Strain);
    if (RecordedCallCount() != callsBefore) r.Ended = true;
    return true;
}

bool NotrumpWithShortNewSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OppLastStrain != ' ' || ContractLevelChar() != '1' || r.Strain <= v.OwnFirst.Strain || LenIn(r.Strain) >= 5 ||
        r.Strain > ContractStrain())
        return false;
    r.Strain = 't';
    return true;
}

bool JumpShiftBelowTheContract(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Strain >= ContractStrain() || r.Strain <= v.OwnFirst.Strain || TotalPts < 17 || ContractLevelChar() != '1' || v.FirstSuitLen > 4)
        return false;
    SetCallLevel('3');
    MarkJumpShift(r.Strain);
    SetSideFlag(true);
    r.CallFlagWanted = true;
    return true;
}

// Two cards or more of their suit headed below the queen, a king
// doubleton and ten half losers after partner's two-level raise.
bool WeakHoldingOverTheirTwoLevelOvercall(const RebidValues& v)
{
    const i32 theirs = OppFirstBidSuit();
    return PartnerHoldsContract() && ContractLevelChar() == '2' && OppOvercaller() != ' ' && v.OppFirst.Level >= '2' &&
           HandSuitLen(theirs) >= 2 && RankAt(theirs, 2) < kQueen && KingDoubletonSuit() != '0' && v.LosersX2 == 10;
}

bool AgreedSuitAgainstSuitFound(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || v.AgreedStrain == r.Strain || r.Strain == 't') return false;
    const WideChar other = NewBiddableSuit();
    if (AdjPts < 18 && PartnerIsPassedHand() && OppMadeTakeoutDbl() && v.OppSecond.Strain == 't' && PartnerHoldsContract() &&
        ContractLevelChar() == '2' && ContractStrain() == v.AgreedStrain) {
        r.PassAtOnce();
    } else if (v.OppLastStrain == ' ' && other != 'b' && ContractLevelChar() <= '2' && !IsConvOn("HelpSuitGF")) {
        r.Strain = other;
    } else if (v.SideMark && AdjPts >= 19 && other != 'b' && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < other))) {
        r.Strain = other;
    } else if (AdjPts >= 19 && IsMajorStrain(v.AgreedStrain) && !WeakHoldingOverTheirTwoLevelOvercall(v)) {
        SetCallLevel('4');
        r.Strain = v.AgreedStrain;
        const bool theirs = !PartnerHoldsContract() && !ContractDoubled() && Auction.Contract.By != BidLetter;
        if (AdjPts < 22 && ContractLevelChar() == '3' && theirs && OppAgreedSuit() != 'b' && IsSideVul() && !HasFirmStopper(true))
            SetCallLevel('1');
        else if (ContractLevelChar() == '2')
            MarkSideJumpBid();
    } else if (!IsGameReached()) {
        r.Strain = v.AgreedStrain;
    }
    return true;
}

bool NotrumpAfterPartnersJumpShift(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || ContractLevelChar() != '3' || !IsOvercaller() || HCP >= 18 || v.LastSuitLen >= 3 || r.Strain >= 'h')
        return false;
    if (HasVoid() || HasSingleton() || !StopsOppSuit(true) || !PartnerJumpShifted()) return false;
    r.Strain = 't';
    return true;
}

bool RaisePartnersThreeLevelSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || ContractLevelChar() != '3' || v.OwnLast.Level != '3' || !BidderMadeFirstBid(v)) return false;
    if (PartnerHoldsContract() || ContractDoubled() || !SideHasNoOvercaller() || AdjPts < 18 || v.LastSuitLen < 3 ||
        !StopsOppSuit(true))
        return false;
    r.Strain = v.OwnLast.Strain;
    return true;
}

bool CueBidWithLongMinor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.OppLastStrain == ' ' || r.Strain == v.OwnFirst.Strain || v.LongLen != 6 ||
        !IsMinorSuit(v.LongSuit))
        return false;
    if (!PartnerHoldsContract() || ContractLevelChar() != '2' || !BidderMadeFirstBid(v) || !SideHasNoOvercaller() || v.LastSuitLen >= 3 ||
        StopsOppSuit(true) || HasVoid())
        return false;
    r.Strain = v.OppFirst.Strain;
    SetSideCallFlag();
    SetSideFlag(true);
    ConsultManualIfOn();
    return true;
}

bool CheapestSuitWithThreeSuitedHand(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.OppLastStrain != ' ' || v.LastSuitLen >= 4) return false;
    if (!(IsFiveFourFourVoid() || !IsNot4441()) || CheapestNewSuit() == 'b') return false;
    r.Strain = CheapestNewSuit();
    return true;
}

bool OvercallerCueBidsWithFourHearts(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || ContractLevelChar() >= '3' || !IsOvercaller() || !BidderMadeFirstBid(v) || v.OwnLast.Strain != 's') return false;
    if (HeartLen != 4 || v.LongLen >= 6 || v.LongLetter != v.OwnFirst.Strain || HCP >= 16) return false;
    r.Strain = v.OppLastStrain;
    SetSideCallFlag();
    ConsultManualIfOn();
    return true;
}

bool NotrumpOverTheirMichaels(RebidState& r)
{
    const RebidValues& v = r.V;
    if (HCP <= 15 || ContractLevelChar() != '3' || v.OppFirst.Strain != v.OwnFirst.Strain || v.OppFirst.Level != '2') return false;
    if (!IsEnemyConvOn("MichaelsCueBF")) return false;
    if (!((v.OwnFirst.Strain == 's' && r.Strain == 'h') || (v.OwnFirst.Strain == 'h' && r.Strain == 's'))) return false;
    if (v.LongLen >= 6 || HasVoid() || r.SuitsToStop != 2 || r.StoppersHeld != 2) return false;
    r.Strain = 't';
    return true;
}

bool SuitFoundStandsWithLongSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    return TotalPts < 17 && ContractLevelChar() == '1' && ContractStrain() != 't' && ContractStrain() < r.Strain && BidderMadeFirstBid(v) && Silent(v) &&
           v.LastSuitLen < 2 && v.LongLen >= 6 && AdjPts >= 19;
}

bool RebidFiveCardSuitOverTheirBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (TotalPts >= 17 || ContractLevelChar() != '1' || v.LongLen != 5 || v.OwnLast.Level != '1' || r.Strain <= v.OwnFirst.Strain ||
        r.Strain == v.OppLastStrain)
        return false;
    if (!BidderMadeFirstBid(v) || v.LastSuitLen >= 3 || Silent(v)) return false;
    r.Strain = v.LongLetter;
    return true;
}

bool RaisePartnersMajorWithThree(RebidState& r)
{
    const RebidValues& v = r.V;
    if (AdjPts < 19 || ContractLevelChar() != '1' || v.LongLen > 5 || v.OwnLast.Level != '1' || v.OwnLast.Strain < 'h') return false;
    if (r.Strain >= v.OwnFirst.Strain || !BidderMadeFirstBid(v) || v.LastSuitLen < 3 || RankAt(v.LastSuitNum, 2) < kJack ||
        !Silent(v))
        return false;
    r.Strain = v.OwnLast.Strain;
    return true;
}

bool NextSuitWithFourFourFourOne(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!(HCP == 16 || HCP == 17) || !IsConvOn("ACOLF") || v.OppLastStrain != ' ' || IsNot4441() || ContractLevelChar() != '1')
        return false;
    if (v.OwnFirst.Strain >= 'h' || v.LastSuitLen >= 3 || v.OwnLast.Strain < 'h' || !BidderMadeFirstBid(v)) return false;
    r.Strain = NextSuitAfterFirstBid();
    return true;
}

bool TwoNotrumpWithoutLongSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool acol = IsConvOn("ACOLF");
    const bool range = acol ? (HCP == 16 || HCP == 17) : (HCP == 17 || HCP == 18);
    if (!range || v.OppLastStrain != ' ' || v.LongSuit != 0 || ContractLevelChar() != '1' || r.Strain >= 'h' ||
        v.OwnFirst.Strain >= 'h')
        return false;
    if (v.LastSuitLen >= 3 || v.OwnLast.Strain < 'h' || !BidderMadeFirstBid(v) || HasVoid()) return false;
    r.Strain = 't';
    SetCallLevel('2');
    MarkJumpShift('t');
    return true;
}

bool JumpInLongMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (TotalPts < 17 || ContractLevelChar() != '1' || v.LongLen < 6 || !IsMajorSuit(v.LongSuit) || v.OwnLast.Level != '1' ||
        v.OwnLast.Strain == 't')
        return false;
    if (r.Strain >= v.OwnFirst.Strain || !BidderMadeFirstBid(v) || v.LastSuitLen >= 3 || LongScore(v) < 10 || !Silent(v))
        return false;
    r.Strain = v.LongLetter;
    SetCallLevel('3');
    MarkSideJumpBid();
    return true;
}

bool JumpInLongMajorWithSingletonInTheirs(RebidState& r)
{
    const RebidValues& v = r.V;
    if (AdjPts < 18 || ContractLevelChar() != '2' || v.LongLen < 6 || !IsMajorSuit(v.LongSuit) || v.OwnLast.Level != '2' ||
        v.OwnLast.Strain == 't')
        return false;
    if (r.Strain >= 'h' || !BidderMadeFirstBid(v) || v.OwnFirst.Strain < 'h' || v.LastSuitLen >= 5 || LongScore(v) < 8 ||
        v.OppSecond.By != ' ' || SuitOfLength(1) != v.OppLastStrain)
        return false;
    r.Strain = v.LongLetter;
    SetCallLevel('3');
    MarkSideJumpBid();
    return true;
}

bool NotrumpWithAceOfTheirSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (TotalPts < 18 || IsConvOn("SupportDbF") || r.Strain >= 'h' || v.OwnFirst.Strain >= 'h' ||
        r.Strain == v.OwnFirst.Strain || !IsFiveFour() || !IsMinorSuit(v.LongSuit))
        return false;
    if (HasVoid() || HasSingleton() || OppAgreedSuit() < 'h' || v.OwnLast.Strain < 'h' ||
        v.OwnLast.Strain == v.OppFirst.Strain || RankAt(OppFirstBidSuit(), 1) != kAce)
        return false;
    r.Strain = 't';
    return true;
}

bool RebidLongMinorWithWeakHand(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OppSecond.By != ' ' || v.LongLen < 6 || !IsMinorSuit(v.LongSuit) || r.Strain >= 'h' || r.Strain == v.LongLetter ||
        HCP >= 15)
        return false;
    r.Strain = v.LongLetter;
    return true;
}

bool JumpShiftOverTheirTwoLevelBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (HCP < 19 || v.OwnLast.Level != '1' || ContractLevelChar() != '2' || Auction.Contract.By != v.OppFirst.By || StopsOppSuit(true))
        return false;
    JumpBy(r.Strain < v.OwnLast.Strain ? 2 : 1);
    MarkJumpShift(r.Strain);
    SetSideFlag(true);
    return true;
}

// ---- Without the new-suit block: the first rule that fires ends it.
bool BalancedEighteen(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || ContractLevelChar() > '2' || TotalPts != 18 || !IsConvOn("T15_17") || !IsBalanced()) return false;
    r.Decided = true;
    SetCallLevel('2');
    if (v.OppLastStrain != ' ' && !StopsOppSuit(true)) {
        r.Strain = v.OppLastStrain;
        ConsultManualIfOn();
        SetSideFlag(true);
    } else {
        r.Strain = 't';
        if (ContractLevelChar() == '1' && ContractStrain() != 't') {
            MarkJumpShift('t');
            SetSideFlag(true);
        }
    }
    r.CallFlagWanted = true;
    return true;
}

bool TakeoutDoubleWithFourFourThreeTwo(RebidState& r)
{
    const RebidValues& v = r.V;
    if (ContractLevelChar() > '2' || PartnerHoldsContract() || Auction.Contract.By == BidLetter || MichaelsBidder != ' ') return false;
    if (v.AgreedStrain != 'b' || OppFirstBidSuit() <= 0 || !StopsOppSuit(false) || v.OppSecond.Level >= '3') return false;
    if (!IsNot5332() || !IsNot4333() || IsNot4432()) return false;
    CallFlags[1] = true;
    SideDblF = true;
    RecordSideTakeoutDbl();
    r.Decided = true;
    MakeDoubleCall();
    if (CallFlags[0]) {
        FinishCall();
        StoreSideThirdBid();
    }
    r.CallMadeF = true;
    r.Ended = true;
    return true;
}

bool ReverseIntoAceKingSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.LongLen != 6 || !IsMinorSuit(v.LongSuit) || AdjPts != 19 || ContractLevelChar() != '1' ||
        ContractStrain() == 't')
        return false;
    if (v.LastSuitLen >= 3 || !BidderMadeFirstBid(v) || !Silent(v) || NewBiddableSuit() != 'b' || CountAces() < 3 ||
        !HasSingleton() || AKxSuitLetter() == 'b')
        return false;
    r.Strain = AKxSuitLetter();
    r.Decided = true;
    SetSideCallFlag();
    SetSideFlag(true);
    SetCallLevel('2');
    ReverseMade = true;
    if (Prefs.AReverseF) ReverseBidAlert = true;
    return true;
}

bool LongSuitJumpValues(const RebidValues& v)
{
    const i32 s = v.LongSuit;
    const bool major = IsMajorSuit(s), minor = IsMinorSuit(s);
    if (HCP >= 16) return true;
    if (AdjPts >= 18 && major) return true;
    if (AdjPts >= 18 && s == kClubs && v.OwnLast.Level == '1' && v.OwnLast.Strain == 'd') return true;
    if (!Prefs.Basic && AdjPts >= 18 && minor && RankAt(s, 3) == kQueen && HasSingleton()) return true;
    if (AdjPts >= 18 && minor && v.LongLen >= 6 && RankAt(s, 2) >= kQueen) return true;
    if (AdjPts >= 17 && major && v.LongLen >= 6 &&
        (RankAt(s, 4) == kJack || (RankAt(s, 4) >= kNine && RankAt(s, 2) == kKing && CountAces() >= 2)))
        return true;
    return HCP >= 15 && minor && v.LastSuitLen < 3 && BidderMadeFirstBid(v) && Silent(v) && v.OwnLast.Level == '1' &&
           RankAt(s, 2) >= kQueen && RankAt(s, 4) >= kTen && RankAt(v.LastSuitNum, 1) < kAce && CountAces() >= 2;
}

bool RebidLongSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.LongLen < 6 || AdjPts >= 20 || ContractLevelChar() != '1' || v.LastSuitLen >= 3 ||
        NewBiddableSuit() != 'b')
        return false;
    r.Decided = true;
    r.Strain = v.LongLetter;
    if (LongSuitJumpValues(v)) {
        SetCallLevel('3');
        MarkSideJumpBid();
    } else {
        SetCallLevel('1');
    }
    return true;
}

bool OvercallerMeetsPartnersMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || ContractLevelChar() >= '3' || !IsOvercaller() || !BidderMadeFirstBid(v)) return false;
    if (!IsMajorStrain(v.OwnLast.Strain) || v.OwnLast.Strain == v.OwnFirst.Strain || v.OwnLast.Strain == v.OppFirst.Strain ||
        v.OwnFirst.Strain >= 'h')
        return false;
    if (v.LongLen >= 6 && LongScore(v) >= 10) return false;
    r.Decided = true;
    SetCallLevel('1');
    if (v.LastSuitLen < 3 && StopsOppSuit(false) && v.LongLen < 6) {
        r.Strain = 't';
        return true;
    }
    r.Strain = v.OwnLast.Strain;
    SetSideAgreedSuit(r.Strain);
    if (v.LastSuitLen >= 3 && AdjPts >= 14 && PartnerHoldsContract() && ContractLevelChar() == '2') {
        SetCallLevel('4');
        MarkSideJumpBid();
    }
    return true;
}

bool OvercallerPassesWithVoidAndTheirSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || ContractLevelChar() >= '3' || !IsOvercaller() || !BidderMadeFirstBid(v)) return false;
    if (v.OwnLast.Strain < 'h' || v.OwnLast.Strain == v.OwnFirst.Strain || v.LongLetter == v.OwnFirst.Strain || !HasVoid())
        return false;
    if (v.LongLetter != v.OppFirst.Strain && v.LongLetter != v.OppLastStrain) return false;
    r.PassAtOnce();
    return true;
}

} // namespace

bool NewSuitBlockLaterRules(RebidState& r)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        ShowSecondSuitFacingPassedPartner, TwoNotrumpJumpWithBalancedRange, ReverseIntoHeartsOverOneSpade,
        NotrumpOverPartnersThreeLevelMinor, DefenceOverTheirOneNotrump,     NotrumpWithShortNewSuit,
        JumpShiftBelowTheContract,         AgreedSuitAgainstSuitFound,      NotrumpAfterPartnersJumpShift,
        RaisePartnersThreeLevelSuit,       CueBidWithLongMinor,             CheapestSuitWithThreeSuitedHand,
        OvercallerCueBidsWithFourHearts,   NotrumpOverTheirMichaels,        SuitFoundStandsWithLongSuit,
        RebidFiveCardSuitOverTheirBid,     RaisePartnersMajorWithThree,     NextSuitWithFourFourFourOne,
        TwoNotrumpWithoutLongSuit,         JumpInLongMajor,                 JumpInLongMajorWithSingletonInTheirs,
        NotrumpWithAceOfTheirSuit,         RebidLongMinorWithWeakHand,      JumpShiftOverTheirTwoLevelBid,
    };
    for (Rule rule : kRules)
        if (rule(r)) return true;
    return false;
}

void SixteenToEighteenWithoutNewSuit(RebidState& r)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        BalancedEighteen, TakeoutDoubleWithFourFourThreeTwo, ReverseIntoAceKingSuit,
        RebidLongSuit,    OvercallerMeetsPartnersMajor,      OvercallerPassesWithVoidAndTheirSuit,
    };
    for (Rule rule : kRules)
        if (rule(r)) return;
}

} // namespace kestrix
