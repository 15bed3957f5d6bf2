// The round-seven decider's second half, first group: the side's strong
// two-club auctions played with weak twos, the stops in finished or
// hopeless sequences, the placements after major-suit, new-minor and
// fourth-suit sequences, the hand-over to the general late-auction decider,
// and the control bids and slam placement once the side has cue-bid.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round7_decider_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

// The strong two-club auction the side is in, with nothing asked yet.
bool StrongTwoClubsNoStage(const Round7Frame& f) { return f.StageBlank() && StrongTwoClubOpening(); }

// Cheapest in a strain that becomes the agreed suit. A cell that names no
// suit (notrump, or a blank the opponents held) cannot be agreed: the bid
// is still made, the agreed suit stays as it was.
void AgreeAndBidCheapest(Round7Frame& f, WideChar strain)
{
    if (IsSuitStrain(strain)) SetSideAgreedSuit(strain);
    f.BidAt('1', strain);
}

bool GrandSlamForceAnswerAfterStrongTwo(Round7Frame& f)
{
    if (!f.StageBlank() || LetterIsNone(GrandSlamForceBidder) || !StrongTwoClubOpening()) return false;
    if (f.NoSuitAgreed() || !ContractIs('5', 't')) return false;
    GrandSlamForceReply(f.Strain, f.Decided);
    f.Decided = true;
    return true;
}

bool RaiseOfPartnersSuitInStrongTwo(Round7Frame& f)
{
    if (!SideStrongTwoAuction() || !StrongTwoClubsNoStage(f) || f.SuitAgreed() || f.Last.Strain == 't') return false;
    const i32 partnerSuit = PartnerLastCallSuit();
    if (!IsSuit(partnerSuit) || LengthOf(partnerSuit) < 4 || ContractStrain() == f.Third.Strain) return false;
    AgreeAndBidCheapest(f, f.Last.Strain);
    return true;
}

// Below game in the strong-two auction, partner's suit short here.
bool StrongTwoBelowGameShortInPartnersSuit(const Round7Frame& f)
{
    if (!StrongTwoClubsNoStage(f) || !SideStrongTwoAuction() || f.SuitAgreed() || IsGameReached()) return false;
    return LengthAtMost(PartnerLastCallSuit(), 3) && ContractStrain() != f.Third.Strain;
}

bool EightCardSuitInStrongTwo(Round7Frame& f)
{
    if (!StrongTwoBelowGameShortInPartnersSuit(f) || f.LongLen < 8) return false;
    f.BidAt('1', f.LongLetter);
    return true;
}

bool ThirdBidSuitInStrongTwo(Round7Frame& f)
{
    if (!StrongTwoBelowGameShortInPartnersSuit(f) || !NamesABidStrain(f.Third.Strain)) return false;
    AgreeAndBidCheapest(f, f.Third.Strain);
    return true;
}

bool AgreedSuitOverPartnersFiveInStrongTwo(Round7Frame& f)
{
    if (f.NoSuitAgreed() || !StrongTwoClubsNoStage(f) || f.SideCue || !CallIs(f.Last, '5', f.Agreed)) return false;
    if (AdjPts < 13 || f.Agreed != f.Second.Strain || f.LongLen < 6 || CountAces() < 2) return false;
    if (CardOfStrain(f.Agreed, 1) != kAce) return false;
    if (HasTrumpKing() && HasTrumpQueen() && AdjPts >= 16) f.BidAt('7', f.Agreed);
    else f.BidKept(f.Agreed);
    return true;
}

bool NotrumpOverDoubledSlamInStrongTwo(Round7Frame& f)
{
    if (f.NoSuitAgreed() || !ContractAt('6') || !ContractDoubled() || !StrongTwoClubsNoStage(f) || f.SideCue) return false;
    if (!IsBalanced()) return false;
    f.BidKept('t');
    return true;
}

bool PassInStrongTwo(Round7Frame& f)
{
    if (!StrongTwoClubsNoStage(f) || f.SideCue) return false;
    f.PassNow();
    return true;
}

