// Opener's third call after partner answered the one-level suit opening
// with a forcing 1NT (no opposing bid, no reverse). The routine chooses
// only: the strain (and NewLevel where a rule names a level) with decided
// set, or a pass asked for, or, in two rules, neither; the caller bids. A
// rule that names no level writes none: the bid goes in at the cheapest
// legal level.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/slam_calls.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct ForcingNTFrame : StrainChoice, PassWish, AgreedStrainRead {
    ForcingNTFrame(bool& decided, bool& passWanted, WideChar& strain)
        : StrainChoice{decided, strain}, PassWish{passWanted}
    {
    }

    // Read once at entry; the suit cursor stays on partner's last-call suit.
    TCallRec FirstBid{};
    TCallRec LastCall{};   // partner's last call
    TCallRec ThirdBid{};   // our own rebid
    i32 LastCallSuitLen = -1;
    i32 LongSuitLen = 0;   // 0 when the greatest length is shared

    WideChar First() const { return FirstBid.Strain; }
    WideChar Last() const { return LastCall.Strain; }
    WideChar Third() const { return ThirdBid.Strain; }
    bool Agreed() const { return AgreedSuit != 'b'; }
    bool BidderOpened() const { return FirstBid.By == BidLetter; }

    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return Choose(strain);
    }
    // The strain becomes the side's agreed suit too.
    bool BidAgreeing(WideChar strain)
    {
        SetSideAgreedSuit(strain);
        return Choose(strain);
    }
    bool Ask()
    {
        StartAceAsk(Decided, Strain);
        return true;
    }
    // The routine ends with nothing decided and no pass: the caller's chain
    // goes on.
    static bool LeaveToCaller() { return true; }
    // An ace cue bid with the side's cue mark, or `fallback` when no ace is
    // left to cue.
    bool CueOr(WideChar fallback)
    {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') return Choose(fallback);
        MarkSideCueBid();
        return Choose(cue);
    }
};

using Rule = RuleOf<ForcingNTFrame>;

i32 CursorRank(i32 slot) { return RankAt(CurSuit, slot); }
i32 RankInStrain(WideChar strain, i32 slot) { return RankAt(LetterToSuit(strain), slot); }
// Spades opened, hearts rebid, and partner's last call in spades.
bool SpadesHeartsSpades(const ForcingNTFrame& f) { return f.First() == 's' && f.Third() == 'h' && f.Last() == 's'; }
bool ThreeStrains(const ForcingNTFrame& f)
{
    return f.First() != f.Third() && f.Third() != f.Last() && f.First() != f.Last() && IsSuitStrain(f.Last());
}
// Ace asks and slam moves: an opening bid of the rule's own side, no transfer
// and a pass on the right.
bool QuietAuction() { return !TransferDoneF && RhoHasPassed(); }

// The first of spades, hearts, diamonds and clubs the side has not shown,
// held four long with the jack or better second; 'b' none.
WideChar UnshownFourCardSuit()
{
    MarkSuitsShownBySide();
    for (i32 suit : {kSpades, kHearts, kDiamonds, kClubs})
        if (IsUnbidSuit(suit) && LengthOf(suit) >= 4 && RankAt(suit, 2) >= kJack) return SuitToLetter(suit);
    return 'b';
}

// ---- The first rules.

bool AgreedMajorWithFiveFour(ForcingNTFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.First() || f.Third() >= f.AgreedSuit) return false;
    if (f.LastCallSuitLen != 5 || HCP >= 19 || !ContractAt('2') || !IsFiveFour() || !HasSingleton()) return false;
    return f.Choose(f.AgreedSuit);
}

bool ShortnessWithAgreedMajor(ForcingNTFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || HCP < 18 || !HasShortSuit()) return false;
    const WideChar shortSuit = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    MarkSideCueBid();
    return f.Choose(shortSuit);
}

