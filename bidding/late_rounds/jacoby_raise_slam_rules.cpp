// The opener's next call in a slam-going auction after partner's Jacoby
// 2NT raise of the opened major: a sign-off, six, a control cue bid, an ace
// ask, or the answer to partner's Gerber or Blackwood. The routine chooses
// only; the caller bids bidStrain unless passWanted is set.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/slam/entries.h"
#include "core/cue_bids.h"

namespace kestrix {

namespace {

struct JacobyFrame {
    JacobyFrame(bool& decided, bool& passWanted, WideChar& bidStrain)
        : Decided(decided), PassWanted(passWanted), BidStrain(bidStrain)
    {
    }

    bool& Decided;
    bool& PassWanted;
    WideChar& BidStrain;

    // Read once at entry, in this order; the suit cursor stays on the suit
    // of partner's last call.
    TCallRec OwnLastCall{};
    i32 LastCallSuitLen = -1;
    WideChar AgreedSuit = 'b';
    TCallRec OwnThirdBid{};

    WideChar Last() const { return OwnLastCall.Strain; }
    i32 AgreedNum() const { return LetterToSuit(AgreedSuit); }

    bool Bid(WideChar strain)
    {
        BidStrain = strain;
        Decided = true;
        return true;
    }
    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return Bid(strain);
    }
    bool Ask()
    {
        StartAceAsk(Decided, BidStrain);
        return true;
    }
    // An ace cue bid with the side's cue mark; the agreed strain when there
    // is no ace to cue.
    bool CueOrAgreed()
    {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') return Bid(AgreedSuit);
        MarkSideCueBid();
        return Bid(cue);
    }
};

using Rule = RuleOf<JacobyFrame>;

bool ContractBelowFour() { return ContractLevelChar() < '4'; }
bool TrumpHonour() { return HasTrumpKing() || HasTrumpQueen(); }
i32 CursorRank(i32 slot) { return RankAt(CurSuit, slot); }
// Our third bid at the three level, in a strain other than `strain`.
bool ThirdBidAtThreeOutside(const JacobyFrame& f, WideChar strain)
{
    return f.OwnThirdBid.Level == '3' && f.OwnThirdBid.Strain != strain;
}

// ---- After the side's cue bids: every rule decides.

bool SixWithKingDoubleton(JacobyFrame& f)
{
    if (!TrumpHonour()) return false;
    const i32 suit = MissingAceDoubleton();
    if (suit == 0 || RankAt(suit, 1) != kKing) return false;
    return f.BidAt('6', f.AgreedSuit);
}

bool SignOffWithLowDoubleton(JacobyFrame& f)
{
    if (!TrumpHonour()) return false;
    const i32 suit = MissingAceDoubleton();
    if (suit == 0 || RankAt(suit, 1) >= kKing) return false;
    return f.BidAt('1', f.AgreedSuit);
}

bool AskWithSmallSingleton(JacobyFrame& f)
{
    const i32 aces = CountAces();
    if (AdjPts < 19 || !(aces >= 2 || (aces == 1 && KingFirstOrSecond(f.AgreedNum())))) return false;
    if (!HasSingletonNotHonour() || AceAskUnsuitable()) return false;
    return f.Ask();
}

bool AskWithKingsAndKingInPartnersSuit(JacobyFrame& f)
{
    if (AdjPts < 18 || CountAces() < 1 || f.LastCallSuitLen > 2 || CursorRank(1) != kKing) return false;
    if (CountKings() < 3 || HasSingleton() || AceAskUnsuitable()) return false;
    return f.Ask();
}

// The first void's suit is not yet cue-bid; failing a void, the first
// singleton's.
bool UncuedShortness()
{
    const WideChar firstVoid = SuitOfLength(0);
    if (firstVoid != 'b' && IsSuitUncued(firstVoid)) return true;
    const WideChar firstSingleton = SuitOfLength(1);
    return firstSingleton != 'b' && IsSuitUncued(firstSingleton);
}

bool SixWithoutAcesOverFiveLevelCue(JacobyFrame& f)
{
    if (AdjPts < 17 || CountAces() != 0 || f.OwnLastCall.Level != '5' || f.Last() >= f.OwnThirdBid.Strain) return false;
    if (f.AgreedSuit <= f.OwnThirdBid.Strain || !UncuedShortness()) return false;
    return f.BidAt('6', f.AgreedSuit);
}

// The next cue bid, or the agreed strain: a search that finds nothing
// ('0') is never bid.
bool NextCueOrAgreed(JacobyFrame& f)
{
    if (ChooseCueBid(false, false) == '0') return f.Bid(f.AgreedSuit);
    const WideChar cue = ChooseCueBid(true, true);
    return f.Bid(cue == '0' ? f.AgreedSuit : cue);
}

constexpr Rule kAfterCueBids[] = {SixWithKingDoubleton,    SignOffWithLowDoubleton,        AskWithSmallSingleton,
                                  AskWithKingsAndKingInPartnersSuit, SixWithoutAcesOverFiveLevelCue, NextCueOrAgreed};

// ---- Before any cue bid.

bool LongestHeadedAKQ() { return RankAt(LongestSuit(), 1) == kAce && RankAt(LongestSuit(), 2) == kKing && RankAt(LongestSuit(), 3) == kQueen; }

bool AskWithSolidSideSuit(JacobyFrame& f)
{
    if (f.AgreedSuit == 'b' || !ContractBelowFour() || f.Last() != f.AgreedSuit || AdjPts < 18) return false;
    if (!ThirdBidAtThreeOutside(f, f.AgreedSuit) || !HasSingleton() || LongestSuitLen() < 5 || !LongestHeadedAKQ())
        return false;
    if (HasSingletonKQJ() || AceAskUnsuitable()) return false;
    return f.Ask();
}

bool CueOverThreeLevelRaise(JacobyFrame& f)
{
    if (f.Last() == 't' || !ContractBelowFour() || f.Last() != f.AgreedSuit || !ThirdBidAtThreeOutside(f, f.AgreedSuit))
        return false;
    if (AdjPts < 16 || !ContractAt('3') || !(CountAces() >= 1 || HasVoid())) return false;
    return f.CueOrAgreed();
}

bool AskWithSlamValues(JacobyFrame& f)
{
    if (f.Last() == 't') return false;
    const bool testAApplies = ContractBelowFour() || (ContractAt('4') && !IsConvOn("GerberF"));
    const bool testA = testAApplies &&
                       (AdjPts >= 20 || (f.Last() == f.AgreedSuit && f.OwnThirdBid.Strain == f.AgreedSuit &&
                                         f.OwnThirdBid.Level == '3' && f.LastCallSuitLen >= 6));
    const bool testB = !testA && AdjPts >= 14 && f.Last() == f.AgreedSuit && ThirdBidAtThreeOutside(f, f.AgreedSuit) &&
                       ContractAt('3') && f.LastCallSuitLen >= 5;
    if (!(testA || testB) || AceAskUnsuitable()) return false;
    return f.Ask();
}

bool GerberAnswer(JacobyFrame& f)
{
    GerberReply(f.BidStrain);
    f.Decided = true;
    return true;
}

bool AnswerGerberAfterNotrump(JacobyFrame& f)
{
    if (!CallIs(f.OwnLastCall, '4', 'c') || !IsConvOn("GerberF") || f.OwnThirdBid.Strain != 't') return false;
    return GerberAnswer(f);
}

bool AnswerBlackwood(JacobyFrame& f)
{
    if (!CallIs(f.OwnLastCall, '4', 't') || !IsConvOn("BlackWoodF") || f.OwnThirdBid.Strain == 't') return false;
    BlackwoodReply(f.BidStrain);
    f.Decided = true;
    return true;
}

bool AgreedOverThreeLevelRaise(JacobyFrame& f)
{
    if (f.OwnLastCall.Level != '3' || f.Last() != f.AgreedSuit) return false;
    return f.Bid(f.AgreedSuit);
}

bool AnswerGerber(JacobyFrame& f)
{
    if (!CallIs(f.OwnLastCall, '4', 'c') || !IsConvOn("GerberF")) return false;
    return GerberAnswer(f);
}

// Partner's four of the agreed suit over our three-level call.
bool FourLevelRaise(const JacobyFrame& f)
{
    return f.OwnLastCall.Level == '4' && f.Last() == f.AgreedSuit && f.OwnThirdBid.Level == '3' &&
           f.OwnThirdBid.Strain != 't';
}

bool AskOverFourWithTwentyPoints(JacobyFrame& f)
{
    if (!FourLevelRaise(f) || AdjPts < 20 || !AcesForSlamWithTrumpKing()) return false;
    return f.Ask();
}

bool AskOverFourWithKingSecond(JacobyFrame& f)
{
    if (!FourLevelRaise(f) || AdjPts < 18 || CountAces() < 2 || CursorRank(2) != kKing || f.LastCallSuitLen < 6) return false;
    if (!HasSingletonNotHonour()) return false;
    return f.Ask();
}

bool AskOverFourWithKingAndSingleton(JacobyFrame& f)
{
    if (!FourLevelRaise(f) || AdjPts < 19 || CountAces() < 1 || !KingFirstOrSecond(CurSuit)) return false;
    if (!(f.LastCallSuitLen >= 6 || CursorRank(3) >= kJack) || !HasSingleton()) return false;
    return f.Ask();
}

bool CueMinorAceOverFour(JacobyFrame& f)
{
    if (!FourLevelRaise(f) || AdjPts < 19 || CountAces() < 2 || f.LastCallSuitLen < 5) return false;
    if (!HoldsAce(kClubs) && !HoldsAce(kDiamonds)) return false;
    return f.CueOrAgreed();
}

// Partner's suit call ends it with a pass; after partner's notrump nothing is
// decided.
bool PassOverPartnersSuit(JacobyFrame& f)
{
    if (f.Last() != 't') f.PassWanted = true;
    return true;
}

constexpr Rule kBeforeCueBids[] = {AskWithSolidSideSuit,        CueOverThreeLevelRaise,      AskWithSlamValues,
                                   AnswerGerberAfterNotrump,    AnswerBlackwood,             AgreedOverThreeLevelRaise,
                                   AnswerGerber,                AskOverFourWithTwentyPoints, AskOverFourWithKingSecond,
                                   AskOverFourWithKingAndSingleton, CueMinorAceOverFour,     PassOverPartnersSuit};

// The pairs of aces held and partner's last strain that leave one ace
// unaccounted for, tried from the top.
struct MissingAceRow {
    i32 Missing;
    i32 AceA, AceB;
    WideChar LastStrain;
};

constexpr MissingAceRow kMissingAceRows[] = {
    {kClubs, kSpades, kHearts, 'd'},      {kClubs, kSpades, kDiamonds, 'h'},    {kClubs, kHearts, kDiamonds, 's'},
    {kDiamonds, kSpades, kHearts, 'c'},   {kDiamonds, kSpades, kClubs, 'h'},    {kDiamonds, kClubs, kHearts, 's'},
    {kHearts, kSpades, kDiamonds, 'c'},   {kHearts, kSpades, kClubs, 'd'},      {kHearts, kClubs, kDiamonds, 's'},
    {kSpades, kHearts, kDiamonds, 'c'},   {kSpades, kHearts, kClubs, 'd'},      {kSpades, kClubs, kDiamonds, 'h'},
};

void LoadJacobyFrame(JacobyFrame& f)
{
    SideLastCall(f.OwnLastCall);
    LenInSideLastCallSuit(f.LastCallSuitLen);
    f.AgreedSuit = SideAgreedSuit();
    SideThirdBid(f.OwnThirdBid);
}

} // namespace

i32 MissingAceDoubleton()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    const WideChar s = last.Strain;
    if (CountAces() < 2 || IsSuitUncued(s)) return 0;
    for (const MissingAceRow& row : kMissingAceRows) {
        if (!HoldsAce(row.AceA) || !HoldsAce(row.AceB) || row.LastStrain != s) continue;
        return LengthOf(row.Missing) == 2 ? row.Missing : 0;
    }
    return 0;
}

void JacobyRaiseSlamRules(bool& decided, bool& passWanted, WideChar& bidStrain)
{
    JacobyFrame f(decided, passWanted, bidStrain);
    LoadJacobyFrame(f);
    if (SideCueBid()) {
        for (Rule rule : kAfterCueBids)
            if (rule(f)) return;
        return;
    }
    for (Rule rule : kBeforeCueBids)
        if (rule(f)) return;
}

} // namespace kestrix
