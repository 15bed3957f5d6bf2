// The advancer's main run over a suit opening begins here: the answers when
// the contract is a game, the Advanced jump raise of partner's major with
// five or six points, and the hands of five to seven points with fewer than
// eight HCP, which always end in a call (raises by length and fit, the
// answer to partner's 2NT, the minors in competition, a pre-empt, a pass).
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "core/conventions.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

bool OppSecondHasStrain(const AdvanceFrame& f) { return f.OppSecond.Strain != ' '; }
bool AtMostInTheirLastSuit(const AdvanceFrame& f, i32 n) { return AtMost(f.OppLastSuitNo, n); }

bool JumpRaise(AdvanceFrame& f)
{
    f.JumpRaise = true;
    return BidPartnerStrain(f);
}
bool GameRaise(AdvanceFrame& f)
{
    f.GameRaise = true;
    return BidPartnerStrain(f);
}
bool FiveLevelRaise(AdvanceFrame& f)
{
    f.FiveLevelRaise = true;
    return BidPartnerStrain(f);
}

// ---- Game contracts and the Advanced raise.

bool AtGame(AdvanceFrame& f)
{
    if (!IsGameReached()) return false;
    const bool fit = AdjPts >= 11 && f.Len >= 5;
    if (fit && f.SideLast.Level == '5') return BidPartnerStrain(f);
    if (!fit && f.SideLast.Level >= '5' && IsBidLevel(f.SideLast.Level)) return Pass();
    return false;
}

bool AdvancedJumpRaiseOfMajor(AdvanceFrame& f)
{
    if (!Prefs.Advanced || !PartnerHolds() || CurSuit < 1 || CurSuit > 2 || TotalPts < 3 || TotalPts >= 7 || f.Len < 4) return false;
    if (CurSuitRank(1) < kKing && CurSuitRank(2) < kJack) return false;
    if (f.SideLast.Level < '3') return JumpRaise(f);
    return Pass();
}

// ---- The raise section of the weak hands.

bool RaiseSection(AdvanceFrame& f)
{
    const WideChar sl = f.SideLast.Strain;
    if (Prefs.Advanced && f.Len > 3 && ContractLevelChar() <= '2' && !PartnerHolds() && OppSecondHasStrain(f) && AdjPts >= 8 && sl > f.OppSecond.Strain)
        return JumpRaise(f);
    if (Prefs.Advanced && f.Len > 4 && ContractLevelChar() == '3' && !PartnerHolds() && OppSecondHasStrain(f) && AdjPts >= 8 && !IsSideVul()) {
        f.GameRaise = true;
        if (ContractStrain() < sl) MarkSideJumpBid();
        return BidPartnerStrain(f);
    }
    if (Prefs.Advanced && ContractLevelChar() >= '2' && PartnerHolds() && f.OppSecond.Strain == ' ' && !IsOppVul()) {
        if (f.Len > 6 && sl < 'h') {
            f.FiveLevelRaise = true;
        } else if (f.Len >= 6) {
            f.GameRaise = true;
            if (ContractStrain() < sl) MarkSideJumpBid();
        }
        return BidPartnerStrain(f);
    }
    if (AdjPts < 10 && f.Len < 5) {
        const bool goOn = ContractLevelChar() == '1' ||
                          (ContractLevelChar() == '2' && (ContractStrain() <= sl || PartnerHolds() || HandRank(f.SideFirstSuitNo, 1) >= kJack));
        if (!goOn) return Pass();
    }
    return BidPartnerStrain(f);
}

// ---- Hands of 5 to 7 points without a long suit of eight (always a call).

// The control test of the minors in competition over their three-level bid.
bool ControlTest(const AdvanceFrame& f)
{
    const bool spadeAce = HandRank(kSpades, 1) == kAce, heartAce = HandRank(kHearts, 1) == kAce;
    if (f.OppSecond.Strain == 's' && (heartAce || SpadeLen == 0)) return true;
    if (f.OppSecond.Strain == 's' && (spadeAce || HeartLen == 0)) return true;
    return spadeAce && heartAce;
}

