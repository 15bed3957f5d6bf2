// Run D's second chain: mostly uncontested auctions after a one-level
// response: the seven-card suit over partner's 1NT, the heart-spade
// auctions with heart support, the two-over-one continuations, splinters,
// preference or a pass with support for partner's first suit, and 3NT with
// the other suits stopped. The first rule that fires ends the chain.
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

using namespace continuation;

WideChar LevelPlus(i32 n) { return ContractLevelPlus(n); }
bool SameFirstAndLast(const Frame& f) { return f.First.Strain == f.Last.Strain; }
bool FirstByPartner(const Frame& f) { return f.First.By == PartnerLetter(); }

// A jump by the side: the mark, and the call flag below game at the lower levels.
void MarkJumpBelowGame(WideChar level)
{
    MarkSideJumpBid();
    if (!Prefs.Advanced && level < '4') SetSideCallFlag();
}

bool SevenCardSuitOverPartnersNotrump(Frame& f)
{
    if (f.SevenSuit == '0' || RankAt(f.LongSuit, 1) < kJack || f.Second.Level != '1' ||
        f.Second.Strain <= f.First.Strain || !CallIs(f.Last, '1', 't'))
        return false;
    if (IsGameReached()) return WantPass(f);
    const WideChar strain = f.Second.Strain;
    if (AdjPts >= 16 || (AdjPts >= 12 && LongSuitScore(f.LongLen) >= 11)) return Choose(f, '4', strain);
    if (ContractLevelChar() == '1' && AdjPts >= 10) {
        Choose(f, '3', strain);
        MarkSideJumpBid();
        return true;
    }
    return Choose(f, 0, strain);
}

bool HeartsOverSpades(const Frame& f)
{
    return f.Agreed == 'b' && f.First.Strain == 'h' && f.Second.Strain == 's';
}

bool HeartGameWithFlatHand(Frame& f)
{
    if (ContractLevelChar() != '1' || !Prefs.Advanced || HCP < 13 || HCP >= 16 || !HeartsOverSpades(f) ||
        RankAt(SideFirstBidSuit(), 4) != 0 || !Shape4333())
        return false;
    SetSideAgreedSuit(f.First.Strain);
    return Choose(f, '4', f.First.Strain);
}

bool PassedHandPassesAfterOvercall(Frame& f)
{
    if (TotalPts <= 9 || !HeartsOverSpades(f) || RankAt(SideFirstBidSuit(), 3) == 0 ||
        SideOvercaller() != PartnerLetter() || !IsPassedHand() || AdjPts >= 13 ||
        !(f.Second.Strain == f.OppFirst.Strain || f.Second.Strain == f.OppSuit))
        return false;
    return WantPass(f);
}

