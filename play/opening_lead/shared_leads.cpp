#include "play/opening_lead/shared_leads.h"

#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/partners_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The top cards of CurSuit are these ranks, in order.
bool Top(std::initializer_list<i32> ranks)
{
    i32 k = 1;
    for (i32 r : ranks)
        if (OwnRankInCurSuit(k++) != r) return false;
    return true;
}

constexpr i32 kExit = -1;

// What a singleton lead notes besides the card: the led card, and a
// singleton outside the suit the leader opened noted as its own.
void NoteSingletonLead(const TCallRec& f)
{
    CurCardIdx = 1;
    RecordLeadCdRank();
    if (f.By == BidLetter && f.Strain != SuitToLetter(CurSuit)) {
        SuitToNote = CurSuit;
        NoteOwnSuitSlot();
    }
}

// The strong notrump hand leads low from A-K-x-x-x when the opponents'
// range leaves partner nothing.
bool StrongHandLeadsLowest(const TCallRec& f)
{
    if (!Prefs.Advanced || !IsBlankCallLetter(f.By) || Auction.Contract.Level != '3') return false;
    return HCP >= 17 || (HCP >= 14 && IsEnemyConvOn("T15_17")) || (HCP >= 13 && IsEnemyConvOn("T16_18"));
}

// The weak long suit against notrump gives way to an unbid touching
// four-card suit after the opponents' weak two.
i32 LongSuitLastSlot(const TCallRec& o1)
{
    if (OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() && OwnRankInCurSuit(1) == kJack && OwnRankInCurSuit(2) <= kNine && IsFiveFour()) {
        const i32 t = FindUnbidTouchingFour();
        if (t != 0 && (o1.Strain != 't' || (OppUsedStayman() && IsMajorSuit(t)))) {
            ChosenSuit = t;
            return 1;
        }
    }
    return (Top({kQueen, kJack, kNine, kEight}) || Top({kKing, kQueen, kTen, kNine})) ? 1 : 4;
}

