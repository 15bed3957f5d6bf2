#include "bidding/common/auction_suits.h"

#include "core/conventions.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "core/prefs.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

i32 SuitNum(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return IsSuit(s) ? s : 0;
}

bool HasBy(const TCallRec& c) { return !(c.By == ' ' || c.By == 0); }

// A four-level second bid that the enemy card does not make an ace ask of.
bool UnexplainedFourLevelBid(const TCallRec& osb)
{
    return osb.Level == '4' && !(IsEnemyConvOn("BlackWoodF") && osb.Strain != 't') &&
           !(IsEnemyConvOn("GerberF") && osb.Strain != 'c');
}

// A splinter on record by an opponent, and the opponents have cue-bid.
bool OppSplinterWithCueBid()
{
    const WideChar b = SplinterBid.Bidder;
    const bool byOpponent = IsSeat(BidSeat) && !LetterIsNone(b) && b != BidLetter && b != SeatToLetter(PartnerOf(BidSeat));
    return byOpponent && OppCueBid();
}

struct OppCalls {
    TCallRec fb, ofb, osb, third, fifth, r3, r4;
    bool w = false;          // the opponents play weak twos
    bool twoLevel = false;   // their first bid counts as a two-level opening
    bool f = false;          // their 2C - 2NT Stayman auction answered 3D
    bool staymanAnswerIsR3 = false;
};

OppCalls ReadCalls()
{
    OppCalls a;
    SideFirstBid(a.fb);
    OppFirstBid(a.ofb);
    OppSecondBid(a.osb);
    OppThirdBid(a.third);
    OppFifthBid(a.fifth);
    a.w = IsEnemyConvOn("TwoWeakBidF");
    a.twoLevel = a.ofb.Level == '2' && (a.ofb.Strain != 'c' || a.w);
    return a;
}

// Their third call, or the call that stands for it.
void TakeThirdCall(OppCalls& a)
{
    a.r3 = a.third;
    const bool staymanAfterNT = CallIs(a.ofb, '1', 't') && CallIs(a.osb, '2', 'c') && OppUsedStayman();
    if (staymanAfterNT) {
        if (a.third.Strain < 'h') a.r3 = a.fifth;
        else a.staymanAnswerIsR3 = true;
    }
    if (UnexplainedFourLevelBid(a.osb)) a.r3 = kEmptyCall;
}

// Their fourth call, or the call that stands for it.
void TakeFourthCall(OppCalls& a)
{
    if (CallIs(a.ofb, '2', 'c') && a.r3.Strain == 't' && a.w && SideOvercaller() == ' ' && OppUsedStayman()) {
        a.r3 = a.fifth;
        AuctionSuit1 = SuitNum(Auction.Contract.Strain);
        a.f = CallIs(a.r3, '3', 'd');
        SideFourthBid(a.r4);
        return;
    }
    const bool minorRaiseAsk = a.osb.Level == '2' && a.osb.Strain == a.ofb.Strain && IsMinorStrain(a.ofb.Strain) &&
                               IsEnemyConvOn("BlackWoodF") && IsEnemyConvOn("VelInvMinorR") &&
                               CallIs(a.r3, '4', a.ofb.Strain) && BlackwoodAsker == a.ofb.By;
    TCallRec fourth;
    OppFourthBid(fourth);
    const bool fourthSuit = HasBy(fourth) && fourth.By == FourthSuitBidder;
    if (minorRaiseAsk || UnexplainedFourLevelBid(a.osb) || CallIs(a.r3, '4', 't') || fourthSuit) a.r4 = kEmptyCall;
    else a.r4 = fourth;
}

// A grand slam force answered below the contract names no suit.
void DropForcedAnswer(OppCalls& a)
{
    if (Prefs.Advanced && !LetterIsNone(GrandSlamForceBidder) && Auction.Contract.Strain != a.r3.Strain &&
        GrandSlamForceBidder != a.r3.By && a.osb.Level == '5')
        a.r3.Strain = ' ';
}

bool FourDifferentSuits(const OppCalls& a)
{
    const WideChar s[4] = {a.ofb.Strain, a.osb.Strain, a.r3.Strain, a.r4.Strain};
    for (int i = 0; i < 4; ++i) {
        if (!IsSuitStrain(s[i])) return false;
        for (int j = 0; j < i; ++j)
            if (s[i] == s[j]) return false;
    }
    return true;
}

} // namespace

