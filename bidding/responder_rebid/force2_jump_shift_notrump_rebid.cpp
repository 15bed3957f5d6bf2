// After partner's jump shift: partner opened a minor, we answered at the one
// level and partner's last call was notrump. The passed hand passes; a hand
// without a suit of six or more cards chooses here among the major shown
// again, the other major, notrump games and slams, Stayman over 2NT, the
// minor agreed, an ace ask and the weak hands' passes and preferences.
#include <array>

#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/responder_rebid/force2_jump_shift_first_subgroups.h"
#include "core/auction_tests.h"

namespace kestrix::force2 {

namespace {

bool PartnerBidTwoNotrump() { return ContractIsTwoNotrumpNow() && PartnerHoldsContract(); }
// Three or more cards in the suit of the opponents' first bid (none when
// that bid was notrump: no card of it is found).
bool ThreeInTheirFirstSuit() { return RankAt(OppFirstBidSuit(), 3) != 0; }
// Partner's two-level notrump over our one-level answer, at the two level
// still.
bool TwoLevelNotrumpUncontested(const Force2Frame& f)
{
    return NoOpponentSuit(f) && f.Last.Level == '2' && ContractLevelChar() == '2';
}

void JumpToFourNotrump(Force2Frame& f)
{
    Decide(f, '4', 't');
    MarkSideJumpBid();
}

// ---- The major answered again after our one-level answer in a major. ----

// Partner's first suit, agreed with four or more cards and the values.
bool PartnersMinorAgreed(Force2Frame& f)
{
    const bool values = AcolOn() ? AdjPts >= 8 : AdjPts >= 7 && (f.First.Strain == 'd' || f.FirstLen >= 6);
    if (!(f.FirstLen >= 4 && values)) return false;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return true;
}

// A balanced minimum without aces or a good long suit, three suits stopped.
bool NotrumpWithThreeSuitsStopped(Force2Frame& f)
{
    if (!(IsBetween(HCP, 6, 9) && RankAt(f.LongSuit, 1) < kTen && CountAces() == 0 && CountKings() <= 1 &&
          IsBalanced() && CountStoppedSuits(false) == 3))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

bool FourNotrumpWithTwoAces(Force2Frame& f)
{
    if (!(IsBalanced() && CountAces() >= 2 && FifteenOrFourteenNonAcol())) return false;
    JumpToFourNotrump(f);
    return true;
}

bool NotrumpBalancedMinimum(Force2Frame& f)
{
    if (!(IsBalanced() && HCP <= 8 && FirstUnshownSuitStopped())) return false;
    Decide(f, kLevelKept, 't');
    return true;
}

// A new biddable suit; with 16 or more a jump shift to the four level.
bool NewSuitOrItsJumpShift(Force2Frame& f)
{
    if (!(HCP >= 13 && FirstUnshownSuitStopped() && AcolOn())) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (!IsSuitStrain(suit)) return false;
    if (HCP >= 16) {
        Decide(f, '4', suit);
        MarkJumpShift(suit);
    } else {
        Decide(f, kLevelKept, suit);
    }
    SetSideCallFlag();
    return true;
}

bool NotrumpWithShortnessInPartnersMinor(Force2Frame& f)
{
    if (!(IsBetween(HCP, 6, 9) && !HasVoid() && HasSingleton() && FirstSingletonStrain() == f.First.Strain))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

bool NotrumpWithoutShortnessOrHonours(Force2Frame& f)
{
    if (!(CallIsBlank(f.OppFirst) && IsBetween(HCP, 6, 9) && NoShortSuit() && RankAt(f.LongSuit, 1) < kJack))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

bool FourNotrumpWithMajorsStopped(Force2Frame& f)
{
    if (!(CallIsBlank(f.OppFirst) && FifteenOrFourteenNonAcol() && IsBalanced() && HasStopper(kSpades) &&
          HasStopper(kHearts)))
        return false;
    JumpToFourNotrump(f);
    return true;
}

// The long major again; a jump shift to four with a strong hand and a good
// suit that was our answer.
bool LongMajorAgain(Force2Frame& f)
{
    if (AdjPts >= 15 && f.LongStrain == f.Second.Strain && f.LongLen >= 5 && RankAt(f.LongSuit, 2) >= kTen) {
        Decide(f, '4', f.LongStrain);
        MarkJumpShift(f.LongStrain);
    } else {
        Decide(f, kLevelKept, f.LongStrain);
    }
    return true;
}

constexpr std::array<JumpShiftRow, 9> kLongMajorRows = {
    PartnersMinorAgreed,
    NotrumpWithThreeSuitsStopped,
    FourNotrumpWithTwoAces,
    NotrumpBalancedMinimum,
    NewSuitOrItsJumpShift,
    NotrumpWithShortnessInPartnersMinor,
    NotrumpWithoutShortnessOrHonours,
    FourNotrumpWithMajorsStopped,
    LongMajorAgain,
};

// ---- The rows of a hand without a suit of six. ----

bool HeartsAfterOurSpades(Force2Frame& f)
{
    if (!(ContractLevelChar() == '2' && f.Second.Strain == 's' && HeartLen >= 5 && AdjPts >= 13)) return false;
    Decide(f, '1', 'h');
    return true;
}

// A strong hand with shortness and an unbid five-card suit: the suit, at
// the six level with a void.
bool UnbidFiveCardSuitWithShortness(Force2Frame& f)
{
    if (!(TwoLevelNotrumpUncontested(f) && AtLeastByRange(AdjPts, 16, 15, 14) && VoidOrSmallSingleton())) return false;
    const WideChar suit = UnbidFiveCardSuit();
    if (!(IsSuitStrain(suit) && SecondSuitChar() != f.Second.Strain && (CountKings() >= 1 || CountQueens() >= 1) &&
          HCP >= 10))
        return false;
    Decide(f, HasVoid() ? '6' : '1', suit);
    return true;
}

// A five-card major with the values: the level is fixed at the cheapest and
// the rows of the long major choose the strain.
bool FiveCardMajorWithValues(Force2Frame& f)
{
    if (!(TwoLevelNotrumpUncontested(f) && IsMajorStrain(f.LongStrain) && f.LongLen >= 5 &&
          AtLeastByRange(HCP, 8, 7, 6)))
        return false;
    Auction.NewLevel = '1';
    LevelFixedF = true;
    FirstJumpShiftRowThatApplies(kLongMajorRows, f);
    return true;
}

bool SpadesAfterOurHearts(Force2Frame& f)
{
    if (!(TwoLevelNotrumpUncontested(f) && SpadeLen >= 5 && HeartLen >= 4 && f.Second.Strain == 'h' &&
          AtLeastByRange(HCP, 9, 8, 7)))
        return false;
    Decide(f, kLevelKept, 's');
    SetSideCallFlag();
    LevelFixedF = true;
    return true;
}

bool SixNotrumpBalanced(Force2Frame& f)
{
    if (!(NoOpponentSuit(f) && AtLeastByRange(HCP, 18, 15, 14) && IsBalanced())) return false;
    Decide(f, '6', 't');
    return true;
}

bool FourNotrumpAcolWeakNotrump(Force2Frame& f)
{
    if (!(ContractLevelChar() == '2' && NoOpponentSuit(f) && AcolOn() && RangeIs12To14() && HCP >= 16 && NoShortSuit()))
        return false;
    JumpToFourNotrump(f);
    return true;
}

// Over 2NT after our major answer, no second major and the other two suits
// stopped: notrump, at a level by strength.
bool NotrumpOverTwoNotrump(Force2Frame& f)
{
    if (!(ContractIsTwoNotrumpNow() && SpadeLen <= 4 && HeartLen <= 4 && IsMajorStrain(f.Second.Strain) &&
          NoOpponentSuit(f) && AtLeastByRange(HCP, 9, 8, 7) && IsBalanced() && OtherTwoSuitsStopped()))
        return false;
    WideChar level = kLevelKept;
    if (AtLeastByRange(HCP, 19, 16, 15))
        level = '7';
    else if (CountAces() >= 1 && AtLeastByRange(HCP, 16, 13, 12))
        level = '6';
    else if (HCP >= 14)
        level = '4';
    Decide(f, level, 't');
    if (level == '4') MarkSideJumpBid();
    LevelFixedF = true;
    return true;
}

// Both majors over 2NT: three clubs asks for partner's majors.
bool StaymanOverTwoNotrump(Force2Frame& f)
{
    if (!(ContractIsTwoNotrumpNow() && SpadeLen >= 4 && HeartLen >= 4 && IsMajorStrain(f.Second.Strain) &&
          NoOpponentSuit(f) && AtLeastByRange(HCP, 9, 8, 7)))
        return false;
    Decide(f, kLevelKept, 'c');
    MarkStaymanUsed();
    LevelFixedF = true;
    return true;
}

bool DiamondsAgreedInCompetition(Force2Frame& f)
{
    if (!(PartnerBidTwoNotrump() && f.First.Strain == 'd' && AdjPts >= 12 && f.FirstLen >= 4 && !NoOpponentSuit(f) &&
          !ThreeInTheirFirstSuit() && CountAces() >= 2))
        return false;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return true;
}

bool GerberWithLongMinor(Force2Frame& f)
{
    if (!(IsMinorSuit(f.LongSuit) && f.Agreed == 'b' && PartnerBidTwoNotrump() && AcolOn() && HCP >= 17 && !HasVoid() &&
          CountAces() >= 2))
        return false;
    GerberAceAsk(f);
    return true;
}

// 3NT, or 4NT with a strong balanced hand; not with a weak hand holding
// three or more unstopped cards in the opponents' suit.
bool NotrumpGame(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && AtLeastByRange(HCP, 9, 8, 7))) return false;
    if (HCP <= 9 && !NoOpponentSuit(f) && ThreeInTheirFirstSuit() && !StopsOppSuit(true)) return false;
    const bool strongOverTwoNotrump =
        ContractIsTwoNotrumpNow() && NoOpponentSuit(f) && HCP >= 14 &&
        ((!AcolOn() && !HasVoid() && (HasSingletonNotHonour() || IsBalanced())) || (AcolOn() && IsBalanced()));
    const bool flatWithoutJacks = HCP >= 13 && !AcolOn() && f.LongLen == 0 && CountJacks() == 0 && IsBalanced();
    if (strongOverTwoNotrump || flatWithoutJacks) {
        JumpToFourNotrump(f);
    } else {
        Decide(f, '3', 't');
    }
    LevelFixedF = true;
    return true;
}

bool HeartGameAfterOurSpades(Force2Frame& f)
{
    if (!(NoOpponentSuit(f) && AdjPts >= 10 && f.Second.Strain == 's' && SecondFiveCardSuit() == 'h')) return false;
    Decide(f, '4', 'h');
    LevelFixedF = true;
    return true;
}

bool PassWeakAfterOurNotrump(Force2Frame& f)
{
    if (!(f.Last.Level == '2' && NoOpponentSuit(f) && HCP <= 6 && f.Second.Strain == 't')) return false;
    DecidePass(f.Done);
    return true;
}

// ---- The weak hands (8 total points or less). ----

bool NotrumpWithFlatShape(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && !ContractIsThreeNotrump())) return false;
    if (!((Shape5332() && !Prefs.Advanced) || (Shape5332() && IsMinorSuit(f.LongSuit)) || Shape4333() || !IsNot4432()))
        return false;
    Decide(f, kLevelKept, 't');
    LevelFixedF = true;
    return true;
}

bool NotrumpWithEightPoints(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && TotalPts == 8 && !HasVoid())) return false;
    Decide(f, kLevelKept, 't');
    LevelFixedF = true;
    return true;
}