bool ContinueCueBidding(ForcingNTFrame& f)
{
    if (!SideCueBid()) return false;
    if (ChooseCueBid(false, false) == '0') return f.Choose(f.AgreedSuit);
    return f.Choose(ChooseCueBid(false, true));
}

// ---- Group Y.

bool UnshownSuitAfterOwnJumpShift(ForcingNTFrame& f)
{
    if (HCP < 19 || !f.Agreed() || f.LastCall.Level != '3' || !HasJumpShifted() || !IsFiveFourFourVoid()) return false;
    const WideChar suit = UnshownFourCardSuit();
    if (suit == 'b') return false;
    return f.Choose(suit);
}

bool NotrumpOverTwoSpades(ForcingNTFrame& f)
{
    if (!CallIs(f.LastCall, '2', 's') || !ContractAt('2') || f.First() != 's' || f.Third() != 'h') return false;
    if (TotalPts < 15 || HCP > 19 || SideJumpBid() || !NoShortSuit() || !IsFiveFour()) return false;
    return f.Choose('t');
}

bool PassPreferenceWithMinimum(ForcingNTFrame& f)
{
    if (!SpadesHeartsSpades(f) || SpadeLen >= 6 || HeartLen >= 5 || TotalPts >= 15 || SideJumpBid()) return false;
    return f.WantPass();
}

bool PassPreferenceWithFewStoppers(ForcingNTFrame& f)
{
    if (!SpadesHeartsSpades(f) || SpadeLen >= 6 || HeartLen >= 6) return false;
    if (CountStoppedSuits(false) >= 3 || TotalPts >= 13 || SideJumpBid()) return false;
    return f.WantPass();
}

bool HeartsWithFive(ForcingNTFrame& f)
{
    if (!SpadesHeartsSpades(f) || SpadeLen >= 6 || HeartLen < 5) return false;
    return f.Choose('h');
}

bool AskWithSixSpades(ForcingNTFrame& f)
{
    if (!SpadesHeartsSpades(f) || AdjPts < 19 || SpadeLen < 6 || HeartLen > 4 || !SideJumpBid()) return false;
    if (!ContractAtMost('4') || HasVoid() || !AcesForSlamWithTrumpKing()) return false;
    return f.Ask();
}

bool SpadesWithSix(ForcingNTFrame& f)
{
    if (!SpadesHeartsSpades(f) || SpadeLen < 6 || HeartLen > 4) return false;
    return f.Choose('s');
}

// Partner's major, other than ours.
bool PartnersOtherMajor(const ForcingNTFrame& f) { return IsMajorStrain(f.Last()) && f.Last() != f.First(); }

bool RaisePartnersJumpShiftMajor(ForcingNTFrame& f)
{
    if (!PartnersOtherMajor(f) || f.LongSuitLen >= 6) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && CursorRank(1) >= kTen))) return false;
    if (!PartnerJumpShifted() || AdjPts < 16) return false;
    return f.BidAgreeing(f.Last());
}

bool RaiseThreeLevelJumpShiftAfterClubs(ForcingNTFrame& f)
{
    if (f.LastCall.Level != '3' || !PartnersOtherMajor(f) || f.LastCallSuitLen < 1) return false;
    if (!PartnerJumpShifted() || AdjPts < 20 || !CallIs(f.ThirdBid, '2', 'c')) return false;
    return f.BidAgreeing(f.Last());
}

bool OwnSuitWithoutSupport(ForcingNTFrame& f)
{
    if (!PartnersOtherMajor(f) || f.LastCallSuitLen >= 2 || HasJumpShifted()) return false;
    if (f.LongSuitLen < 7 && HCP <= 16 && f.Third() == f.First()) return false;
    if (f.LastCall.Level >= '4' && f.ThirdBid.Level < '3') return false;
    return f.BidAgreeing(f.First());
}

bool OwnSuitAfterOwnJumpShift(ForcingNTFrame& f)
{
    if (f.Third() != f.Last() || f.LastCallSuitLen >= 4 || !HasJumpShifted() || f.LongSuitLen < 6) return false;
    if (IsGameReached()) return false;
    return f.Choose(f.First());
}

