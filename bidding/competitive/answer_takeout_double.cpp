// The answer to partner's double: loads the hand and auction facts once,
// tries the rule groups in order and makes exactly one call.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// A four-card major other than their suit takes the place of a minor as the
// long suit: spades first, then hearts.
void SwapToFourCardMajor(AnswerDoubleFrame& f)
{
    for (i32 suit : {kSpades, kHearts}) {
        if (HandSuitLen(suit) >= 4 && suit != f.EnemySuitNum) {
            f.LongSuit = suit;
            return;
        }
    }
}

// A four-card major is preferred to a four-card minor, or to a weak
// five-card minor, when the side has not yet bid a suit.
bool PrefersFourCardMajor(const AnswerDoubleFrame& f)
{
    if (!IsMinorSuit(f.LongSuit) || !StrainIsBlank(f.OurFirst)) return false;
    if (f.LongLen < 5) return true;
    if (f.LongLen != 5 || HandRank(f.LongSuit, 2) >= kTen) return false;
    return f.TheirFirst.Strain >= 'h' || f.Strength >= 6 || HandRank(f.LongSuit, 1) < kQueen ||
           HandRank(kSpades, 1) > kTen || HandRank(kHearts, 1) > kTen;
}

void LoadAnswerFrame(AnswerDoubleFrame& f)
{
    f.EnemySuit = OppLastSuit();
    f.EnemySuitNum = LetterToSuit(f.EnemySuit);
    OppFirstBid(f.TheirFirst);
    OppSecondBid(f.TheirSecond);
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    SideFirstBid(f.OurFirst);
    f.Strength = CompetitivePoints();
    f.State = AnswerState::Open;
    if (PrefersFourCardMajor(f)) SwapToFourCardMajor(f);
    f.LongLetter = SuitToLetter(f.LongSuit);
    SideLastCall(f.OurLast);
    MarkSuitsShownBySide();
    f.OtherMaj = OtherMajor();
    f.JumpFlag = HasJumpShifted();
    f.Losers = LosingTricksX2();
}

// Makes the bid a rule chose and records it as the side's second bid, or
// as its third after partner's double of the side's suit.
void MakeChosenAnswerBid(AnswerDoubleFrame& f)
{
    // A cue bid of their first suit when they named none has no strain to
    // bid, and a bid the call maker could not enter leaves no call: the seat
    // passes then, so the turn still ends with one call.
    if (!NamesABidStrain(f.Strain)) {
        ModernResponderPass();
        return;
    }
    const i32 before = RecordedCallCount();
    MakeBid(f.Strain);
    if (RecordedCallCount() == before) {
        ModernResponderPass();
        return;
    }
    if (NegDoubler == ' ') {
        const TCallRec& second = IsNorthSouth(BidSeat) ? DealState.SecondBidNS : DealState.SecondBidEW;
        if (IsBlankLetter(second.Level))
            StoreSideSecondBid(Auction.Contract);
        else if (IsCallStrainLetter(f.OurFirst.Strain) && f.OurLast.By == 'D')
            StoreSideThirdBid();
    }
    SaveLastBid();
}

} // namespace

void ModernResponderPass()
{
    if (!HasPassed()) MarkPassedHand();
    ModernTkOutResponder = BidLetter;
    PassBid();
    CountPass();
    MarkPassFlag();
}

void AnswerPartnerTkOutDbl()
{
    AnswerDoubleFrame f;
    LoadAnswerFrame(f);

    AnswerDoubleOpeningRules(f);
    if (AnswerOpen(f)) {
        if (PassedHandBlockApplies(f)) {
            AnswerDoublePassedHandRules(f);
        } else if (!RhoHasPassed()) {
            AnswerDoubleRhoBidGameAndStrong(f);
            if (AnswerOpen(f)) AnswerDoubleRhoBidCompetitive(f);
            if (AnswerOpen(f)) AnswerDoubleRhoBidStrongHands(f);
        } else {
            AnswerDoubleRhoPassed(f);
            if (AnswerOpen(f) && AnswerDoubleWantsWeakGroup(f)) f.State = AnswerState::GoToWeak;
        }
    }
    if (f.State == AnswerState::GoToWeak) {
        f.State = AnswerState::Open;
        AnswerDoubleWeakHandGroup(f);
    }
    if (AnswerOpen(f)) AnswerOvercallersPartner(f);
    if (AnswerOpen(f)) AnswerDoubleClosingRules(f);
    AnswerDoubleFourthSuitRule(f);

    switch (f.State) {
    case AnswerState::BidChosen: MakeChosenAnswerBid(f); break;
    case AnswerState::CallMade: break;
    default: ModernResponderPass(); break;
    }
}

// ---- Suit pickers and hand tests of the answer ----