bool MinorsOverTheirThreeLevelBid(AdvanceFrame& f)
{
    const TCallRec& o1 = f.OppFirst;
    const TCallRec& o2 = f.OppSecond;
    if (o2.Strain >= 'h' || o2.Level != '3' || o2.By == 'D' || IsSideVul()) return false;
    if (o2.Strain == o1.Strain && f.SideLast.By == ' ' && IsPassedHand()) return false;
    if (o2.Strain == o1.Strain && f.SideLast.By != ' ' && (f.Len < 4 || AdjPts < 10)) return false;
    const bool unbalanced = !IsBalanced();
    const bool fiveMinor = ClubLen >= 5 || DiamondLen >= 5;
    const bool fourMinor = ClubLen >= 4 || DiamondLen >= 4;
    if ((unbalanced && fiveMinor && ControlTest(f)) ||
        (unbalanced && ClubLen >= 4 && DiamondLen <= 2 && HandRank(kDiamonds, 1) >= kQueen) ||
        (DiamondLen >= 4 && ClubLen <= 2 && HandRank(kClubs, 1) >= kQueen && HandRank(kSpades, 1) == kAce && HandRank(kHearts, 1) == kAce)) {
        Auction.NewLevel = '5';
    } else if (unbalanced && !TransferPendingF && fourMinor &&
               (ControlTest(f) || (ClubLen >= 4 && DiamondLen <= 2) || (DiamondLen >= 4 && ClubLen <= 2))) {
        const bool goodFive = (ClubLen >= 5 && HandRank(kClubs, 1) >= kJack) || (DiamondLen >= 5 && HandRank(kDiamonds, 1) >= kJack);
        Auction.NewLevel = goodFive && ShortInStrain(o2.Strain) ? '5' : '4';
    }
    WideChar strain = 'b';
    const bool noStrain = (o1.Strain < 'h' && ClubLen < 5 && DiamondLen < 5 && o2.Strain != o1.Strain && !IsMinorStrain(f.SideLast.Strain) &&
                           ContractLevelChar() >= '2') ||
                          (o2.Strain == f.SideLast.Strain && o2.Level > f.SideLast.Level) ||
                          (o2.Level > f.SideFirst.Level && o2.Strain == f.SideFirst.Strain) ||
                          ((OppsFirstBidStrongTwo() || OppOpenedStrongTwo()) && AdjPts < 10 && ContractLevelChar() > '3' && !PartnerHolds() &&
                           !ContractDoubled());
    if (!noStrain) {
        const i32 second = LetterToSuit(o2.Strain);
        const bool fewInTheirs = AtMost(second, 3) && HandRank(second, 2) < kTen;
        if (DiamondLen > ClubLen && o2.Strain != 'd' && o1.Strain != 'd' && fewInTheirs) {
            strain = 'd';
        } else if (DiamondLen < ClubLen && o2.Strain != 'c' && o1.Strain != 'c' && fewInTheirs) {
            strain = 'c';
        } else {
            const bool passedAndTheirs = IsPassedHand() && AdjPts < 10 && Auction.Contract.By == o2.By && ContractLevelChar() >= '3';
            const bool theirsHigh = AdjPts < 10 && !(Auction.Contract.By != o2.By && (PartnerHolds() || Auction.Contract.By == BidLetter ||
                                                                                     ContractDoubled())) &&
                                    ContractLevelChar() >= '3' && Auction.NewLevel >= '4' && f.Len < 4;
            if (!passedAndTheirs && !theirsHigh) {
                strain = o1.Strain;
                if (Prefs.AConsultMF) ConsultManualAlert = true;
                SetSideCallFlag();
            }
        }
    }
    if (strain == 'b' || ContractLevelChar() > '4' || (ContractLevelChar() == '4' && strain < ContractStrain() && IsPassedHand())) return Pass();
    f.Strain = strain;
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool AnswerToPartnersTwoNotrump(AdvanceFrame& f)
{
    if (ContractLevelChar() != '2' || Intervener != PartnerLetter() || !CallIs(f.SideLast, '2', 't') || AdjPts < 6 || (SpadeLen < 4 && HeartLen < 4))
        return false;
    const bool jtbf = IsConvOn("JTBF");
    const bool bothMajors = SpadeLen >= 4 && HeartLen >= 4;
    if (jtbf && (SpadeLen >= 5 || HeartLen >= 5) && !bothMajors) {
        f.Strain = HeartLen < 5 ? 'h' : 'd';
        TransferPendingF = true;
        if (Prefs.ATranfb) TransferAlert = true;
    } else if ((bothMajors && jtbf) || !jtbf) {
        f.Strain = 'c';
        MarkStaymanUsed();
    } else if (f.Strain == 'b') {
        return Pass();
    }
    Auction.NewLevel = '1';
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SetSideNTAuction();
    return true;
}

bool WeakHandRules(AdvanceFrame& f)
{
    const WideChar sl = f.SideLast.Strain;
    const TCallRec& o1 = f.OppFirst;
    const TCallRec& o2 = f.OppSecond;
    const bool notPartners = !PartnerHolds();
    if (notPartners && f.Len == 3 && CurSuitRank(1) >= kJack && sl >= 'h' && o2.Strain != sl &&
        (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < sl)))
        return BidPartnerStrain(f);
    if (notPartners && f.Len >= 5 && o2.Strain != sl && (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && (!IsSideVul() || f.Len >= 6)))) return BidPartnerStrain(f);
    if (PartnerHolds() && f.Len == 3 && OppsMadeNoSecondBid(f) && (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < sl)) && sl >= 'h' && AdjPts >= 7 &&
        IsPassedHand() && RhoIsPassedHand())
        return BidPartnerStrain(f);
    if (AnswerToPartnersTwoNotrump(f)) return true;
    if (notPartners && f.Len >= 3 && o2.Strain != sl && ContractLevelChar() == '1' && ContractDoubled()) return BidPartnerStrain(f);
    if (notPartners && ContractLevelChar() == '2' && o2.Strain == o1.Strain && o2.By == o1.By && f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 2) >= kJack &&
        ContractStrain() < f.LongSuitCh && f.LongSuitCh != o1.Strain && ShortInStrain(f.SideFirst.Strain))
        return Bid(f, f.LongSuitCh, '1', false);
    if (notPartners && !ContractDoubled() && o2.Strain != sl && f.Len >= 4 && ContractLevelChar() == '2' && OppSecondHasStrain(f)) return BidPartnerStrain(f);
    if (f.Len >= 4 && AdjPts >= 6 && notPartners && o2.Level == '1' && o2.Strain != sl && !ContractDoubled() &&
        Auction.Contract.By != BidLetter && ContractLevelChar() < '4' && ContractStrain() < sl && LhoIsPassedHand())
        return BidPartnerStrain(f);
    if (f.OppWeakTwo && o1.Strain != 'c' && sl != 't' && AtMostInTheirLastSuit(f, 3) && HandRank(f.OppLastSuitNo, 1) == kAce && AdjPts >= 7 &&
        (f.Len >= 4 || (f.Len == 3 && CurSuitRank(1) >= kQueen)) && ContractStrain() < sl)
        return BidPartnerStrain(f);
    if (notPartners && !ContractDoubled() && o2.Strain != sl && f.Len == 3 && o2.Level == '2' && ContractLevelChar() == '2' && IsMajorStrain(sl) &&
        AdjPts >= 9)
        return BidPartnerStrain(f);
    if (f.Len >= 4 && (sl >= 'd' || IsConvOn("ACOLF")) && ContractLevelChar() == '1' && notPartners && !ContractDoubled() &&
        Auction.Contract.By != BidLetter && IsPassedHand())
        return JumpRaise(f);
    if (HCP >= 5 && PartnerHolds() && OppsMadeNoSecondBid(f) && f.Len >= 4 && ContractLevelChar() == '2' && AtMostInTheirLastSuit(f, 3)) return BidPartnerStrain(f);
    const bool sameSuitAgain = o2.Strain == o1.Strain;
    if (HCP >= 7 && notPartners && sameSuitAgain && f.Len == 3 && ContractLevelChar() == '2' && AtMostInTheirLastSuit(f, 2) && AdjPts >= 8 &&
        HandRank(f.SideFirstSuitNo, 1) >= kJack && !IsSideVul())
        return BidPartnerStrain(f);
    if (Prefs.Advanced && HCP >= 6 && HCP <= 11 && notPartners && sameSuitAgain && f.Len == 3 && ContractLevelChar() == '2' &&
        AtMostInTheirLastSuit(f, 2) && AdjPts >= 7 && !IsSideVul())
        return BidPartnerStrain(f);
    if (Prefs.Advanced && AdjPts >= 6 && HCP <= 10 && OppsMadeNoSecondBid(f) && f.Len == 3 && ContractLevelChar() == '1' && AtMostInTheirLastSuit(f, 2) &&
        !IsSideVul())
        return BidPartnerStrain(f);
    if (PartnerHolds() && ContractLevelChar() == '1' && OppsMadeNoSecondBid(f) && f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 2) >= kJack && ContractStrain() < f.LongSuitCh &&
        f.LongSuitCh != o1.Strain && AtMostInTheirLastSuit(f, 2))
        return Bid(f, f.LongSuitCh, '1', false);
    if (MinorsOverTheirThreeLevelBid(f)) return true;
    if (notPartners && !ContractDoubled() && f.Len == 3 && CurSuitRank(1) >= kQueen && ContractStrain() < sl && f.SideLast.Level == '2' &&
        CallIs(o2, '1', 't') && ContractLevelChar() == '3')
        return BidPartnerStrain(f);
    if (ContractLevelChar() <= '3' && f.SideLast.Strain == 't' && f.SideLast.Level <= '2' && IsBidLevel(o2.Level) && IsPassedHand() &&
        o2.Strain != o1.Strain) {
        BidBetterUnbidSuit(f.Strain);
        return true;
    }
    if (OppsFirstBidThreePlus() && ContractLevelChar() == '3' && CallIs(f.SideLast, '3', 't') && f.LongSuitLen >= 6 && f.LongSuitCh != o1.Strain &&
        LongSuitScore(f.LongSuitLen) >= 7) {
        f.Strain = f.LongSuitCh;
        LevelFixedF = true;
        MakeBid(f.Strain);
        StoreSideSecondBid(Auction.Contract);
        return true;
    }
    return Pass();
}