bool FiveCardSuitAndPartner(const Force2Frame& f) { return f.LongLen == 5 && f.Agreed == 'b'; }

bool PassWithFlatFiveCardSuit(Force2Frame& f)
{
    if (!(FiveCardSuitAndPartner(f) && f.Last.Level == '2' && HCP <= 5 && !HasVoid() && (!HasSingleton() || HCP <= 2)))
        return false;
    DecidePass(f.Done);
    return true;
}

bool BackToPartnersLongMinor(Force2Frame& f)
{
    if (!(FiveCardSuitAndPartner(f) && f.Second.Strain != f.LongStrain && !IsGameReached() && f.Last.Level == '2' &&
          HCP <= 5 && f.FirstLen >= 5))
        return false;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    LevelFixedF = true;
    return true;
}

// An unbid suit of four or more, or a pass when it is a minor the weak hand
// would bid at the three level.
bool UnbidSuitOrPass(Force2Frame& f)
{
    if (!(f.LongLen < 5 || f.Agreed != 'b' || IsGameReached())) return false;
    if (f.Last.Level == '2' && HCP <= (AcolOn() ? 7 : 5) && f.FirstLen <= 4 &&
        PickUnbidSuit(f.Second.Strain, f.Strain) && IsMinorStrain(f.Strain)) {
        DecidePass(f.Done);
        return true;
    }
    if (!PickUnbidSuit(f.Second.Strain, f.Strain)) return true; // no call chosen
    if (f.Last.Level == '3' && IsMinorStrain(f.Strain)) {
        DecidePass(f.Done);
        return true;
    }
    f.Done = true;
    LevelFixedF = true;
    if (f.Strain == f.First.Strain) SetSideAgreedSuit(f.Strain);
    return true;
}