bool PassSlamAfterJacobyWithoutTrumpHonours(Round7Frame& f)
{
    if (HasTrumpQueen() || !IsPartnerLetter(BlackwoodAsker) || !IsConvOn("Jacoby2NT") || !f.AgreedIsMajor()) return false;
    if (!IsTwoNotrump(f.Second) || !MadeByBidder(f.Second) || !CallIs(f.Last, '6', f.Agreed) || HasTrumpKing()) return false;
    if (CardOfStrain(f.Last.Strain, 1) == kAce || CountAces() != 2 || !HasJumpShifted()) return false;
    f.PassNow();
    return true;
}

bool PassSlamAfterOwnJumpShift(Round7Frame& f)
{
    if (!HasJumpShifted() || f.Last.Level < '6') return false;
    if (f.SideCue && f.Agreed != ContractStrain()) return false;
    f.PassNow();
    return true;
}

bool PassWeakHandAfterOneNotrumpFourthBid(Round7Frame& f)
{
    if (f.SuitAgreed() || !f.StageBlank() || TotalPts > 10 || f.SideCue || !IsOneNotrump(f.Fourth)) return false;
    if (!NoJumpBySide()) return false;
    f.PassNow();
    return true;
}

bool PassMinimumInGame(Round7Frame& f)
{
    if (!f.StageBlank() || f.SideCue || f.NoSuitAgreed() || AdjPts >= 13 || !IsGameReached()) return false;
    f.PassNow();
    return true;
}

bool AceAskInRebidMajorAfterNotrump(Round7Frame& f)
{
    if (IsConvOn("NwMinorF") || !f.StageBlank() || f.Fifth.Strain != 't' || f.SideCue || !f.AgreedIsMajor()) return false;
    if (AdjPts < 19 || f.Agreed == f.First.Strain || f.Agreed == f.Fourth.Strain || f.Agreed != f.Second.Strain) return false;
    if (f.LongLen < 6) return false;
    f.AskForAces();
    return true;
}

bool ThirdBidSuitOverMinorSlamAfterTwoOverOne(Round7Frame& f)
{
    if (!f.StageBlank() || f.SideCue || f.First.Strain > 'd' || !SideTwoOverOne()) return false;
    if (!f.AgreedIsMinor() || f.Agreed != f.Last.Strain || f.Last.Level != '6' || f.Second.Strain > 'd') return false;
    if (!CallIs(f.Fifth, '4', 't') || f.Third.Strain < 'h') return false;
    TCallRec opp{};
    OppFirstBid(opp);
    if (opp.Strain != f.Fourth.Strain || opp.Level < '3') return false;
    AgreeAndBidCheapest(f, f.Third.Strain);
    return true;
}

bool PlacementOverThreeNotrumpAfterFourthSuit(Round7Frame& f)
{
    if (FourthSuitBidder != BidLetter || !f.StageBlank() || CueBidAlert || f.SuitAgreed()) return false;
    if (f.Fifth.Strain != f.Third.Strain || f.First.Strain == f.Third.Strain || f.Second.Strain == f.Fourth.Strain) return false;
    if (f.Fourth.Strain == 't' || f.Fifth.Strain == 't' || !CallIs(f.Last, '3', 't') || !HasVoid()) return false;
    if (!PartnerHoldsContract()) return false;
    const bool longSuit = f.LongLen >= 7;
    const WideChar strain = LenInSideFirstBidSuit() >= 3 ? f.First.Strain : longSuit ? f.LongLetter : f.Third.Strain;
    if (!longSuit && IsSuitStrain(strain)) SetSideAgreedSuit(strain);
    f.BidKept(strain);
    return true;
}

bool SlamWithVoidAndTrumpKing(Round7Frame& f)
{
    if (!f.StageBlank() || f.SideCue || f.NoSuitAgreed() || f.Agreed != f.Last.Strain || !ContractBelow('6')) return false;
    if (HCP < 18 || AdjPts < 23 || CountAces() < 2 || !HasTrumpKing() || !HasVoid()) return false;
    const bool fromFour = f.Last.Level == '4';
    f.BidAt('6', f.Agreed);
    if (fromFour) MarkSideJumpBid();
    return true;
}

bool ClubsOverPartnersFourClubs(Round7Frame& f)
{
    if (!f.StageBlank() || f.SideCue || !CallIs(f.Last, '4', 'c') || f.Agreed != 'c' || AdjPts < 17 || !HasVoid())
        return false;
    f.BidAt(CountAces() == 3 ? '6' : '5', 'c');
    return true;
}

