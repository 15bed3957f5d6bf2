// The key-card slam decider: the asker's call after partner answered the
// side's ace or key-card ask with Roman Key Card on. The working values are
// read once, then the turn goes to the rule group that fits partner's last
// call: the Gerber rules, the answer to partner's notrump or six-club call,
// the groups after a major-suit answer, and after a minor-suit answer the
// long-suit rules, then the groups by the key cards the side holds.
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/slam_answers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/keycard_continuation.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/slam_hand_tests.h"
#include "core/first_bid_tests.h"

namespace kestrix::keycard {

namespace {

// A strain that names a suit; the agreed strain and the long suit are only
// looked at when they exist. A rule that needs the cards of a suit the hand
// does not have (no agreed strain, no strictly longest suit) does not fire.
bool TrumpIsSuit(const KeycardFrame& f) { return IsSuit(f.TNum); }
i32 TrumpCard(const KeycardFrame& f, i32 k) { return RankAt(f.TNum, k); }
bool TrumpCardEmpty(const KeycardFrame& f, i32 k) { return TrumpIsSuit(f) && TrumpCard(f, k) == 0; }
i32 LongCard(const KeycardFrame& f, i32 k) { return RankAt(f.M, k); }

// Partner's answer read afresh (the reading rewrites the key-card step). A
// pass or any call that is no answer shows no key cards here: the count
// rests on the hand's own key cards, so all five need the hand to hold them.
i32 PartnerAnswerCount()
{
    const i32 rk = ReadKeycardAnswer();
    return rk < 0 ? 0 : rk;
}
i32 SideKeyCards(const KeycardFrame& f) { return PartnerAnswerCount() + f.KC; }

// The rank of the first singleton's only card (0 without a singleton).
i32 SingletonCard() { return CardOfStrain(FirstSingletonStrain(), 1); }

bool LastIsSixClubs(const KeycardFrame& f) { return CallIs(f.L, '6', 'c'); }
bool WithoutTrumpQueenBelowSpades(const KeycardFrame& f) { return f.L.Strain < 's' && !HasTrumpQueen(); }
bool FewKingsOrNoQueen(const KeycardFrame& f) { return CountKings() < 3 || WithoutTrumpQueenBelowSpades(f); }
bool StrongTwoOpenedNotStrongTwoAuction() { return SideFirstBidStrongTwo() && !SideStrongTwoAuction(); }


// ---- After partner's notrump call or six clubs ----

bool SixClubsThreeKingsBidsGrand(KeycardFrame& f)
{
    if (!(LastIsSixClubs(f) && CountKings() == 3 && TrumpIsSuit(f))) return false;
    f.Call('7', f.T);
    f.Close();
    return true;
}

bool AnswerTheContinuation(KeycardFrame& f)
{
    Auction.NewLevel = '1';
    AnswerKeycardContinuation(f.PassNow, f.Strain);
    f.Continue();
    return true;
}

constexpr RuleOf<KeycardFrame> kAfterNotrumpOrSixClubs[] = {
    SixClubsThreeKingsBidsGrand,
    AnswerTheContinuation,
};

// ---- Long-suit rules, before a minor-suit answer is counted ----

// The second-bid maker asked, and a long suit with its queen third stands
// above a trump holding of three cards at most: the long suit becomes the
// strain of the slam.
bool LongSuitSlamOverShortTrumps(KeycardFrame& f)
{
    if (!(HasCall(f.S2) && BlackwoodAsker == f.S2.By && f.N > 6 && LongCard(f, 3) == kQueen &&
          TrumpCardEmpty(f, 4)))
        return false;
    const i32 total = SideKeyCards(f);
    if (!(total == 5 || (total == 4 && HasSingleton()))) return false;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.m);
    f.Strain = f.m;
    Auction.NewLevel = total == 5 ? '7' : '6';
    f.Close();
    return true;
}

// All key cards and a long suit headed by the ace with the ten fourth but
// no king second: ask in the long suit.
bool AskInLongSuit(KeycardFrame& f)
{
    if (!(SideKeyCards(f) == 5 && TotalPts > 15 && f.M != 0 && f.N > 5 && LongCard(f, 4) == kTen &&
          LongCard(f, 2) != kKing && LongCard(f, 1) == kAce && f.m != f.T && IsAboveNextStep(f.m) &&
          CountKings() >= 1))
        return false;
    f.Cheapest(f.m);
    AskAnswer = {f.m, BidSeat};
    f.Continue();
    KeycardFrame::Consult();
    return true;
}

constexpr RuleOf<KeycardFrame> kLongSuitRules[] = {
    LongSuitSlamOverShortTrumps,
    AskInLongSuit,
};

// ---- All five key cards: every rule leaves the side's next turn open ----

bool FourKingsAndTrumpQueenBidsSevenNotrump(KeycardFrame& f)
{
    if (!(CountKings() == 4 && HasTrumpQueen())) return false;
    f.Call('7', 't');
    f.Continue();
    return true;
}

bool AskForTrumpQueen(KeycardFrame& f)
{
    const i32 k = CountKings();
    if (HasTrumpQueen()) return false;
    if (!(k == 4 || (k == 3 && HasSingleton() && SingletonCard() == kAce) || (k == 2 && HasTwoSingletons())))
        return false;
    f.Cheapest(NextStepSkippingTrump());
    KeycardFrame::Consult();
    KeycardAnswer = {f.Strain, AnswerStepAboveLastCall(f.Strain), BidSeat};
    f.Continue();
    return true;
}

// A long suit of the opener's, seven cards or more with the jack third, over
// at most four trumps and a singleton: six of the long suit.
bool SixInOwnLongSuit(KeycardFrame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (!(TrumpIsSuit(f) && f.T < f.m && MadeByBidder(f.F) && FewKingsOrNoQueen(f) && f.N > 6 &&
          LongCard(f, 3) >= kJack && TrumpCardEmpty(f, 5) && f.S2.Strain != f.T && s4.Strain != f.S2.Strain &&
          HasSingleton()))
        return false;
    f.Call('6', f.m);
    f.Close();
    // The stage is left at '1' after the close, the convention used up.
    f.Continue();
    return true;
}

bool ClubsBalancedThreeKingsSixNotrump(KeycardFrame& f)
{
    if (!(f.T == 'c' && CountKings() >= 3 && IsBalanced())) return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

// Partner's club suit with the king second and a low doubleton in the
// suit bid third: the king ask.
bool ClubsKingSecondKingAsk(KeycardFrame& f)
{
    const WideChar doubleton = FirstDoubletonSuit();
    if (!(AdjPts > 22 && f.T == 'c' && CountKings() == 2 && !HasTrumpQueen() && HCP > 20 && MadeByPartner(f.F) &&
          f.F.Strain == f.T && TrumpCard(f, 2) == kKing && TrumpCard(f, 3) == 0 && HasDoubleton() &&
          SideThirdBidNow().Strain == doubleton && CardOfStrain(doubleton, 1) < kQueen && CountQueens() >= 1 &&
          !HasSingleton()))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool StrongTwoClubsBalancedSixNotrump(KeycardFrame& f)
{
    if (!(f.T == 'c' && StrongTwoOpenedNotStrongTwoAuction() && FewKingsOrNoQueen(f) && IsBalanced() &&
          IsBetween(HCP, 23, 27)))
        return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

bool StrongTwoOpenerSixNotrump(KeycardFrame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    const bool s4Fits = (s4.Strain < 'h' && s4.Level == '4') || (s4.Strain == 't' && s4.Level < '4' && !BenjaminTwosOn());
    if (!(f.T == 'c' && MadeByBidder(f.F) && SideFirstBidStrongTwo() && !SideStrongTwoAuction() && f.N < 7 &&
          !HasTrumpQueen() && !HasVoid() && HCP > 23 && f.S2.Strain != 't' && f.S2.Strain >= 'h' &&
          s4.Strain != f.S2.Strain && s4Fits && SideThirdBidNow().Strain != f.T))
        return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

bool ClubsSignOff(KeycardFrame& f)
{
    if (!(f.T == 'c' && FewKingsOrNoQueen(f))) return false;
    f.Cheapest(f.T);
    f.Continue();
    return true;
}

bool TwoKingsQueenAndShortnessBidsGrand(KeycardFrame& f)
{
    if (!(CountKings() == 2 && f.S2.Strain != 't' && HasTrumpQueen() && HasSingleton() &&
          (TwoOrMoreSingletons() || HasVoid())))
        return false;
    f.Call('7', f.T);
    f.Continue();
    return true;
}

bool SpadesOneKingAsksKings(KeycardFrame& f)
{
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    if (!(AdjPts >= 20 && f.T == 's' && BlackwoodAsker != f.F.By && IsBlankLetter(opp.By) && !EnoughKingsForAgreedSuit() &&
          CountKings() == 1 && HasTrumpQueen() && HasTrumpKing()))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool SmallSlamShortOfKings(KeycardFrame& f)
{
    const i32 k = CountKings();
    const bool minorShort = (f.T == 'd' && k < 3) || (f.T == 'c' && k < 4);
    if (!TrumpIsSuit(f)) return false;
    if (!((AdjPts < 25 && !EnoughKingsForAgreedSuit()) || (AdjPts < 23 && MadeByPartner(f.F) && minorShort)))
        return false;
    f.Call('6', f.T);
    f.Continue();
    return true;
}

bool ThreeKingsQueenLowSingletonBidsGrand(KeycardFrame& f)
{
    if (!(CountKings() == 3 && f.S2.Strain != 't' && HasTrumpQueen() && HasSingleton() && SingletonCard() < kQueen))
        return false;
    f.Call('7', f.T);
    f.Continue();
    return true;
}

// The closing rule: six of a strong two-bidder's six-card side suit, else
// the king ask.
bool LongSuitSlamOrKingAsk(KeycardFrame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (StrongTwoOpenedNotStrongTwoAuction() && f.S2.Strain != s4.Strain && f.S2.Strain != f.T && s4.Strain == f.T &&
        f.N == 6 && f.M != f.TNum && TotalPts > 24 && LongSuitQuality() + f.N > 9)
        f.Call('6', f.m);
    else
        f.Call('5', 't');
    f.Continue();
    return true;
}

constexpr RuleOf<KeycardFrame> kAllFiveKeyCards[] = {
    FourKingsAndTrumpQueenBidsSevenNotrump,
    AskForTrumpQueen,
    SixInOwnLongSuit,
    ClubsBalancedThreeKingsSixNotrump,
    ClubsKingSecondKingAsk,
    StrongTwoClubsBalancedSixNotrump,
    StrongTwoOpenerSixNotrump,
    ClubsSignOff,
    TwoKingsQueenAndShortnessBidsGrand,
    SpadesOneKingAsksKings,
    SmallSlamShortOfKings,
    ThreeKingsQueenLowSingletonBidsGrand,
    LongSuitSlamOrKingAsk,
};

// ---- Prologue and routing ----

void ReadWorkingValues(KeycardFrame& f)
{
    f.T = SideAgreedSuit();
    if (!IsSuitStrain(f.T)) f.T = 'b';
    f.TNum = IsSuitStrain(f.T) ? SideAgreedSuitNum() : -1;
    f.L = SideLastCallNow();
    f.KC = CountAces();
    if (HasTrumpKing()) ++f.KC;
    f.M = LongestSuit();
    f.N = LongestSuitLen();
    f.m = f.M == 0 ? 't' : SuitToLetter(f.M);
    SideFirstBid(f.F);
    f.S2 = SideSecondBidNow();
    f.TOO = SideTwoOverOne();
}

void RouteAfterMinorAnswer(KeycardFrame& f)
{
    if (TryUntilOneFires(f, kLongSuitRules)) return;
    const i32 total = SideKeyCards(f);
    if (total == 5) {
        TryUntilOneFires(f, kAllFiveKeyCards);
    } else if (total == 4) {
        KeycardOneMissingRules(f);
    } else {
        KeycardByPartnerKeyCardsRules(f);
    }
}

void KeycardDecide(KeycardFrame& f)
{
    f.PassNow = false;
    ReadWorkingValues(f);
    if (IsConvOn("GerberF")) {
        KeycardGerberRules(f);
        return;
    }
    if (f.L.Strain == 't' || LastIsSixClubs(f)) {
        TryUntilOneFires(f, kAfterNotrumpOrSixClubs);
        return;
    }
    if (f.L.Strain == 'h' || f.L.Strain == 's') {
        if (!KeycardMajorAnswerFirstRules(f)) KeycardMajorAnswerSecondRules(f);
        return;
    }
    RouteAfterMinorAnswer(f);
}

} // namespace

} // namespace kestrix::keycard

namespace kestrix {

void KeycardSlamDecider(bool& done, bool& passNow, WideChar& strain)
{
    keycard::KeycardFrame f{done, passNow, strain};
    keycard::KeycardDecide(f);
}

} // namespace kestrix
