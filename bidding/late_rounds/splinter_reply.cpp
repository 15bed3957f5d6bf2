// The answer to partner's splinter bid: a sign-off or slam in the agreed
// strain, a control-showing cue bid, an ace ask, 3NT, a penalty double or a
// pass. The routine chooses only: it writes the level into NewLevel where it
// names one and hands the strain back, or asks its caller for the pass; the
// doubles are made here. Every return leaves `decided` set.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/slam_calls.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/play_state.h"

namespace kestrix {

bool OtherMajorShortness()
{
    const WideChar second = SideSecondBidNow().Strain;
    const WideChar firstVoid = SuitOfLength(0);
    const WideChar firstSingleton = SuitOfLength(1);
    if (second == 's') return firstVoid == 'h' || firstSingleton == 'h' || firstSingleton == 's';
    if (second == 'h') return firstVoid == 's' || firstSingleton == 's';
    return false;
}

namespace {

struct SplinterFrame {
    SplinterFrame(bool& decided, bool& passF, WideChar& strain) : Decided(decided), PassF(passF), Strain(strain) {}

    bool& Decided;
    bool& PassF;
    WideChar& Strain;

    // Read once at entry.
    bool WastedHonourF = false;  // our honours sit in partner's short suit
    TCallRec OwnFirstBid{};
    TCallRec EnemyFirstBid{};
    TCallRec OwnLastCall{};
    i32 FirstSuitLen = 0;
    WideChar AgreedSuit = 'b';
    i32 LosersX2 = 0;

    // The ace-showing cue bid is asked for once per reply: asking marks the
    // suit it finds as cue-bid, and every rule that names it means that
    // one suit.
    bool CueAsked = false;
    WideChar CueLetter = '0';

    i32 FirstSuit() const { return LetterToSuit(OwnFirstBid.Strain); }
    bool AgreedMajor() const { return IsMajorStrain(AgreedSuit); }
    // An agreed strain other than none and clubs.
    bool AgreedAboveClubs() const { return AgreedSuit != 'b' && AgreedSuit != 'c'; }
    bool EnemyStrainBlank() const { return IsBlankLetter(EnemyFirstBid.Strain); }
    bool EnemyBidderBlank() const { return IsBlankLetter(EnemyFirstBid.By); }

    WideChar C()
    {
        if (!CueAsked) {
            CueLetter = AceControlCueBid();
            CueAsked = true;
        }
        return CueLetter;
    }

