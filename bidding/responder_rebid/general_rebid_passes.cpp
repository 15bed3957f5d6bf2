#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/stopped_suits.h"
#include "core/auction_tests.h"

namespace kestrix::responder_rebid {

namespace {

bool SideFlagClearOrGame(const GeneralRebidFrame& f) { return !f.SideFlag || IsGameReached(); }
bool IsMinor(WideChar s) { return s == 'c' || s == 'd'; }

// Both opponents passed hands and their suit agreed: our first suit, as built.
bool CompeteInFirstSuit(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || AdjPts < 10 || ContractLevelChar() > '3' || f.SideFlag || !OpponentsHoldUndoubled() ||
        f.Strain != f.First.Strain || !SideHasNoOvercaller() || OppAgreedSuit() == 'b' || f.LastLen > 3 ||
        f.First.Strain == f.Last.Strain || f.FirstLen < 4 || PartnerIsPassedHand() || !RhoIsPassedHand() ||
        !LhoIsPassedHand())
        return false;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    LevelFixedF = true;
    f.Returned = true;
    return true;
}

// A weak hand whose strain needs a higher level.
bool PassBelowTheContract(GeneralRebidFrame& f)
{
    if (TotalPts > 8 || ContractLevelChar() < '3' || f.Strain >= ContractStrain() || !SideFlagClearOrGame(f))
        return false;
    DecidePass(f.Done);
    return true;
}

// Partner overcalled 1NT and we used Stayman: notrump with their suit held.
bool NotrumpAfterStayman(GeneralRebidFrame& f)
{
    if (HCP < 8 || f.LongLen > 4 || f.LastLen > 3 || ContractLevelChar() != '2' || ContractStrain() != f.Strain ||
        f.First.Strain != 't' || PartnerJumpShifted() || SideJumpBid() || f.SideFlag || !SideUsedStayman() ||
        IsConvOn("MajOnly") || !PartnerOvercalled() || !HasFirmStopper(true) || !IsBalanced())
        return false;
    f.Strain = 't';
    return true;
}

bool PassWeakPreferenceDown(GeneralRebidFrame& f)
{
    if (TotalPts > 9 || f.LastLen > 3 || ContractStrain() != f.Strain || f.First.Strain <= f.Last.Strain ||
        PartnerJumpShifted() || SideJumpBid() || !SideFlagClearOrGame(f))
        return false;
    DecidePass(f.Done);
    return true;
}

bool PassWeakPreferenceUp(GeneralRebidFrame& f)
{
    if (TotalPts > 9 || f.Second.Strain != 't' || f.LastLen > 3 || ContractStrain() != f.Strain ||
        f.First.Strain >= f.Last.Strain || PartnerJumpShifted() || SideJumpBid() || !SideFlagClearOrGame(f) ||
        (LevelFixedF && f.Strain == 't'))
        return false;
    DecidePass(f.Done);
    return true;
}

constexpr std::array<GeneralRebidRule, 5> kWeakPassRows = {
    CompeteInFirstSuit, PassBelowTheContract, NotrumpAfterStayman, PassWeakPreferenceDown, PassWeakPreferenceUp,
};

// 3NT over their overcall once the side has jumped in a minor. It ends the
// decider with the strain and leaves Done to the caller.
bool NotrumpOverJumpedMinor(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || TotalPts < 6 || !f.HasFirstBid() || f.LastLen > 2 || !IsMinor(f.First.Strain) ||
        f.First.Strain != f.Last.Strain || f.Strain != f.Last.Strain || ContractLevelChar() != '3' || f.SideFlag ||
        !SideJumpBid() || !OppsOvercalled() || !HasFirmStopper(true) || HasVoid() || !OtherTwoSuitsStopped() ||
        !CallIsBlank(OppSecondBidNow()))
        return false;
    f.Strain = 't';
    return true;
}

// Game in the rebid major with ten points. A jump to game needs a strain:
// with none chosen (only with a pass chosen) the row does not apply.
bool GameInRebidMajor(GeneralRebidFrame& f)
{
    if (ForcingNotrumpOn() || f.Second.Strain >= f.First.Strain || f.First.Strain < 'h' || f.LastLen < 3 ||
        HCP < 10 || ContractLevelChar() != '2' || f.First.Strain != f.Last.Strain || Auction.NewLevel != '1' ||
        LetterIsNone(f.Strain))
        return false;
    SetSideAgreedSuit(f.Strain);
    Auction.NewLevel = '4';
    MarkSideJumpBid();
    f.Done = true;
    LevelFixedF = true;
    return true;
}

