// The later rules of the rebid after partner's negative double: minor-suit
// rebids, long suits at higher levels, penalty doubles, notrump and the
// closing choice of a four- or three-card suit; then the rules for a side
// that opened a major over the opponents' major or notrump.
#include <initializer_list>

#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/negative_double_rebid.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/slam_calls.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace neg_double_rebid;

namespace {

bool ContractByNone(std::initializer_list<WideChar> letters)
{
    for (WideChar by : letters)
        if (ContractByLetter() == by) return false;
    return true;
}

bool TheirsNotOwnSuit(const NegDoubleRebid& r) { return r.OppLastStrain != r.OwnFirst.Strain; }

bool LongMinorWithValues(NegDoubleRebid& r)
{
    if (r.LongLen >= 7 && IsMinorSuit(r.LongSuit) && TheirsNotOwnSuit(r) && TotalPts >= 16 && ContractLevelChar() <= '2')
        DecideAt(r, r.LongLetter, '1');
    return r.Done;
}

bool PenaltyDoubleAtThree(NegDoubleRebid& r)
{
    if (ContractByNone({PartnerLetter(), BidLetter, 'D', 'Z'}) && TotalPts >= 15 && TheirsNotOwnSuit(r) &&
        ContractLevelChar() == '3' && HasLengthInContractStrain() && HasGoodHoldingInBidSuit())
        PenaltyDouble(r);
    return r.Done;
}

bool CueBidBalancedGiant(NegDoubleRebid& r)
{
    if (ContractLevelChar() == '2' && HCP >= 19 && r.LosersX2 <= 12 && CountStoppedSuits(true) >= 3 && IsBalanced()) {
        CueBid(r, r.OppLastStrain, true);
        Decide(r, r.Strain);
    }
    return r.Done;
}

// A new minor, with a jump when the hand is near game values.
void NewMinor(NegDoubleRebid& r, WideChar minor)
{
    const i32 len = LenIn(minor);
    Auction.NewLevel = '1';
    if ((HCP == 17 || HCP == 18 || (HCP == 16 && len >= 5 && RankIn(minor, 3) >= kJack)) && r.LosersX2 <= 12) {
        Auction.NewLevel = static_cast<WideChar>(ContractLevelChar() + 2);
        MarkSideJumpBid();
    }
    Decide(r, minor);
}

bool Diamonds(NegDoubleRebid& r)
{
    if (r.OppFirst.Strain == 'd' || r.Cursor == kClubs || !TheirsNotOwnSuit(r)) return r.Done;
    if (r.OppLastStrain == 'd' && AdjPts < 19) return r.Done;
    if (r.OwnFirst.Strain != 'd' && TotalPts > 11 && ContractLevelChar() <= '3' && DiamondLen >= 4) NewMinor(r, 'd');
    return r.Done;
}

bool Clubs(NegDoubleRebid& r)
{
    if (r.OppFirst.Strain == 'c' || r.Cursor == kDiamonds || r.OwnFirst.Strain == 'c') return r.Done;
    if (r.OppLastStrain == 'c' && AdjPts < 19) return r.Done;
    if (TheirsNotOwnSuit(r) && TotalPts > 11 && ContractLevelChar() <= '2' && ClubLen >= 4) NewMinor(r, 'c');
    return r.Done;
}

bool LongSuitAfterTakeoutDouble(NegDoubleRebid& r)
{
    if (TkOutDblMade && r.LongSuit != 0) DecideAt(r, r.LongLetter, '1');
    return r.Done;
}

bool SixCardSuitWithValues(NegDoubleRebid& r)
{
    if (r.LongLen >= 6 && ContractLevelChar() <= '3' && HCP >= 16 &&
        (r.LosersX2 <= 12 || ContractStrain() < r.LongLetter || ContractLevelChar() == '1'))
        DecideAt(r, r.LongLetter, '1');
    return r.Done;
}

bool OtherMajorHeadedAceKing(NegDoubleRebid& r)
{
    if (r.OppSecond.Strain != ' ' || AdjPts < 13) return r.Done;
    if (r.OppFirst.Strain == 'h' && SpadeLen >= 3 && RankIn('s', 2) == kKing)
        DecideAt(r, 's', '1');
    else if (r.OppFirst.Strain == 's' && HeartLen >= 3 && RankIn('h', 2) == kKing)
        DecideAt(r, 'h', '1');
    return r.Done;
}

bool NotrumpOverOneLevel(const NegDoubleRebid& r)
{
    return r.OppSecond.Strain == ' ' && !HasVoid() && r.LongLen < 7 && ContractByLetter() != 'Z' && ContractLevelChar() == '1' &&
           StopsOppSuit(true);
}

bool OneNotrump(NegDoubleRebid& r)
{
    if (NotrumpOverOneLevel(r) && NewBiddableSuit() == 'b') DecideAt(r, 't', '1');
    return r.Done;
}

bool NewSuitOverOneLevel(NegDoubleRebid& r)
{
    if (!NotrumpOverOneLevel(r)) return r.Done;
    const WideChar suit = NewBiddableSuit();
    DecideAt(r, suit == 'b' ? r.OwnFirst.Strain : suit, '1');
    return r.Done;
}

bool OtherMajorOverTheirRaise(NegDoubleRebid& r)
{
    if (!IsMinorSuit(r.LongSuit) || r.LongLen != 5 || r.OppFirst.Strain != r.OppSecond.Strain || AdjPts < 19) return r.Done;
    if (HasFirmStopper(false)) return r.Done;
    if (r.OppFirst.Strain == 'h' && SpadeLen >= 3 && HeartLen <= 2)
        Decide(r, 's');
    else if (r.OppFirst.Strain == 's' && HeartLen >= 3 && SpadeLen <= 2)
        Decide(r, 'h');
    return r.Done;
}

bool LongMinorShortInOtherMajor(NegDoubleRebid& r)
{
    if (r.OppFirst.Strain < 'h' || AdjPts < 16 || r.LongLen < 6 || !IsMinorSuit(r.LongSuit) || !TheirsNotOwnSuit(r))
        return r.Done;
    if (ContractLevelChar() > '2' || !ContractByNone({PartnerLetter(), 'D', 'Z'})) return r.Done;
    if ((r.OppFirst.Strain == 'h' && SpadeLen <= 2) || (r.OppFirst.Strain == 's' && HeartLen <= 2))
        Decide(r, r.LongLetter);
    return r.Done;
}

bool PassForPenaltyWhenTheyAreVulnerable(NegDoubleRebid& r)
{
    if (QuickTricks >= 2 && IsOppVul() && HCP < 12 && ContractByNone({PartnerLetter(), 'D', 'Z'})) AskPass(r);
    return r.Done;
}

bool SevenCardMinor(NegDoubleRebid& r)
{
    if (r.LongLen < 7 || !IsMinorSuit(r.LongSuit) || !TheirsNotOwnSuit(r) || ContractLevelChar() > '2') return r.Done;
    if (RankAt(r.LongSuit, 3) >= kTen && AdjPts >= 16 &&
        (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < r.LongLetter))) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (LongSuitScore(r.LongLen) < 11 && r.OppFirst.Strain >= 'h' && r.OppFirst.Strain == r.OppSecond.Strain &&
               AdjPts < 16 && ContractLevelChar() >= '2' && ContractStrain() > r.LongLetter) {
        AskPass(r);
        return r.Done;
    } else {
        Auction.NewLevel = '1';
    }
    Decide(r, r.LongLetter);
    return r.Done;
}