    bool Ask()
    {
        StartAceAsk(Decided, Strain);
        return true;
    }
    bool AgreedAt(WideChar level)
    {
        Auction.NewLevel = level;
        return AgreedKept();
    }
    bool AgreedKept()
    {
        Strain = AgreedSuit;
        return true;
    }
    // A cue bid of `cue`. No suit found ('0') is no cue bid: the strain says
    // so to the rule that reads it, and the side's cue-bid mark stays as it
    // was.
    bool Cue(WideChar cue)
    {
        Strain = cue;
        if (cue != '0') MarkSideCueBid();
        return true;
    }
    bool CueOrAgreed()
    {
        if (C() == '0') return AgreedKept();
        return Cue(C());
    }
    bool CueChoice()
    {
        if (C() == '0' || (C() == OwnLastCall.Strain && CountAces() == 1)) return AgreedKept();
        return Cue(C());
    }
    bool Pass()
    {
        PassF = true;
        return true;
    }
    // A double of a contract that is ours, or already doubled, would be no
    // legal call: such a rule does not fire and the next one decides.
    static bool DoubleCanStand() { return IsLegalCall(AuctionCalls, {BidLetter, 'D', 'b'}); }
    // The penalty double, made here with its bookkeeping; no strain goes
    // back, so the caller bids nothing more.
    bool PenaltyDouble()
    {
        bool made = false;
        MakePenaltyDouble(made);
        FinishCall();
        Strain = 'b';
        return true;
    }
};

using Rule = RuleOf<SplinterFrame>;

i32 Top(i32 suit) { return RankAt(suit, 1); }
i32 Second(i32 suit) { return RankAt(suit, 2); }
bool KingSecondInFirstSuit(const SplinterFrame& f) { return f.OwnFirstBid.Strain != 't' && Second(f.FirstSuit()) == kKing; }
// The first doubleton is headed by the jack or the queen.
bool JackOrQueenDoubleton()
{
    const i32 top = TopRankOfStrain(FirstDoubletonSuit());
    return top == kJack || top == kQueen;
}
// A balanced hand short of slam values with a soft doubleton.
bool SoftBalancedMinimum()
{
    return CountAces() < 3 && AdjPts < 20 && IsBalanced() && JackOrQueenDoubleton();
}

// ---- The seat made the side's last call itself.

bool AnswerAfterOwnCall(SplinterFrame& f)
{
    if (KingSecondInFirstSuit(f)) {
        if (!AceAskUnsuitable()) return f.Ask();
        if (CountAces() == 0) return f.AgreedKept();
        return f.CueOrAgreed();
    }
    if (Top(f.FirstSuit()) == kAce && SplinterFrame::DoubleCanStand()) return f.PenaltyDouble();
    return f.Pass();
}

// ---- Step A: the slam try of the competitive rules.

bool StepAChoice(SplinterFrame& f)
{
    if (!AceAskUnsuitable()) return f.Ask();
    if (ContractAt('5') && !PartnerHoldsContract() && f.AgreedSuit != 'b' && f.C() < ContractStrain()) {
        const bool slam = HCP >= 18 && SplinterBid.Strain == f.EnemyFirstBid.Strain && AdjPts >= 20 && CountAces() >= 3;
        if (slam) Auction.NewLevel = '6';
        CueBidAlert = false;
        return f.AgreedKept();
    }
    if (CountAces() == 0) return f.AgreedKept();
    return f.CueOrAgreed();
}

bool StepA(SplinterFrame& f)
{
    StepAChoice(f);
    AceCueBidder = BidLetter;
    return true;
}

// ---- The competitive rules: we are vulnerable, they are not, and they
// have bid or someone other than partner has doubled.

bool Competitive(const SplinterFrame& f)
{
    if (!IsSideVul() || IsOppVul()) return false;
    const bool theyBid = !f.EnemyStrainBlank() && !PartnerHoldsContract();
    const bool otherDoubled = LastDoubler != '0' && LastDoubler != PartnerLetter();
    return theyBid || otherDoubled;
}

bool DoubleTheirBlackwood(SplinterFrame& f)
{
    if (!CallIs(f.EnemyFirstBid, '4', 't') || !SplinterFrame::DoubleCanStand()) return false;
    return f.PenaltyDouble();
}

bool DoubleWhenTheyOpenedOurSuit(SplinterFrame& f)
{
    if (OppMadeMichaels() || f.EnemyFirstBid.Strain != f.OwnFirstBid.Strain) return false;
    if (!SplinterFrame::DoubleCanStand()) return false;
    return f.PenaltyDouble();
}

bool PassWithoutAFirstSuit(SplinterFrame& f)
{
    if (SideFirstBidSuit() != -1) return false;
    return f.Pass();
}

bool SlamTryOverTheirBid(SplinterFrame& f)
{
    const i32 first = f.FirstSuit();
    const bool longStrong = f.FirstSuitLen >= 6 && TotalPts >= 15 && f.LosersX2 <= 12;
    const bool overMichaels = OppMadeMichaels() && f.FirstSuitLen >= 6 && Top(first) >= kKing &&
                              f.OwnLastCall.Level == '4' && IsMinorStrain(f.OwnFirstBid.Strain) &&
                              (HasTrumpQueen() || OtherMajorShortness());
    if (!KingSecondInFirstSuit(f) && !longStrong && !overMichaels) return false;
    return StepA(f);
}

bool CueOurAceByDoubling(SplinterFrame& f)
{
    if (f.WastedHonourF || Top(f.FirstSuit()) != kAce || !SplinterFrame::DoubleCanStand()) return false;
    MarkSuitCueBid(f.OwnFirstBid.Strain);
    MarkSideCueBid();
    CueBidAlert = false;
    return f.PenaltyDouble();
}

// Partner's splinter with a lead-directing double in force: a cue bid or a
// pass when we hold the splinter suit without its ace, else the double.
bool AnswerOverLeadDirectingDouble(SplinterFrame& f)
{
    if (!PartnerSplintered() || !LeadDirDbl) return false;
    const i32 splinter = LetterToSuit(SplinterBid.Strain);
    if (LengthOf(splinter) > 0 && Top(splinter) != kAce) {
        const WideChar c = f.C();
        if (c == '0' || c == SplinterBid.Strain) return f.Pass();
        if ((c > ContractStrain() && c < f.AgreedSuit) || ContractBelow('4')) return f.Cue(c);
        return f.Pass();
    }
    if (!SplinterFrame::DoubleCanStand()) return false;
    MakeDoubleCall();
    FinishCall();
    f.Strain = 'b';
    return true;
}

bool AgreedOverTheirDoubledFour(SplinterFrame& f)
{
    if (!PartnerSplintered() || !ContractDoubled() || !ContractAt('4') || f.AgreedSuit <= ContractStrain()) return false;
    return f.AgreedAt('1');
}

// Partner splintered, they bid on and agreed partner's last strain; with
// two aces and seventeen adjusted points.
bool StrongOverTheirRaise(const SplinterFrame& f)
{
    return !f.EnemyStrainBlank() && !PartnerHoldsContract() && PartnerSplintered() && CountAces() >= 2 && AdjPts >= 17 &&
           OppAgreedSuit() == f.OwnLastCall.Strain;
}

bool AgreedOverTheirFiveLevel(SplinterFrame& f)
{
    if (!StrongOverTheirRaise(f) || !ContractAt('5')) return false;
    return f.AgreedAt('1');
}

bool AskOverTheirRaise(SplinterFrame& f)
{
    if (!StrongOverTheirRaise(f) || f.AgreedSuit <= 'c' || AceAskUnsuitable()) return false;
    return f.Ask();
}

// Over partner's own contract there is nothing to choose: the strain stays
// as the caller set it. Otherwise the seat passes.
bool LastCompetitiveRule(SplinterFrame& f)
{
    if (PartnerHoldsContract()) return true;
    return f.Pass();
}

constexpr Rule kCompetitiveRules[] = {
    DoubleTheirBlackwood,    DoubleWhenTheyOpenedOurSuit, PassWithoutAFirstSuit,    SlamTryOverTheirBid,
    CueOurAceByDoubling,     AnswerOverLeadDirectingDouble, AgreedOverTheirDoubledFour, AgreedOverTheirFiveLevel,
    AskOverTheirRaise,       LastCompetitiveRule};

// ---- The strong rules (a good fit with slam values).

// The strong rules write the strain or leave it '0' for the end step.
bool StrongMinimum(SplinterFrame& f)
{
    if (AdjPts >= 18 || f.FirstSuitLen >= 8) return false;
    return f.AgreedKept();
}

bool StrongAskWithThreeAces(SplinterFrame& f)
{
    if (CountAces() < 3 || AceAskUnsuitable()) return false;
    return f.Ask();
}

bool StrongSlamWithVoid(SplinterFrame& f)
{
    const i32 longest = LongestSuit();
    if (CountAces() != 3 || !HasVoid() || LengthOf(CurSuit) == 0 || longest == 0 || Second(longest) < kJack) return false;
    f.Decided = true;
    return f.AgreedAt('6');
}

bool StrongAskWithQueenSecond(SplinterFrame& f)
{
    const i32 first = f.FirstSuit();
    if (CountAces() < 2 || AdjPts < 21 || Top(first) >= kAce || Second(first) != kQueen) return false;
    if (Top(CurSuit) != kAce || AceAskUnsuitable()) return false;
    return f.Ask();
}

bool StrongSlamInMajor(SplinterFrame& f)
{
    if (!ContractAt('4') || AdjPts < 21 || !f.AgreedMajor() || f.FirstSuitLen < 6 || CountAces() < 2) return false;
    if (SolidTrumps || Second(LetterToSuit(f.AgreedSuit)) != kQueen || Top(CurSuit) != kAce || !HasVoid()) return false;
    if (!(f.LosersX2 > 16 || f.LosersX2 <= 10 || f.FirstSuitLen >= 7 || AdjPts > 13)) return false;
    return f.AgreedAt('6');
}

bool StrongCue(SplinterFrame& f)
{
    if (!ContractAtMost('4')) return false;
    const bool wastedBelowGame =
        f.WastedHonourF && AdjPts < 21 && f.AgreedSuit >= ContractStrain() && f.C() <= ContractStrain();
    const bool middlingLosers = IsBetween(f.LosersX2, 11, 16) && f.FirstSuitLen < 7 && AdjPts <= 13;
    if (wastedBelowGame || middlingLosers) return false;
    return f.Cue(f.C());
}

bool StrongAskWithDoubleton(SplinterFrame& f)
{
    if (CountAces() != 3 || AdjPts < 19 || !ContractBelow('5') || HasVoid() || Top(CurSuit) != kAce) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || TopRankOfStrain(doubleton) >= kKing) return false;
    return f.Ask();
}

constexpr Rule kStrongRules[] = {StrongMinimum,     StrongAskWithThreeAces, StrongSlamWithVoid, StrongAskWithQueenSecond,
                                 StrongSlamInMajor, StrongCue,              StrongAskWithDoubleton};

void StrongRules(SplinterFrame& f)
{
    f.Strain = '0';
    for (Rule rule : kStrongRules)
        if (rule(f)) break;
    if (f.Strain != '0') return;
    if (ContractAtMost('5')) {
        f.AgreedAt(AdjPts >= 20 && CountAces() == 3 && HasVoid() ? '6' : '1');
        CueBidAlert = false;
        return;
    }
    f.Pass();
}

// ---- The main rules.

bool AgreedAfterTheirTwoOverOne(SplinterFrame& f)
{
    if (!OppTwoOverOne() || IsGameReached()) return false;
    return f.AgreedAt('1');
}

bool PassAfterTheirTwoOverOneGame(SplinterFrame& f)
{
    if (!OppTwoOverOne() || !IsGameReached()) return false;
    return f.Pass();
}

bool SlamWithTwoSuiter(SplinterFrame& f)
{
    if (TopOfEqualLongSuits() == '0' || AdjPts < 20 || Second(f.FirstSuit()) != kKing) return false;
    if (f.LosersX2 > (f.WastedHonourF ? 11 : 14)) return false;
    if (OppOvercaller() != ' ' && !StopsOppSuit(true)) return false;
    return f.AgreedAt('6');
}

bool GoesToStrongRules(const SplinterFrame& f)
{
    const bool fiveWithAces = f.FirstSuitLen == 5 && f.OwnFirstBid.Strain >= 'h' && CountAces() >= 3 &&
                              (AdjPts >= 19 || TotalPts >= 16);
    const bool fewLosers = HCP >= 13 && f.FirstSuitLen < 6 && !f.WastedHonourF && f.LosersX2 <= 14;
    const bool longSuit = f.FirstSuitLen >= 6 && f.LosersX2 <= (f.WastedHonourF ? 10 : 16);
    return fiveWithAces || fewLosers || longSuit;
}

bool StrongHand(SplinterFrame& f)
{
    if (!GoesToStrongRules(f)) return false;
    StrongRules(f);
    return true;
}

bool GameOverTheirMichaels(SplinterFrame& f)
{
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || !OppMadeMichaels() || BothMajorsStopped()) return false;
    return f.AgreedAt(f.AgreedMajor() ? '4' : '5');
}

