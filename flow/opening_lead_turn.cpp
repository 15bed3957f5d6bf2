#include "flow/opening_lead_turn.h"

#include <optional>

#include "bidding/common/auction_suits.h"
#include "ui/back_buffer.h"

#include "bidding/common/auction_readings.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/reads.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/dialogs.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/card_commit.h"
#include "flow/decision_watch.h"
#include "flow/resets.h"
#include "flow/undo.h"
#include "platform/platform.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/opening_lead/entries.h"
#include "play/opening_lead/opening_lead.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "ui/play_drawing.h"

namespace kestrix {

std::string ForcedLeadCd;


i32 ForcedLeadSuit()
{
    auto suitOf = [](char c) -> i32 {
        switch (c) {
        case 'S': case 's': return 1;
        case 'H': case 'h': return 2;
        case 'C': case 'c': return 3;
        case 'D': case 'd': return 4;
        default: return 0;
        }
    };
    if (ForcedLeadCd.size() < 2) return 0;
    bool ten = ForcedLeadCd.rfind("10", 0) == 0;
    if (ten) return ForcedLeadCd.size() >= 3 ? suitOf(ForcedLeadCd[2]) : 0;
    return suitOf(ForcedLeadCd[1]);
}

i32 ForcedLeadRank()
{
    if (ForcedLeadCd.empty()) return 0;
    if (ForcedLeadCd.rfind("10", 0) == 0) return 9;
    switch (ForcedLeadCd[0]) {
    case 'A': case 'a': return 13;
    case 'K': case 'k': return 12;
    case 'Q': case 'q': return 11;
    case 'J': case 'j': return 10;
    default: break;
    }
    char c = ForcedLeadCd[0];
    if (c >= '2' && c <= '9') return c - '1';
    return 0;
}

i32 FindRankSlot(i32 rank)
{
    if (CurSeat < 1 || CurSeat > 4 || !IsSuit(CurSuit) || rank < 1) return 0;
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[CurSeat][CurSuit][k].Rank == rank) return k;
    return 0;
}

namespace {

// The card the opening-lead rules chose: the leader and the card's suit and
// slot. The rules only choose; the commit point plays the card.
struct TLeadChoice {
    bool Chosen = false;
    i32 Seat = 0, Suit = 0, Slot = 0;
};
TLeadChoice gLead;

} // namespace

static void PlayLeadCard(bool& Done)
{
    gLead = {true, CurSeat, CurSuit, CurCardIdx};
    Done = true;
}

void PlayChosenLead(bool& Done)
{
    CurCardIdx = ChosenCardIdx;
    i32 n = HeldCount(CurSeat, CurSuit);
    if (n == 2) CurCardIdx = 1;
    if (n >= 5) CurCardIdx = 4;
    if (CurCardIdx < 1 || CurCardIdx > n) return;
    PlayLeadCard(Done);
}

void OpeningLdClubHonours(bool& Done)
{
    Done = false;
    if (CurSeat < 1 || CurSeat > 4) return;
    const SuitSlots& c = Hands[CurSeat][3];
    i32 n = HeldCount(CurSeat, 3);
    if (n == 0) return;
    i32 slot;
    if (n >= 2 && c[1].Rank == c[2].Rank + 1) slot = 1;
    else if (n >= 3 && c[2].Rank == c[3].Rank + 1) slot = 2;
    else if (n >= 4) slot = 4;
    else slot = n >= 3 ? 2 : 1;
    CurSuit = 3;
    CurCardIdx = slot;
    PlayLeadCard(Done);
}

// The k-th card of a suit in the leader's hand as it is once the chosen lead
// has left it: the switch below judges the hand after the lead.
static i32 RankAfterLead(i32 seat, i32 suit, i32 k)
{
    if (suit != gLead.Suit) return Hands[seat][suit][k].Rank;
    return Hands[seat][suit][k >= gLead.Slot ? k + 1 : k].Rank;
}

static i32 HeldAfterLead(i32 seat, i32 suit) { return HeldCount(seat, suit) - (suit == gLead.Suit ? 1 : 0); }

i32 UnbidHonourSwitchSuit()
{
    if (CurSeat < 1 || CurSeat > 4) return 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        if (RankAfterLead(CurSeat, s, 3) != 0 && RankAfterLead(CurSeat, s, 4) == 0 &&
            RankAfterLead(CurSeat, s, 2) >= kJack)
            return s;
    }
    return 0;
}