bool SlamInOpenedSuitAfterThreeNotrump(Round7Frame& f)
{
    if (!f.AgreedIsMajor() || f.First.Level != '1' || !f.StageBlank() || f.SideCue || f.Agreed == f.First.Strain) return false;
    if (f.First.Strain != f.Third.Strain || f.Third.Level != '3' || f.Second.Level != '1') return false;
    TCallRec sixth{};
    SideSixthBid(sixth);
    if (sixth.Strain != f.Second.Strain || f.Second.Strain == f.Fourth.Strain || f.Agreed != f.Fourth.Strain) return false;
    if (!CallIs(f.Fifth, '3', 't') || AdjPts < 17) return false;
    const i32 len = LenInSideFirstBidSuit();
    if (len < 3 && !(len == 2 && CardOfStrain(f.First.Strain, 1) == kAce)) return false;
    SetSideAgreedSuit('b');
    if (IsSuitStrain(f.First.Strain)) SetSideAgreedSuit(f.First.Strain);
    f.BidAt('6', f.First.Strain);
    return true;
}

bool AceAskAfterNewMinorWithFiveSpades(Round7Frame& f)
{
    if (!IsConvOn("NwMinorF") || !f.StageBlank() || f.Fifth.Strain != 'h' || f.SideCue || f.Agreed != 's') return false;
    if (!IsTwoNotrump(f.Third) || AdjPts < 19 || f.First.Strain >= 'h' || f.Fourth.Strain == 's') return false;
    if (f.Second.Strain != 's' || f.Second.Level != '1' || SpadeLen != 5 || HeartLen >= 4 || HasVoid()) return false;
    f.AskForAces();
    return true;
}

// Every auction with nothing asked and no cue bid ends here: the general
// late-auction decider chooses, and the seat passes when it made no call.
bool LateAuctionHandOver(Round7Frame& f)
{
    if (!f.StageBlank() || f.SideCue) return false;
    bool decided = false;
    LateAuctionCall(decided);
    if (decided || SeatJustPassed()) return true;
    // A call it made without raising its flag still ends the turn: the
    // pass would be the seat's second call.
    if (RecordedCallCount() > f.CallsAtEntry) f.Decided = true;
    else f.PassNow();
    return true;
}

bool PassOpenedSuitAtStageThree(Round7Frame& f)
{
    if (f.SideCue || f.Last.Strain != f.First.Strain || f.Stage != '3') return false;
    f.PassNow();
    return true;
}

bool ControlBidAfterFourthSuitInMinor(Round7Frame& f)
{
    if (!f.SideCue || FourthSuitBidder != BidLetter || f.Agreed == f.Last.Strain) return false;
    if (f.Last.Level >= '5' || f.Last.Strain == 't' || !f.StageBlank() || f.Agreed == f.First.Strain) return false;
    if (!f.AgreedIsMinor() || f.Agreed >= f.Last.Strain || ChooseCueBid(false, false) == '0') return false;
    f.BidKept(ChooseCueBid(true, true));
    return true;
}

bool KingControlInOpenedSuit(Round7Frame& f)
{
    const bool fiveOfAgreed = CallIs(f.Last, '5', f.Agreed);
    if (!fiveOfAgreed && !(f.Last.Strain != f.Agreed && f.Last.Level <= '6')) return false;
    if (!f.StageBlank() || f.Last.Strain != f.First.Strain || !HasAceInUncuedSuit()) return false;
    const WideChar control = KingControlCueBid();
    if (control == '0') {
        // Nothing more to show: a weak hand already in game stops there.
        if (f.SideCue && f.Agreed == ContractStrain() && f.First.Level == '1' && AdjPts < 16 && IsGameReached()) {
            f.PassNow();
            return true;
        }
        f.BidAt('1', f.Agreed);
        return true;
    }
    const bool majorAtFive = (f.Agreed == 'h' && control == 'h') || (f.Agreed == 's' && control == 's');
    f.BidAt(majorAtFive ? '5' : '1', control);
    return true;
}

// The notrump opener's slam once every suit is cued.
void SlamAfterNotrumpOpening(Round7Frame& f)
{
    if (!ContractBelow('6') || !AllSuitsCueBid()) {
        f.PassNow();
        return;
    }
    const bool grand = AdjPts >= 22 || (RangeIs15To17() && AdjPts >= 19) || (RangeIs16To18() && AdjPts >= 18);
    f.BidAt(grand ? '7' : '6', f.Agreed);
}

