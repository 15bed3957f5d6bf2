// The slam-bound side's next call: the bidder's own follow-up, the calls
// in competition, and two lists by the strength of the last-call suit.
#include "bidding/opener_rebid/slam_call_chooser.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/penalty_double_now.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

struct SlamCall {
    bool& Decided;
    bool& NoCall;
    WideChar& Strain;
    TCallRec OwnSecond{};
    i32 SecondSuit = -1;  // the second-bid suit's number
    TCallRec OppFirst{};
    TCallRec OwnLast{};
    WideChar Agreed = 'b';
    TCallRec OwnFirst{};
    i32 LosersX2 = 0;
    i32 LastSuit = 0;  // the suit of the side's last call, as the caller left CurSuit
};


// Two aces, or one with the king of trumps (and, where asked, not with
// clubs agreed).
bool AceOutside(const SlamCall& c, bool notClubs = false)
{
    const i32 aces = CountAces();
    return aces >= 2 || (aces == 1 && HasTrumpKing() && !(notClubs && c.Agreed == 'c'));
}

// Level one in the agreed strain; with no strain agreed there is nothing
// to sign off in, and no call is chosen.
void SignOff(SlamCall& c)
{
    if (c.Agreed == 'b') {
        c.NoCall = true;
        return;
    }
    Auction.NewLevel = '1';
    c.Strain = c.Agreed;
}

void CueWith(SlamCall& c, WideChar cue)
{
    if (cue == '0') {
        c.Strain = c.Agreed;
    } else {
        c.Strain = cue;
        MarkSideCueBid();
    }
}

void Cue(SlamCall& c, bool testDecided = true)
{
    if (testDecided && c.Decided) return;
    CueWith(c, AceControlCueBid());
}

void AskOrCue(SlamCall& c, bool testDecided = true)
{
    if (!AceAskUnsuitable())
        StartAceAsk(c.Decided, c.Strain);
    else
        Cue(c, testDecided);
}

void Ask(SlamCall& c) { StartAceAsk(c.Decided, c.Strain); }

void Double(SlamCall& c)
{
    // A double that could not be made chooses no call.
    if (!PenaltyDoubleNow()) c.NoCall = true;
}

void BiddersOwnFollowUp(SlamCall& c)
{
    if (RankAt(c.SecondSuit, 2) == kKing) {
        if (!AceAskUnsuitable()) {
            StartAceAsk(c.Decided, c.Strain);
        } else if (!c.Decided && CountAces() > 0) {
            const WideChar cue = AceControlCueBid();
            // An ace that gives no cue leaves nothing to bid.
            if (cue == '0') {
                c.NoCall = true;
            } else {
                c.Strain = cue;
                MarkSideCueBid();
            }
        } else {
            c.NoCall = true;
        }
    } else if (RankAt(c.SecondSuit, 1) == kAce) {
        Double(c);
    } else {
        c.NoCall = true;
    }
    AceCueBidder = BidLetter;
}

void InCompetition(SlamCall& c)
{
    const bool partners = Auction.Contract.By == PartnerLetter();
    if ((c.OppFirst.Level == '4' && c.OppFirst.Strain == 't') || c.OppFirst.Strain == c.OwnSecond.Strain) {
        Double(c);
    } else if (RankAt(c.SecondSuit, 2) == kKing ||
               (HandSuitLen(c.SecondSuit) == 6 && TotalPts >= 15 && c.LosersX2 <= 17)) {
        AskOrCue(c);
        AceCueBidder = BidLetter;
    } else if (!partners && ContractLevelChar() >= '5') {
        c.NoCall = true;
    } else if (RankAt(SideFirstBidSuit(), 1) == kAce) {
        Double(c);
    } else {
        SignOff(c);
        AceCueBidder = BidLetter;
    }
}

// ---- List A: the last-call suit's top is weak, or the hand has few losers.
bool OvercallersSuitOverPartnersGame(SlamCall& c)
{
    if (!(SideOvercaller() == PartnerLetter() && ContractLevelChar() == '4' && ContractStrain() < c.OwnFirst.Strain &&
          LongestSuitLen() >= 6 && c.OwnSecond.Level == '3' && c.OwnSecond.Strain < c.OwnLast.Strain &&
          SideFirstBidSuit() < kClubs && LenInSideFirstBidSuit() >= 2))
        return false;
    Auction.NewLevel = '1';
    c.Strain = c.OwnFirst.Strain;
    c.Decided = true;
    return true;
}

