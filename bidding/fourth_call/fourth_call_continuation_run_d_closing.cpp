// Run D's closing rules, when the second chain left the call open and the
// hand holds fewer than six cards in the side's second suit: usually the
// responder with no fit yet after partner's minor bids notrump at the right
// level, cue-bids their suit, raises the minor, jumps in a major or passes.
// Also the two suit finders the run uses.
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "bidding/opener_rebid/entries.h"
#include "core/auction_tests.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

using namespace continuation;

bool TenToTwelve() { return HCP == 11 || HCP == 12 || (HCP == 10 && IsConvOn("ACOLF")); }
bool FlatValues()
{
    return (TotalPts >= 13 && (!IsNot5332() || !IsNot4432())) || (TotalPts >= 12 && Shape4333());
}
bool MinorRebid(const Frame& f) { return f.Agreed == 'b' && f.First.Strain <= 'd' && f.First.Strain == f.Last.Strain; }

bool CueBidTheirSuit(Frame& f, WideChar level)
{
    Choose(f, level, f.OppSuit);
    SetSideFlag(true);
    SetSideCallFlag();
    ConsultManualIfOn();
    return true;
}

bool RebidMinorWithMajorUnstopped(Frame& f)
{
    const bool unstopped = (!HasStopper(kSpades) && f.LongSuit == kHearts) || (!HasStopper(kHearts) && f.LongSuit == kSpades);
    if (f.Agreed != 'b' || ContractLevelChar() > '2' || f.OppSuit != ' ' || !TenToTwelve() || f.LastLen < 2 ||
        f.Last.Strain >= 'h' || CardOfStrain(f.Last.Strain, 2) < kJack || f.First.Strain != f.Last.Strain ||
        f.LongLen != 5 || !IsBalanced() || !unstopped)
        return false;
    Choose(f, '1', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool NotrumpWithShortMinor(Frame& f)
{
    const bool shortFit = (f.First.Strain == 'd' && f.LastLen < 4) || (f.First.Strain == 'c' && f.LastLen < 3);
    if (f.Agreed != 'b' || ContractLevelChar() > '3' || f.OppSuit != ' ' || !TenToTwelve() || !shortFit ||
        f.First.Strain != f.Last.Strain || !IsBalanced())
        return false;
    const bool jump = ContractLevelChar() == '1';
    Choose(f, '1', 't');
    if (jump) MarkJumpShift('t');
    return true;
}

bool CueBidWithTheirSuitUnstopped(Frame& f)
{
    if (f.Agreed != 'b' || f.OppSuit == f.Second.Strain || f.OppSuit == ' ' || StopsOppSuit(false) ||
        ContractLevelChar() > '3' || !MinorRebid(f) || !FlatValues())
        return false;
    return CueBidTheirSuit(f, '1');
}

// With no opponents' bid the exclusion below never applies, since the
// rule wants their suit: kept as it stands.
bool NotrumpGameOverTheirSecondSuit(Frame& f)
{
    const bool strongWithNewSuit = f.OppFirst.By == ' ' && HCP >= 16 && UnbidBiddableSuit() != 'b';
    if (f.OppSuit == ' ' || f.OppSuit != f.Second.Strain || ContractLevelChar() != '2' || !MinorRebid(f) ||
        f.LastLen > 3 || HCP < 13 || strongWithNewSuit || !HasFirmStopper(true) || !IsBalanced())
        return false;
    Choose(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool GameInPartnersMinor(Frame& f)
{
    if (ContractLevelChar() != '2' || !MinorRebid(f) || f.LastLen < 3 || AdjPts < 16) return false;
    if (f.OppFirst.By == ' ') {
        const WideChar unbid = UnbidBiddableSuit();
        if ((HCP >= 16 && unbid != 'b') || (HCP >= 12 && unbid >= 'h' && unbid != 'b') ||
            (HCP >= 13 && IsBalanced() && OtherTwoSuitsStopped()))
            return false;
    }
    Choose(f, '4', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    MarkSideJumpBid();
    SetSideCallFlag();
    return true;
}

bool RaiseOvercallersMinor(Frame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain > 'd' || HCP < 13 || ContractLevelChar() != '3' || f.LastLen < 3 ||
        f.First.Strain != f.Last.Strain || f.Second.Strain != f.OppFirst.Strain ||
        SideOvercaller() != PartnerLetter() || !IsBalanced())
        return false;
    Choose(f, '1', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool JumpInLongMajor(Frame& f)
{
    if (ContractLevelChar() >= '3' || !MinorRebid(f) || TotalPts < 13 || f.LastLen >= 3 || f.LongLen < 5 ||
        f.LongSuit >= 3 || f.OppFirst.By != ' ' || LongSuitScore(f.LongLen) < 9)
        return false;
    Choose(f, '3', f.LongLetter);
    MarkSideJumpBid();
    return true;
}

bool NotrumpWithFlatHand(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (level > '3' || !MinorRebid(f) || !FlatValues() ||
        (f.LongLetter == f.OppFirst.Strain && SideOvercaller() != ' ' && RankAt(f.LongSuit, 1) < kTen) ||
        (level == '3' && OppAgreedSuit() != 'b' && !HasFirmStopper(true)))
        return false;
    f.Strain = 't';
    if (f.OppSuit != ' ' && AdjPts >= 19 && level <= '2' && StopsOppSuit(true)) return CueBidTheirSuit(f, 0);
    const bool doublerWithStopper = HasFirmStopper(false) && f.Last.Strain < 'h' && Doubler == BidLetter && IsBalanced();
    if (OppAgreedSuit() != 'b' && level <= '2' && !HasFirmStopper(true) && HCP < 16 && !doublerWithStopper) {
        if (f.LastLen < 4) return Choose(f, '1', 't');
        SetSideAgreedSuit(f.Last.Strain);
        const bool jump = f.Second.Level == '1' && AdjPts >= 13;
        Choose(f, jump ? '4' : '1', f.Last.Strain);
        if (jump) MarkSideJumpBid();
        return true;
    }
    const bool aces = (CountAces() >= 2 && f.Last.Strain == 'd') || (CountAces() >= 3 && f.Last.Strain == 'c');
    if (f.OppFirst.By == ' ' && f.Agreed == 'b' && f.Last.Level == '3' && f.LastLen >= 3 && f.Second.Level == '1' &&
        AdjPts >= 16 && level <= '3' && aces) {
        SetSideAgreedSuit(f.Last.Strain);
        return AskForAces(f);
    }
    Choose(f, '3', 't');
    if (level <= '2') MarkJumpShift('t');
    return true;
}

bool Uncontested(const Frame& f) { return f.Agreed == 'b' && f.OppSuit == ' ' && f.First.Strain <= 'd'; }

bool JumpShiftWithStrongHand(Frame& f)
{
    WideChar unbid = f.Strain;
    if (!Uncontested(f) || ContractLevelChar() > '2' || !CallIs(f.Last, '1', 't') || AdjPts < 19 || f.LongLen < 5 ||
        f.LongSuit >= 3 || !PickUnbidSuit(f.Second.Strain, unbid))
        return false;
    Choose(f, '3', unbid);
    MarkJumpShift(unbid);
    return true;
}

bool JumpInGoodHearts(Frame& f)
{
    if (!Uncontested(f) || ContractLevelChar() != '1' || !CallIs(f.Last, '1', 't') || TotalPts < 13 ||
        f.LongLen < 5 || f.LongSuit != kSpades || RankAt(kHearts, 4) == 0 || RankAt(kHearts, 2) < kTen ||
        RankAt(kHearts, 1) < kQueen)
        return false;
    Choose(f, '3', 'h');
    MarkJumpShift('h');
    return true;
}

bool JumpInHeartsWithSpades(Frame& f)
{
    if (!Uncontested(f) || ContractLevelChar() > '2' || !CallIs(f.Last, '1', 't') || HCP < 13 || f.LongLen < 5 ||
        f.LongSuit != kSpades || HeartLen < 4 || RankAt(kHearts, 1) < kJack)
        return false;
    Choose(f, '3', 'h');
    MarkJumpShift('h');
    return true;
}

bool PassPartnersNotrumpWithFewStoppers(Frame& f)
{
    if (!Uncontested(f) || TotalPts >= 12 || ContractLevelChar() != '1' || f.Last.Strain != 't' ||
        CountStoppedSuits(true) >= 3 || CountJacks() < 3)
        return false;
    return WantPass(f);
}

bool NotrumpRaise(Frame& f)
{
    const bool values = (TotalPts >= 12 && (!IsNot4432() || (!IsNot5332() && f.LongSuit >= 3))) ||
                        (TotalPts >= 11 && Shape4333());
    if (!Uncontested(f) || ContractLevelChar() > '3' || !CallIs(f.Last, '1', 't') || !values)
        return false;
    if ((HCP >= 19 && CountAces() >= 2) || (HCP >= 18 && IsConvOn("ACOLF") && ContractLevelChar() == '1'))
        return Choose(f, '6', 't');
    if (HCP >= 18 && CountAces() >= 3) return Choose(f, '4', 't');
    Choose(f, '3', 't');
    MarkSideJumpBid();
    return true;
}

bool NotrumpOverAgreedMajor(Frame& f)
{
    if (!Prefs.Advanced || f.Agreed < 'h' || f.First.Strain >= 'h' || f.OppSuit != ' ' || ContractLevelChar() != '2' ||
        f.Last.Level != '2' || f.Last.Strain < 'h' || AdjPts >= 13 || RankAt(CurSuit, 1) >= kJack ||
        IsConvOn("ACOLF"))
        return false;
    return Choose(f, 0, 't');
}

bool HelpSuitShape(const Frame& f)
{
    return ContractLevelChar() == '2' && f.OppFirst.Strain == ' ' && (f.Losers == 15 || f.Losers == 16) &&
           f.First.Strain != f.Second.Strain && f.Agreed >= 'h';
}

// A help-suit try found and still passed: the alert it raised is cleared.
bool HelpSuitTryThenPass(Frame& f)
{
    WideChar help = f.Strain;
    if (!IsConvOn("HelpSuitGF") || !HelpSuitShape(f) || AdjPts < 10 ||
        !(AdjPts >= 13 || (HCP == 10 && HonourlessFourCardSuit(f))) || OppMadeTakeoutDbl() || !PickHelpSuitTry(help))
        return false;
    Choose(f, '1', help);
    HelpSuitAlert = false;
    f.PassWanted = true;
    return true;
}

bool PassWithoutHelpSuitTries(Frame& f)
{
    if (IsConvOn("HelpSuitGF") || !HelpSuitShape(f) || HCP != 10 || !HonourlessFourCardSuit(f) || OppMadeTakeoutDbl())
        return false;
    return WantPass(f);
}

constexpr Rule kClosingRules[] = {
    RebidMinorWithMajorUnstopped, NotrumpWithShortMinor,   CueBidWithTheirSuitUnstopped, NotrumpGameOverTheirSecondSuit,
    GameInPartnersMinor,          RaiseOvercallersMinor,   JumpInLongMajor,              NotrumpWithFlatHand,
    JumpShiftWithStrongHand,      JumpInGoodHearts,        JumpInHeartsWithSpades,       PassPartnersNotrumpWithFewStoppers,
    NotrumpRaise,                 NotrumpOverAgreedMajor,  HelpSuitTryThenPass,          PassWithoutHelpSuitTries,
};

} // namespace

WideChar continuation::TwoTopHonourSuit()
{
    const i32 longest = LongestSuit();
    const i32 first = SideFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != longest && s != first && HandSuitLen(s) >= 3 && HandRank(s, 2) >= kQueen) return SuitToLetter(s);
    return 'b';
}

bool continuation::HonourlessFourCardSuit(const Frame& f)
{
    const i32 first = SideFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != f.LastSuit && s != first && HandSuitLen(s) >= 4 && HandRank(s, 1) < kJack) return true;
    return false;
}

void continuation::RunDClosingRules(Frame& f) { TryInOrder(f, kClosingRules); }

} // namespace kestrix::fourth_call
