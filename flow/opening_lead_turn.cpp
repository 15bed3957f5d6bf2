#include "flow/opening_lead_turn.h"
#include "ui/back_buffer.h"

#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "flow/card_commit.h"
#include "flow/resets.h"
#include "bidding/competitive/double_services.h"
#include "bidding/competitive/opening_services.h"
#include "bidding/competitive/opening_lead_services.h"
#include "core/prefs.h"
#include "play/predicates/played_cards.h"
#include "flow/undo.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/opening_lead/opening_lead.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/predicates.h"
#include "platform/platform.h"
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
static bool ContractDoubled() { return Auction.Contract.By == 'D' || Auction.Contract.By == 'Z'; }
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

// The rules that read the auction: partner's doubles, slams, two-bids,
// transfers, splinters and long suits.
static void SpecialOpeningLeadRules(bool& Done, const TCallRec& of)
{
    const i32 t = DealState.TrumpSuit;
    const i32 level = ContractLevel();
    const WideChar partner = PartnerLetter();
    TCallRec f{' ', ' ', ' '}, lc{' ', ' ', ' '}, os{' ', ' ', ' '}, o3{' ', ' ', ' '}, s2{' ', ' ', ' '};
    SideFirstBid(f);
    SideLastCall(lc);
    OppSecondBid(os);
    OppThirdBid(o3);
    SideSecondBid(s2);
    const bool overcalled = OppOvercaller() != ' ' && OppOvercaller() != 0;
    const bool splinterBlank = SplinterBid.Strain == ' ' || SplinterBid.Strain == 0;
    const bool oppSlam = OppSlamStage() != ' ' && OppSlamStage() != 0;

    // 1 and 2. Partner's lead-directing double names a suit: the top card
    // from one or two cards or from touching honours (ten up), else the lowest.
    auto leadAskedSuit = [&Done] {
        ChosenSuit = LeadDirSuit.Suit;
        const i32 held = HeldCount(CurSeat, ChosenSuit);
        const i32 h1 = Hands[CurSeat][ChosenSuit][1].Rank, h2 = Hands[CurSeat][ChosenSuit][2].Rank;
        if (held >= 1 && (held <= 2 || (h2 + 1 == h1 && h1 >= 9))) LeadTop(Done);
        else LeadLowest(Done);
    };
    const bool askedSuit = LeadDirSuit.Suit > 0 && LeadDirSuit.Suit <= 4 && LeadDirDbl && PartnerPenaltyDoubled();
    if (!Done && askedSuit && SuitContract && LeadDirSuit.Kind == 0) leadAskedSuit();
    if (!Done && askedSuit && LeadDirSuit.Kind != 0 && (oppSlam || OppCueBid()) &&
        (level < 6 || Auction.Contract.Strain != OppAgreedSuit()))
        leadAskedSuit();

    // 3. Partner's penalty double.
    if (!Done && splinterBlank &&
        (level < 6 || ((f.Strain == ' ' || f.Strain == 0) && LeadDirDblBid.Level <= 5)) && !oppSlam && !OppCueBid() &&
        LeadDirDbl && PartnerPenaltyDoubled()) {
        const i32 ps = PartnerBidSuit();
        ChosenSuit = ps;
        const bool partnerSuit = ps >= 1 && ps <= 4;
        if (!partnerSuit && !SuitContract && level == 3 && LeadDirDblBid.Suit == 0) {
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
        } else if (overcalled && !SuitContract && lc.Strain == 'b' && of.Strain == 't') {
            if (f.By == partner && ShortestOtherSuitLowLead()) PlayChosenLead(Done);
            else if (SuitOfCall(f) != 0) {
                CurSuit = SuitOfCall(f);
                ChosenCardIdx = 1;
                PlayChosenLead(Done);
            }
        } else if (!overcalled && of.Level == '2' && of.Strain == 'c' && OppOpenedWeakTwo() &&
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
    // 4. A slam over the opponents' notrump with a transfer.
    if (!Done && level >= 6 && of.Strain == 't' && (of.Level == '1' || of.Level == '2') && TransferDoneF &&
        IsEnemyConvOn("JTBF") && PartnerPenaltyDoubled() && LeadDirDbl && LeadDirDblBid.Suit > 0) {
        ChosenSuit = LeadDirDblBid.Suit;
        LeadLowest(Done);
    }
    // 5-6. A suit slam after the opponents' strong and weak two-bids.
    const bool twoBidSlam = SuitContract && level >= 6 && OppOpenedWeakTwo() && PartnerPenaltyDoubled() && LeadDirDbl &&
                            LeadDirDblBid.Suit == 0 && OppsFirstBidStrongTwo();
    if (!Done && twoBidSlam && o3.Strain != 't' && o3.Strain != Auction.Contract.Strain &&
        HeldCount(CurSeat, SuitOfCall(o3)) > 0) {
        ChosenSuit = SuitOfCall(o3);
        LeadLowest(Done);
    }
    if (!Done && twoBidSlam && o3.Strain != 't' &&
        (SideSecondBidBenj2D() || (!IsConvOn("BenjF") && (os.Strain != 'd' || os.Level == '3'))) &&
        os.Strain != Auction.Contract.Strain && SuitOfCall(os) != 0) {
        ChosenSuit = SuitOfCall(os);
        if (Hands[CurSeat][ChosenSuit][1].Rank < kJack) LeadLowest(Done);
        else LeadTop(Done);
    }
    // 7. A singleton trump against a small slam.
    if (!Done && SuitContract && level == 6 && HeldCount(CurSeat, t) == 1 && LevelOf(os) >= 4 && overcalled) {
        CurSuit = t;
        ChosenCardIdx = 1;
        PlayChosenLead(Done);
    }
    // 8-9. Slams.
    if (!Done && (CallFlags[1] || CallFlags[3]) && level >= 6 && LastDoubler == partner) OpeningLdVsDoubledSlam(Done);
    if (!Done && level >= 6) {
        if (SuitContract) OpeningLdSlamSuit(Done);
        else OpeningLdSlamNT(Done);
    }
    // 10. A trump after a take-out double was passed for penalties.
    if (!Done && LevelOf(of) >= 1 && LevelOf(of) <= 2 && Auction.Contract.By == 'D' && f.By == BidLetter &&
        SideMadeTakeoutDbl() && NegDoubler != BidLetter && NegDoubler != partner && (s2.By == ' ' || s2.By == 0) &&
        SuitContract &&
        DealtCount(t) <= 1 && HeldCount(CurSeat, t) == 1) {
        const bool all = DoubledContract.By == of.By && Intervener != '0' && PartnerIsPassedHand() && LhoIsPassedHand();
        if (!all && Hands[CurSeat][t][1].Rank != kAce) LeadLowestTrump(Done);
    }
    // 11. After a splinter bid.
    if (!Done && SplinterBid.Bidder != ' ' && SplinterBid.Bidder != 0 && LevelOf(os) >= 3 &&
        (LastDoubler == partner || PartnerPenaltyDoubled())) {
        ChosenSuit = ((!IsSideVul() && IsOppVul()) || (LeadDirDbl && PartnerPenaltyDoubled())) ? LeadDirDblBid.Suit
                                                                                                 : SuitOfCall(os);
        CurSuit = ChosenSuit;
        if (CurSuit >= 1 && CurSuit <= 4) {
            const SuitSlots& h = Hands[CurSeat][CurSuit];
            ChosenCardIdx = (h[1].Rank >= kQueen && h[2].Rank == h[1].Rank - 1) ? 1 : DealtCount(CurSuit);
            if (ChosenCardIdx > 0) PlayChosenLead(Done);
        }
    }
    // 12. After the side's take-out double and a transfer.
    if (!Done && (f.Strain == ' ' || f.Strain == 0) && SideMadeTakeoutDbl() && (s2.By == ' ' || s2.By == 0) &&
        TransferDoneF && os.Strain != 't' && os.Level != '4' && SuitContract && HeldCount(CurSeat, t) > 0) {
        ChosenSuit = SuitOfCall(os);
        LeadLowest(Done, true);
    }
    // 13. An ace against a gambling 3NT.
    if (!Done && IsEnemyConvOn("TwoWeakBidF") && Prefs.Advanced && !SuitContract && of.Level == '3' &&
        of.Strain == 't' && !TkOutDblMade && !SideOpenedWeakTwo())
        LeadFirstAce(Done);
    // 14. Clubs after Stayman over the opponents' notrump.
    if (!Done && Prefs.Advanced && os.Level == '2' && os.Strain == 'c' && !LeadDirDbl && PartnerPenaltyDoubled() &&
        of.Strain == 't' && (of.Level == '1' || of.Level == '2'))
        OpeningLdClubHonours(Done);
    // 15. Fourth suit forcing by the opponents.
    // 15. Fourth suit forcing by the opponents, or a silent side that showed
    // all four suits against opponents who bid a second strain.
    TCallRec o4{' ', ' ', ' '};
    OppFourthBid(o4);
    const bool fourthSuitForcing = FourthSuitBidder != 0 && FourthSuitBidder != 'b' && FourthSuitBidder != ' ' &&
                                   FourthSuitBidder != BidLetter && FourthSuitBidder != partner;
    const bool allShown = (f.By == ' ' || f.By == 0) && SideShownSuit(kSpades) && SideShownSuit(kHearts) &&
                          SideShownSuit(kClubs) && SideShownSuit(kDiamonds) && o4.Strain != of.Strain;
    if (!Done && SuitContract && (fourthSuitForcing || allShown)) LeadTopOfLongSequence(Done);
    // 16. A long suit headed by the ace.
    if (!Done && SuitContract && LevelOf(of) >= 3) {
        i32 ls = LongestSuit();
        if (ls >= 1 && ls <= 4 && DealtCount(ls) >= 6 && BidHand[ls][1].Rank == kAce && Hands[CurSeat][ls][1].Rank == kAce) {
            ChosenSuit = ls;
            CurSuit = ls;
            CurCardIdx = 1;
            PlayLeadCard(Done);
        }
    }
    // 17. A trump against a minor-suit partial after an unusual notrump.
    if (!Done && f.Level == '1' && SuitContract && (t == 3 || t == 4) && HeldCount(CurSeat, t) > 0 && of.Level == '2' &&
        of.Strain == 't' && level == 3 && overcalled)
        LeadLowestTrump(Done);
}

// The suit-contract rules before the general ones.
static void SuitContractLeadRules(bool& Done, const TCallRec& of)
{
    const i32 t = DealState.TrumpSuit;
    const i32 level = ContractLevel();
    const WideChar partner = PartnerLetter();
    TCallRec f{' ', ' ', ' '}, os{' ', ' ', ' '}, o3{' ', ' ', ' '}, s2{' ', ' ', ' '};
    SideFirstBid(f);
    OppSecondBid(os);
    OppThirdBid(o3);
    SideSecondBid(s2);
    // a. The leader bid first and the contract is doubled low: a trump.
    if (!Done && f.By == BidLetter && ContractDoubled() && level < 3 && HeldCount(CurSeat, t) > 0) {
        LeadLowestTrump(Done);
        if (Done) {
            PlanSuits[1] = t;
            LeadPlan.DefSuit = t;
            LeadPlan.DefSeat = LetterToSeat(partner);
        }
    }
    // b. The side began with a double and partner doubled for penalties.
    if (!Done && f.By != ' ' && f.By != 0 && (f.Strain == ' ' || f.Strain == 0) && LevelOf(of) >= 3 &&
        Hands[CurSeat][t][1].Rank < kTen && PartnerPenaltyDoubled())
        LeadLowestTrump(Done);
    // c. The leader's negative double was passed.
    if (!Done && f.Strain != 'b' && ContractDoubled() && level < 3 && NegDoubler == BidLetter && HeldCount(CurSeat, t) > 0)
        LeadLowestTrump(Done);
    // d. A suit-preference card in the opponents' repeated side suit, with
    // the ace of trumps against their game in the suit opened on the right.
    // When no preference is shown the later rules choose the lead.
    const i32 rep = SuitOfCall(os);
    if (!Done && !Prefs.Basic && rep != 0 && os.Strain != Auction.Contract.Strain && o3.Strain == os.Strain &&
        (level == 4 || level == 5) && Auction.Contract.Strain == of.Strain && of.By == RhoLetter() &&
        BidHand[t][1].Rank == kAce && DealtCount(rep) >= 4 && DealtAces() >= 2) {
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
    // e. The ace of the opponents' repeated side suit.
    if (!Done && rep != 0 && o3.Strain == os.Strain && os.Strain != Auction.Contract.Strain && BidHand[rep][1].Rank == kAce &&
        DealtCount(rep) >= 3 && DealtAces() >= 2 && DealtCount(t) <= 2 && Hands[CurSeat][rep][1].Rank == kAce) {
        CurSuit = rep;
        CurCardIdx = 1;
        PlayLeadCard(Done);
        if (Done) {
            PlanSuits[1] = rep;
            LeadPlan.DefSuit = rep;
            LeadPlan.DefSeat = CurSeat;
        }
    }
    // f. Against four of a suit after the side's gambling 3NT.
    if (!Done && Prefs.Advanced && level == 4 && f.Level == '3' && f.Strain == 't' && RhoIsPassedHand() &&
        OppMadeTakeoutDbl()) {
        i32 minor = s2.Strain == 'c' ? 3 : s2.Strain == 'd' ? 4 : 0;
        if (minor != 0 && HeldCount(CurSeat, minor) > 0) {
            ChosenSuit = minor;
            LeadLowest(Done, true);
        }
    }
    // g. The general rules by partner's bidding.
    if (!Done) {
        bool partnerBid = PartnerHasBid() || (SideAgreedSuitNum() > 0 && f.By == partner);
        if (partnerBid && KingSecondSideSuit() == 0) OpeningLdVsSuit(Done);
        else OpeningLdPartnerNotBid(Done);
    }
}

void OpeningLeadTurn()
{
    const i32 leader = CurSeat;
    bool Done = false;
    gLead = TLeadChoice{};
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    TrickPos = 1;
    TCallRec of{' ', ' ', ' '};
    OppFirstBid(of);

    // A card forced by the user.
    bool forced = !ForcedLeadCd.empty();
    if (forced) {
        CurSuit = ForcedLeadSuit();
        i32 slot = FindRankSlot(ForcedLeadRank());
        if (slot != 0) {
            CurCardIdx = slot;
            PlayLeadCard(Done);
        } else {
            Plat().MessageBeep(0);
            ScaledMessageDlg("The card you selected is not present in the lead hand. Kindly select another card or let "
                             "the computer do so.",
                             DlgType::Error, mbOK);
            ForcedLeadCd.clear();
            RepaintFromBackBuffer();
            forced = false;
        }
    }

    if (!Done) SpecialOpeningLeadRules(Done, of);

    // The general rules of the opening lead.
    if (!Done) {
        if (!SuitContract) {
            TCallRec lc{' ', ' ', ' '}, f{' ', ' ', ' '}, os{' ', ' ', ' '};
            SideLastCall(lc);
            SideFirstBid(f);
            OppSecondBid(os);
            if ((IsDoubleCall(lc) && os.Strain == f.Strain) || PartnerHasBid()) OpeningLdVsNT(Done);
            if (!Done && !gLead.Chosen) OpeningLdNTGeneral(Done);
        } else {
            SuitContractLeadRules(Done, of);
        }
    }
    // The play's rule sets leave the card they decide on in the cursors: it
    // is recorded as the lead like the cards chosen here.
    if (Done && !gLead.Chosen) PlayLeadCard(Done);
    if (!Done && !gLead.Chosen) {
        OpeningLeadLastRules(Done);
        if (Done) PlayLeadCard(Done);
    }

    // The lead must be a card the leader holds: a lead the rules did not
    // choose for the leader is the guard's plain card.
    CurSeat = leader;
    bool chosen = gLead.Chosen && gLead.Seat == leader;
    if (chosen) {
        CurSuit = gLead.Suit;
        CurCardIdx = gLead.Slot;
    } else if (GuardSeatCard(leader, false)) {
        gLead = {true, leader, CurSuit, CurCardIdx};
        chosen = true;
    }

    // A weak lead exchanged for the top of an unbid honour suit, judged on
    // the hand as the lead leaves it. The exchange takes back every note the
    // rules made for the first card, as an undo of the trick would.
    const i32 led = chosen ? gLead.Suit : 0;
    if (IsSuit(led)) {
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
    CommitComputerCard(leader, chosen, true);
    OpeningLd.Rank = CurrentTrick[1].Rank;
    OpeningLd.Suit = CurrentTrick[1].Suit;
    OpeningLd.Leader = BidLetter;
    ForcedLeadCd.clear();
}

} // namespace kestrix
