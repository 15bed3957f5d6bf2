// The round-eight decider's rule for the side's two-bid auctions with a
// slam sequence under way: with all four kings between the hands the
// contract goes to the grand or the small slam in the best strain; with a
// king missing, six of the chosen strain, seven with extra shape and the
// trump queen, or a pass where the contract already stands.
#include "bidding/common/hand_tests.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/round8_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

// The first suit (S, H, C, D) other than the third bid's headed by A-K-Q
// with four cards or more; 'b' none.
WideChar FindAKQxOtherSuit(const Round8Frame& f)
{
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (SuitToLetter(suit) == f.Third.Strain) continue;
        if (RankAt(suit, 1) == kAce && RankAt(suit, 2) == kKing && RankAt(suit, 3) == kQueen && LengthOf(suit) >= 4)
            return SuitToLetter(suit);
    }
    return 'b';
}

// The first singleton (S, H, C, D) is the ace.
bool SingletonAce() { return CardOfStrain(FirstSingletonStrain(), 1) == kAce; }

// A strain or a pass that the kings decide.
struct KingsChoice {
    WideChar Level = '6';
    WideChar Strain = 't';
    bool Pass = false;
};

// All four kings between the hands.
KingsChoice AllKingsChoice(const Round8Frame& f, const TCallRec& fourth)
{
    KingsChoice c;
    c.Strain = f.StaymanUsed && (Shape4333() || !IsNot4432()) ? 't' : fourth.Strain;
    if (!f.StaymanUsed && f.SuitAgreed() && (c.Strain == 't' || (!HasTrumpQueen() && IsMajorStrain(f.Agreed))))
        c.Strain = f.Agreed;
    if (f.LongLen <= 6 && IsMinorStrain(f.Agreed) && !HasTrumpQueen() && HoldsQueen()) c.Strain = 't';
    // The examined suit moves to the strain's suit and stays there.
    CurSuit = c.Strain == 't' ? 0 : LetterToSuit(c.Strain);
    c.Level = QueenInTopThree(CurSuit) || (f.StaymanUsed && HoldsQueen()) ? '7' : '1';
    if (IsConvOn("GerberF") && ContractBelow('6') && ContractStrain() != 't' && c.Level == '1') {
        const WideChar akq = FindAKQxOtherSuit(f);
        if (HasVoid() && IsFiveFour() && akq != 'b') {
            c.Level = '7';
            c.Strain = akq;
        } else if (c.Strain == 't' && HCP >= 25 && SideOpenedWeakTwo() && !SideStrongTwoAuction() && HasVoid() &&
                   HasSingleton() && HoldsQueen()) {
            c.Level = '7';
        } else {
            c.Level = '6';
        }
        return c;
    }
    if (f.SuitAgreed() && !HasTrumpQueen() && CallIs(f.Last, '6', f.Agreed) && SideFirstBidStrongTwo() &&
        !SideStrongTwoAuction() && IsTwoNotrump(f.Second)) {
        if (HasVoid()) c.Pass = true;
        else c.Strain = 't';
    }
    return c;
}

// A king missing: the strain of the small slam, or a pass where the
// contract already stands in the long suit.
KingsChoice SmallSlamStrain(const Round8Frame& f, const TCallRec& fourth)
{
    KingsChoice c;
    const i32 longScore = LongSuitScore(f.LongLen);
    if (f.StaymanUsed && fourth.Strain != 't' && StrainLength(fourth.Strain, 0) >= 4) {
        c.Strain = fourth.Strain;
    } else if (f.SuitAgreed() && f.LongLen >= 8 && f.Agreed != f.LongLetter && longScore >= 11 &&
               RankAt(f.LongSuit, 3) == kQueen) {
        if (f.Agreed > ContractStrain()) {
            c.Strain = f.LongLetter;
        } else if (ContractStrain() == f.LongLetter) {
            c.Pass = true;
            return c;
        } else {
            c.Strain = f.Agreed;
        }
        SetSideLevel3();
    } else if (f.SuitAgreed() && TotalPts >= 26 && f.LongSuit != 0 && f.LongLetter != f.Agreed &&
               CardOfStrain(f.Agreed, 1) < kTen && CardOfStrain(f.Agreed, 4) == 0 && f.LongLen >= 5 &&
               RankAt(f.LongSuit, 5) == kTen && CountAces() == 3 && IsTwoNotrump(f.Second)) {
        c.Strain = f.LongLetter;
        SetSideLevel3();
    } else if (f.SuitAgreed()) {
        c.Strain = f.Agreed;
    } else if (GerberAsker == BidLetter && IsTwoNotrump(f.Second) && f.LongLen >= 7 && IsMajorStrain(f.LongLetter) &&
               (longScore >= 11 || (longScore >= 10 && CountAces() >= 3 && SingletonAce()))) {
        c.Strain = f.LongLetter;
    } else {
        c.Strain = 't';
    }
    return c;
}

