// The notrump responder's direct notrump slams and the quantitative 4NT,
// two ace asks, 3NT with a flat four-card major, and the first items of
// the five-card-suit group (hands with a five-card or longer suit and game
// values).
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/notrump/nt_five_card.h"
#include "bidding/notrump/nt_helpers.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

void NotrumpSlamsAndInvitations()
{
    if (AtLeastByRange(TotalPts, 25, 22, 21)) {
        SetStrain('7', 't');
        return;
    }
    const i32 tp = TotalPts;
    if (Prefs.Advanced && (tp == 23 || (RangeIs15To17() && tp >= 20) || (RangeIs16To18() && (tp == 19 || tp == 20))) &&
        LongSuitIsMinor() && RankAt(R.LongSuit, 1) < kJack) {
        SetStrain('6', 't');
        return;
    }
    if (!TransferDoneF && R.LongSuit > 0 &&
        ((RangeIs12To14() && tp >= 23) || (!RangeIs12To14() && tp == 20) || (RangeIs16To18() && tp == 19) || (RangeIs15To17() && tp == 21))) {
        R.Strain = R.LongLetter;
        PickLongSuitAtThree(R.Strain);
        R.Decided = true;
        return;
    }
    if (!TransferDoneF &&
        ((RangeIs12To14() && tp >= 22) || (!RangeIs12To14() && tp == 18) || (RangeIs16To18() && tp == 17) || (RangeIs15To17() && tp == 19)) &&
        IsBalanced()) {
        SetStrain('6', 't');
        return;
    }
    if (!TransferDoneF && ((AtLeastForTheRange(HCP, 18, 15, 14) && IsNot4333()) || AtLeastForTheRange(HCP, 19, 16, 15)) && IsBalanced())
        SetStrain('4', 't');
}

// The two ace asks: the Gerber ask skips the second whatever it decided.
void AceAsks()
{
    const i32 aces = CountAces();
    if (!IsConvOn("SplinterF") && !TransferDoneF && ContractLevelChar() <= '2' && R.AgreedSuit == 'b' && LongestSuit() > 0 &&
        AtLeastByRange(TotalPts, 21, 18, 17) && aces >= 1 && aces <= 3 && IsNot5332() && IsNot4333()) {
        GerberAsk();
        return;
    }
    if (!R.Decided && LongestSuit() > 0 && R.LongLen >= 7 && TransferDoneF && AtLeastByRange(AdjPts, 20, 17, 16) &&
        (aces >= 2 || (aces == 1 && HasTrumpKing()))) {
        StartAceAsk(R.Decided, R.Strain);
        ClearSideNTAuction();
    }
}

bool SomeFiveCardSuit() { return SpadeLen >= 5 || HeartLen >= 5 || ClubLen >= 5 || DiamondLen >= 5; }

bool OtherFourJack(WideChar& suit)
{
    suit = OtherFourCardSuitJackUp();
    return suit != 'b';
}

