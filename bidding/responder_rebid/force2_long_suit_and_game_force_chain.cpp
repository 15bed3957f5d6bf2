// The forcing-response rules after a two-over-one answer: the rebid of a
// long major, the game-force chain (the fourth suit, slams in notrump, new
// suits, the long suit and notrump choices), and an ace ask with a long
// suit after it.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/suit_finders.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/prefs.h"

namespace kestrix::force2 {

namespace {

bool ContractIsTwoNotrump() { return IsTwoNotrump(CurrentContract()); }
bool NewSuitsShown(const Force2Frame& f) { return f.First.Strain != f.Last.Strain; }
bool VoidInFirstSuit(const Force2Frame& f) { return SuitOfLength(0) == f.First.Strain; }

// Three or fewer of Last's suit, or four of partner's minor at the three level.
bool ShortInLastSuit(const Force2Frame& f)
{
    return f.LastLen <= 3 ||
           (ContractLevelChar() == '3' && f.LastLen == 4 && (f.Last.Strain == 'c' || f.Last.Strain == 'd'));
}

// An unbid biddable suit ranking above the strain; 'b' (none) never does.
bool UnbidBiddableAbove(WideChar strain)
{
    const WideChar s = UnbidBiddableSuit();
    return IsSuitStrain(s) && s > strain;
}

// The unbid suit as the fourth suit, game forcing, with its marks.
void UnbidSuitGameForce(Force2Frame& f, WideChar suit)
{
    Decide(f, kLevelKept, suit);
    SetSideCallFlag();
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    SetSideFlag(true);
}

// ---- The long major ----

void LongMajorRebid(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.OppLastSuit == ' ' && ContractLevelChar() <= '3' && f.TwoOverOne &&
          IsBetween(HCP, 10, 19) && f.LongLen >= 6 && NewSuitsShown(f) && f.FirstLen <= 2 && f.LastLen <= 3 &&
          !IsOneNotrump(f.Last) && IsMajorSuit(f.LongSuit) && f.LongStrain > f.Last.Strain))
        return;
    const i32 score = LongSuitScore(f.LongLen);
    const WideChar level = ContractLevelChar();
    const bool jump = (!f.SideFlag && (level == '2' || level == '3') && score >= 10 && IsConvOn("ACOLF")) ||
                      (f.SideFlag && f.LastLen <= 2 && f.LongLen >= 7 && score <= 9);
    if (jump) MarkSideJumpBid();
    Decide(f, jump ? '4' : '1', f.LongStrain);
}

// ---- The game-force chain's two openers ----

bool FourthSuitWithFit(Force2Frame& f)
{
    if (!(f.SideFlag && f.OppLastSuit == ' ' && f.Agreed == 'b' && ContractLevelChar() <= '3' && f.TwoOverOne &&
          AdjPts >= 19 && NewSuitsShown(f) && f.FirstLen == 2 && f.LastLen == 3 && FirstUnbidStoppedSuit() != '0' &&
          IsMajorStrain(f.Last.Strain) && IsMajorStrain(f.First.Strain) && FourthSuitStrain(f.JumpShifted) != 'b'))
        return false;
    FourthSuitForcing(f);
    return true;
}

bool FourthSuitBalancedAdvanced(Force2Frame& f)
{
    if (!(AdvancedLevel() && HCP >= 18 && ContractLevelChar() <= '2' && f.TwoOverOne && NewSuitsShown(f) &&
          f.FirstLen <= 2 && f.LastLen <= 3 && f.OppLastSuit == ' ' && f.LongLen == 5 && !HasVoid() &&
          !HasSingleton() && f.Last.Strain != 't' && FourthSuitStrain(f.JumpShifted) != 'b'))
        return false;
    FourthSuitForcing(f);
    return true;
}

// ---- The chain: only the first row whose conditions hold is carried out ----

using ChainRow = bool (*)(Force2Frame&);