bool PartnerOpenedMadeSplinter(const Round7Frame& f) { return SplinterBid.Bidder == PartnerLetter() && MadeByPartner(f.First); }

bool SixAfterSecondBidSuitAgreed(const Round7Frame& f, i32 minPts)
{
    if (AdjPts < minPts || f.LongLen < 7 || f.Agreed != f.Second.Strain || f.First.Strain == f.Agreed) return false;
    if (CountAces() < 2 || !HasVoid() || SuitOfLength(0) == f.First.Strain) return false;
    return MadeByPartner(f.First) && AllSuitsCueBid();
}

// After the side's cue bids, with the agreed suit partner's last strain:
// the branches are tried in order, and a pass closes them.
bool CueBidSequenceInAgreedSuit(Round7Frame& f)
{
    if (!f.SideCue || f.Agreed != f.Last.Strain) return false;
    if (f.First.Strain == 't' && TotalPts >= 12) {
        SlamAfterNotrumpOpening(f);
        return true;
    }
    if (MadeByPartner(f.First) && !IsGameReached() && (AdjPts >= 16 || (AdjPts >= 13 && f.AgreedIsMajor()))) {
        f.BidAt('1', f.Agreed);
        return true;
    }
    const bool jumpShiftOrWeakTwo = (PartnerJumpShifted() && MadeByPartner(f.First) && AdjPts >= 10) ||
                                    (SideOpenedWeakTwo() && !SideStrongTwoAuction());
    if (jumpShiftOrWeakTwo && ContractBelow('6') && ((HasAceInUncuedSuit() && HasAceForCueBid()) || AllSuitsCueBid())) {
        f.BidAt('1', f.Agreed);
        return true;
    }
    const bool secondBidAgreed = f.Agreed == f.Second.Strain && f.First.Strain != f.Agreed;
    const bool voidInOpened = SuitOfLength(0) == f.First.Strain;
    const bool splinterSlam = AdjPts >= 17 && f.LongLen >= 5 && secondBidAgreed && CountAces() >= 2 && voidInOpened &&
                              PartnerOpenedMadeSplinter(f) && AllSuitsCueBid();
    const bool oneLevelSplinterSlam = AdjPts >= 16 && f.Second.Level == '1' && secondBidAgreed && CountAces() >= 2 &&
                                      PartnerOpenedMadeSplinter(f) && AllSuitsCueBid();
    if (splinterSlam || SixAfterSecondBidSuitAgreed(f, 23) ||
        (SixAfterSecondBidSuitAgreed(f, 20) && Round7Frame::ExaminedCard(2) == kKing) || oneLevelSplinterSlam) {
        f.BidAt('6', f.Agreed);
        return true;
    }
    f.PassNow();
    return true;
}

} // namespace

bool Round7TwoBidAndForcingSequenceRules(Round7Frame& f)
{
    static constexpr RuleOf<Round7Frame> kRules[] = {
        GrandSlamForceAnswerAfterStrongTwo,      RaiseOfPartnersSuitInStrongTwo,
        EightCardSuitInStrongTwo,                ThirdBidSuitInStrongTwo,
        AgreedSuitOverPartnersFiveInStrongTwo,   NotrumpOverDoubledSlamInStrongTwo,
        PassInStrongTwo,                         PassSlamAfterJacobyWithoutTrumpHonours,
        PassSlamAfterOwnJumpShift,               PassWeakHandAfterOneNotrumpFourthBid,
        PassMinimumInGame,                       AceAskInRebidMajorAfterNotrump,
        ThirdBidSuitOverMinorSlamAfterTwoOverOne, PlacementOverThreeNotrumpAfterFourthSuit,
        SlamWithVoidAndTrumpKing,                ClubsOverPartnersFourClubs,
        SlamInOpenedSuitAfterThreeNotrump,       AceAskAfterNewMinorWithFiveSpades,
        LateAuctionHandOver,                     PassOpenedSuitAtStageThree,
        ControlBidAfterFourthSuitInMinor,        KingControlInOpenedSuit,
        CueBidSequenceInAgreedSuit};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