static bool IsDoubleCall(const TCallRec& c) { return c.Level == 'D' || c.Strain == 'D' || (c.By != ' ' && c.Strain == ' '); }
static i32 SuitOfCall(const TCallRec& c)
{
    i32 s = LetterToSuit(c.Strain);
    return s >= 1 && s <= 4 ? s : 0;
}

// Lowest card of ChosenSuit, played; a lowest card in slot 2 (a doubleton)
// is replaced by the top when `doubletonTop`.
static void LeadLowest(bool& Done, bool doubletonTop = false)
{
    if (!ChooseLowestCd()) return;
    if (doubletonTop && ChosenCardIdx == 2) ChosenCardIdx = 1;
    PlayChosenLead(Done);
}

static void LeadTop(bool& Done)
{
    ChosenCardIdx = 1;
    CurSuit = ChosenSuit;
    if (HeldCount(CurSeat, CurSuit) > 0) PlayChosenLead(Done);
}

// The leader's lowest trump (its held trump length is the slot).
static void LeadLowestTrump(bool& Done)
{
    ChosenSuit = DealState.TrumpSuit;
    LeadLowest(Done);
}

static i32 DealtCount(i32 suit)
{
    i32 n = 0;
    for (i32 k = 1; k <= 13; ++k)
        if (BidHand[suit][k].Rank != 0) ++n;
    return n;
}

static i32 DealtAces()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (BidHand[s][1].Rank == kAce) ++n;
    return n;
}

// The auction as the opening leader reads it: the opponents' first bid (of)
// and the calls and marks the lead rules look at.
struct LeadAuction {
    TCallRec of;
    TCallRec f{' ', ' ', ' '};   // the side's first bid
    TCallRec lc{' ', ' ', ' '};  // the side's last call
    TCallRec os{' ', ' ', ' '};  // the opponents' second bid
    TCallRec o3{' ', ' ', ' '};  // the opponents' third bid
    TCallRec s2{' ', ' ', ' '};  // the side's second bid
    i32 t = 0;                   // trumps
    i32 level = 0;
    WideChar partner = ' ';
    bool overcalled = false;
    bool splinterBlank = false;
    bool oppSlam = false;
};

static LeadAuction ReadLeadAuction(const TCallRec& of)
{
    LeadAuction a;
    a.of = of;
    a.t = DealState.TrumpSuit;
    a.level = ContractLevel();
    a.partner = PartnerLetter();
    SideFirstBid(a.f);
    SideLastCall(a.lc);
    OppSecondBid(a.os);
    OppThirdBid(a.o3);
    SideSecondBid(a.s2);
    a.overcalled = OppOvercaller() != ' ' && OppOvercaller() != 0;
    a.splinterBlank = SplinterBid.Strain == ' ' || SplinterBid.Strain == 0;
    a.oppSlam = OppSlamStage() != ' ' && OppSlamStage() != 0;
    return a;
}

// ---- The rules that read the auction: partner's doubles, slams, two-bids,
// transfers, splinters and long suits ----

// The suit partner's lead-directing double names: the top card from one or
// two cards or from touching honours (ten up), else the lowest.
static void LeadSuitAsked(bool& Done)
{
    ChosenSuit = LeadDirSuit.Suit;
    const i32 held = HeldCount(CurSeat, ChosenSuit);
    const i32 h1 = Hands[CurSeat][ChosenSuit][1].Rank, h2 = Hands[CurSeat][ChosenSuit][2].Rank;
    if (held >= 1 && (held <= 2 || (h2 + 1 == h1 && h1 >= 9))) LeadTop(Done);
    else LeadLowest(Done);
}

// In a suit contract, or against a slam or a cue bid when the double asked
// for its second kind of suit.
static void LeadSuitOfLeadDirectingDouble(bool& Done, const LeadAuction& a)
{
    const bool askedSuit = LeadDirSuit.Suit > 0 && LeadDirSuit.Suit <= 4 && LeadDirDbl && PartnerPenaltyDoubled();
    if (!Done && askedSuit && SuitContract && LeadDirSuit.Kind == 0) LeadSuitAsked(Done);
    if (!Done && askedSuit && LeadDirSuit.Kind != 0 && (a.oppSlam || OppCueBid()) &&
        (a.level < 6 || Auction.Contract.Strain != OppAgreedSuit()))
        LeadSuitAsked(Done);
}