bool HeartsAtThreeLevel(ForcingNTFrame& f)
{
    if (f.First() != 's' || f.Third() != 'h' || f.Last() != 'h' || AdjPts < 16 || !ContractAt('3')) return false;
    return f.Choose('h');
}

// Partner raised the suit we opened and rebid.
bool RaisedRebidSuit(const ForcingNTFrame& f) { return f.Third() == f.First() && f.Last() == f.First(); }

bool AskWithLongRebidSuit(ForcingNTFrame& f)
{
    if (!RaisedRebidSuit(f) || AdjPts < 22 || CountAces() < 2 || CountKings() < 3 || f.LastCallSuitLen < 7) return false;
    if (IsGameReached() || !(HasVoid() || HasSingleton() || KingDoubletonSuit() != '0') || AceAskUnsuitable())
        return false;
    return f.Ask();
}

// A six-card suit with a minimum and soft shortness: a singleton honour,
// or a doubleton with the queen second.
bool SoftSixCardMinimum(const ForcingNTFrame& f)
{
    if (f.LongSuitLen != 6 || HCP >= 13 || HasVoid() || AdjPts >= 17) return false;
    return HasSingletonKQJ() || RankInStrain(FirstDoubletonSuit(), 2) == kQueen;
}

bool GameInRebidSuit(ForcingNTFrame& f)
{
    if (!RaisedRebidSuit(f) || AdjPts < 15 || f.LastCallSuitLen < 6 || IsGameReached() || SoftSixCardMinimum(f))
        return false;
    return f.BidAt('4', f.First());
}

bool LongMajorOverTwoNotrump(ForcingNTFrame& f)
{
    if (HCP < 13 || f.LongSuitLen < 6 || !ContractAtMost('3') || !IsMajorSuit(LongestSuit())) return false;
    if (!IsTwoNotrump(f.LastCall)) return false;
    const bool game = AdjPts >= 15 && !(f.LongSuitLen == 6 && f.First() > f.Third());
    if (game) return f.BidAt('4', f.First());
    return f.Choose(f.First());
}

bool NothingAfterOwnJumpShift(ForcingNTFrame&)
{
    if (!HasJumpShifted()) return false;
    return ForcingNTFrame::LeaveToCaller();
}

bool SlamMoveAfterJumpRebid(ForcingNTFrame& f)
{
    if (!ContractBelow('4') || !f.Agreed() || f.ThirdBid.Level != '2' || !IsMinorStrain(f.Third())) return false;
    if (AdjPts < 19 || !SideJumpBid() || f.LongSuitLen < 6 || !IsMajorStrain(f.First())) return false;
    if (f.LastCall.Level != '3' || f.Last() != f.First() || !AcesForSlamWithTrumpKing()) return false;
    if (AceAskUnsuitable()) return f.CueOr(f.First());
    return f.Ask();
}

bool NewSuitWithFiveFour(ForcingNTFrame& f)
{
    if (ReverseMade || !f.NoAgreedSuit() || SideJumpBid() || !ContractAt('2') || !IsMinorStrain(f.Third())) return false;
    if (HCP >= 19 || PartnerJumpShifted() || f.LastCallSuitLen != 0 || !IsFiveFour()) return false;
    const WideChar suit = NewBiddableSuit();
    if (!NamesABidStrain(suit) || suit <= f.Last() || suit == f.First() || !IsBlankLetter(OppLastSuit())) return false;
    return f.Choose(suit);
}

bool NotrumpWithUnshownSuitStopped(ForcingNTFrame& f)
{
    if (!ContractBelow('4') || !IsMajorStrain(f.First()) || f.First() == f.Last() || f.LastCallSuitLen >= 3) return false;
    if (!IsMinorStrain(f.Third()) || HCP < 16 || !FirstUnshownSuitStopped()) return false;
    if (ContractAt('2') && HCP >= 19) {
        MarkJumpShift('t');
        return f.BidAt('3', 't');
    }
    return f.BidAt('1', 't');
}

