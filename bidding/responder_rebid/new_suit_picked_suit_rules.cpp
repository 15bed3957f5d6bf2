// The new-suit rebid when the picked suit stands (the opponents have bid,
// or we are a passed hand, or the side has no fourth suit): raises of
// partner, notrump, ace asks, jumps and jump shifts, new minor forcing, or
// the picked suit itself. Its subgroups are tried in order: after partner's
// 2NT in a two-over-one, partner's first suit picked, then with another
// suit picked the ace asks, the strong hands (jumps, or the rules without a
// jump) and the rest. The first rule that applies ends the group; Done
// stays set throughout (a pass is asked for with PassChosenF).
#include <array>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/new_suit_frame.h"

namespace kestrix::responder_rebid {

namespace {

bool LastIs(const NewSuitFrame& f, WideChar level, WideChar strain) { return CallIs(f.Last, level, strain); }
bool LastRepeatsFirst(const NewSuitFrame& f) { return f.Last.Strain == f.First.Strain; }

void AskForAces(NewSuitFrame& f) { StartAceAsk(f.Done, f.Strain); }

// A rule's choice: the level ('\0' keeps it) and the strain.
bool Choose(NewSuitFrame& f, WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    f.Strain = strain;
    return true;
}

// A pass asked for, the decision left set.
bool AskForPass()
{
    PassChosenF = true;
    return true;
}

// ---- After partner's 2NT in a two-over-one, partner's first suit picked.

void AfterTwoNotrumpWithFirstSuit(NewSuitFrame& f)
{
    Auction.NewLevel = '1';
    if (f.First.Strain < 'h' && f.OppLastSuit == ' ' && f.FirstLen >= 5 && AdjPts >= 13 && IsConvOn("ACOLF")) {
        Choose(f, '4', f.First.Strain);
        SetSideAgreedSuit(f.Strain);
        MarkJumpShift(f.Strain);
    } else if (f.First.Strain <= 'd' && f.LongLen <= 6 && IsMinorSuit(f.LongSuit) && TotalPts <= 19) {
        f.Strain = 't';
    } else {
        SetSideAgreedSuit(f.Strain);
    }
    if (!HasJumpShifted() && f.Strain != 't' && (TotalPts >= 19 || (AdjPts >= 19 && HasShortSuit())) &&
        ContractStrain() != f.Strain && !AceAskUnsuitable()) {
        if (AdvancedLevel()) SwitchSideToGerber();
        SetSideAgreedSuit(f.Strain);
        AskForAces(f);
    } else if (ContractLevelChar() <= '3' && f.First.Strain >= 'h' && LengthOf(SideAgreedSuitNum()) >= 5) {
        Auction.NewLevel = '4';
    }
}

// ---- Partner's first suit picked.

bool GameInGoodLongSuitOverOneNotrump(NewSuitFrame& f)
{
    if (!(HCP <= 17 && CountAces() <= 2 && ContractStrain() != f.Strain && LastIs(f, '1', 't') &&
          (f.LongSuit == kHearts || IsMinorSuit(f.LongSuit)) && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 9))
        return false;
    return Choose(f, '4', f.LongStrain);
}

bool AceAskWithNineteen(NewSuitFrame& f)
{
    if (!(!HasJumpShifted() && TotalPts >= 19 && ContractStrain() != f.Strain && f.Last.Level == '1' &&
          !AceAskUnsuitable()))
        return false;
    if (AdvancedLevel() && f.Last.Strain == 't')
        SwitchSideToGerber();
    else
        SetSideAgreedSuit(f.Strain);
    AskForAces(f);
    return true;
}

bool GerberOverTwoNotrumpWithMinors(NewSuitFrame& f)
{
    const bool otherMinorHeld = (f.Second.Strain == 'd' && ClubLen >= 4 && RankAt(kClubs, 2) >= kJack) ||
        (f.Second.Strain == 'c' && DiamondLen >= 4 && RankAt(kDiamonds, 2) >= kJack);
    if (!(f.Last.Strain == 't' && ContractStrain() == 't' && f.Last.Level == '2' && ContractLevelChar() < '3' &&
          f.OppLastSuit != ' ' && f.First.Strain <= 'd' && f.Agreed == 'b' && f.LongLen == 5 && HCP >= 17 &&
          AdjPts >= 19 && OppAgreedSuit() == 'b' && LhoIsPassedHand() && !HasSingleton() && FirstUnshownSuitStopped() &&
          CountAces() >= 2 && otherMinorHeld))
        return false;
    SwitchSideToGerber();
    AskForAces(f);
    return true;
}

bool ThreeNotrumpOverOneNotrumpInCompetition(NewSuitFrame& f)
{
    if (!(f.Last.Strain == 't' && f.Last.Level == '1' && ContractLevelChar() < '3' && f.OppLastSuit != ' ' &&
          f.First.Strain <= 'd' && f.Agreed == 'b' && f.LongLen == 5 && TotalPts >= 13 && OppAgreedSuit() == 'b' &&
          LhoIsPassedHand() && NoShortSuit() && FirstUnshownSuitStopped()))
        return false;
    if (ContractLevelChar() == '1') MarkSideJumpBid();
    return Choose(f, '3', 't');
}

bool ThreeNotrumpOverPartnersNotrump(NewSuitFrame& f)
{
    if (!(f.Last.Strain == 't' && f.OppLastSuit != ' ' && f.First.Strain <= 'd' && HCP >= 13 &&
          PartnerHoldsContract() && NoShortSuit() && RhoIsPassedHand() && !IsConvOn("SupportDbF")))
        return false;
    if (ContractLevelChar() == '1') MarkSideJumpBid();
    return Choose(f, '3', 't');
}

bool FirstMinorOverPartnersNotrump(NewSuitFrame& f)
{
    if (!(f.Last.Strain == 't' && f.First.Strain <= 'd')) return false;
    const WideChar level = f.Last.Level == '1' && IsBetween(HCP, 10, 12) && f.Second.Level == '1' ? '3' : '1';
    Auction.NewLevel = level;
    if (level == '3') MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool JumpRaiseOfFirstSuit(NewSuitFrame& f)
{
    if (AdvancedLevel() && TotalPts > 12) return false;
    SetSideCallFlag();
    SetJumpLevel();
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    return true;
}

bool FourthSuitWithoutTwoOverOne(NewSuitFrame& f)
{
    if (!(f.FourthSuit() != 'b' && !f.TwoOverOne)) return false;
    ForceWithFourthSuit(f);
    return true;
}

bool NotrumpOverTwoNotrumpResponse(NewSuitFrame& f)
{
    if (!(f.First.Strain <= 'd' && f.FirstLen <= 5 && f.First.Strain != f.Last.Strain && f.Second.Strain == 't' &&
          f.Second.Level == '2' && f.LastLen <= 3 && ContractLevelChar() <= '3'))
        return false;
    return Choose(f, '1', 't');
}

bool AcolGameInFirstSuitAfterTwoOverOne(NewSuitFrame& f)
{
    if (!(f.Agreed == 'b' && f.TwoOverOne && f.FirstLen >= 4 && f.First.Strain > f.Last.Strain &&
          PartnerHoldsContract() && HCP >= 13 && ContractLevelChar() <= '3' && IsConvOn("ACOLF")))
        return false;
    Choose(f, '4', f.First.Strain);
    SetSideAgreedSuit(f.Strain);
    MarkJumpShift(f.Strain);
    return true;
}

bool NotrumpWithTheirOvercallStopped(NewSuitFrame& f)
{
    if (!(f.Strain < 'h' && f.Agreed == 'b' && f.LastLen <= 3 && !f.TwoOverOne && f.FirstLen <= 4 &&
          PartnerHoldsContract() && HCP >= 13 && ContractLevelChar() <= '3' && NoShortSuit() &&
          OppOvercaller() != ' ' && StopsOppSuit(true) && NoOppSecondBid()))
        return false;
    f.Strain = 't';
    return true;
}

// Otherwise partner's first suit: game or five over their bid of our
// second suit, else the cheapest level.
bool FirstSuitOtherwise(NewSuitFrame& f)
{
    const bool theyBidOurSecond = f.OppLastSuit == f.Second.Strain && AdjPts >= 15;
    WideChar level = '1';
    if (theyBidOurSecond && ContractLevelChar() == '2' && ContractStrain() > f.First.Strain)
        level = '4';
    else if (theyBidOurSecond && f.FirstLen >= 4 && ContractLevelChar() <= '4' && f.Last.Strain <= 'd')
        level = '5';
    Auction.NewLevel = level;
    if (level == '4') MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

constexpr std::array<NewSuitRule, 12> kFirstSuitRules = {
    GameInGoodLongSuitOverOneNotrump,
    AceAskWithNineteen,
    GerberOverTwoNotrumpWithMinors,
    ThreeNotrumpOverOneNotrumpInCompetition,
    ThreeNotrumpOverPartnersNotrump,
    FirstMinorOverPartnersNotrump,
    JumpRaiseOfFirstSuit,
    FourthSuitWithoutTwoOverOne,
    NotrumpOverTwoNotrumpResponse,
    AcolGameInFirstSuitAfterTwoOverOne,
    NotrumpWithTheirOvercallStopped,
    FirstSuitOtherwise,
};

// ---- Another suit picked: the ace asks.

bool AceAskAfterJumpAtThreeLevel(NewSuitFrame& f)
{
    if (!(HCP >= 16 && ContractLevelChar() == '3' && f.OppLastSuit == ' ' && f.Second.Level == '1' && f.LastLen >= 2 &&
          SideJumpBid() && CountAces() >= 2 && !AceAskUnsuitable()))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    AskForAces(f);
    return true;
}

bool GerberOverNotrumpWithThreeAces(NewSuitFrame& f)
{
    if (!(f.OppLastSuit == ' ' && HCP >= 20 && NoShortSuit() && f.Last.Strain == 't' && CountAces() >= 3)) return false;
    SwitchSideToGerber();
    AskForAces(f);
    return true;
}

bool FourNotrumpOverTwoNotrump(NewSuitFrame& f)
{
    if (!(f.OppLastSuit == ' ' && HCP >= 17 && IsFiveFour() && !HasVoid() && f.Last.Strain == 't' &&
          f.Last.Level == '2' && CountAces() >= 3 && UnbidBiddableSuit() < 'h' && IsConvOn("ACOLF") &&
          CountStoppedSuits(true) == 4))
        return false;
    MarkSideJumpBid();
    return Choose(f, '4', 't');
}

constexpr std::array<NewSuitRule, 3> kAceAskRules = {
    AceAskAfterJumpAtThreeLevel,
    GerberOverNotrumpWithThreeAces,
    FourNotrumpOverTwoNotrump,
};

// ---- The strong hands: new minor forcing, then the jumps or the rules
// without a jump.

bool NewMinorForcing(NewSuitFrame& f)
{
    if (!(LastIs(f, '1', 't') && f.First.Strain < 'h' && f.Second.Strain >= 'h' && !f.SideFlag && HCP >= 19 &&
          IsConvOn("NwMinorF") && UnbidBiddableSuit() == 'b'))
        return false;
    Choose(f, '1', f.First.Strain == 'd' ? 'c' : 'd');
    if (Prefs.ANwMinorF) NwMinorForcingAlert = true;
    SetSideCallFlag();
    return true;
}

bool TakesTheJumps(const NewSuitFrame& f)
{
    return (LastIs(f, '1', 't') && f.Strain < f.Second.Strain) ||
        (TotalPts >= 16 && !f.SideFlag && f.First.Strain != f.Last.Strain && f.Last.Strain != 't' && HasShortSuit()) ||
        HCP >= 19;
}

// The level of a jump: two above a one-level contract or over a higher
// strain, else the three level; the side's flag and call flag follow. Two
// above a contract at the six level or higher is no level: the three level
// stays, and the call's entry makes it the cheapest legal one.
void JumpTail(NewSuitFrame& f)
{
    if ((ContractLevelChar() == '1' || f.Strain < ContractStrain()) && ContractLevelChar() <= '5')
        Auction.NewLevel = ContractLevelPlus(2);
    SetSideFlag(true);
    SetSideCallFlag();
}

bool PickedSuitCalled(WideChar level)
{
    Auction.NewLevel = level;
    SetSideCallFlag();
    return true;
}

bool LowerSuitOverThreeLevelRebid(NewSuitFrame& f)
{
    if (!(f.Last.Level == '3' && f.Last.Strain != 't' && f.Strain < f.Last.Strain && f.Strain != f.Second.Strain))
        return false;
    return PickedSuitCalled('3');
}

bool NewSuitOverPartnersThreeLevelRebid(NewSuitFrame& f)
{
    if (!(f.Last.Level == '3' && f.Last.Strain != 't' && f.Strain != f.Last.Strain && f.Strain != f.Second.Strain &&
          PartnerLetter() == f.First.By))
        return false;
    return PickedSuitCalled('3');
}

bool LowerSuitOverTwoLevelRebid(NewSuitFrame& f)
{
    if (!(f.Last.Level == '2' && f.Last.Strain != 't' && f.Strain < f.Last.Strain && f.Strain != f.Second.Strain))
        return false;
    return PickedSuitCalled('1');
}

bool HigherSuitOverOneNotrumpWithNineteen(NewSuitFrame& f)
{
    if (!(HCP >= 19 && ContractLevelChar() == '1' && f.Strain > f.First.Strain && f.Last.Strain == 't' &&
          !IsConvOn("ACOLF") && !IsConvOn("NwMinorF")))
        return false;
    Auction.NewLevel = '1';
    return true;
}

bool PickedSuitAtThreeLevel(NewSuitFrame& f)
{
    const bool twoLevelSuit = f.Last.Level == '2' && f.Last.Strain != 't';
    const bool notrumpNotAtTwo = f.Last.Strain == 't' && f.Last.Level != '2';
    if (!(ContractLevelChar() != '1' && !twoLevelSuit && !notrumpNotAtTwo)) return false;
    Auction.NewLevel = '3';
    return true;
}

// 3NT over partner's 1NT rebid: its jump mark stays, its alert does not.
bool JumpToThreeNotrump(NewSuitFrame& f)
{
    f.Strain = 't';
    JumpTail(f);
    MarkSideJumpBid();
    JumpBidAlert = false;
    return true;
}

bool ThreeNotrumpWithAllSuitsStopped(NewSuitFrame& f)
{
    if (!(TotalPts <= 18 && f.First.Strain <= 'd' && LastIs(f, '1', 't'))) return false;
    const i32 stopped = CountStoppedSuits(true);
    const bool allStopped = stopped == 4 && BalancedOr5422();
    const WideChar singleton = FirstSingletonStrain();
    const bool threeWithSingleton =
        Shape4441() && stopped >= 3 && IsSuitStrain(singleton) && RankAt(LetterToSuit(singleton), 1) != kAce;
    if (!allStopped && !threeWithSingleton) return false;
    return JumpToThreeNotrump(f);
}

bool ThreeNotrumpShortInFirstSuit(NewSuitFrame& f)
{
    if (!(TotalPts <= 18 && LastIs(f, '1', 't') && CountStoppedSuits(true) == 3 && !HasVoid() && f.LongLen <= 5 &&
          FirstSingletonStrain() == f.First.Strain && TopOfEqualLongSuits() == '0'))
        return false;
    return JumpToThreeNotrump(f);
}

bool JumpShiftInPickedSuit(NewSuitFrame& f)
{
    MarkJumpShift(f.Strain);
    JumpTail(f);
    return true;
}

constexpr std::array<NewSuitRule, 8> kJumpRules = {
    LowerSuitOverThreeLevelRebid, NewSuitOverPartnersThreeLevelRebid,
    LowerSuitOverTwoLevelRebid,   HigherSuitOverOneNotrumpWithNineteen,
    PickedSuitAtThreeLevel,       ThreeNotrumpWithAllSuitsStopped,
    ThreeNotrumpShortInFirstSuit, JumpShiftInPickedSuit,
};

bool LongSuitAfterJump(NewSuitFrame& f)
{
    if (!(AdvancedLevel() && SideJumpBid() && ContractLevelChar() <= '3' && LastRepeatsFirst(f) &&
          f.Strain < f.Last.Strain && f.LongLen >= 6 && f.LongStrain > f.Last.Strain))
        return false;
    f.Strain = f.LongStrain;
    SetSideCallFlag();
    return true;
}

bool NotrumpAfterJumpInMinor(NewSuitFrame& f)
{
    if (!(ContractLevelChar() <= '3' && !BasicPlayerLevel() && SideJumpBid() && LastRepeatsFirst(f) &&
          f.Strain <= 'd' && BalancedOr5422() && f.First.Strain <= 'd' && FirstUnshownSuitStopped()))
        return false;
    f.Strain = 't';
    return true;
}

bool NotrumpOverNotrumpAfterMajor(NewSuitFrame& f)
{
    if (!(ContractLevelChar() <= '2' && f.Last.Strain == 't' && f.Second.Strain <= 'd' && f.Strain <= 'd' &&
          f.First.Strain >= 'h' && f.LongLen <= 5 && FirstUnshownSuitStopped() && !HasVoid()))
        return false;
    f.Strain = 't';
    return true;
}

bool ThreeNotrumpWithVoidInPartnersSuit(NewSuitFrame& f)
{
    if (!(f.TwoOverOne && f.Last.Level == '2' && PartnerHoldsContract() && LastRepeatsFirst(f) &&
          IsBetween(HCP, 13, 15) && f.Strain <= 'd' && f.Second.Strain <= 'd' && HasVoid() &&
          SuitOfLength(0) == f.Last.Strain && f.LongLen <= 5 && FirstUnshownSuitStopped()))
        return false;
    Choose(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool PassOverGameInPartnersMajor(NewSuitFrame& f)
{
    if (!(f.TwoOverOne && f.Last.Level == '4' && IsMajorStrain(f.Last.Strain) && HCP <= 18 && f.LongLen <= 7 &&
          f.Agreed == 'b' && f.LastLen <= 1 && ForcingNotrumpOn()))
        return false;
    return AskForPass();
}

bool NotrumpWithElevenOverRepeatedMinor(NewSuitFrame& f)
{
    if (!(IsBetween(HCP, 10, 12) && ContractLevelChar() == '2' && LastRepeatsFirst(f) &&
          IsMajorStrain(f.Second.Strain) && f.Strain != f.Second.Strain && IsMajorStrain(f.Strain) &&
          f.First.Strain < 'h' && f.LongLen <= 5 && f.LastLen <= 1 && FirstUnshownSuitStopped() && !HasVoid()))
        return false;
    f.Strain = 't';
    return true;
}

bool GameInPartnersRepeatedMajor(NewSuitFrame& f)
{
    if (!(IsBetween(HCP, 12, 14) && LastRepeatsFirst(f) && f.Last.Level == '2' && IsMajorStrain(f.Last.Strain) &&
          f.Strain != f.Second.Strain && f.LastLen >= 2))
        return false;
    Choose(f, '4', f.Last.Strain);
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    return true;
}

bool ThreeNotrumpOverRepeatedMinor(NewSuitFrame& f)
{
    if (!(IsBetween(HCP, 13, 15) && ContractLevelChar() == '2' && LastRepeatsFirst(f) && f.Second.Strain == 'h' &&
          f.Strain < 'h' && f.First.Strain < 'h' && f.LongLen == 0 && f.LastLen <= 1 && CountStoppedSuits(false) == 3 &&
          !HasVoid()))
        return false;
    Choose(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool JumpShiftWithVoidAndNineteen(NewSuitFrame& f)
{
    const WideChar other = UnbidBiddableSuit();
    if (!(HCP >= 16 && AdjPts >= 19 && ContractLevelChar() == '2' && LastRepeatsFirst(f) && other > f.Strain &&
          f.Second.Strain >= 'h' && f.Strain != f.Second.Strain && f.Strain < 'h' && f.First.Strain < 'h' &&
          f.LongLen >= 5 && CountStoppedSuits(false) == 3 && HasVoid()))
        return false;
    Choose(f, '3', other);
    MarkJumpShift(f.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool SlamInPartnersMinorAfterJump(NewSuitFrame& f)
{
    if (!(f.TwoOverOne && AdjPts >= 20 && f.Last.Level == '3' && SideJumpBid() && PartnerHoldsContract() &&
          LastRepeatsFirst(f) && HCP >= 13 && f.Strain <= 'd' && f.Second.Strain <= 'd' && f.LastLen >= 1 &&
          ForcingNotrumpOn()))
        return false;
    const i32 aces = CountAces();
    const bool slam = aces >= 3 || (f.Last.Strain > 'c' && (aces >= 2 || (aces >= 1 && HasVoid())));
    Choose(f, slam ? (AdjPts >= 23 ? '7' : '6') : '1', f.Last.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool FirstMajorOverTwoNotrumpWithTwenty(NewSuitFrame& f)
{
    if (!(f.TwoOverOne && LastIs(f, '2', 't') && PartnerHoldsContract() && AdjPts >= 20 && f.Strain <= 'd' &&
          f.Second.Strain <= 'd' && f.LastLen <= 3 && f.First.Strain >= 'h' && f.FirstLen >= 3 && f.SideFlag))
        return false;
    Choose(f, '1', f.First.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool GameInFirstMajorWithTopInPartnersSuit(NewSuitFrame& f)
{
    if (!(f.TwoOverOne && f.Last.Level == '2' && LastRepeatsFirst(f) && PartnerHoldsContract() && HCP <= 14 &&
          f.Strain <= 'd' && f.Second.Strain <= 'd' && f.LastLen >= 1 && f.SideFlag && RankAt(f.LastSuit, 1) >= kKing &&
          f.First.Strain >= 'h'))
        return false;
    Choose(f, '4', f.First.Strain);
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    return true;
}

bool LongSuitOverPartnersThreeLevelMinor(NewSuitFrame& f)
{
    if (!(!f.TwoOverOne && f.Last.Level == '3' && f.Last.Strain < 'h' && SideJumpBid() && PartnerHoldsContract() &&
          LastRepeatsFirst(f) && IsBetween(HCP, 9, 11) && f.Strain != f.Second.Strain && f.Second.Strain >= 'h' &&
          f.LastLen <= 2 && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 9))
        return false;
    return Choose(f, '1', f.LongStrain);
}

bool GameInLongMajorOverPartnersMinor(NewSuitFrame& f)
{
    if (!(!f.TwoOverOne && f.Last.Level == '2' && f.Last.Strain < 'h' && PartnerHoldsContract() &&
          LastRepeatsFirst(f) && HCP >= 13 && f.Strain != f.Second.Strain && f.Second.Strain >= 'h' && f.LastLen <= 2 &&
          f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 10))
        return false;
    return Choose(f, '4', f.LongStrain);
}

bool PassedHandPassesPartnersThreeLevelMajor(NewSuitFrame& f)
{
    if (!(!f.TwoOverOne && f.Last.Level == '3' && IsMajorStrain(f.Last.Strain) && PartnerHoldsContract() &&
          LastRepeatsFirst(f) && HCP <= 11 && f.Strain != f.Second.Strain && f.Second.Strain < 'h' && f.LongLen <= 6 &&
          IsMinorSuit(f.LongSuit) && IsPassedHand()))
        return false;
    return AskForPass();
}

bool LongSuitOverTwoNotrumpAfterTwoOverOne(NewSuitFrame& f)
{
    if (!(f.TwoOverOne && LastIs(f, '2', 't') && PartnerHoldsContract() && AdjPts >= 16 && f.Strain <= 'd' &&
          f.Second.Strain <= 'd' && f.First.Strain >= 'h' && f.FirstLen <= 3 && !f.SideFlag &&
          LongSuitScore(f.LongLen) >= 10))
        return false;
    return Choose(f, '1', f.LongStrain);
}

bool PickedSuitAtCheapestLevel(NewSuitFrame&)
{
    Auction.NewLevel = '1';
    return true;
}

constexpr std::array<NewSuitRule, 16> kNoJumpRules = {
    LongSuitAfterJump,
    NotrumpAfterJumpInMinor,
    NotrumpOverNotrumpAfterMajor,
    ThreeNotrumpWithVoidInPartnersSuit,
    PassOverGameInPartnersMajor,
    NotrumpWithElevenOverRepeatedMinor,
    GameInPartnersRepeatedMajor,
    ThreeNotrumpOverRepeatedMinor,
    JumpShiftWithVoidAndNineteen,
    SlamInPartnersMinorAfterJump,
    FirstMajorOverTwoNotrumpWithTwenty,
    GameInFirstMajorWithTopInPartnersSuit,
    LongSuitOverPartnersThreeLevelMinor,
    GameInLongMajorOverPartnersMinor,
    PassedHandPassesPartnersThreeLevelMajor,
    LongSuitOverTwoNotrumpAfterTwoOverOne,
};

// ---- The rest: weaker hands, or the opponents in the auction.

bool ThreeNotrumpWithUnshownSuitStopped(NewSuitFrame& f)
{
    if (!(f.Strain <= 'd' && f.OppLastSuit == ' ' && FirstUnshownSuitStopped() && ContractLevelChar() < '4'))
        return false;
    return Choose(f, '3', 't');
}

bool ThreeNotrumpOverTheirSuitAfterNotrump(NewSuitFrame& f)
{
    if (!(f.Strain <= 'd' && HCP >= 12 && f.Second.Strain == 't' && f.Second.Level == '1' && f.OppLastSuit != ' ' &&
          StopsOppSuit(true) && RhoIsPassedHand() && ContractLevelChar() < '4' && !HasVoid()))
        return false;
    return Choose(f, '3', 't');
}

bool NotrumpOverTwoNotrumpWithTheirSuitStopped(NewSuitFrame& f)
{
    if (!(TotalPts >= 13 && f.Strain <= 'd' && f.OppLastSuit != ' ' && LastIs(f, '2', 't') &&
          ContractLevelChar() < '4' && !HasVoid() && StopsOppSuit(true)))
        return false;
    return Choose(f, '1', 't');
}

bool ThreeNotrumpOverThreeLevelRebid(NewSuitFrame& f)
{
    if (!(TotalPts >= 13 && f.Strain <= 'd' && f.OppLastSuit != ' ' && f.Strain < f.Last.Strain &&
          f.Last.Level == '3' && ContractLevelChar() < '4' &&
          !(ContractLevelChar() == '3' && ContractStrain() == 't') && !HasVoid() && StopsOppSuit(true)))
        return false;
    return Choose(f, '3', 't');
}

// Partner's minor with support over their agreed suit: the minor with 16,
// else a pass.
bool MinorSupportOrPass(NewSuitFrame& f, bool supported)
{
    if (!supported) return AskForPass();
    Choose(f, '1', f.Last.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool OpponentsAgreedAndOvercalled() { return OppOvercaller() != ' ' && OppAgreedSuit() != 'b'; }

bool ClubSupportOverTheirAgreedSuit(NewSuitFrame& f)
{
    if (!(f.Last.Strain == 'c' && f.Strain == 'd' && OpponentsAgreedAndOvercalled() &&
          (f.LastLen == 3 || (f.LastLen == 2 && RankAt(f.LastSuit, 2) >= kJack)) && ContractLevelChar() <= '4'))
        return false;
    return MinorSupportOrPass(f, AdjPts >= 16);
}

bool DiamondSupportOverTheirAgreedSuit(NewSuitFrame& f)
{
    if (!(f.Last.Strain == 'd' && f.Strain == 'c' && OpponentsAgreedAndOvercalled() &&
          (f.LastLen >= 3 || (f.LastLen == 2 && RankAt(f.LastSuit, 1) >= kJack)) && ContractLevelChar() <= '3' &&
          SuitOfLength(0) == f.OppLastSuit))
        return false;
    return MinorSupportOrPass(f, AdjPts >= 16);
}

bool NotrumpOverTwoNotrumpWithShortFirstSuit(NewSuitFrame& f)
{
    if (!(TotalPts >= 13 && f.Strain <= 'd' && f.LongLen <= 5 && f.OppLastSuit != ' ' && LastIs(f, '2', 't') &&
          ContractLevelChar() < '4' && (!HasVoid() || SuitOfLength(0) == f.First.Strain) && StopsOppSuit(true)))
        return false;
    return Choose(f, '1', 't');
}

bool PartnersRepeatedOvercall(NewSuitFrame& f)
{
    if (!(SideOvercaller() == PartnerLetter() && LastRepeatsFirst(f) && ContractLevelChar() >= '3')) return false;
    return MinorSupportOrPass(f, f.LastLen >= 3 && AdjPts >= 16);
}

bool ThreeNotrumpWithSingletonInPartnersMinor(NewSuitFrame& f)
{
    if (!(LastRepeatsFirst(f) && NegDoubler == ' ' && f.Last.Strain < 'h' && ContractLevelChar() == '3' &&
          PartnerHoldsContract() && f.LastLen <= 2 && IsBetween(HCP, 14, 18) && OppOvercaller() != ' ' &&
          NoOppSecondBid() && StopsOppSuit(true) && Shape4441() && FirstSingletonStrain() == f.First.Strain))
        return false;
    return Choose(f, '3', 't');
}

constexpr std::array<NewSuitRule, 10> kRestRules = {
    ThreeNotrumpWithUnshownSuitStopped,
    ThreeNotrumpOverTheirSuitAfterNotrump,
    NotrumpOverTwoNotrumpWithTheirSuitStopped,
    ThreeNotrumpOverThreeLevelRebid,
    ClubSupportOverTheirAgreedSuit,
    DiamondSupportOverTheirAgreedSuit,
    NotrumpOverTwoNotrumpWithShortFirstSuit,
    PartnersRepeatedOvercall,
    ThreeNotrumpWithSingletonInPartnersMinor,
    PickedSuitAtCheapestLevel,
};

void StrongHands(NewSuitFrame& f)
{
    Auction.NewLevel = '1';
    if (LastIs(f, '1', 't') && f.Strain > f.Second.Strain) SetSideCallFlag();
    if (NewMinorForcing(f)) return;
    if (TakesTheJumps(f)) {
        Auction.NewLevel = '3';
        FirstNewSuitRuleThatApplies(kJumpRules, f);
        return;
    }
    if (!FirstNewSuitRuleThatApplies(kNoJumpRules, f)) PickedSuitAtCheapestLevel(f);
}

}  // namespace

void NewSuitPickedSuitRules(NewSuitFrame& f)
{
    if (f.TwoOverOne && LastIs(f, '2', 't') && f.Strain == f.First.Strain) {
        AfterTwoNotrumpWithFirstSuit(f);
        return;
    }
    if (f.Strain == f.First.Strain) {
        FirstNewSuitRuleThatApplies(kFirstSuitRules, f);
        return;
    }
    if (FirstNewSuitRuleThatApplies(kAceAskRules, f)) return;
    if (TotalPts >= 13 && f.OppLastSuit == ' ') {
        StrongHands(f);
        return;
    }
    FirstNewSuitRuleThatApplies(kRestRules, f);
}

}  // namespace kestrix::responder_rebid