bool SixCardSuitBelowThree(NegDoubleRebid& r)
{
    if (r.OppSecond.Strain == ' ' && r.LongLen >= 6 && ContractByLetter() != 'Z' && ContractLevelChar() <= '2') Decide(r, r.LongLetter);
    return r.Done;
}

bool LongMinorOpeningAgainstVulnerable(NegDoubleRebid& r)
{
    if (r.OwnFirst.Strain < 'h' && r.OppSecond.Level <= '4' && r.LongLen >= 7 && LongSuitScore(r.LongLen) >= 11 && ContractByLetter() != 'Z' &&
        ContractLevelChar() <= '4' && QuickTricks < 3 && IsOppVul())
        Decide(r, r.LongLetter);
    return r.Done;
}

bool EightCardSuitOverTheirGame(NegDoubleRebid& r)
{
    if (r.OwnFirst.Strain < 'h' && r.OppSecond.Level == '4' && r.LongLen >= 8 && LongSuitScore(r.LongLen) >= 11 &&
        ContractByLetter() != 'Z' && ContractLevelChar() <= '4' && QuickTricks >= 3)
        Decide(r, r.LongLetter);
    return r.Done;
}

bool ClosingChoice(NegDoubleRebid& r)
{
    r.Done = true;
    r.Strain = FourCardSuitToBid(true, r.Decided);
    if (r.Decided && AdjPts < 16 && ContractByNone({PartnerLetter(), 'D', 'Z'}) && ContractLevelChar() == '3' &&
        r.Strain < ContractStrain()) {
        r.PassNowF = true;
        return r.Done;
    }
    if (r.Decided && r.Strain != r.OwnFirst.Strain) return r.Done;
    r.Strain = PickThreeCardSuit(r.Decided);
    if (r.Strain == r.OwnFirst.Strain && r.OppSecond.By == ' ' && !HasVoid() && r.LongLen < 6 && ContractByLetter() != 'Z' &&
        ContractLevelChar() <= '2' && StopsOppSuit(true)) {
        Auction.NewLevel = '1';
        r.Strain = 't';
    } else if (HCP >= 19 && !StopsOppSuit(true) && IsBalanced()) {
        Auction.NewLevel = '1';
        CueBid(r, r.OppFirst.Strain, true);
    }
    if (!r.Decided)
        r.PassNowF = true;
    else if (ContractByLetter() != 'D' && AdjPts < 16 && ContractByLetter() != PartnerLetter() && OppOvercaller() != ' ')
        r.PassNowF = true;
    return r.Done;
}

} // namespace

