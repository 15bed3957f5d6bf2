// The opener's rebid after partner's forcing 1NT over one of a major, and
// after partner's inverted raise of the opened minor, the opponents silent.
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct ForcingNotrumpRebid : RebidCall {
    i32 LongLen = 0;
    i32 PlayingTricks = 0;
    bool Vul = false;
    i32 LosersX2 = 0;
    i32 LongSuit = 0;
    TCallRec OwnFirst{};

    void JumpShift(WideChar strain, bool callFlag)
    {
        Auction.NewLevel = '3';
        CallStrain = strain;
        MarkJumpShift(strain);
        SetSideFlag(true);
        if (callFlag) SetSideCallFlag();
        Decided = true;
    }
    i32 Card(i32 k) const { return RankAt(LongSuit, k); }
    bool MajorLong() const { return LongSuit == kSpades || LongSuit == kHearts; }
    i32 Quality() const { return LongSuitQuality() + LongLen; }
};

bool HasSecond() { return SecondSuitChar() != 'b'; }

bool OpeningRules(ForcingNotrumpRebid& f)
{
    if (IsBalanced() && (HCP == 18 || TotalPts == 19)) {
        f.Bid('t', '1');
        return true;
    }
    if (f.LongLen >= 6 && HCP >= 19 && HCP <= 21 && f.MajorLong() && f.Card(1) == kAce && f.Card(2) == kKing &&
        (f.LongLen >= 7 || (f.LongLen == 6 && f.Card(3) == kQueen && !HasSecond())) &&
        (f.LosersX2 <= 8 || f.Card(6) >= 7)) {
        f.Bid(f.OwnFirst.Strain, '4');
        return true;
    }
    if (HCP < 16 && f.LongSuit == kHearts && f.LongLen == 6 && HasSingleton() && HasSingletonKQJ()) {
        f.BidNoLevel(f.OwnFirst.Strain);
        return true;
    }
    if (HCP >= 18 && HCP <= 21 && f.LongSuit == kHearts && f.LongLen >= 6) {
        f.Bid(f.OwnFirst.Strain, '4');
        return true;
    }
    if (HCP >= 16 && f.LongSuit == kHearts &&
        (TotalPts >= 17 || (f.LongLen >= 6 && f.LosersX2 < 10 && TotalPts >= 13) || (f.LosersX2 <= 8 && TotalPts >= 12))) {
        bool found = false;
        ChooseFourCardSuitRebid(found, f.Decided, f.CallStrain);
        return true;
    }
    return false;
}

void Corrections(ForcingNotrumpRebid& f)
{
    const WideChar chosen = f.CallStrain;
    if (ContractLevelChar() == '1' && HCP < 19 && chosen > 'b' && chosen != f.OwnFirst.Strain && f.LongLen >= 6 &&
        f.Card(2) >= kTen && (HasVoid() || HasSingleton()) && chosen != 't' && LenIn(chosen) < 4) {
        f.Bid(f.OwnFirst.Strain, '1');
        if (chosen == 'c' && ConsultManualAlert) ConsultManualAlert = false;
    }
    const WideChar second = SecondSuitChar();
    if ((HCP == 18 || HCP == 19) && IsFiveFour() && !HasVoid() && HasSingleton() && second != 'b' && second < 'h') {
        f.CallStrain = second;
        return;
    }
    if (ContractLevelChar() == '1' && TotalPts >= 19 && f.CallStrain != 'b' && f.CallStrain < f.OwnFirst.Strain)
        f.JumpShift(f.CallStrain, true);
}

void LongSuitClose(ForcingNotrumpRebid& f)
{
    f.CallStrain = SuitToLetter(f.LongSuit);
    Corrections(f);
}

