// The continuation's run C: a pass when both partners are passed hands,
// slam moves with a fit while the opponents are silent, the responder's
// strong rebids at the two level, and the continuations after a
// two-over-one response. Every rule wants nothing decided yet and (but one)
// no pass wished, so the first that fires decides.
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "bidding/fourth_call/entries.h"
#include "core/auction_tests.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

using namespace continuation;

bool Open(const Frame& f) { return !f.Decided && !f.PassWanted; }
bool AcesOrOneWithTrumpKing() { return AcesForSlamWithTrumpKing(); }
bool SmallSingletonOrStrong() { return HasSingleton() && (!HasSingletonKQJ() || HCP >= 18); }

bool PassWithBothHandsPassed(Frame& f)
{
    if (!Open(f) || !BothPassedHands()) return false;
    return WantPass(f);
}

// ---- Slam moves with a fit, the opponents silent (the first that fires ends the chain).

bool SlamAfterTheSidesJump(Frame& f)
{
    if (!Open(f) || !Prefs.Advanced || !SideJumpBid() || f.Agreed < 'h' || f.OppFirst.Level != ' ' ||
        OppMadeTakeoutDbl() || !(AdjPts >= 19 || f.Losers == 6))
        return false;
    return Choose(f, '6', f.Agreed);
}

bool AceAskWithShortSuit(Frame& f)
{
    if (!Open(f) || Prefs.Basic || f.Agreed == f.First.Strain || f.Agreed < 'h' || f.OppSuit != ' ' || AdjPts < 16 ||
        f.Losers > 10 || !AcesOrOneWithTrumpKing() || !(HasSingleton() || (HasVoid() && IsConvOn("GerberF"))))
        return false;
    return AskForAces(f);
}

bool SlamTryWithUncontrolledSuit(Frame& f)
{
    if (!Open(f) || Prefs.Basic || f.OppSuit != ' ' || HCP >= 16 || ContractLevelChar() > '4' || f.Agreed == 'b' ||
        AdjPts < 19 || UncontrolledSideSuit() == 'b')
        return false;
    if (IsGameReached()) return WantPass(f);
    if (HasVoid()) {
        const WideChar cue = AceControlCueBid();
        if (cue != '0') {
            Choose(f, 0, cue);
            MarkSideCueBid();
            return true;
        }
    }
    return Choose(f, f.Agreed >= 'h' ? '4' : '5', f.Agreed);
}

bool UnbidSuitBelowSlam(Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (!Open(f) || !Prefs.Advanced || f.OppSuit != ' ' || ContractLevelChar() != '2' || f.Agreed == 'b' ||
        !HasSingleton() || AdjPts < 19 || !SmallSingletonOrStrong() || f.Agreed >= unbid ||
        CardOfStrain(unbid, 4) < kNine)
        return false;
    return Choose(f, 0, unbid);
}

bool AceAskWithSingleton(Frame& f)
{
    if (!Open(f) || Prefs.Basic || f.OppSuit != ' ' || ContractLevelChar() > '4' || f.Agreed == 'b' ||
        !HasSingleton() || AdjPts < 19 || !SmallSingletonOrStrong() || AceAskUnsuitable())
        return false;
    const bool firstSuitLonger = f.FirstLen >= f.LastLen &&
                                 ((f.First.Strain > 'c') || (f.First.Strain == 'c' && f.FirstLen >= 5));
    if (firstSuitLonger) SetSideAgreedSuit(f.First.Strain);
    return AskForAces(f);
}

constexpr Rule kSlamMoves[] = {
    SlamAfterTheSidesJump, AceAskWithShortSuit, SlamTryWithUncontrolledSuit, UnbidSuitBelowSlam, AceAskWithSingleton,
};

// ---- Strong rebids and the two-over-one continuations.