bool PassWeakInRebidSuit(GeneralRebidFrame& f)
{
    if (TotalPts > 9 || f.LastLen > 4 || !f.HasFirstBid() || PartnerJumpShifted() ||
        f.First.Strain != f.Last.Strain || f.Strain != f.Last.Strain || ContractLevelChar() < '2')
        return false;
    DecidePass(f.Done);
    return true;
}

// The strain of a splinter: the first singleton, the second when the first
// is in our first suit, else the first void.
WideChar SplinterStrain(const GeneralRebidFrame& f)
{
    const WideChar single = SuitOfLength(1);
    if (LetterIsNone(single)) return SuitOfLength(0);
    if (single != f.First.Strain) return single;
    const i32 second = SecondSingletonNum();
    // With no second singleton the other shortness is a void: name it
    // rather than splinter in notrump.
    return IsSuit(second) ? SuitToLetter(second) : SuitOfLength(0);
}

// Four-card support for partner's new suit with 13: a splinter, five of a
// minor with a void and two aces, else the cheapest raise.
bool RaiseNewSuitStrongly(GeneralRebidFrame& f)
{
    if (AdjPts < 13 || ContractLevelChar() != '2' || f.LastLen < 4 || !f.HasFirstBid() || PartnerJumpShifted() ||
        f.First.Strain == f.Last.Strain || f.Strain != f.Last.Strain)
        return false;
    SetSideAgreedSuit(f.Strain);
    const bool twoShort = TwoOrMoreSingletons() || (HasSingleton() && HasVoid()) || TwoOrMoreVoids();
    if (IsConvOn("SplinterF") && AdjPts >= 16 && twoShort) {
        f.Strain = SplinterStrain(f);
        Auction.NewLevel = ContractLevelPlus(f.Strain > ContractStrain() ? 2 : 3);
        MarkJumpShift(f.Strain);
        SplinterBid.Bidder = BidLetter;
        SplinterBid.Strain = f.Strain;
        SetSideCallFlag();
    } else if (!f.SideFlag && IsOneNotrump(f.Second) && f.LastLen >= 6 && IsMinor(f.Last.Strain) && AdjPts >= 16 &&
               HasVoid() && CountAces() >= 2) {
        Auction.NewLevel = '5';
    } else {
        Auction.NewLevel = '1';
    }
    f.Done = true;
    LevelFixedF = true;
    return true;
}

bool SixCardMajorOverOneNotrump(GeneralRebidFrame& f)
{
    if (TotalPts > 9 || f.OppLast != ' ' || !IsOneNotrump(f.Last) || f.LongLen < 6 || !f.LongSuitMajor() ||
        f.Strain == 't')
        return false;
    f.Strain = f.LongStrain;
    LevelFixedF = true;
    f.Done = true;
    return true;
}

bool PassPartnersNotrump(GeneralRebidFrame& f)
{
    if (TotalPts > 9 || f.Last.Strain != 't' || !(f.Second.Strain == 't' || f.Last.Level == '1')) return false;
    DecidePass(f.Done);
    return true;
}

// Four good cards in partner's new suit with 9: a raise, to game in a
// major over their takeout double.
bool InviteInNewSuit(GeneralRebidFrame& f)
{
    if (f.Strain != f.Last.Strain || f.OppLast != ' ' || AdjPts < 9 || ContractLevelChar() != '2' || f.SideFlag ||
        f.Last.Strain == f.First.Strain || f.LastLen < 4 || f.LastCard(2) < kJack)
        return false;
    if (!(f.Second.Strain != 't' || f.Second.Level != '1' || f.LastLen >= 5 || f.FirstLen >= 2 || ForcingNotrumpOn()))
        return false;
    SetSideAgreedSuit(f.Strain);
    if (f.LastLen >= 5 && IsMajorStrain(f.Last.Strain) && f.First.Strain < f.Last.Strain &&
        DoubledContract.Strain != f.Last.Strain && OppMadeTakeoutDbl() && RhoIsPassedHand()) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    f.Done = true;
    LevelFixedF = true;
    return true;
}

bool PassWeakInLastSuit(GeneralRebidFrame& f)
{
    if (f.Strain != f.Last.Strain || f.OppLast != ' ' || AdjPts > 9 || ContractLevelChar() < '2' ||
        !SideFlagClearOrGame(f))
        return false;
    DecidePass(f.Done);
    return true;
}

bool PassPartnersNotrumpInCompetition(GeneralRebidFrame& f)
{
    if (!PartnerHoldsContract() || f.OppLast == ' ' || f.Last.Strain != 't' || HCP > 9 ||
        ContractLevelChar() < '2' || !IsBalanced())
        return false;
    DecidePass(f.Done);
    return true;
}

