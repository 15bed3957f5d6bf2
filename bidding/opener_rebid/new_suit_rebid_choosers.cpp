#include "bidding/opener_rebid/new_suit_rebid_choosers.h"

#include "bidding/common/auction_predicates.h"
#include "bidding/notrump/entries.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/suit_finders.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void JumpShiftIn(WideChar strain)
{
    MarkJumpShift(strain);
    SetJumpShiftLevel(strain);
}

void MarkReverse()
{
    ReverseMade = true;
    if (Prefs.AReverseF) ReverseBidAlert = true;
}

// The first way to bid the suit in `strain` that fits; false when none.
bool BidsNewSuit(WideChar& strain, i32 len, const TCallRec& first, const TCallRec& last, i32 lastLen)
{
    const bool supportShown = lastLen >= 4 || (lastLen == 3 && last.Strain >= 'h');
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    if (strain == OppLastSuit()) {
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideFlag(true);
        return true;
    }
    if ((ContractLevelChar() == '1' || (ContractLevelChar() == '2' && strain > ContractStrain())) && supportShown && strain > first.Strain) {
        if (ContractLevelChar() == '1' && strain > ContractStrain()) Auction.NewLevel = '2';
        MarkReverse();
        return true;
    }
    const bool lastIsOneNotrump = last.Level == '1' && last.Strain == 't';
    if (strain < first.Strain &&
        (supportShown || (IsConvOn("Forcing1NTF") && lastIsOneNotrump && strain <= 'd'))) {
        JumpShiftIn(strain);
        return true;
    }
    if (last.Level == '2' && last.Strain == 't' && PartnerJumpShifted() && (len >= 4 || (len == 3 && IsMajorStrain(strain)))) {
        JumpShiftIn(strain);
        return true;
    }
    if (last.Level == '2' && ContractLevelChar() == '2' && strain > ContractStrain() && strain > first.Strain) {
        MarkReverse();
        return true;
    }
    if (strain == ContractStrain() && ContractLevelChar() == '1' && !PartnerHoldsContract() && LongestSuitLen() >= 6) {
        MarkSideJumpBid();
        Auction.NewLevel = '3';
        strain = first.Strain;
        return true;
    }
    if (!IsConvOn("SplinterF") && strain > first.Strain && oppFirst.Strain != strain) {
        const WideChar lowest = LowestUnbidFourCardSuit();
        if (lowest != 'b') {
            strain = lowest;
            JumpShiftIn(strain);
            return true;
        }
    }
    if (strain > first.Strain && oppFirst.Strain != strain) {
        JumpShiftIn(strain);
        return true;
    }
    return false;
}

void JumpShiftOfRowSeven(WideChar strain, const TCallRec& first)
{
    MarkJumpShift(strain);
    Auction.NewLevel = '2';
    if (BidLetter == first.By) {
        SetSideFlag(true);
        SetSideCallFlag();
    }
}

} // namespace

bool ChooseNewSuitRebid(WideChar& strain)
{
    const i32 firstSuit = SideFirstBidSuit();
    const i32 partnerSuit = PartnerLastCallSuit();
    strain = 'b';
    TCallRec first, last;
    SideFirstBid(first);
    i32 lastLen = 0;
    LenInSideLastCallSuit(lastLen);
    SideLastCall(last);
    if (SideAgreedSuit() != 'b') return false;
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit) {
        const i32 len = HandSuitLen(suit);
        if (suit == firstSuit || suit == partnerSuit || len < 3) continue;
        strain = SuitToLetter(suit);
        if (!BidsNewSuit(strain, len, first, last, lastLen)) continue;
        if (ContractLevelChar() == '1' && ReverseMade) {
            SetSideCallFlag();
        } else if (ContractLevelChar() > '1' || !SideJumpBid()) {
            SetSideCallFlag();
            SetSideFlag(true);
        }
        return true;
    }
    return false;
}