// Returns true when the rule set is over (the close runs its corrections).
bool SixCardSuitRules(ForcingNotrumpRebid& f)
{
    const WideChar second = SecondSuitChar();
    const WideChar first = f.OwnFirst.Strain;
    if (f.LongLen == 6 && TotalPts >= 16 && HCP <= 19 && f.Card(3) == kQueen) {
        f.Decided = true;
        Auction.NewLevel = '3';
        if (IsSixFour() && second != 'b' && second < first && TotalPts >= 18 && HasVoid()) {
            f.CallStrain = second;
            MarkJumpShift(second);
            SetSideFlag(true);
        } else if (f.MajorLong() && (f.Card(5) == kTen || f.Quality() >= 10)) {
            f.Bid(first, '4');
        } else if (f.MajorLong()) {
            f.CallStrain = first;
            MarkSideJumpBid();
        } else {
            f.CallStrain = 't';
        }
        return true;
    }
    if (f.LongLen >= 7 && f.MajorLong() && f.Quality() >= 10 && TotalPts >= 16 && HCP <= 19) {
        f.CallStrain = first;
        f.Decided = true;
        if (TotalPts >= 19 && TotalPts <= 21 && f.Quality() < 12) {
            Auction.NewLevel = '4';
        } else {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        return true;
    }
    if (Prefs.Advanced && f.LongLen == 7 && HCP >= 16 && f.Card(3) == kQueen && FirstUnshownSuitStopped() && !HasVoid()) {
        f.Bid('t', '3');
        MarkSideJumpBid();
        return true;
    }
    if ((f.LongLen == 6 || f.LongLen == 7) && f.Card(3) == kQueen && second != 'b' && second < first && TotalPts >= 18 &&
        HasVoid()) {
        f.JumpShift(second, false);
        return true;
    }
    if (f.LongLen >= 7 && f.Quality() >= 10 && f.LosersX2 <= 10 && AdjPts >= 22) {
        if (f.LongLen >= 8 && f.LosersX2 <= 7)
            f.Bid(first, '4');
        else
            f.BidNoLevel(first);
        return true;
    }
    if ((f.LosersX2 == 16 && f.Card(3) == kQueen) ||
        (f.LongLen == 7 && f.LosersX2 <= 17 && AdjPts >= 19 &&
         ((f.PlayingTricks >= 7 && !f.Vul) || (f.PlayingTricks >= 8 && f.Vul)))) {
        f.Decided = true;
        Auction.NewLevel = '4';
        LongSuitClose(f);
        return true;
    }
    if (HCP >= 15 && TotalPts <= 19 && first == 's' && HeartLen >= 4) {
        f.Bid('h', '1');
        return true;
    }
    if (f.LongLen == 6 && HCP <= 15 && CountNinesAndTens() == 0 && (second == 'b' || second >= first || f.Quality() >= 10)) {
        f.Decided = true;
        Auction.NewLevel = '1';
        if (f.LongSuit == kHearts && AdjPts >= 17) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        LongSuitClose(f);
        return true;
    }
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    if (f.LongLen == 6 && opp.By == ' ' && second != 'b' && second < first) {
        f.BidNoLevel(second);
        if (AdjPts >= 19) f.JumpShift(second, true);
        return true;
    }
    if (HCP >= 15 && TotalPts <= 19) {
        MarkSideJumpBid();
        Auction.NewLevel = '3';
        f.Decided = true;
        LongSuitClose(f);
        return true;
    }
    if (HCP < 22 && ContractLevelChar() == '1' && f.MajorLong() && f.Card(2) == kQueen && f.Card(3) >= kTen && f.LosersX2 <= 8 &&
        ((HasVoid() && HasSingleton()) || TwoOrMoreVoids() || TwoOrMoreSingletons())) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        f.Decided = true;
        LongSuitClose(f);
        return true;
    }
    if (HCP >= 12 && TotalPts <= 15) {
        f.Decided = true;
        Auction.NewLevel = '1';
        LongSuitClose(f);
        return true;
    }
    if (HCP >= 12 && HCP <= 15 && f.LongLen >= 8 && f.MajorLong() && f.Quality() >= 11) {
        f.Decided = true;
        Auction.NewLevel = '4';
        LongSuitClose(f);
        return true;
    }
    if (AdjPts >= 20 && ContractLevelChar() == '1' && f.MajorLong() && f.Quality() >= 10) {
        f.Decided = true;
        Auction.NewLevel = '4';
        LongSuitClose(f);
        return true;
    }
    return false;
}

