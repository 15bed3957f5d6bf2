#include "bidding/notrump/notrump_range_rules.h"
#include "bidding/notrump/notrump_range_values.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/later_round_tests.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool NoOvercaller() { return SideOvercaller() == ' ' || SideOvercaller() == 0; }

WideChar Rule27Level(const NTRangeValues& r)
{
    if (r.F.Level == '2' && AtLeastByRange(HCP, 15, 12, 11) && IsBalanced()) return '6';
    if (r.F.Level == '1' && AtLeastByRange(HCP, 21, 18, 17) && !HasVoid() && (r.A == 4 || (r.A == 3 && r.Top() < kAce)))
        return '6';
    if (r.F.Level == '2' && HCP >= 12 && IsMinorSuit(r.LS) && TotalPts >= 13 && !HasVoid() && r.A >= 2 &&
        !HasSingleton())
        return '6';
    if (r.F.Level == '1' && AtLeastByRange(HCP, 19, 16, 15) && IsBalanced()) return '4';
    if (r.F.Level >= '2' && r.P.Level == '3' && IsMinorSuit(r.LS) && r.LLen <= 6 && r.L <= 2 && !HasVoid() &&
        HCP >= 13)
        return '6';
    return AtLeastByRange(HCP, 13, 10, 9) ? '3' : '1';
}

WideChar Rule35Level(const NTRangeValues& r)
{
    const bool strong = IsConvOn("TwoStrongBidF");
    const bool values = (strong && TotalPts >= 11) || AtLeastByRange(TotalPts, 16, 13, 12);
    if (r.A + r.Kg >= 4 && ((strong && TotalPts >= 15) || AtLeastByRange(HCP, 20, 17, 16))) return '7';
    if (r.A + r.Kg >= 4 && values) return '6';
    if (CurrentContract().Level == '3' && CurrentContract().Strain >= 'h' && IsMinorSuit(r.LS) && values) return '6';
    if (r.P.Level == '3' && IsBalanced() && CurrentContract().Strain >= 'h' && r.L <= 2 && CountStoppedSuits(true) == 3 &&
        TwoStyleAtLeast(HCP, 10, 12, 11))
        return '6';
    return '3';
}

// Partner's three-level rebid after the side's two-level opening (two of
// the rules read any three-level call in the suit).
bool ThreeLevelRules(const NTRangeValues& r)
{
    const TCallRec& P = r.P;
    const bool twoOpen = r.F.Level >= '2';
    const bool threeHigh = twoOpen && P.Level == '3' && P.Strain >= 'h';
    const bool noWeakTwo = IsConvOn("JTBF") || !OppOpenedWeakTwo();
    if (twoOpen && !OppOpenedWeakTwo() && P.Level == '3' && P.Strain >= 'h' && r.L >= 4 &&
        TwoStyleAtLeast(TotalPts, 10, 12, 11)) {
        NTRangeBidAt(r, '6', P.Strain);
        return true;
    }
    if (noWeakTwo && SpadeLen >= 5 && HeartLen >= 5 && twoOpen && P.Level == '3' && P.Strain == 'd' &&
        (TotalPts >= 13 || (TotalPts >= 10 && !r.T12))) {
        NTRangeBidAt(r, '1', 's');
        return true;
    }
    if (noWeakTwo && twoOpen && P.Level == '3' && P.Strain == 'd' && NoOvercaller() &&
        TwoStyleAtLeast(HCP, 10, 12, 11)) {
        NTRangeBidAt(r, '6', 't');
        return true;
    }
    if (twoOpen && P.Level == '3' && IsMinorSuit(r.LS) && r.LLen <= 6 && (r.L == 1 || r.L == 2) && !HasVoid() &&
        CountStoppedSuits(false) >= 3 && TwoStyleAtLeast(HCP, 10, 12, 11)) {
        NTRangeBidAt(r, '6', 't');
        return true;
    }
    if (threeHigh && r.L >= 4 && TwoStyleAtLeast(AdjPts, 11, 12, 11) && r.A >= 1 && HasSingleton() &&
        !HasSingletonKQJ()) {
        NTRangeAceAskEnding(r, P.Strain, false);
        return true;
    }
    const bool weakWithMajor = r.T12 ? ((P.Level == '3' && TotalPts < 7) || (P.Level == '2' && TotalPts < 11))
                                     : ((P.Level == '3' && TotalPts < 4) || (P.Level == '2' && TotalPts < 8));
    if (P.Strain == 'd' && (SpadeLen >= 5 || HeartLen >= 5) && weakWithMajor) {
        NTRangeBidAt(r, '1', r.LL);
        return true;
    }
    if (threeHigh && r.L >= 4 && TwoStyleAtLeast(AdjPts, 11, 12, 11) && r.A >= 2) {
        NTRangeAceAskEnding(r, P.Strain, false);
        return true;
    }
    if (threeHigh && r.L >= 4 && TwoStyleAtLeast(AdjPts, 11, 13, 12) && r.Top() == kAce && HasShortSuit()) {
        MarkSideJumpBid();
        NTRangeBidAt(r, '5', P.Strain);
        SetSideAgreedSuit(P.Strain);
        return true;
    }
    if (threeHigh && r.L >= 4 && TwoStyleBelow(TotalPts, 10, 12, 11)) {
        NTRangeBidAt(r, '4', P.Strain);
        return true;
    }
    if (threeHigh && (r.LLen == 5 || r.LLen == 6) && IsMinorSuit(r.LS) && TwoStyleBelow(TotalPts, 10, 12, 11) &&
        !HasVoid() && FirstUnshownSuitStopped()) {
        NTRangeBidEnding(r, 't');
        return true;
    }
    // The long suit needs the jack or better as its second card; a ten there
    // is not enough.
    if (twoOpen && P.Level == '3' && r.PMajor() && r.LLen >= 5 && HandRank(r.LS, 2) >= kJack &&
        TwoStyleAtLeast(TotalPts, 7, 9, 8) && HasSingleton() && !HasSingletonKQJ() && HCP < 12) {
        NTRangeBidAt(r, '4', r.LL);
        return true;
    }
    if (twoOpen && P.Level == '3' && r.PMajor() && TwoStyleBelow(TotalPts, 10, 12, 11)) {
        NTRangeBidAt(r, '3', 't');
        return true;
    }
    return false;
}