// The slot the holding table gives CurSuit; 0 when no row fits, kExit
// when a row ends the choice undecided.
i32 HoldingSlot()
{
    const bool sc = SuitContract;
    const i32 n = OwnHeldCount(CurSuit);
    const WideChar level = Auction.Contract.Level;
    const i32 l = LongestSuit();
    TCallRec f, o1;
    SideFirstBid(f);
    OppFirstBid(o1);
    auto by = [sc](i32 suitSlot, i32 ntSlot) { return sc ? suitSlot : ntSlot; };

    if (n == 4 && Top({kAce, kKing, kQueen, kJack})) return by(2, 1);
    if (Top({kAce, kKing, kQueen})) {
        if (n >= 6) return by(2, 1);
        if (n == 5 || n == 4) return 2;
    }
    if (n == 3 && Top({kAce, kKing})) return 2;
    if (n == 4 && Top({kAce, kKing, kJack}) && OwnRankInCurSuit(4) <= kTen) return by(2, 1);
    if (n == 4 && Top({kAce, kKing})) return by(1, 4);
    if (n == 5 && Top({kAce, kKing, kJack})) return by(2, 4);
    if (n >= 7 && Top({kAce, kKing, kJack})) return by(2, 1);
    if (n >= 5 && Top({kAce, kKing, kTen, kNine})) return by(2, 3);
    if (n >= 6 && Top({kAce, kKing, kJack, kTen, kNine})) return by(1, 3);
    if (n >= 5 && Top({kAce, kKing})) return sc ? 2 : (StrongHandLeadsLowest(f) ? BidSeatCurSuitLen() : 4);
    if (!sc && n >= 5 && Top({kAce, kQueen, kJack})) return 2;
    if (n >= 5 && Top({kKing, kQueen, kJack})) return 1;
    if (!sc && n == 5 && (Top({kKing, kQueen, kTen, kNine}) || Top({kQueen, kJack, kNine, kEight})) && !Prefs.Basic &&
        o1.Strain != 't')
        return 2;
    if (n == 5 && Top({kKing, kQueen}) && OwnRankInCurSuit(3) <= kTen) return sc ? 1 : (OwnRankInCurSuit(3) <= kNine ? 4 : 1);
    if (n >= 5 && Top({kKing, kQueen})) return sc ? 1 : (OwnRankInCurSuit(3) >= kEight ? 1 : 4);
    if (n == 5 && Top({kQueen, kJack}) && OwnRankInCurSuit(3) >= kNine) return 1;
    if (n == 5 && Top({kQueen, kJack, kSeven, kFour, kTwo})) return 4;
    if (n >= 5 && Top({kJack, kTen}) && OwnRankInCurSuit(3) >= kEight) return sc ? 1 : (OwnRankInCurSuit(3) == kEight && OwnRankInCurSuit(4) != kSeven ? 4 : 1);
    if (sc && n == 1 && level < '6' && CurSuit != TrumpSuitNow()) {
        NoteSingletonLead(f);
        return 1;
    }
    if (n == 5 && Top({kJack, kTen, kSeven, kFour, kTwo})) return CurSuit == SideAgreedSuitNum() ? 1 : 4;
    if (sc && Top({kTen, kNine, kEight})) return 1;
    if (n == 4 && Top({kTen, kNine}) && (OwnRankInCurSuit(3) == kEight || OwnRankInCurSuit(3) == kSeven)) return 1;
    if (n >= 5 && Top({kAce, kQueen, kTen, kNine})) return by(1, 3);
    if (!sc && n >= 6 && Top({kAce, kQueen}) && OwnRankInCurSuit(3) <= kEight && OwnRankInCurSuit(4) <= kSeven) return 4;
    if (sc && n >= 4 && OwnRankInCurSuit(1) == kAce && CurSuit == l && UnbidSuitTouchingHonours()) return kExit;
    if (!sc && n >= 5 && OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) <= kJack && OwnRankInCurSuit(3) == kTen) {
        if (Prefs.Advanced && level == '3' && HCP >= 13 && OwnRankInCurSuit(4) == kNine && CountAces() >= 2) {
            PlanSuits[1] = CurSuit;
            LeadPlan.DefSuit = CurSuit;
            LeadPlan.DefSeat = CurSeat;
            LeadPlan.DefMark = false;
            return 1;
        }
        return OwnRankInCurSuit(2) == kJack && OwnRankInCurSuit(4) <= kSeven ? 4 : 2;
    }
    if (!sc && n >= 5 && Top({kAce, kTen, kNine}) && OwnRankInCurSuit(4) >= kSeven) return 2;
    if (n >= 5 && OwnRankInCurSuit(1) == kKing && OwnRankInCurSuit(2) >= kJack && OwnRankInCurSuit(3) == kTen) {
        if (sc) return level == '6' ? 1 : 2;
        if (n >= 7 || (OwnRankInCurSuit(2) == kJack && CountAces() >= 2)) return 1;
        return 2;
    }
    if (n >= 5 && Top({kKing, kTen, kNine})) return 2;
    if (sc && n >= 5 && level == '6' && Top({kQueen, kTen, kNine}) && OwnRankInCurSuit(4) >= kSeven) return 1;
    if (n >= 5 && level < '6' && Top({kQueen, kTen, kNine})) return 2;
    const bool longest = CurSuit == l;
    if (!sc && longest && Prefs.Advanced && OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) >= kQueen && LongestSuitLen() >= 6 &&
        CountAces() >= 3)
        return 1;
    if (!sc && longest && (OwnRankInCurSuit(1) == kJack || OwnRankInCurSuit(1) == kQueen) && OwnRankInCurSuit(2) <= kNine && n == 4) return kExit;
    if (!sc && longest && OwnRankInCurSuit(1) >= kTen && TopThreeTouch(CurSeat, CurSuit)) return 1;
    if (longest && n >= 5 && Top({kQueen, kJack, kNine})) return 1;
    if (!sc && longest && Prefs.Advanced && n >= 5 && Top({kQueen, kJack}) && o1.Level >= '2' && o1.Level <= '7' &&
        o1.Strain == 't')
        return 1;
    if (sc || OwnRankInCurSuit(1) < kJack || !longest || n < 5) return kExit;
    if (DealtRankOf(CurSuit, 3) < kQueen && f.Level >= '3' && f.Level <= '7' && IsBlankCallLetter(SideOvercaller()))
        return kExit;
    return LongSuitLastSlot(o1);
}