bool WeakShortHandSignsOff(SlamCall& c)
{
    if (!(!IsGameReached() && CountAces() <= 1 && HCP <= 8 && HasShortSuit() && IsMajorStrain(c.Agreed) &&
          (LongestSuit() != c.LastSuit || RankAt(c.LastSuit, 1) >= kQueen)))
        return false;
    c.Strain = c.Agreed;
    c.Decided = true;
    return true;
}

bool CueOverClubsWithDiamondAce(SlamCall& c)
{
    if (!(ContractLevelChar() <= '4' && CountAces() >= 2 && AdjPts >= 16 && HasShortSuit() && IsMajorStrain(c.Agreed) &&
          c.OwnLast.Strain == 'c' && RankAt(kDiamonds, 1) == kAce))
        return false;
    Cue(c);
    return true;
}

bool AskOverSplinterInCompetition(SlamCall& c)
{
    if (!(c.Agreed != 'b' && c.Agreed != ContractStrain() && PartnerSplintered() && c.OppFirst.Strain != ' ' &&
          (CountAces() >= 3 || RankIn(c.Agreed, 2) == kKing) && AdjPts >= 14 && !AceAskUnsuitable()))
        return false;
    Ask(c);
    return true;
}

bool SplinterAfterOwnTakeoutDouble(SlamCall& c)
{
    if (!(!IsGameReached() && c.Agreed != 'b' && c.Agreed != ContractStrain() && SideMadeTakeoutDbl() &&
          PartnerSplintered()))
        return false;
    if (AdjPts >= 12 && LenIn(c.Agreed) == 6 && !HasVoid() && AceOutside(c) && !AceAskUnsuitable()) {
        Ask(c);
    } else {
        Auction.NewLevel = IsMajorStrain(c.Agreed) ? '4' : '5';
        c.Strain = c.Agreed;
    }
    return true;
}

bool TrumpAceAloneSignsOff(SlamCall& c)
{
    if (!(ContractLevelChar() <= '4' && ContractStrain() != c.Agreed && CountAces() == 1 && RankIn(c.Agreed, 1) == kAce &&
          AdjPts < 19))
        return false;
    SignOff(c);
    return true;
}

bool StrongAskOverSplinter(SlamCall& c)
{
    if (!(ContractLevelChar() <= '4' && IsMajorStrain(c.Agreed) && AdjPts >= 19 && HCP >= 17 && PartnerSplintered() &&
          AceOutside(c) && !HasVoid()))
        return false;
    Ask(c);
    return true;
}

bool LongSuitAskWithFirstSuitSingleton(SlamCall& c)
{
    const WideChar single = SuitOfLength(1);
    if (!(ContractLevelChar() == '4' && IsMajorStrain(c.Agreed) && c.Agreed == c.OwnSecond.Strain && LongestSuitLen() >= 7 &&
          LongestSuitLen() + LongSuitQuality() >= 12 && AdjPts >= 18 && PartnerSplintered() && CountAces() >= 2 &&
          HasSingleton() && HandSuitLen(c.LastSuit) >= 2 && single == c.OwnFirst.Strain && single != c.Agreed &&
          RankIn(single, 1) != kAce && !AceAskUnsuitable()))
        return false;
    Ask(c);
    return true;
}

bool QuietSplinterAsk(SlamCall& c)
{
    if (!(c.OppFirst.By == ' ' && IsMajorStrain(c.Agreed) && AdjPts >= 15 && PartnerSplintered() && AceOutside(c) &&
          HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 18) && !AceAskUnsuitable()))
        return false;
    Ask(c);
    return true;
}

bool SingletonAceInFirstSuitAsks(SlamCall& c)
{
    const WideChar single = SuitOfLength(1);
    if (!(c.Agreed != 'b' && c.Agreed != ContractStrain() && PartnerSplintered() && c.OppFirst.By == ' ' &&
          (CountAces() >= 3 || RankIn(c.Agreed, 1) == kAce) && AdjPts >= 19 && HasSingleton() &&
          single == c.OwnFirst.Strain && RankIn(single, 1) == kAce && !AceAskUnsuitable()))
        return false;
    Ask(c);
    return true;
}

