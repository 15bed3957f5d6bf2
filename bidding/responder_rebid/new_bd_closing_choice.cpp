// The rebid after opener's new suit, its closing choice: the auction is
// still low, uncontested by a takeout double, and nothing is decided. One
// chain from notrump: agreed-minor slam and game moves, stopper and cue
// bids over the opponents' suit, long suits, preferences and passes. The
// first row that applies either passes at once or leaves a strain and a
// level for the decider to enter.
#include "bidding/common/ace_asks.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/next_suit_above_contract.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/prefs.h"

#include <iterator>

namespace kestrix::responder_rebid {

namespace {

using Rule = RuleOf<NewBdFrame>;

bool PassNow(NewBdFrame& f)
{
    PassBid();
    CountPass();
    f.CallMade = true;
    return true;
}

bool Choose(NewBdFrame& f, WideChar strain)
{
    f.Strain = strain;
    return true;
}

bool ChooseAt(NewBdFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    return Choose(f, strain);
}

bool IsMinorSuitNum(i32 suit) { return suit == kClubs || suit == kDiamonds; }
bool OppsHaveNotBid(const NewBdFrame& f) { return CallIsBlank(f.OppFirst); }
bool Uncontested(const NewBdFrame& f) { return f.OppLastSuit == ' '; }
// The agreed minor is the suit of the side's last call, not its first.
bool AgreedMinorIsLast(const NewBdFrame& f)
{
    return IsMinorStrain(f.Agreed) && f.Agreed == f.Last.Strain && f.Agreed != f.First.Strain;
}
bool GoodValues() { return AdjPts >= 15 || (AdjPts >= 12 && SideJumpBid()); }
// The side has repeated the agreed strain: its second bid and its last.
bool AgreedRepeated(const NewBdFrame& f) { return f.Agreed == f.Last.Strain && f.Last.Strain == f.Second.Strain; }
bool PartnersAtThree() { return ContractLevelChar() == '3' && PartnerHoldsContract(); }
bool PartnersAtTwo() { return ContractLevelChar() == '2' && PartnerHoldsContract(); }
bool NoBlackwoodAsker() { return LetterIsNone(BlackwoodAsker); }
bool LongSuitMinorUpTo(const NewBdFrame& f, i32 len)
{
    return f.LongSuit == 0 || (f.LongLen <= len && IsMinorSuitNum(f.LongSuit));
}
// Partner holds the contract at the three level after the side's jump, in
// the agreed strain of our last call, of which this hand holds few cards;
// the opponents silent and no reverse made.
bool PartnersJumpInHisSuit(const NewBdFrame& f, i32 lastLen)
{
    return PartnerHoldsContract() && f.Last.Strain != 't' && f.Agreed != 'b' && f.Agreed == f.Last.Strain &&
           f.LastLen <= lastLen && Uncontested(f) && !ReverseMade && SideJumpBid() && ContractLevelChar() == '3';
}

// ---- Agreed minors ----

bool ControlCueInAgreedMinor(NewBdFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || !f.TwoOverOne || !Uncontested(f) || f.LastLen < 5 || !AgreedMinorIsLast(f) ||
        AdjPts < 16 || !ForcingNotrumpOn() || CountAces() < 2)
        return false;
    const WideChar cue = AceControlCueBid();
    if (!IsSuitStrain(cue) || cue == f.First.Strain) return false;
    MarkSideCueBid();
    SetSideCallFlag();
    return Choose(f, cue);
}

bool StopperShownInForcingMinor(NewBdFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || !Uncontested(f) || !f.TwoOverOne || f.SideFlag == 0 || f.LastLen > 5 ||
        !AgreedMinorIsLast(f) || !GoodValues() || ContractLevelChar() != '3' || f.Last.Level != '3' || !IsBalanced())
        return false;
    const WideChar stopped = StopperShowStrain();
    if (!IsSuitStrain(stopped)) return false;
    SetSideCallFlag();
    f.Done = true;
    return Choose(f, stopped);
}

