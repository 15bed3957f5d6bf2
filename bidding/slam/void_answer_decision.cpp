// The asker's call after partner showed a void in answer to 4NT (a
// six-level suit bid or 5NT): the grand slam by the aces and kings held, a
// long suit of its own, or the sign-off, pass or hand-back of the fallback.
#include "bidding/common/reads.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/strain_length.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/trump_fit.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix {

namespace {

// What the void-answer rules read, taken once at entry.
struct VoidAnswer {
    bool& Done;
    bool& PassNow;
    WideChar& Strain;
    TCallRec L{};   // partner's answer, the side's last call
    WideChar A;     // the agreed strain, 'b' none
    TCallRec F{};   // the side's first bid
    i32 P = 0;      // the suit of partner's last call (0 or -1 for none)
    i32 Aces = 0;
    i32 Kings = 0;
    bool Fit = false;  // the trump queen or a nine-card fit

    bool FiveNotrump() const { return CallIs(L, '5', 't'); }
    bool SixClubs() const { return CallIs(L, '6', 'c'); }
    bool AgreedSet() const { return IsSuitStrain(A); }
    // No king first or second in partner's suit; nothing to waste when
    // partner's answer named no suit (5NT).
    bool NoKingInP() const { return !KingFirstOrSecond(P); }

    // Seven of the agreed strain, ending the sequence. A grand slam needs a
    // strain to play in: without an agreed one the rule does not fire.
    bool BidSeven()
    {
        if (!AgreedSet()) return false;
        Auction.NewLevel = '7';
        Strain = A;
        CloseSlamConv(Done);
        return true;
    }
};

// A singleton in a suit other than the one partner's answer named.
bool SingletonOutside(WideChar answerStrain)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && SuitToLetter(s) != answerStrain) return true;
    return false;
}

bool OneAceRules(VoidAnswer& v)
{
    if (v.L.Strain == 't' && v.Kings >= 2 && HasSingleton() && HasTrumpKing() && v.Fit && v.BidSeven())
        return true;

    const bool firstBidAllows = IsMinorStrain(v.F.Strain) ||
                                (IsMajorStrain(v.F.Strain) && (v.A != v.F.Strain || LongestSuitLen() >= 8)) ||
                                IsConvOn("ACOLF");
    if (v.AgreedSet() && v.L.Strain == v.A && firstBidAllows && LongestSuit() == LetterToSuit(v.A) &&
        LongestSuitLen() >= 7 && v.Kings >= 2 && HasSingleton() && HasTrumpKing() && v.BidSeven())
        return true;

    const i32 ls = LongestSuit();
    if (v.FiveNotrump() && BlackwoodAsker == BidLetter && HasSingleton() && LongestSuitLen() >= 6 &&
        LongSuitScore(LongestSuitLen()) > 10 && HandRank(ls, 5) == kTen && SuitToLetter(ls) != v.A &&
        SideOpenedWeakTwo() && TotalPts >= 15) {
        Auction.NewLevel = '6';
        v.Strain = SuitToLetter(ls);
        CloseSlamConv(v.Done);
        return true;
    }

    const TCallRec second = SideSecondBidNow();
    if (v.AgreedSet() && v.F.Strain == v.A && SideJumpBid() && v.FiveNotrump() && SideTwoOverOne() &&
        ForcingNotrumpOn() && v.Kings >= 3 && TopRankOfStrain(second.Strain) == kAce &&
        TopRankOfStrain(v.A) == kKing && v.BidSeven())
        return true;

    VoidAnswerFallback(v.Done, v.PassNow, v.Strain);
    return true;
}

bool ThreeOrFourAceRules(VoidAnswer& v)
{
    const i32 round = SideRound();
    if (v.Kings >= 3 && v.F.Strain != 't' && IsSuitStrain(v.F.Strain) && MadeByPartner(v.F) &&
        (round == 3 || v.AgreedSet()) && SingletonOutside(v.L.Strain)) {
        if (round == 3) {
            SetSideAgreedSuit(v.F.Strain);
            v.A = v.F.Strain;
        }
        if ((CardOfStrain(v.F.Strain, 2) == kKing || (HasTrumpKing() && HasTrumpQueen())) && v.BidSeven())
            return true;
        VoidAnswerFallback(v.Done, v.PassNow, v.Strain);
        return true;
    }

    // "A singleton with the void not in L's strain" is read as a singleton
    // outside the suit partner's answer named, as in the rule above: the
    // short suit does not face partner's void.
    if ((v.Kings == 4 ||
         (v.Kings == 3 && v.Fit && (v.NoKingInP() || SingletonOutside(v.L.Strain)))) &&
        v.BidSeven())
        return true;

    if (v.Aces == 4 && v.AgreedSet() && SideTwoOverOne() && MadeByBidder(v.F) && v.BidSeven()) return true;

    if (v.AgreedSet() && SideTwoOverOne() && ForcingNotrumpOn() && MadeByPartner(v.F) && SideJumpBid() &&
        AdjPts >= 22 && HasSingleton() && IsSuit(v.P) && HandRank(v.P, 1) == kAce && v.BidSeven())
        return true;

    VoidAnswerFallback(v.Done, v.PassNow, v.Strain);
    return true;
}