bool RebidMajorRaisedWithSixCards(ForcingNTFrame& f)
{
    if (!ContractBelow('4') || f.Last() != f.First() || !IsMajorStrain(f.First()) || f.LastCallSuitLen < 6) return false;
    if (!IsMinorStrain(f.Third()) || AdjPts < 16) return false;
    return f.Choose(f.First());
}

bool AskWithTwoSingletons(ForcingNTFrame& f)
{
    if (AdjPts < 22 || !TwoOrMoreSingletons() || HasTwoSingletonKQJ() || CountAces() < 2 || !f.Agreed()) return false;
    if (AceAskUnsuitable()) return false;
    return f.Ask();
}

bool AskWithEightCardSuit(ForcingNTFrame& f)
{
    if (!ContractAtMost('4') || AdjPts < 20 || f.LongSuitLen < 8 || !SideJumpBid() || !HasSingletonNotHonour()) return false;
    const i32 aces = CountAces();
    if (!f.Agreed() || !(aces >= 3 || (aces == 2 && HasTrumpQueen())) || !HasTrumpKing()) return false;
    return f.Ask();
}

bool RaisePartnersMajorOverSpades(ForcingNTFrame& f)
{
    if (f.First() != 's' || !ContractAt('2') || AdjPts < 16 || f.LastCallSuitLen < 3 || !IsMajorStrain(f.Last()))
        return false;
    if (IsMajorStrain(f.AgreedSuit) && f.AgreedSuit == f.First() && f.AgreedSuit == f.Last() && IsMinorStrain(f.Third()) &&
        AdjPts < 17)
        return false;
    if (f.LastCallSuitLen == 5 && f.Third() != f.First()) return false;
    if (AdjPts >= 19) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    return f.BidAgreeing(f.Last());
}

bool NotrumpOverMinorRaise(ForcingNTFrame& f)
{
    if (!ContractAtMost('3') || !IsBetween(HCP, 19, 21) || f.Last() != f.Third() || !IsMinorStrain(f.Last())) return false;
    if (!IsBalanced() || CountStoppedSuits(true) < 4) return false;
    return f.Choose('t');
}

bool GameOverMinorRaise(ForcingNTFrame& f)
{
    if (!ContractAtMost('4') || !((AdjPts >= 18 && HasVoid()) || AdjPts >= 22)) return false;
    if (f.Last() != f.Third() || !IsMinorStrain(f.Last())) return false;
    if (f.Last() == 'd' && RankAt(kClubs, 1) == kAce) {
        MarkSideCueBid();
        return f.Choose('c');
    }
    if (ContractAt('3')) MarkSideJumpBid();
    return f.BidAt('5', f.Last());
}

// Hearts opened, a minor rebid, partner's spades.
bool HeartsMinorSpades(const ForcingNTFrame& f)
{
    return ContractAt('2') && f.First() == 'h' && IsMinorStrain(f.Third()) && f.Last() == 's';
}

bool NotrumpOverSpades(ForcingNTFrame& f)
{
    if (!HeartsMinorSpades(f) || !BalancedOr5422() || !FirstUnshownSuitStopped()) return false;
    return f.Choose('t');
}

bool RebidSixCardMajor(ForcingNTFrame& f)
{
    if (!ContractAt('2') || !f.NoAgreedSuit() || !IsMajorStrain(f.First()) || !IsMinorStrain(f.Third())) return false;
    if (!IsMajorStrain(f.Last()) || f.LongSuitLen < 6 || f.LastCallSuitLen >= 4) return false;
    return f.Choose(f.First());
}

bool RebidMinorOverSpades(ForcingNTFrame& f)
{
    if (!HeartsMinorSpades(f) || f.LongSuitLen >= 6) return false;
    return f.Choose(f.Third());
}