// Our answer again, or hearts from five spades and four hearts.
bool OurSuitAgain(Force2Frame& f)
{
    Decide(f, '1', SpadeLen == 5 && HeartLen == 4 ? 'h' : f.Second.Strain);
    SetSideCallFlag();
    LevelFixedF = true;
    return true;
}

constexpr std::array<JumpShiftRow, 6> kWeakHandRows = {
    NotrumpWithFlatShape,    NotrumpWithEightPoints, PassWithFlatFiveCardSuit,
    BackToPartnersLongMinor, UnbidSuitOrPass,        OurSuitAgain,
};

bool WeakHand(Force2Frame& f)
{
    if (TotalPts > 8) return false;
    FirstJumpShiftRowThatApplies(kWeakHandRows, f);
    return true;
}

constexpr std::array<JumpShiftRow, 15> kWithoutLongSuitRows = {
    HeartsAfterOurSpades,
    UnbidFiveCardSuitWithShortness,
    FiveCardMajorWithValues,
    SpadesAfterOurHearts,
    SixNotrumpBalanced,
    FourNotrumpAcolWeakNotrump,
    NotrumpOverTwoNotrump,
    StaymanOverTwoNotrump,
    DiamondsAgreedInCompetition,
    GerberWithLongMinor,
    NotrumpGame,
    HeartGameAfterOurSpades,
    PassWeakAfterOurNotrump,
    WeakHand,
    PassRow,
};

} // namespace

void NotrumpRebidWithoutLongSuit(Force2Frame& f) { FirstJumpShiftRowThatApplies(kWithoutLongSuitRows, f); }

void NotrumpRebidAfterMinorOpening(Force2Frame& f)
{
    if (IsPassedHand() && f.JumpShifted)
        DecidePass(f.Done);
    else if (f.LongLen < 6)
        NotrumpRebidWithoutLongSuit(f);
    else
        NotrumpRebidWithLongSuit(f);
    // The sequence is settled here even when no row chose a call: a hand
    // left without a strain passes at the group's end.
    f.Done = true;
}

} // namespace kestrix::force2