bool GameInAgreedMinor(NewBdFrame& f)
{
    if (!Uncontested(f) || f.LastLen < 5 || !AgreedMinorIsLast(f) || !GoodValues()) return false;
    if (ContractLevelChar() == '3') MarkSideJumpBid();
    return ChooseAt(f, '5', f.Agreed);
}

bool AgreedMinorWithVoid(NewBdFrame& f)
{
    if (Uncontested(f) && f.LastLen >= 5 && AgreedMinorIsLast(f) && IsBetween(AdjPts, 12, 14) && HasVoid())
        return Choose(f, f.Agreed);
    return false;
}

bool GerberOverNotrumpWithMinorOpening(NewBdFrame& f)
{
    if (f.Agreed == 'b' && Uncontested(f) && IsMinorStrain(f.First.Strain) && IsBetween(f.LongLen, 5, 6) &&
        f.Last.Strain == 't' && HCP >= 20 && RankAt(f.LongSuit, 3) == kQueen && CountAces() >= 3 && !HasVoid()) {
        SwitchSideToGerber();
        return ChooseAt(f, '4', 'c');
    }
    return false;
}

bool NotrumpJumpWithFirmStopper(NewBdFrame& f)
{
    if (IsMinorStrain(f.Agreed) && f.Agreed != f.Last.Strain && HasFirmStopper(false) && ContractLevelChar() <= '2') {
        MarkJumpShift('t');
        return ChooseAt(f, '3', 't');
    }
    return false;
}

// ---- Agreed majors, stoppers in their suit ----

bool MajorGameAfterJump(NewBdFrame& f)
{
    if (f.Agreed < 'h' || f.Agreed != f.Last.Strain || f.Agreed == f.First.Strain || IsGameReached() ||
        f.LastLen < 4 || !SideJumpBid())
        return false;
    if (AdjPts <= 8 || (AdjPts == 9 && IsPassedHand())) return PassNow(f);
    return ChooseAt(f, '4', f.Agreed);
}

bool AgreedJumpOverTheirSuit(NewBdFrame& f)
{
    if (f.Agreed >= 'h' && f.Agreed > f.Last.Strain && f.OppFirst.Strain == f.Second.Strain &&
        HasFirmStopper(false) && ContractLevelChar() <= '2' && AdjPts >= 16) {
        MarkSideJumpBid();
        return ChooseAt(f, '3', f.Agreed);
    }
    return false;
}

// Their suit unstopped: the agreed strain, or a pass when it already stands.
bool AgreedWithTheirSuitOpen(NewBdFrame& f)
{
    if (StopsOppSuit(false) || f.Agreed == 'b' || f.Last.Strain == 't') return false;
    if (f.Agreed == ContractStrain() && (f.SideFlag == 0 || IsGameReached())) return PassNow(f);
    if (f.SideFlag != 0 && !IsGameReached()) Auction.NewLevel = f.Agreed < 'h' ? '5' : '4';
    return Choose(f, f.Agreed);
}

// ---- Strong hands facing notrump, long suits ----

bool GerberWithBalancedStrength(NewBdFrame& f)
{
    if (Uncontested(f) && f.Last.Strain == 't' && HCP >= 19 && f.LastLen <= 3 && f.FirstLen <= 3 && IsBalanced() &&
        CountAces() >= 2) {
        SwitchSideToGerber();
        return ChooseAt(f, '4', 'c');
    }
    return false;
}

bool LongMajorOverMinorOpening(NewBdFrame& f)
{
    if (!Uncontested(f) || HCP < 16 || f.LongLen < 5 || f.LastLen > 3 || f.FirstLen > 3 || f.First.Strain >= 'h' ||
        (f.LongSuit != kSpades && f.LongSuit != kHearts))
        return false;
    if (ContractLevelChar() == '1') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return Choose(f, f.LongStrain);
}