bool AgreedSuitOverTheirGame(ForcingNTFrame& f)
{
    if (!ContractAt('4') || !OpponentsHoldUndoubled() || !f.Agreed()) return false;
    if (LengthOfStrain(f.AgreedSuit) < 6 || RankInStrain(f.AgreedSuit, 2) < kQueen) return false;
    if (f.FirstBid.By != PartnerLetter() || f.AgreedSuit == f.First()) return false;
    return f.Choose(f.AgreedSuit);
}

bool NothingOverStrongRaise(ForcingNTFrame& f)
{
    if (f.Last() != f.First() || AdjPts < 16 || !(PartnerJumpShifted() || SideJumpBid())) return false;
    return ForcingNTFrame::LeaveToCaller();
}

bool PassThirdSuitWithMinimum(ForcingNTFrame& f)
{
    if (!ContractAt('3') || !ThreeStrains(f) || f.LastCallSuitLen < 1 || !f.NoAgreedSuit() || HCP > 13 || !NoJumpBySide())
        return false;
    // A two-suiter with a higher five-card suit over partner's contract
    // goes on to the next rules.
    if (TopOfEqualLongSuits() != '0' && PartnerHoldsContract() && OtherFiveCardSuit() > ContractStrain()) return false;
    return f.WantPass();
}

bool RebidOwnSecondSuit(ForcingNTFrame& f)
{
    if (!ThreeStrains(f) || f.LastCallSuitLen > 1 || f.Last() >= f.Third() || !NoJumpBySide()) return false;
    return f.Choose(f.Third());
}

bool AskOverPartnersJumpShift(ForcingNTFrame& f)
{
    if (!PartnerJumpShifted() || !PartnerContractAt('3') || AdjPts < 22) return false;
    if (f.LastCallSuitLen < 3 || CursorRank(2) < kQueen || !f.BidderOpened() || !AcesForSlamWithTrumpKing()) return false;
    if (AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last());
    return f.Ask();
}

bool RaisePartnersJumpShift(ForcingNTFrame& f)
{
    if (!PartnerJumpShifted()) return false;
    if (!(f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && IsMajorStrain(f.Last())))) return false;
    return f.BidAgreeing(f.Last());
}

bool PartnersGoodSuitAfterJump(ForcingNTFrame& f)
{
    if (!PartnerContractAt('3') || AdjPts < 15 || !f.Agreed() || f.AgreedSuit != ContractStrain()) return false;
    if (f.LastCallSuitLen < 5 || CursorRank(1) < kQueen || !f.BidderOpened() || LosingTricksX2() >= 14) return false;
    if (!SideJumpBid()) return false;
    return f.Choose(f.Last());
}

bool NotrumpWithoutFit(ForcingNTFrame& f)
{
    if (!PartnerContractAt('3') || f.Last() >= 't' || f.Third() == f.First() || f.Third() == 't') return false;
    if (TotalPts < 15 || !f.NoAgreedSuit() || !f.BidderOpened() || !NoShortSuit()) return false;
    return f.Choose('t');
}

bool NotrumpOverTwoNotrumpAfterHearts(ForcingNTFrame& f)
{
    if (!IsTwoNotrump(f.LastCall) || f.First() != 's' || f.Third() != 'h' || SpadeLen >= 6 || HeartLen > 4) return false;
    if (!IsBetween(HCP, 15, 18) || !f.NoAgreedSuit() || HasVoid()) return false;
    return f.Choose('t');
}

bool AgreedMajorAfterNotrumpRebid(ForcingNTFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || !PartnerContractAt('3') || f.Third() != 't' || AdjPts < 19) return false;
    if (!f.BidderOpened()) return false;
    return f.Choose(f.AgreedSuit);
}

bool AgreedMajorWithShortnessAfterJump(ForcingNTFrame& f)
{
    if (!ContractBelow('4') || f.Last() != f.First() || AdjPts < 15 || !SideJumpBid() || !IsMajorStrain(f.AgreedSuit))
        return false;
    if (LongSuitScore(f.LongSuitLen) < 8 || !HasShortSuit()) return false;
    return f.Choose(f.AgreedSuit);
}

