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
#include "play/opening_lead/shared_leads.h"
#include "play/predicates/predicates.h"
#include "core/bid_memory.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool TenNine(i32 s) { return OwnRank(s, 1) == kTen && OwnRank(s, 2) == kNine; }
bool NoAuctionSuits() { return AuctionSuit1 == 0 && AuctionSuit2 == 0 && AuctionSuit3 == 0 && AuctionSuit4 == 0; }

struct TNTValues {
    WideChar OppFirstStrain = ' ', OppSecondStrain = ' ';
    TCallRec F;
    i32 LhoLong = 0, OppTransfer = 0, Longest = 0;
    std::string Pair = "xx";
};

// The ace of the suit the left-hand opponent preempted in counts as bid;
// the long suit it was gives way to the second longest.
void MarkPreemptAce(TNTValues& v)
{
    TCallRec o;
    OppFirstBid(o);
    const i32 s = LetterToSuit(o.Strain);
    if (Auction.Contract.Level != '3' || v.F.Strain != v.OppFirstStrain) return;
    if (v.F.Strain != 'h' && v.F.Strain != 's' && v.F.Strain != 't') return;
    if (o.Level != '3' || !OppFirstBidByLHO() || !IsSuit(s) || OwnRank(s, 1) != kAce) return;
    if (AuctionSuit1 == 0) AuctionSuit1 = s;
    else if (AuctionSuit2 == 0) AuctionSuit2 = s;
    if (s == v.Longest) v.Longest = SecondLongestSuit();
}

void LeadKingDoubletonOfWeakHand(const TNTValues& v, bool& Done)
{
    if (Done || TransferDoneF || Auction.Contract.Level >= '6' || v.Longest != 0 || HCP != 3) return;
    if (!IsBlankCallLetter(v.F.By) || OppUsedStayman() || !NoAuctionSuits()) return;
    const i32 d = LetterToSuit(FirstDoubletonSuit());
    if (IsSuit(d) && DealtRankOf(d, 1) == kKing) ChooseCardAt(Done, d, 1);
}

// The choice between two equally long suits; true when the card table and
// its adjustments are to follow.
bool ChooseEqualLongSuit(const TNTValues& v, bool& Done)
{
    if (Done || Auction.Contract.Level >= '6' || v.Longest != 0 || v.Pair == "xx") return false;
    if (Prefs.Advanced && OppSecondSuitBeforeNT() && OwnHeldCount(ChosenSuit) >= 4) {
        ChooseCardAt(Done, ChosenSuit, 4);
        return false;
    }
    if (!IsNot4441()) {
        ChosenSuit = ChooseSuitFromFourFourFourOne();
        return true;
    }
    ChosenSuit = ChooseBetweenEqualSuits();
    const i32 c = ChosenSuit;
    const bool free = !TransferDoneF;
    if (free && IsSuit(c) && OwnRank(c, 1) >= kJack && OwnRank(c, 2) <= kNine && FindUnbidJTx()) {
        Done = true;
        return false;
    }
    if (free && IsMajorSuit(c) && OwnRank(c, 2) >= kJack && FindUnbidMajorTenSeq() && OwnRank(ChosenSuit, 1) == kJack) {
        Done = true;
        return false;
    }
    const i32 now = ChosenSuit;
    if (free && IsMajorSuit(now) && OwnRank(now, 1) < kJack && OwnHeldCount(now) >= 5 && !FindUnbidMajorTenSeq()) {
        ChooseCardAt(Done, now, TenNine(now) ? 1 : 4);
        return false;
    }
    const i32 m = ChosenSuit;
    if (free && IsMajorSuit(m) && !IsAuctionSuit(m) && OwnRank(m, 2) >= kTen && OwnHeldCount(m) <= 4 && !FindUnbidMajorTenSeq()) {
        const bool top = TenNine(m) || (OwnRank(m, 1) >= kJack && TopThreeTouch(CurSeat, m)) ||
                         (OwnRank(m, 1) == kQueen && OwnRank(m, 2) == kJack && OwnRank(m, 3) == kNine);
        ChooseCardAt(Done, m, top ? 1 : 4);
        return false;
    }
    if (v.Pair == "sh" && SideTwoOverOne() && IsConvOn("Forcing1NTF")) {
        ChooseCardAt(Done, kHearts, TenNine(kHearts) ? 1 : 4);
        return false;
    }
    return true;
}

