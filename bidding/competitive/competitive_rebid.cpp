// The next call of a seat whose side has bid or doubled in a contested
// auction: the take-out doubler's rebid, the answer of the doubler's
// partner, and the choice between partner's two suits.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TRebid {
    bool* Made = nullptr;
    bool* Doubled = nullptr;
    WideChar* Strain = nullptr;
    i32 Support = -1;
    i32 FirstLen = 0;
    TCallRec First, Third, Last;
    WideChar Agreed = 'b';
    i32 Long = 0;
    i32 Length = 0;
    WideChar LongLetter = 'b';
};
TRebid C;

bool MinorOrNone(WideChar s) { return !(IsMajorStrain(s) || s == 't'); }
bool IDoubled() { return Doubler == BidLetter; }
bool PartnerDoubled() { return Doubler == PartnerLetter(); }
bool LastIsPass() { return C.Last.Strain == 'b'; }
bool IsLevel(WideChar l) { return l >= '1' && l <= '7'; }
bool PartnerFirst() { return C.First.By == PartnerLetter(); }

// The strain of a bid; the closing records it as agreed unless skipped.
enum class End { None, Bid, BidNoClosing, Other };

End Bid(WideChar strain)
{
    *C.Strain = strain;
    *C.Made = true;
    return End::Bid;
}

End PassOnly()
{
    PassChosenF = true;
    return End::Other;
}

End PenaltyDouble()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    *C.Made = true;
    FinishCall();
    *C.Doubled = true;
    return End::Other;
}

// The first-bid major at four, or an ace ask with slam values.
End GameInPartnersMajor()
{
    if (AdjPts >= 20 && CountAces() >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(*C.Made, *C.Strain);
        return End::Bid;
    }
    Auction.NewLevel = '4';
    return Bid(C.First.Strain);
}

bool DoublerWithPartnersMajor()
{
    return TkOutDblMade && IDoubled() && OpponentsHoldUndoubled() && AdjPts >= 13 && SideHasNoOvercaller() && PartnerFirst() &&
           IsMajorStrain(C.First.Strain) && (C.FirstLen >= 4 || (C.FirstLen == 3 && !IsConvOn("ACOLF")));
}