// ---- The rules for the seat that opened (Y53 excepted).

bool SixNotrumpOverQuantitative(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || f.Third() != 't' || TotalPts < 20 || !QuietAuction()) return false;
    if (!CallIs(f.LastCall, '4', 't') || BlackwoodAsker != 'b' || !NoShortSuit()) return false;
    return f.BidAt('6', 't');
}

bool NotrumpWithFiveThreeThreeTwo(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !IsMinorStrain(f.Third()) || TotalPts < 15 || !QuietAuction()) return false;
    if (!IsTwoNotrump(f.LastCall) || !Shape5332()) return false;
    return f.Choose('t');
}

bool OwnSuitOverTwoNotrump(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || f.LongSuitLen < 5 || RankAt(LongestSuit(), 2) < kJack || !IsMinorStrain(f.Third())) return false;
    if (TotalPts < 15 || !QuietAuction() || !IsTwoNotrump(f.LastCall)) return false;
    return f.Choose(f.First());
}

// Y43's and Y44's shared start: a good agreed suit, partner's four-level
// raise of our minor rebid after our major opening.
bool MinorRaisedToFour(const ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !f.Agreed() || RankInStrain(f.AgreedSuit, 2) < kJack || LengthOfStrain(f.AgreedSuit) < 5)
        return false;
    if (!IsMinorStrain(f.Third()) || AdjPts < 19 || !QuietAuction()) return false;
    return f.LastCall.Level == '4' && IsMinorStrain(f.Last()) && f.Last() == f.Third() && f.Last() != f.First();
}

bool CueOverMinorRaise(ForcingNTFrame& f)
{
    if (!MinorRaisedToFour(f) || !SideJumpBid() || !ContractAtMost('4') || !IsMajorStrain(f.First())) return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && f.Last() == 'd' && HasTrumpKing()))) return false;
    if (!(HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || HCP >= 18)))) return false;
    f.CueOr(f.AgreedSuit);
    SetSideFlag(true);
    return true;
}

bool AgreedOverMinorRaise(ForcingNTFrame& f)
{
    if (!MinorRaisedToFour(f) || !SideJumpBid()) return false;
    return f.Choose(f.AgreedSuit);
}

bool GoodLongSuitOverTwoNotrump(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !f.NoAgreedSuit() || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 9) return false;
    if (!IsTwoNotrump(f.LastCall) || AdjPts < 16 || !QuietAuction()) return false;
    return f.Choose(f.First());
}

bool BalancedAgreedMajor(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !ContractBelow('4') || !IsMajorStrain(f.AgreedSuit)) return false;
    if (f.Last() != f.First() || !IsMajorStrain(f.First()) || AdjPts < 15 || !IsBalanced() || !SideJumpBid()) return false;
    return f.Choose(f.AgreedSuit);
}

bool RaisePartnersMajorWithValues(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !ContractBelow('4') || !f.NoAgreedSuit() || AdjPts < 18 || SideJumpBid()) return false;
    if (!IsMajorStrain(f.Last()) || TransferDoneF) return false;
    if (!(f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && CursorRank(1) >= kQueen))) return false;
    return f.BidAgreeing(f.Last());
}

bool OtherFiveCardSuitOfTwoSuiter(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !ContractBelow('4') || !PartnerHoldsContract() || !f.NoAgreedSuit() || f.Last() == 't')
        return false;
    if (TopOfEqualLongSuits() == '0') return false;
    // A two-suiter whose other suit cannot be named is left to the next
    // rules: a decided choice with no strain would be no call.
    const WideChar other = OtherFiveCardSuit();
    if (!NamesABidStrain(other)) return false;
    return f.Choose(other);
}

