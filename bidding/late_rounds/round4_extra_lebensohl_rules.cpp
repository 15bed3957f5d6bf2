// The round-four extra decider after our 1NT met an overcall and partner
// used Lebensohl: the answer to partner's cue bid of their suit by the
// defence they play, and the raise of partner's major; then the answer to
// partner's quantitative 4NT after Stayman.
#include "bidding/late_rounds/round4_extra_frame.h"
#include "core/auction_tests.h"

namespace kestrix::late_rounds {

namespace {

// Our 1NT, their overcall, partner's relay answered in clubs.
bool LebensohlAfterOurNotrump(const Round4ExtraFrame& f)
{
    return IsConvOn("LebensohlF") && IsOneNotrump(f.OwnFirstBid) && f.OwnThirdBid.Strain == 'c' &&
           PartnerHoldsContract() && OppsOvercalled() && f.EnemyFirstBid.By != 'D';
}

WideChar HeartsWithFourElseSpades() { return HeartLen >= 4 ? 'h' : 's'; }

// They play DONT: a four-card major, else notrump (3NT over their major).
void AnswerCueBidOverDont(Round4ExtraFrame& f)
{
    SetCallLevel('1');
    const WideChar theirs = f.EnemyFirstBid.Strain;
    if (IsMinorStrain(theirs) && HasFourCardMajor()) {
        f.BidKept(HeartsWithFourElseSpades());
    } else if (theirs == 's' && HeartLen >= 4) {
        f.BidKept('h');
    } else if (IsMajorStrain(theirs)) {
        f.BidAt('3', 't');
    } else {
        f.BidKept('t');
    }
}

// They play Brozel.
void AnswerCueBidOverBrozel(Round4ExtraFrame& f)
{
    const WideChar theirs = f.EnemyFirstBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    const bool spadesToShow = SpadeLen >= 4 && theirs != 's';
    if (ContractLevelChar() <= '3' && SideUsedStayman() && theirs == 'd' && StopsOppSuit(true)) {
        f.BidKept('t');
    } else if (SideUsedStayman() && (spadesToShow || (HeartLen >= 4 && theirs != 'h'))) {
        f.BidAt('4', spadesToShow ? 's' : 'h');
    } else if (IsMinorStrain(last) && SpadeLen >= 4) {
        f.BidKept('s');
    } else if (last == 's' && HeartLen >= 4) {
        f.BidKept('h');
    } else if (StopsOppSuit(true)) {
        f.BidKept('t');
    } else {
        f.ReturnNow = true;
        f.Pass();
    }
}

// Any other defence: game in a major, 3NT without one.
void AnswerCueBidOtherwise(Round4ExtraFrame& f)
{
    SetCallLevel('4');
    const WideChar last = f.OwnLastCall.Strain;
    const bool transfers = IsEnemyConvOn("Transf_overF");
    if (last == 'h' || last == 's') {
        // Over transfer overcalls their call shows the suit above it.
        const WideChar major = (last == 'h') == transfers ? 'h' : 's';
        SetSideAgreedSuit(major);
        f.BidKept(major);
    } else if (last == 'd') {
        f.ReturnNow = true;
        f.Pass();
    } else if (HasFourCardMajor()) {
        f.BidKept(HeartsWithFourElseSpades());
    } else {
        f.BidAt('1', 't');
    }
}

void PartnerCueBidTheirSuit(Round4ExtraFrame& f)
{
    if (!f.Open() || !LebensohlAfterOurNotrump(f) || f.OwnLastCall.Strain != f.EnemyFirstBid.Strain) return;
    if (IsGameReached() || f.OwnSecondBid.Strain != 't') return;
    if (IsEnemyConvOn("D_O_N_TF")) AnswerCueBidOverDont(f);
    else if (IsEnemyConvOn("BrozelF")) AnswerCueBidOverBrozel(f);
    else AnswerCueBidOtherwise(f);
}

void RaiseOfPartnersMajor(Round4ExtraFrame& f)
{
    if (!f.Open() || !IsConvOn("LebensohlF") || !IsOneNotrump(f.OwnFirstBid) || f.OwnThirdBid.Strain != 'c') return;
    if (f.LastCallSuitLen < 3 || !PartnerHoldsContract() || !OppsOvercalled() || f.EnemyFirstBid.By == 'D') return;
    if (!IsMajorStrain(f.OwnLastCall.Strain) || IsGameReached() || f.OwnSecondBid.Strain != 't') return;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.BidAt('1', f.OwnLastCall.Strain);
}

// ---- Partner's 4NT after our 1NT and Stayman.

void QuantitativeNotrumpAfterStayman(Round4ExtraFrame& f)
{
    if (!f.Open() || f.OwnFirstBid.By != BidLetter || !IsOneNotrump(f.OwnFirstBid)) return;
    if (!CallIs(CurrentContract(), '4', 't') || !PartnerHoldsContract() || f.AgreedSuit != 'b' || f.SlamStage != ' ') return;
    if (!SideUsedStayman() || !IsNot4333() || !AtLeastByRange(HCP, 18, 15, 16)) return;
    if (AtLeastByRange(HCP, 20, 17, 18)) f.BidAt('6', 't');
    else if (ClubLen >= 4) f.BidKept('c');
    else if (DiamondLen >= 4) f.BidKept('d');
    else f.BidKept('t');
}

} // namespace

void Round4ExtraLebensohlRules(Round4ExtraFrame& f)
{
    PartnerCueBidTheirSuit(f);
    RaiseOfPartnersMajor(f);
    QuantitativeNotrumpAfterStayman(f);
}

} // namespace kestrix::late_rounds