// Partner's two-level call.
bool TwoLevelRules(const NTRangeValues& r, bool& passWanted)
{
    const TCallRec& P = r.P;
    if (P.Level != '2') return false;
    const bool high = P.Strain >= 'h';
    const bool slamAsk = r.T12 ? ((AdjPts >= 22 && !AceAskUnsuitable()) || (AdjPts >= 19 && HasShortSuit()))
                               : ((AdjPts >= 19 && !AceAskUnsuitable()) || (AdjPts >= 16 && HasShortSuit()));
    if (r.PMajor() && r.A >= 1 && slamAsk && QueenInTopThree(r.PSuit()) && r.L >= 4) {
        NTRangeAceAskEnding(r, P.Strain, true);
        return true;
    }
    const bool sixValues = r.T12 ? (TotalPts >= 20 || AdjPts >= 20) : (TotalPts >= 17 || AdjPts >= 17);
    if (high && sixValues && r.L >= 4 && r.A >= 3) {
        NTRangeBidAt(r, '6', P.Strain);
        return true;
    }
    const WideChar other = FirstBiddableOtherSuit();
    const bool strength15 = (IsConvOn("RKCF") && IsConvOn("GerberF") && AtLeastByRange(AdjPts, 17, 14, 13)) ||
                            AtLeastByRange(AdjPts, 20, 17, 16);
    if (other != 'b' && strength15 && r.L >= 3) {
        NTRangeBidEnding(r, other);
        return true;
    }
    if (high && strength15 && r.L >= 4) {
        NTRangeAceAskEnding(r, P.Strain, true);
        return true;
    }
    if (!IsConvOn("JTBF") && r.PMajor() && AtLeastByRange(AdjPts, 20, 17, 16) && r.L >= 5 &&
        (r.A >= 2 || (r.A == 1 && KingFirstOrSecond(PartnerLastCallSuit()))) && !AceAskUnsuitable()) {
        NTRangeAceAskEnding(r, P.Strain, true);
        return true;
    }
    if (high && r.L >= 4 && AtLeastByRange(TotalPts, 13, 10, 9)) {
        const bool five = HCP >= 19 || (r.T15 && HCP >= 16) || (r.T16 && HCP >= 15 && r.A >= 2 && r.Top() == kAce);
        NTRangeBidAt(r, five ? '5' : '4', P.Strain);
        return true;
    }
    if (high && r.L >= 5 && ((r.T12 && TotalPts == 12) || (r.T15 && TotalPts == 9) || (r.T16 && TotalPts == 8))) {
        NTRangeBidAt(r, '4', P.Strain);
        return true;
    }
    if (high && r.L >= 5 && BelowForTheRange(TotalPts, 13, 10, 9)) {
        NTRangeBidAt(r, '2', P.Strain);
        return true;
    }
    const bool invite = (r.T12 && AdjPts >= 10 && AdjPts <= 11) || (r.T15 && AdjPts >= 7 && AdjPts <= 8) ||
                        (r.T16 && AdjPts >= 6 && AdjPts <= 7);
    if (CurrentContract().Level == '2' && high && r.L == 4 && invite && NoOvercaller()) {
        NTRangeBidEnding(r, P.Strain);
        return true;
    }
    if (high && r.L == 4 && BelowForTheRange(AdjPts, 12, 9, 8) && NoOvercaller()) {
        passWanted = true;
        return true;
    }
    const bool weak = (r.T12 && TotalPts < 11) || (r.T15 && HCP < 8) || (r.T16 && TotalPts < 7);
    if (high && r.L == 4 && weak && NoOvercaller() && CountStoppedSuits(false) < 3 && HasTwoDoubletons()) {
        passWanted = true;
        return true;
    }
    if (high && r.L == 4 && BelowForTheRange(TotalPts, 13, 10, 9)) {
        if (AtLeastForTheRange(AdjPts, 13, 10, 9)) {
            MarkSideJumpBid();
            NTRangeBidAt(r, '4', P.Strain);
        } else {
            NTRangeBidAt(r, '3', P.Strain);
        }
        return true;
    }
    if (high && (ClubLen >= 6 || DiamondLen >= 6) && AtLeastByRange(TotalPts, 17, 14, 13)) {
        NTRangeBidAt(r, '3', ClubLen >= 6 ? 'c' : 'd');
        return true;
    }
    return false;
}