bool ChooseReverseOrJumpShift(bool& found, bool& decided, WideChar& strain)
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    const WideChar oppLast = OppLastSuit();
    const WideChar cl = ContractLevelChar(), cs = ContractStrain();
    const bool some = strain != 'b';
    if (some && cl == '1' && RhoHasPassed() && strain < cs && strain < first.Strain && cs > first.Strain && cs != 't')
        return false;
    if (some && cl == '2' && !RhoHasPassed() && strain > cs && cs >= first.Strain && LhoIsPassedHand()) return false;
    if (some && cl == '1' && RhoHasPassed() && strain > cs && cs >= first.Strain && LhoIsPassedHand()) {
        decided = true;
        return false;
    }
    if (some && cl == '1' && strain < cs && OpponentsHoldUndoubled() && (cs != 't' || HCP >= 13)) {
        decided = true;
        return false;
    }
    if (strain > cs && cl == '1' && PartnerHoldsContract()) {
        decided = true;
        return false;
    }
    const bool reverseSpot = (cl == '1' && strain < cs) || (cl == '1' && PartnerIsPassedHand() && RhoIsPassedHand()) ||
                             (cl == '2' && strain > cs) ||
                             (cl == '1' && strain > cs && strain > first.Strain && PartnerHoldsContract());
    if (some && reverseSpot && (cs != 't' || HCP >= 13) && (HCP >= 16 || LongestSuitLen() >= 6)) {
        Auction.NewLevel = '2';
        if (oppLast < first.Strain || cl == '1') ReverseMade = true;
        if (second.Level == '2' && ReverseMade) SetSideFlag(true);
        if (ReverseMade) SetSideCallFlag();
        if (ReverseMade && (oppLast <= first.Strain || cl == '1') && (oppLast == ' ' || second.Level < '2') &&
            Prefs.AReverseF)
            ReverseBidAlert = true;
        decided = true;
        return true;
    }
    if (found && cl == '1' && cs != 't' && strain > cs) {
        decided = true;
        if (TotalPts >= 19) {
            if (!(strain == 's' && Auction.NewLevel == '1')) JumpShiftOfRowSeven(strain, first);
        } else if (PartnerHoldsContract() && cl == '1' && cs == 'd' && first.Strain == 'c' &&
                   ((ClubLen >= 5 && TotalPts >= 16 && TopOfEqualLongSuits() == '0') ||
                    (ClubLen >= 6 && TotalPts >= 15 && IsSixFour()) || (ClubLen >= 6 && TwoSuiterLongSuit() != '0'))) {
            JumpShiftOfRowSeven(strain, first);
        }
        return false;
    }
    return false;
}

void ChooseFourCardSuitRebid(bool& found, bool& decided, WideChar& strain)
{
    found = false;
    TCallRec first, second, oppFirst;
    {
        CursorScope keep(CurSuit);
        SideFirstBid(first);
        SideSecondBid(second);
        OppFirstBid(oppFirst);
        const WideChar oppLast = OppLastSuit();
        strain = 'b';
        auto unnamed = [&](WideChar s) { return second.Strain != s && oppLast != s && oppFirst.Strain != s; };
        const bool longClubs = first.Strain == 'c' && ClubLen >= 5;
        const bool longDiamonds = first.Strain == 'd' && DiamondLen >= 5;
        if (SpadeLen >= 4 && unnamed('s') &&
            ((SpadeLen < ClubLen && longClubs) || (SpadeLen < DiamondLen && longDiamonds) ||
             (SpadeLen < HeartLen && first.Strain == 'h'))) {
            found = true;
            strain = 's';
        } else if (HeartLen >= 4 && unnamed('h') &&
                   ((HeartLen < ClubLen && longClubs) || (HeartLen < DiamondLen && longDiamonds))) {
            found = true;
            strain = 'h';
        } else if (DiamondLen >= 4 && unnamed('d') && DiamondLen < ClubLen && longClubs && IsConvOn("SplinterF")) {
            found = true;
            strain = 'd';
        }
    }
    if (ChooseReverseOrJumpShift(found, decided, strain)) return;
    if (TotalPts < 16) {
        if (!(decided && found && ContractLevelChar() == '1' && strain > ContractStrain())) {
            strain = 'b';
            found = false;
            decided = false;
        }
    } else if (strain == 's') {
        Auction.NewLevel = '1';
    }
}

void ChooseLongestUnbidSuit(bool& decided, WideChar& strain)
{
    TCallRec last, first, oppFirst, oppSecond;
    SideLastCall(last);
    SideFirstBid(first);
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    auto named = [&](WideChar s) {
        return s == first.Strain || s == last.Strain || s == oppFirst.Strain || s == oppSecond.Strain;
    };
    i32 S = 0;
    if (!named('s')) {
        CursorScope keep(CurSuit);
        CurSuit = kSpades;
        if (IsCurSuitBiddable() || (SpadeLen == 4 && HandRank(kSpades, 1) >= kJack && SideRound() >= 2)) S = SpadeLen;
    }
    auto candidate = [&](WideChar s, i32 len) { return !named(s) && (first.Strain > s || TotalPts >= 19) ? len : 0; };
    const i32 H = candidate('h', HeartLen), C = candidate('c', ClubLen), D = candidate('d', DiamondLen);
    WideChar pick = 'b';
    if (C <= S && D <= S && H < S) {
        pick = 's';
    } else if (C <= H && D <= H && S <= H) {
        if (S >= 4 && !(S == 4 && H == 4))
            pick = 's';
        else if (H == 4 && (H == C || H == D))
            pick = C == 4 ? 'c' : 'd';
        else
            pick = 'h';
    } else if (H < C && D < C && S < C) {
        pick = 'c';
    } else if (C <= D && H < D && S < D) {
        pick = C == D ? 'c' : 'd';
    }
    if (pick != 'b' && (S > 0 || H > 0 || C > 0 || D > 0)) {
        strain = pick;
        decided = true;
    } else {
        decided = false;
    }
}

} // namespace kestrix