bool VoidInPartnersSuitGameForce(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() <= '3' && f.LongLen >= 7 && LongSuitScore(f.LongLen) >= 11 &&
          RankAt(f.LongSuit, 3) == kQueen && AdjPts >= 20 && NewSuitsShown(f) && f.Last.Strain != 't' && AdvancedLevel() &&
          f.TwoOverOne && HCP >= 19 && HasVoid() && VoidInFirstSuit(f) && f.LastLen <= 2 && CountAces() >= 2))
        return false;
    UnbidSuitGameForce(f, UnbidSuitOfFirstThree());
    return true;
}

bool JumpInSolidLongSuit(Force2Frame& f)
{
    if (!(f.SideFlag && f.Agreed == 'b' && ContractLevelChar() <= '3' && f.TwoOverOne && HCP >= 16 &&
          f.LongLen >= 7 && LongSuitScore(f.LongLen) >= 11 && NewSuitsShown(f) && f.FirstLen <= 2 && f.LastLen <= 3 &&
          f.Last.Strain < f.LongStrain && !IsOneNotrump(f.Last)))
        return false;
    MarkSideJumpBid();
    Decide(f, '4', f.LongStrain);
    return true;
}

bool NewSuitWithBalancedValues(Force2Frame& f)
{
    if (!(f.SideFlag && f.Agreed == 'b' && ContractLevelChar() <= '3' && f.TwoOverOne && AdjPts >= 15 && HCP <= 19 &&
          NoShortSuit() && NewSuitsShown(f) && f.FirstLen <= 2 && ShortInLastSuit(f) && FirstUnshownSuitStopped() &&
          !IsOneNotrump(f.Last) && UnbidBiddableAbove(f.Last.Strain)))
        return false;
    Decide(f, kLevelKept, UnbidBiddableSuit());
    SetSideCallFlag();
    return true;
}

bool LongSuitWithMinimum(Force2Frame& f)
{
    if (!(f.SideFlag && f.Agreed == 'b' && ContractLevelChar() <= '3' && f.TwoOverOne && HCP <= 12 && NoShortSuit() &&
          NewSuitsShown(f) && f.FirstLen <= 2 && ShortInLastSuit(f) && f.LongLen >= 7 &&
          LongSuitScore(f.LongLen) >= 10 && !IsOneNotrump(f.Last)))
        return false;
    Decide(f, kLevelKept, f.LongStrain);
    return true;
}

bool NotrumpSlamWithVoidAndControls(Force2Frame& f)
{
    if (!(AdvancedLevel() && f.SideFlag && f.Agreed == 'b' && ContractLevelChar() == '2' && f.TwoOverOne && HCP >= 23 &&
          f.LongLen <= 7 && NewSuitsShown(f) && f.FirstLen <= 2 && f.LastLen <= 3 && VoidInFirstSuit(f) &&
          CountAces() == 3 && CountKings() == 3))
        return false;
    Decide(f, '6', 't');
    return true;
}

bool NotrumpSlamBalanced(Force2Frame& f)
{
    if (!(AdvancedLevel() && f.SideFlag && f.Agreed == 'b' && ContractIsTwoNotrump() && f.TwoOverOne && HCP >= 19 &&
          NewSuitsShown(f) && f.FirstLen <= 3 && IsBalanced() && CountAces() >= 2 && CountStoppedSuits(true) == 4))
        return false;
    Decide(f, '6', 't');
    return true;
}

bool NotrumpSlamThreeSuiter(Force2Frame& f)
{
    if (!(f.TwoOverOne && IsTwoNotrump(f.Last) && CallIsBlank(f.OppFirst) && Shape4441() && HCP >= 23 &&
          CountStoppedSuits(true) == 3 && f.FirstLen == 1 && f.First.Strain != 't' && RankAt(FirstSuit(f), 1) < kAce))
        return false;
    Decide(f, '6', 't');
    return true;
}

bool NewSuitOverPartnersNotrump(Force2Frame& f)
{
    if (!((f.SideFlag || HCP >= 17) && f.Agreed == 'b' && ContractIsTwoNotrump() && f.TwoOverOne && HCP >= 16 &&
          f.LongLen <= 7 && f.FirstLen <= 2 && f.Second.Strain < 'h' && UnbidBiddableAbove(f.Second.Strain)))
        return false;
    Decide(f, kLevelKept, UnbidBiddableSuit());
    SetSideCallFlag();
    return true;
}