// Facing 1NT with a strong hand and a long minor: notrump with a weak
// suit, the suit itself when it is headed by the queen and ten or better.
bool LongMinorOverOneNotrump(NewBdFrame& f)
{
    if (!Uncontested(f) || HCP < 19 || f.LongLen < 5 || !CallIs(f.Last, '1', 't') || f.FirstLen > 3 ||
        f.First.Strain >= 'h' || !IsMinorSuitNum(f.LongSuit))
        return false;
    const bool jump = ContractLevelChar() == '1';
    if (jump) Auction.NewLevel = '3';
    if (RankAt(f.LongSuit, 1) < kQueen || RankAt(f.LongSuit, 2) < kTen) return Choose(f, 't');
    if (jump) {
        if (f.Second.Strain == f.LongStrain) {
            MarkSideJumpBid();
        } else {
            MarkJumpShift(f.LongStrain);
            SetSideCallFlag();
            SetSideFlag(true);
        }
    }
    return Choose(f, f.LongStrain);
}

// The opponents bid over an agreed minor after the side repeated its first
// suit: notrump with both stops, a cue bid of their suit, else the minor.
bool OverTheirSuitAfterRepeatedFirst(NewBdFrame& f)
{
    if (f.OppLastSuit == ' ' || !IsMinorStrain(f.Agreed) || f.First.Strain != f.Second.Strain ||
        f.Agreed == f.Last.Strain)
        return false;
    if (FirstUnshownSuitStopped() && StopsOppSuit(true) && HCP >= 9 && !HasVoid() && !HasSingleton())
        return ChooseAt(f, '3', 't');
    if (f.Last.Strain != 't' && !FirstUnshownSuitStopped() && StopsOppSuit(true) && HCP >= 9) {
        ConsultManualIfOn();
        SetSideCallFlag();
        SetSideFlag(true);
        return Choose(f, f.OppLastSuit);
    }
    return Choose(f, f.Last.Strain != 't' ? f.Agreed : 't');
}

// ---- Short in partner's jump rebid ----

bool ControlCueWithVoidFacingJump(NewBdFrame& f)
{
    if (!HasVoid() || HCP < 13 || !PartnersJumpInHisSuit(f, 2) || CountAces() < 2) return false;
    const WideChar cue = AceControlCueBid();
    if (!IsSuitStrain(cue)) return false;
    MarkSideCueBid();
    SetSideCallFlag();
    return Choose(f, cue);
}

bool NextSuitWithFiveFourFourVoid(NewBdFrame& f)
{
    const WideChar contract = ContractStrain();
    if (HCP >= 16 && PartnersJumpInHisSuit(f, 1) && IsFiveFourFourVoid() &&
        (contract == 'c' || contract == 'd' || contract == 'h')) {
        SetSideCallFlag();
        return Choose(f, NextSuitAboveContract());
    }
    return false;
}

bool PassWithVoidOrMisfit(NewBdFrame& f)
{
    if (HasVoid() ||
        (AdjPts <= 8 && PartnerHoldsContract() && (f.Last.Strain == 'h' || f.Last.Strain == 's') && f.Agreed != 'b' &&
         f.Agreed < f.Last.Strain && f.LastLen >= 4 && f.FirstLen <= f.LastLen && Uncontested(f) && !ReverseMade &&
         !PartnerJumpShifted() && ContractLevelChar() <= '2'))
        return PassNow(f);
    return false;
}

// ---- After a jump, a new suit or a preference ----

bool JumpBidWithoutAgreement(const NewBdFrame& f)
{
    return f.Agreed == 'b' && f.Second.Level == '1' && SideJumpBid() && AdjPts >= 13 && OppsHaveNotBid(f);
}

bool RaiseMajorWithTopHonourAndMinor(NewBdFrame& f)
{
    if (!JumpBidWithoutAgreement(f) || f.LongLen > 5) return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (IsMinorStrain(unbid) && f.Last.Strain >= 'h' && f.LastLen >= 1 &&
        (RankAt(CurSuit, 1) == kKing || RankAt(CurSuit, 1) == kAce)) {
        SetSideAgreedSuit(f.Last.Strain);
        return Choose(f, f.Last.Strain);
    }
    return false;
}

