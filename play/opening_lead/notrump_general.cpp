// The general opening lead against a notrump contract: the marks of the
// auction, a king doubleton from a weak hand, and the choice between two
// equally long suits with the card it takes and the adjustments after it.
// The rules only choose: ChosenSuit and CurCardIdx with Done set; the
// opening-lead turn plays the card.
#include "play/opening_lead/opening_lead.h"

#include <string>

#include "core/bid_evaluators.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/opening_lead/partner_not_bid_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"

namespace kestrix {

namespace {

i32 X(i32 s, i32 k) { return RankOf(CurSeat, s, k); }
i32 Held(i32 s) { return IsSuit(s) ? HeldCount(CurSeat, s) : 0; }
bool TenNine(i32 s) { return X(s, 1) == kTen && X(s, 2) == kNine; }
bool NoAuctionSuits() { return AuctionSuit1 == 0 && AuctionSuit2 == 0 && AuctionSuit3 == 0 && AuctionSuit4 == 0; }

struct TNTValues {
    WideChar OppFirstStrain = ' ', OppSecondStrain = ' ';
    TCallRec F;
    i32 LhoLong = 0, OppTransfer = 0, Longest = 0;
    std::string Pair = "xx";
};

void Decide(bool& Done, i32 suit, i32 slot)
{
    Done = true;
    ChosenSuit = suit;
    CurCardIdx = slot;
}

// The ace of the suit the left-hand opponent preempted in counts as bid;
// the long suit it was gives way to the second longest.
void MarkPreemptAce(TNTValues& v)
{
    TCallRec o;
    OppFirstBid(o);
    const i32 s = LetterToSuit(o.Strain);
    if (Auction.Contract.Level != '3' || v.F.Strain != v.OppFirstStrain) return;
    if (v.F.Strain != 'h' && v.F.Strain != 's' && v.F.Strain != 't') return;
    if (o.Level != '3' || !OppFirstBidByLHO() || !IsSuit(s) || X(s, 1) != kAce) return;
    if (AuctionSuit1 == 0) AuctionSuit1 = s;
    else if (AuctionSuit2 == 0) AuctionSuit2 = s;
    if (s == v.Longest) v.Longest = SecondLongestSuit();
}

void LeadKingDoubletonOfWeakHand(const TNTValues& v, bool& Done)
{
    if (Done || TransferDoneF || Auction.Contract.Level >= '6' || v.Longest != 0 || HCP != 3) return;
    if (!IsBlankCallLetter(v.F.By) || OppUsedStayman() || !NoAuctionSuits()) return;
    const i32 d = LetterToSuit(FirstDoubletonSuit());
    if (IsSuit(d) && DealtRankOf(d, 1) == kKing) Decide(Done, d, 1);
}

// The choice between two equally long suits; true when the card table and
// its adjustments are to follow.
bool ChooseEqualLongSuit(const TNTValues& v, bool& Done)
{
    if (Done || Auction.Contract.Level >= '6' || v.Longest != 0 || v.Pair == "xx") return false;
    if (Prefs.Advanced && OppSecondSuitBeforeNT() && Held(ChosenSuit) >= 4) {
        Decide(Done, ChosenSuit, 4);
        return false;
    }
    if (!IsNot4441()) {
        ChosenSuit = ChooseSuitFromFourFourFourOne();
        return true;
    }
    ChosenSuit = ChooseBetweenEqualSuits();
    const i32 c = ChosenSuit;
    const bool free = !TransferDoneF;
    if (free && IsSuit(c) && X(c, 1) >= kJack && X(c, 2) <= kNine && FindUnbidJTx()) {
        Done = true;
        return false;
    }
    if (free && IsMajorSuit(c) && X(c, 2) >= kJack && FindUnbidMajorTenSeq() && X(ChosenSuit, 1) == kJack) {
        Done = true;
        return false;
    }
    const i32 now = ChosenSuit;
    if (free && IsMajorSuit(now) && X(now, 1) < kJack && Held(now) >= 5 && !FindUnbidMajorTenSeq()) {
        Decide(Done, now, TenNine(now) ? 1 : 4);
        return false;
    }
    const i32 m = ChosenSuit;
    if (free && IsMajorSuit(m) && !IsAuctionSuit(m) && X(m, 2) >= kTen && Held(m) <= 4 && !FindUnbidMajorTenSeq()) {
        const bool top = TenNine(m) || (X(m, 1) >= kJack && TopThreeTouch(CurSeat, m)) ||
                         (X(m, 1) == kQueen && X(m, 2) == kJack && X(m, 3) == kNine);
        Decide(Done, m, top ? 1 : 4);
        return false;
    }
    if (v.Pair == "sh" && SideTwoOverOne() && IsConvOn("Forcing1NTF")) {
        Decide(Done, kHearts, TenNine(kHearts) ? 1 : 4);
        return false;
    }
    return true;
}

// The card the table gives the chosen suit.
i32 CardTableSlot(const TNTValues& v)
{
    const i32 s = ChosenSuit;
    const i32 x1 = X(s, 1), x2 = X(s, 2), x3 = X(s, 3), x4 = X(s, 4), n = Held(s);
    const bool unbid = !IsAuctionSuit(s);
    if (x1 >= kTen && x3 != 0 && x3 == x1 - 2) return 1;
    if (x1 == kAce && (x2 == kKing || x2 == kQueen) && x3 == kTen && x4 == kNine && n >= 5) return 3;
    if (x1 == kAce && x2 != kKing && x3 != 0 && x2 == x3 + 1 && x3 >= kNine) {
        TCallRec o;
        OppFirstBid(o);
        const bool keepAce = Auction.Contract.Level == '3' && n >= 5 && !IsBlankCallLetter(OppOvercaller()) &&
                             HasTwoFiveOrSixCardSuits() && v.OppFirstStrain != 't' &&
                             Held(LetterToSuit(o.Strain)) >= 5;
        return keepAce ? 1 : 2;
    }
    if (x2 != 0 && x2 == x1 - 1 && x3 >= kJack) return 2;
    if (x1 == kAce && x2 == kKing && unbid && Auction.Contract.Level < '3' && CountAces() < 2) return 1;
    if (((x1 == kAce && x2 == kKing) || (x1 == kKing && x2 == kQueen)) && x3 < kTen) return 4;
    if (x2 != 0 && x2 == x1 - 1 && x3 != 0 && x3 == x2 - 2 && x3 >= kEight) return 1;
    if (x1 >= kQueen && x2 != x1 - 1 && x3 != 0 && x3 == x2 - 1 && (x4 == 0 || x4 == x3 - 1)) return 2;
    if ((x1 == kJack || x1 == kQueen || x1 == kKing) && x2 == x1 - 2 && x3 != 0 && x3 == x2 - 1) return 2;
    if (unbid && ((x1 == kKing && x2 == kQueen && x3 == kTen) || (x1 == kAce && x2 == kKing && x3 == kTen && x4 == kNine) ||
                  (x1 == kAce && x2 == kKing && x3 == kJack)))
        return x2 == kKing ? 2 : 1;
    if (unbid && x1 <= kNine && n == 4) return x3 == x1 - 2 ? 1 : 2;
    if (n >= 4) return 4;
    return CurCardIdx;
}

// The adjustments after the card table: a ten sequence in a major, a
// touching major, a sequence elsewhere, the major of the equal pair, three
// small cards, and the unbid suit taken as it stands.
void AdjustTableLead(const TNTValues& v, bool& Done)
{
    const char first = v.Pair[0], second = v.Pair[1];
    const i32 major = (first == 'h' || first == 's') ? LetterToSuit(first) : 0;
    const i32 other = LetterToSuit(second);
    i32 c = ChosenSuit;
    if (Held(c) <= 3 && FindUnbidMajorTenSeq()) {
        c = ChosenSuit;
        CurCardIdx = X(c, 1) == kJack ? 1 : 2;
    }
    if (CurCardIdx == 4 && IsMinorSuit(c) && (X(c, 1) == kQueen || X(c, 1) == kKing) && X(c, 2) == X(c, 1) - 2 &&
        !OppUsedStayman() && !TransferDoneF && FindMajorTouchingTop()) {
        Done = true;
        return;
    }
    if (CurCardIdx == 4 && OppUsedStayman() && major != 0 && (second == 'c' || second == 'd') &&
        v.OppSecondStrain != first && (DealtRankOf(c, 1) < kJack || DealtRankOf(major, 1) >= kJack) &&
        !OppJumpShifted())
        ChosenSuit = c = major;
    if (FindLastTopSequence()) {
        Done = true;
        return;
    }
    const bool weakMinor = IsMinorSuit(c) && X(c, 2) < kTen;
    if (weakMinor && major != 0 && X(major, 2) >= kTen && OppUsedStayman()) {
        ChosenSuit = major;
        return;
    }
    if (weakMinor && (major == 0 || X(major, 2) < kTen) && FindLastUnbidThreeSmall()) {
        Done = true;
        CurCardIdx = TopTwoTouch(CurSeat, ChosenSuit) ? 1 : 2;
        return;
    }
    if (CurCardIdx == 4 && major != 0 && DealtRankOf(major, 1) >= kJack && IsMinorSuit(c) && NoAuctionSuits()) {
        ChosenSuit = major;
        Done = true;
        return;
    }
    if (CurCardIdx == 4 && major != 0 && DealtRankOf(major, 1) < kJack && DealtRankOf(other, 2) < kJack &&
        IsMinorSuit(c) && !IsAuctionSuit(major)) {
        ChosenSuit = major;
        return;
    }
    if (!IsAuctionSuit(c)) {
        Done = true;
        if (Held(c) >= 4 && X(c, 1) >= kTen && TopThreeTouch(CurSeat, c)) CurCardIdx = 1;
        else if (Held(c) == 3 && X(c, 1) == kTen) CurCardIdx = 3;
    }
}

// A weak fourth-best lead gives way to a short suit, or to three or four
// small cards.
void CheckTableLead(const TNTValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    const i32 d = LetterToSuit(FirstDoubletonSuit());
    if (Done && CurCardIdx == 4 && X(c, 1) >= kQueen && X(c, 2) < kTen && IsSuit(d) &&
        SuitToLetter(d) != v.OppFirstStrain && SuitToLetter(d) != v.OppSecondStrain && X(d, 1) < kQueen) {
        ChosenSuit = d;
        CurCardIdx = 1;
        return;
    }
    const bool keep = (CurCardIdx == 1 && Held(c) >= 4 && X(c, 1) >= kTen && TopThreeTouch(CurSeat, c)) ||
                      (CurCardIdx == 4 && Held(c) >= 4 && TopTwoTouch(CurSeat, c)) ||
                      (CurCardIdx == 1 && IsMajorSuit(c) && Held(c) >= 4 && TopTwoTouch(CurSeat, c) &&
                       X(c, 2) >= kQueen);
    if (!keep) LeadFromThreeOrFourSmall(false, Done);
}

// The sequences, the long suit, the majors, the short majors, the small
// cards and the last rules; built later, until then they decide nothing.
void NotrumpLaterLeads(const TNTValues&, bool&) {}

} // namespace

void OpeningLdNTGeneral(bool& Done)
{
    TNTValues v;
    TCallRec o1, o2;
    OppFirstBid(o1);
    OppSecondBid(o2);
    v.OppFirstStrain = o1.Strain;
    v.OppSecondStrain = o2.Strain;
    SideFirstBid(v.F);
    v.LhoLong = LongestSuitBidByLho();
    SuitContract = false;
    Done = false;
    TCallRec o3;
    OppThirdBid(o3);
    if (OppUsedStayman() && (o3.Strain == 'h' || o3.Strain == 's')) AddOtherMajorOfThirdBid();
    if (HasTwoFiveOrSixCardSuits()) TwoSuiterLead(Done);
    v.OppTransfer = OppTransferSuit();
    v.Longest = LongestSuit();
    EqualLongSuitPair(v.Pair);

    MarkPreemptAce(v);
    LeadKingDoubletonOfWeakHand(v, Done);
    if (ChooseEqualLongSuit(v, Done) && !Done && IsSuit(ChosenSuit)) {
        CurCardIdx = CardTableSlot(v);
        AdjustTableLead(v, Done);
        CheckTableLead(v, Done);
    }
    NotrumpLaterLeads(v, Done);
    if (Done) CurSuit = ChosenSuit;
}

} // namespace kestrix
