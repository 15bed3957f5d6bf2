// The forcing-response rules that explore for slam or set up a game force:
// ace asks after a 2NT overcall or rebid and the pass at game after a strong
// two; the ace ask over an overcall and the splinter raise; the answers to
// partner's 2NT in a two-over-one sequence; the strong hands.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/suit_finders.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

// ---- After notrump and at game ----

void AceAskAfterNotrumpOvercall(Force2Frame& f)
{
    if (!(ContractLevelChar() <= '4' && OppOpenedWeakTwo() && f.OppFirst.Strain != 'c' && IsTwoNotrump(f.First) &&
          f.LastLen >= 5 && (AdjPts >= 17 || (AdjPts >= 13 && HasSingletonNotHonour()))))
        return;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Done, f.Strain);
}

void PassAtGameAfterStrongTwo(Force2Frame& f)
{
    if (IsConvOn("TwoStrongBidF") && IsGameReached()) DecidePass(f.Done);
}

void AceAskAfterPartnersNotrumpRebid(Force2Frame& f)
{
    const i32 first = FirstSuit(f);
    if (!(f.TwoOverOne && IsTwoNotrump(f.Last) && IsMajorStrain(f.First.Strain))) return;
    const bool support = RankAt(first, 2) >= kQueen || (f.FirstLen >= 4 && RankAt(first, 1) >= kQueen);
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(first));
    if (support && AdjPts >= 19 && aces) StartAceAsk(f.Done, f.Strain);
}

// ---- The ace ask over an overcall and the splinter ----

bool OvercallAceAskHolds(const Force2Frame& f)
{
    const i32 theirs = OppFirstBidSuit();
    return ContractLevelChar() == '4' && f.OppFirst.Strain != 't' && f.Last.Strain == f.First.Strain &&
           OppsOvercalled() && f.OppLastSuit != ' ' && RankAt(theirs, 3) == 0 && RankAt(theirs, 1) == kAce &&
           HCP >= 20 && CountAces() >= 3 && f.LastLen >= 2 && !HasSingleton() && !AceAskUnsuitable();
}

bool SplinterHolds(const Force2Frame& f)
{
    const i32 first = FirstSuit(f);
    const bool shortInFirst = (SuitOfLength(1) == f.First.Strain && RankAt(first, 1) <= kQueen) ||
                              SuitOfLength(0) == f.First.Strain;
    return IsConvOn("SplinterF") && !IsConvOn("GerberF") && f.OppFirst.Level < '2' && !SideOpenedWeakTwo() &&
           ContractLevelChar() <= '3' && f.Last.Level == '1' && f.Last.By != 'D' && LosingTricksX2() <= 14 &&
           shortInFirst && f.LastLen >= 4;
}

// The splinter is taken back when a suit of ours ranks below it, or when a
// strong minor hand with a singleton would rather look for slam; what the
// splinter wrote (strain, level, its record) stays for the later rules.
bool SplinterWithdrawn(const Force2Frame& f)
{
    if (UnbidSuitOfFirstThree() < f.Strain) return true;
    return f.Done && (f.First.Strain == 'c' || f.First.Strain == 'd') && AdjPts >= 19 && HasSingleton() &&
           (!HasSingletonKQJ() || AdjPts >= 21);
}

void SplinterRaise(Force2Frame& f)
{
    TrySplinterBid(f.Done, f.Strain);
    if (!SplinterWithdrawn(f)) return;
    f.Done = false;
    SplinterAlert = false;
    SetSideAgreedSuit('b');
}

// ---- After partner's 2NT in a two-over-one sequence ----

void NotrumpSlamTryOverClubs(Force2Frame& f)
{
    if (f.Second.Strain == 'c' && IsTwoNotrump(f.Last) && ContractLevelChar() <= '4' && IsBalanced() && HCP >= 16 &&
        CountAces() >= 2 && IsConvOn("ACOLF"))
        Decide(f, HCP <= 17 ? '4' : '6', 't');
}

void BackToPartnersMajor(Force2Frame& f)
{
    const i32 first = FirstSuit(f);
    const bool honours = (CountAces() >= 2 && RankAt(first, 2) >= kJack) ||
                         (RankAt(first, 1) < kAce && RankAt(first, 2) >= kQueen && CountAces() >= 1);
    if (IsTwoNotrump(f.Last) && PartnerHoldsContract() && IsMajorStrain(f.First.Strain) && f.FirstLen >= 3 &&
        IsBetween(AdjPts, 15, 19) && CallIsBlank(f.OppFirst) && honours && ForcingNotrumpOn()) {
        SetSideAgreedSuit(f.First.Strain);
        Decide(f, kLevelKept, f.First.Strain);
    }
}

void FlatSlamInNotrump(Force2Frame& f)
{
    if (IsTwoNotrump(f.Last) && CallIsBlank(f.OppFirst) && Shape4333() && HCP >= 15 && CountStoppedSuits(true) == 4)
        Decide(f, '6', 't');
}

void MajorAfterPartnersNotrump(Force2Frame& f)
{
    const bool minorOrNoLongSuit = (IsMinorSuit(f.LongSuit) && f.LongLen <= 6) || f.LongSuit == 0;
    if (!(f.Last.Level == '2' && ContractLevelChar() <= '3' && minorOrNoLongSuit && IsMajorStrain(f.First.Strain) &&
          f.FirstLen >= 3 && f.Last.Strain == 't' && IsBetween(AdjPts, 13, 19)))
        return;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, ForcingNotrumpOn() ? kLevelKept : '4', f.First.Strain);
}

