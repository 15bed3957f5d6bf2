// The answer to partner's 4NT: a void shown at the six level (or 5NT), the
// key-card steps, the plain ace steps, or the DOPI steps over the
// opponents' bid.
#include "bidding/slam/entries.h"
#include "bidding/slam/dopi_answer.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/next_suit_above_contract.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"
#include "bidding/common/slam_calls.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/slam/trump_fit.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/keycard_marks.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The working values of one answer.
struct AceReply {
    WideChar Agreed = 'b';
    WideChar Void = 'b';
    i32 Aces = 0;
    bool TrumpKing = false, TrumpQueen = false;
    bool KeyCards = false;      // the key-card convention is on
    bool Interference = false;  // the contract is not partner's
    bool Plain = false;         // the plain answers apply
    TCallRec First, Second, Third, Fourth;
};

AceReply ReadReply()
{
    AceReply r;
    r.Agreed = SideAgreedSuit();
    r.Void = SuitOfLength(0);
    r.Aces = CountAces();
    r.TrumpKing = HasTrumpKing();
    r.TrumpQueen = HasTrumpQueen();
    r.KeyCards = IsConvOn("RKCF");
    const TCallRec& k = Auction.Contract;
    r.Interference = !PartnerHoldsContract();
    const bool fourNotrumpDoubled = k.Level == '4' && k.Strain == 't' && k.By == 'D';
    r.Plain = !r.Interference || !AdvancedLevel() || fourNotrumpDoubled;
    SideFirstBid(r.First);
    SideSecondBid(r.Second);
    SideThirdBid(r.Third);
    SideFourthBid(r.Fourth);
    return r;
}

// Exactly two key cards: two aces, or with key cards one ace and the trump
// king (two aces and the trump king are three).
bool TwoKeyCards(const AceReply& r)
{
    if (!r.KeyCards) return r.Aces == 2;
    return (r.Aces == 2 && !r.TrumpKing) || (r.Aces == 1 && r.TrumpKing);
}

bool KingQueenAndOneAce(const AceReply& r) { return r.TrumpKing && r.TrumpQueen && r.Aces == 1; }

// The void is in no suit of the side's first four bids that partner made.
bool VoidNotInPartnersSuits(const AceReply& r)
{
    if (r.Void == 'b') return false;
    for (const TCallRec* b : {&r.First, &r.Second, &r.Third, &r.Fourth})
        if (MadeByPartner(*b) && b->Strain == r.Void) return false;
    return true;
}

bool VoidIsShown(const AceReply& r)
{
    if (r.Void == 'b' || r.Aces < 1) return false;
    const WideChar v = r.Void;
    bool open = false;
    if (MadeByBidder(r.First)) {
        const bool askAsFourthBid = MadeByPartner(r.Fourth) && CallIs(r.Fourth, '4', 't') &&
                                    (r.Agreed == r.First.Strain || r.Agreed == r.Third.Strain);
        open = (v != r.Second.Strain || askAsFourthBid) && v != r.Fourth.Strain;
    } else {
        open = v != r.First.Strain && v != r.Third.Strain;
    }
    if (!open) return false;
    if (AdvancedLevel() && !(TwoKeyCards(r) || (v != r.First.Strain && r.First.Level == '1' && SideRound() == 2)))
        return false;
    return !(r.KeyCards && KingQueenAndOneAce(r));
}

void VoidAnswer(const AceReply& r, WideChar& strain)
{
    const WideChar a = r.Agreed, v = r.Void;
    const bool agreed = a != 'b';
    ConsultManualIfOn();
    if (agreed && r.KeyCards && TwoKeyCards(r) && v != a && r.TrumpQueen) {
        Auction.NewLevel = '5';
        strain = 't';
        KeyQueenShower = BidLetter;
        return;
    }
    Auction.NewLevel = '6';
    if (agreed && v > a) {
        strain = a;
    } else if (agreed && r.Aces == 2 && v < a) {
        Auction.NewLevel = '5';
        strain = 't';
    } else {
        strain = v;
    }
}

// The six-level void answer: six of the void; with one ace and the agreed
// suit ranking below the void, six of the agreed suit; with two aces or
// more, 5NT.
void SixLevelVoidAnswer(const AceReply& r, WideChar& strain)
{
    ConsultManualIfOn();
    Auction.NewLevel = '6';
    strain = r.Void;
    if (r.Aces == 1 && r.Agreed != 'b' && r.Agreed < r.Void) strain = r.Agreed;
    if (r.Aces >= 2) {
        Auction.NewLevel = '5';
        strain = 't';
    }
}

void PlainAnswer(WideChar& strain)
{
    Auction.NewLevel = '5';
    strain = "cdhsc"[CountAndShowHonours(kAce)];
}

} // namespace

// Over the opponents' bid: a double with no ace, a pass with one, the next
// suit with two, two suits up with three. Four aces double like none, as
// the plain steps group them. Over their notrump the steps count from
// clubs. A double that could not stand (their bid already doubled) becomes
// the pass.
void DOPIAnswer(WideChar& strain, bool& called)
{
    const i32 aces = CountAndShowHonours(kAce);
    DOPIBidder = BidLetter;
    strain = 'b';
    Auction.NewLevel = '1';
    if (aces == 0 || aces == 4) {
        if (OpponentsHoldUndoubled()) {
            PassChosenF = false;
            bool decided = false;
            MakePenaltyDouble(decided);
        } else {
            PassChosenF = true;
        }
        called = true;
    } else if (aces == 1) {
        PassChosenF = true;
        called = true;
    } else if (aces == 2) {
        strain = NextSuitAboveContract();
        if (strain == 'b') strain = StepAboveContract(1);
    } else {
        strain = TwoStepsAboveContract();
        if (strain == 'b') strain = StepAboveContract(2);
    }
}