bool NoSuitOfEight()
{
    return SpadeLen < 8 && HeartLen < 8 && ClubLen < 8 && DiamondLen < 8;
}

bool FiveToSevenPoints(AdvanceFrame& f)
{
    const WideChar sl = f.SideLast.Strain;
    const TCallRec& o2 = f.OppSecond;
    if (f.Len >= 4 && o2.Strain == sl && ContractLevelChar() == '3' && f.SideLast.Level == '2' && sl < 'h' && !IsSideVul() &&
        ShortInStrain(f.OppFirst.Strain) && AdjPts >= 10)
        return FiveLevelRaise(f);
    if (f.Len >= 6 && ContractLevelChar() < '4' && OppSecondHasStrain(f) && AdjPts >= 8) return GameRaise(f);
    if (ContractLevelChar() <= '2' && OppSecondHasStrain(f) && AdjPts >= 10 && f.Len >= 5) return JumpRaise(f);
    const bool theirThreeNotrump = CallIs(Auction.Contract, '3', 't') && !PartnerHolds();
    if (ContractLevelChar() < '4' && !theirThreeNotrump && !(f.Len < 5 && ContractLevelChar() == '3' && o2.Strain > sl) && o2.Strain != sl &&
        (f.Len >= 5 || (f.Len >= 4 && f.SideFirstSuitNo < 3) ||
         (HasSingleton() && f.Len == 3 && f.SideFirstSuitNo > 0 && HandRank(f.SideFirstSuitNo, 1) >= kQueen)))
        return RaiseSection(f);
    if ((f.SideFirstSuitNo == kSpades || f.SideFirstSuitNo == kHearts) &&
        (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && (!OppSecondHasStrain(f) || o2.Strain < sl))) && Holds(SideFirstBidSuit(), 3) &&
        (TotalPts == 7 || (IsBalancingSeat() && HandRank(f.SideFirstSuitNo, 1) >= kQueen)) &&
        (f.Len > 3 || CurSuitRank(1) >= kQueen))
        return RaiseSection(f);
    if (NoSuitOfEight()) return WeakHandRules(f);
    bool preemptAlt = false;
    PreemptiveBid(false, f.Strain, f.Done, preemptAlt);
    if (!f.Done) return Pass();
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

} // namespace

// Decides (a call made or a pass) or leaves the hand to the later groups.
bool GameContractsAndWeakValues(AdvanceFrame& f)
{
    if (AtGame(f) || AdvancedJumpRaiseOfMajor(f)) return true;
    if (TotalPts >= 5 && TotalPts <= 7 && HCP < 8) return FiveToSevenPoints(f);
    return false;
}

void SuitOpeningMainRules(AdvanceFrame& f)
{
    if (GameContractsAndWeakValues(f)) return;
    if (!PartnerJumpShifted()) {
        if (ConstructiveValues(f)) return;
    } else if (AnswersToPartnersJumpOvercall(f)) {
        return;
    }
    if (LongSuitsAndGameRaises(f) || NewSuitsAndInvitationalRaises(f) || NotrumpEntriesAndConstructiveRaises(f) ||
        NotrumpOvercallsAndOwnLongSuits(f))
        return;
    ClosingGroup(f);
}

} // namespace kestrix::advance