// Partner made the side's first bid as an overcall in the opponents' suit.
bool PartnerOvercalledTheirSuit(const TCallRec& f, const TCallRec& o1)
{
    const WideChar partner = PartnerLetter();
    return f.Strain == o1.Strain && f.By == partner && SideOvercaller() == partner;
}

// After a pattern lead in partner's suit: a side singleton with good
// trumps, else an unbid doubleton below the king, takes its place (true);
// otherwise partner's suit stays chosen.
bool SwitchFromPatternLead()
{
    const i32 p = CurSuit;
    const i32 t = TrumpSuitNow();
    const bool goodTrumps = OwnRank(t, 1) == kAce || (OwnRank(t, 1) == kKing && OwnHeldCount(t) >= 2) ||
                            (OwnRank(t, 1) == kQueen && OwnRank(t, 2) == kJack && OwnRank(t, 3) == kTen);
    if (OwnHeldCount(p) >= 2 && FindSideSingleton() && goodTrumps) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        return true;
    }
    const i32 d = LetterToSuit(FirstDoubletonSuit());
    if (IsSuit(d) && SuitToLetter(d) != Auction.Contract.Strain && OwnRank(d, 1) < kKing && !IsAuctionSuit(d)) {
        CurSuit = d;
        CurCardIdx = 1;
        return true;
    }
    ChosenSuit = CurSuit;
    return false;
}

// A lead decided with an ace and no king in partner's first-bid suit is
// switched to an unbid suit topped by two touching cards.
void SwitchFromBareAceInPartnersSuit(const TCallRec& f)
{
    if (f.By != PartnerLetter() || CurSuit != LetterToSuit(f.Strain) || !IsSuit(CurSuit)) return;
    if (OwnHeldCount(CurSuit) > 3 || OwnRankInCurSuit(1) != kAce || OwnRankInCurSuit(2) == kKing || LongestSuitLen() <= 0) return;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && !IsAuctionSuit(s) && OwnRank(s, 1) >= kTen && OwnRank(s, 2) == OwnRank(s, 1) - 1) {
            CurSuit = s;
            CurCardIdx = 1;
            return;
        }
}

// The first suit other than partner's and trumps headed as `test` says.
bool LeadSideSuitHeadedBy(i32 p, bool (*test)(i32), bool& Done)
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != p && s != TrumpSuitNow() && test(s)) {
            CurSuit = ChosenSuit = s;
            CurCardIdx = 1;
            Done = true;
            return true;
        }
    return false;
}

