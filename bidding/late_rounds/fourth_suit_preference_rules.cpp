// The fourth-suit bidder after partner rebid the third-bid suit: its own
// long suit or notrump, then the preference between partner's suits (always
// a call once reached); the long suit of a slam sequence; the rules of a
// side whose game-force flag is set (each always a call once its guard
// holds).
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/partner_strain_preference.h"
#include "bidding/late_rounds/fourth_suit_steps.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Frame = LateAuctionFrame;

bool ThirdSuitRebidByPartner(const Frame& f)
{
    return f.OwnThirdBid.Strain == f.OwnLastCall.Strain && f.OwnFirstBid.Strain != f.OwnLastCall.Strain;
}
bool MajorOrNotrump(WideChar s) { return IsMajorStrain(s) || s == 't'; }
// A bid `steps` levels above the contract.
void BidAboveContract(Frame& f, i32 steps, WideChar strain) { FourthSuitBidAt(f, ContractLevelPlus(steps), strain); }

// ---- Partner rebid the third-bid suit: the hand's own long suit or notrump.

bool OwnLongSuit(Frame& f)
{
    if (f.OwnLastCall.Strain == 't') return false;
    if (!ContractBelow('4') && PartnerStrainPreference() == 't') return false;
    if (f.LongSuitLen < 6) return false;
    if (TotalPts <= 16 && MajorOrNotrump(f.OwnFirstBid.Strain) && f.OwnLastCall.Strain < 'h' &&
        f.FirstSuitLen >= f.LastCallSuitLen)
        return false;
    if (IsConvOn("ACOLF")) return false;
    SetSideCallFlag();
    FourthSuitBidCheapest(f, f.LongSuitLetter);
    return true;
}