// The second bid's strain heads the last call's, bid by this seat's
// opening; the shared conditions of the two notrump-choice steps.
bool SecondBidSuitWorthBacking(const Round8Frame& f, const TCallRec& fourth, WideChar strain)
{
    return strain == 't' && MadeByBidder(f.First) && !SideStrongTwoAuction() && fourth.Strain != f.Second.Strain &&
           CardOfStrain(f.Second.Strain, 2) >= kQueen;
}

void SlamWithAKingMissing(Round8Frame& f, const TCallRec& fourth)
{
    const i32 kings = f.PartnershipKings();
    if (f.SuitAgreed() && AgreedSuitLen() <= 3 && f.LongLen >= 6 && RankAt(f.LongSuit, 5) == kTen &&
        ContractStrain() == f.LongLetter) {
        f.PassAndEnd();
        return;
    }
    const KingsChoice c = SmallSlamStrain(f, fourth);
    if (c.Pass) {
        f.PassAndEnd();
        return;
    }
    const WideChar strain = c.Strain;
    TCallRec fifth{};
    SideFifthBid(fifth);
    if (f.SuitAgreed() && ContractStrain() > strain && f.LongLen <= 5 && TotalPts >= 26 && kings == 3 &&
        HasSingleton() && HasTrumpQueen()) {
        f.BidAt('1', 't');
        SetSideLevel3();
    } else if (f.SuitAgreed() && kings == 3 && HasSingleton() && HasTrumpQueen() && !WeakLongSideSuit() &&
               (f.Second.Strain != 't' || !SideFirstBidStrongTwo())) {
        f.BidAt('7', strain);
        SetSideLevel3();
    } else if (f.NoSuitAgreed() && kings == 2 && HoldsQueen() && f.Second.Strain == 't' && fourth.Strain == 't' &&
               SideFirstBidStrongTwo() && HasVoid() && (HasSingletonNotHonour() || TwoOrMoreVoids())) {
        f.BidAt('7', strain);
        SetSideLevel3();
    } else if (f.SuitAgreed() && CallIs(f.Last, '5', f.Agreed) && AdjPts >= 25 && CardOfStrain(f.Agreed, 3) == kQueen &&
               !SideStrongTwoAuction() && fifth.Strain != f.Third.Strain && f.Agreed != fourth.Strain &&
               fourth.Strain != 't' && (CountAces() >= 3 || (CountAces() >= 2 && f.Agreed > 'c')) && SingletonAce()) {
        f.BidAt('6', f.Agreed);
    } else if (strain == f.Last.Strain && !(AdjPts >= 25 && HasVoid() && CountAces() == 3 && !SideStrongTwoAuction() &&
                                            f.Second.Strain == 't')) {
        f.PassAndEnd();
    } else if (f.Second.Strain == f.Last.Strain && SecondBidSuitWorthBacking(f, fourth, strain)) {
        f.PassAndEnd();
    } else if (f.Second.Strain > f.Last.Strain && SecondBidSuitWorthBacking(f, fourth, strain)) {
        SetSideAgreedSuit(f.Second.Strain);
        f.BidAt('6', f.Second.Strain);
        SlamConvUsedF = true;
        ClearSideLevel();
    } else {
        f.BidAt('6', strain);
        SetSideLevel3();
    }
}

} // namespace

void Round8WeakTwoSlamRule(Round8Frame& f)
{
    TCallRec fourth{};
    SideFourthBid(fourth);
    if (f.PartnershipKings() != 4) {
        SlamWithAKingMissing(f, fourth);
        return;
    }
    const KingsChoice c = AllKingsChoice(f, fourth);
    // A fourth-bid cell the opponents held names no strain: with nothing to
    // bid the seat passes rather than enter a call without one.
    if (c.Pass || !NamesABidStrain(c.Strain)) {
        f.PassAndEnd();
        return;
    }
    f.BidAt(c.Level, c.Strain);
    SetSideLevel3();
}

} // namespace kestrix::late_rounds
