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

namespace kestrix::ntr {

namespace {

bool On(const char* key) { return IsConvOn(key); }
bool EnemyOn(const char* key) { return IsEnemyConvOn(key); }
bool ShortSuit() { return HasVoid() || HasSingleton(); }

void NotrumpSlamsAndInvitations()
{
    if (AtLeast(TotalPts, 25, 22, 21)) {
        SetStrain('7', 't');
        return;
    }
    const i32 tp = TotalPts;
    if (Prefs.Advanced && (tp == 23 || (Range15() && tp >= 20) || (Range16() && (tp == 19 || tp == 20))) &&
        LongSuitIsMinor() && Rank(R.LongSuit, 1) < kJack) {
        SetStrain('6', 't');
        return;
    }
    if (!TransferDoneF && R.LongSuit > 0 &&
        ((Range12() && tp >= 23) || (!Range12() && tp == 20) || (Range16() && tp == 19) || (Range15() && tp == 21))) {
        R.Strain = R.LongLetter;
        PickLongSuitAtThree(R.Strain);
        R.Decided = true;
        return;
    }
    if (!TransferDoneF &&
        ((Range12() && tp >= 22) || (!Range12() && tp == 18) || (Range16() && tp == 17) || (Range15() && tp == 19)) &&
        IsBalanced()) {
        SetStrain('6', 't');
        return;
    }
    if (!TransferDoneF && ((ByRange(HCP, 18, 15, 14) && IsNot4333()) || ByRange(HCP, 19, 16, 15)) && IsBalanced())
        SetStrain('4', 't');
}

// The two ace asks: the Gerber ask skips the second whatever it decided.
void AceAsks()
{
    const i32 aces = CountAces();
    if (!On("SplinterF") && !TransferDoneF && CLevel() <= '2' && R.AgreedSuit == 'b' && LongestSuit() > 0 &&
        AtLeast(TotalPts, 21, 18, 17) && aces >= 1 && aces <= 3 && IsNot5332() && IsNot4333()) {
        GerberAsk();
        return;
    }
    if (!R.Decided && LongestSuit() > 0 && R.LongLen >= 7 && TransferDoneF && AtLeast(AdjPts, 20, 17, 16) &&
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
    if (!On("JTBF") && !On("LebensohlF") &&
        (EnemyOn("NaturalF") || EnemyOn("BeckerF") || EnemyOn("RpstraF")) && of < 'h' && AtLeast(HCP, 12, 9, 8)) {
        R.Strain = 'c';
        MarkStaymanUsed();
        return true;
    }
    if (R.TopEqLong != '0' && !transferred) {
        const bool one = CLevel() == '1';
        SetStrain('3', R.TopEqLong);
        if (one) MarkJumpShift(R.Strain);
        return true;
    }
    if (R.TopEqLong == 's' && transferred && HeartLen >= 5 && R.AgreedSuit == 'b' && CLevel() == '2' &&
        CStrain() == 's') {
        if (AtLeast(HCP, 21, 18, 17) && OppSilent()) {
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
    if (!transferred && AtLeast(TotalPts, 16, 13, 12) && OppSilent() && R.LongLen >= 6 && LongSuitIsMinor() &&
        LongSuitTopTwo()) {
        SetStrain('3', R.LongLetter);
        return true;
    }
    if (transferred && AtLeast(AdjPts, 19, 16, 15) && OppSilent() && R.LongLen >= 7 &&
        LongSuitQuality() + R.LongLen >= 10 && OtherFourJack(other)) {
        SetStrain('1', other);
        return true;
    }
    if (transferred && AtLeast(AdjPts, 21, 18, 17) && OppSilent() && R.LongLen >= 6 && Rank(R.LongSuit, 3) >= kNine &&
        OtherFourJack(other) && HasSingleton() && !HasSingletonKQJ() && TwoOrMoreSingletons()) {
        SetStrain('1', other);
        return true;
    }
    const i32 tp = TotalPts;
    const bool minorFive = (R.OppFirst.Level < '3' && (ClubLen == 5 || DiamondLen == 5)) ||
                           (R.OppFirst.Level == '3' && ((ClubLen >= 5 && ClubLen <= 6) ||
                                                         (DiamondLen >= 5 && DiamondLen <= 6)));
    if ((tp == 17 || (Range15() && tp == 14) || (Range16() && tp <= 13)) && minorFive) {
        SetStrain('3', 't');
        return true;
    }
    if (AtMostByRange(tp, 14, 11, 10) && transferred && (HeartLen >= 6 || SpadeLen >= 6) && CLevel() == '4' &&
        PartnerHoldsContract()) {
        R.PassFlag = true;
        return true;
    }
    const bool slamBase = !Prefs.Basic && transferred && CLevel() <= '2' && AtLeast(tp, 18, 15, 14) && ShortSuit() &&
                          R.LongLen >= 7 && Rank(LongestSuit(), 1) >= kKing && Rank(LongestSuit(), 3) >= kJack;
    if (slamBase && aces == 4) {
        SetStrain('6', R.LongLetter);
        ClearSideNTAuction();
        return true;
    }
    if (slamBase && !On("SplinterF") && aces >= 2) {
        GerberAsk();
        return true;
    }
    if (transferred && CLevel() < '4' && ByRange(tp, 14, 11, 10) && R.LongLen >= 7 &&
        LongSuitQuality() + R.LongLen >= 10 && PartnerHoldsContract() && ShortSuit()) {
        SetStrain('4', R.LongLetter);
        return true;
    }
    if (transferred && OtherFourJack(other) && other < R.LongLetter && CLevel() < '4' && ByRange(tp, 14, 11, 10) &&
        R.LongSuit < 3 && PartnerHoldsContract() && ShortSuit()) {
        SetStrain('1', other);
        return true;
    }
    const bool splinterBase = transferred && On("SplinterF") && !On("GerberF") && CLevel() < '3' &&
                              PartnerHoldsContract() && ShortSuit();
    if (splinterBase && AtMostByRange(HCP, 13, 10, 9) && R.LongLen >= 7 && LongSuitIsMajor() &&
        LongSuitQuality() + R.LongLen >= 10 && aces < 2 && CountKings() < 2) {
        SetStrain('4', R.LongLetter);
        return true;
    }
    const WideChar shown = SideTransferStrain();
    const bool shortBelow = SuitOfLength(0) < R.SideLast.Strain || SuitOfLength(1) < R.SideLast.Strain;
    if (splinterBase && AtLeast(tp, 17, 14, 13) && shortBelow && shown == 'h' && SpadeLen >= 4 &&
        Rank(kSpades, 2) >= kJack) {
        Auction.NewLevel = '1';
        R.Strain = 's';
        if (AtLeast(tp, 19, 16, 15)) {
            Auction.NewLevel = '3';
            MarkJumpShift(R.Strain);
        }
        return true;
    }
    const i32 singleton = LetterToSuit(SuitOfLength(1));
    const bool lowShort = HasVoid() || (HasSingleton() && Rank(singleton, 1) < kKing);
    const bool fits = (shown == 's' && (ClubLen <= 1 || DiamondLen <= 1)) ||
                      (shown == 'h' && (ClubLen <= 1 || DiamondLen <= 1 || SpadeLen <= 1)) || shown == 'c' ||
                      (shown == 'd' && ClubLen >= 2);
    if (transferred && On("SplinterF") && !On("GerberF") && CLevel() < '3' && AtLeast(tp, 17, 14, 13) &&
        PartnerHoldsContract() && lowShort && fits) {
        ClearSideNTAuction();
        TrySplinterBid(R.Decided, R.Strain);
        return true;
    }
    if (transferred && CLevel() < '4' && WithinByRange(HCP, 19, 20, 16, 17, 17, 18) && R.LongLen >= 5 &&
        Rank(R.LongSuit, 1) >= kKing && (aces >= 2 || (aces == 1 && Rank(R.LongSuit, 1) == kKing)) &&
        !ShortSuit()) {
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
    if (!R.Decided && AtLeast(TotalPts, 14, 11, 10) && !IsNot4333() && (SpadeLen >= 4 || HeartLen >= 4))
        SetStrain('3', 't');
    if (R.Decided) return At::ClosingRules;
    if (!(SomeFiveCardSuit() && AtLeast(TotalPts, 14, 11, 10))) return At::ClosingRules;
    At next = At::ClosingRules;
    if (!FirstFiveCardItems()) next = LaterFiveCardItems();
    R.Decided = true;
    return next;
}

} // namespace kestrix::ntr