bool CueWithPartnersSuitStopped(SplinterFrame& f)
{
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || !PartnerSuitStoppedFewAces() || f.FirstSuitLen < 4) return false;
    if (!f.EnemyBidderBlank() || AdjPts < 15 || f.C() == '0') return false;
    return f.Cue(f.C());
}

bool NotrumpWithPartnersSuitStopped(SplinterFrame& f)
{
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || !PartnerSuitStoppedFewAces()) return false;
    Auction.NewLevel = '3';
    f.Strain = 't';
    return true;
}

bool AgreedAfterStayman(SplinterFrame& f)
{
    if (f.AgreedSuit == 'b' || !SideUsedStayman() || IsGameReached()) return false;
    return f.AgreedAt('1');
}

bool MajorAfterTransfer(SplinterFrame& f)
{
    if (!f.AgreedMajor() || !PartnerSplintered() || f.OwnFirstBid.Level != '1' || !TransferDoneF) return false;
    const i32 agreed = LetterToSuit(f.AgreedSuit);
    if (!f.EnemyBidderBlank()) return false;
    if (LengthOf(agreed) < 3 && !(Top(agreed) >= kQueen && Second(agreed) > 0)) return false;
    const bool slam = HCP >= 20 || (HCP == 17 && RangeIs15To17()) || (HCP == 16 && RangeIs16To18());
    return f.AgreedAt(slam ? '6' : '4');
}