bool AceAskWithSolidSuit(Force2Frame& f)
{
    if (!((f.SideFlag || HCP >= 17) && f.Agreed == 'b' && ContractLevelChar() == '2' && ContractStrain() != 't' &&
          f.TwoOverOne && TotalPts >= 20 && f.LongLen >= 7 && NewSuitsShown(f) && f.FirstLen <= 2 && f.LastLen <= 3 &&
          LongSuitScore(f.LongLen) >= 12 && CountAces() >= 2 && !AceAskUnsuitable()))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Done, f.Strain);
    return true;
}

// The long suit named: six with a void in partner's suit and three aces,
// a jump without the game force, 6NT, the fourth suit, else at the
// cheapest level.
void LongSuitLevel(Force2Frame& f)
{
    if (AdjPts >= 23 && CountAces() == 3 && VoidInFirstSuit(f)) {
        Auction.NewLevel = '6';
    } else if (!f.SideFlag) {
        if (IsMajorSuit(f.LongSuit)) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '5';
        }
    } else if (HCP >= 20 && f.LongLen >= 7 && IsMinorSuit(f.LongSuit) && RankAt(f.LongSuit, 5) == kTen &&
               f.Last.Strain == 't' && NoShortSuit() && FirstUnshownSuitStopped()) {
        Decide(f, '6', 't');
    } else if (CallIsBlank(f.OppFirst) && HCP >= 16 && f.LongLen <= 6 && IsMinorSuit(f.LongSuit) &&
               NoShortSuit() && FirstUnshownSuitStopped() && UnbidSuitOfFirstThree() != 'b') {
        UnbidSuitGameForce(f, UnbidSuitOfFirstThree());
    }
}

bool LongSuitAfterTwoOverOne(Force2Frame& f)
{
    const bool notTheGameForce =
        !f.SideFlag || TotalPts <= 16 || f.Second.Strain >= 'h' || UnbidBiddableSuit() < 'h';
    if (!((f.SideFlag || HCP >= 17) && f.Agreed == 'b' && ContractLevelChar() == '2' && f.TwoOverOne && HCP >= 16 &&
          f.LongLen >= 6 && NewSuitsShown(f) && f.FirstLen <= 2 && f.LastLen <= 3 && LongSuitScore(f.LongLen) >= 9 &&
          notTheGameForce))
        return false;
    Decide(f, kLevelKept, f.LongStrain);
    LongSuitLevel(f);
    return true;
}

bool FourNotrumpWithAllStopped(Force2Frame& f)
{
    if (!(f.SideFlag && f.Agreed == 'b' && ContractLevelChar() == '2' && f.TwoOverOne && HCP >= 15 && NoShortSuit() &&
          f.Last.Strain == 't' && f.FirstLen <= 2 && FirstUnshownSuitStopped() && UnbidBiddableSuit() == 'b'))
        return false;
    MarkSideJumpBid();
    Decide(f, '4', 't');
    return true;
}

bool LongSuitBelowPartnersAfterMinors(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.First.Strain == 'd' && f.Second.Strain == 'c' && ContractLevelChar() <= '2' &&
          f.LastLen <= 3 && AdvancedLevel() && f.TwoOverOne && f.SideFlag && TotalPts >= 15 && f.LongLen >= 6 &&
          LongSuitScore(f.LongLen) >= 9 && f.LongStrain < f.Last.Strain && !FirstUnshownSuitStopped()))
        return false;
    Decide(f, kLevelKept, f.LongStrain);
    return true;
}

// Not when three-card support, extras, an unopposed auction, a six-card
// minor at most and a fourth suit all hold, tested in this order.
bool FourthSuitPreferred(const Force2Frame& f)
{
    return f.LastLen == 3 && AdjPts >= 18 && CallIsBlank(f.OppFirst) && f.LongLen <= 6 &&
           FourthSuitStrain(f.JumpShifted) != 'b';
}