bool CueWithControls(SlamCall& c)
{
    const i32 aces = CountAces();
    if (!(ContractLevelChar() <= '4' && ((aces >= 1 && AdjPts >= 16) || HasVoid()) &&
          !(aces == 1 && AdjPts < 15 && CountKings() <= 1 && CountQueens() <= 1)))
        return false;
    Cue(c);
    c.Decided = true;
    return true;
}

bool TwoAceAskOverSplinter(SlamCall& c)
{
    if (!(ContractLevelChar() <= '4' && IsMajorStrain(c.Agreed) && AdjPts >= 15 && HCP >= 12 && PartnerSplintered() &&
          CountAces() == 2 && !HasVoid()))
        return false;
    Ask(c);
    return true;
}

bool AskWhenTheySplinteredSuitIsTheirs(SlamCall& c)
{
    if (!(c.OppFirst.By != ' ' && SplinterBid.Strain == c.OppFirst.Strain && IsMajorStrain(c.Agreed) && AdjPts >= 13 &&
          PartnerSplintered() && CountAces() >= 2 && HasSingleton() && !AceAskUnsuitable()))
        return false;
    Ask(c);
    return true;
}

bool CueBelowGame(SlamCall& c)
{
    if (!(c.Agreed != 'b' && c.OppFirst.By == ' ' && CountAces() >= 2 && PartnerSplintered() &&
          c.OwnSecond.Level == '1' && AdjPts >= 12))
        return false;
    if (ContractLevelChar() >= '4') {
        if (ContractLevelChar() != '4') return false;
        // The cue is looked up once: the lookup marks the suit it finds.
        const WideChar cue = AceControlCueBid();
        if (!(c.Agreed > cue)) return false;
        if (!c.Decided) CueWith(c, cue);
    } else {
        Cue(c);
    }
    c.Decided = true;
    return true;
}

void ListA(SlamCall& c)
{
    c.Strain = 'b';
    using Rule = RuleOf<SlamCall>;
    static constexpr Rule kRules[] = {
        OvercallersSuitOverPartnersGame, WeakShortHandSignsOff,       CueOverClubsWithDiamondAce,
        AskOverSplinterInCompetition,    SplinterAfterOwnTakeoutDouble, TrumpAceAloneSignsOff,
        StrongAskOverSplinter,           LongSuitAskWithFirstSuitSingleton, QuietSplinterAsk,
        SingletonAceInFirstSuitAsks,     CueWithControls,             TwoAceAskOverSplinter,
        AskWhenTheySplinteredSuitIsTheirs, CueBelowGame,
    };
    for (Rule rule : kRules)
        if (!c.Decided && rule(c)) break;
    if (!c.Decided && c.Strain == 'b') {
        if (ContractLevelChar() <= '5')
            SignOff(c);
        else
            c.NoCall = true;
    }
}

// ---- List B.
bool AfterPartnersSplinterInOwnSecondSuit(const SlamCall& c)
{
    return PartnerSplintered() && c.Agreed != c.OwnFirst.Strain && c.Agreed == c.OwnSecond.Strain &&
           c.OwnFirst.By == PartnerLetter() && c.OppFirst.By == ' ';
}

bool AfterPartnersSplinterInFirstSuit(const SlamCall& c)
{
    return PartnerSplintered() && c.Agreed == c.OwnFirst.Strain && c.OwnFirst.Strain == c.OwnSecond.Strain &&
           c.OwnFirst.By == PartnerLetter();
}