// The lead in partner's suit and the leads preferred to it, up to the
// switch from a bare ace; the rest follow while nothing is decided.
void PartnersSuitFirstLeads(const TCallRec& f, const TCallRec& o1, const TCallRec& o2, bool& Done)
{
    const i32 t = TrumpSuitNow();
    const WideChar level = Auction.Contract.Level;
    if (IsSuit(CurSuit) && o1.Strain != o2.Strain && SuitContract && OwnHeldCount(t) > 0 && IsGameReached() &&
        PartnerPenaltyDoubled() && level < '6' && (SideJumpBid() || PartnerJumpShifted()) &&
        (RhoIsPassedHand() || LhoIsPassedHand())) {
        CurSuit = ChosenSuit = t;
        CurCardIdx = BidSeatTrumpLen();
        Done = true;
    }
    if (!Done && IsSuit(CurSuit)) ChooseLeadCardInSuit(Done);
    if (!Done && IsSuit(CurSuit) && OwnRankInCurSuit(1) != kAce && o1.Strain != 't' && o2.Strain != 't' && OwnHeldCount(t) >= 2 &&
        OwnRank(t, 1) == kAce && CountAces() >= 2 && FindAxSideSuit()) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        Done = true;
    }
    if (!Done && IsSuit(CurSuit) && SideAgreedSuit() != 'b' && o1.Strain != 't' && o2.Strain == o1.Strain &&
        o2.By != o1.By) {
        const i32 n = OwnHeldCount(t);
        const bool shortTrumps = (n == 2 || n == 3) && OwnRank(t, 2) < kJack &&
                                 (OwnRank(t, 1) == kAce || (OwnRank(t, 1) == kKing && n == 3));
        if (shortTrumps && OwnHeldCount(CurSuit) >= 3 && !PartnerSecondSuitDoubleton()) {
            CurCardIdx = OwnRank(t, 1) == kAce && n == 2 ? 1 : 3;
            CurSuit = t;
            LeadPlan.DefSuit = t;
            LeadPlan.DefSeat = CurSeat;
            LeadPlan.DefMark = true;
            Done = true;
        }
    }
    if (!Done && IsSuit(CurSuit) && OwnRankInCurSuit(1) >= kTen && OwnRankInCurSuit(2) == OwnRankInCurSuit(1) - 1) {
        CurCardIdx = 1;
        Done = true;
    }
    if (!Done) FindPartnersSuit();
    if (!Done && IsSuit(CurSuit)) LeadFromFourSmall(Done);
    if (!Done && IsSuit(CurSuit)) {
        LeadCardFromHonourHolding(Done);
        if (Done) SwitchFromPatternLead();
    }
    if (Done) SwitchFromBareAceInPartnersSuit(f);
}

bool HeadedQJT(i32 s) { return OwnRank(s, 1) == kQueen && OwnRank(s, 3) == kTen; }
bool HeadedAK(i32 s) { return OwnRank(s, 2) == kKing; }
bool HeadedKQJ(i32 s) { return OwnRank(s, 1) == kKing && OwnRank(s, 3) == kJack; }