bool GameInPartnersMajor(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() <= '2' && f.LastLen <= 3 && AdvancedLevel() && f.TwoOverOne &&
          f.SideFlag && AdjPts <= 19 && IsMinorSuit(f.LongSuit) && f.FirstLen <= 2 &&
          IsMajorStrain(f.Last.Strain) && f.First.Strain >= 'h' && f.LastLen >= f.FirstLen + 2 &&
          !FourthSuitPreferred(f)))
        return false;
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Last.Strain);
    Decide(f, '4', f.Last.Strain);
    return true;
}

bool PartnersFirstSuitWithAces(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() <= '2' && f.LastLen <= 3 && AdvancedLevel() && f.TwoOverOne &&
          f.SideFlag && HCP >= 17 && f.FirstLen >= 3 && f.LastLen <= f.FirstLen && f.First.Strain >= 'h' &&
          ContractStrain() != f.First.Strain && CountAces() >= 3))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, kLevelKept, f.First.Strain);
    return true;
}

// Carried out even when no fourth suit is found: the chain then ends
// with nothing decided.
bool FourthSuitInTheGameForce(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() <= '2' && f.LastLen <= 3 && AdvancedLevel() && f.TwoOverOne &&
          f.SideFlag && HCP >= 15 && AdjPts >= 16 && FourthSuitStrain(false) != 'b'))
        return false;
    FourthSuitForcing(f);
    return true;
}

bool NotrumpInTheGameForce(Force2Frame& f)
{
    const bool noGoodLongSuit =
        f.LongLen <= 5 || HCP <= 12 || (IsSuit(f.LongSuit) && RankAt(f.LongSuit, 2) < kJack);
    if (!(f.SideFlag && f.Agreed == 'b' && ContractLevelChar() <= '3' && f.TwoOverOne && HCP <= 19 && NoShortSuit() &&
          NewSuitsShown(f) && f.FirstLen <= 2 && ShortInLastSuit(f) && FirstUnshownSuitStopped() &&
          !IsOneNotrump(f.Last) && noGoodLongSuit))
        return false;
    const bool forcingNotrump = ForcingNotrumpOn();
    if (forcingNotrump || HCP <= 11) {
        if (!forcingNotrump && IsBetween(HCP, 9, 11) && f.LongLen >= 6)
            Decide(f, kLevelKept, f.LongStrain);
        else
            Decide(f, '1', 't');
    } else {
        if (ContractLevelChar() == '2' && IsSuitStrain(ContractStrain())) MarkJumpShift('t');
        Decide(f, '3', 't');
    }
    return true;
}

constexpr ChainRow kGameForceChain[] = {
    VoidInPartnersSuitGameForce, JumpInSolidLongSuit,       NewSuitWithBalancedValues,
    LongSuitWithMinimum,         NotrumpSlamWithVoidAndControls, NotrumpSlamBalanced,
    NotrumpSlamThreeSuiter,      NewSuitOverPartnersNotrump, AceAskWithSolidSuit,
    LongSuitAfterTwoOverOne,     FourNotrumpWithAllStopped, LongSuitBelowPartnersAfterMinors,
    GameInPartnersMajor,         PartnersFirstSuitWithAces, FourthSuitInTheGameForce,
    NotrumpInTheGameForce,
};

void AceAskWithLongSuit(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Level == '1' && f.First.Strain != 't' &&
          ContractLevelChar() <= '4' && !HasVoid() && f.LongLen >= 7 && RankAt(f.LongSuit, 3) == kQueen &&
          !SideCueBid() && (HCP >= 20 || (HCP >= 17 && HasSingletonNotHonour())) && AcesWithLongSuitKing(f)))
        return;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Done, f.Strain);
}

} // namespace

void Force2LongSuitAndGameForce(Force2Frame& f)
{
    if (!f.Done) LongMajorRebid(f);
    if (!f.Done && !FourthSuitWithFit(f) && !FourthSuitBalancedAdvanced(f)) {
        for (ChainRow row : kGameForceChain)
            if (row(f)) break;
    }
    if (!f.Done) AceAskWithLongSuit(f);
}

} // namespace kestrix::force2
