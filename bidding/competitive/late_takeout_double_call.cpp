// The late call of a seat whose side doubled for take-out (or negatively):
// an ace ask, slam or game in the agreed suit or partner's suit, the grand
// slam force, notrump, a return to a suit of the side, or a pass. Always
// makes exactly one call.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/entries.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"

namespace kestrix {

namespace {

struct LateDoublerFrame {
    i32 EntrySuit = 0;          // CurSuit when the call began
    bool SideFlagCopy = false;
    TCallRec Third = kEmptyCall;
    i32 PartnerLen = 0;         // cards in the strain of partner's last call
    TCallRec Last = kEmptyCall;
    WideChar Agreed = 'b';
    TCallRec First = kEmptyCall;
    TCallRec TheirFirst = kEmptyCall;
    WideChar Strain = ' ';
};

using Rule = RuleOf<LateDoublerFrame>;

// Makes the bid in the frame's strain at the level Auction.NewLevel holds.
// A strain that names no bid (partner's last call a pass, an empty cell)
// would leave the turn without a call: the seat passes instead.
bool BidChosen(LateDoublerFrame& f)
{
    if (!NamesABidStrain(f.Strain)) {
        PassAndCount();
        return true;
    }
    MakeBid(f.Strain);
    return true;
}
bool BidStrain(LateDoublerFrame& f, WideChar strain)
{
    f.Strain = strain;
    return BidChosen(f);
}
bool BidStrainAt(LateDoublerFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    return BidStrain(f, strain);
}
bool PassHere()
{
    PassAndCount();
    return true;
}

void LoadLateDoublerFrame(LateDoublerFrame& f)
{
    f.EntrySuit = CurSuit;
    GetSideFlag(f.SideFlagCopy);
    GetTotalPoints(BidSeat, TotalPts);
    SideThirdBid(f.Third);
    LenInSideLastCallSuit(f.PartnerLen);  // leaves CurSuit on partner's last suit
    SideLastCall(f.Last);
    f.Agreed = SideAgreedSuit();
    SideFirstBid(f.First);
    OppFirstBid(f.TheirFirst);
}

bool AceAskWithLongSuitAndSingleton(LateDoublerFrame& f)
{
    if (f.Third.Strain != 't' || AdjPts < 13 || f.PartnerLen < 7 || f.Agreed != f.Last.Strain || !IsGameReached())
        return false;
    const i32 longest = LongestSuit();
    if (RankAt(longest, 1) != kAce || RankAt(longest, 2) < kTen) return false;
    if (!HasSingleton() || (HasSingletonKQJ() && AdjPts < 16) || AceAskUnsuitable()) return false;
    // The ask takes the side's flag copy as its decided cell, as it always has.
    StartAceAsk(f.SideFlagCopy, f.Strain);
    return BidChosen(f);
}

bool AgreedSlamTryWithTheirSuitControlled(LateDoublerFrame& f)
{
    if (!Prefs.Advanced || f.TheirFirst.Strain != f.Third.Strain || f.TheirFirst.Level >= f.Third.Level) return false;
    if (!SideMadeTakeoutDbl() || AdjPts < 14 || f.PartnerLen < 4 || f.Agreed != f.Last.Strain || !ContractAt('5'))
        return false;
    const i32 theirs = OppFirstBidSuit();
    const i32 second = RankAt(theirs, 2);
    if (RankAt(theirs, 1) != kAce || (second != kQueen && second != kKing)) return false;
    if (CountAces() < 2 || RankAt(CurSuit, 2) < kTen) return false;
    return BidStrain(f, f.Agreed);
}

bool PassOnceGameIsReached(LateDoublerFrame&)
{
    if (!IsGameReached()) return false;
    return PassHere();
}

// Partner's last suit or the side's third-bid suit, the longer (ties to the
// third-bid suit), at game with the side's flag.
bool ReturnToLongerSuit(LateDoublerFrame& f)
{
    if (IsSuitStrain(f.Third.Strain)) CurSuit = LetterToSuit(f.Third.Strain);
    f.Strain = f.PartnerLen > LengthOfStrain(f.Third.Strain) ? f.Last.Strain : f.Third.Strain;
    if ((f.Strain == 'h' || f.Strain == 's' || f.Strain == 't') && f.SideFlagCopy) {
        Auction.NewLevel = '4';
    } else if (f.Last.Level >= '4' && IsMinorStrain(f.Last.Strain) && f.PartnerLen < 3 && AdjPts < 22) {
        return PassHere();
    } else {
        Auction.NewLevel = f.SideFlagCopy ? '5' : '1';
    }
    CurSuit = f.EntrySuit;
    return BidChosen(f);
}

bool RaisePartnersRepeatedSuit(LateDoublerFrame& f)
{
    const WideChar last = f.Last.Strain;
    const i32 firstSuit = SideFirstBidSuit();
    if (f.PartnerLen >= 5 && AdjPts >= 20 && firstSuit != CurSuit && NegDoubler == BidLetter && CountAces() >= 2 &&
        HasVoid() && IsSuit(firstSuit) && SuitOfLength(0) == SuitToLetter(firstSuit) && f.Agreed == 'b') {
        // The grand slam force: its marks go with the bid.
        SetSideAgreedSuit(last);
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        return BidStrainAt(f, '5', 't');
    }
    if (f.PartnerLen >= 2) return BidStrainAt(f, IsMajorStrain(last) ? '4' : '5', last);
    if (ContractAt('3') && NegDoubler == BidLetter && firstSuit == CurSuit) {
        SetSideAgreedSuit(last);
        return BidStrain(f, last);
    }
    if (ContractAtMost('3')) return BidStrainAt(f, '3', 't');
    return PassHere();
}

bool StrongHandChoosesGame(LateDoublerFrame& f)
{
    if (TotalPts < 13 || f.Last.Strain == 't' || OppAgreedSuit() == f.Last.Strain) return false;
    if (f.Third.Strain != f.Last.Strain) return ReturnToLongerSuit(f);
    return RaisePartnersRepeatedSuit(f);
}

bool FiveOfPartnersRepeatedMinor(LateDoublerFrame& f)
{
    if (f.PartnerLen < 2 || f.Third.Strain != f.Last.Strain || !IsMinorStrain(f.Last.Strain)) return false;
    return BidStrainAt(f, '5', f.Last.Strain);
}

// With the side's flag set: notrump, the long major, a jump in the agreed
// minor, spades over partner's hearts, partner's first suit, or partner's
// last strain agreed.
bool ForcingSideChoosesStrain(LateDoublerFrame& f)
{
    if (!f.SideFlagCopy) return false;
    Auction.NewLevel = '1';
    const i32 longest = LongestSuit();
    const WideChar last = f.Last.Strain;
    if (ContractAtMost('3') && BalancedOr5422() && (longest == 0 || RankAt(longest, 1) < kQueen) &&
        HasFirmStopper(false)) {
        f.Strain = 't';
    } else if (LosingTricksX2() > 22 && !HasVoid() && ContractAtMost('3')) {
        f.Strain = 't';
    } else {
        f.Strain = last;
        TCallRec fourth = kEmptyCall;
        SideFourthBid(fourth);
        const i32 firstLen = LenInSideFirstBidSuit();
        if (f.Agreed == 'b' && IsMinorStrain(last) && IsMajorSuit(longest) && LongestSuitLen() >= 7 &&
            RankAt(longest, 1) >= kQueen && RankAt(longest, 2) >= kTen && f.PartnerLen < 4) {
            f.Strain = SuitToLetter(longest);
        } else if (IsMinorStrain(f.Agreed) && AdjPts < 6 && ContractAtMost('3')) {
            if (ContractAt('3') && PartnerHoldsContract()) MarkSideJumpBid();
            Auction.NewLevel = '5';
        } else if (f.Third.Strain == 's' && last == 'h' && SpadeLen >= HeartLen && f.TheirFirst.Strain != 's') {
            f.Strain = 's';
            SetSideAgreedSuit('s');
            if (AdjPts >= 13 && ContractAt('3') && ContractStrain() < 's') {
                MarkSideJumpBid();
                Auction.NewLevel = '4';
            }
        } else if (IsMinorStrain(f.Agreed) && f.Agreed != f.First.Strain && MadeByPartner(f.First) &&
                   fourth.Strain == f.Agreed && f.Agreed == last && ContractAtMost('4') && f.PartnerLen < 5 &&
                   (firstLen >= 3 || (firstLen >= 2 && CardOfStrain(f.First.Strain, 1) >= kKing))) {
            f.Strain = f.First.Strain;
            SetSideAgreedSuit(f.Strain);
        } else {
            SetSideAgreedSuit(f.Strain);
        }
    }
    return BidChosen(f);
}

// With the side's flag clear: game in an equal-length major, partner's
// major raised or agreed, the long suit over their agreed suit, or a pass.
bool QuietSideRaisesOrPasses(LateDoublerFrame& f)
{
    const WideChar last = f.Last.Strain;
    if (Prefs.Advanced && TopOfEqualLongSuits() == last && IsMajorStrain(last)) return BidStrainAt(f, '4', last);
    if (NegDoubler == BidLetter && ContractBelow('4') && IsMajorStrain(last) && f.PartnerLen >= 4 && AdjPts >= 12 &&
        IsMajorStrain(OppAgreedSuit())) {
        SetSideAgreedSuit(last);
        return BidStrain(f, last);
    }
    if (IsBlankLetter(NegDoubler) && f.Agreed == 'b' && !SideCueBid() && SideMadeTakeoutDbl() &&
        f.TheirFirst.Strain == f.Third.Strain && f.PartnerLen >= 4 && StrainIsBlank(f.First) &&
        PartnerHoldsContract() && ContractBelow('4') && !MadeByBidder(f.First) && OppAgreedSuit() == 'b') {
        SetSideAgreedSuit(last);
        return BidStrain(f, last);
    }
    if (ContractBelow('4') && LongestSuit() != 0 && OppAgreedSuit() == last && PartnerHoldsContract() &&
        SideCallFlag())
        return BidStrain(f, SuitToLetter(LongestSuit()));
    return PassHere();
}

constexpr Rule kLateDoublerRules[] = {
    AceAskWithLongSuitAndSingleton, AgreedSlamTryWithTheirSuitControlled, PassOnceGameIsReached,
    StrongHandChoosesGame,          FiveOfPartnersRepeatedMinor,          ForcingSideChoosesStrain,
    QuietSideRaisesOrPasses,
};

} // namespace

void LateTkOutDblCall()
{
    LateDoublerFrame f;
    LoadLateDoublerFrame(f);
    for (Rule rule : kLateDoublerRules)
        if (rule(f)) return;
}

} // namespace kestrix