bool UnbidSuitAfterJump(NewBdFrame& f)
{
    if (!JumpBidWithoutAgreement(f) || f.Second.Strain == 't' || f.LongLen < 5) return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (IsSuitStrain(unbid) && (f.LongLen != 5 || unbid >= f.Second.Strain || HCP >= 10)) return Choose(f, unbid);
    return false;
}

bool LongSuitWhenPartnerCuesTheirSuit(NewBdFrame& f)
{
    if (!OppsHaveNotBid(f) && f.OppLastSuit == f.Last.Strain && f.LongLen >= 5 && f.Second.Level == '1' &&
        (f.Second.Strain == 'h' || f.Second.Strain == 's') && AdjPts >= 12 && ContractLevelChar() <= '3' &&
        !IsConvOn("SupportDbF")) {
        LevelFixedF = true;
        return Choose(f, f.LongStrain);
    }
    return false;
}

bool AgreedMinorAfterOwnOvercall(NewBdFrame& f)
{
    if (IsMinorStrain(f.Agreed) && HCP >= 10 && f.Agreed != f.Last.Strain && f.Second.Strain == f.OppFirst.Strain &&
        f.Second.Level > f.OppFirst.Level && ContractLevelChar() == '3' && SideHasNoOvercaller() &&
        f.FirstLen >= f.LastLen)
        return Choose(f, f.Agreed);
    return false;
}

bool PassWeakRepeatedMinorUnstopped(NewBdFrame& f)
{
    if (f.Agreed < 'h' && HCP <= 9 && AgreedRepeated(f) && ContractLevelChar() == '3' && !FirstUnshownSuitStopped())
        return PassNow(f);
    return false;
}

bool FirstMajorOverRepeatedMinor(NewBdFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || AdjPts < 10 || f.First.Strain < 'h' || !AgreedRepeated(f) ||
        f.Second.Strain == f.OppFirst.Strain || !PartnersAtThree() || f.OppLastSuit == ' ' || !StopsOppSuit(true) ||
        !SideHasNoOvercaller() || f.FirstLen < 3 || IsConvOn("ACOLF"))
        return false;
    if (AdjPts >= 13) {
        Auction.NewLevel = '4';
        MarkJumpShift(f.First.Strain);
    }
    SetSideAgreedSuit(f.First.Strain);
    f.Done = true;
    return Choose(f, f.First.Strain);
}

bool LongSuitGameWithWeakHand(NewBdFrame& f)
{
    if (HCP <= 8 && AdjPts >= 12 && f.LongLen >= 8 && PartnersAtTwo() && f.Agreed == 'b' && f.LastLen <= 1 &&
        Uncontested(f) && LongSuitScore(f.LongLen) >= 11) {
        MarkSideJumpBid();
        return ChooseAt(f, '4', f.LongStrain);
    }
    return false;
}

bool PassRepeatedMinorWithTheirSuitOpen(NewBdFrame& f)
{
    if (HCP <= 9 && f.LongLen <= 5 && PartnersAtThree() && f.Agreed == 'b' && f.LastLen <= 2 && f.OppLastSuit != ' ' &&
        f.First.Strain == f.Last.Strain && IsMinorStrain(f.Last.Strain) && !StopsOppSuit(true))
        return PassNow(f);
    return false;
}

// Partner has shown two minors and repeated the second at the three level
// after a two-over-one: notrump with the majors stopped, hearts with their
// stop, else a choice between the minors.
bool AfterTwoMinorsRepeated(NewBdFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || !IsMinorStrain(f.First.Strain) || f.First.Strain == f.Last.Strain ||
        !AgreedRepeated(f) || !OppsHaveNotBid(f) || !PartnersAtThree() || !f.TwoOverOne)
        return false;
    const bool hearts = HasStopper(kHearts);
    if (hearts && HasStopper(kSpades)) return Choose(f, 't');
    if (hearts) {
        SetSideCallFlag();
        return Choose(f, 'h');
    }
    // The game level holds for either minor.
    if (AdjPts >= 16) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    if (f.FirstLen > f.LastLen) {
        SetSideAgreedSuit(f.First.Strain);
        return Choose(f, f.First.Strain);
    }
    return Choose(f, f.Agreed);
}