// The card the table gives the chosen suit.
i32 CardTableSlot(const TNTValues& v)
{
    const i32 s = ChosenSuit;
    const i32 x1 = OwnRank(s, 1), x2 = OwnRank(s, 2), x3 = OwnRank(s, 3), x4 = OwnRank(s, 4), n = OwnHeldCount(s);
    const bool unbid = !IsAuctionSuit(s);
    if (x1 >= kTen && x3 != 0 && x3 == x1 - 2) return 1;
    if (x1 == kAce && (x2 == kKing || x2 == kQueen) && x3 == kTen && x4 == kNine && n >= 5) return 3;
    if (x1 == kAce && x2 != kKing && x3 != 0 && x2 == x3 + 1 && x3 >= kNine) {
        TCallRec o;
        OppFirstBid(o);
        const bool keepAce = Auction.Contract.Level == '3' && n >= 5 && !IsBlankCallLetter(OppOvercaller()) &&
                             HasTwoFiveOrSixCardSuits() && v.OppFirstStrain != 't' &&
                             OwnHeldCount(LetterToSuit(o.Strain)) >= 5;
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
    if (OwnHeldCount(c) <= 3 && FindUnbidMajorTenSeq()) {
        c = ChosenSuit;
        CurCardIdx = OwnRank(c, 1) == kJack ? 1 : 2;
    }
    if (CurCardIdx == 4 && IsMinorSuit(c) && (OwnRank(c, 1) == kQueen || OwnRank(c, 1) == kKing) && OwnRank(c, 2) == OwnRank(c, 1) - 2 &&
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
    const bool weakMinor = IsMinorSuit(c) && OwnRank(c, 2) < kTen;
    if (weakMinor && major != 0 && OwnRank(major, 2) >= kTen && OppUsedStayman()) {
        ChosenSuit = major;
        return;
    }
    if (weakMinor && (major == 0 || OwnRank(major, 2) < kTen) && FindLastUnbidThreeSmall()) {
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
        if (OwnHeldCount(c) >= 4 && OwnRank(c, 1) >= kTen && TopThreeTouch(CurSeat, c)) CurCardIdx = 1;
        else if (OwnHeldCount(c) == 3 && OwnRank(c, 1) == kTen) CurCardIdx = 3;
    }
}

// A weak fourth-best lead gives way to a short suit, or to three or four
// small cards.
void CheckTableLead(const TNTValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    const i32 d = LetterToSuit(FirstDoubletonSuit());
    if (Done && CurCardIdx == 4 && OwnRank(c, 1) >= kQueen && OwnRank(c, 2) < kTen && IsSuit(d) &&
        SuitToLetter(d) != v.OppFirstStrain && SuitToLetter(d) != v.OppSecondStrain && OwnRank(d, 1) < kQueen) {
        ChosenSuit = d;
        CurCardIdx = 1;
        return;
    }
    const bool keep = (CurCardIdx == 1 && OwnHeldCount(c) >= 4 && OwnRank(c, 1) >= kTen && TopThreeTouch(CurSeat, c)) ||
                      (CurCardIdx == 4 && OwnHeldCount(c) >= 4 && TopTwoTouch(CurSeat, c)) ||
                      (CurCardIdx == 1 && IsMajorSuit(c) && OwnHeldCount(c) >= 4 && TopTwoTouch(CurSeat, c) &&
                       OwnRank(c, 2) >= kQueen);
    if (!keep) LeadFromThreeOrFourSmall(false, Done);
}

bool Interior(i32 s)
{
    return OwnRank(s, 1) >= kQueen && OwnRank(s, 2) >= kTen && OwnRank(s, 2) <= OwnRank(s, 1) - 2 && OwnRank(s, 3) != 0 && OwnRank(s, 3) == OwnRank(s, 2) - 1;
}

bool TopThreeFrom(i32 s, i32 rank) { return OwnRank(s, 1) >= rank && TopThreeTouch(CurSeat, s); }

// The opponents' strong notrump range leaves partner nothing.
bool StrongNotrumpHand()
{
    return HCP >= 17 || (HCP >= 14 && IsEnemyConvOn("T15_17")) || (HCP >= 13 && IsEnemyConvOn("T16_18"));
}

// The first suit (spades, hearts, clubs, diamonds) that passes.
template <typename Pred>
i32 FirstSuit(Pred pass)
{
    for (i32 s = 1; s <= 4; ++s)
        if (pass(s)) return s;
    return 0;
}

void LeadTopHonourSequences(bool& Done)
{
    if (Done) return;
    i32 s = FirstSuit([](i32 x) {
        return OwnHeldCount(x) == 4 && OwnRank(x, 1) == kAce && OwnRank(x, 2) == kKing && OwnRank(x, 3) == kQueen && OwnRank(x, 4) == kTen;
    });
    if (s != 0) {
        ChooseCardAt(Done, s, 1);
        return;
    }
    s = FirstSuit([](i32 x) { return (!IsAuctionSuit(x) || OwnRank(x, 4) == kTen) && TopThreeFrom(x, kKing); });
    if (s != 0) ChooseCardAt(Done, s, OppUsedStayman() && OwnHeldCount(s) == 5 && OwnRank(s, 4) < kTen ? 4 : 1);
}

// The card in the longest suit, and the leads that replace it.
void LeadFromTheLongestSuit(const TNTValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (Done || !IsSuit(l)) return;
    const bool openClubs = l == AuctionSuit1 && l == kClubs && DealtRankOf(kClubs, 2) >= kTen && !IsEnemyConvOn("ACOLF");
    if ((IsAuctionSuit(l) && !openClubs) || l == AuctionSuit2 || l == AuctionSuit3 || l == AuctionSuit4) return;
    ChosenSuit = l;
    const i32 saved = l;
    CurSuit = l;
    ChooseLeadCardInSuit(Done);
    if (!Done) return;
    const i32 c = ChosenSuit;
    TCallRec o2;
    OppSecondBid(o2);
    const bool transferAnswer = o2.Level == '2' && IsEnemyConvOn("JTBF") && !IsEnemyConvOn("MajOnly");
    if (v.OppFirstStrain == 't' && v.OppSecondStrain == 't' && !transferAnswer && IsMinorSuit(l) && HCP < 3 &&
        CurCardIdx >= 4 && OwnHeldCount(kSpades) >= 1 && OwnHeldCount(kHearts) >= 1) {
        const i32 sp = OwnHeldCount(kSpades), he = OwnHeldCount(kHearts);
        const i32 major = sp > he ? kSpades : he > sp ? kHearts : (OwnRank(kSpades, 1) > OwnRank(kHearts, 1) ? kSpades : kHearts);
        ChosenSuit = major;
        CurCardIdx = OwnHeldCount(major);
        return;
    }
    const bool ownSuit = v.F.By == BidLetter && v.F.Strain == SuitToLetter(c);
    if (ownSuit && OppMadeTakeoutDbl() && v.OppSecondStrain == 't') {
        Done = false;
        AuctionSuit1 = c;
        if (v.OppFirstStrain == 'h') AuctionSuit4 = kSpades;
        else if (v.OppFirstStrain == 's') AuctionSuit4 = kHearts;
        else if (v.OppFirstStrain < 'h') {
            AuctionSuit4 = kHearts;
            AuctionSuit3 = kSpades;
        }
        return;
    }
    if (ownSuit) {
        const i32 single = FindSideSingleton() && IsMajorSuit(ChosenSuit) && !IsAuctionSuit(ChosenSuit) ? ChosenSuit : 0;
        const i32 d = LetterToSuit(FirstDoubletonSuit());
        const i32 doubleton = IsMajorSuit(d) && !IsAuctionSuit(d) && OwnRank(d, 1) < kQueen ? d : 0;
        if (doubleton != 0 || single != 0) {
            ChosenSuit = doubleton != 0 ? doubleton : single;
            CurCardIdx = 1;
            return;
        }
    }
    const i32 a1 = AuctionSuit1;
    if (Prefs.Advanced && IsBlankCallLetter(v.F.By) && Auction.Contract.Level == '3' && IsMajorSuit(a1) &&
        DealtRankOf(a1, 1) == kAce && DealtRankOf(a1, 2) == kKing && DealtRankOf(a1, 3) == kJack &&
        DealtRankOf(a1, 4) == kTen && v.OppSecondStrain == 't') {
        ChosenSuit = a1;
        CurCardIdx = 3;
        return;
    }
    ChosenSuit = saved;
}

void LeadAnUnbidMajor(bool& Done)
{
    for (i32 s : {kSpades, kHearts}) {
        CurSuit = s;
        if (Done || IsAuctionSuit(s)) continue;
        ChosenSuit = s;
        ChooseLeadCardInSuit(Done);
        if (!Done) continue;
        // From A-K-x the lead moves to three small cards elsewhere.
        if (OwnHeldCount(s) == 3 && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing && OwnRank(s, 3) < kJack) FindUnbidThreeSmall();
        return;
    }
}

// An ace lead in the leader's own long suit gives way to an unbid suit
// topped by three touching cards from the queen.
void LeadSequenceBeforeOwnAce(const TNTValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    if (!Done || !IsSuit(c) || OwnHeldCount(c) < 4 || OwnRank(c, 1) != kAce || OwnRank(c, 2) == kKing) return;
    if (v.F.By != BidLetter || v.F.Strain != SuitToLetter(c)) return;
    const i32 s = FirstSuit([](i32 x) { return !IsAuctionSuit(x) && TopThreeFrom(x, kQueen); });
    if (s != 0) ChooseCardAt(Done, s, 1);
}

void LeadShortTouchingMajor(bool& Done)
{
    if (Done) return;
    const bool shortMajors = OwnHeldCount(kSpades) <= 3 && OwnHeldCount(kHearts) <= 3;
    const i32 s1 = OwnRank(kSpades, 1);
    if (!IsAuctionSuit(kSpades) && (s1 == kTen || s1 == kJack) && OwnRank(kSpades, 2) == s1 - 1 && shortMajors) {
        ChooseCardAt(Done, kSpades, 1);
        return;
    }
    const i32 h1 = OwnRank(kHearts, 1);
    if (!IsAuctionSuit(kHearts) && h1 >= kTen && OwnRank(kHearts, 2) == h1 - 1 && shortMajors) ChooseCardAt(Done, kHearts, 1);
}

void LeadMajorNotTransferred(const TNTValues& v, bool& Done)
{
    if (Done || !IsMinorSuit(v.Longest) || !TransferDoneF || !IsMajorSuit(v.OppTransfer) ||
        IsAuctionSuit(v.OppTransfer))
        return;
    const i32 m = v.OppTransfer == kHearts ? kSpades : kHearts;
    const i32 n = OwnHeldCount(m);
    if (n == 0) return;
    if (TopTwoTouch(CurSeat, m) && OwnRank(m, 1) != kAce && OwnRank(m, 2) != kQueen) ChooseCardAt(Done, m, 1);
    else ChooseCardAt(Done, m, n >= 4 ? 4 : n);
}

i32 LongSuitSlot(i32 l)
{
    const i32 x1 = OwnRank(l, 1), x2 = OwnRank(l, 2), x3 = OwnRank(l, 3), x4 = OwnRank(l, 4), n = OwnHeldCount(l);
    if (n >= 5 && x3 != 0 && x3 == x1 - 2) return 1;
    if (Interior(l)) return 2;
    if (x1 <= kNine && x2 >= kSix && n == 4) return 2;
    if (x1 >= kJack && x2 == x1 - 2 && x3 != 0 && x3 == x2 - 1) return 2;
    if (x1 == kAce && (x2 == kTen || x2 == kJack) && x3 != 0 && x3 == x2 - 1) return 2;
    if (Prefs.Advanced && x1 == kAce && x2 == kQueen && x3 < kJack && CountAces() >= 2 && StrongNotrumpHand()) return 1;
    if (x1 <= kNine && x2 != x1 - 1 && x4 != 0 && x4 == x2 - 2) return 2;
    if (x1 <= kNine && x2 != x1 - 1) return 2;
    return 4;
}

void LeadLongestByHolding(const TNTValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (Done || !IsSuit(l)) return;
    if (OwnHeldCount(l) <= 4 && OwnRank(l, 2) < kTen && OwnRank(l, 1) >= kTen) return;
    const bool leads = DealtRankOf(kHearts, 3) >= kQueen || v.F.Level < '3' || v.F.Level > '7' ||
                       !IsBlankCallLetter(SideOvercaller());
    if (IsAuctionSuit(l) || OwnHeldCount(l) < 4 || !leads) return;
    ChooseCardAt(Done, l, LongSuitSlot(l));
    const WideChar level = Auction.Contract.Level;
    if (((level == '6' && HCP >= 7) || (level == '7' && HCP >= 3)) && (OwnRank(l, 1) == kQueen || OwnRank(l, 1) == kKing)) {
        const i32 low = LowThreeCardSideSuit();
        if (low != 0) ChooseCardAt(Done, low, OwnHeldCount(low));
    }
}

void LeadTopsAndTheirSuits(const TNTValues& v, bool& Done)
{
    if (!Done) {
        const i32 s = FirstSuit([](i32 x) {
            return !IsAuctionSuit(x) && ((OwnRank(x, 1) == kAce && OwnRank(x, 2) == kKing) || TopThreeFrom(x, kTen));
        });
        if (s != 0) ChooseCardAt(Done, s, 1);
    }
    if (!Done && v.Longest == 0 && OppUsedStayman()) {
        for (i32 s : {kSpades, kHearts})
            if (s == AuctionSuit1 && OwnRank(s, 1) >= kTen && OwnRank(s, 2) == OwnRank(s, 1) - 1 && OwnHeldCount(s) >= 4) {
                ChooseCardAt(Done, s, 1);
                break;
            }
    }
    if (!Done && v.OppSecondStrain != v.OppFirstStrain) {
        const i32 s = AuctionSuit1;
        if (IsSuit(s) && OwnRank(s, 1) == kAce && (OwnRank(s, 2) == kJack || OwnRank(s, 2) == kTen) && OwnRank(s, 3) == OwnRank(s, 2) - 1 &&
            OwnHeldCount(s) >= 5)
            ChooseCardAt(Done, s, 2);
    }
}

void LeadFourCardMajor(bool& Done)
{
    if (Done || Auction.Contract.Level >= '6') return;
    TCallRec o3;
    OppThirdBid(o3);
    const bool stayman = OppUsedStayman();
    const i32 sp = OwnHeldCount(kSpades), he = OwnHeldCount(kHearts);
    if (!IsAuctionSuit(kSpades) && sp >= 4 && !(stayman && o3.Strain == 's') &&
        (stayman || IsAuctionSuit(kHearts) || he == 0 || sp >= he + 3)) {
        ChooseCardAt(Done, kSpades, Interior(kSpades) ? 2 : 4);
        return;
    }
    if (!IsAuctionSuit(kHearts) && he >= 4 && (stayman || IsAuctionSuit(kSpades) || sp == 0 || he >= sp + 3)) {
        const i32 h1 = OwnRank(kHearts, 1);
        const bool fourTop = he == 4 && h1 < kAce && h1 >= kTen && OwnRank(kHearts, 2) == h1 - 1 &&
                             OwnRank(kHearts, 3) == OwnRank(kHearts, 2) - 2;
        ChooseCardAt(Done, kHearts, fourTop ? 1 : Interior(kHearts) ? 2 : 4);
    }
}

void LeadEqualSuitAgain(const TNTValues& v, bool& Done)
{
    if (Done || Auction.Contract.Level >= '6' || v.Pair == "xx") return;
    const i32 c = ChooseBetweenEqualSuits();
    if (c == 0) return;
    ChosenSuit = c;
    CurCardIdx = (OwnRank(c, 1) >= kTen && OwnRank(c, 2) == OwnRank(c, 1) - 1) ? 1 : Interior(c) ? 2 : 4;
    if (TransferDoneF && IsMinorSuit(c)) return;
    const i32 first = LetterToSuit(v.Pair[0]);
    TCallRec o3;
    OppThirdBid(o3);
    const i32 top = DealtRankOf(first, 1);
    if (v.Longest == 0 && OppUsedStayman() && OwnRank(c, 1) == kAce && first != c && top >= kJack && top <= kKing &&
        o3.Strain != SuitToLetter(first)) {
        ChooseCardAt(Done, first, 4);
        return;
    }
    if (!IsAuctionSuit(c)) {
        LeadFromThreeOrFourSmall(false, Done);
        Done = true;
    }
}

void LeadTouchingOrTheirFourthCard(const TNTValues& v, bool& Done)
{
    if (!Done && !OppUsedStayman()) {
        const i32 s = FirstSuit([](i32 x) {
            return !IsAuctionSuit(x) && OwnRank(x, 1) >= kTen && OwnRank(x, 2) == OwnRank(x, 1) - 1 && OwnHeldCount(x) >= 3;
        });
        if (s != 0) ChooseCardAt(Done, s, 1);
    }
    const i32 aces = CountAces();
    if (!Done && aces >= 1) {
        const i32 s = FirstSuit([aces](i32 x) {
            if (!IsAuctionSuit(x) || (OwnRank(x, 1) == kAce && aces < 2)) return false;
            return TopThreeFrom(x, kJack) && OwnHeldCount(x) >= 4;
        });
        if (s != 0) ChooseCardAt(Done, s, 4);
    }
    const i32 l = v.Longest;
    if (!Done && IsSuit(l) && OwnRank(l, 1) >= kQueen && OwnRank(l, 3) != 0 && OwnRank(l, 3) == OwnRank(l, 1) - 2) ChooseCardAt(Done, l, 1);
}

bool SideSilent(const TNTValues& v) { return IsBlankCallLetter(v.F.By); }
bool NoNotrumpByThem(const TNTValues& v) { return v.OppFirstStrain != 't' && v.OppSecondStrain != 't'; }

// A suit of four or more topped by ace-king, or by a ten, jack or queen
// with the second touching and the third not.
bool FourthFromBrokenTop(i32 s)
{
    if (OwnHeldCount(s) < 4) return false;
    if (OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing) return true;
    return OwnRank(s, 1) >= kTen && OwnRank(s, 1) <= kQueen && OwnRank(s, 2) == OwnRank(s, 1) - 1 && OwnRank(s, 3) != OwnRank(s, 2) - 1;
}

void LeadThreeCardMajor(const TNTValues& v, bool& Done)
{
    if (Done || OppUsedStayman()) return;
    const i32 m = FirstSuit([](i32 x) { return IsMajorSuit(x) && !IsAuctionSuit(x) && OwnHeldCount(x) == 3; });
    if (m == 0) return;
    ChosenSuit = m;
    Done = true;
    const i32 l = v.Longest;
    if (OwnRank(m, 1) < kTen) {
        if (IsSuit(l) && !IsAuctionSuit(l)) ChooseCardAt(Done, l, OwnRank(l, 1) >= kJack && OwnRank(l, 2) == OwnRank(l, 1) - 1 ? 1 : 4);
        else CurCardIdx = TopTwoTouch(CurSeat, m) ? 1 : 2;
        return;
    }
    TCallRec o2, o3;
    OppSecondBid(o2);
    OppThirdBid(o3);
    if (Prefs.Advanced && OwnRank(m, 1) == kAce && OwnRank(m, 2) == kJack && Auction.Contract.Level == '3' && (HCP == 6 || HCP == 7) &&
        v.OppFirstStrain != 't' && o3.Strain == v.OppFirstStrain && o2.Strain != 't') {
        CurCardIdx = 1;
        LeadPlan.DefSuit = m;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = false;
        return;
    }
    if (IsMinorSuit(l) && OwnHeldCount(l) >= 5 && OwnRank(l, 1) >= kJack && OwnRank(l, 2) == OwnRank(l, 1) - 1 &&
        SuitToLetter(l) != OppAgreedSuit()) {
        ChooseCardAt(Done, l, 1);
        return;
    }
    CurCardIdx = 3;
}

// After Stayman, the opponents' five-card major headed by a lone honour.
void LeadAfterStayman(bool& Done)
{
    if (Done || !OppUsedStayman()) return;
    const i32 a1 = AuctionSuit1;
    TCallRec o3;
    OppThirdBid(o3);
    if (!IsMajorSuit(a1) || o3.Strain == SuitToLetter(a1)) return;
    const i32 top = DealtRankOf(a1, 1);
    if ((top != kKing && top != kQueen) || DealtRankOf(a1, 2) >= kQueen) return;
    const i32 n = DealtCountOf(a1);
    auto fourToJack = [](i32 s) { return OwnHeldCount(s) == 4 && OwnRank(s, 1) >= kJack; };
    if (n == 5 && (fourToJack(kSpades) || fourToJack(kHearts)) && LeadDirDblBid.Suit != kClubs && OwnHeldCount(kDiamonds) > 0) {
        ChooseCardAt(Done, kDiamonds, 1);
        return;
    }
    if (n >= 5) {
        const bool qj = n == 5 && DealtRankOf(a1, 1) == kQueen && DealtRankOf(a1, 2) == kJack &&
                        DealtRankOf(a1, 3) != kTen && DealtRankOf(a1, 5) == kSeven;
        ChooseCardAt(Done, a1, qj ? 1 : 4);
    }
}

void LeadShortOrFourCardSuits(const TNTValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (!Done && IsSuit(l) && OwnHeldCount(l) >= 5 && OwnRank(l, 1) >= kQueen && OwnRank(l, 4) == OwnRank(l, 1) - 3) ChooseCardAt(Done, l, 1);
    if (!Done) {
        for (i32 m : {kSpades, kHearts}) {
            if (IsAuctionSuit(m) || OwnHeldCount(m) != 2 || OwnRank(m, 1) >= kKing) continue;
            ChooseCardAt(Done, m, 1);
            // The doubleton may give way to the lowest card of another suit;
            // after spades the hearts pass asks once more.
            const bool asks = Prefs.Advanced && Auction.Contract.Level < '6' && NoNotrumpByThem(v) && SideSilent(v);
            if (asks) FindLowCardOtherSuit(v.OppSecondStrain);
            if (asks && m == kSpades) FindLowCardOtherSuit(v.OppSecondStrain);
            break;
        }
    }
    if (!Done && NoNotrumpByThem(v) && SideSilent(v) && l == 0) {
        const i32 s = SoleUnbidFourCardSuit();
        const bool slamHonour = DealtRankOf(s, 1) >= kQueen && DealtRankOf(s, 2) < kQueen &&
                                Auction.Contract.Level >= '6';
        if (s != 0 && !slamHonour) ChooseCardAt(Done, s, FourthFromBrokenTop(s) ? 1 : 4);
    }
    if (!Done && NoNotrumpByThem(v)) {
        const i32 s = FirstSuit([](i32 x) { return OwnRank(x, 1) >= kTen && OwnRank(x, 2) == OwnRank(x, 1) - 1 && OwnHeldCount(x) >= 3; });
        if (s != 0) ChooseCardAt(Done, s, FourthFromBrokenTop(s) ? 4 : 1);
    }
}

void LeadSmallCardsAndTheirSuits(const TNTValues& v, bool& Done)
{
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        if (IsAuctionSuit(s)) continue;
        CurSuit = s;
        LeadFromFourSmall(Done);
        ChosenSuit = s;
    }
    if (!Done) {
        const i32 s = FirstSuit([](i32 x) {
            return OwnHeldCount(x) >= 5 && ((OwnRank(x, 1) == kKing && OwnRank(x, 4) == kTen && TopThreeTouch(CurSeat, x)) ||
                                    (OwnRank(x, 1) == kQueen && OwnRank(x, 4) == kNine && TopThreeTouch(CurSeat, x)));
        });
        if (s != 0) ChooseCardAt(Done, s, 1);
    }
    const i32 a1 = AuctionSuit1;
    if (!Done && OppUsedStayman() && IsSuit(a1) && DealtCountOf(a1) == 4 && DealtRankOf(a1, 2) >= kJack &&
        DealtRankOf(a1, 1) != kAce)
        ChooseCardAt(Done, a1, 4);
    if (!Done && !IsNot4333()) {
        i32 last = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (s != v.Longest && !IsAuctionSuit(s) && OwnRank(s, 1) >= kTen && OwnRank(s, 2) == OwnRank(s, 1) - 1) last = s;
        if (last != 0) ChooseCardAt(Done, last, 1);
    }
    if (!Done) LeadFromThreeOrFourSmall(false, Done);
    if (!Done && IsSuit(v.LhoLong) && OwnRank(v.LhoLong, 1) >= kTen) ChooseCardAt(Done, v.LhoLong, 4);
    TCallRec o3;
    OppThirdBid(o3);
    const i32 their = LetterToSuit(o3.Strain);
    if (!Done && OppUsedStayman() && IsSuit(their) && their == LongestSuit()) {
        const i32 m = their == kSpades ? kHearts : kSpades;
        if (OwnHeldCount(m) > 0) ChooseCardAt(Done, m, OwnHeldCount(m) == 2 ? 1 : OwnHeldCount(m));
    }
    if (!Done) {
        const i32 s = FirstSuit([](i32 x) { return OwnHeldCount(x) == 2 && OwnRank(x, 1) < kKing && DummyBidSideSuit(x); });
        if (s != 0) {
            ChooseCardAt(Done, s, 1);
            CurSuit = s;
            RecordLeadCdRank();
        }
    }
}

// A minor lead after the opponents' one-level opening raised to 3NT gives
// way to a short major; a lone honour against five or more to small cards.
void AdjustMinorOrLoneHonourLead(const TNTValues& v, bool& Done)
{
    TCallRec o1, o2, o3;
    OppFirstBid(o1);
    OppSecondBid(o2);
    OppThirdBid(o3);
    const i32 sp = OwnHeldCount(kSpades), he = OwnHeldCount(kHearts);
    const bool shortMajor = (sp >= 1 && sp <= 3) || (he >= 1 && he <= 3);
    if (Done && v.OppSecondStrain == 't' && o2.Level == '3' && o1.Level == '1' && IsMinorSuit(ChosenSuit) &&
        IsBlankCallLetter(o3.By) && !OppUsedStayman() && shortMajor) {
        auto touching = [](i32 s) {
            const i32 t = OwnRank(s, 1);
            return t == kTen || ((t == kJack || t == kQueen || t == kKing) && OwnRank(s, 2) == t - 1);
        };
        if (sp >= he) {
            const bool top = sp > he ? touching(kSpades)
                                     : (OwnRank(kSpades, 1) >= kJack && OwnRank(kSpades, 1) <= kKing &&
                                        OwnRank(kSpades, 2) == OwnRank(kSpades, 1) - 1 && OwnRank(kHearts, 1) >= kJack);
            ChooseCardAt(Done, kSpades, top ? 1 : sp);
        } else {
            ChooseCardAt(Done, kHearts, touching(kHearts) ? 1 : he);
        }
    }
    const i32 c = ChosenSuit;
    if (Done && Auction.Contract.Level > '4' && IsSuit(c) && DealtCountOf(c) <= 3 && DealtRankOf(c, 1) >= kJack &&
        DealtRankOf(c, 2) < kJack)
        LeadFromThreeOrFourSmall(false, Done);
}

// The short majors, the small cards and the last rules of the notrump lead.
void NotrumpLastLeads(const TNTValues& v, bool& Done)
{
    LeadThreeCardMajor(v, Done);
    LeadAfterStayman(Done);
    LeadShortOrFourCardSuits(v, Done);
    LeadSmallCardsAndTheirSuits(v, Done);
    AdjustMinorOrLoneHonourLead(v, Done);
}

void ReadNTValues(TNTValues& v)
{
    TCallRec o1, o2;
    OppFirstBid(o1);
    OppSecondBid(o2);
    v.OppFirstStrain = o1.Strain;
    v.OppSecondStrain = o2.Strain;
    SideFirstBid(v.F);
    v.LhoLong = LongestSuitBidByLho();
    v.OppTransfer = OppTransferSuit();
    v.Longest = LongestSuit();
    EqualLongSuitPair(v.Pair);
}

void RunSequenceAndLongSuitRules(const TNTValues& v, bool& Done)
{
    LeadTopHonourSequences(Done);
    LeadFromTheLongestSuit(v, Done);
    LeadAnUnbidMajor(Done);
    LeadSequenceBeforeOwnAce(v, Done);
    LeadShortTouchingMajor(Done);
    LeadMajorNotTransferred(v, Done);
    LeadLongestByHolding(v, Done);
    LeadTopsAndTheirSuits(v, Done);
    LeadFourCardMajor(Done);
    LeadEqualSuitAgain(v, Done);
    LeadTouchingOrTheirFourthCard(v, Done);
}

} // namespace