static void LeadAfterPartnersPenaltyDouble(bool& Done, const LeadAuction& a)
{
    if (Done) return;
    if (!(a.splinterBlank &&
          (a.level < 6 || ((a.f.Strain == ' ' || a.f.Strain == 0) && LeadDirDblBid.Level <= 5)) && !a.oppSlam &&
          !OppCueBid() && LeadDirDbl && PartnerPenaltyDoubled()))
        return;
    const i32 ps = PartnerBidSuit();
    ChosenSuit = ps;
    const bool partnerSuit = ps >= 1 && ps <= 4;
    if (!partnerSuit && !SuitContract && a.level == 3 && LeadDirDblBid.Suit == 0) {
        i32 pick = 0;
        for (i32 s : {1, 2, 3, 4})
            if (pick == 0 && HeldCount(CurSeat, s) == 1) pick = s;
        for (i32 s : {1, 2, 3, 4})
            if (pick == 0 && HeldCount(CurSeat, s) == 2) pick = s;
        if (pick != 0) {
            CurSuit = pick;
            ChosenCardIdx = 1;
            PlayChosenLead(Done);
        }
    } else if (a.overcalled && !SuitContract && a.lc.Strain == 'b' && a.of.Strain == 't') {
        if (a.f.By == a.partner && ShortestOtherSuitLowLead()) PlayChosenLead(Done);
        else if (SuitOfCall(a.f) != 0) {
            CurSuit = SuitOfCall(a.f);
            ChosenCardIdx = 1;
            PlayChosenLead(Done);
        }
    } else if (!a.overcalled && a.of.Level == '2' && a.of.Strain == 'c' && OppOpenedWeakTwo() &&
               HeldCount(CurSeat, LeadDirDblBid.Suit) > 0) {
        ChosenSuit = LeadDirDblBid.Suit;
        LeadLowest(Done, true);
    } else if (!partnerSuit) {
        ChosenSuit = LeadDirDblBid.Suit;
        if (HeldCount(CurSeat, ChosenSuit) >= 5) {
            ChosenCardIdx = 4;
            CurSuit = ChosenSuit;
            PlayChosenLead(Done);
        } else {
            LeadLowest(Done, true);
        }
    } else if (Hands[CurSeat][ps][1].Rank == kAce) {
        LeadTop(Done);
    } else {
        LeadLowest(Done, true);
    }
}

// A slam over the opponents' notrump with a transfer.
static void LeadDoubledSuitAgainstSlamAfterTransfer(bool& Done, const LeadAuction& a)
{
    if (!Done && a.level >= 6 && a.of.Strain == 't' && (a.of.Level == '1' || a.of.Level == '2') && TransferDoneF &&
        IsEnemyConvOn("JTBF") && PartnerPenaltyDoubled() && LeadDirDbl && LeadDirDblBid.Suit > 0) {
        ChosenSuit = LeadDirDblBid.Suit;
        LeadLowest(Done);
    }
}

// A suit slam after the opponents' strong and weak two-bids, partner having
// doubled without naming a suit.
static bool SuitSlamAfterEnemyTwoBids(const LeadAuction& a)
{
    return SuitContract && a.level >= 6 && OppOpenedWeakTwo() && PartnerPenaltyDoubled() && LeadDirDbl &&
           LeadDirDblBid.Suit == 0 && OppsFirstBidStrongTwo();
}

static void LeadOpponentsThirdSuitAgainstTwoBidSlam(bool& Done, const LeadAuction& a)
{
    if (!Done && SuitSlamAfterEnemyTwoBids(a) && a.o3.Strain != 't' && a.o3.Strain != Auction.Contract.Strain &&
        HeldCount(CurSeat, SuitOfCall(a.o3)) > 0) {
        ChosenSuit = SuitOfCall(a.o3);
        LeadLowest(Done);
    }
}