void NegDoubleLaterRules(NegDoubleRebid& r)
{
    using Rule = RuleOf<NegDoubleRebid>;
    static constexpr Rule kRules[] = {
        LongMinorWithValues,
        PenaltyDoubleAtThree,
        CueBidBalancedGiant,
        Diamonds,
        Clubs,
        LongSuitAfterTakeoutDouble,
        SixCardSuitWithValues,
        OtherMajorHeadedAceKing,
        OneNotrump,
        NewSuitOverOneLevel,
        OtherMajorOverTheirRaise,
        LongMinorShortInOtherMajor,
        PassForPenaltyWhenTheyAreVulnerable,
        SevenCardMinor,
        SixCardSuitBelowThree,
        LongMinorOpeningAgainstVulnerable,
        EightCardSuitOverTheirGame,
        ClosingChoice,
    };
    for (Rule rule : kRules)
        if (rule(r)) return;
}

namespace {

// Leaves the pass asked and tells whether it did.
bool PenaltyPassOfTheirMajor(NegDoubleRebid& r)
{
    r.Cursor = OppFirstBidSuit();
    CurSuit = r.Cursor;
    if (!IsSuit(r.Cursor) || r.Decided || PreemptLevelChar() < '1' || !StopsOppSuit(false)) return false;
    if (HandSuitLen(r.Cursor) < 4 || !HasLengthInContractStrain() || !HasGoodHoldingInBidSuit()) return false;
    r.PassNowF = true;
    return true;
}

void TwoSuitedCueBid(NegDoubleRebid& r)
{
    if (r.Decided || ContractLevelChar() > '2' || HCP < 16 || r.LosersX2 > 10 || r.LongLen >= 7) return;
    if (TwoSuiterLongSuit() == '0' && r.TopLongLetter == '0') return;
    CueBid(r, r.OppLastStrain, true);
    r.Decided = true;
    BidNow(r);
}

void FourCardMinor(NegDoubleRebid& r)
{
    if (r.Decided) return;
    for (i32 suit : {kClubs, kDiamonds}) {
        const WideChar letter = SuitToLetter(suit);
        if (HandSuitLen(suit) >= 4 && letter != r.OppFirst.Strain) {
            r.Strain = letter;
            return;
        }
    }
}

bool LongMajorBesideMinor(const NegDoubleRebid& r)
{
    return r.Strain != 'b' && r.LongLen >= 6 && IsMajorSuit(r.LongSuit) && r.LongLetter != r.OppLastStrain;
}

void MinorWithVoidInTheirSuit(NegDoubleRebid& r)
{
    const WideChar agreed = OppAgreedSuit();
    if (LongMajorBesideMinor(r) && r.LongLetter != r.Strain && agreed != 'b' && LenIn(agreed) == 0 &&
        LenIn(r.Strain) >= 5 && AdjPts >= 19)
        BidNow(r);
}

void LongMajorNow(NegDoubleRebid& r)
{
    if (LongMajorBesideMinor(r) && (RankAt(r.LongSuit, 4) >= kTen || r.OppSecond.Strain != ' ')) {
        r.Strain = r.LongLetter;
        BidNow(r);
    }
}

void BalancedJumpInNotrump(NegDoubleRebid& r)
{
    if (r.Strain != 'b' || r.OwnFirst.Strain < 'h' || ContractLevelChar() > '2' || HCP < 16 || !IsBalanced() || ContractByLetter() == 'Z' ||
        !StopsOppSuit(true))
        return;
    r.Strain = 't';
    Auction.NewLevel = '2';
    if (ContractLevelChar() == '1') MarkJumpShift('t');
    r.Decided = true;
    BidNow(r);
}

void NotrumpOverTheirDoubledMajor(NegDoubleRebid& r)
{
    if (r.Strain != 'b' || r.OwnFirst.Strain < 'h' || r.LongLetter == r.OppLastStrain || r.OppLastStrain < 'h') return;
    if (ContractLevelChar() != '1' || ContractByLetter() != 'D' || HCP >= 16 || HasVoid() || !StopsOppSuit(true)) return;
    r.Strain = 't';
    r.Decided = true;
    BidNow(r);
}

} // namespace

void NegDoubleMajorOverMajor(NegDoubleRebid& r)
{
    if (!PenaltyPassOfTheirMajor(r)) {
        TwoSuitedCueBid(r);
        if (r.Done) return;
        FourCardMinor(r);
    }
    MinorWithVoidInTheirSuit(r);
    if (r.Done) return;
    LongMajorNow(r);
    if (r.Done) return;
    if (r.Strain == 'b' && r.LongLen >= 6) {
        r.Strain = r.LongLetter;
    } else {
        BalancedJumpInNotrump(r);
        if (r.Done) return;
        NotrumpOverTheirDoubledMajor(r);
        if (r.Done) return;
    }
    if (r.Strain != 'b')
        RunRebidRules(r);
    else
        r.PassNowF = true;
}

} // namespace kestrix
