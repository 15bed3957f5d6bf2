// After partner's jump shift, partner's notrump rebid of a minor opening
// facing our one-level answer, with a strictly longest suit of six or more
// cards: the long suit at a level by strength and quality, partner's minor
// agreed, notrump, a second five-card suit, and the ace asks.
#include <array>

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/force2_jump_shift_first_subgroups.h"
#include "core/auction_tests.h"

namespace kestrix::force2 {

namespace {

// Nothing agreed, no opponent suit, and partner's last call at the two level.
bool NothingAgreedUncontestedAtTwo(const Force2Frame& f)
{
    return f.Agreed == 'b' && NoOpponentSuit(f) && f.Last.Level == '2';
}

// ---- A long suit below game with moderate values. ----

bool MajorToGameOrSlam(Force2Frame& f)
{
    if (!(LongMajor(f) && OppAgreedSuit() == 'b' && AtLeastByRange(AdjPts, 17, 14, 13))) return false;
    const bool slamSuit = LongCard(f, 1) == kAce && LongCard(f, 2) >= kTen;
    const bool slam = f.LongLen >= 7 && (slamSuit || LongCard(f, 2) == kQueen) && HCP >= 10 && HasShortSuit();
    Decide(f, slam ? '6' : '5', f.LongStrain);
    return true;
}

// A solid-headed long minor of our own when partner's minor is short here.
bool LongMinorAtTheLevelHeld(Force2Frame& f)
{
    if (!(LongMinor(f) && f.Agreed == 'b' && CallIsBlank(f.OppFirst) && f.FirstLen <= 2 && f.Last.Level == '2' &&
          HCP >= 10 && !HasVoid() && (LongSuitQualityAndLength(f) >= 10 || LongCard(f, 4) >= kNine) &&
          LongCard(f, 1) == kAce))
        return false;
    Decide(f, kLevelKept, f.LongStrain);
    return true;
}

bool ThreeNotrumpWithFlatSixCardMinor(Force2Frame& f)
{
    if (!(LongMinor(f) && f.LongLen == 6 && AtLeastByRange(HCP, 10, 7, 6) && NoShortSuit())) return false;
    Decide(f, '3', 't');
    LevelFixedF = true;
    return true;
}

bool ThreeNotrumpWeakOverTwoLevel(Force2Frame& f)
{
    if (!(LongMinor(f) && f.LongLen == 6 && f.Last.Level == '2' && HCP <= 6 && !HasVoid())) return false;
    Decide(f, '3', 't');
    LevelFixedF = true;
    return true;
}

bool SixCardMinorCheapest(Force2Frame& f)
{
    if (!(LongMinor(f) && f.LongLen == 6)) return false;
    Decide(f, '1', f.LongStrain);
    LevelFixedF = true;
    return true;
}

// When the weak long suit jumps to four.
bool WeakLongSuitJumps(const Force2Frame& f)
{
    return (HCP < 8 && LongCard(f, 2) == kKing) ||
           (f.Last.Level == '2' && CallIsBlank(f.OppFirst) && IsBetween(AdjPts, 10, 11) && f.LongLen == 6 &&
            LongMajor(f) && LongCard(f, 2) >= kTen) ||
           (LongCard(f, 2) < kJack && HasWeakUnbidSuit());
}

bool WeakLongSuit(Force2Frame& f)
{
    if (HCP >= 10) return false;
    if (f.LongLen == 6 && f.Last.Level == '3' && !HasVoid() && HCP < 8) {
        DecidePass(f.Done);
        return true;
    }
    Decide(f, WeakLongSuitJumps(f) ? '4' : '1', f.LongStrain);
    LevelFixedF = true;
    return true;
}

bool LongSuitToFour(Force2Frame& f)
{
    Decide(f, '4', f.LongStrain);
    return true;
}

constexpr std::array<JumpShiftRow, 6> kOwnLongSuitRows = {
    LongMinorAtTheLevelHeld,
    ThreeNotrumpWithFlatSixCardMinor,
    ThreeNotrumpWeakOverTwoLevel,
    SixCardMinorCheapest,
    WeakLongSuit,
    LongSuitToFour,
};

bool OwnLongSuit(Force2Frame& f)
{
    if (!(LongMajor(f) || f.LongStrain != f.First.Strain || OppAgreedSuit() != 'b' || !AtLeastByRange(AdjPts, 9, 6, 5)))
        return false;
    FirstJumpShiftRowThatApplies(kOwnLongSuitRows, f);
    return true;
}

// Partner's minor, our long suit too: five with the values, else cheapest.
bool PartnersMinorAgreed(Force2Frame& f)
{
    DecideAgreed(f, AtLeastByRange(AdjPts, 13, 10, 9) ? '5' : '1', f.LongStrain);
    LevelFixedF = true;
    return true;
}

constexpr std::array<JumpShiftRow, 3> kModerateRows = {MajorToGameOrSlam, OwnLongSuit, PartnersMinorAgreed};

bool ModerateValuesBelowGame(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && AdjPts < 15 && (LongMajor(f) || f.LongLen < 7) &&
          AtLeastByRange(AdjPts, 10, 7, 6)))
        return false;
    FirstJumpShiftRowThatApplies(kModerateRows, f);
    return true;
}