bool PassPartnersMinorShortInFirst(GeneralRebidFrame& f)
{
    if (!PartnerHoldsContract() || f.Second.Strain == 't' || !IsMinor(f.Last.Strain) || HCP > 5 || AdjPts > 12 ||
        ContractLevelChar() != '2' || f.FirstLen > 1 || f.LastLen < 2 || f.First.Strain <= f.Last.Strain ||
        f.First.Strain < 'h' || f.Strain != f.First.Strain || f.LongLen > 6)
        return false;
    DecidePass(f.Done);
    return true;
}

bool PassPartnersOneLevelMajor(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || !PartnerHoldsContract() || f.OppLast != ' ' || f.Second.Strain == 't' ||
        f.Last.Strain < 'h' || HCP > 6 || AdjPts > 9 || ContractLevelChar() != '1' || f.FirstLen > 1 ||
        f.LastLen != 3 || !IsMinor(f.First.Strain) || f.LongLen > 5)
        return false;
    DecidePass(f.Done);
    return true;
}

bool PassTheirRaisedSuit(GeneralRebidFrame& f)
{
    if (PartnerHoldsContract() || f.OppLast == ' ' || f.Strain != f.Last.Strain ||
        f.OppFirst.Strain != f.Last.Strain || !OppsOvercalled() || HCP > 9 || ContractLevelChar() < '3' ||
        f.FirstLen > 1)
        return false;
    DecidePass(f.Done);
    return true;
}

// A good major of our own at the cheapest level over their overcall.
bool OwnMajorOverPartnersMinor(GeneralRebidFrame& f)
{
    if (!PartnerHoldsContract() || !IsMinor(f.Last.Strain) || f.OppLast == ' ' || f.Strain != f.Last.Strain ||
        f.First.Strain == f.Last.Strain || !OppsOvercalled() || AdjPts < 11 || ContractLevelChar() != '3' ||
        f.FirstLen > 3 || f.LastLen > 3 || !IsMinor(f.First.Strain) || f.LongLen < 5 || !f.LongSuitMajor() ||
        LongSuitScore(f.LongLen) < 7 || f.OppFirst.Level != '1' || f.OppLast == f.LongStrain)
        return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongStrain;
    f.Done = true;
    return true;
}

bool EightCardSuitOverOneNotrump(GeneralRebidFrame& f)
{
    if (PassChosenF || !PartnerHoldsContract() || f.OppLast != ' ' || f.Strain != f.Last.Strain ||
        f.Last.Strain >= f.LongStrain || f.Last.Strain == f.First.Strain || HCP > 9 || ContractLevelChar() > '3' ||
        f.FirstLen != 0 || f.LongLen < 8 || LongSuitScore(f.LongLen) < 10 || !IsOneNotrump(f.Second))
        return false;
    f.Strain = f.LongStrain;
    f.Done = true;
    return true;
}

bool PassPartnersNewSuit(GeneralRebidFrame& f)
{
    if (PassChosenF || !PartnerHoldsContract() || f.OppLast != ' ' || f.Strain != f.Last.Strain ||
        f.Last.Strain == f.First.Strain || HCP > 9 || ContractLevelChar() < '2' || f.FirstLen > 1)
        return false;
    DecidePass(f.Done);
    return true;
}

constexpr std::array<GeneralRebidRule, 15> kEndingRows = {
    NotrumpOverJumpedMinor,        GameInRebidMajor,
    PassWeakInRebidSuit,           RaiseNewSuitStrongly,
    SixCardMajorOverOneNotrump,    PassPartnersNotrump,
    InviteInNewSuit,               PassWeakInLastSuit,
    PassPartnersNotrumpInCompetition, PassPartnersMinorShortInFirst,
    PassPartnersOneLevelMajor,     PassTheirRaisedSuit,
    OwnMajorOverPartnersMinor,     EightCardSuitOverOneNotrump,
    PassPartnersNewSuit,
};

} // namespace

bool WeakPassesSkipped(const GeneralRebidFrame& f)
{
    if (TotalPts > 8 || !PartnerJumpShifted() || ContractLevelChar() < '3' || f.Strain >= ContractStrain() ||
        !f.SideFlag || !IsGameReached())
        return false;
    const WideChar level = ContractLevelChar();
    return (f.Strain == f.Last.Strain && IsMajorStrain(f.Strain) && level == '3') ||
           (f.Strain < 'h' && (level == '3' || level == '4'));
}

std::span<const GeneralRebidRule> WeakPassRows() { return kWeakPassRows; }
std::span<const GeneralRebidRule> EndingRows() { return kEndingRows; }

} // namespace kestrix::responder_rebid