static void LeadOpponentsSecondSuitAgainstTwoBidSlam(bool& Done, const LeadAuction& a)
{
    if (!Done && SuitSlamAfterEnemyTwoBids(a) && a.o3.Strain != 't' &&
        (SideSecondBidBenj2D() || (!IsConvOn("BenjF") && (a.os.Strain != 'd' || a.os.Level == '3'))) &&
        a.os.Strain != Auction.Contract.Strain && SuitOfCall(a.os) != 0) {
        ChosenSuit = SuitOfCall(a.os);
        if (Hands[CurSeat][ChosenSuit][1].Rank < kJack) LeadLowest(Done);
        else LeadTop(Done);
    }
}

static void LeadSingletonTrumpAgainstSmallSlam(bool& Done, const LeadAuction& a)
{
    if (!Done && SuitContract && a.level == 6 && HeldCount(CurSeat, a.t) == 1 && LevelOf(a.os) >= 4 && a.overcalled) {
        CurSuit = a.t;
        ChosenCardIdx = 1;
        PlayChosenLead(Done);
    }
}

static void LeadAgainstSlam(bool& Done, const LeadAuction& a)
{
    if (!Done && (CallFlags[1] || CallFlags[3]) && a.level >= 6 && LastDoubler == a.partner) OpeningLdVsDoubledSlam(Done);
    if (!Done && a.level >= 6) {
        if (SuitContract) OpeningLdSlamSuit(Done);
        else OpeningLdSlamNT(Done);
    }
}

static void LeadTrumpAfterTakeoutDoublePassed(bool& Done, const LeadAuction& a)
{
    const i32 t = a.t;
    if (!Done && LevelOf(a.of) >= 1 && LevelOf(a.of) <= 2 && Auction.Contract.By == 'D' && a.f.By == BidLetter &&
        SideMadeTakeoutDbl() && NegDoubler != BidLetter && NegDoubler != a.partner && (a.s2.By == ' ' || a.s2.By == 0) && SuitContract &&
        DealtCount(t) <= 1 && HeldCount(CurSeat, t) == 1) {
        const bool all =
            DoubledContract.By == a.of.By && Intervener != '0' && PartnerIsPassedHand() && LhoIsPassedHand();
        if (!all && Hands[CurSeat][t][1].Rank != kAce) LeadLowestTrump(Done);
    }
}

static void LeadAfterSplinter(bool& Done, const LeadAuction& a)
{
    if (!Done && SplinterBid.Bidder != ' ' && SplinterBid.Bidder != 0 && LevelOf(a.os) >= 3 &&
        (LastDoubler == a.partner || PartnerPenaltyDoubled())) {
        ChosenSuit = ((!IsSideVul() && IsOppVul()) || (LeadDirDbl && PartnerPenaltyDoubled())) ? LeadDirDblBid.Suit
                                                                                                 : SuitOfCall(a.os);
        CurSuit = ChosenSuit;
        if (CurSuit >= 1 && CurSuit <= 4) {
            const SuitSlots& h = Hands[CurSeat][CurSuit];
            ChosenCardIdx = (h[1].Rank >= kQueen && h[2].Rank == h[1].Rank - 1) ? 1 : DealtCount(CurSuit);
            if (ChosenCardIdx > 0) PlayChosenLead(Done);
        }
    }
}

static void LeadAfterTakeoutDoubleAndTransfer(bool& Done, const LeadAuction& a)
{
    if (!Done && (a.f.Strain == ' ' || a.f.Strain == 0) && SideMadeTakeoutDbl() && (a.s2.By == ' ' || a.s2.By == 0) &&
        TransferDoneF && a.os.Strain != 't' && a.os.Level != '4' && SuitContract && HeldCount(CurSeat, a.t) > 0) {
        ChosenSuit = SuitOfCall(a.os);
        LeadLowest(Done, true);
    }
}

static void LeadAceAgainstGambling3NT(bool& Done, const LeadAuction& a)
{
    if (!Done && IsEnemyConvOn("TwoWeakBidF") && Prefs.Advanced && !SuitContract && a.of.Level == '3' &&
        a.of.Strain == 't' && !TkOutDblMade && !SideOpenedWeakTwo())
        LeadFirstAce(Done);
}

static void LeadClubsAfterStaymanOverNotrump(bool& Done, const LeadAuction& a)
{
    if (!Done && Prefs.Advanced && a.os.Level == '2' && a.os.Strain == 'c' && !LeadDirDbl && PartnerPenaltyDoubled() &&
        a.of.Strain == 't' && (a.of.Level == '1' || a.of.Level == '2'))
        OpeningLdClubHonours(Done);
}

