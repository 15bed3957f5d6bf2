// The asker's call once partner has answered the side's ace or key-card ask
// (the side's slam stage '0'). The working values are read once; the turn
// first goes to the deciders for a DOPI answer, a void-showing answer and
// the key-card answer, with a few slam bids tried among them; then the
// opening rules, and the rule groups by the partnership's aces. Every path
// ends in one call through the closing step, or returns after a pass or a
// call made on the spot.
#include "bidding/common/entry_calls.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/slam/step0_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::step0 {

namespace {

bool TrumpIsMajor(const Step0Frame& f) { return f.T == 'h' || f.T == 's'; }
bool ShortSuit() { return HasSingleton() || HasVoid(); }

// Seven in the agreed strain: six first (with its strain and marks), then
// the level raised.
void BidSevenInAgreed(Step0Frame& f)
{
    BidSixInAgreed(f);
    Auction.NewLevel = '7';
}

// Six in the agreed strain on the spot, the convention used up and the
// sequence ended: the two hand-overs after a lead-directing double.
void SixAfterLeadDirectingDouble(Step0Frame& f)
{
    f.Strain = f.T;
    Auction.NewLevel = '6';
    SlamConvUsedF = true;
    f.Done = true;
    ClearSideLevel();
}

// ---- Hand-overs to the deciders ----

// The outcome a decider hands back: a pass ends the sequence here; a call
// goes to the closing step; neither lets the cascade's own rules go on.
void TakeDecidersOutcome(Step0Frame& f, bool passNow)
{
    if (passNow) f.PassAndClose();
}

// Partner answered in DOPI over the opponents' interference.
bool HandOverAfterDopiAnswer(Step0Frame& f)
{
    if (!(Agreed(f) && DOPIBidder == PartnerLetter())) return false;
    bool passNow = false;
    DecideAfterDOPIAnswer(f.Done, passNow, f.Strain);
    TakeDecidersOutcome(f, passNow);
    return true;
}

// A six-level suit answer or 5NT shows a void.
bool HandOverAfterVoidAnswer(Step0Frame& f)
{
    if (!((f.L.Level == '6' && f.L.Strain != 't') || CallIs(f.L, '5', 't'))) return false;
    bool passNow = false;
    DecideAfterVoidAnswer(f.Done, passNow, f.Strain);
    TakeDecidersOutcome(f, passNow);
    return true;
}

// The opponents' suit has been doubled for the lead (the plain kind), all
// four aces are in the partnership and the seat holds that suit's ace with
// a card beside it: six in the agreed strain without key cards asked.
bool SixWithAceOfLeadDirectedSuit(Step0Frame& f)
{
    const i32 suit = LeadDirSuit.Suit;
    if (!(suit > 0 && LeadDirSuit.Kind == 0 && !IsConvOn("RKCF") && ContractBelow('6') && f.TA() == 4 &&
          Agreed(f) && LeadDirDbl && LengthOf(suit) >= 2 && RankAt(suit, 1) == kAce))
        return false;
    SixAfterLeadDirectingDouble(f);
    return true;
}

// The seat opened 1NT, partner splintered after the transfer to spades and
// the opponents doubled for the lead: six spades with three aces.
bool SixSpadesAfterSplinterOverTransfer(Step0Frame& f)
{
    if (!(PartnerSplintered() && StrainIsBlank(f.S3) && TransferDoneF && ContractBelow('6') && f.TA() >= 3 &&
          f.T == 's' && LeadDirDbl && f.F.Strain == 't' && MadeByBidder(f.F)))
        return false;
    SixAfterLeadDirectingDouble(f);
    return true;
}

// Partner opened in the agreed suit, the side's third and fifth bids named
// one other strain, and a six-level answer shows all four aces: seven.
bool SevenOverSixLevelAnswerWithAllAces(Step0Frame& f)
{
    if (!(MadeByPartner(f.F) && Agreed(f) && f.L.Level == '6' && f.F.Strain != f.S3.Strain &&
          f.S3.Strain == f.S5.Strain && f.F.Strain == f.T && f.TA() == 4))
        return false;
    BidSevenInAgreed(f);
    return true;
}

// Partner's six in the agreed suit with three aces in the partnership, and
// the seat's void and top trumps cover the missing ace: seven.
// A six-level suit answer goes to the void-answer decider before this rule
// is tried, so it stands here as written for the answers that decider does
// not take.
bool SevenWithVoidAndTopTrumps(Step0Frame& f)
{
    if (!(f.L.Level == '6' && Agreed(f) && f.TA() == 3 && HasVoid() && f.L.Strain == f.T && Trump(f, 1) >= kKing &&
          HasTrumpQueen()))
        return false;
    BidSevenInAgreed(f);
    return true;
}

// Roman Key Card: the key-card decider takes the answer.
bool HandOverToKeycardDecider(Step0Frame& f)
{
    if (!IsConvOn("RKCF")) return false;
    if (!(Agreed(f) || (IsConvOn("GerberF") && (f.R > 3 || TransferDoneF)))) return false;
    if (CallIs(f.S2, '4', 't')) return false;
    bool passNow = false;
    KeycardSlamDecider(f.Done, passNow, f.Strain);
    TakeDecidersOutcome(f, passNow);
    return true;
}

constexpr RuleOf<Step0Frame> kLaterHandOvers[] = {
    SixWithAceOfLeadDirectedSuit,
    SixSpadesAfterSplinterOverTransfer,
    SevenOverSixLevelAnswerWithAllAces,
    SevenWithVoidAndTopTrumps,
    HandOverToKeycardDecider,
};

void HandOvers(Step0Frame& f)
{
    if (HandOverAfterDopiAnswer(f)) return;
    if (HandOverAfterVoidAnswer(f)) return;
    TryUntilOneFires(f, kLaterHandOvers);
}

// ---- Opening rules ----

// Partner's six in the agreed suit with an ace missing stands.
bool PassSixInAgreedWithAceMissing(Step0Frame& f)
{
    if (!(f.L.Level == '6' && f.TA() < 4 && f.L.Strain == f.T)) return false;
    f.PassAndClose();
    return true;
}

// The fourth round with a singleton and three aces: six in the agreed suit,
// or in the side's second-bid suit of four cards or more when none is
// agreed. Three aces headed by a singleton ace stay out.
bool SixWithSingletonAndThreeAces(Step0Frame& f)
{
    if (!(AdvancedLevel() && f.R == 4)) return false;
    const bool secondSuit = !Agreed(f) && f.S2.Strain != f.F.Strain && f.S2.Strain != 't' &&
                            LengthOfStrain(f.S2.Strain) >= 4;
    if (!(Agreed(f) || secondSuit)) return false;
    const i32 aces = CountAces();
    if (!(HasSingleton() && aces >= 3 && f.TA() < 4)) return false;
    if (aces == 3 && TopRankOfStrain(FirstSingletonStrain()) == kAce) return false;
    if (!Agreed(f)) {
        // The second-bid suit stands in for this call only; the side's
        // recorded agreed strain stays as it is.
        f.T = f.S2.Strain;
        f.TNum = LetterToSuit(f.T);
    }
    BidSixInAgreed(f);
    return true;
}

bool StrongNotrumpOpening(const Step0Frame& f)
{
    return IsOneNotrump(f.F) && (HCP >= 22 || (RangeIs15To17() && HCP >= 19) || (RangeIs16To18() && HCP >= 18));
}

// A strong 1NT opening found a major fit through Stayman: without both the
// trump king and queen, and with partner the opener of the side who did not
// ask, 6NT rather than six in a fit of at most four cards and no void.
bool SixNotrumpAfterStaymanFit(Step0Frame& f)
{
    if (!(StrongNotrumpOpening(f) && f.R == 5 && TrumpIsMajor(f) && SideUsedStayman())) return false;
    if (HasTrumpQueen() && HasTrumpKing()) return false;
    if (!(MadeByPartner(f.F) && BlackwoodAsker != PartnerLetter() && LengthOfStrain(f.T) <= 4 && !HasVoid()))
        return false;
    Auction.NewLevel = '6';
    f.Strain = 't';
    f.Done = true;
    SetSideLevel1();
    return true;
}

// Partner's 1NT, a major found through Stayman, and shortness with three
// aces: six in the major.
bool SixInStaymanMajorWithShortness(Step0Frame& f)
{
    if (!(IsOneNotrump(f.F) && SideUsedStayman() && f.R == 5 && TrumpIsMajor(f) && ShortSuit() && f.TA() >= 3 &&
          MadeByPartner(f.F)))
        return false;
    BidSixInAgreed(f);
    return true;
}

// The major of the seat's second bid agreed over the opponents' notrump or
// Michaels: eight trumps headed by the queen second or better, a singleton
// and the other major stopped, three aces: six.
bool SixInLongMajorOverTheirTwoSuits(Step0Frame& f)
{
    if (!(f.F.Strain != f.S2.Strain && f.R == 5 && TrumpIsMajor(f) && HasSingleton() && f.TA() >= 3 &&
          Trump(f, 2) >= kQueen && Trump(f, 8) != 0))
        return false;
    if (!((HasStopper(kSpades) && f.S2.Strain == 'h') || (HasStopper(kHearts) && f.S2.Strain == 's'))) return false;
    if (!(NotrumpOrMichaelsShown(f) && f.T == f.S2.Strain && MadeByPartner(f.F))) return false;
    BidSixInAgreed(f);
    return true;
}

// The kings the seat holds are enough to bid the grand slam in the agreed
// strain: four for clubs, three for diamonds, two for a major, none for
// spades. More kings than needed count as enough.
bool KingsEnoughForGrand(const Step0Frame& f)
{
    const i32 k = CountKings();
    return (k >= 4 && f.T == 'c') || (k >= 3 && f.T >= 'd') || (k >= 2 && f.T >= 'h') || f.T == 's';
}

// Partner opened at the one level and the seat asked in the third round
// with shortness and good trumps: six, or seven with all the aces and the
// kings and trump queen, or with partner's long suit solid beside an
// overcall the seat is short in.
bool SixOrSevenAfterEarlyAsk(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && f.R == 3 && Agreed(f) && f.TA() >= 3 && AdjPts >= 16 && f.F.Level == '1' &&
          MadeByPartner(f.F) && f.F.Strain != 't' && !SideOpenedWeakTwo() && ShortSuit() && Trump(f, 3) >= kJack))
        return false;
    BidSixInAgreed(f);
    if (AdjPts >= 19 && f.TA() == 4 && KingsEnoughForGrand(f) && HasTrumpQueen()) {
        Auction.NewLevel = '7';
    } else if (MadeByPartner(f.F) && AdjPts >= 22 && f.TA() == 4 && OppsOvercalled() && LengthAtMost(f.OS, 1) &&
               HasTrumpKing() && HasTrumpQueen() && f.M == f.TNum && LongSuitQuality() >= 4) {
        Auction.NewLevel = '7';
    }
    return true;
}