bool NotrumpOverMinors(Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (HCP >= 16 || f.OwnFirstBid.Strain >= 'h' || f.OwnLastCall.Strain >= 'h' || !ContractBelow('4')) return false;
    if (second == f.OwnFourthBid.Strain || second == 't' || f.OwnFourthBid.Strain == 't' || HasVoid()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

const FourthSuitRule kThirdSuitRebidRules[] = {OwnLongSuit, NotrumpOverMinors};

bool ThirdSuitRebidGroup(Frame& f)
{
    if (f.Round != 5 || f.AgreedSuit != 'b' || f.LastCallSuitLen >= 4 || f.TwoOverOneF) return false;
    if (!ThirdSuitRebidByPartner(f)) return false;
    return TryFourthSuitRules(f, kThirdSuitRebidRules);
}

// ---- The preference between partner's suits.

// The aces for an ask in the preferred suit, partner's last.
bool AcesAllowAskIn(WideChar pref)
{
    const i32 aces = CountAces();
    if (aces >= 3) return true;
    if (pref == 'c') return aces == 2 && KingFirstOrSecond(kClubs);
    return aces == 2 || (aces == 1 && KingFirstOrSecondOf(pref));
}

void StrongPreference(Frame& f, WideChar pref)
{
    if (pref != f.OwnLastCall.Strain) {
        // A jump in the other suit: one level over a lower last call, two
        // over a higher one.
        const i32 steps = f.OwnLastCall.Strain <= pref ? 1 : 2;
        MarkJumpShift(pref);
        BidAboveContract(f, steps, pref);
        return;
    }
    if (HasShortSuit() && AcesAllowAskIn(pref) && !AceAskUnsuitable()) {
        FourthSuitAceAsk(f);
        return;
    }
    const WideChar first = f.OwnFirstBid.Strain;
    if ((ContractAt('2') && MajorOrNotrump(first)) || (ContractAt('3') && first < 'h')) {
        MarkSideJumpBid();
        BidAboveContract(f, 2, pref);
        return;
    }
    if (AdjPts >= 19 && TwoAcesOrAceAndKingIn(pref) && !AceAskUnsuitable()) {
        FourthSuitAceAsk(f);
        return;
    }
    FourthSuitBidCheapest(f, pref);
}

bool PreferenceGroup(Frame& f)
{
    if (f.AgreedSuit != 'b' || f.TwoOverOneF || !ThirdSuitRebidByPartner(f) || f.OwnLastCall.Strain == 't') return false;
    const WideChar pref = PartnerStrainPreference();
    if (!ContractBelow('4') && pref == 't') return false;
    f.BidStrain = pref;
    if (AdjPts >= 16 && pref != 't' && !HasJumpShifted() && !f.PartnerJumpShiftF && !f.JumpBidF) {
        StrongPreference(f, pref);
        return true;
    }
    if (ContractAtOrBelow('3') && f.OwnSecondBid.Strain != 't' && IsMinorStrain(pref) && HCP >= 12 &&
        f.LastCallSuitLen < 4 && IsBalanced() && StopsStrain(f.OwnSecondBid.Strain)) {
        FourthSuitBidCheapest(f, 't');
        SetSideAgreedSuit('b');
        return true;
    }
    if (ContractAt('2') && f.OwnFirstBid.Strain < 'h' && MajorOrNotrump(pref) && IsBetween(AdjPts, 13, 18)) {
        MarkSideJumpBid();
        BidAboveContract(f, 2, pref);
        return true;
    }
    FourthSuitBidCheapest(f, pref);
    return true;
}

// ---- Then.

bool LongSuitInSlamSequence(Frame& f)
{
    if (NoSlamStage(f) || f.AgreedSuit != 'b' || f.LongSuitLen < 6) return false;
    const WideChar longSuit = f.LongSuitLetter;
    f.BidStrain = longSuit;
    const WideChar last = f.OwnLastCall.Strain;
    if (CountHonoursOfRank(kKing) + f.AceAnswer == 4) FourthSuitBidAt(f, '7', longSuit);
    else if (last == longSuit) f.ChoosePass();
    else if (last < longSuit) FourthSuitBidAt(f, '6', longSuit);
    else FourthSuitBidAt(f, '6', 't');
    SlamConvUsedF = true;
    ClearSideLevel();
    return true;
}

bool SlamAfterJumpShiftOverNotrump(Frame& f)
{
    const WideChar third = f.OwnThirdBid.Strain;
    if (f.AgreedSuit != 'b' || HCP < 15 || AdjPts < 16 || f.OwnFirstBid.Strain == third || third == 't') return false;
    if (f.OwnLastCall.Strain != 't' || !f.PartnerJumpShiftF || LengthOfStrain(third) < 4 || !HasSingleton()) return false;
    // Partner's notrump counts no cards: the third suit only with a void in
    // the first.
    const WideChar strain = f.LastCallSuitLen + 1 > f.FirstSuitLen ? third : f.OwnFirstBid.Strain;
    FourthSuitBidAt(f, '6', strain);
    SetSideAgreedSuit(strain);
    return true;
}

bool RaiseAfterReverse(Frame& f)
{
    if (f.AgreedSuit != 'b' || !ReverseMade || f.OwnLastCall.Strain != f.OwnFirstBid.Strain || f.LastCallSuitLen < 2) return false;
    ReplaceAgreedSuit(f.OwnLastCall.Strain);
    FourthSuitBidCheapest(f, f.OwnLastCall.Strain);
    return true;
}

bool GameForceNotrump(Frame& f)
{
    if (f.AgreedSuit != 'b' || !f.SideFlag || !ContractAtOrBelow('3') || IsGameReached()) return false;
    if (!FirstUnshownSuitStopped()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

void TwoOverOneThirdSuitChoice(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.FirstSuitLen >= f.LastCallSuitLen) {
        BidAndAgree(f, first);
        return;
    }
    if (!HasSingletonKQJ() && LengthOfStrain(last) >= 2 && !AceAskUnsuitable()) {
        SetSideAgreedSuit(last);
        if (AdjPts >= 16 && (f.SideFlag || AdjPts >= 18)) FourthSuitAceAsk(f);
        else if (AdjPts < 19 && last < 'h' && IsBalanced()) FourthSuitBidCheapest(f, 't');
        else FourthSuitBidCheapest(f, last);
        return;
    }
    if (ContractBelow('4') && f.LongSuitLen < 6 && HCP < 19 && MajorOrNotrump(first) && last < 'h' &&
        (f.FirstSuitLen >= 4 || (f.FirstSuitLen == 3 && (!IsConvOn("ACOLF") || CardOfStrain(first, 2) >= kJack)))) {
        BidAndAgree(f, first);
        return;
    }
    if (f.LongSuitLen < 6 && HCP < 19 && StopsStrain(f.OwnFourthBid.Strain)) {
        FourthSuitBidCheapest(f, 't');
        return;
    }
    const bool majorToReturnTo =
        (first == 's' && (SpadeLen >= 2 || (SpadeLen == 1 && CardOfStrain('s', 1) >= kTen))) ||
        (first == 'h' && (HeartLen >= 2 || (HeartLen == 1 && CardOfStrain('h', 1) >= kTen)));
    if (f.OwnSecondBid.Strain < 'h' && majorToReturnTo) {
        BidAndAgree(f, first);
        return;
    }
    FourthSuitBidCheapest(f, f.OwnSecondBid.Strain);
}

bool TwoOverOneAfterThirdSuitRebid(Frame& f)
{
    if (f.AgreedSuit != 'b' || !f.TwoOverOneF || !ThirdSuitRebidByPartner(f) || f.OwnLastCall.Strain == 't') return false;
    if (!ContractAtOrBelow('3') || HasVoid()) return false;
    TwoOverOneThirdSuitChoice(f);
    return true;
}

bool GameForceTwoOverOneSuit(Frame& f)
{
    if (f.AgreedSuit != 'b' || !f.SideFlag || IsGameReached() || !f.TwoOverOneF) return false;
    const WideChar first = f.OwnFirstBid.Strain;
    WideChar strain = first;
    const bool firstSuit = f.LongSuitLen < 6 && MajorOrNotrump(first) && first > f.OwnLastCall.Strain &&
                           f.OwnLastCall.Strain == f.OwnThirdBid.Strain && f.FirstSuitLen >= f.LastCallSuitLen;
    if (!firstSuit) ThirdOrLastCallStrain(strain);
    SetSideAgreedSuit(strain);
    FourthSuitBidCheapest(f, strain);
    return true;
}

void GameForceNoAgreedSuit(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.LongSuitLen < 6 && HCP < 19 && StopsStrain(f.OwnFourthBid.Strain) && ContractAtOrBelow('3') && !HasVoid()) {
        if (HCP >= 13 && ContractAt('2')) {
            FourthSuitBidAt(f, '3', 't');
            MarkJumpShift('t');
        } else {
            FourthSuitBidCheapest(f, 't');
        }
        return;
    }
    if (!ReverseMade && f.TwoOverOneF && first < 'h' && IsMajorStrain(last) && ContractAt('3') && AdjPts >= 16 &&
        f.LastCallSuitLen == 2 && CardOfStrain(last, 2) >= kQueen) {
        BidAndAgree(f, last);
        return;
    }
    if (!ReverseMade && f.TwoOverOneF && first == last && last != 't' && ContractAt('3') && AdjPts >= 25 &&
        f.LastCallSuitLen == 0 && f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 11 &&
        LongSuitCard(f, 3) == kQueen) {
        FourthSuitBidAt(f, '6', f.LongSuitLetter);
        return;
    }
    if (!ReverseMade && f.LongSuitLen <= 6 && ContractAt('3') && f.TwoOverOneF && first != last &&
        CountStoppedSuits(true) >= 3 && last == f.OwnThirdBid.Strain && PartnerStrainPreference() == 't') {
        const bool backToSecond = SuitOfLength(0) != first && f.LastCallSuitLen != 0;
        FourthSuitBidCheapest(f, backToSecond ? f.OwnSecondBid.Strain : 't');
        return;
    }
    FourthSuitBidCheapest(f, f.OwnSecondBid.Strain);
}

bool GameForceContinuation(Frame& f)
{
    if (!f.SideFlag || IsGameReached()) return false;
    SetCallLevel('1');
    if (f.AgreedSuit != 'b') FourthSuitBidCheapest(f, f.AgreedSuit);
    else GameForceNoAgreedSuit(f);
    return true;
}

const FourthSuitRule kLaterRules[] = {PreferenceGroup,       LongSuitInSlamSequence,        SlamAfterJumpShiftOverNotrump,
                                      RaiseAfterReverse,     GameForceNotrump,              TwoOverOneAfterThirdSuitRebid,
                                      GameForceTwoOverOneSuit, GameForceContinuation};

} // namespace

void FourthSuitPreferenceRules(LateAuctionFrame& f)
{
    if (ThirdSuitRebidGroup(f)) return;
    TryFourthSuitRules(f, kLaterRules);
}

} // namespace kestrix::late_rounds