// Fourth suit forcing by the opponents, or a silent side that showed all
// four suits against opponents who bid a second strain.
static void LeadAgainstFourthSuitForcing(bool& Done, const LeadAuction& a)
{
    if (Done || !SuitContract) return;
    TCallRec o4{' ', ' ', ' '};
    OppFourthBid(o4);
    const bool fourthSuitForcing = FourthSuitBidder != 0 && FourthSuitBidder != 'b' && FourthSuitBidder != ' ' &&
                                   FourthSuitBidder != BidLetter && FourthSuitBidder != a.partner;
    const bool allShown = (a.f.By == ' ' || a.f.By == 0) && SideShownSuit(kSpades) && SideShownSuit(kHearts) &&
                          SideShownSuit(kClubs) && SideShownSuit(kDiamonds) && o4.Strain != a.of.Strain;
    if (fourthSuitForcing || allShown) LeadTopOfLongSequence(Done);
}

static void LeadAceOfLongSuit(bool& Done, const LeadAuction& a)
{
    if (!Done && SuitContract && LevelOf(a.of) >= 3) {
        i32 ls = LongestSuit();
        if (ls >= 1 && ls <= 4 && DealtCount(ls) >= 6 && BidHand[ls][1].Rank == kAce && Hands[CurSeat][ls][1].Rank == kAce) {
            ChosenSuit = ls;
            CurSuit = ls;
            CurCardIdx = 1;
            PlayLeadCard(Done);
        }
    }
}

// A trump against a minor-suit partial after an unusual notrump.
static void LeadTrumpAfterUnusualNotrump(bool& Done, const LeadAuction& a)
{
    const i32 t = a.t;
    if (!Done && a.f.Level == '1' && SuitContract && (t == 3 || t == 4) && HeldCount(CurSeat, t) > 0 &&
        a.of.Level == '2' && a.of.Strain == 't' && a.level == 3 && a.overcalled)
        LeadLowestTrump(Done);
}

static void SpecialOpeningLeadRules(bool& Done, const TCallRec& of)
{
    const LeadAuction a = ReadLeadAuction(of);
    LeadSuitOfLeadDirectingDouble(Done, a);
    LeadAfterPartnersPenaltyDouble(Done, a);
    LeadDoubledSuitAgainstSlamAfterTransfer(Done, a);
    LeadOpponentsThirdSuitAgainstTwoBidSlam(Done, a);
    LeadOpponentsSecondSuitAgainstTwoBidSlam(Done, a);
    LeadSingletonTrumpAgainstSmallSlam(Done, a);
    LeadAgainstSlam(Done, a);
    LeadTrumpAfterTakeoutDoublePassed(Done, a);
    LeadAfterSplinter(Done, a);
    LeadAfterTakeoutDoubleAndTransfer(Done, a);
    LeadAceAgainstGambling3NT(Done, a);
    LeadClubsAfterStaymanOverNotrump(Done, a);
    LeadAgainstFourthSuitForcing(Done, a);
    LeadAceOfLongSuit(Done, a);
    LeadTrumpAfterUnusualNotrump(Done, a);
}

// ---- The suit-contract rules before the general ones ----

// The leader bid first and the contract is doubled low: a trump. Doubled
// only: a redoubled part-score is left to the later rules.
static void LeadTrumpAgainstLowDoubledContract(bool& Done, const LeadAuction& a)
{
    if (!Done && a.f.By == BidLetter && ContractDoubled() && a.level < 3 && HeldCount(CurSeat, a.t) > 0) {
        LeadLowestTrump(Done);
        if (Done) {
            PlanSuits[1] = a.t;
            LeadPlan.DefSuit = a.t;
            LeadPlan.DefSeat = LetterToSeat(a.partner);
        }
    }
}

// The side began with a double and partner doubled for penalties.
static void LeadTrumpAfterSideDoubleAndPenaltyDouble(bool& Done, const LeadAuction& a)
{
    if (!Done && a.f.By != ' ' && a.f.By != 0 && (a.f.Strain == ' ' || a.f.Strain == 0) && LevelOf(a.of) >= 3 &&
        Hands[CurSeat][a.t][1].Rank < kTen && PartnerPenaltyDoubled())
        LeadLowestTrump(Done);
}