// The first choices of the five-card group: true when one acted.
bool FirstFiveCardItems()
{
    const i32 aces = CountAces();
    const WideChar of = R.OppFirst.Strain;
    const bool transferred = TransferDoneF;
    WideChar other = 'b';
    if (!IsConvOn("JTBF") && !IsConvOn("LebensohlF") &&
        (IsEnemyConvOn("NaturalF") || IsEnemyConvOn("BeckerF") || IsEnemyConvOn("RpstraF")) && of < 'h' && AtLeastByRange(HCP, 12, 9, 8)) {
        R.Strain = 'c';
        MarkStaymanUsed();
        return true;
    }
    if (R.TopEqLong != '0' && !transferred) {
        const bool one = ContractLevelChar() == '1';
        SetStrain('3', R.TopEqLong);
        if (one) MarkJumpShift(R.Strain);
        return true;
    }
    if (R.TopEqLong == 's' && transferred && HeartLen >= 5 && R.AgreedSuit == 'b' && ContractLevelChar() == '2' &&
        ContractStrain() == 's') {
        if (AtLeastByRange(HCP, 21, 18, 17) && OppSilent()) {
            Auction.NewLevel = '6';
        } else if (AdjPts >= 16) {
            Auction.NewLevel = '1';
        } else {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        R.Strain = NonTransferFiveCardSuit();
        return true;
    }
    if (R.TopEqLong != '0' && transferred) {
        Auction.NewLevel = '3';
        R.Strain = NonTransferFiveCardSuit();
        return true;
    }
    if (!transferred && AtLeastByRange(TotalPts, 16, 13, 12) && OppSilent() && R.LongLen >= 6 && LongSuitIsMinor() &&
        LongSuitTopTwo()) {
        SetStrain('3', R.LongLetter);
        return true;
    }
    if (transferred && AtLeastByRange(AdjPts, 19, 16, 15) && OppSilent() && R.LongLen >= 7 &&
        LongSuitQuality() + R.LongLen >= 10 && OtherFourJack(other)) {
        SetStrain('1', other);
        return true;
    }
    if (transferred && AtLeastByRange(AdjPts, 21, 18, 17) && OppSilent() && R.LongLen >= 6 && RankAt(R.LongSuit, 3) >= kNine &&
        OtherFourJack(other) && HasSingleton() && !HasSingletonKQJ() && TwoOrMoreSingletons()) {
        SetStrain('1', other);
        return true;
    }
    const i32 tp = TotalPts;
    const bool minorFive = (R.OppFirst.Level < '3' && (ClubLen == 5 || DiamondLen == 5)) ||
                           (R.OppFirst.Level == '3' && ((ClubLen >= 5 && ClubLen <= 6) ||
                                                         (DiamondLen >= 5 && DiamondLen <= 6)));
    if ((tp == 17 || (RangeIs15To17() && tp == 14) || (RangeIs16To18() && tp <= 13)) && minorFive) {
        SetStrain('3', 't');
        return true;
    }
    if (AtMostByRange(tp, 14, 11, 10) && transferred && (HeartLen >= 6 || SpadeLen >= 6) && ContractLevelChar() == '4' &&
        PartnerHoldsContract()) {
        R.PassFlag = true;
        return true;
    }
    const bool slamBase = !Prefs.Basic && transferred && ContractLevelChar() <= '2' && AtLeastByRange(tp, 18, 15, 14) && HasShortSuit() &&
                          R.LongLen >= 7 && RankAt(LongestSuit(), 1) >= kKing && RankAt(LongestSuit(), 3) >= kJack;
    if (slamBase && aces == 4) {
        SetStrain('6', R.LongLetter);
        ClearSideNTAuction();
        return true;
    }
    if (slamBase && !IsConvOn("SplinterF") && aces >= 2) {
        GerberAsk();
        return true;
    }
    if (transferred && ContractLevelChar() < '4' && AtLeastForTheRange(tp, 14, 11, 10) && R.LongLen >= 7 &&
        LongSuitQuality() + R.LongLen >= 10 && PartnerHoldsContract() && HasShortSuit()) {
        SetStrain('4', R.LongLetter);
        return true;
    }
    if (transferred && OtherFourJack(other) && other < R.LongLetter && ContractLevelChar() < '4' && AtLeastForTheRange(tp, 14, 11, 10) &&
        R.LongSuit < 3 && PartnerHoldsContract() && HasShortSuit()) {
        SetStrain('1', other);
        return true;
    }
    const bool splinterBase = transferred && IsConvOn("SplinterF") && !IsConvOn("GerberF") && ContractLevelChar() < '3' &&
                              PartnerHoldsContract() && HasShortSuit();
    if (splinterBase && AtMostByRange(HCP, 13, 10, 9) && R.LongLen >= 7 && LongSuitIsMajor() &&
        LongSuitQuality() + R.LongLen >= 10 && aces < 2 && CountKings() < 2) {
        SetStrain('4', R.LongLetter);
        return true;
    }
    const WideChar shown = SideTransferStrain();
    const bool shortBelow = SuitOfLength(0) < R.SideLast.Strain || SuitOfLength(1) < R.SideLast.Strain;
    if (splinterBase && AtLeastByRange(tp, 17, 14, 13) && shortBelow && shown == 'h' && SpadeLen >= 4 &&
        RankAt(kSpades, 2) >= kJack) {
        Auction.NewLevel = '1';
        R.Strain = 's';
        if (AtLeastByRange(tp, 19, 16, 15)) {
            Auction.NewLevel = '3';
            MarkJumpShift(R.Strain);
        }
        return true;
    }
    const i32 singleton = LetterToSuit(SuitOfLength(1));
    const bool lowShort = HasVoid() || (HasSingleton() && RankAt(singleton, 1) < kKing);
    const bool fits = (shown == 's' && (ClubLen <= 1 || DiamondLen <= 1)) ||
                      (shown == 'h' && (ClubLen <= 1 || DiamondLen <= 1 || SpadeLen <= 1)) || shown == 'c' ||
                      (shown == 'd' && ClubLen >= 2);
    if (transferred && IsConvOn("SplinterF") && !IsConvOn("GerberF") && ContractLevelChar() < '3' && AtLeastByRange(tp, 17, 14, 13) &&
        PartnerHoldsContract() && lowShort && fits) {
        ClearSideNTAuction();
        TrySplinterBid(R.Decided, R.Strain);
        return true;
    }
    if (transferred && ContractLevelChar() < '4' && WithinByRange(HCP, 19, 20, 16, 17, 17, 18) && R.LongLen >= 5 &&
        RankAt(R.LongSuit, 1) >= kKing && (aces >= 2 || (aces == 1 && RankAt(R.LongSuit, 1) == kKing)) &&
        !HasShortSuit()) {
        ForcingRebidAfterTransfer();
        return true;
    }
    return false;
}

} // namespace

At FiveCardGroupRules()
{
    if (!R.Decided) NotrumpSlamsAndInvitations();
    if (!R.Decided) AceAsks();
    if (!R.Decided && AtLeastByRange(TotalPts, 14, 11, 10) && !IsNot4333() && (SpadeLen >= 4 || HeartLen >= 4))
        SetStrain('3', 't');
    if (R.Decided) return At::ClosingRules;
    if (!(SomeFiveCardSuit() && AtLeastByRange(TotalPts, 14, 11, 10))) return At::ClosingRules;
    At next = At::ClosingRules;
    if (!FirstFiveCardItems()) next = LaterFiveCardItems();
    R.Decided = true;
    return next;
}

} // namespace kestrix::ntr