bool AskWithKingSecondInTrumps(SplinterFrame& f)
{
    if (!f.AgreedMajor() || !PartnerSplintered() || !ContractAt('4') || AdjPts < 18 || !f.EnemyStrainBlank()) return false;
    if (Second(LetterToSuit(f.AgreedSuit)) != kKing || CountAces() < 2 || !HasSingletonNotHonour() || !HasDoubleton())
        return false;
    return f.Ask();
}

// Skipped: a lone ace in the agreed suit or in partner's last suit, or a
// soft balanced minimum.
bool CueSkipped()
{
    const i32 aces = CountAces();
    const i32 agreed = SideAgreedSuitNum();
    return (aces == 1 && Top(agreed) == kAce) || (aces == 1 && Top(CurSuit) == kAce) || SoftBalancedMinimum();
}

// All of these let the seat cue its own first suit's ace in place of the
// cheapest ace: partner's splinter holds the contract, a 6-4 hand with the
// ace on top of the first suit and the agreed suit bid third.
bool CuesOwnFirstSuit(const SplinterFrame& f)
{
    if (!PartnerSplintered() || !PartnerHoldsContract() || AdjPts < 19 || CountAces() < 2) return false;
    if (!ContractAtMost('4') || ContractStrain() == 't') return false;
    const WideChar shortSuit = HasSingleton() ? SuitOfLength(1) : SuitOfLength(0);
    if (shortSuit == ContractStrain() || !IsSixFour()) return false;
    TCallRec third = kEmptyCall;
    SideThirdBid(third);
    return third.Strain == f.AgreedSuit && third.Strain != f.OwnFirstBid.Strain && Top(f.FirstSuit()) == kAce;
}