void CollectOppBidSuits()
{
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    OppCalls a = ReadCalls();
    TakeThirdCall(a);
    TakeFourthCall(a);
    DropForcedAnswer(a);
    const WideChar fbs = a.fb.Strain;
    const WideChar cs = Auction.Contract.Strain;
    const bool openedTwoClubs = CallIs(a.ofb, '2', 'c');

    // Their opening suit.
    const bool twoLevelOrOvercalledTwoClubs = a.twoLevel || (openedTwoClubs && OppOvercaller() != ' ');
    if (a.ofb.Strain != 't' && a.ofb.Strain != fbs && !twoLevelOrOvercalledTwoClubs) AuctionSuit1 = SuitNum(a.ofb.Strain);

    // Their second bid.
    const bool secondCounts = !a.twoLevel || (openedTwoClubs && a.w && a.osb.Strain != 'd');
    if (a.osb.By != DruryBidder && a.ofb.Strain != 't' && a.osb.Strain != fbs && secondCounts)
        AuctionSuit2 = SuitNum(a.osb.Strain);

    // Their third bid.
    const bool staymanByDoubledSide =
        AuctionSuit1 == 0 && AuctionSuit2 == 0 && OppUsedStayman() && a.ofb.Level == '1' && a.fb.By == 'D';
    if (IsSuitStrain(a.r3.Strain) && a.r3.Strain != fbs && !TransferDoneF && !a.f && !a.staymanAnswerIsR3 &&
        !staymanByDoubledSide)
        AuctionSuit3 = SuitNum(a.r3.Strain);

    // The contract's suit.
    if (!LetterIsNone(a.ofb.Strain) && cs != 't' && cs != fbs && !LetterIsNone(cs) && !a.twoLevel && !OppSplinterWithCueBid())
        AuctionSuit4 = SuitNum(cs);

    // A fourth bid after a repeated opening suit.
    if (a.ofb.Strain == a.r3.Strain && !LetterIsNone(a.r4.Strain) && a.r4.Strain != fbs && !a.twoLevel)
        AuctionSuit3 = SuitNum(a.r4.Strain);

    // After their 2C opening with weak twos.
    if (openedTwoClubs && a.w && LetterIsNone(FourthSuitBidder)) {
        if (IsSuitStrain(a.r4.Strain) && a.r4.Strain != fbs) AuctionSuit1 = SuitNum(a.r4.Strain);
        else if (a.r4.Strain == 't' && AuctionSuit1 == 0) AuctionSuit1 = SuitNum(cs);
    }

    // Their weak two, or their strong 2C answered above the two level.
    if (a.w) {
        const bool secondEmptyOrSame = !HasBy(a.osb) || a.osb.Strain == a.ofb.Strain;
        if (a.ofb.Level == '2' && a.ofb.Strain != 'c' && secondEmptyOrSame) AuctionSuit1 = SuitNum(a.ofb.Strain);
        else if (openedTwoClubs && a.osb.Level > '2' && LevelNum(a.osb.Level) != 0) AuctionSuit1 = kClubs;
    }

    // Four different suits.
    if (FourDifferentSuits(a) && HasBy(a.r4) && !OppSplinterWithCueBid()) AuctionSuit4 = SuitNum(a.r4.Strain);

    // Their transfer, or the fifth call of a weak-two auction.
    const bool ntOpening = (a.ofb.Level == '1' || a.ofb.Level == '2') && a.ofb.Strain == 't';
    if (ntOpening && TransferDoneF) {
        if (cs != 't') AuctionSuit3 = SuitNum(cs);
        const i32 shown = OppTransferSuit();
        AuctionSuit4 = IsSuit(shown) ? shown : 0;
    } else if (AuctionSuit2 == 0 && OppOpenedWeakTwo() && a.ofb.Strain == 'c' && a.r3.Strain != 't' &&
               a.r4.Strain != 't' && HasBy(a.r4) && cs != 't' && a.fifth.Strain != cs) {
        AuctionSuit2 = SuitNum(a.fifth.Strain);
    }
}

} // namespace kestrix