bool StrongRebidOverWeakJump(Frame& f)
{
    if (!Open(f) || WeakJumpOvercaller == ' ' || !OppsOvercalled() || f.LongLen > 6 ||
        f.Last.Strain != f.First.Strain || f.LastLen < 2 || f.TwoOverOne || TotalPts < 16 || f.First.Level >= '3' ||
        f.Last.Strain == 't')
        return false;
    if (AdjPts >= 19 && StopsOppSuit(true)) {
        Choose(f, 0, f.OppSuit);
        ConsultManualIfOn();
        SetSideCallFlag();
        SetSideFlag(true);
        return true;
    }
    Choose(f, 0, f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool MajorAceOverRebidMinor(Frame& f)
{
    const bool spadeAce = RankAt(kSpades, 1) == kAce;
    const bool heartAce = RankAt(kHearts, 1) == kAce;
    if (!Open(f) || f.Agreed != 'b' || f.Second.Strain >= 'h' || f.First.By == BidLetter || f.First.Strain >= 'h' ||
        ContractLevelChar() != '2' || f.TwoOverOne || HCP < 13 || f.First.Level != '1' ||
        f.First.Strain != f.Last.Strain || f.Last.Strain >= 'h' || (f.LongLen != 6 && f.LongLen != 7) ||
        f.LongSuit < 3 || !(spadeAce || heartAce))
        return false;
    const WideChar major = heartAce ? 'h' : 's';
    Choose(f, 0, major);
    if (major == f.OppFirst.Strain) ConsultManualIfOn();
    SetSideCallFlag();
    return true;
}

// Partner's two-level rebid at the contract, one-level opening, no fit yet.
bool PartnersTwoLevelRebid(const Frame& f)
{
    return f.First.By != BidLetter && ContractLevelChar() == '2' && PartnerHoldsContract() && f.First.Level == '1';
}

bool AceAskInPartnersSecondSuit(Frame& f)
{
    const bool aces = CountAces() >= 3 || (CountAces() == 2 && LastSuitCard(1) == kKing);
    if (!Open(f) || f.Agreed != 'b' || !PartnersTwoLevelRebid(f) || f.Last.Strain >= f.Second.Strain ||
        f.Last.Strain == f.First.Strain || f.FirstLen + 1 >= f.LastLen ||
        !(f.FirstLen >= 6 || f.First.Strain != 'c') || f.TwoOverOne || AdjPts < 19 || f.LastLen < 4 ||
        !HasSingletonNotHonour() || !aces || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AskForAces(f);
}

bool AceAskInPartnersRebidSuit(Frame& f)
{
    if (!Open(f) || f.Agreed != 'b' || !PartnersTwoLevelRebid(f) || f.Last.Strain >= f.Second.Strain ||
        f.Last.Strain != f.First.Strain || f.TwoOverOne || AdjPts < 19 || f.LastLen < 5 || !HasSingletonNotHonour() ||
        CountAces() < 2 || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AskForAces(f);
}

bool AceAskWithTheirSuitsAceShort(Frame& f)
{
    if (!Open(f) || f.Agreed == 'b' || !PartnersTwoLevelRebid(f) || f.Last.Strain != f.Second.Strain ||
        f.Last.Strain == f.First.Strain || f.OppSuit == ' ' || AdjPts < 20 || f.LastLen < 6 ||
        f.Agreed != f.LongLetter || !HasSingleton() || SuitOfLength(1) != f.OppSuit ||
        RankAt(OppFirstBidSuit(), 1) != kAce || !AcesOrOneWithTrumpKing() || AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

bool AceAskWithOwnLongSuit(Frame& f)
{
    const bool aces = CountAces() >= 3 || (f.Agreed > 'c' && AcesOrOneWithTrumpKing());
    if (!Open(f) || f.Agreed == 'b' || !PartnersTwoLevelRebid(f) || f.Last.Strain != f.Second.Strain ||
        f.Last.Strain == f.First.Strain || f.OppSuit != ' ' || AdjPts < 20 || f.LastLen < 5 ||
        f.Agreed != f.LongLetter || !aces || AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

bool FourthSuitWithLongMinor(Frame& f)
{
    if (!Open(f) || f.Agreed != 'b' || f.FirstLen >= 4 || HCP < 15 || f.LastLen < 4 || f.Last.Strain >= 'h' ||
        f.First.Strain == f.Last.Strain || !PartnerHoldsContract() || f.OppSuit != ' ' || f.LongLen < 6 ||
        f.LongSuit >= 3 || LongSuitScore(f.LongLen) < 10)
        return false;
    // Asked last: finding the fourth suit may set the level and mark a jump.
    const WideChar fourth = FourthSuitStrain(false);
    if (fourth == 'b') return false;
    SetSideCallFlag();
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    return Choose(f, '1', fourth);
}

// Tried even when a pass is wished: the caller then passes.
bool AceAskWithLongMajorOverTheirMinor(Frame& f)
{
    const bool aces =
        CountAces() >= 2 || (CountAces() == 1 && RankAt(f.LongSuit, 1) == kAce && LongSuitScore(f.LongLen) >= 9);
    if (f.Decided || IsConvOn("NegDblF") || f.Agreed < 'h' || f.Agreed != f.LongLetter ||
        f.First.By != PartnerLetter() || f.LongLen < 6 || f.OppFirst.Strain >= 'h' || AdjPts < 20 ||
        f.First.Strain >= 'h' || f.OppFirst.Strain == f.First.Strain || !aces || !FirstUnshownSuitStopped() ||
        RankAt(SuitOfCallOrNone(f.OppFirst), 2) != 0 || AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

bool HandToStrongRebidRules(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (!Open(f) || f.First.By == BidLetter || !(level < '3' || (level == '3' && !PartnerHoldsContract())) ||
        f.TwoOverOne || TotalPts < 16 || f.First.Level >= '3' || f.Last.Strain == 't')
        return false;
    RespondNewBdStrongHand(f.Decided, f.Strain);
    return f.Decided;
}

bool GameOrSlamInTwoOverOneSuit(Frame& f)
{
    if (!Open(f) || f.Agreed != 'b' || !f.TwoOverOne || f.First.Strain != f.Last.Strain || f.LastLen < 4)
        return false;
    const WideChar strain = f.First.Strain;
    SetSideAgreedSuit(strain);
    const bool aces = CountAces() >= 3 || (CountAces() == 2 && strain > 'c');
    if (AdjPts >= 23) return Choose(f, '7', strain);
    if (AdjPts >= 20) return Choose(f, '6', strain);
    if (AdjPts >= 18 && HasSingleton() && aces && !AceAskUnsuitable()) return AskForAces(f);
    if (strain >= 'h' && AdjPts >= 13) return Choose(f, '4', strain);
    if (strain < 'h' && AdjPts >= 16) return Choose(f, '5', strain);
    return Choose(f, '1', strain);
}

bool NotrumpGameAfterTwoOverOneDiamonds(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (!Open(f) || c.Level > '3' || !f.TwoOverOne || f.First.Strain != 'd' || f.Third.Strain != f.First.Strain ||
        TotalPts < 13 || f.LastLen >= 4 || !(f.OppSuit == ' ' || StopsOppSuit(true)) || !IsBalanced())
        return false;
    const bool jump = c.Level <= '2' && c.Strain != 't';
    Choose(f, '3', 't');
    if (jump) MarkJumpShift('t');
    return true;
}

bool SecondSuitAfterTheSidesJump(Frame& f)
{
    const WideChar second = SecondFiveCardSuit();
    const bool twoSuits = TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0' || (f.LongLen >= 6 && second != '0');
    // A hand with no second five-card suit has no strain to name.
    if (!Open(f) || f.Agreed != 'b' || !SideJumpBid() || f.First.Strain > 'd' || TotalPts < 12 || !twoSuits ||
        second == f.OppSuit || !IsSuitStrain(second))
        return false;
    return Choose(f, '1', second);
}

constexpr Rule kStrongRebids[] = {
    StrongRebidOverWeakJump,      MajorAceOverRebidMinor,       AceAskInPartnersSecondSuit,
    AceAskInPartnersRebidSuit,    AceAskWithTheirSuitsAceShort, AceAskWithOwnLongSuit,
    FourthSuitWithLongMinor,      AceAskWithLongMajorOverTheirMinor, HandToStrongRebidRules,
    GameOrSlamInTwoOverOneSuit,   NotrumpGameAfterTwoOverOneDiamonds, SecondSuitAfterTheSidesJump,
};

} // namespace

void FourthCallContinuationRunC(FourthCallContinuationFrame& f)
{
    PassWithBothHandsPassed(f);
    TryInOrder(f, kSlamMoves);
    // Each rule wants nothing decided, so trying them all lets the first
    // that fires decide.
    for (Rule rule : kStrongRebids) rule(f);
}

} // namespace kestrix::fourth_call