// The leader's negative double left in at a low level: a trump. Doubled
// only, as above.
static void LeadTrumpAfterNegativeDoublePassed(bool& Done, const LeadAuction& a)
{
    if (!Done && a.f.Strain != 'b' && ContractDoubled() && a.level < 3 && NegDoubler == BidLetter &&
        HeldCount(CurSeat, a.t) > 0)
        LeadLowestTrump(Done);
}

// A suit-preference card in the opponents' repeated side suit, with the ace
// of trumps against their game in the suit opened on the right. When no
// preference is shown the later rules choose the lead.
static void LeadSuitPreferenceInRepeatedEnemySuit(bool& Done, const LeadAuction& a)
{
    const i32 rep = SuitOfCall(a.os);
    if (!Done && !Prefs.Basic && rep != 0 && a.os.Strain != Auction.Contract.Strain && a.o3.Strain == a.os.Strain &&
        (a.level == 4 || a.level == 5) && Auction.Contract.Strain == a.of.Strain && a.of.By == RhoLetter() &&
        BidHand[a.t][1].Rank == kAce && DealtCount(rep) >= 4 && DealtAces() >= 2) {
        CurSuit = rep;
        AvoidSuit = rep;
        bool shown = false;
        SignalSuitPreference(shown);
        if (shown) {
            ChosenSuit = CurSuit;
            AvoidSuit = 0;
            PlayLeadCard(Done);
        }
    }
}

static void LeadAceOfRepeatedEnemySideSuit(bool& Done, const LeadAuction& a)
{
    const i32 rep = SuitOfCall(a.os);
    if (!Done && rep != 0 && a.o3.Strain == a.os.Strain && a.os.Strain != Auction.Contract.Strain &&
        BidHand[rep][1].Rank == kAce && DealtCount(rep) >= 3 && DealtAces() >= 2 && DealtCount(a.t) <= 2 &&
        Hands[CurSeat][rep][1].Rank == kAce) {
        CurSuit = rep;
        CurCardIdx = 1;
        PlayLeadCard(Done);
        if (Done) {
            PlanSuits[1] = rep;
            LeadPlan.DefSuit = rep;
            LeadPlan.DefSeat = CurSeat;
        }
    }
}

// Against four of a suit after the side's gambling 3NT: the side's minor.
static void LeadMinorAfterSideGambling3NT(bool& Done, const LeadAuction& a)
{
    if (!Done && Prefs.Advanced && a.level == 4 && a.f.Level == '3' && a.f.Strain == 't' && RhoIsPassedHand() &&
        OppMadeTakeoutDbl()) {
        i32 minor = a.s2.Strain == 'c' ? 3 : a.s2.Strain == 'd' ? 4 : 0;
        if (minor != 0 && HeldCount(CurSeat, minor) > 0) {
            ChosenSuit = minor;
            LeadLowest(Done, true);
        }
    }
}

// The general rules by partner's bidding.
static void LeadBySuitContractRules(bool& Done, const LeadAuction& a)
{
    if (!Done) {
        bool partnerBid = PartnerHasBid() || (SideAgreedSuitNum() > 0 && a.f.By == a.partner);
        if (partnerBid && KingSecondSideSuit() == 0) OpeningLdVsSuit(Done);
        else OpeningLdPartnerNotBid(Done);
    }
}

static void SuitContractLeadRules(bool& Done, const TCallRec& of)
{
    const LeadAuction a = ReadLeadAuction(of);
    LeadTrumpAgainstLowDoubledContract(Done, a);
    LeadTrumpAfterSideDoubleAndPenaltyDouble(Done, a);
    LeadTrumpAfterNegativeDoublePassed(Done, a);
    LeadSuitPreferenceInRepeatedEnemySuit(Done, a);
    LeadAceOfRepeatedEnemySideSuit(Done, a);
    LeadMinorAfterSideGambling3NT(Done, a);
    LeadBySuitContractRules(Done, a);
}