namespace {

bool KeyCardAnswerUsed(AceReply& r)
{
    const i32 round = SideRound();
    if (!r.KeyCards) return false;
    if (!(round >= 3 || (round == 2 && (TransferDoneF || r.First.Level >= '3')))) return false;
    if (!ContractBelow('5')) return false;
    if (r.Agreed != 'b') return true;
    const TCallRec& lb = Auction.LastBid;
    if (!((MadeByBidder(lb) || MadeByPartner(lb)) && IsSuitStrain(lb.Strain))) return false;
    SetSideAgreedSuit(lb.Strain);
    r.Agreed = lb.Strain;
    r.TrumpKing = HasTrumpKing();
    r.TrumpQueen = HasTrumpQueen();
    return true;
}

// Two or five key cards: 5S with the trump queen (or what counts as it),
// else 5H; a few holdings jump to 6S.
WideChar TwoOrFiveKeyCards(const AceReply& r)
{
    const WideChar a = r.Agreed;
    const bool q = r.TrumpQueen, kt = r.TrumpKing, four = ContractAt('4');
    const bool belowSpades = a < 's';
    if (!q && HasTrumpFit(10)) {
        RKCInUse = true;
        return 's';
    }
    if (q && belowSpades && kt && four) {
        RKCInUse = true;
        return 's';
    }
    const bool showsQueen =
        (q && a == 's' && kt && four) || (q && belowSpades && !kt && four && AdjPts >= 22) ||
        (q && a == 's' && !kt && four && r.First.Strain == 't');
    if (showsQueen) {
        KeyQueenShower = BidLetter;
        return 's';
    }
    if (q && a == 's' && !kt && four && r.First.Level == '1' && IsSuitStrain(r.First.Strain) && BidderSplintered()) {
        Auction.NewLevel = '6';
        return 's';
    }
    const bool queenWithTopTrump =
        q && belowSpades && !kt && four && (HoldsAce(LetterToSuit(a)) || (a == r.First.Strain && a == r.Third.Strain));
    const bool queenAfterJacoby = q && a == r.First.Strain && !kt && four && IsMajorStrain(a) &&
                                  r.First.Level == '1' && IsConvOn("Jacoby2NT") && IsTwoNotrump(r.Second) &&
                                  !HasVoidInUnbidSuit();
    if (queenWithTopTrump || queenAfterJacoby) {
        KeyQueenShower = BidLetter;
        return 's';
    }
    return 'h';
}

// The void shown after a key-card answer, first case that fires.
void VoidOverKeyCardAnswer(const AceReply& r, WideChar& strain)
{
    if (r.Void == 'b') return;
    const bool four = ContractAt('4');
    if (r.Aces >= 1 && four && AdjPts >= 17) {
        SixLevelVoidAnswer(r, strain);
        return;
    }
    const bool controls = !r.KeyCards || r.Aces >= 1 || r.TrumpKing;
    const bool voidNotAbove = r.Agreed == 'b' || r.Void <= r.Agreed;
    if (VoidNotInPartnersSuits(r) && controls && r.Plain && voidNotAbove) {
        if (!KingQueenAndOneAce(r)) SixLevelVoidAnswer(r, strain);
        return;
    }
    if (SideFirstBidStrongTwo() && four && AdjPts >= 15 && controls && voidNotAbove && !KingQueenAndOneAce(r))
        SixLevelVoidAnswer(r, strain);
}

void KeyCardAnswer(const AceReply& r, WideChar& strain, bool& called)
{
    const i32 keyCards = CountAndShowHonours(kAce) + (r.TrumpKing ? 1 : 0);
    if (BidderSplintered() && HoldsAce(LetterToSuit(SplinterBid.Strain)) && !r.Interference && keyCards == 3 &&
        r.TrumpKing && r.TrumpQueen) {
        Auction.NewLevel = '6';
        strain = r.Agreed;
        return;
    }
    if (r.Interference && !r.Plain) {
        DOPIAnswer(strain, called);
        return;
    }
    Auction.NewLevel = '5';
    if (keyCards == 0 || keyCards == 3) {
        strain = 'c';
        KeycardStep = 0;
    } else if (keyCards == 1 || keyCards == 4) {
        strain = 'd';
        KeycardStep = 1;
    } else {
        KeycardStep = 2;
        strain = TwoOrFiveKeyCards(r);
    }
    VoidOverKeyCardAnswer(r, strain);
}

} // namespace

void BlackwoodReply(WideChar& strain)
{
    StartSlamStage();
    AceReply r = ReadReply();
    bool called = false;  // a double or pass chosen over the opponents' bid
    if (VoidIsShown(r)) VoidAnswer(r, strain);
    else if (KeyCardAnswerUsed(r)) KeyCardAnswer(r, strain, called);
    else if (r.Plain) PlainAnswer(strain);
    else DOPIAnswer(strain, called);
    if (called) return;

    if (VoidNotInPartnersSuits(r) && r.Agreed != 'b' && r.Aces >= 1 && r.Plain &&
        !(r.KeyCards && KingQueenAndOneAce(r))) {
        SixLevelVoidAnswer(r, strain);
        return;
    }
    if (VoidNotInPartnersSuits(r) && r.Agreed == 's' && r.Aces >= 2 && r.TrumpQueen && !r.TrumpKing &&
        ContractAt('4') && r.First.Level == '1' && r.First.Strain != 't' && BidderSplintered()) {
        Auction.NewLevel = '6';
        strain = 's';
    }
}

} // namespace kestrix