// ---- Partner's minor is our long suit. ----

bool GerberInPartnersMinorWithShortness(Force2Frame& f)
{
    if (!(f.Last.Level == '2' && f.First.Strain == f.LongStrain && AtLeastByRange(HCP, 13, 10, 9) && HasShortSuit()))
        return false;
    Decide(f, '4', 'c');
    SetSideAgreedSuit(f.First.Strain);
    SwitchSideToGerber();
    return true;
}

bool PartnersMinorAtFive(Force2Frame& f)
{
    if (!(f.Last.Level == '2' && f.First.Strain == f.LongStrain &&
          ((RangeIs12To14() && IsBetween(TotalPts, 13, 17)) || (RangeIs15To17() && IsBetween(TotalPts, 10, 14)) ||
           (RangeIs16To18() && IsBetween(TotalPts, 9, 13)))))
        return false;
    DecideAgreed(f, '5', f.First.Strain);
    return true;
}

// ---- A long major with a void or a strong hand. ----

bool MajorAndUnbidFiveCardMajor(Force2Frame& f)
{
    const WideChar other = UnbidFiveCardSuit();
    if (!(TwoSuiterLongSuit() != '0' && IsMajorStrain(other) && AdjPts >= 10 && !AcolOn())) return false;
    Decide(f, kLevelKept, other);
    SetSideCallFlag();
    return true;
}

// The unbid five-card suit of a strong two-suiter. The long suit stays when
// no unbid suit of five is found, so that no call goes out without a strain.
bool StrongTwoSuiter(Force2Frame& f)
{
    if (!(TwoSuiterLongSuit() != '0' && AdjPts >= 19)) return false;
    const WideChar other = UnbidFiveCardSuit();
    Decide(f, kLevelKept, IsSuitStrain(other) ? other : f.LongStrain);
    SetSideCallFlag();
    return true;
}

bool StrongMajorAtTheLevelHeld(Force2Frame& f)
{
    if (AdjPts < 19) return false;
    Decide(f, kLevelKept, f.LongStrain);
    return true;
}

bool MajorGameOrThreeLevel(Force2Frame& f)
{
    const bool three = AcolOn() ? HCP < 6 : IsBetween(AdjPts, 16, 18);
    if (three) {
        Decide(f, '3', f.LongStrain);
        LevelFixedF = true;
    } else {
        Decide(f, '4', f.LongStrain);
        if (ContractLevelChar() == '2') MarkJumpShift(f.LongStrain);
    }
    return true;
}

constexpr std::array<JumpShiftRow, 4> kStrongMajorRows = {MajorAndUnbidFiveCardMajor, StrongTwoSuiter,
                                                          StrongMajorAtTheLevelHeld, MajorGameOrThreeLevel};

bool LongMajorWithVoidOrValues(Force2Frame& f)
{
    if (!(ContractLevelChar() < '3' && f.Last.Level == '2' && LongMajor(f) && (HasVoid() || HCP >= 15))) return false;
    f.Strain = f.LongStrain;
    FirstJumpShiftRowThatApplies(kStrongMajorRows, f);
    return true;
}

// ---- The other hands with a long suit. ----

bool ThreeNotrumpWithoutShortness(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && (LongMinor(f) || f.LongLen < 7) && AtLeastByRange(TotalPts, 10, 7, 6) &&
          NoShortSuit()))
        return false;
    Decide(f, '3', 't');
    return true;
}

// A six-card major answered at one, headed by the top honours, 21 or more.
bool SixInTheLongSuit(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.LongLen == 6 && NoOpponentSuit(f) && f.Last.Level == '2' &&
          IsMajorStrain(f.Second.Strain) && AdjPts >= 21 &&
          (LongCard(f, 4) == kJack || (LongCard(f, 5) == kNine && LongCard(f, 3) == kQueen))))
        return false;
    Decide(f, '6', f.LongStrain);
    return true;
}

bool SecondFiveCardSuitShown(Force2Frame& f)
{
    if (!(NothingAgreedUncontestedAtTwo(f) && TotalPts >= 10)) return false;
    const WideChar second = SecondFiveCardSuit();
    if (second == '0') return false;
    Decide(f, kLevelKept, second);
    return true;
}