End RulesOneToTen()
{
    const WideChar last = C.Last.Strain, first = C.First.Strain;
    if (C.Support >= 6) return Bid(last);
    if (C.Support >= 5 && IsMajorStrain(last) && MinorOrNone(first)) return Bid(last);
    if (SideRound() >= 4 && IsLevel(C.Third.Level) && C.Third.Strain != first && C.Support < 3)
        return Bid(C.Third.Strain);
    const WideChar oppLast = OppLastSuit();
    if (last == 't' && C.FirstLen < 3 && IsBalanced() && (oppLast == ' ' || oppLast == 0 || StopsOppSuit(true))) {
        if (ContractLevelChar() <= '2' && HCP >= 13 && FirstUnshownSuitStopped()) {
            const bool one = ContractLevelChar() == '1';
            Auction.NewLevel = '3';
            if (one) {
                MarkSideJumpBid();
                JumpBidAlert = false;
            }
        }
        return Bid('t');
    }
    if (IDoubled() && C.Length >= 5 && IsMajorStrain(C.LongLetter) && MinorOrNone(first) && (LastIsPass() || last == 't'))
        return Bid(C.LongLetter);
    if (PartnerDoubled() && IsMajorStrain(last) && MinorOrNone(first) && C.Support >= 3 && C.Length < 6 &&
        !IsConvOn("ACOLF")) {
        SetSideAgreedSuit(last);
        return Bid(last);
    }
    if (PartnerDoubled() && C.Third.Strain == last && last != first && IsMinorStrain(last)) {
        if (AdjPts < 18 && !SideJumpBid()) return PassOnly();
        if (ContractLevelChar() == '3') {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
        return Bid(last);
    }
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    const bool oppSecondOther = oppSecond.By != ' ' && oppSecond.By != 0 && oppSecond.Strain != C.LongLetter;
    if (LastIsPass() && IDoubled() && C.Length <= 6 && IsMinorStrain(C.LongLetter) && HCP >= 10 && ContractLevelChar() == '1' && !HasVoid() &&
        oppSecondOther && HasFirmStopper(false)) {
        if (HCP >= 13) {
            Auction.NewLevel = '3';
        } else {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
        return Bid('t');
    }
    if (DoublerWithPartnersMajor() && ContractLevelChar() < '4') return GameInPartnersMajor();
    if (LastIsPass() && IDoubled() && C.Length >= 6 && RankAt(C.Long, 2) >= kJack && oppSecondOther) {
        Bid(C.LongLetter);
        return End::BidNoClosing;
    }
    return End::None;
}

// Partner's bid major is tested in the contract's place for the time of
// the two tests.
bool GoodHoldingInOtherMajor()
{
    const WideChar major = PartnerBidSuit() == kHearts ? 's' : 'h';
    const WideChar saved = Auction.Contract.Strain;
    Auction.Contract.Strain = major;
    const bool good = HasGoodHoldingInBidSuit() && HasLengthInContractStrain();
    Auction.Contract.Strain = saved;
    return good;
}

End RulesElevenToTwentySeven()
{
    const WideChar last = C.Last.Strain, first = C.First.Strain;
    const bool noThird = !IsLevel(C.Third.Level);
    if (HCP >= 12 && ContractLevelChar() == '3' && PartnerDoubled() && C.Length < 6 && IsMinorStrain(last) && noThird &&
        CountStoppedSuits(false) >= 3)
        return Bid('t');
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    if (MinorOrNone(first) && !NoNegativeDouble() && C.Support < 4 && IsMinorStrain(oppFirst.Strain)) return PassOnly();
    if (MinorOrNone(first) && ContractLevelChar() <= '3' && NoNegativeDouble() && C.Support < 4 && last == first &&
        CountStoppedSuits(true) >= 3 && IsBalanced())
        return Bid('t');
    if (DoublerWithPartnersMajor() && ContractLevelChar() == '4' && ContractStrain() < first) return GameInPartnersMajor();
    if (OpponentsHoldUndoubled() && ContractLevelChar() >= '4' && ContractLevelChar() <= '7') return PenaltyDouble();
    if (C.Support <= 1 && C.Support == C.FirstLen && IDoubled() && C.Length >= 5 &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < C.LongLetter)))
        return Bid(C.LongLetter);
    if (ContractLevelChar() == '3' && C.FirstLen <= 2 && C.Last.Level == '3' && IsMinorStrain(last) && !HasVoid() && !HasSingleton() &&
        CountStoppedSuits(true) >= 3)
        return Bid('t');
    if (MinorOrNone(first) && ContractLevelChar() <= '2' && NoNegativeDouble() && C.Support <= 4 && last == first && IsBalanced() &&
        StopsOppSuit(true)) {
        if (HCP >= 13) {
            const bool two = ContractLevelChar() == '2';
            Auction.NewLevel = '3';
            if (two) MarkJumpShift('t');
        }
        return Bid('t');
    }
    if (IsMinorStrain(C.Agreed) && NoNegativeDouble() && C.First.By == BidLetter && HCP < 12 && C.FirstLen == C.Support)
        return PassOnly();
    if (MinorOrNone(first) && ContractLevelChar() <= '2' && NoNegativeDouble() && C.Support < 3 && last == first && C.Length >= 6 &&
        C.Length + LongSuitQuality() >= 9 && StopsOppSuit(true))
        return Bid(C.LongLetter);
    if (C.FirstLen == C.Support) {
        i32 lastHcp = 0, firstHcp = 0;
        CurSuit = LetterToSuit(last);
        lastHcp = CurSuitHCP();
        CurSuit = LetterToSuit(first);
        firstHcp = CurSuitHCP();
        if (lastHcp <= firstHcp) return Bid(first);
        if (IsMajorStrain(first) && IsMinorStrain(last)) return Bid(first);
        return Bid(last);
    }
    const bool partnerHigh = PartnerFirst() && (IsMajorStrain(first) || first == 't');
    if (IDoubled() && Auction.Contract.By == 'D' && SideHasNoOvercaller() && partnerHigh && ContractLevelChar() >= '2' && ContractLevelChar() <= '7') {
        if (ContractLevelChar() == '2' && GoodHoldingInOtherMajor()) return Bid('t');
        return PassOnly();
    }
    if (C.FirstLen < C.Support) return Bid(last);
    if (OpponentsHoldUndoubled() && IDoubled() && HCP >= 10 && SideHasNoOvercaller() && PartnerFirst() &&
        (ContractLevelChar() > '2' || (ContractLevelChar() == '2' && HasGoodHoldingInBidSuit() && HasLengthInContractStrain())))
        return PenaltyDouble();
    const bool answered = OpponentsHoldUndoubled() && LastIsPass() && IDoubled() && SideHasNoOvercaller() && PartnerFirst() &&
                          RhoHasPassed();
    if (answered && ContractLevelChar() == '1' && HCP >= 12 && CountStoppedSuits(true) == 4 && !IsNot4333()) {
        Auction.NewLevel = '3';
        Bid('t');
        return End::BidNoClosing;
    }
    if (answered && C.Long != 0 && C.LongLetter != ContractStrain()) {
        Bid(C.LongLetter);
        SetSideCallFlag();
        return End::BidNoClosing;
    }
    if (answered && partnerHigh && ContractLevelChar() <= '2' && DiamondLen >= 4 && RankAt(kDiamonds, 1) >= kJack) {
        Bid('d');
        return End::BidNoClosing;
    }
    return End::None;
}

} // namespace

void CompetitiveRebidDecision(bool& made, bool& doubled, WideChar& strain)
{
    Auction.NewLevel = '1';
    C = TRebid{};
    C.Made = &made;
    C.Doubled = &doubled;
    C.Strain = &strain;
    LenInSideLastCallSuit(C.Support);
    C.FirstLen = LenInSideFirstBidSuit();
    SideFirstBid(C.First);
    SideThirdBid(C.Third);
    SideLastCall(C.Last);
    C.Agreed = SideAgreedSuit();
    C.Long = LongestSuit();
    C.Length = LongestSuitLen();
    C.LongLetter = IsSuit(C.Long) ? SuitToLetter(C.Long) : 'b';

    End end = RulesOneToTen();
    if (end == End::None) end = RulesElevenToTwentySeven();
    if (end == End::Bid && strain != 'b') SetSideAgreedSuit(strain);
}

} // namespace kestrix