// A minor of five or six strictly longest, values, the contract
// still at the three level.
void MinorHandRules(const NTRangeValues& r)
{
    const TCallRec& P = r.P;
    if (r.L <= 3 || P.Strain < 'h') {
        if (!HasVoid() && !HasSingleton() && ((r.T15 && HCP >= 18) || (r.T16 && TotalPts >= 17)))
            Auction.NewLevel = ((r.T15 && HCP >= 21) || (r.T16 && TotalPts >= 20)) ? '7' : '6';
        else
            Auction.NewLevel = AtLeastByRange(TotalPts, 20, 17, 16) ? '4' : '3';
        NTRangeBidEnding(r, 't');
        return;
    }
    const WideChar single = SuitOfLength(1);
    if (AtLeastByRange(AdjPts, 21, 18, 17) && HasSingleton() && single != 'b' &&
        HandRank(LetterToSuit(single), 1) == kAce && r.A >= 3 && !AceAskUnsuitable()) {
        NTRangeAceAskEnding(r, P.Strain, true);
        return;
    }
    if (OppOvercaller() == ' ' || OppOvercaller() == 0 || IsOppVul() || !AtLeastByRange(AdjPts, 19, 16, 17)) {
        NTRangeBidEnding(r, P.Strain);
        return;
    }
    const i32 theirs = OppFirstBidSuit();
    WideChar strain = P.Strain;
    if (IsSuit(theirs) && (HandRank(theirs, 1) == kAce || HandSuitLen(theirs) == 0)) {
        strain = SuitToLetter(theirs);
        Auction.NewLevel = '4';
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        MarkJumpShift(strain);
        SetSideFlag(true);
        SetSideCallFlag();
    } else {
        SetSideAgreedSuit(P.Strain);
    }
    MakeBid(strain);
    StoreSideFourthBid();
}

} // namespace

void NTRangeAceAskEnding(const NTRangeValues& r, WideChar named, bool notrumpMarks)
{
    if (named != 'b') SetSideAgreedSuit(named);
    if (notrumpMarks) {
        ClearSideNTAuction();
        StaymanClubsF = true;
    }
    bool asked = false;
    WideChar strain = 'b';
    StartAceAsk(asked, strain);
    NTRangeBidEnding(r, strain);
}