bool AceAskWithSolidSevenCardMajor(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && LongMajor(f) && f.LongLen >= 7 && LongSuitQualityAndLength(f) >= 11 &&
          NothingAgreedUncontestedAtTwo(f) && TotalPts >= 10 && SecondFiveCardSuit() == '0' &&
          (CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(f.LongSuit)))))
        return false;
    GerberAceAsk(f);
    SetSideAgreedSuit(f.LongStrain);
    return true;
}

// When the long major stops at three rather than asking for aces.
bool MajorStopsAtThree(const Force2Frame& f)
{
    return HCP < 14 || !NoOpponentSuit(f) || f.Last.Level != '2' || LongSuitQualityAndLength(f) < 8 ||
           CountAces() < 2 || (!HasVoid() && (!HasSingleton() || (HasSingletonKQJ() && AdjPts < 19)));
}

bool LongMajorByStrength(Force2Frame& f)
{
    if (!(ContractLevelChar() < '3' && LongMajor(f))) return false;
    if (AdjPts < 14 && f.Last.Level == '2') {
        Decide(f, '4', f.LongStrain);
    } else if (MajorStopsAtThree(f)) {
        Decide(f, '3', f.LongStrain);
    } else {
        GerberAceAsk(f);
    }
    return true;
}

bool NotrumpWithoutTopHonour(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && LongCard(f, 1) < kKing && NoOpponentSuit(f) && f.Last.Level == '2' && TotalPts >= 10 &&
          LongMinor(f) && !HasVoid()))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

bool NotrumpOrSixNotrump(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.LongLen < 8 && LongCard(f, 3) < kQueen && NoOpponentSuit(f) && f.Last.Level == '2' &&
          HCP >= 9 && LongMinor(f) && !HasVoid()))
        return false;
    Decide(f, HCP >= 15 ? '6' : kLevelKept, 't');
    return true;
}

bool MinorGameOrSlam(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && AdjPts >= 12 && LongSuitQualityAndLength(f) >= 11 && LongCard(f, 3) == kQueen &&
          NoOpponentSuit(f) && f.Last.Level == '2' && LongMinor(f) && f.FirstLen < 2))
        return false;
    Decide(f, AdjPts < 15 || f.LongLen < 7 ? '5' : '6', f.LongStrain);
    return true;
}

bool FourOfAVeryLongMinor(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() == '2' && f.LongLen >= 8 && AdjPts >= 16 &&
          LongSuitQualityAndLength(f) >= 10 && LongCard(f, 2) >= kTen && NoOpponentSuit(f) && f.Last.Level == '2' &&
          LongMinor(f) && f.FirstLen < 2 && (CountAces() >= 3 || (CountAces() >= 2 && f.LongSuit == kDiamonds))))
        return false;
    Decide(f, '4', f.LongStrain);
    MarkSideJumpBid();
    return true;
}

bool NotrumpOverPartnersTwoNotrump(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractIsTwoNotrumpNow() && PartnerHoldsContract() && f.LongLen < 8 && HCP >= 6 &&
          NoOpponentSuit(f) && LongMinor(f) && f.FirstLen < 2))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

constexpr std::array<JumpShiftRow, 11> kOtherLongSuitRows = {
    ThreeNotrumpWithoutShortness,
    SixInTheLongSuit,
    SecondFiveCardSuitShown,
    AceAskWithSolidSevenCardMajor,
    LongMajorByStrength,
    NotrumpWithoutTopHonour,
    NotrumpOrSixNotrump,
    MinorGameOrSlam,
    FourOfAVeryLongMinor,
    NotrumpOverPartnersTwoNotrump,
    PassRow,
};

bool OtherLongSuitHands(Force2Frame& f)
{
    if (!(LongMajor(f) || f.Last.Level != '2' || f.LongLen == 6 || HCP >= 7)) return false;
    FirstJumpShiftRowThatApplies(kOtherLongSuitRows, f);
    return true;
}

// A weak hand with a long minor of seven or more over the two-level notrump.
bool WeakLongMinorCheapest(Force2Frame& f)
{
    Decide(f, '1', f.LongStrain);
    LevelFixedF = true;
    return true;
}

constexpr std::array<JumpShiftRow, 6> kWithLongSuitRows = {
    ModerateValuesBelowGame, GerberInPartnersMinorWithShortness,
    PartnersMinorAtFive,     LongMajorWithVoidOrValues,
    OtherLongSuitHands,      WeakLongMinorCheapest,
};

} // namespace

void NotrumpRebidWithLongSuit(Force2Frame& f) { FirstJumpShiftRowThatApplies(kWithLongSuitRows, f); }

} // namespace kestrix::force2
