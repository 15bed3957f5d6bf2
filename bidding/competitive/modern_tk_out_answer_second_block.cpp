// The second block of the modern answers after a take-out double of
// partner's bid: the jump raise, the responder's general first call with a
// check of its answer, then raises, new suits, notrump, the weak jump
// shift and the pass. A decision of the first block comes here too; only
// the raise that replaces a long other major looks at it again.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "bidding/competitive/takeout_double_tests.h"
#include "bidding/responses/entries.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/play_state.h"

namespace kestrix {

namespace {

// Five cards of partner's suit, or four of a suit above clubs (any four
// with Acol).
bool FitAboveClubs(const TkOutDblFrame& f)
{
    return f.PartnerLen >= 5 || (f.PartnerLen == 4 && (f.PartnerStrain > 'c' || !AcolOff()));
}

bool ThreeCardFitWithJackOrAcolOff(const TkOutDblFrame& f)
{
    return f.PartnerLen >= 4 ||
           (f.PartnerLen == 3 && (SideLastCallSuitHeadedByJack() || (MajorOrNotrump(f.PartnerStrain) && AcolOff())));
}

// While the block's first rules run, a pass the responder's rules chose
// also holds them back.
bool EarlyOpen(const TkOutDblFrame& f) { return TkOutDblOpen(f) && !PassChosenF; }

bool JumpRaiseWithTenPoints(TkOutDblFrame& f)
{
    if (!FitAboveClubs(f) || AdjPts < 10) return false;
    Raise(f, '3');
    MarkSideJumpBid();
    return true;
}

bool RaiseMinorOverTheirDouble(TkOutDblFrame& f)
{
    if (!Prefs.Advanced || !OppMadeTakeoutDbl() || !Minor(f.PartnerStrain) || !FitAboveClubs(f) ||
        !ContractDoubled() || !IsBlankLetter(NegDoubler) || AdjPts < 6 || SpadeLen > 4 || HeartLen > 4 ||
        !ContractAtOneLevel())
        return false;
    Bid(f, f.PartnerStrain);
    SetSideAgreedSuit(f.PartnerStrain);
    return true;
}

// The answer of the responder's rules stands for a weak hand when it shows
// the other major over their double of a minor, or names a stopped major or
// notrump over their double of the side's minor.
bool WeakAnswerStands(const TkOutDblFrame& f)
{
    const bool otherMajor = OtherMajor() == f.PartnerStrain && !IsBlankLetter(NegDoubler) &&
                            IsMajorStrain(f.PartnerStrain) && OppMadeTakeoutDbl() && Minor(OppFirstStrain());
    const bool stopped = OppMadeTakeoutDbl() && Minor(f.FirstBid.Strain) && MajorOrNotrump(f.Strain) &&
                         HasStopper(LetterToSuit(f.Strain));
    return otherMajor || stopped;
}

void CheckResponderAnswer(TkOutDblFrame& f)
{
    const bool forcing = ForcingNotrumpOn();
    if ((!forcing && TotalPts >= 10) || HCP >= 13) {
        if (f.Strain < f.FirstBid.Strain && ContractAtOneLevel()) {
            MarkSideTwoOverOne();
            return;
        }
    }
    const bool weak = (!forcing && TotalPts < 10) || (forcing && HCP < 12);
    if (!weak || WeakAnswerStands(f)) return;
    const WideChar next = NextBiddableSuit();
    // 'b' (no suit) would rank above a blank first-bid strain: only a suit is bid.
    if (TotalPts >= 6 && IsSuitStrain(next) && next > f.FirstBid.Strain &&
        !(!IsBlankLetter(NegDoubler) && f.PartnerStrain == 'h' && next == 's')) {
        BidAt(f, '1', next);
        return;
    }
    f.Decided = false;
    ClearSideTwoOverOne();
    if (f.Strain == 't' && Auction.NewLevel == '1') ClearSideCallFlag();
}

bool ResponderGeneralCall(TkOutDblFrame& f)
{
    if (f.LongLen >= 5 || TopOfEqualLongSuits() != '0') return false;
    if (!(TotalPts >= 10 || (IsBetween(TotalPts, 6, 9) && ContractAtMost('2')))) return false;
    if (!(IsBlankLetter(NegDoubler) || f.PartnerLen < 3 || (f.PartnerLen == 3 && Minor(f.PartnerStrain)))) return false;
    ResponderFirstCall(f.Decided, f.Strain);
    if (f.Decided) CheckResponderAnswer(f);
    return f.Decided;
}

bool SpadesAtTheOneLevel(TkOutDblFrame& f)
{
    if (!ContractAtOneLevel() || SpadeLen < 4) return false;
    const bool strongOverMinor = TotalPts >= 10 && Minor(f.PartnerStrain) && f.PartnerLen >= 4;
    const bool weakOverHearts = f.PartnerStrain == 'h' && IsBetween(TotalPts, 6, 9) && f.Losers <= 18;
    if (!strongOverMinor && !weakOverHearts) return false;
    if (MajorFit(f) && f.PartnerStrain == 'h' && IsPassedHand() && LhoIsPassedHand() && IsBetween(AdjPts, 6, 11))
        return false;
    const bool neg = !IsBlankLetter(NegDoubler);
    if (neg && HandRank(kSpades, 2) >= kQueen) {
        TkOutDblPass(f);
        return true;
    }
    if (neg && f.PartnerLen >= 3 && MajorOrNotrump(f.PartnerStrain)) return Raise(f, '1');
    if (neg && f.PartnerStrain == 'h' && Minor(OppFirstStrain())) {
        TkOutDblPass(f);
        return true;
    }
    if (!neg && f.PartnerStrain == 'h' && HeartLen >= 3 && Minor(OppFirstStrain())) return Raise(f, '1');
    BidAt(f, '1', 's');
    SetSideCallFlag();
    return true;
}

bool HeartsOverMinorWithTenPoints(TkOutDblFrame& f)
{
    if (!ContractAtOneLevel() || TotalPts < 10 || !Minor(f.PartnerStrain) || f.PartnerLen < 4 || HeartLen < 4)
        return false;
    BidAt(f, '1', 'h');
    SetSideCallFlag();
    return true;
}

bool RaiseMajorWithFewPoints(TkOutDblFrame& f)
{
    if (!MajorOrNotrump(f.PartnerStrain) || !IsBetween(TotalPts, 4, 9) || f.Losers > 18 ||
        !ThreeCardFitWithJackOrAcolOff(f))
        return false;
    if (IsConvOn("LmtRF") && !IsConvOn("DruryF") && AdjPts >= 10) {
        Raise(f, '3');
        MarkSideJumpBid();
        return true;
    }
    return Raise(f, '2');
}

bool SimpleRaiseWithHonours(TkOutDblFrame& f)
{
    if (!IsBetween(TotalPts, 4, 9) || f.Losers > 20) return false;
    const bool fit = f.PartnerLen >= 5 ||
                     (f.PartnerLen == 4 && CurSuitRank(1) >= kJack && f.PartnerStrain >= 'd') ||
                     (f.PartnerLen == 3 && CurSuitRank(2) >= kQueen && MajorOrNotrump(f.PartnerStrain) && AcolOff());
    return fit && Raise(f, '2');
}

bool LongMinorOverPartnersMinor(TkOutDblFrame& f)
{
    if (!IsBetween(HCP, 6, 9) || f.LongLen < 5 || !IsMinorSuit(f.Longest) || !IsBlankLetter(NegDoubler) ||
        !Minor(f.PartnerStrain) || HandRank(f.Longest, 2) < kJack)
        return false;
    return BidAt(f, '1', f.LongStrain);
}

bool JumpInPartnersSuitOverTheirs(TkOutDblFrame& f)
{
    if (!IsBetween(AdjPts, 6, 10) || !ContractAtMost('2') || IsBlankLetter(NegDoubler) ||
        !(OppFirstStrain() < f.PartnerStrain) || f.PartnerLen < 3)
        return false;
    BidAt(f, '3', f.PartnerStrain);
    if (SideSecondBidNow().Level == '1') MarkSideJumpBid();
    SetSideAgreedSuit(f.PartnerStrain);
    return true;
}

bool RaiseMajorWithThree(TkOutDblFrame& f)
{
    if (AdjPts < 6 || !IsBlankLetter(NegDoubler) || f.PartnerLen < 3 || !IsMajorStrain(f.PartnerStrain) || !AcolOff())
        return false;
    return Raise(f, '2');
}

bool LongSuitAtTheOneLevel(TkOutDblFrame& f)
{
    if (!IsBetween(TotalPts, 6, 9) || f.Longest == 0 || !ContractAtOneLevel() || !(ContractStrain() < f.LongStrain))
        return false;
    const bool shortInPartners = (f.PartnerLen < 3 && MajorOrNotrump(f.PartnerStrain)) ||
                                 (f.PartnerStrain == 'd' && f.PartnerLen < 4) ||
                                 (f.PartnerStrain == 'c' && f.PartnerLen < 5);
    return shortInPartners && BidAt(f, '1', f.LongStrain);
}

bool OneNotrump(TkOutDblFrame& f)
{
    if (!IsBetween(TotalPts, 6, 10)) return false;
    if (!(IsBalanced() || (f.LongLen < 6 && NoShortSuit()))) return false;
    const bool neg = !IsBlankLetter(NegDoubler);
    if (neg && Minor(f.PartnerStrain) && Minor(OppFirstStrain())) return false;
    if (neg && HCP < 8) return false;
    return BidAt(f, '1', 't');
}

bool RaiseOrPassWithFewPoints(TkOutDblFrame& f)
{
    if (!IsBetween(TotalPts, 4, 9) || f.Losers > 18 || !ThreeCardFitWithJackOrAcolOff(f)) return false;
    if (Minor(f.PartnerStrain) && HCP < 6 && f.PartnerLen < 5) {
        TkOutDblPass(f);
        return true;
    }
    return Raise(f, '2');
}

// Replaces a decision of the block's first rules (or of the first block):
// a long other major under partner's major is shown by a simple raise, or
// by a pass when the fit is short.
void RaiseOverLongOtherMajor(TkOutDblFrame& f)
{
    // A double this run made already stands; a second call would follow it.
    if (f.Ended || CallAlreadyMade(f)) return;
    if (TotalPts > 12 || f.LongLen < 6 || f.PartnerLen <= 0) return;
    if (!((f.PartnerStrain == 'h' && f.Longest == kSpades) || (f.PartnerStrain == 's' && f.Longest == kHearts))) return;
    if (f.PartnerLen >= 3) Raise(f, '2');
    else TkOutDblPass(f);
}

bool WeakJumpOvercall(TkOutDblFrame& f)
{
    if (PartnerOvercalled() || !IsConvOn("weak_OvercallF") || !Prefs.Advanced) return false;
    const bool six = f.LongLen == 6 && ((IsMajorSuit(f.Longest) && HandRank(f.Longest, 2) >= kTen) ||
                                        HandRank(f.Longest, 4) >= kTen);
    if (!(f.LongLen >= 7 || six)) return false;
    if (HCP < (IsSideVul() ? 8 : 6) || HCP > 11 || OppFirstStrain() == f.LongStrain) return false;
    const WideChar level = ContractLevelPlus(ContractStrain() > f.LongStrain ? 2 : 1);
    // A jump past the seven level is no call.
    if (level > '7') return false;
    f.Strain = f.LongStrain;
    Auction.NewLevel = level;
    MarkJumpShift(f.Strain);
    JumpShiftAlert = false;
    if (Prefs.AWkJumpOvercall) WeakJumpOvercallAlert = true;
    WeakJumpOvercaller = BidLetter;
    f.Decided = true;
    return true;
}

// Six points or more, the block's last choice: the raise after their double
// of the side's bid, a four-card major over partner's minor, the long suit
// below partner's; an equal long suit above the contract's strain has the
// last word.
void ChoiceWithSixPoints(TkOutDblFrame& f)
{
    const bool neg = !IsBlankLetter(NegDoubler);
    const WideChar theirs = OppFirstStrain();
    if (SideBidTkOutDoubled() && f.PartnerLen >= 4) {
        RaisePartnerSuit(f);
    } else if (IsBetween(HCP, 6, 9) &&
               (!neg || (theirs != 'h' && HeartLen >= 4) || (theirs != 's' && SpadeLen >= 4)) &&
               Minor(f.PartnerStrain) && TotalPts <= 10 && HasFourCardMajor()) {
        Auction.NewLevel = '1';
        if (neg && ((SpadeLen >= 4 && HeartLen >= 4) || !MajorOrNotrump(theirs))) {
            TkOutDblPass(f);
            return;
        }
        BidFourCardMajor(f);
    } else if (AdjPts >= 10 && TotalPts >= 10 && f.LongStrain < f.PartnerStrain && f.Longest != 0 &&
               ContractAtMost('2') && (!neg || theirs != f.LongStrain)) {
        BidAt(f, '1', f.LongStrain);
        SetSideCallFlag();
    } else {
        Auction.NewLevel = '1';
    }
    const WideChar equal = TopOfEqualLongSuits();
    if (equal != '0' && equal > ContractStrain()) Bid(f, equal);
}

bool JumpRaiseWithUnderSix(TkOutDblFrame& f)
{
    if (TotalPts >= 6 || Prefs.Basic || !IsBlankLetter(NegDoubler) || !ContractAtOneLevel() || !WeakJumpRaiseFit(f))
        return false;
    Raise(f, '3');
    MarkSideJumpBid();
    return true;
}

bool JumpRaiseAfterNegativeDouble(TkOutDblFrame& f)
{
    if (IsBlankLetter(NegDoubler) || f.PartnerLen < 5 || !ContractAtOneLevel()) return false;
    Raise(f, '3');
    MarkSideJumpBid();
    return true;
}

const RuleOf<TkOutDblFrame> kFirstRules[] = {JumpRaiseWithTenPoints, RaiseMinorOverTheirDouble, ResponderGeneralCall};

const RuleOf<TkOutDblFrame> kMiddleRules[] = {
    SpadesAtTheOneLevel,   HeartsOverMinorWithTenPoints, RaiseMajorWithFewPoints,
    SimpleRaiseWithHonours, LongMinorOverPartnersMinor,  JumpInPartnersSuitOverTheirs,
    RaiseMajorWithThree,   LongSuitAtTheOneLevel,        OneNotrump,
    RaiseOrPassWithFewPoints,
};

const RuleOf<TkOutDblFrame> kUnderSixRules[] = {JumpRaiseWithUnderSix, JumpRaiseAfterNegativeDouble,
                                                JumpShiftInLongMajor};

} // namespace

void BidFourCardMajor(TkOutDblFrame& f)
{
    Auction.NewLevel = '1';
    f.Strain = HeartLen >= 4 ? 'h' : 's';
    if (f.LongLen >= 6 && f.LongStrain == f.Strain && HandRank(f.Longest, 1) >= kQueen &&
        HandRank(f.Longest, 2) >= kTen)
        SetJumpShiftLevel(f.Strain);
    f.Decided = true;
}

bool JumpShiftInLongMajor(TkOutDblFrame& f)
{
    if (!Prefs.Advanced || !IsBlankLetter(NegDoubler) || f.LongLen < 6 || !ContractAtOneLevel() ||
        !IsMajorSuit(f.Longest) || !Minor(f.PartnerStrain) || !IsSuit(CurSuit) || HandSuitLen(CurSuit) != 0)
        return false;
    BidAt(f, '2', f.LongStrain);
    MarkJumpShift(f.Strain);
    return true;
}

void ModernTkOutAnswerSecondBlock(TkOutDblFrame& f)
{
    RunWhileOpen(f, EarlyOpen, kFirstRules);
    if (f.Ended) return;
    if (!f.Decided) {
        // From here a rule that decides ends the block.
        RunWhileOpen(f, TkOutDblOpen, kMiddleRules);
        if (f.Ended || f.Decided) return;
    }
    RaiseOverLongOtherMajor(f);
    if (!TkOutDblOpen(f)) return;
    WeakJumpOvercall(f);
    if (!TkOutDblOpen(f)) return;
    // With six points the block ends here, decided or not.
    if (TotalPts >= 6) {
        ChoiceWithSixPoints(f);
        return;
    }
    RunWhileOpen(f, TkOutDblOpen, kUnderSixRules);
}

} // namespace kestrix