bool CueBelowAgreedSuit(SplinterFrame& f)
{
    if (f.AgreedSuit == 'b' || !ContractAtMost('4') || AdjPts < 16 || !f.EnemyStrainBlank() || CueSkipped()) return false;
    if (CountAces() < 1 || f.C() >= f.AgreedSuit) return false;
    if (CuesOwnFirstSuit(f)) {
        MarkSuitCueBid(f.OwnFirstBid.Strain);
        return f.Cue(f.OwnFirstBid.Strain);
    }
    // No ace left to cue below the agreed strain: that is no call, and the
    // next rules decide.
    if (f.C() == '0') return false;
    return f.Cue(f.C());
}

bool AskWithTwentyPoints(SplinterFrame& f)
{
    if (!f.AgreedAboveClubs() || !PartnerSplintered() || !ContractAtMost('4') || AdjPts < 20 || !f.EnemyStrainBlank())
        return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && HasTrumpKing() && !AceAskUnsuitable()))) return false;
    return f.Ask();
}

bool AskWithQueenThirdInPartnersSuit(SplinterFrame& f)
{
    if (!f.AgreedAboveClubs() || !ContractAt('4') || !f.EnemyStrainBlank() || AdjPts < 19) return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && HasTrumpKing() && AdjPts >= 20))) return false;
    if (RankAt(CurSuit, 3) != kQueen || RankAt(CurSuit, 4) < kTen || RankAt(CurSuit, 5) == 0) return false;
    return f.Ask();
}

