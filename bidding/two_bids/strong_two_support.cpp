// The responder's second call after a strong two with three or more cards
// in partner's suit: splinters, the double-negative notrump, cue bids and
// ace asks, the responder's own long suit, and the raise chosen by the
// finishing step. The block always ends the routine.
#include "bidding/common/hand_tests.h"
#include "bidding/two_bids/strong_two_fourth_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "core/auction_tests.h"
#include "core/conventions.h"

namespace kestrix::two_bids {

namespace {

bool SplinterOn() { return IsConvOn("SplinterF"); }
bool NoLongOrShortMinor() { return SF.LS == 0 || (SfLsMinor() && SF.L < 7); }
bool LcThreeMinor() { return LastCallIs('3', 'c') || LastCallIs('3', 'd'); }
bool AcolAllowsSplinter() { return !IsConvOn("ACOLF") || BenjaminTwosOn(); }
bool BelowLc(WideChar s) { return IsSuitStrain(s) && s < SF.LC.Strain; }

// The finishing step: the strain of the raise, or notrump, or the
// responder's major.
bool Finish()
{
    const WideChar lc = SF.LC.Strain;
    if (lc == 'd' && SF.Len < 4 && SF.SSB.Strain == 't' && ContractLevel() == 3) {
        SF.Strain = 't';
        *SF.Decided = true;
        MakeBid(SF.Strain);
        return true;
    }
    if (IsMajorStrain(lc) && ContractLevel() == 2 && SF.Agreed == 'b' && SF.Len < 5 && HCP < 4 && PartnerRank(1) < kQueen &&
        NoSuitHeadedByKingOrAce()) {
        SF.Strain = 't';
        DoubleNegativeAlert = true;
    } else {
        SF.Strain = lc;
    }
    if (ContractLevel() < 4 && SF.Agreed == 'b' && AdjPts >= 13 && SF.L >= 6 && SfLsMajor() && lc < 'h' && !SfWaiting() &&
        SF.L + SF.Q >= 9 && SF.Len < 4) {
        SF.Strain = SF.LSL;
    } else if (lc == 'd' && SF.Len >= 6 && SF.L + SF.Q >= 10 && SF.SSB.Strain == 'd' && ContractLevel() == 4 && AdjPts >= 12 &&
               SF.L < 8 && !HasVoid() && !HasSingleton()) {
        Auction.NewLevel = '6';
        SF.Strain = 't';
    }
    SetSideAgreedSuit(SF.Strain);
    *SF.Decided = true;
    MakeBid(SF.Strain);
    return true;
}

bool Cheapest()
{
    Auction.NewLevel = '1';
    return Finish();
}

bool WaitingAnswerRules()
{
    const WideChar lc = SF.LC.Strain;
    if (SfWaiting() && ContractLevel() == 2 && HCP > 0 && SF.Len >= 4 && HasShortSuit() && SplinterOn())
        return BidSplinterSuit();
    if (SfWaiting() && (!BenjaminTwosOn() || LastCallIs('3', 'c')) && (SF.LS == 0 || SF.L < 5) && HCP < 4 && SF.Len < 4 &&
        ContractLevel() == 3) {
        SfBid(0, 't');
        DoubleNegativeAlert = true;
        return true;
    }
    if (SF.Agreed != 'b' && AdjPts >= 12 && CountAces() >= 1 && ContractLevel() == 3) {
        const WideChar cue = AceControlCueBid();
        if (IsSuitStrain(cue)) {
            SfBid(0, cue);
            MarkSideCueBid();
            return true;
        }
    }
    if (SfWaiting() && !BenjaminTwosOn() && HCP < 2 && SF.Len < 4 && ContractLevel() <= 3 && NoLongOrShortMinor() && LastCallIs('3', 'c'))
        return ChoosePassAndStop();
    if (SfWaiting() && !BenjaminTwosOn() && SF.Len == 3 && ContractLevel() == 2 && IsMajorStrain(SfCS()) &&
        (HasShortSuit() || FirstDoubletonSuit() != '0')) {
        SF.Strain = lc;
        SetSideAgreedSuit(lc);
        *SF.Decided = true;
        return Finish();
    }
    if (SfWaiting() && !BenjaminTwosOn() && HCP < 4 && SF.Len < 4 && ContractLevel() <= 3 && NoLongOrShortMinor()) {
        SfBid('1', 't');
        DoubleNegativeAlert = true;
        StoreSideFourthBid();
        return true;
    }
    if (SfWaiting() && !IsGameReached() && AdjPts >= 4 && lc < 's' && SfSpades() >= 5 && NoSuitHeadedByKingOrAce())
        return SfBid(0, 's');
    return false;
}

bool GameAndSlamRules()
{
    const WideChar lc = SF.LC.Strain;
    if (!SfWaiting() && ContractLevel() <= 3 && SF.Len == 3 && PartnerRank(1) < kJack && lc <= 'd' && SF.LSL != lc &&
        SF.L == 5 && IsBalanced())
        return SfBid('3', 't');
    const bool advancedAtGame = Prefs.Advanced && IsGameReached() && AdjPts >= 9 && SF.Len >= 4 && PartnerRank(1) == kAce;
    if (advancedAtGame && (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())) && !AceAskUnsuitable()) return SfAskAces();
    if (advancedAtGame) return Cheapest();
    if (SF.L >= 5 && !PartnerJumpShifted() && AdjPts >= 4 && RankAt(SF.LS, 1) >= kQueen && SfWaiting() && !IsGameReached() &&
        SF.LSL < lc && SF.LSL < SfCS() && SF.Len < 4) {
        if (IsMinorStrain(SF.LSL) && IsMajorStrain(lc) && AdjPts >= 8 && SF.Len >= 3) {
            SetSideAgreedSuit(lc);
            return SfBid('1', lc);
        }
        return SfBid('1', SF.LSL);
    }
    if (SF.Agreed != 'b' && AdjPts >= 9 && HasShortSuit() && !IsGameReached()) {
        if (!AceAskUnsuitable()) return SfAskAces();
        WideChar s = '0';
        if (CountAces() >= 1) {
            s = AceControlCueBid();
            CueBidAlert = false;
        } else if (HasVoid()) {
            s = SuitOfLength(0);
        }
        if (s == '0' || s == 'b') s = SF.Agreed;
        return SfBid(0, s);
    }
    if (lc == 'd' && SF.Len < 4 && SfWaiting() && ContractLevel() == 3) return SfBid(0, 't');
    return false;
}

bool ShapeRules()
{
    const WideChar lc = SF.LC.Strain;
    if (AdjPts >= 8 && ContractLevel() == 2 && SF.Len >= 4 && SplinterOn() &&
        (BelowLc(SuitOfLength(1)) || BelowLc(SuitOfLength(0))) && AcolAllowsSplinter())
        return BidSplinterSuit();
    if (!SfWaiting() && !BenjaminTwosOn() && SF.Agreed == SF.SSB.Strain && IsMinorStrain(SF.Agreed) && SF.L >= 5 &&
        SF.LSL == lc && CountAces() < 2 && HCP >= 10) {
        const WideChar cue = AceControlCueBid();
        if (IsSuitStrain(cue)) {
            SfBid(0, cue);
            if (cue != SF.Agreed) MarkSideCueBid();
            return true;
        }
    }
    const WideChar single = SuitOfLength(1);
    if (ContractLevel() == 3 && AdjPts >= 13 && !SfWaiting() && LcThreeMinor() && SF.Agreed == 'b' && IsSuitStrain(single) &&
        RankAt(LetterToSuit(single), 1) != kAce && !IsNot4441() && CountAces() >= 2)
        return SfAgreeAndAsk(lc);
    if (ContractLevel() == 3 && LcThreeMinor() && SF.Agreed == 'b' && SF.Len >= 4 && SplinterOn() && HasShortSuit() &&
        AcolAllowsSplinter() && IsSuitStrain(single) && single >= SfCS())
        return BidSplinterSuit();
    if (ContractLevel() == 2 && SF.Len <= 3 && HCP < 3 && !BenjaminTwosOn()) {
        SfBid(0, 't');
        DoubleNegativeAlert = true;
        return true;
    }
    const i32 d = LetterToSuit('d');
    if (ContractLevel() == 4 && SF.Agreed == 'b' && AdjPts >= 12 && SF.LSL == 'd' && SF.L >= 5 && RankAt(d, 3) >= kJack &&
        !SfWaiting() && lc == 'c' && SF.Len < 5)
        return SfBid(0, 'd');
    const bool minorFive = SF.L == 5 && SfLsMinor();
    if (ContractLevel() == 3 && SF.Agreed == 'b' && AdjPts >= 13 && SF.L >= 5 && SF.L <= 7 && SfLsMinor() && lc >= 'h' &&
        SF.Len >= 3 && CountAces() >= 2 && !SfWaiting())
        return SfAgreeAndAsk(lc);
    if (ContractLevel() == 2 && SF.Agreed == 'b' && !SfWaiting() && AdjPts >= 13 && SF.Len >= 3 && minorFive && lc >= 'h' &&
        SfSpades() >= 4 && PartnerRank(1) >= kQueen && CountAces() >= 1 && !AceAskUnsuitable())
        return SfAgreeAndAsk(lc);
    if (ContractLevel() == 3 && SF.Agreed == 'b' && !SfWaiting() && SF.Len < 4 && minorFive && lc == 'h' && SfSpades() >= 4 &&
        RankAt(LetterToSuit('s'), 2) >= kJack)
        return SfBid(0, 's');
    return false;
}

} // namespace

bool StrongFourthSupport()
{
    if (WaitingAnswerRules() || GameAndSlamRules() || ShapeRules()) return true;
    if (!IsGameReached()) return Cheapest();
    return ChoosePassAndStop();
}

} // namespace kestrix::two_bids