void FourthSuitWithLongSuit(Force2Frame& f)
{
    if (f.Agreed == 'b' && HCP >= 19 && f.LastLen <= 2 && f.FirstLen <= 2 && f.LongLen >= 6 &&
        IsMajorStrain(f.First.Strain) && f.Last.Level == '2' && f.LongSuit <= kClubs &&
        f.Last.Strain != f.First.Strain && f.Last.Strain != 't' && FourthSuitStrain(false) != 'b')
        FourthSuitForcing(f);
}

void GerberWithLongSuit(Force2Frame& f)
{
    if (!(AdjPts >= 19 && f.Agreed == 'b' && FirstUnshownSuitStopped() && f.FirstLen <= 1 && f.LongLen >= 6 &&
          IsMajorStrain(f.First.Strain) && IsTwoNotrump(f.Last) && LongSuitScore(f.LongLen) >= 10 &&
          AcesWithLongSuitKing(f) && RangeIs12To14()))
        return;
    SwitchSideToGerber();
    StartAceAsk(f.Done, f.Strain);
}

void NotrumpWithShortMajor(Force2Frame& f)
{
    if (HCP >= 13 && FirstUnshownSuitStopped() && f.FirstLen <= 1 && f.LongLen <= 5 && IsMajorStrain(f.First.Strain) &&
        f.Last.Level == '2' && ContractLevelChar() <= '3' && IsMinorSuit(f.LongSuit) && f.Last.Strain == 't' &&
        TotalPts <= 18 && !RangeIs12To14())
        Decide(f, '1', 't');
}

// ---- Strong hands ----

// The fourth suit with a seven-card suit and nothing agreed. A fourth suit
// that finds no call decides nothing, so no call goes out without a strain.
void FourthSuitWithSevenCards(Force2Frame& f)
{
    if (TotalPts >= 16 && f.First.Strain != f.Last.Strain && f.FirstLen <= 2 && f.LastLen <= 2 && f.OppLastSuit == ' ' &&
        ContractLevelChar() == '1' && f.LongLen >= 7 && FourthSuitStrain(f.JumpShifted) != 'b')
        FourthSuitForcing(f);
}

void MajorGameWithShortness(Force2Frame& f)
{
    if (TotalPts >= 16 && HCP <= 14 && ContractLevelChar() <= '2' && f.Agreed == 'b' && !HasJumpShifted() &&
        f.First.Strain != f.Last.Strain && IsMajorStrain(f.Last.Strain) && f.LastLen >= 4 && HasShortSuit()) {
        SetSideAgreedSuit(f.Last.Strain);
        Decide(f, '4', f.Last.Strain);
    }
}

void SlamWithVoidAndThreeAces(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && AdjPts >= 20 && f.OppLastSuit == ' ' && f.Agreed != f.First.Strain &&
          ContractLevelChar() <= '3' && IsSuit(f.SecondSuit) && HandSuitLen(f.SecondSuit) >= 5 && CountAces() == 3 &&
          HasVoid()))
        return;
    const bool grand = AdjPts >= 23 && RankAt(f.SecondSuit, 3) == kQueen && CountKings() == 3;
    Decide(f, grand ? '7' : '6', f.Agreed);
}

void AceAskWithAgreedStrain(Force2Frame& f)
{
    const bool askedAfterTransferSplinter =
        f.First.Strain == 't' && TransferDoneF && f.Last.Level == '4' && f.Last.Strain == 't' &&
        SplinterBid.Bidder == BidLetter;
    if (ContractLevelChar() <= '4' && f.Agreed != 'b' && AdjPts >= 22 && HCP >= 18 && AcesForSlamWithTrumpKing() &&
        !HasVoid() && !askedAfterTransferSplinter)
        StartAceAsk(f.Done, f.Strain);
}

using Force2Rule = void (*)(Force2Frame&);

template <std::size_t N>
void TryRules(const Force2Rule (&rules)[N], Force2Frame& f)
{
    for (Force2Rule rule : rules) {
        if (f.Done) return;
        rule(f);
    }
}

} // namespace

void Force2AceAsksAfterNotrump(Force2Frame& f)
{
    static constexpr Force2Rule kRules[] = {AceAskAfterNotrumpOvercall, PassAtGameAfterStrongTwo,
                                            AceAskAfterPartnersNotrumpRebid};
    TryRules(kRules, f);
}

void Force2SplintersAndOvercallAceAsk(Force2Frame& f)
{
    if (f.Done) return;
    if (OvercallAceAskHolds(f)) {
        SetSideAgreedSuit(f.Last.Strain);
        StartAceAsk(f.Done, f.Strain);
    } else if (SplinterHolds(f)) {
        SplinterRaise(f);
    }
}

void Force2TwoOverOneContinuations(Force2Frame& f)
{
    if (!f.TwoOverOne) return;
    static constexpr Force2Rule kRules[] = {NotrumpSlamTryOverClubs, BackToPartnersMajor,    FlatSlamInNotrump,
                                            MajorAfterPartnersNotrump, FourthSuitWithLongSuit, GerberWithLongSuit,
                                            NotrumpWithShortMajor};
    TryRules(kRules, f);
}

void Force2StrongHands(Force2Frame& f)
{
    static constexpr Force2Rule kRules[] = {FourthSuitWithSevenCards, MajorGameWithShortness,
                                            SlamWithVoidAndThreeAces, AceAskWithAgreedStrain};
    TryRules(kRules, f);
}

} // namespace kestrix::force2