// Heart support after 1H-1S: slam moves, notrump, game, the fourth suit,
// new suits and jumps, else hearts at the cheapest level.
bool HeartSupportAfterSpades(Frame& f)
{
    if (!Prefs.Advanced || TotalPts <= 9 || !HeartsOverSpades(f) || RankAt(SideFirstBidSuit(), 3) == 0) return false;
    f.Strain = f.First.Strain;
    SetSideAgreedSuit(f.First.Strain);
    f.Decided = true;
    const WideChar level = ContractLevelChar();
    const i32 first = SideFirstBidSuit();
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && (RankAt(first, 1) == kKing || RankAt(first, 2) == kKing));
    if (HCP >= 15 && HasSingleton() && aces && !AceAskUnsuitable()) return AskForAces(f);
    if (AdjPts >= 20 && aces && !AceAskUnsuitable()) return AskForAces(f);
    if (HCP >= 13 && HCP <= 16 && CountStoppedSuits(false) == 4 && f.Last.Strain == 't' && f.Last.Level <= '2' &&
        IsBalanced() && level <= '3')
        return Choose(f, '3', 't');
    if (AdjPts >= 13 && SameFirstAndLast(f) && f.LongLen == 0 && IsBalanced() && !IsConvOn("ACOLF")) {
        if (level == '2') {
            Choose(f, '4', f.First.Strain);
            MarkSideJumpBid();
            return true;
        }
        return Choose(f, 0, f.First.Strain);
    }
    WideChar unbid = f.Strain;
    const bool longSecond = SuitLenOfCurSuit() < 7;
    if (longSecond && HCP >= 13 && PickUnbidSuit(f.Second.Strain, unbid) && FourthSuitStrain(false) != 'b' &&
        unbid < 'h' && FirstUnbidStoppedSuit() != '0')
        return FourthSuitForcing(f);
    unbid = f.Strain;
    if (HCP >= 13 && PickUnbidSuit(f.Second.Strain, unbid)) {
        SetSideAgreedSuit('b');
        SetSideCallFlag();
        if (f.Second.Level == '1' && CallIs(f.Last, '1', 't')) {
            Choose(f, '3', unbid);
            MarkJumpShift(unbid);
            SetSideFlag(true);
            return true;
        }
        return Choose(f, 0, unbid);
    }
    // The raise of partner's hearts wants the later conditions; the jump
    // over a one-level contract wants only 10 points.
    if ((AdjPts >= 10 && level == '1') || (AdjPts >= 13 && level == '2' && f.Last.Strain >= 'h' &&
                                           f.Strain == f.Last.Strain && SameFirstAndLast(f))) {
        const WideChar to = LevelPlus(2);
        Choose(f, to, f.Strain);
        MarkJumpBelowGame(to);
        return true;
    }
    if (!IsPassedHand() && longSecond && HCP >= 15 && level == '2' && f.First.Strain > f.Last.Strain &&
        f.Last.Strain < 'h' && f.LongLen >= 5 && f.LongSuit < 3 && f.FirstLen >= 3) {
        Choose(f, '3', f.First.Strain);
        MarkJumpShift(f.First.Strain);
        SetSideFlag(true);
        return true;
    }
    if (!IsPassedHand() && longSecond && HCP >= 15 && FourthSuitStrain(false) != 'b' &&
        FirstUnbidStoppedSuit() != '0') {
        FourthSuitForcing(f);
        SetSideAgreedSuit('b');
        return true;
    }
    if (AdjPts >= 10 && f.Second.Level == '1' && level == '2' && f.Last.Strain < 'h' && f.Strain == f.First.Strain) {
        const WideChar to = LevelPlus(1);
        Choose(f, to, f.Strain);
        MarkJumpBelowGame(to);
        return true;
    }
    return Choose(f, '1', f.Strain);
}

bool NewSuitAfterTwoOverOne(Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (Prefs.Basic || AdjPts < 19 || ContractLevelChar() != '2' || f.Agreed != 'b' || !f.TwoOverOne ||
        IsConvOn("Forcing1NTF") || f.FirstLen >= 4 || unbid == 'b')
        return false;
    Choose(f, 0, unbid);
    SetSideCallFlag();
    return true;
}

bool JumpInFirstSuitAfterTwoOverOne(Frame& f)
{
    if (AdjPts < 19 || ContractLevelChar() > '3' || f.Agreed != 'b' || !f.TwoOverOne ||
        !(f.FirstLen >= 4 || (f.FirstLen == 3 && f.First.Strain >= 'h')))
        return false;
    Choose(f, LevelPlus(f.Last.Strain < f.First.Strain ? 1 : 2), f.First.Strain);
    MarkSideJumpBid();
    SetSideAgreedSuit(f.First.Strain);
    if (!Prefs.Advanced) SetSideCallFlag();
    return true;
}

bool SplinterInSupport(Frame& f)
{
    const WideChar single = SuitOfLength(1);
    const bool shortness = HasVoid() || (HasSingleton() && RankAt(LetterToSuit(single), 1) < kKing);
    if (!IsConvOn("SplinterF") || f.Agreed != 'b' || IsConvOn("GerberF") || f.First.Strain != f.Third.Strain ||
        f.OppFirst.Level != ' ' || OppMadeTakeoutDbl() || SideOpenedWeakTwo() || ContractLevelChar() > '3' ||
        f.Last.Level > '3' || !(f.Last.Strain >= 'h' || f.LastLen >= 4) || f.Last.By == 'D' ||
        LosingTricksX2() > 14 || !shortness || f.LastLen < 3)
        return false;
    TrySplinterBid(f.Decided, f.Strain);
    return true;
}

bool PassOverPartnersOvercallRebid(Frame& f)
{
    if (f.Agreed != 'b' || f.First.Strain == 't' || SideOvercaller() != PartnerLetter() ||
        f.Second.Strain != f.OppFirst.Strain || f.Second.Level <= f.OppFirst.Level ||
        f.First.Strain != f.Third.Strain || f.First.Level != '1' || f.LastLen >= 4 || AdjPts >= 16)
        return false;
    return WantPass(f);
}

bool SupportForFirstMajor(Frame& f)
{
    if (TotalPts < 13 || f.Agreed != 'b' || f.FirstLen < 3 || f.First.Strain < 'h' || f.First.Strain == 't')
        return false;
    SetSideAgreedSuit(f.First.Strain);
    if (SameFirstAndLast(f) && ContractLevelChar() <= '2') {
        Choose(f, '4', f.First.Strain);
        MarkSideJumpBid();
        return true;
    }
    return Choose(f, '1', f.First.Strain);
}

