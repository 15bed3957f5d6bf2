// The answer's strong hands after a bid on the right, below game: cue bids
// with shortness, games and slams in a long suit, notrump with their suits
// stopped, jump shifts, and the answers after one enemy bid and after two.
// Once entered, the group ends the answer: every path bids or passes.
#include "bidding/common/reads.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/answer_cue_bid.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix {

namespace {

// The first void, or when there is none the first singleton ('b' none).
WideChar FirstShortSuit()
{
    const WideChar v = SuitOfLength(0);
    return v != 'b' ? v : SuitOfLength(1);
}

bool CueWithShortness(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const WideChar nb = NewBiddableSuit();
    const bool fourInOther = (t1 == 'h' && SpadeLen >= 4) || (t1 == 's' && HeartLen >= 4) ||
                             (t1 < 'h' && FourFourMajors());
    if (fourInOther && f.Strength >= 15 && (t1 < 'h' || nb == 'b' || nb == f.OtherMaj) && HasShortSuit())
        AnswerCueBid(f);
    return !AnswerOpen(f);
}

bool CueWithLongOtherMajor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const WideChar nb = NewBiddableSuit();
    const bool sixInOther = (t1 == 'h' && SpadeLen >= 6) || (t1 == 's' && HeartLen >= 6);
    const bool strongEnough = (LengthAtMost(f.EnemySuitNum, 1) && f.Strength >= 16) ||
                              (LengthAtMost(f.EnemySuitNum, 3) && RankAt(f.EnemySuitNum, 2) == kKing && f.Strength >= 19);
    if (sixInOther && (nb == 'b' || (t1 >= 'h' && nb == f.OtherMaj)) && strongEnough) AnswerCueBid(f);
    return !AnswerOpen(f);
}

bool MajorGameWithTwoSuits(AnswerDoubleFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (IsMajorStrain(top) && top != f.TheirFirst.Strain) ChooseAnswerBid(f, top, '4');
    return !AnswerOpen(f);
}

bool SlamInTheirSuitWithShortness(AnswerDoubleFrame& f)
{
    if (OppsFirstBidThreePlus() && f.OurLast.By == 'D' && f.LongLetter == f.TheirFirst.Strain &&
        !StrainIsBlank(f.TheirSecond) && AdjPts >= 22 && f.LongLen >= 8 && RankAt(f.LongSuit, 2) == kKing &&
        CountAces() >= 2 && FirstShortSuit() == f.EnemySuit &&
        (TwoOrMoreVoids() || TwoOrMoreSingletons() || (HasVoid() && HasSingleton())))
        ChooseAnswerBid(f, f.LongLetter, '6');
    return !AnswerOpen(f);
}

bool SlamInLongMajorWithVoid(AnswerDoubleFrame& f)
{
    if (OppsFirstBidThreePlus() && f.OurLast.By == 'D' && StrainIsBlank(f.TheirSecond) && AdjPts >= 19 &&
        f.Strength >= 16 && f.LongLen >= 7 && IsMajorSuit(f.LongSuit) && RankAt(f.LongSuit, 4) >= kTen &&
        CountAces() >= 2 && HasVoid())
        ChooseAnswerBid(f, f.LongLetter, '6');
    return !AnswerOpen(f);
}