void OpeningLdNTGeneral(bool& Done)
{
    TNTValues v;
    ReadNTValues(v);
    SuitContract = false;
    Done = false;
    TCallRec o3;
    OppThirdBid(o3);
    if (OppUsedStayman() && (o3.Strain == 'h' || o3.Strain == 's')) AddOtherMajorOfThirdBid();
    if (HasTwoFiveOrSixCardSuits()) TwoSuiterLead(Done);
    v.OppTransfer = OppTransferSuit();
    v.Longest = LongestSuit();

    MarkPreemptAce(v);
    LeadKingDoubletonOfWeakHand(v, Done);
    if (ChooseEqualLongSuit(v, Done) && !Done && IsSuit(ChosenSuit)) {
        CurCardIdx = CardTableSlot(v);
        AdjustTableLead(v, Done);
        CheckTableLead(v, Done);
    }
    RunSequenceAndLongSuitRules(v, Done);
    NotrumpLastLeads(v, Done);
    if (Done) CurSuit = ChosenSuit;
}

void OpeningLdNTSequenceRules(bool& Done)
{
    TNTValues v;
    ReadNTValues(v);
    RunSequenceAndLongSuitRules(v, Done);
    if (Done) CurSuit = ChosenSuit;
}

void OpeningLdNTLastRules(bool& Done)
{
    TNTValues v;
    ReadNTValues(v);
    NotrumpLastLeads(v, Done);
    if (Done) CurSuit = ChosenSuit;
}

} // namespace kestrix