bool AceAskInTwoOverOneMajor(Frame& f)
{
    const bool support = f.LastLen >= 4 || (f.LastLen == 3 && RankAt(f.LastSuit, 1) >= kJack);
    if (!Prefs.Advanced || AdjPts < 19 || !f.TwoOverOne || f.Agreed != 'b' || f.First.Strain < 'h' || !support ||
        AceAskUnsuitable())
        return false;
    AskForAces(f);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool AceAskInPartnersRebidSuit(Frame& f)
{
    const bool support = f.LastLen >= 3 || (f.LastLen == 2 && RankAt(f.LastSuit, 2) >= kJack);
    if (!Prefs.Advanced || AdjPts < 19 || !f.TwoOverOne || f.Agreed != 'b' || !FirstByPartner(f) ||
        !SameFirstAndLast(f) || LhoHasPassed() || !support || AceAskUnsuitable())
        return false;
    AskForAces(f);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

// Partner's rebid major, the hand short of a raise: the common ground of
// the passes below.
bool PartnersRebidMajor(const Frame& f)
{
    return f.Agreed == 'b' && SameFirstAndLast(f) && FirstByPartner(f) && f.First.Strain >= 'h';
}

bool PassedFlatHandPasses(Frame& f)
{
    if (!PartnersRebidMajor(f) || HCP >= 12 || f.LastLen != 3 || RankAt(f.LastSuit, 1) < kJack || !Shape4333() ||
        !IsConvOn("ACOLF") || !IsPassedHand())
        return false;
    return WantPass(f);
}

bool PassedNegativeDoublerPasses(Frame& f)
{
    if (NegDoubler == ' ' || SideOvercaller() != PartnerLetter() || !IsPassedHand() || !PartnersRebidMajor(f) ||
        f.LastLen >= 4 || f.Last.Level >= '3')
        return false;
    return WantPass(f);
}

bool PassedHandPassesTheirOvercall(Frame& f)
{
    if (NegDoubler != ' ' || !OppsOvercalled() || !IsPassedHand() || !LhoIsPassedHand() || !PartnersRebidMajor(f) ||
        f.LastLen >= 4 || f.Last.Level > '3' || PartnerIsPassedHand() || AdjPts >= 13)
        return false;
    return WantPass(f);
}

bool RaisePartnersRebidMajor(Frame& f)
{
    const bool support = f.LastLen >= 4 || (f.LastLen == 3 && RankAt(f.LastSuit, 1) >= kJack);
    if (!Prefs.Advanced || !PartnersRebidMajor(f) || !support) return false;
    SetSideAgreedSuit(f.Last.Strain);
    const bool game = f.TwoOverOne && ContractLevelChar() == '2' && (HCP >= 13 || AdjPts >= 13);
    ChooseFixed(f, game ? '4' : '1', f.Last.Strain);
    if (game) MarkSideJumpBid();
    return true;
}

bool FlatHand(const Frame& f)
{
    return HCP >= 12 && HCP < 16 && ContractLevelChar() <= '3' && IsBalanced() && SameFirstAndLast(f) &&
           f.LastLen == 2 && OtherTwoSuitsStopped();
}

bool PassedFlatHandPassesAfterOvercall(Frame& f)
{
    if (!FlatHand(f) || AdjPts >= 15 || !IsPassedHand() || f.Second.Strain != f.OppFirst.Strain ||
        SideOvercaller() != PartnerLetter())
        return false;
    return WantPass(f);
}

bool NotrumpGameWithFlatHand(Frame& f)
{
    if (!FlatHand(f)) return false;
    const bool jump = ContractLevelChar() == '2';
    Choose(f, '3', 't');
    if (jump) MarkJumpShift('t');
    return true;
}

bool ShortInRebidSuit(const Frame& f)
{
    return f.LastLen < 3 && f.OppFirst.By == ' ' && SameFirstAndLast(f) && ContractLevelChar() == '2';
}

bool NewSuitWithStrongHand(Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (!ShortInRebidSuit(f) || AdjPts < 19 || f.First.Strain < 'h' || unbid == 'b') return false;
    return Choose(f, '1', unbid);
}

bool OtherFiveCardSuitWithAcol() { return OtherFiveCardSuit() != 'b' && IsConvOn("ACOLF"); }

bool JumpInLongMajor(Frame& f)
{
    if (!ShortInRebidSuit(f) || HCP < 16 || f.LongSuit >= 3 || f.LongLen < 6 || LongSuitScore(f.LongLen) < 8 ||
        OtherFiveCardSuitWithAcol())
        return false;
    Choose(f, '3', f.LongLetter);
    MarkSideJumpBid();
    return true;
}

// With 16 and partner's rebid major: a new suit, game, the long suit, or
// the major at the cheapest level. The new suit and the long suit end the
// routine at once; nothing runs after this chain but the final rule, which
// a decided call skips.
bool StrongHandOverRebidMajor(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (f.LastLen < 2 || f.LastLen >= 7 || AdjPts < 16 || !SameFirstAndLast(f) || f.First.Strain < 'h' ||
        (level == '2' && OtherFiveCardSuitWithAcol()))
        return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (level == '2' && f.OppFirst.By == ' ' && unbid != 'b') {
        Choose(f, 0, unbid);
        SetSideCallFlag();
        return true;
    }
    if (level == '2' && RankAt(f.LastSuit, 1) >= kQueen) {
        Choose(f, '4', f.Last.Strain);
        MarkSideJumpBid();
        SetSideAgreedSuit(f.Last.Strain);
        return true;
    }
    if (level == '2' && f.LongLen >= 5 && f.LastLen < 3 && f.Second.Strain == 'd' && f.TwoOverOne &&
        !IsConvOn("Forcing1NTF")) {
        Choose(f, '4', f.LongLetter);
        MarkSideJumpBid();
        return true;
    }
    SetSideAgreedSuit(f.Last.Strain);
    return Choose(f, '1', f.Last.Strain);
}

bool RaisePartnersNewSuit(Frame& f)
{
    if (f.LastLen < 5 || f.LongLen >= 7 || AdjPts < 14 || f.Agreed != 'b' || SameFirstAndLast(f) ||
        ContractLevelChar() > '3')
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    const bool jump = f.Second.Level == '1' && f.Third.Level == '2' && f.Third.Strain >= 'h' && f.Third.Strain < 't';
    ChooseFixed(f, jump ? '4' : 0, f.Last.Strain);
    if (jump) {
        MarkSideJumpBid();
        if (f.First.Strain < 'h' && HCP >= 11 && OppMadeTakeoutDbl()) SetSideCallFlag();
    }
    return true;
}

bool MinorGameOverTheirFit(const Frame& f)
{
    return f.SevenSuit == '0' && f.Agreed == 'b' && AdjPts >= 13 && AdjPts < 16 && f.LastLen >= 3 &&
           SameFirstAndLast(f) && f.Last.Level == '4' && OppAgreedSuit() != 'b' && PartnerHoldsContract();
}

bool OnInPartnersMinorGame(Frame& f)
{
    if (Intervener != '0' || !MinorGameOverTheirFit(f) || f.Last.Strain >= 'h' || !StopsOppSuit(true) ||
        RankAt(OppFirstBidSuit(), 3) != 0 || !OppsOvercalled())
        return false;
    Choose(f, 0, f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool PassPartnersGame(Frame& f)
{
    if (!MinorGameOverTheirFit(f)) return false;
    return WantPass(f);
}

constexpr Rule kSecondChain[] = {
    SevenCardSuitOverPartnersNotrump, HeartGameWithFlatHand,       PassedHandPassesAfterOvercall,
    HeartSupportAfterSpades,          NewSuitAfterTwoOverOne,      JumpInFirstSuitAfterTwoOverOne,
    SplinterInSupport,                PassOverPartnersOvercallRebid, SupportForFirstMajor,
    AceAskInTwoOverOneMajor,          AceAskInPartnersRebidSuit,   PassedFlatHandPasses,
    PassedNegativeDoublerPasses,      PassedHandPassesTheirOvercall, RaisePartnersRebidMajor,
    PassedFlatHandPassesAfterOvercall, NotrumpGameWithFlatHand,    NewSuitWithStrongHand,
    JumpInLongMajor,                  StrongHandOverRebidMajor,    RaisePartnersNewSuit,
    OnInPartnersMinorGame,            PassPartnersGame,
};

} // namespace

// Fourth suit forcing: the side's call flag, the bidder and its alert, the
// fourth suit at the cheapest level.
bool continuation::FourthSuitForcing(Frame& f)
{
    SetSideCallFlag();
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    return Choose(f, '1', FourthSuitStrain(false));
}

bool continuation::RunDSecondChain(Frame& f) { return TryInOrder(f, kSecondChain); }

} // namespace kestrix::fourth_call