void DefaultRebid(ForcingNotrumpRebid& f)
{
    Auction.NewLevel = '1';
    f.Decided = true;
    const WideChar second = SecondSuitChar();
    const WideChar first = f.OwnFirst.Strain;
    const WideChar five = SecondFiveCardSuit();
    if ((HCP == 18 || HCP == 19) && IsFiveFour() && NoShortSuit() && second != 'b' && second < 'h' && AdjPts >= 22) {
        f.JumpShift(second, true);
    } else if (Auction.Contract.Strain == 't' && ContractLevelChar() == '1' && f.LongLen == 6 && HCP >= 16 && HCP <= 18 &&
               (f.Card(4) == kJack || (HCP >= 17 && f.Card(3) == kQueen)) && second == 'b' && NoShortSuit()) {
        f.CallStrain = 't';
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if ((HCP == 18 || HCP == 19) &&
               (IsBalanced() || (IsFiveFour() && NoShortSuit() && PartnerIsPassedHand() && second < 'h'))) {
        f.CallStrain = 't';
    } else if (HCP >= 15 && AdjPts >= 19 && five != '0' &&
               (TwoSuiterLongSuit() != '0' || (TopOfEqualLongSuits() != '0' && HasVoid()))) {
        f.JumpShift(five, true);
    } else if (HCP >= 19 && second != 'b') {
        f.JumpShift(second, true);
    } else if (HCP < 14 && IsFiveFour() && !HasVoid() && HasSingleton() && second > first) {
        f.CallStrain = first;
    } else if (first == 's' && HeartLen >= 4) {
        f.CallStrain = 'h';
    } else if (first == 's' && HeartLen == 3 && DiamondLen >= 3) {
        f.CallStrain = 'd';
    } else if (first == 'h' && SpadeLen >= 4 && ClubLen <= 2 && DiamondLen <= 2) {
        f.CallStrain = 'c';
    } else if (TopOfEqualLongSuits() == 's' && ClubLen >= 5) {
        f.CallStrain = 'c';
    } else if (DiamondLen > ClubLen && f.LongLen < 6) {
        f.CallStrain = 'd';
    } else if (f.LongLen >= 6 && HCP >= 19 && second == 'b') {
        f.CallStrain = DiamondLen > ClubLen ? 'd' : 'c';
    } else if (f.LongLen >= 6 && f.Quality() >= 10) {
        Auction.NewLevel = '3';
        if (f.MajorLong()) {
            f.CallStrain = first;
            MarkSideJumpBid();
        } else {
            f.CallStrain = 't';
        }
    } else if (f.LongLen >= 6 && HCP <= 15) {
        f.CallStrain = first;
    } else {
        f.CallStrain = 'c';
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
}

} // namespace

void Complete5RulesA(bool& decided, WideChar& strain)
{
    ForcingNotrumpRebid f{{decided, strain}};
    f.LongLen = LongestSuitLen();
    f.PlayingTricks = HalfPlayingTricks(true);
    f.Vul = IsSideVul();
    f.LosersX2 = LosingTricksX2();
    f.LongSuit = LongestSuit();
    SideFirstBid(f.OwnFirst);
    ClearSideCallFlag();
    if (OpeningRules(f)) {
        if (f.Decided) Corrections(f);
        if (f.Decided) return;
    }
    if (!f.Decided && f.LongLen >= 6 && SixCardSuitRules(f)) return;
    if (f.Decided) return;
    DefaultRebid(f);
    Corrections(f);
}

namespace {

struct InvertedMinorRebid : RebidCall {
    WideChar AgreedStrain = 'b';

    i32 MinorLen() const { return LenIn(AgreedStrain); }
    // Four of the minor asks for key cards.
    void AskWithFourOfMinor()
    {
        Auction.NewLevel = '4';
        CallStrain = AgreedStrain;
        MarkSideJumpBid();
        if (Prefs.ABlackwF) BlackwoodAlert = true;
        Decided = true;
        BlackwoodAsker = BidLetter;
    }
};

bool BothMajorsStopped() { return HasStopper(kSpades) && HasStopper(kHearts); }

// Shows a stopper or a singleton ace at the cheapest level; always decides.
void StopperShowingRebid(InvertedMinorRebid& m)
{
    if (m.MinorLen() >= 6 && ((HasSingleton() && RankIn(SuitOfLength(1), 1) < kQueen) || HasVoid())) {
        m.Bid(m.AgreedStrain, '1');
    } else if (HasSingleton() && RankIn(SuitOfLength(1), 1) == kAce) {
        m.Bid(SuitOfLength(1), '1');
    } else if (HasStopper(kSpades)) {
        m.Bid('s', '1');
    } else if (HasStopper(kHearts)) {
        m.Bid('h', '1');
    } else if (CurSuit == kClubs && HasStopper(kDiamonds)) {
        m.Bid('d', '1');
    } else {
        m.Bid(m.AgreedStrain, '1');
    }
}

void ControlCueBid(InvertedMinorRebid& m)
{
    m.CallStrain = AceControlCueBid();
    MarkSideCueBid();
    m.Decided = true;
}

} // namespace

void OpenRad5RulesB(bool& decided, WideChar& strain)
{
    InvertedMinorRebid m{{decided, strain}};
    m.AgreedStrain = SideAgreedSuit();
    const i32 aces = CountAces();
    const bool trumpControl = aces >= 2 || (aces == 1 && HasTrumpKing());
    if ((HCP == 18 || HCP == 19) && IsBalanced() && !HasStopper(kSpades) && !HasStopper(kHearts)) {
        m.Bid('t', '3');
        if (ContractLevelChar() == '2') MarkJumpShift('t');
    } else if (AdjPts >= 20 && RankAt(CurSuit, 2) == kKing && m.MinorLen() >= 5 && aces >= 3 && IsBalanced() &&
               BothMajorsStopped() && !HasVoid()) {
        StartAceAsk(m.Decided, m.CallStrain);
    } else if ((HCP == 18 || HCP == 19) && IsBalanced() && BothMajorsStopped()) {
        m.Bid('t', '3');
        if (ContractLevelChar() == '2') MarkJumpShift('t');
    } else if ((HCP == 18 || HCP == 19) && IsBalanced() && HasWeakDoubletonInUnbidSuit()) {
        StopperShowingRebid(m);
    } else if (AdjPts >= 22 && aces >= 3 && !HasVoid()) {
        StartAceAsk(m.Decided, m.CallStrain);
    } else if (IsConvOn("RKCF") && (HCP >= 19 || AdjPts >= 23) && trumpControl && !HasVoid()) {
        m.AskWithFourOfMinor();
    } else if ((HCP >= 19 || AdjPts >= 23) && aces >= 2 && HasTrumpKing() && HasTrumpQueen() && !HasVoid() &&
               CountKings() >= 3) {
        StartAceAsk(m.Decided, m.CallStrain);
    } else if (HCP <= 14 && IsBalanced() && BothMajorsStopped()) {
        m.Bid('t', '1');
    } else if (AdjPts >= 18 && (aces >= 3 || (m.AgreedStrain == 'd' && aces >= 2)) && IsConvOn("RKCF")) {
        m.AskWithFourOfMinor();
    } else if (IsConvOn("RKCF") && RankAt(CurSuit, 2) >= kTen && RankAt(kSpades, 1) < kAce && RankAt(kHearts, 1) < kAce &&
               ((m.AgreedStrain == 'd' && DiamondLen >= 5) || (m.AgreedStrain == 'c' && ClubLen >= 6) ||
                (m.AgreedStrain == 'c' && ClubLen == 5 && IsConvOn("ACOLF"))) &&
               HCP >= 16 && AdjPts >= 19 && trumpControl) {
        m.AskWithFourOfMinor();
    } else if (HCP < 12 && PartnerIsPassedHand()) {
        PassChosenF = true;
    } else if (RankAt(CurSuit, 1) >= kQueen && m.MinorLen() >= 4 && AdjPts >= 18 && aces >= 1 && (HasSingleton() || HasVoid()) &&
               AceControlCueBid() != '0') {
        ControlCueBid(m);
    } else if (TotalPts >= 14 || IsBalanced()) {
        StopperShowingRebid(m);
    } else if (RankAt(CurSuit, 1) >= kQueen && m.MinorLen() >= 4 && AdjPts >= 16 && aces >= 2 && AceControlCueBid() != '0') {
        ControlCueBid(m);
    } else {
        m.Bid(m.AgreedStrain, '1');
    }
}

} // namespace kestrix