// The seat's one-level suit raised and then bid at the four level over
// partner's opening in another suit: six with three aces and the trump
// queen second or better.
bool SixInOwnSuitAfterFourLevelRebid(Step0Frame& f)
{
    if (!(MadeByPartner(f.F) && TotalPts >= 13 && Agreed(f) && f.TA() >= 3 && Trump(f, 2) >= kQueen &&
          f.S3.Level == '4' && f.S2.Level == '1' && f.S2.Strain == f.T && f.F.Strain != f.T))
        return false;
    BidSixInAgreed(f);
    return true;
}

constexpr RuleOf<Step0Frame> kOpeningRules[] = {
    PassSixInAgreedWithAceMissing,
    SixWithSingletonAndThreeAces,
    SixNotrumpAfterStaymanFit,
    SixInStaymanMajorWithShortness,
    SixInLongMajorOverTheirTwoSuits,
    SixOrSevenAfterEarlyAsk,
    SixInOwnSuitAfterFourLevelRebid,
};


// The call goes in with Strain and the level cell; a contract bid in the
// side's seventh round is kept as its seventh bid.
void ClosingStep(Step0Frame& f)
{
    MakeBid(f.Strain);
    if (f.R == 7 && f.Done && f.Strain != 'b') StoreSideSeventhBid();
}