bool OwnSuitOverMinorPreference(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || f.LongSuitLen < 5 || RankAt(LongestSuit(), 2) < kTen || !IsMinorStrain(f.Third())) return false;
    if (TotalPts < 14 || !QuietAuction() || f.LastCall.Level != '2' || !IsMinorStrain(f.Last())) return false;
    if (f.LastCallSuitLen >= 4) return false;
    return f.Choose(f.First());
}

bool SlamInPartnersMinor(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !f.NoAgreedSuit() || !PartnerContractAt('4') || HCP < 21 || AdjPts < 23) return false;
    if (f.LastCallSuitLen < 2 || f.LongSuitLen < 6 || LongestSuit() == CurSuit || !IsMinorStrain(f.Third())) return false;
    if (TransferDoneF || !IsMinorStrain(f.Last()) || SecondSuitChar() != 'b') return false;
    const i32 aces = CountAces();
    if (!(aces == 4 || (aces == 3 && CursorRank(1) >= kKing && f.LastCallSuitLen <= 2))) return false;
    SetSideAgreedSuit(f.Last());
    return f.BidAt('6', f.Last());
}

bool RaiseAgreedMajorWithFive(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !ContractBelow('4') || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.Last()) return false;
    if (AdjPts < 20 || SideJumpBid() || TransferDoneF || f.LastCallSuitLen < 5) return false;
    if (ContractAtMost('2')) {
        MarkSideJumpBid();
        return f.BidAt('4', f.Last());
    }
    return f.Choose(f.Last());
}

bool LongMajorOverMinorPreference(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !f.NoAgreedSuit() || !ContractBelow('4') || !PartnerHoldsContract()) return false;
    if (f.LongSuitLen < 6 || !IsMajorSuit(LongestSuit()) || LongestSuit() == CurSuit || AdjPts < 18) return false;
    if (f.LastCallSuitLen >= 4 || !IsMinorStrain(f.Third()) || TransferDoneF || !IsMinorStrain(f.Last())) return false;
    if (SecondSuitChar() >= f.First()) return false;
    return f.Choose(f.First());
}

bool UnshownSuitOverThreeNotrump(ForcingNTFrame& f)
{
    if (HCP < 16 || !f.NoAgreedSuit() || f.LastCall.Level != '3' || ContractStrain() != 't' || !IsFiveFourFourVoid())
        return false;
    const WideChar suit = UnshownFourCardSuit();
    if (suit == 'b') return false;
    return f.Choose(suit);
}

bool PartnersThreeNotrump(const ForcingNTFrame& f) { return f.NoAgreedSuit() && CallIs(CurrentContract(), '3', 't') && PartnerHoldsContract(); }
bool LongestHeadedAKQ() { return RankAt(LongestSuit(), 1) == kAce && RankAt(LongestSuit(), 2) == kKing && RankAt(LongestSuit(), 3) == kQueen; }

bool GerberOverThreeNotrump(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !PartnersThreeNotrump(f)) return false;
    const bool values = (f.LongSuitLen >= 7 && AdjPts >= 21 && CountAces() >= 3) || (f.LongSuitLen == 6 && AdjPts >= 23);
    if (!values || RankAt(LongestSuit(), 3) != kQueen || !LongestHeadedAKQ() || f.Third() != f.First() || !SideJumpBid())
        return false;
    SwitchSideToGerber();
    return f.Ask();
}

bool SolidMajorOverThreeNotrump(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !PartnersThreeNotrump(f) || f.LongSuitLen < 6 || !IsMajorSuit(LongestSuit())) return false;
    if (!LongestHeadedAKQ() || AdjPts < 19 || f.LastCallSuitLen >= 4 || f.Third() != f.First()) return false;
    return f.Choose(f.First());
}

bool AgreedMinorAtFour(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || !IsMinorStrain(f.AgreedSuit) || !ContractAt('4') || ContractStrain() != f.AgreedSuit) return false;
    if (!SideJumpBid() || CursorRank(3) < kJack || AdjPts < 19 || f.LastCallSuitLen < 4 || f.Third() == f.First()) return false;
    if (TransferDoneF) return false;
    return f.Choose(f.AgreedSuit);
}