bool TwoAceRules(VoidAnswer& v)
{
    const bool kingsForSeven = v.Kings == 4 || (v.Kings == 3 && HasSingleton());
    if (v.L.Strain == 't' && v.Fit && kingsForSeven && v.BidSeven()) return true;

    const bool rkc = IsConvOn("RKCF");
    if (MadeByPartner(v.F) && HCP >= 20 && v.SixClubs() && v.Fit && !HasTrumpKing() &&
        (v.Kings >= 3 || (v.Kings >= 2 && v.NoKingInP())) && rkc && v.BidSeven())
        return true;

    if (v.FiveNotrump() && rkc && KeyQueenShower == PartnerLetter() && kingsForSeven && v.BidSeven()) return true;

    if (v.AgreedSet() && v.L.Strain == v.A && SideTwoOverOne() && v.SixClubs() && rkc && PartnerSplintered()) {
        Auction.NewLevel = '1';
        v.Strain = v.A;
        CloseSlamConv(v.Done);
        return true;
    }

    VoidAnswerFallback(v.Done, v.PassNow, v.Strain);
    return true;
}

} // namespace

void DecideAfterVoidAnswer(bool& done, bool& passNow, WideChar& strain)
{
    passNow = false;
    VoidAnswer v{done, passNow, strain, SideLastCallNow(), SideAgreedSuit()};
    SideFirstBid(v.F);
    v.P = PartnerLastCallSuit();
    v.Aces = CountAces();
    v.Kings = CountKings();
    v.Fit = HasTrumpQueen() || HasTrumpFit(9);

    switch (v.Aces) {
    case 1: OneAceRules(v); return;
    case 2: TwoAceRules(v); return;
    case 3:
    case 4: ThreeOrFourAceRules(v); return;
    default: VoidAnswerFallback(done, passNow, strain); return;
    }
}

void VoidAnswerFallback(bool& done, bool& passNow, WideChar& strain)
{
    const TCallRec last = SideLastCallNow();
    TCallRec first, second, fourth;
    SideFirstBid(first);
    SideSecondBid(second);
    SideFourthBid(fourth);
    const WideChar agreed = SideAgreedSuit();
    const bool agreedSet = IsSuitStrain(agreed);
    const i32 s = LongestSuit();
    const WideChar sLetter = IsSuit(s) ? SuitToLetter(s) : 't';
    const i32 n = LongestSuitLen();
    const i32 score = LongSuitScore(n);
    const WideChar p = PartnerLastCallStrain();

    // The strong two opened by this seat whose second bid outlasted the
    // fourth: notrump with a balanced hand, or the second bid's strain for
    // the caller's own rules.
    const bool ownStrongTwo = agreedSet && MadeByBidder(first) && SideFirstBidStrongTwo() && !SideStrongTwoAuction();
    const bool secondLonger = second.Strain != fourth.Strain && StrainLength(second.Strain, 0) > StrainLength(fourth.Strain, 0);
    if (ownStrongTwo && n == 5 && second.Strain == 'c' && secondLonger && IsBalanced()) {
        Auction.NewLevel = '1';
        strain = 't';
        CloseSlamConv(done);
        return;
    }
    if (ownStrongTwo && secondLonger) {
        strain = second.Strain;
        Auction.NewLevel = '1';
        return;
    }

    // Partner's six in the agreed strain stands. Read as its own case: the
    // cheapest sign-off over it would be a grand slam.
    if ((agreedSet && last.Strain == agreed) ||
        (!agreedSet && sLetter == last.Strain && SideRound() == 3 && CountAces() <= 1)) {
        passNow = true;
        return;
    }

    if (agreedSet && BlackwoodAsker == BidLetter && IsSuit(s) && sLetter != agreed &&
        (score > 11 || (n >= 7 && sLetter != p && score > 9 && HandRank(s, 3) >= kTen))) {
        strain = sLetter;
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(sLetter);
        done = true;
        return;
    }

    if (n >= 6 && score > 9 && sLetter == last.Strain && IsSuitStrain(agreed) && sLetter < agreed &&
        (LevelOf(first) < 4 || PreemptBidder != PartnerLetter() || n >= 8)) {
        passNow = true;
        return;
    }

    if (!agreedSet) {
        if (n >= 7 && score > 9) {
            Auction.NewLevel = '1';
            strain = sLetter;
            done = true;
        }
        return;
    }
    Auction.NewLevel = '1';
    strain = agreed;
    CloseSlamConv(done);
}

} // namespace kestrix