void ListB(SlamCall& c)
{
    const i32 aces = CountAces();
    const bool ownSecondLine = AfterPartnersSplinterInOwnSecondSuit(c);
    const bool firstSuitLine = AfterPartnersSplinterInFirstSuit(c);
    const bool agreedSecond = c.Agreed != c.OwnFirst.Strain && c.Agreed == c.OwnSecond.Strain;
    if (c.OppFirst.Strain == ' ' && c.Agreed != 'b' && c.OwnFirst.Strain != c.OwnSecond.Strain && AdjPts >= 20 &&
        AceOutside(c)) {
        AskOrCue(c);
    } else if (SideTwoOverOne() && ContractLevelChar() <= '3' && HandSuitLen(c.SecondSuit) <= 4 && HCP < 15 && IsBalanced()) {
        Auction.NewLevel = '1';
        c.Strain = 't';
    } else if (PartnerSplintered() && LenInSideFirstBidSuit() == (c.OwnFirst.Strain == 'c' ? 5 : 4) &&
               c.Agreed > c.OwnFirst.Strain) {
        Auction.NewLevel = '1';
        c.Strain = c.OwnFirst.Strain;
    } else if (PartnerSplintered() && agreedSecond &&
               (AdjPts >= 19 ||
                (AdjPts >= 17 && AdjPts <= 18 &&
                 (HasVoid() || (HasSingleton() && !HasSingletonKQJ()) || (HCP >= 18 && aces == 2)))) &&
               (aces >= 2 || (c.Agreed > 'c' && aces == 1 && HasTrumpKing()))) {
        AskOrCue(c, false);
    } else if (firstSuitLine && c.OppFirst.By == ' ' && AdjPts >= 16 && AceOutside(c, true) && ContractLevelChar() <= '4') {
        Ask(c);
    } else if (firstSuitLine && c.OppFirst.By != ' ' && RankIn(c.Agreed, 2) >= kJack && HasSingleton() &&
               (AdjPts >= 18 || (AdjPts >= 15 && AdjPts <= 17 && !HasSingletonKQJ())) && AceOutside(c, true) &&
               !AceAskUnsuitable()) {
        Ask(c);
    } else if (ownSecondLine && HCP >= 13 && CountKings() >= 3 && CountQueens() >= 2 && !AceAskUnsuitable()) {
        Ask(c);
    } else if (ownSecondLine && AdjPts >= 16 && AceOutside(c, true) && !AceAskUnsuitable()) {
        Ask(c);
    } else if (ownSecondLine && AdjPts >= 16 && c.Agreed >= 'd' && aces >= 2 && HasTrumpKing() && ContractLevelChar() <= '4') {
        Cue(c, false);
    } else if (PartnerSplintered() && HandSuitLen(c.SecondSuit) >= 5 && agreedSecond && c.OppFirst.By != ' ' &&
               c.OwnFirst.By == PartnerLetter() && AdjPts >= 6 && c.Agreed >= 'd' && aces == 0 && ContractLevelChar() <= '4' &&
               HasShortSuit() && AceControlCueBid() == '0') {
        c.Strain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
        MarkSideCueBid();
    } else if (ownSecondLine && AdjPts >= 14 && IsMajorStrain(c.Agreed) && HasSingleton() &&
               SuitOfLength(1) == c.OwnFirst.Strain && !AceAskUnsuitable()) {
        Ask(c);
    } else {
        SignOff(c);
    }
}

} // namespace

void ChooseSlamCall(bool& decided, bool& noSlamCall, WideChar& strain)
{
    SlamCall c{decided, noSlamCall, strain};
    SideSecondBid(c.OwnSecond);
    c.SecondSuit = LetterToSuit(c.OwnSecond.Strain);
    OppFirstBid(c.OppFirst);
    SideLastCall(c.OwnLast);
    c.Agreed = SideAgreedSuit();
    SideFirstBid(c.OwnFirst);
    c.NoCall = false;
    c.LosersX2 = LosingTricksX2();
    c.LastSuit = CurSuit;

    const WideChar partner = PartnerLetter();
    if (c.OwnLast.By == BidLetter) {
        BiddersOwnFollowUp(c);
    } else if ((c.OppFirst.Strain != ' ' && Auction.Contract.By != partner) ||
               (LastDoubler != '0' && LastDoubler != partner)) {
        InCompetition(c);
    } else if (OppTwoOverOne() && !IsGameReached()) {
        SignOff(c);
    } else if (OppTwoOverOne()) {
        c.NoCall = true;
    } else {
        const bool weakTop = (RankAt(c.LastSuit, 1) == kAce && RankAt(c.LastSuit, 2) < kJack) ||
                             RankAt(c.LastSuit, 1) < kJack;
        if ((weakTop && c.LosersX2 <= 19) || (c.LosersX2 <= 21 && HandSuitLen(c.SecondSuit) == 6))
            ListA(c);
        else
            ListB(c);
    }
    decided = true;
}

} // namespace kestrix