void NTRangeRules(bool& passWanted)
{
    passWanted = false;
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    NTRangeValues r;
    SideLastCall(r.P);
    SideFirstBid(r.F);
    LenInSideLastCallSuit(r.L);
    r.LS = LongestSuit();
    r.LL = SuitToLetter(r.LS);
    r.LLen = LongestSuitLen();
    r.A = CountAces();
    r.Kg = CountKings();
    r.T12 = IsConvOn("T12_14");
    r.T15 = IsConvOn("T15_17");
    r.T16 = IsConvOn("T16_18");
    const TCallRec& P = r.P;
    const bool advanced = Prefs.Advanced;
    const bool minorLong = IsMinorSuit(r.LS);

    if (ThreeLevelRules(r)) return;
    if (TwoLevelRules(r, passWanted)) return;
    if (P.Strain == 'h' && (r.L >= 3 || (r.L == 2 && r.Top() >= kQueen)) && SpadeLen >= 4 && r.T12 && HCP >= 11 &&
        HCP <= 12 && CountStoppedSuits(false) < 2) {
        passWanted = true;
        return;
    }
    if (P.Strain == 'h' && r.L <= 3 && SpadeLen >= 4 && AtLeastByRange(HCP, 11, 9, 8)) {
        NTRangeBidAt(r, Rule27Level(r), 't');
        return;
    }
    if (P.Level == '2' && P.Strain >= 'h' && DiamondLen >= 7) {
        NTRangeBidAt(r, '3', 'c');
        return;
    }
    if (P.Level == '2' && P.Strain >= 'h' && ClubLen >= 7) {
        NTRangeBidAt(r, '3', 'd');
        return;
    }
    if (NTLevel == 2 && IsGameReached()) {
        passWanted = true;
        return;
    }
    const bool fiveOrSixMinor = minorLong && (r.LLen == 5 || r.LLen == 6);
    if (advanced && P.Strain == 'h' && SpadeLen >= 4 && fiveOrSixMinor && CurrentContract().Level <= '3' &&
        AtLeastForTheRange(TotalPts, 13, 16, 17)) {
        SetSideCallFlag();
        MarkJumpShift('s');
        NTRangeBidAt(r, '3', 's');
        return;
    }
    if (advanced && CurrentContract().Level <= '2' && P.Strain == 'h' && SpadeLen >= 4 && fiveOrSixMinor &&
        ((r.T12 && HCP >= 10 && TotalPts < 13) || (r.T15 && HCP >= 9 && TotalPts < 16) ||
         (r.T16 && HCP >= 8 && TotalPts < 17))) {
        NTRangeBidAt(r, '2', 's');
        return;
    }
    if (advanced && P.Strain >= 'h' && r.LS == kClubs && r.LLen >= 6 && CurrentContract().Level <= '3' &&
        AtLeastForTheRange(TotalPts, 13, 16, 17)) {
        NTRangeBidAt(r, '1', 'c');
        return;
    }
    if (advanced && CurrentContract().Level <= '2' && !IsGameReached() && minorLong && CurrentContract().By == PartnerLetter() &&
        IsConvOn("JTBF") && BelowForTheRange(TotalPts, 13, 10, 9)) {
        NTRangeBidAt(r, '2', 't');
        return;
    }
    if (NTLevel == 2 && CurrentContract().Level <= '3' && !IsGameReached() && r.L <= 2 &&
        ((IsConvOn("TwoStrongBidF") && TotalPts >= 8) || AtLeastByRange(TotalPts, 13, 10, 9)) && r.LLen <= 6 &&
        !HasSingleton() && !HasVoid()) {
        NTRangeBidAt(r, Rule35Level(r), 't');
        return;
    }
    if (advanced && AtLeastByRange(AdjPts, 21, 18, 17) && r.LLen >= 6 && LongSuitQuality() + r.LLen >= 10 && r.A >= 2 &&
        HasShortSuit()) {
        NTRangeBidAt(r, '6', r.LL);
        return;
    }
    if (NTLevel == 2 && minorLong && P.Strain >= 'h' && r.L >= 3 && AdjPts >= 13 && CurrentContract().Level <= '3' &&
        r.LLen <= 6) {
        NTRangeAceAskEnding(r, P.Strain, true);
        return;
    }
    if (!advanced || !minorLong || !AtLeastByRange(TotalPts, 14, 11, 10) || CurrentContract().Level >= '4' || r.LLen >= 7) {
        NTRangeContinuation(r, passWanted);
        return;
    }
    MinorHandRules(r);
}

} // namespace kestrix