WideChar HigherFourCardSuit()
{
    const WideChar longest = SuitToLetter(LongestSuit());
    if (LongestSuit() == 0) return 'b';
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    for (WideChar s : {'c', 'd', 'h', 's'}) {
        const i32 suit = LetterToSuit(s);
        if (s > longest && s > first.Strain && s > Auction.Contract.Strain && suit != OppFirstBidSuit() &&
            HandSuitLen(suit) >= 4 && HandRank(suit, 1) >= kTen)
            return s;
    }
    return 'b';
}

WideChar CheapestUnshownSuit()
{
    TCallRec first = kEmptyCall, second = kEmptyCall;
    OppFirstBid(first);
    OppSecondBid(second);
    for (WideChar s : {'c', 'd', 'h', 's'}) {
        const i32 suit = LetterToSuit(s);
        if (!SideShownSuit(suit) && s != first.Strain && s != second.Strain && HandSuitLen(suit) >= 1) return s;
    }
    return 'b';
}

bool HoldsBothOtherSuits()
{
    const WideChar e = OppLastSuit();
    if ((e == 'h' && SpadeLen < 4) || (e == 's' && HeartLen < 4)) return ClubLen >= 4 && DiamondLen >= 4;
    if (e <= 'd') return SpadeLen >= 4 && HeartLen >= 4;
    return false;
}

WideChar UnbidFourCardSuit(const AnswerDoubleFrame& f)
{
    const WideChar a = f.EnemySuit, b = f.TheirFirst.Strain;
    if (!IsSuitStrain(a) || !IsSuitStrain(b) || a == b) return '0';
    auto named = [&](WideChar s) { return a == s || b == s; };
    i32 first = 0, second = 0;  // the unnamed suits, the higher first
    if (named('s') && named('h')) first = kDiamonds, second = kClubs;
    else if (named('s') && named('d')) first = kHearts, second = kClubs;
    else if (named('s') && named('c')) first = kHearts, second = kDiamonds;
    else if (named('h') && named('c')) first = kSpades, second = kDiamonds;
    else if (named('h') && named('d')) first = kSpades, second = kClubs;
    else return '0';
    // The cursor is left at the last suit looked at, as the later rules read it.
    WideChar found = '0';
    CurSuit = first;
    if (HasFourInCurSuit()) {
        found = SuitToLetter(first);
    } else {
        CurSuit = second;
        if (HasFourInCurSuit()) found = SuitToLetter(second);
    }
    return found == f.TheirSecond.Strain ? '0' : found;
}

void BidNotrumpAnswer(AnswerDoubleFrame& f)
{
    f.Strain = 't';
    Auction.NewLevel = '1';
    if (f.TheirFirst.Level < '2' && f.Strength >= 10) {
        const bool cheapest = Auction.Contract.Level >= '2' && NegDoubler == PartnerLetter() &&
                              f.TheirFirst.Strain == 'h' && HCP < 15;
        if (!cheapest) {
            Auction.NewLevel = ContractLevelPlus(1);
            MarkJumpShift('t');
        }
    }
    f.State = AnswerState::BidChosen;
}

bool LongestNotTheirSuit(const AnswerDoubleFrame& f) { return SuitToLetter(LongestSuit()) != f.EnemySuit; }

WideChar MajorOrMinorChoice(const AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    const i32 a = LengthOfStrain(f.OtherMaj);
    const i32 b = t1 == 'd' ? ClubLen : DiamondLen;
    if (a != 0 && (b <= a || a >= 4)) return f.OtherMaj;
    if (t1 == 'd' && ClubLen == DiamondLen) return 'c';
    if (t1 <= 'd' && t2 >= 'h' && t2 != 't') {
        TCallRec third = kEmptyCall;
        OppThirdBid(third);
        if (third.Strain == t1) return f.OtherMaj;
    }
    if (b != 0) return t1;
    return 'b';
}

bool TwoSuitedShape(const AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const i32 inTheirs = LenIn(f.EnemySuitNum);
    if (t1 == f.TheirSecond.Strain && IsMajorStrain(t1)) {
        if (inTheirs >= 5 || (inTheirs >= 4 && TopIn(f.EnemySuitNum) >= kJack)) return false;
    }
    if (TopOfEqualLongSuits() != '0') {
        if (t1 > 'd' && ClubLen >= 5 && DiamondLen >= 5) return true;
        if (t1 < 'h' && SpadeLen >= 5 && HeartLen >= 5) return true;
    }
    if (Shape4441() && IsSuit(f.EnemySuitNum) && inTheirs <= 1) return true;
    if (!IsNot4432() && IsSuit(f.EnemySuitNum) && inTheirs <= 2 && ClubLen >= 4 && DiamondLen >= 4) {
        if ((t1 == 'h' && SpadeLen >= 4) || (t1 == 's' && HeartLen >= 4)) return true;
    }
    return t1 < 'h' && SpadeLen >= 4 && HeartLen >= 4;
}

} // namespace kestrix