// The leads after the first ones, while nothing is decided: an ace with a
// guard, partner's doubleton, top sequences elsewhere, a singleton, and the
// card by length in partner's suit.
void PartnersSuitLaterLeads(const TCallRec& f, const TCallRec& o1, const TCallRec& o2, bool& Done)
{
    const i32 t = TrumpSuitNow();
    const i32 p = CurSuit;
    const bool suit = IsSuit(p);
    if (!Done && suit && OwnRankInCurSuit(1) == kAce && OwnHeldCount(p) >= 3 && OwnRankInCurSuit(2) >= kJack) {
        CurCardIdx = 1;
        Done = true;
    }
    if (!Done && suit && FirstDoubletonSuit() == SuitToLetter(p) && SuitToLetter(p) != Auction.Contract.Strain &&
        OwnRankInCurSuit(1) < kKing && !IsAuctionSuit(p) && !HasMasterInOtherSideSuit(false, false)) {
        CurCardIdx = 1;
        Done = true;
    }
    if (!Done) LeadSideSuitHeadedBy(p, HeadedQJT, Done);
    if (!Done) LeadSideSuitHeadedBy(p, HeadedAK, Done);
    if (!Done) LeadSideSuitHeadedBy(p, HeadedKQJ, Done);
    if (!Done && FindSideSingleton() && ChosenSuit != p && OwnHeldCount(t) > 0) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        Done = true;
    }
    if (Done || !suit) return;
    if (OwnHeldCount(p) >= 4 && OwnRankInCurSuit(1) >= kQueen && DealtRankOf(t, 4) != 0 && DealtRankOf(t, 1) == kAce) {
        CurCardIdx = 1;
        Done = true;
        return;
    }
    const bool withoutAce = OwnHeldCount(p) > 0 && OwnRankInCurSuit(1) != kAce;
    const bool overcall = PartnerOvercalledTheirSuit(f, o1);
    if (withoutAce && !overcall && PartnerSecondSuitDoubleton()) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        Done = true;
        return;
    }
    TCallRec o3;
    OppThirdBid(o3);
    if (f.Level == '1' && OwnRankInCurSuit(1) == kQueen && OwnHeldCount(p) <= 3 && Auction.Contract.Strain == o1.Strain &&
        f.By == PartnerLetter() && o3.Strain == o1.Strain && OppOvercaller() == RhoLetter() && o2.Strain == 't' &&
        o2.Level >= '2' && o2.Level <= '7') {
        CurCardIdx = 1;
        Done = true;
        return;
    }
    if (withoutAce && !overcall) {
        TCallRec s2;
        SideSecondBid(s2);
        const i32 agreed = SideAgreedSuitNum();
        const bool raisedLongAgreed = IsBlankCallLetter(o2.By) && Auction.Contract.Level == '5' && IsSuit(agreed) &&
                                      OwnHeldCount(agreed) >= 5 && s2.Level == '4' && s2.Strain == SideAgreedSuit();
        if (!raisedLongAgreed && !OtherSuitTenHighShort() && ChooseFourthBestLead(Done)) {
            CurCardIdx = ChosenCardIdx;
            const bool agreedSuit = p == agreed;
            if ((agreedSuit && OwnHeldCount(p) == 3 && OwnRankInCurSuit(1) <= kNine) ||
                (agreedSuit && OwnRankInCurSuit(1) >= kKing && OwnHeldCount(p) >= 5 && f.Level >= '2' && f.Level <= '7' &&
                 SideOvercaller() == PartnerLetter() && HCP < 6))
                CurCardIdx = 1;
            Done = true;
            return;
        }
    }
    if (OwnRankInCurSuit(1) == kAce && OwnHeldCount(p) >= 2) {
        CurCardIdx = 1;
        Done = true;
    }
}

} // namespace

void ChooseLeadCardInSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || OwnHeldCount(CurSuit) == 0) return;
    const i32 slot = HoldingSlot();
    if (slot <= 0) return;
    CurCardIdx = slot;
    Done = true;
}

void LeadPartnersSuit(bool& Done)
{
    FindPartnersSuit();
    ChosenSuit = CurSuit;
    TCallRec o1, o2, f;
    OppFirstBid(o1);
    OppSecondBid(o2);
    SideFirstBid(f);
    PartnersSuitFirstLeads(f, o1, o2, Done);
    if (!Done) PartnersSuitLaterLeads(f, o1, o2, Done);
    ChosenCardIdx = CurCardIdx;
}

bool PartnerSecondSuitDoubleton()
{
    TCallRec s2;
    SideSecondBid(s2);
    const i32 s = LetterToSuit(s2.Strain);
    if (s2.By != PartnerLetter() || !IsSuit(s)) return false;
    if (OwnHeldCount(s) != 2 || OwnRank(s, 1) > kJack || OwnHeldCount(TrumpSuitNow()) == 0) return false;
    ChosenSuit = s;
    return true;
}

i32 FindUnbidTouchingFour()
{
    const i32 l = LongestSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != l && !IsAuctionSuit(s) && OwnHeldCount(s) == 4 && OwnRank(s, 1) == OwnRank(s, 2) + 1 && OwnRank(s, 2) >= kJack) return s;
    return 0;
}

bool OppsAskedOrAllSuitsCued()
{
    const WideChar stage = IsNorthSouth(CurSeat) ? DealState.SlamStageEW : DealState.SlamStageNS;
    if (stage > '1') return true;
    for (i32 s = 1; s <= 4; ++s)
        if (UncuedSuit(s)) return false;
    return true;
}

} // namespace kestrix
