// The notrump responder's five-card-suit group, later items: responder's
// second call after partner completed a transfer (a second suit, back to
// notrump, minor-suit slam tries, the 3NT choices), the catch-all below the
// three level, competing over a high opposing bid and the group's default.
#include "bidding/common/bidding_markers.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/nt_five_card.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

bool OppsNoSuit() { return R.OppLast == ' '; }
i32 Stopped() { return CountStoppedSuits(true); }
bool AceOrAceKing(i32 aces) { return aces >= 2 || (aces == 1 && HasTrumpKing()); }

void AgreeAndAsk(WideChar agreed)
{
    SetSideAgreedSuit(agreed);
    ClearSideNTAuction();
    StartAceAsk(R.Decided, R.Strain);
}

// The ace ask that makes its own call and ends the cascade.
At AceAskWithOwnCall()
{
    StartAceAsk(R.Decided, R.Strain);
    StoreSideFourthBid();
    ClearSideNTAuction();
    MakeBid(R.Strain);
    return At::Done;
}

bool JackUpMajor(i32 suit) { return Len(suit) >= 4 && RankAt(suit, 1) >= kJack; }

// The choices after a completed transfer and beside it: true when one
// acted.
bool AfterTransferItems()
{
    const bool t = TransferDoneF;
    const i32 aces = CountAces();
    const WideChar shown = SideTransferStrain();
    const i32 tp = TotalPts;
    const WideChar other = OtherFourCardSuitJackUp();
    if (t && ContractLevelChar() == '2' && R.LongSuit < 3 && R.LongLen >= 5 && OppsNoSuit() && AtLeastByRange(HCP, 13, 10, 9) &&
        PartnerHoldsContract() &&
        ((JackUpMajor(kSpades) && shown == 'h') || (JackUpMajor(kHearts) && shown == 's'))) {
        Auction.NewLevel = '1';
        if (other != 'b') {
            R.Strain = other;
            if (other > ContractStrain()) {
                Auction.NewLevel = '3';
                MarkJumpShift(R.Strain);
            }
            SetSideCallFlag();
        } else {
            R.Strain = JackUpMajor(kHearts) ? 'h' : 's';
        }
        return true;
    }
    const bool backToNotrump = (RangeIs12To14() && tp >= 14 && AdjPts < 19) || (RangeIs15To17() && tp >= 11 && AdjPts < 16) ||
                               (RangeIs16To18() && tp >= 10 && AdjPts < 15);
    if (t && ContractLevelChar() < '4' && backToNotrump && R.LongSuit < 3 && PartnerHoldsContract() && R.LongLen < 6) {
        const bool two = ContractLevelChar() == '2';
        SetStrain('3', 't');
        if (two) MarkJumpShift(R.Strain);
        return true;
    }
    if (t && AtLeastByRange(tp, 17, 14, 13) && R.LongLen >= 7 && LongSuitIsMinor() && PartnerHoldsContract()) {
        SetSideAgreedSuit(shown);
        StartAceAsk(R.Decided, R.Strain);
        ClearSideNTAuction();
        return true;
    }
    if (t && ContractLevelChar() < '4' && OppsNoSuit() && AtLeastByRange(HCP, 13, 10, 9) && LongSuitIsMinor() &&
        PartnerHoldsContract() && (JackUpMajor(kSpades) || JackUpMajor(kHearts))) {
        SetStrain('1', JackUpMajor(kHearts) ? 'h' : 's');
        return true;
    }
    if (t && ContractLevelChar() < '4' && OppsNoSuit() && AtLeastByRange(HCP, 17, 14, 13) && R.LongLen >= 6 && LongSuitIsMinor() &&
        PartnerHoldsContract() && Stopped() == 4 && AceOrAceKing(aces) && HasSingletonAce()) {
        AgreeAndAsk(R.SideLast.Strain);
        return true;
    }
    if (t && ContractLevelChar() < '4' && OppsNoSuit() && AtLeastByRange(AdjPts, 21, 18, 17) && (HasVoid() || HasSingletonNotHonour()) &&
        LongSuitIsMinor() && PartnerHoldsContract() && aces >= 3) {
        SetStrain('6', R.LongLetter);
        SetSideAgreedSuit(R.LongLetter);
        return true;
    }
    const i32 quality = LongSuitQuality() + R.LongLen;
    if (t && ContractLevelChar() < '4' && R.AgreedSuit == 'b' && OppsNoSuit() &&
        ((quality >= 9 && AtLeastByRange(HCP, 14, 10, 9)) || (quality >= 8 && AtLeastByRange(HCP, 18, 15, 14))) && !HasVoid() &&
        R.LongLen >= 6 && PartnerHoldsContract() && Stopped() >= 3 && AceOrAceKing(aces) && HasSingletonNotHonour() &&
        !AceAskUnsuitable()) {
        AgreeAndAsk(ContractStrain());
        return true;
    }
    if (t && ContractLevelChar() < '4' && OppsNoSuit() && AtLeastByRange(HCP, 14, 10, 9) && !HasVoid() && R.LongLen < 7 &&
        LongSuitIsMinor() && PartnerHoldsContract() && Stopped() >= 3) {
        const bool missing = !HasStopper(kSpades) || !HasStopper(kHearts) || !HasStopper(kDiamonds);
        const bool clubs = R.LongLen >= 6 && R.OppFirst.By == 'D' && shown == 'c' && missing &&
                           (IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF"));
        SetStrain('3', clubs ? 'c' : 't');
        return true;
    }
    if (!t && OppsNoSuit() && RangeIs12To14() && tp >= 14 && tp <= 20 &&
        (IsBalanced() || (LongSuitIsMinor() && R.LongLen < 7)) && Stopped() >= 3) {
        SetStrain('3', 't');
        return true;
    }
    if (t && ContractLevelChar() == '2' && OppsNoSuit() && AtLeastByRange(tp, 18, 15, 14) && !HasVoid() && R.LongLen < 6 &&
        PartnerHoldsContract() && Stopped() >= 3 && other != 'b') {
        R.Strain = other;
        return true;
    }
    if (R.LongLen >= 5 && OppsNoSuit() && (ContractStrain() == 'h' || ContractStrain() == 's') && t && AtLeastByRange(AdjPts, 20, 17, 16) &&
        (aces >= 3 || (aces == 2 && RankAt(R.LongSuit, 2) == kKing))) {
        SetSideAgreedSuit(ContractStrain());
        StartAceAsk(R.Decided, R.Strain);
        ClearSideNTAuction();
        return true;
    }
    if (ContractLevelChar() < '3' && OppsNoSuit() && NoShortSuit() && WithinByRange(tp, 16, 20, 13, 17, 12, 16)) {
        SetStrain('3', 't');
        return true;
    }
    if (ContractLevelChar() == '1' && R.LongSuit == kClubs && R.LongLen == 5 && SpadeLen < 4 && HeartLen < 4 && OppSilent() &&
        WithinByRange(HCP, 14, 18, 10, 15, 9, 14) && !HasVoid() && (HasStopper(kSpades) || HasStopper(kHearts))) {
        SetStrain('3', 't');
        MarkSideJumpBid();
        return true;
    }
    if (t && R.LongLen >= 8 && LongSuitIsMajor() &&
        ((HCP >= 11 && AdjPts >= 16) || (RangeIs15To17() && HCP >= 8 && AdjPts >= 13) ||
         (RangeIs16To18() && HCP >= 7 && AdjPts >= 12))) {
        ForcingRebidAfterTransfer();
        return true;
    }
    const WideChar unbid = UnbidBiddableSuit();
    if (ContractLevelChar() == '1' && OppSilent() && HCP >= 11 && R.LongLen == 5 && LongSuitIsMinor() &&
        (!IsConvOn("JTBF") || IsConvOn("MajOnly")) && !HasVoid() && (unbid == 'c' || unbid == 'd')) {
        SetStrain('3', 't');
        MarkSideJumpBid();
        return true;
    }
    if (t && ContractLevelChar() < '4' && OppsNoSuit() && AtLeastByRange(tp, 21, 18, 17) && !HasVoid() && R.LongLen < 7 &&
        PartnerHoldsContract() && Stopped() >= 3 && other != 'b') {
        R.Strain = other;
        if (other > ContractStrain()) {
            Auction.NewLevel = '3';
            MarkJumpShift(R.Strain);
        }
        SetSideCallFlag();
        return true;
    }
    if (ContractLevelChar() < '3' && R.OppFirst.Level < '3') {
        PickLongSuitAtThree(R.Strain);
        if (!t && IsMinorStrain(R.Strain) && OppSilent() && NoShortSuit() && AtLeastByRange(HCP, 13, 10, 9)) {
            R.Strain = 't';
        } else if (!t && R.Strain == 'c' && R.OppFirst.Strain == 'c' && IsEnemyConvOn("BrozelF") && !IsConvOn("LebensohlF") &&
                   NoShortSuit() && AtLeastByRange(HCP, 13, 10, 9)) {
            R.Strain = 't';
        } else if (t && OppSilent() && IsMajorStrain(R.Strain) && WithinByRange(AdjPts, 13, 20, 10, 17, 9, 16) &&
                   Auction.LastBid.Level == '2' && Auction.LastBid.Strain == R.LongLetter) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        return true;
    }
    return false;
}

// The seven-card minor after the transfer.
void SevenCardMinor()
{
    R.Strain = R.LongLetter;
    const bool weak = (RangeIs12To14() && TotalPts < 16) || (RangeIs15To17() && TotalPts < 13) || (RangeIs16To18() && TotalPts < 14);
    if (AtLeastByRange(AdjPts, 17, 14, 13) && RankAt(R.LongSuit, 1) == kAce && RankAt(R.LongSuit, 2) >= kJack && HasVoid()) {
        Auction.NewLevel = '6';
    } else if (OppSilent() && R.LongLen < 8 && ContractLevelChar() == '3' && weak) {
        R.Strain = 't';
    } else if (R.OppFirst.By == 'D' && R.LongLen < 8 && ContractLevelChar() == '3' && weak) {
        Pass();
    } else {
        Auction.NewLevel = '5';
    }
}

void LongClubsAfterTransfer()
{
    if (R.LongLen < 7 && AtLeastByRange(HCP, 11, 8, 7) && TwoSuiterLongSuit() == 'c' && SecondFiveCardSuit() != '0') {
        R.Strain = SecondFiveCardSuit();
    } else if (R.LongLen < 7 && AtLeastByRange(HCP, 11, 8, 7) && !HasVoid()) {
        SetStrain('1', 't');
    } else if (R.LongLen < 7 && AtLeastByRange(AdjPts, 16, 13, 12) && (HasVoid() || HasSingleton())) {
        SetStrain('5', 'c');
        MarkSideJumpBid();
    } else {
        Pass();
    }
}

// Partner completed a three-level transfer into a minor. Returns Done when
// the ace ask made the call.
At ThreeLevelMinorTransfer()
{
    const i32 aces = CountAces();
    if (!(R.LongLen >= 6 && AtLeastByRange(AdjPts, 16, 13, 12))) {
        if (R.LongLen <= 6 && !HasVoid() && AtLeastByRange(HCP, 13, 10, 9)) R.Strain = 't';
        else if (R.LongLen <= 6 && NoShortSuit() && BelowForTheRange(HCP, 13, 10, 9)) Pass();
        else R.Strain = R.LongLetter;
        return At::ClosingRules;
    }
    R.Strain = R.LongLetter;
    const i32 quality = LongSuitQuality() + R.LongLen;
    const bool diamonds = R.LongSuit == kDiamonds;
    if (AtLeastByRange(AdjPts, 19, 16, 15) && (aces >= 3 || (diamonds && aces >= 2)) && quality >= 10 && !HasVoid()) {
        SetSideAgreedSuit(R.LongLetter);
        return AceAskWithOwnCall();
    }
    if (HasVoid() && AtLeastByRange(AdjPts, 21, 18, 17)) {
        Auction.NewLevel = '4';
        SetSideAgreedSuit(R.Strain);
        return At::ClosingRules;
    }
    const i32 s = R.LongSuit;
    const bool honours = RankAt(s, 4) >= kNine && (RankAt(s, 2) == kQueen || RankAt(s, 3) == kQueen) &&
                         (RankAt(s, 1) == kKing || RankAt(s, 2) == kKing);
    if (AtLeastByRange(AdjPts, 19, 16, 15) && (aces >= 2 || (aces == 1 && honours)) && quality >= 9 &&
        HasSingletonNotHonour()) {
        SetSideAgreedSuit(R.LongLetter);
        return AceAskWithOwnCall();
    }
    const bool weak = (RangeIs12To14() && AdjPts < 16) || (RangeIs15To17() && HCP < 13) || (RangeIs16To18() && AdjPts < 12);
    if (!HasVoid() && (OppSilent() || R.OppFirst.By == 'D') && R.LongLen < 7 && weak) {
        SetStrain('3', 't');
        return At::ClosingRules;
    }
    Auction.NewLevel = '5';
    MarkSideJumpBid();
    return At::ClosingRules;
}

// The high-level choices. Returns Done when one made the call.
At HighLevelItems()
{
    const bool t = TransferDoneF;
    const i32 aces = CountAces();
    const WideChar of = R.OppFirst.Strain;
    if (R.OppFirst.Level > '3' && R.OppFirst.Level <= '7' && TotalPts >= 12 && LongSuitIsMinor() &&
        (ContractLevelChar() == '4' || (ContractLevelChar() == '5' && ContractStrain() == 'c' && R.LongSuit == kDiamonds))) {
        SetStrain('5', R.LongLetter);
        return At::ClosingRules;
    }
    if (t && R.SideLast.Level == '1' && Auction.LastBid.Level == '4') {
        R.PassFlag = true;
        return At::ClosingRules;
    }
    if (R.OppFirst.Level == '3' && R.LongLen >= 6 && LongSuitIsMajor() && Auction.Contract.By == R.OppFirst.By &&
        R.LongLetter != of && AdjPts >= 13 && StopsOppSuit(true) && !IsEnemyConvOn("BrozelF")) {
        SetStrain('1', R.LongLetter);
        return At::ClosingRules;
    }
    // Over their 3NT there is no suit of theirs: the hand holds none of it.
    if (R.OppFirst.Level == '3' && of > R.LongLetter && HCP >= 13 && RangeIs12To14() && OppOvercaller() != ' ' &&
        Len(OppFirstBidSuit()) <= 2) {
        SetStrain(LongSuitIsMajor() ? '4' : '5', R.LongLetter);
        return At::ClosingRules;
    }
    if ((R.OppFirst.Level > '3' && R.OppFirst.Level <= '7') || (R.OppFirst.Level == '3' && of > R.LongLetter)) {
        R.PassFlag = true;
        return At::ClosingRules;
    }
    if (t && R.AgreedSuit != 'b' && Auction.LastBid.Level <= '4' && AtLeastByRange(AdjPts, 16, 13, 12) &&
        ((R.LongSuit == kClubs && aces >= 3) || (R.LongSuit == kDiamonds && aces >= 2)) && PartnerHoldsContract() &&
        HasSingleton())
        return AceAskWithOwnCall();
    if (t && R.LongLen == 7 && LongSuitIsMinor() && AtLeastByRange(AdjPts, 16, 13, 12) && BelowForTheRange(AdjPts, 21, 18, 17)) {
        SevenCardMinor();
        return At::ClosingRules;
    }
    const bool partnersThree = ContractLevelChar() == '3' && PartnerHoldsContract();
    if (t && partnersThree && (SpadeLen >= 4 || HeartLen >= 4) && R.LongSuit == kDiamonds && AtLeastByRange(HCP, 11, 8, 7)) {
        R.Strain = SpadeLen >= 4 ? 's' : 'h';
        return At::ClosingRules;
    }
    if (t && partnersThree && R.LongSuit == kDiamonds && R.LongLen < 7 && PartnerOvercalled() && NoShortSuit() &&
        AtLeastForTheRange(HCP, 13, 10, 9) && OppAgreedSuit() == 'b') {
        R.Strain = 't';
        return At::ClosingRules;
    }
    if (t && PartnerHoldsContract() && LongSuitIsMinor() && R.LongLen < 6 && NoShortSuit() && AtLeastByRange(HCP, 13, 10, 9)) {
        R.Strain = 't';
        return At::ClosingRules;
    }
    if (t && PartnerHoldsContract() && R.LongSuit == kDiamonds && R.LongLen < 6 && BelowForTheRange(HCP, 13, 10, 9)) {
        R.PassFlag = true;
        return At::ClosingRules;
    }
    if (t && PartnerHoldsContract() && R.LongSuit == kClubs && BelowForTheRange(HCP, 14, 11, 10)) {
        LongClubsAfterTransfer();
        return At::ClosingRules;
    }
    if (ContractLevelChar() == '3' && R.SideFirst.By == PartnerLetter() && R.SideFirst.Level == '1' && t && LongSuitIsMinor())
        return ThreeLevelMinorTransfer();
    SetStrain('1', R.LongLetter);
    return At::ClosingRules;
}

} // namespace

At LaterFiveCardItems()
{
    if (AfterTransferItems()) return At::ClosingRules;
    return HighLevelItems();
}

} // namespace kestrix::ntr