void Decide(Step0Frame& f)
{
    ReadStep0Values(f);
    HandOvers(f);
    if (f.Returned) return;
    if (!f.Done) {
        TryUntilOneFires(f, kOpeningRules);
        if (f.Returned) return;
    }
    if (!f.Done) {
        if (f.TA() == 4) {
            Step0AllAcesRules(f);
        } else if (!Step0AceMissingRules(f)) {
            Step0LevelPreselection(f);
            if (!f.Returned) Step0StrainChoice(f);
        }
        if (f.Returned) return;
    }
    ClosingStep(f);
}

} // namespace

void ReadStep0Values(Step0Frame& f)
{
    f.Done = false;
    SideFirstBid(f.F);
    SideAcesShown(f.AS);
    f.T = SideAgreedSuit();
    if (!IsSuitStrain(f.T)) f.T = 'b';
    f.S3 = SideThirdBidNow();
    f.L = SideLastCallNow();
    f.S5 = SideFifthBidNow();
    f.M = LongestSuit();
    f.N = LongestSuitLen();
    f.m = f.M == 0 ? 't' : SuitToLetter(f.M);
    f.R = SideRound();
    f.Strain = 'b';
    f.OS = OppFirstBidSuit();
    f.S2 = SideSecondBidNow();
    f.TNum = Agreed(f) ? SideAgreedSuitNum() : -1;
    f.O = OppFirstBidNow();
}

void BidSixInAgreed(Step0Frame& f)
{
    Auction.NewLevel = '6';
    f.Strain = f.T;
    // A strong two with at most one card of the agreed strain: the slam goes
    // into the second-bid suit when the seat holds it well enough.
    const WideChar second = f.S2.Strain;
    const i32 secondLen = LengthOfStrain(second);
    if (AdjPts >= 23 && CountAces() >= 3 && SideFirstBidStrongTwo() && !SideStrongTwoAuction() &&
        RankAt(f.TNum, 2) == 0 && second != f.T && second != 't' &&
        (secondLen >= 3 || (secondLen >= 2 && TopRankOfStrain(second) >= kQueen)))
        f.Strain = second;
    f.Done = true;
    SlamConvUsedF = true;
    ClearSideLevel();
}

void FiveOrSixFallback(Step0Frame& f)
{
    if (TotalPts <= 12) {
        if (f.S2.Strain == f.L.Strain) {
            f.PassAndClose();
            return;
        }
        Auction.NewLevel = '5';
        f.Strain = f.S2.Strain;
        return;
    }
    Auction.NewLevel = '6';
    f.Strain = 't';
}

bool NotrumpOrMichaelsShown(const Step0Frame& f)
{
    if (OppMadeMichaels()) return true;
    if (OppsOvercalled()) return IsTwoNotrump(f.O);
    return IsOneNotrump(f.S3);
}

} // namespace kestrix::step0

namespace kestrix {

void SlamConvStep0Rules(bool& done)
{
    step0::Step0Frame f{done};
    step0::Decide(f);
}

} // namespace kestrix