bool CueWithSixteen(SplinterFrame& f)
{
    if (!f.AgreedAboveClubs() || !ContractAtMost('4') || AdjPts < 16 || !f.EnemyStrainBlank()) return false;
    if (!AcesForSlamWithTrumpKing() || (AdjPts < 18 && f.WastedHonourF) || SoftBalancedMinimum()) return false;
    return f.CueChoice();
}

bool CueOverTheirLeadDirectingDouble(SplinterFrame& f)
{
    if (!f.AgreedAboveClubs() || !ContractAtMost('4') || AdjPts < 19 || f.EnemyFirstBid.By != 'D' || !LeadDirDbl)
        return false;
    const i32 theirs = OppFirstBidSuit();
    const bool control = LengthOf(theirs) == 0 || (Top(theirs) == kAce && LengthOf(theirs) <= 2);
    if (!control || !AcesForSlamWithTrumpKing()) return false;
    return f.CueChoice();
}

bool NotrumpWithShortTrumpsAfterTransfer(SplinterFrame& f)
{
    if (!TransferDoneF || !ContractBelow('4') || LengthOfStrain(f.AgreedSuit) >= 3) return false;
    f.Strain = 't';
    return true;
}

// The first singleton's suit is headed by the ace (a singleton ace).
bool SingletonAce() { return TopRankOfStrain(SuitOfLength(1)) == kAce; }

bool AskWithSingletonAce(SplinterFrame& f)
{
    if (AdjPts < 20 || !f.AgreedMajor() || !HasSingletonNotHonour() || CountAces() < 2) return false;
    if (TopRankOfStrain(f.AgreedSuit) != kAce || AceAskUnsuitable()) return false;
    const i32 theirs = OppFirstBidSuit();
    if (Top(theirs) < kKing || !IsSuit(theirs) || !HasStopper(theirs) || !SingletonAce()) return false;
    return f.Ask();
}

bool CueWithAceOfTrumps(SplinterFrame& f)
{
    if (AdjPts < 15 || !f.AgreedMajor()) return false;
    if (!(HasVoid() || (HasSingleton() && (AdjPts >= 17 || !HasSingletonKQJ())))) return false;
    if (CountAces() < 2 || TopRankOfStrain(f.AgreedSuit) != kAce) return false;
    const WideChar theirs = f.EnemyFirstBid.Strain;
    if (SuitOfLength(0) == theirs || SuitOfLength(1) == theirs) return false;
    if (f.EnemyBidderBlank() && AdjPts < 18 && f.WastedHonourF) return false;
    return f.CueChoice();
}

bool CueWithShortnessInTheirSuit(SplinterFrame& f)
{
    if (AdjPts < 16 || !f.AgreedMajor() || !HasShortSuit() || CountAces() < 2) return false;
    if (TopRankOfStrain(f.AgreedSuit) != kAce) return false;
    const WideChar theirs = f.EnemyFirstBid.Strain;
    if (!(SuitOfLength(0) == theirs || (SuitOfLength(1) == theirs && SingletonAce()))) return false;
    return f.CueOrAgreed();
}

// They showed the other major with their Michaels cue bid of our suit.
bool TheirMichaelsOverOurSuit(const SplinterFrame& f)
{
    return IsEnemyConvOn("MichaelsCueBF") && f.EnemyFirstBid.Strain == f.OwnFirstBid.Strain;
}

bool CueTheirMajor(SplinterFrame& f)
{
    if (AdjPts < 17 || !f.AgreedMajor() || !HasShortSuit() || !AcesForSlamWithTrumpKing()) return false;
    if (!TheirMichaelsOverOurSuit(f)) return false;
    const WideChar other = OtherMajor();
    if (!(SuitOfLength(0) == other || (SuitOfLength(1) == other && SingletonAce()))) return false;
    f.Strain = other;
    MarkSuitCueBid(other);
    MarkSideCueBid();
    return true;
}