bool UnbidSuitWithOtherSuitsOpen(NewBdFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || f.First.Strain == f.Last.Strain || !AgreedRepeated(f) || !OppsHaveNotBid(f) ||
        !PartnersAtThree() || !f.TwoOverOne || OtherTwoSuitsStopped())
        return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (IsSuitStrain(unbid) && unbid > f.Last.Strain) return Choose(f, unbid);
    return false;
}

bool NotrumpWithStopsOutsideFirstSuit(NewBdFrame& f)
{
    if (f.Agreed == 'b' && ContractLevelChar() == '3' && OppsHaveNotBid(f) && f.LongLen <= 5 && NoBlackwoodAsker() &&
        f.First.Strain == f.Last.Strain && HCP >= 8 && f.Last.Strain < 'h' && !HasVoid() && CountStoppedSuits(true) >= 2 &&
        !HasStopper(SuitOfCallOrNone(f.First)))
        return Choose(f, 't');
    return false;
}

bool PassWeakOverMinorRebid(NewBdFrame& f)
{
    if (f.Agreed == 'b' && ContractLevelChar() > '2' && NoBlackwoodAsker() && HCP <= 9 && f.Last.Strain < 'h')
        return PassNow(f);
    return false;
}

// Facing partner's 2NT after diamonds and our two clubs, with six clubs.
bool SixClubsFacingTwoNotrump(const NewBdFrame& f)
{
    return f.Agreed == 'b' && f.TwoOverOne && CallIs(CurrentContract(), '2', 't') && PartnerHoldsContract() &&
           f.First.Strain == 'd' && HCP >= 10 && f.LongSuit == kClubs && f.LongLen == 6 && f.Second.Strain == 'c';
}

bool MajorStopFacingTwoNotrump(NewBdFrame& f)
{
    if (!SixClubsFacingTwoNotrump(f) || !ForcingNotrumpOn() || OtherTwoSuitsStopped()) return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (unbid != 'h' && unbid != 's') return false;
    SetSideCallFlag();
    return Choose(f, unbid);
}

bool ClubGameFacingTwoNotrump(NewBdFrame& f)
{
    if (!SixClubsFacingTwoNotrump(f) || !IsConvOn("ACOLF") || OtherTwoSuitsStopped() || UnbidBiddableSuit() != 'b')
        return false;
    MarkSideJumpBid();
    return ChooseAt(f, '4', f.LongStrain);
}

bool SpadesFacingThreeHearts(NewBdFrame& f)
{
    if (f.Agreed == 'h' && f.TwoOverOne && f.FirstLen >= 3 && CallIs(CurrentContract(), '3', 'h') &&
        PartnerHoldsContract() && f.First.Strain == 's' && AdjPts >= 12 && f.LongSuit == kHearts && f.LongLen <= 5 &&
        f.Second.Strain == 'h' && !OtherTwoSuitsStopped() && UnbidBiddableSuit() == 'b') {
        SetSideAgreedSuit('s');
        return ChooseAt(f, '1', 's');
    }
    return false;
}

// A strong hand short in partner's rebid suit: the cue bid of a control,
// with the cue-bid marks taken down again.
bool ControlCueWithStrongHand(NewBdFrame& f)
{
    if (f.LastLen > 2 || !f.TwoOverOne || f.Last.Strain != f.First.Strain || f.Agreed != 'b' || f.Last.Strain >= 't' ||
        AdjPts < 18 || !IsSuitStrain(AceControlCueBid()) || !IsSuitStrain(ChooseCueBid(false, false)))
        return false;
    const WideChar cue = ChooseCueBid(true, true);
    ClearSideCueBid();
    CueBidAlert = false;
    return Choose(f, cue);
}