bool MajorGameWithGoodFive(AnswerDoubleFrame& f)
{
    const i32 l = f.LongSuit;
    const bool good = RankAt(l, 2) >= kJack || (RankAt(l, 1) >= kQueen && RankAt(l, 4) == kEight);
    if (ContractBelow('5') && IsMajorSuit(l) && LengthOf(l) >= 5 && good && f.LongLetter != f.TheirSecond.Strain &&
        f.LongLetter != f.TheirFirst.Strain)
        ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool PenaltyPassAtOneLevel(AnswerDoubleFrame& f)
{
    if (ContractAtOneLevel() && IsBlankLetter(NegDoubler) && f.LongLetter == f.TheirFirst.Strain &&
        f.EnemySuit != 't' && HasGoodHoldingInBidSuit() && HasLengthInContractStrain() && QuickTricks >= 3 &&
        IsSideVul() && IsOppVul())
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool NotrumpGameWithStoppers(AnswerDoubleFrame& f)
{
    if (ContractBelow('4') && StopsOppSuit(true) && HasFirmStopper(false) && f.EnemySuit != 't' && IsBalanced())
        ChooseAnswerBid(f, 't', '3');
    return !AnswerOpen(f);
}

// The opener over a negative double, with a weak minor: the major the
// opponents did not bid, three cards headed by the queen.
bool OtherMajorOverNegativeDouble(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, e = f.EnemySuit;
    const bool hearts = t1 == 's' && e != 's' && HeartLen >= 3 && HandRank(kHearts, 1) >= kQueen;
    const bool spades = t1 == 'h' && e != 'h' && SpadeLen >= 3 && HandRank(kSpades, 1) >= kQueen;
    if (ContractBelow('3') && MadeByBidder(f.OurFirst) && f.LongLen < 8 && IsMinorSuit(f.LongSuit) &&
        RankAt(f.LongSuit, 1) < kKing && NegDoubler == PartnerLetter() && f.LongLetter != t1 && f.LongLetter != e &&
        (hearts || spades))
        ChooseAnswerBid(f, hearts ? 'h' : 's', '1');
    return !AnswerOpen(f);
}

bool JumpInLongSuit(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const WideChar lc = f.LongLetter;
    if (!(ContractBelow('3') && f.LongLen >= 6 && lc != f.TheirFirst.Strain && lc != f.EnemySuit)) return false;
    const WideChar p = PartnerLetter();
    if (c.Level == '1') {
        ChooseAnswerBid(f, lc, lc > c.Strain ? '2' : '3');
        MarkJumpShift(lc);
    } else if (c.Level == '2' && f.LongLen < 8 && IsMinorSuit(f.LongSuit) && f.TheirFirst.Strain >= 'h' && c.By != p &&
               OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() && StopsOppSuit(true) && !HasVoid()) {
        ChooseAnswerBid(f, 't', '3');
        MarkJumpShift('t');
    } else if (c.Level == '2' && c.By != p &&
               (RankAt(f.LongSuit, 1) >= kKing || RankAt(f.LongSuit, 2) >= kTen) && NegDoubler != p) {
        ChooseAnswerBid(f, lc, lc < c.Strain ? '4' : '3');
        MarkJumpShift(lc);
    } else {
        ChooseAnswerBid(f, lc, '1');
    }
    return true;
}

bool MajorGameOverTheirOtherMajor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (!(Prefs.Advanced && ContractAtMost('3') && f.LongLen >= 5 &&
          (HandRank(kSpades, 2) >= kJack || HandRank(kHearts, 2) >= kJack) &&
          ((t2 == 'h' && SpadeLen >= 5) || (t2 == 's' && HeartLen >= 5))))
        return false;
    if (t1 != 'h' && t2 == 's' && HeartLen >= 5) {
        ChooseAnswerBid(f, 'h', '4');
        SetSideAgreedSuit('h');
    } else if (t1 != 's' && t2 == 'h' && SpadeLen >= 5) {
        ChooseAnswerBid(f, 's', '4');
        SetSideAgreedSuit('s');
    } else {
        AnswerCueBid(f);
    }
    return true;
}

bool NewMajorWhenTheyBidOurSuit(AnswerDoubleFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (ContractBelow('5') && IsMajorSuit(f.LongSuit) && LengthOf(f.LongSuit) >= 5 &&
        f.TheirSecond.Strain == f.TheirFirst.Strain && f.TheirSecond.Strain == f.LongLetter && nb != f.LongLetter &&
        IsMajorStrain(nb)) {
        if (HCP >= 13) AnswerCueBid(f);
        else ChooseAnswerBid(f, nb, '1');
    }
    return !AnswerOpen(f);
}

bool PassWhenNothingToAdd(AnswerDoubleFrame& f)
{
    const bool bothPassed = IsPassedHand() && PartnerIsPassedHand() && !ContractDoubled();
    const bool theirSuit = f.LongLetter == f.TheirFirst.Strain && !StrainIsBlank(f.TheirSecond) &&
                           (f.LongLetter != 'c' || IsConvOn("ACOLF"));
    const bool high = ContractLevelChar() >= '5' && f.OurFirst.Level >= '3';
    if (bothPassed || theirSuit || high) AnswerPass(f);
    return !AnswerOpen(f);
}

// ---- The opponents have made one bid ----

bool OneBidLongSuitOverPreempt(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const WideChar lc = f.LongLetter;
    const bool longSuit =
        (f.LongLen >= 7 && RankAt(f.LongSuit, 2) >= kTen) ||
        (f.LongLen >= 6 && f.LongSuit == kClubs && f.TheirFirst.Strain == 'd' && f.TheirFirst.Level == '3' &&
         AdjPts >= 13 && DiamondLen <= 2);
    if (OppsFirstBidThreePlus() && IsBlankLetter(f.TheirSecond.By) && f.OurLast.By == 'D' && longSuit &&
        (ContractAtMost('4') || (c.Level == '5' && lc > c.Strain)) && RankAt(f.LongSuit, 1) >= kKing) {
        WideChar level = '1';
        if (ContractBelow('5') && IsMinorStrain(lc)) level = '5';
        else if (c.Level == '3') level = '4';
        ChooseAnswerBid(f, lc, level);
    }
    return !AnswerOpen(f);
}

bool OneBidClubGameOverDiamonds(AnswerDoubleFrame& f)
{
    if (OppsFirstBidThreePlus() && IsBlankLetter(f.TheirSecond.By) && f.OurLast.By == 'D' && f.LongLen >= 6 &&
        f.LongSuit == kClubs && f.TheirFirst.Strain == 'd' && f.TheirFirst.Level == '3' && DiamondLen <= 2 &&
        ContractBelow('5') && HandRank(kClubs, 3) == kQueen)
        ChooseAnswerBid(f, 'c', '5');
    return !AnswerOpen(f);
}

// Over their high preempt in a minor: the side's own first strain. When
// the side has named no strain the closing step has nothing to bid and the
// seat passes.
bool OneBidOwnSuitOverHighPreempt(AnswerDoubleFrame& f)
{
    const WideChar pb = PreemptBidder;
    const bool theirPreempt = !IsBlankLetter(pb) && pb != BidLetter && pb != PartnerLetter();
    const i32 score = LongSuitScore(f.LongLen);
    if (theirPreempt && IsBlankLetter(f.TheirSecond.By) && f.TheirFirst.Level >= '4' && f.TheirFirst.Strain < 'h' &&
        f.LongLen >= 6 && IsMinorSuit(f.LongSuit) && score >= 10) {
        const WideChar s = f.OurFirst.Strain;
        ChooseAnswerBid(f, s, f.LongLen >= 7 && score >= 11 ? '5' : '1');
        if (ContractAt('4') && ContractStrain() < s) MarkJumpShift(s);
    }
    return !AnswerOpen(f);
}

bool OneBidPassWithTheirMajor(AnswerDoubleFrame& f)
{
    if (f.LongLetter == f.TheirFirst.Strain && f.LongLen >= 6 && f.TheirFirst.Level == '1' &&
        f.TheirFirst.Strain >= 'h' && HasGoodHoldingInBidSuit() && HasLengthInContractStrain() &&
        LengthOfStrain(f.OtherMaj) <= 2)
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool OneBidLongSuitWhenTheyNamedNone(AnswerDoubleFrame& f)
{
    if (f.LongSuit != 0 && IsBlankLetter(f.EnemySuit)) ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool OneBidLebensohlOverWeakDiamonds(AnswerDoubleFrame& f)
{
    if (ContractAt('2') && HCP < 15 && f.EnemySuit == 'd' && f.LongSuit == kClubs && ClubLen >= 5 &&
        OppOpenedWeakTwo()) {
        if (IsConvOn("LebensohlF")) {
            ChooseAnswerBid(f, 'c', '1');
            LebensohlAlert = true;
        } else {
            ChooseAnswerBid(f, 't', '1');
        }
    }
    return !AnswerOpen(f);
}

bool OneBidPassWithTheirWeakTwoSuit(AnswerDoubleFrame& f)
{
    if (ContractAt('2') && HCP < 15 && f.LongSuit == f.EnemySuitNum && LengthOf(f.LongSuit) >= 6 && OppOpenedWeakTwo())
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool OneBidCueBid(AnswerDoubleFrame& f)
{
    AnswerCueBid(f);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kOneEnemyBidRules[] = {
    OneBidLongSuitOverPreempt,
    OneBidClubGameOverDiamonds,
    OneBidOwnSuitOverHighPreempt,
    OneBidPassWithTheirMajor,
    OneBidLongSuitWhenTheyNamedNone,
    OneBidLebensohlOverWeakDiamonds,
    OneBidPassWithTheirWeakTwoSuit,
    OneBidCueBid,
};

// ---- The opponents have made two bids ----

bool TwoBidsMajorOverWeakDiamonds(AnswerDoubleFrame& f)
{
    if (OppOpenedWeakTwo() && f.TheirFirst.Strain == 'd' && f.LongSuit == kClubs && (SpadeLen >= 4 || HeartLen >= 4))
        ChooseAnswerBid(f, HeartLen >= 4 ? 'h' : 's', ContractBelow('4') ? '4' : '1');
    return !AnswerOpen(f);
}

bool TwoBidsLongSuit(AnswerDoubleFrame& f)
{
    if (f.LongSuit == 0) return false;
    const WideChar lc = f.LongLetter;
    const i32 score = LongSuitScore(f.LongLen);
    const bool minor = IsMinorSuit(f.LongSuit);
    const bool game = (f.LongLen >= 8 && minor && score >= 12) ||
                      (AdjPts >= 17 && OppOpenedWeakTwo() && !SideFirstBidStrongTwo() && f.LongLen >= 6 && minor &&
                       RankAt(f.LongSuit, 2) == kKing && score >= 9);
    ChooseAnswerBid(f, lc, game ? '5' : '1');
    if (game && ContractAt('3') && lc < ContractStrain()) MarkJumpShift(lc);
    return true;
}

// With equal majors the one with more high-card points, spades on a tie;
// the cursor is left at hearts, the last suit counted.
WideChar LongerMajorByPoints()
{
    if (SpadeLen != HeartLen) return SpadeLen > HeartLen ? 's' : 'h';
    CurSuit = kSpades;
    const i32 spadePts = CurSuitHCP();
    CurSuit = kHearts;
    return spadePts >= CurSuitHCP() ? 's' : 'h';
}

bool TwoBidsMajorOverTheirRaise(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (!(f.LongSuit == 0 && IsBlankLetter(NegDoubler) && t2 == t1 && f.TheirSecond.Level <= '3' &&
          StrainIsBlank(f.OurFirst) && f.OurLast.By == 'D'))
        return false;
    if (t1 <= 'd' && ContractAtMost('4') && f.Strength >= 15 && (SpadeLen >= 4 || HeartLen >= 4)) {
        ChooseAnswerBid(f, LongerMajorByPoints(), '1');
    } else if (t2 >= 'h' && ContractAtMost('4') && f.Strength >= 15 &&
               ((SpadeLen >= 4 && t2 == 'h') || (HeartLen >= 4 && t2 == 's'))) {
        ChooseAnswerBid(f, SpadeLen >= 4 && t2 == 'h' ? 's' : 'h', '1');
    } else {
        AnswerPass(f);
    }
    return true;
}

bool TwoBidsMajorOverPreemptInMinor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (f.LongSuit == 0 && OppsFirstBidThreePlus() && t2 < 'h' && ContractAtMost('4') && f.Strength >= 13 &&
        (t2 == t1 || IsBlankLetter(f.TheirSecond.By)) && (SpadeLen >= 4 || HeartLen >= 4) && f.LongLetter != t1 &&
        f.LongLen < 8) {
        const bool hearts = HeartLen == 4 || (HeartLen >= 5 && HeartLen > SpadeLen);
        ChooseAnswerBid(f, hearts ? 'h' : 's', '1');
    }
    return !AnswerOpen(f);
}

bool TwoBidsFourCardSuitOrCue(AnswerDoubleFrame& f)
{
    bool found = false;
    const WideChar s = FourCardSuitToBid(true, found);
    const TCallRec& c = Auction.Contract;
    if (found) ChooseAnswerBid(f, s, '1');
    else if (IsPassedHand() && c.By != PartnerLetter() && ContractUndoubled() && f.TheirFirst.By == f.TheirSecond.By)
        AnswerPass(f);
    else AnswerCueBid(f);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kTwoEnemyBidsRules[] = {
    TwoBidsMajorOverWeakDiamonds,
    TwoBidsLongSuit,
    TwoBidsMajorOverTheirRaise,
    TwoBidsMajorOverPreemptInMinor,
    TwoBidsFourCardSuitOrCue,
};

constexpr RuleOf<AnswerDoubleFrame> kStrongHandRules[] = {
    CueWithShortness,
    CueWithLongOtherMajor,
    MajorGameWithTwoSuits,
    SlamInTheirSuitWithShortness,
    SlamInLongMajorWithVoid,
    MajorGameWithGoodFive,
    PenaltyPassAtOneLevel,
    NotrumpGameWithStoppers,
    OtherMajorOverNegativeDouble,
    JumpInLongSuit,
    MajorGameOverTheirOtherMajor,
    NewMajorWhenTheyBidOurSuit,
    PassWhenNothingToAdd,
};

} // namespace

void AnswerDoubleRhoBidStrongHands(AnswerDoubleFrame& f)
{
    RunWhileOpen(f, AnswerOpen, kStrongHandRules);
    if (!AnswerOpen(f)) return;
    if (StrainIsBlank(f.TheirSecond)) {
        RunWhileOpen(f, AnswerOpen, kOneEnemyBidRules);
    } else {
        Auction.NewLevel = '1';
        RunWhileOpen(f, AnswerOpen, kTwoEnemyBidsRules);
    }
}

} // namespace kestrix