bool NotrumpWithBalancedMinimum(SplinterFrame& f)
{
    if (f.AgreedSuit >= 'h' || AdjPts >= 13 || !ContractAtMost('3') || f.FirstSuitLen >= 5 || !IsBalanced()) return false;
    Auction.NewLevel = '3';
    f.Strain = 't';
    return true;
}

bool AskOverTheirMichaels(SplinterFrame& f)
{
    if (AdjPts < 22 || !f.AgreedMajor() || !HasSingletonNotHonour() || CountAces() < 2 || AceAskUnsuitable()) return false;
    if (!IsMajorStrain(f.EnemyFirstBid.Strain) || !TheirMichaelsOverOurSuit(f) || SuitOfLength(1) != OtherMajor())
        return false;
    return f.Ask();
}

bool MinorGame(SplinterFrame& f)
{
    if (AdjPts < 14 || f.AgreedSuit >= 'h' || !ContractAtMost('3') || f.WastedHonourF) return false;
    return f.AgreedAt('5');
}

bool DoubleTheirFourNotrump(SplinterFrame& f)
{
    if (!CallIs(CurrentContract(), '4', 't') || f.AgreedSuit == 'b' || !PartnerSplintered()) return false;
    if (SplinterBid.Strain != f.OwnLastCall.Strain || !SplinterFrame::DoubleCanStand()) return false;
    return f.PenaltyDouble();
}

bool LastMainRule(SplinterFrame& f)
{
    if (AdjPts >= 15) return f.AgreedAt('1');
    if (ContractDoubled() && LeadDirDbl && OppPenaltyDoubled() && f.WastedHonourF) return f.Pass();
    return f.AgreedAt('1');
}

constexpr Rule kMainRules[] = {
    AgreedAfterTheirTwoOverOne,   PassAfterTheirTwoOverOneGame,   SlamWithTwoSuiter,
    StrongHand,                   GameOverTheirMichaels,          CueWithPartnersSuitStopped,
    NotrumpWithPartnersSuitStopped, AgreedAfterStayman,           MajorAfterTransfer,
    AskWithKingSecondInTrumps,    CueBelowAgreedSuit,             AskWithTwentyPoints,
    AskWithQueenThirdInPartnersSuit, CueWithSixteen,              CueOverTheirLeadDirectingDouble,
    NotrumpWithShortTrumpsAfterTransfer, AskWithSingletonAce,     CueWithAceOfTrumps,
    CueWithShortnessInTheirSuit,  CueTheirMajor,                  NotrumpWithBalancedMinimum,
    AskOverTheirMichaels,         MinorGame,                      DoubleTheirFourNotrump,
    LastMainRule};

// Honours in partner's short suit: the jack, queen or king on top, or the
// jack or better second.
bool WastedHonours()
{
    const i32 suit = PartnerLastCallSuit();
    const i32 top = Top(suit);
    return (top >= kJack && top <= kKing) || Second(suit) >= kJack;
}

void LoadSplinterFrame(SplinterFrame& f)
{
    f.WastedHonourF = WastedHonours();
    SideFirstBid(f.OwnFirstBid);
    OppFirstBid(f.EnemyFirstBid);
    SideLastCall(f.OwnLastCall);
    f.FirstSuitLen = LenInSideFirstBidSuit();
    f.AgreedSuit = SideAgreedSuit();
    f.PassF = false;
    f.LosersX2 = LosingTricksX2();
}

} // namespace

void SplinterReply(bool& decided, bool& passNowF, WideChar& strain)
{
    SplinterFrame f(decided, passNowF, strain);
    LoadSplinterFrame(f);
    if (f.OwnLastCall.By == BidLetter) {
        AnswerAfterOwnCall(f);
        AceCueBidder = BidLetter;
    } else if (Competitive(f)) {
        for (Rule rule : kCompetitiveRules)
            if (rule(f)) break;
    } else {
        for (Rule rule : kMainRules)
            if (rule(f)) break;
    }
    decided = true;
}

} // namespace kestrix
