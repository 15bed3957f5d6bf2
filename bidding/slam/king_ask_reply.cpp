// The answer to partner's five-level king ask after an ace or key-card
// ask: the sign-off or the extra values in the agreed suit, the jump to six
// or seven, the hand-over to the key-card continuation, or the kings.
#include "bidding/slam/slam_stages.h"

#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/keycard_continuation.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_marks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// What a rule of the reply decided.
enum class KingReply { None, Bid, Pass, NoCall };

struct KingAsk {
    WideChar Agreed = 'b';
    TCallRec Second, Ask;  // Ask: the side's last call, partner's ask
    bool KeyCards = false;
};

bool AgreedBelowAsk(const KingAsk& k)
{
    return k.Agreed != 'b' && ContractAt('5') && k.Ask.Strain != 't' && k.Agreed < k.Ask.Strain;
}

bool PartnerGaveKeyCardAnswer() { return KeycardAnswer.Seat == PartnerBidSeat(); }

KingReply FiveNotrumpOverClubs(const KingAsk& k, WideChar& strain)
{
    if (k.KeyCards || ContractStrain() == 't' || !AgreedBelowAsk(k) || k.Agreed != 'c' || SideFirstBidStrongTwo())
        return KingReply::None;
    strain = 't';
    return KingReply::Bid;
}

KingReply AfterInvertedMinorRaise(const KingAsk& k, WideChar& strain)
{
    if (!(k.KeyCards && IsMinorStrain(k.Agreed) && MinorRaiseSequence())) return KingReply::None;
    if (k.Agreed == k.Ask.Strain) {
        if (!((HasVoid() || HasSingleton()) && AdjPts >= 19)) return KingReply::Pass;
        strain = k.Agreed;
        return KingReply::Bid;
    }
    MinorKingReply(strain);
    // The minor reply may leave the strain open: the turn then passes.
    return strain == 'b' ? KingReply::Pass : KingReply::Bid;
}

KingReply NotrumpOverNewSuitAbove(const KingAsk& k, WideChar& strain)
{
    if (!(k.Agreed == 'c' && k.Ask.Level == '5' && LastCallAboveEarlierSuits())) return KingReply::None;
    strain = 't';
    SlamConvUsedF = true;
    return KingReply::Bid;
}

KingReply AgreedWithShortSuit(const KingAsk& k, WideChar& strain)
{
    if (!(AgreedBelowAsk(k) && VoidOrSmallSingleton())) return KingReply::None;
    strain = k.Agreed;
    return KingReply::Bid;
}

KingReply SixWithTwoShortSuits(const KingAsk& k, WideChar& strain)
{
    if (!(AgreedBelowAsk(k) && !PartnerGaveKeyCardAnswer() && PartnerLetter() == BlackwoodAsker && AdjPts >= 19 &&
          RankAt(SuitOfCallOrNone(k.Ask), 1) < kAce && (HasTwoVoids() || HasTwoSingletons())))
        return KingReply::None;
    Auction.NewLevel = '6';
    strain = k.Agreed;
    return KingReply::Bid;
}

KingReply NotrumpOverAskAboveClubs(const KingAsk& k, WideChar& strain)
{
    if (!(ContractAt('5') && k.Agreed == 'c' && k.Ask.Strain != 't' && k.Ask.Strain > 'c' && !PartnerGaveKeyCardAnswer()))
        return KingReply::None;
    strain = 't';
    return KingReply::Bid;
}

KingReply KeyCardBlock(const KingAsk& k, WideChar& strain)
{
    if (!(k.KeyCards && k.Agreed != 'b' && !CallIs(k.Second, '4', 't'))) return KingReply::None;
    const bool signOff = k.Agreed == k.Ask.Strain && ContractAt('5') && PartnerLetter() == BlackwoodAsker &&
                         !DoubleNegativeAlert;
    const i32 aces = CountAces();
    if (signOff && HCP >= 24 && aces == 4) {
        strain = k.Agreed;
        SlamConvUsedF = true;
        return KingReply::Bid;
    }
    if (signOff && AdjPts >= 16 && (aces >= 3 || (aces == 2 && HasSingleton())) &&
        CardOfStrain(k.Agreed, 2) == kKing && LengthOfStrain(k.Agreed) >= 7) {
        strain = k.Agreed;
        SlamConvUsedF = true;
        return KingReply::Bid;
    }
    bool noCall = false;
    AnswerKeycardContinuation(noCall, strain);
    return noCall ? KingReply::NoCall : KingReply::Bid;
}

KingReply PassOverSignOff(const KingAsk& k, WideChar&)
{
    return k.Agreed != 'b' && k.Agreed == k.Ask.Strain ? KingReply::Pass : KingReply::None;
}

// Seven instead of the king answer: the seat's own splinter opposite
// partner's opening, the trump queen and four losers or fewer.
bool GrandSlamJump(const KingAsk& k)
{
    TCallRec first;
    SideFirstBid(first);
    const i32 losers = LosingTricksX2() / 2;
    return IsConvOn("SplinterF") && BidderSplintered() && MadeByPartner(first) && k.Agreed != 'b' && losers <= 4 &&
           HasTrumpQueen();
}

KingReply KingCount(const KingAsk& k, WideChar& strain)
{
    Auction.NewLevel = '6';
    const i32 kings = CountAndShowHonours(kKing);
    strain = "cdhsc"[kings];
    if ((kings == 3 || (kings == 4 && IsConvOn("SplinterF"))) && GrandSlamJump(k)) {
        Auction.NewLevel = '7';
        strain = k.Agreed;
    }
    return KingReply::Bid;
}

} // namespace

void BlackwoodKingReply()
{
    KingAsk k;
    k.Agreed = SideAgreedSuit();
    SideSecondBid(k.Second);
    SideLastCall(k.Ask);
    k.KeyCards = IsConvOn("RKCF");
    WideChar strain = 'b';

    using Rule = KingReply (*)(const KingAsk&, WideChar&);
    static constexpr Rule kRules[] = {FiveNotrumpOverClubs,     AfterInvertedMinorRaise, NotrumpOverNewSuitAbove,
                                      AgreedWithShortSuit,      SixWithTwoShortSuits,    NotrumpOverAskAboveClubs,
                                      KeyCardBlock,             PassOverSignOff,         KingCount};
    KingReply result = KingReply::None;
    for (Rule rule : kRules) {
        result = rule(k, strain);
        if (result != KingReply::None) break;
    }

    if (result == KingReply::Bid) {
        MakeBid(strain);
        SetSideLevel2();
        return;
    }
    // A pass is entered here through the call maker: the dispatchers that
    // call this reply count the turn as decided and make no call of their own.
    PassChosenF = true;
    if (result == KingReply::Pass) {
        SlamConvUsedF = true;
        SetSideLevel2();
    }
    strain = 'b';
    MakeBid(strain);
}

} // namespace kestrix