// A card forced by the user is led when the leader holds it; otherwise the
// user is told and the rules choose. True when a card was forced.
static bool LeadCardForcedByUser(bool& Done)
{
    if (ForcedLeadCd.empty()) return false;
    CurSuit = ForcedLeadSuit();
    i32 slot = FindRankSlot(ForcedLeadRank());
    if (slot != 0) {
        CurCardIdx = slot;
        PlayLeadCard(Done);
        return true;
    }
    Plat().MessageBeep(0);
    ScaledMessageDlg("The card you selected is not present in the lead hand. Kindly select another card or let "
                     "the computer do so.",
                     DlgType::Error, mbOK);
    ForcedLeadCd.clear();
    RepaintFromBackBuffer();
    return false;
}

static void NotrumpLeadRules(bool& Done)
{
    TCallRec lc{' ', ' ', ' '}, f{' ', ' ', ' '}, os{' ', ' ', ' '};
    SideLastCall(lc);
    SideFirstBid(f);
    OppSecondBid(os);
    if ((IsDoubleCall(lc) && os.Strain == f.Strain) || PartnerHasBid()) OpeningLdVsNT(Done);
    if (!Done && !gLead.Chosen) OpeningLdNTGeneral(Done);
}

// The lead must be a card the leader holds: a lead the rules did not choose
// for the leader is the guard's plain card. True when a card is chosen.
static bool TakeChosenLeadOrGuardCard(i32 leader)
{
    CurSeat = leader;
    bool chosen = gLead.Chosen && gLead.Seat == leader;
    if (chosen) {
        CurSuit = gLead.Suit;
        CurCardIdx = gLead.Slot;
    } else if (GuardSeatCard(leader, false)) {
        gLead = {true, leader, CurSuit, CurCardIdx};
        chosen = true;
    }
    return chosen;
}

// A weak lead exchanged for the top of an unbid honour suit, judged on the
// hand as the lead leaves it. The exchange takes back every note the rules
// made for the first card, as an undo of the trick would.
static void SwitchWeakLeadToUnbidHonours(i32 leader, bool chosen, bool forced, const TCallRec& of)
{
    const i32 led = chosen ? gLead.Suit : 0;
    if (!IsSuit(led)) return;
    const i32 top = RankAfterLead(leader, led, 1), second = RankAfterLead(leader, led, 2);
    bool doubled = Auction.Contract.By == 'D' || Auction.Contract.By == 'Z';
    bool partnerBid = PartnerHasBid();
    bool weak = (!partnerBid && !forced && of.Level >= '3' && of.Level <= '7' && top < kKing && second < kTen &&
                 !doubled) ||
                (!forced && of.By == ' ' && SuitContract && top < kJack && HeldAfterLead(leader, led) >= 4);
    const i32 unbid = weak ? UnbidHonourSwitchSuit() : 0;
    if (unbid != 0) {
        RestoreTrickStart();
        CurSeat = leader;
        TrickPos = 1;
        gLead = {true, leader, unbid, 1};
    }
    CurSuit = gLead.Suit;
    CurCardIdx = gLead.Slot;
}

void OpeningLeadTurn()
{
    const i32 leader = CurSeat;
    std::optional<DecisionScope> deciding(std::in_place, DecisionKind::OpeningLead);
    bool Done = false;
    gLead = TLeadChoice{};
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    TrickPos = 1;
    CollectOppBidSuits();
    TCallRec of{' ', ' ', ' '};
    OppFirstBid(of);

    const bool forced = LeadCardForcedByUser(Done);
    if (!Done) SpecialOpeningLeadRules(Done, of);
    if (!Done) {
        if (!SuitContract) NotrumpLeadRules(Done);
        else SuitContractLeadRules(Done, of);
    }
    // The play's rule sets leave the card they decide on in the cursors: it
    // is recorded as the lead like the cards chosen here.
    if (Done && !gLead.Chosen) PlayLeadCard(Done);
    if (!Done && !gLead.Chosen) {
        OpeningLeadLastRules(Done);
        if (Done) PlayLeadCard(Done);
    }

    const bool chosen = TakeChosenLeadOrGuardCard(leader);
    SwitchWeakLeadToUnbidHonours(leader, chosen, forced, of);
    deciding.reset();
    CommitComputerCard(leader, chosen, true);
    OpeningLd.Rank = CurrentTrick[1].Rank;
    OpeningLd.Suit = CurrentTrick[1].Suit;
    OpeningLd.Leader = BidLetter;
    ForcedLeadCd.clear();
}

} // namespace kestrix