bool PassVeryWeakWithTheirSuitOpen(NewBdFrame& f)
{
    if (HCP <= 5 && LongSuitMinorUpTo(f, 5) && PartnersAtTwo() && f.Agreed == 'b' && f.OppLastSuit != ' ' &&
        f.First.Strain < 'h' && !StopsOppSuit(true))
        return PassNow(f);
    return false;
}

// Partner at the two level after a forcing two-over-one, with 13 or more
// points, clubs the long suit, the side's forcing mark and the opponents
// silent.
bool SixClubsForcing(const NewBdFrame& f)
{
    return HCP >= 13 && f.TwoOverOne && f.SideFlag != 0 && f.LongSuit == kClubs && PartnersAtTwo() &&
           f.Agreed == 'b' && OppsHaveNotBid(f);
}

bool NotrumpWithSixClubsAndOneDiamond(NewBdFrame& f)
{
    if (HCP <= 18 && SixClubsForcing(f) && f.LongLen == 6 && f.First.Strain == 'd' && DiamondLen == 1)
        return Choose(f, 't');
    return false;
}

bool ClubsAgainWhenForcing(NewBdFrame& f)
{
    if (SixClubsForcing(f) && f.LongLen >= 6 && f.First.Strain < 'h') return Choose(f, f.LongStrain);
    return false;
}

bool WeakMajorGameRaise(NewBdFrame& f)
{
    if (HCP <= 9 && LongSuitMinorUpTo(f, 6) && PartnersAtThree() && f.Agreed >= 'h' && Uncontested(f) &&
        f.Agreed == f.First.Strain && AdjPts <= 12) {
        MarkSideJumpBid();
        return ChooseAt(f, '4', f.Agreed);
    }
    return false;
}

bool NotrumpOtherwise(NewBdFrame& f) { return ChooseAt(f, '1', 't'); }

constexpr Rule kHeadRows[] = {
    ControlCueInAgreedMinor,
    StopperShownInForcingMinor,
    GameInAgreedMinor,
    AgreedMinorWithVoid,
    GerberOverNotrumpWithMinorOpening,
    NotrumpJumpWithFirmStopper,
    MajorGameAfterJump,
    AgreedJumpOverTheirSuit,
    AgreedWithTheirSuitOpen,
    GerberWithBalancedStrength,
    LongMajorOverMinorOpening,
    LongMinorOverOneNotrump,
    OverTheirSuitAfterRepeatedFirst,
    ControlCueWithVoidFacingJump,
    NextSuitWithFiveFourFourVoid,
    PassWithVoidOrMisfit,
    RaiseMajorWithTopHonourAndMinor,
    UnbidSuitAfterJump,
    LongSuitWhenPartnerCuesTheirSuit,
    AgreedMinorAfterOwnOvercall,
    PassWeakRepeatedMinorUnstopped,
    FirstMajorOverRepeatedMinor,
    LongSuitGameWithWeakHand,
    PassRepeatedMinorWithTheirSuitOpen,
    AfterTwoMinorsRepeated,
    UnbidSuitWithOtherSuitsOpen,
    NotrumpWithStopsOutsideFirstSuit,
    PassWeakOverMinorRebid,
    MajorStopFacingTwoNotrump,
    ClubGameFacingTwoNotrump,
    SpadesFacingThreeHearts,
    ControlCueWithStrongHand,
    PassVeryWeakWithTheirSuitOpen,
    NotrumpWithSixClubsAndOneDiamond,
    ClubsAgainWhenForcing,
    WeakMajorGameRaise,
    NotrumpOtherwise,
};

} // namespace

void NewBdClosingChoice(NewBdFrame& f)
{
    for (Rule rule : kHeadRows)
        if (rule(f)) return;
}

} // namespace kestrix::responder_rebid