// The last rule: a pass, except a 5-4 opener with sixteen and a singleton
// over partner's three-level call, who names a three-card suit when it is
// cheap or partner's suit is stopped.
bool LastRule(ForcingNTFrame& f)
{
    if (!f.BidderOpened() || HCP < 16 || !f.NoAgreedSuit() || !ContractAt('3') || !IsFiveFour() || !HasSingleton())
        return f.WantPass();
    const WideChar suit = PickThreeCardSuit(f.Decided);
    if (!f.Decided) return f.WantPass();
    if (suit <= f.Last() || (IsSuit(CurSuit) && HasStopper(CurSuit))) return f.Choose(suit);
    return f.WantPass();
}

constexpr Rule kFirstRules[] = {AgreedMajorWithFiveFour, ShortnessWithAgreedMajor, ContinueCueBidding};

constexpr Rule kGroupY[] = {
    UnshownSuitAfterOwnJumpShift,      NotrumpOverTwoSpades,         PassPreferenceWithMinimum,
    PassPreferenceWithFewStoppers,     HeartsWithFive,               AskWithSixSpades,
    SpadesWithSix,                     RaisePartnersJumpShiftMajor,  RaiseThreeLevelJumpShiftAfterClubs,
    OwnSuitWithoutSupport,             OwnSuitAfterOwnJumpShift,     HeartsAtThreeLevel,
    AskWithLongRebidSuit,              GameInRebidSuit,              LongMajorOverTwoNotrump,
    NothingAfterOwnJumpShift,          SlamMoveAfterJumpRebid,       NewSuitWithFiveFour,
    NotrumpWithUnshownSuitStopped,     RebidMajorRaisedWithSixCards, AskWithTwoSingletons,
    AskWithEightCardSuit,              RaisePartnersMajorOverSpades, NotrumpOverMinorRaise,
    GameOverMinorRaise,                NotrumpOverSpades,            RebidSixCardMajor,
    RebidMinorOverSpades,              AgreedSuitOverTheirGame,      NothingOverStrongRaise,
    PassThirdSuitWithMinimum,          RebidOwnSecondSuit,           AskOverPartnersJumpShift,
    RaisePartnersJumpShift,            PartnersGoodSuitAfterJump,    NotrumpWithoutFit,
    NotrumpOverTwoNotrumpAfterHearts,  AgreedMajorAfterNotrumpRebid, AgreedMajorWithShortnessAfterJump,
    SixNotrumpOverQuantitative,        NotrumpWithFiveThreeThreeTwo, OwnSuitOverTwoNotrump,
    CueOverMinorRaise,                 AgreedOverMinorRaise,         GoodLongSuitOverTwoNotrump,
    BalancedAgreedMajor,               RaisePartnersMajorWithValues, OtherFiveCardSuitOfTwoSuiter,
    OwnSuitOverMinorPreference,        SlamInPartnersMinor,          RaiseAgreedMajorWithFive,
    LongMajorOverMinorPreference,      UnshownSuitOverThreeNotrump,  GerberOverThreeNotrump,
    SolidMajorOverThreeNotrump,        AgreedMinorAtFour,            LastRule};

void LoadForcingNTFrame(ForcingNTFrame& f)
{
    SideFirstBid(f.FirstBid);
    SideLastCall(f.LastCall);
    SideThirdBid(f.ThirdBid);
    LenInSideLastCallSuit(f.LastCallSuitLen);
    f.LongSuitLen = LongestSuitLen();
    f.AgreedSuit = SideAgreedSuit();
}

} // namespace

void ForcingNTThirdCall(bool& decided, bool& passWanted, WideChar& strain)
{
    ForcingNTFrame f(decided, passWanted, strain);
    LoadForcingNTFrame(f);
    for (Rule rule : kFirstRules)
        if (rule(f)) return;
    for (Rule rule : kGroupY)
        if (rule(f)) return;
}

} // namespace kestrix
