// The weak-hand run's first rules: long suits and slam tries that make
// their call at once, the 3NT of a strong minor opener, then the hand-over
// to the continuation's rules.
#include "bidding/common/ace_asks.h"
#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "bidding/fourth_call/run_d_rules.h"
#include "core/alert_flags.h"
#include "core/cue_bids.h"

namespace kestrix::fourth_call::run_d {

namespace {


// Over partner's 3NT a six-card major with a short suit: a cue bid.
bool CueBidOverThreeNotrump(Frame& f)
{
    if (!(f.OppSuit == ' ' && f.LongLen >= 6 && LongInMajor(f) && CallIs(f.Last, '3', 't') &&
          RankAt(f.LongSuit, 1) >= kQueen && HCP >= 10 && HasShortSuit() && RangeIs12To14() &&
          ChooseCueBid(false, false) != '0'))
        return false;
    f.CallNow('1', ChooseCueBid(false, true));
    return true;
}

// The opponents' first suit is short or held by a guarded top honour.
bool OppFirstSuitControlled()
{
    const i32 suit = OppFirstBidSuit();
    if (!IsSuit(suit)) return false;
    const i32 len = HandSuitLen(suit);
    return len <= 1 || (len == 2 && HandRank(suit, 1) >= kKing);
}

// An agreed seven-card suit headed by A-K with a void: the ace cue bid.
bool AceCueBidWithSolidSuit(Frame& f)
{
    if (!(f.OppSuit == ' ' || OppFirstSuitControlled())) return false;
    if (!(f.LongLen >= 7 && f.Last.Strain != 't' && RankAt(f.LongSuit, 2) == kKing && f.Agreed == f.LongLetter &&
          AdjPts >= 19 && HasVoid()))
        return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    if (!(f.Last.Level == '3' || (f.Last.Level == '4' && cue > f.Agreed))) return false;
    MarkSideCueBid();
    f.Strain = cue;
    f.Decided = true;
    f.MakeFourthCall();
    return true;
}

// A strong long suit with shortness over partner's 3NT: six of it.
bool SlamInLongSuitOverThreeNotrump(Frame& f)
{
    const bool shape = (HasVoid() && HasSingleton() && !HasSingletonKQJ()) || TwoOrMoreVoids() ||
                       (TwoOrMoreSingletons() && !HasTwoSingletonKQJ());
    if (!(CallIs(f.Last, '3', 't') && f.Second.Level == '1' && f.OppSuit == ' ' && AdjPts >= 15 && f.LongLen >= 7 &&
          LongSuitScore(f.LongLen) >= 11 && IsConvOn("ACOLF") && shape))
        return false;
    f.CallNow('6', f.LongLetter);
    return true;
}

// A six-card major with shortness takes out partner's 3NT.
bool MajorOverThreeNotrump(Frame& f)
{
    if (!(f.LongLen >= 6 && LongInMajor(f) && CallIs(f.Last, '3', 't') && RankAt(f.LongSuit, 1) >= kQueen &&
          AdjPts >= 6 && HasShortSuit()))
        return false;
    LevelFixedF = true;
    f.CallNow('1', f.LongLetter);
    return true;
}

// A very strong two-suiter: the unbid suit, forcing as the fourth suit.
bool FourthSuitWithVeryStrongHand(Frame& f)
{
    if (IsPassedHand() || Prefs.Basic || f.Agreed != 'b' || f.Second.Strain == 't' || f.LongLen < 8 ||
        LongSuitScore(f.LongLen) < 12 || f.Last.Level > '3' || AdjPts < 22 || !MadeByPartner(f.First) ||
        f.First.Strain == f.Last.Strain || f.Last.Strain == 't')
        return false;
    if (!(TwoOrMoreVoids() || (HasVoid() && HasSingleton() && !HasSingletonKQJ())) || CountAces() < 2) return false;
    const WideChar suit = UnbidBiddableSuit();
    // No unbid suit to bid: the rule has no call to make.
    if (!IsSuitStrain(suit)) return false;
    FourthSuitBidder = BidLetter;
    SetSideCallFlag();
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    f.Strain = suit;
    f.Decided = true;
    f.MakeFourthCall();
    return true;
}

// A long strong suit after partner's opening: bid it, at a level by strength.
bool LongSuitAfterPartnersOpening(Frame& f)
{
    if (!(f.LongLen >= 8 && LongSuitScore(f.LongLen) >= 11 && f.Last.Level <= '4' && AdjPts >= 13 && MadeByPartner(f.First)))
        return false;
    WideChar level = '1';
    if (AdjPts >= 21 && ContractLevelChar() < '3' && CountAces() == 2 && TwoOrMoreVoids() && f.LongLen >= 10 &&
        LongSuitScore(f.LongLen) >= 12) {
        level = '6';
    } else if (AdjPts >= 16 && ContractLevelChar() < '3') {
        level = f.Second.Level == '2' ? '4' : '3';
        MarkSideJumpBid();
    } else if (LongInMinor(f) && LongSuitScore(f.LongLen) >= 10 && f.LastLen <= 2 && ContractLevelChar() == '3' &&
               (!PartnerHoldsContract() || (f.First.Strain != f.Last.Strain && LongSuitScore(f.LongLen) >= 11))) {
        level = '5';
        if (f.Second.Strain == f.LongLetter && PartnerHoldsContract())
            MarkSideJumpBid();
        else
            MarkJumpShift(f.LongLetter);
    }
    LevelFixedF = true;
    f.CallNow(level, f.LongLetter);
    return true;
}

// Partner's 3NT over the side's minor: an opener with a good fit for his
// own suit and two aces chooses notrump (the exit block makes it).
bool NotrumpOverThreeNotrumpWithFit(Frame& f)
{
    if (!(Prefs.Advanced && f.Second.Level == '1' && f.First.Strain < 'h' && f.OppFirst.By == ' ' &&
          f.Second.By != f.First.By && HCP >= 13 && CallIs(CurrentContract(), '3', 't') && f.FirstLen >= 3 &&
          CardOfStrain(f.First.Strain, 2) >= kJack && CountAces() >= 2))
        return false;
    return ChooseKept(f, 't');
}

} // namespace

GroupEnd FirstRules(Frame& f)
{
    static const Rule kAtOnce[] = {CueBidOverThreeNotrump, AceCueBidWithSolidSuit, SlamInLongSuitOverThreeNotrump,
                                   MajorOverThreeNotrump,  FourthSuitWithVeryStrongHand, LongSuitAfterPartnersOpening};
    for (Rule r : kAtOnce)
        if (r(f)) return GroupEnd::Made;
    if (NotrumpOverThreeNotrumpWithFit(f)) return GroupEnd::GoOn;
    // The continuation's rules choose, ask for a pass or make the call.
    FourthCallContinuation(f.Decided, f.PassWanted, f.StopNow, f.Strain);
    if (f.PassWanted) {
        LevelFixedF = false;
        f.MarkPassChosen();
    }
    return f.StopNow ? GroupEnd::Made : GroupEnd::GoOn;
}

} // namespace kestrix::fourth_call::run_d
