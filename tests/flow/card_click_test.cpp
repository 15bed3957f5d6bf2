// The user's card from the bottom hand by clicks on the painted cards: the
// Highlight Card selection, following suit, the revoke into the penalty
// pile and the penalty card played from it; and the last-trick display.
#include <gtest/gtest.h>

#include <string>

#include "core/picked_card.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/flow_flags.h"
#include "flow/penalty_pile.h"
#include "play/predicates/played_cards.h"
#include "flow/start_play.h"
#include "flow/top_card_click.h"
#include "flow/user_card_turn.h"
#include "platform/headless/headless_platform.h"
#include "flow/game_loop.h"
#include "flow/play_wait.h"
#include "core/prefs.h"
#include "tests/support/play_hands.h"
#include "flow/card_click.h"
#include "ui/last_trick_view.h"
#include "ui/play_drawing.h"
#include "ui/play_prompts.h"
#include "ui/play_warnings.h"
#include "ui/user_call_state.h"

using namespace kestrix;

namespace {

void SetHand(i32 seat, const std::string& text) { test::SetHeldHand(seat, text); }

// South declares four spades; West has led; South's hand lies at the
// bottom, ready for its card at `pos`.
HeadlessPlatform& SouthToPlay(const std::string& south, TCardRec led, i32 pos = 2)
{
    HeadlessPlatform& hp = UseHeadlessPlatform(1, 1024, 768);
    Auction.Contract = TCallRec{'4', 's', 'S'};
    Auction.DeclarerSeat = 3;
    DealState.TrumpSuit = 1;
    SuitContract = true;
    DummyLetter = 'N';
    SetHand(3, south);
    SetBidSeatS();
    CurSeat = 3;
    CreatePlayRegions();
    DrawHandCards(Plat().BackBuffer());
    CurrentTrick = {};
    if (pos > 1) {
        CurrentTrick[1] = led;
        LeadCard = WinningCard = led;
    }
    TrickPos = pos;
    TurnMode = 2;
    HumanCdPlayed = DeclCardPlayedF = false;
    return hp;
}

// A click in the middle of the uncovered strip of a card.
void Click(i32 suit, i32 slot)
{
    const TCardRec& c = Hands[3][suit][slot];
    TakeBottomCardClick(c.Left + 10, c.Top + 50);
}

const TCardRec kHeartLed{10, 2, true, 0, 0, 0, 0, 0, 4};  // West's jack of hearts

} // namespace

TEST(CardClick, HighlightRaisesTheFirstClickAndPlaysTheSecond)
{
    SouthToPlay("AKQ2.K43.Q432.52", kHeartLed);
    Prefs.ClickedCdF = 1;
    Click(2, 1);  // the king of hearts
    EXPECT_EQ(PickedCd.Rank, 12);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    const int raisedTop = Hands[3][2][1].Top;
    EXPECT_EQ(raisedTop, Hands[3][2][2].Top - 8);
    // Another card moves the highlight; a second click on it plays it.
    Click(2, 3);
    EXPECT_EQ(PickedCd.Rank, 2);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    Click(2, 3);
    EXPECT_EQ(CurrentTrick[2].Rank, 2);
    EXPECT_EQ(CurrentTrick[2].Suit, 2);
    EXPECT_EQ(CurrentTrick[2].Seat, 3);
    EXPECT_TRUE(HumanCdPlayed);
    EXPECT_EQ(TurnMode, 0);
    EXPECT_EQ(PickedCd.Rank, 0);
    EXPECT_EQ(Hands[3][2][3].Rank, 0);  // the hand closed up
}

TEST(CardClick, WrongSuitIsRefusedWithTheProperSuitMessageWhenRevokesAreDisabled)
{
    HeadlessPlatform& hp = SouthToPlay("AKQ2.K43.Q432.52", kHeartLed);
    Prefs.ClickedCdF = 0;
    Prefs.DisableRevkF = 1;
    Click(1, 1);  // the ace of spades on a heart lead
    ASSERT_EQ(hp.CountShown("message"), 1);
    EXPECT_EQ(hp.shown.back().Text, kProperSuitMessage);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    EXPECT_EQ(Hands[3][1][1].Rank, 13);
    EXPECT_EQ(PenaltyCard.Rank, 0);
    EXPECT_FALSE(HumanCdPlayed);
}

TEST(CardClick, RevokeGoesToThePenaltyPileWhichMustBePlayedWhenVoid)
{
    HeadlessPlatform& hp = SouthToPlay("AKQ2.K43.Q432.52", kHeartLed);
    Prefs.ClickedCdF = 0;
    Click(4, 1);  // the five of diamonds on a heart lead
    ASSERT_EQ(hp.CountShown("choice", "RevokeWarning"), 1);
    EXPECT_NE(hp.shown.back().Text.find("led (Hearts)."), std::string::npos);
    EXPECT_EQ(PenaltyCard.Rank, 4);
    EXPECT_EQ(PenaltyCard.Suit, 4);
    EXPECT_EQ(PenaltyCard.Seat, 3);
    EXPECT_EQ(Hands[3][4][1].Rank, 1);  // the five left the hand
    EXPECT_TRUE(RevokeHandledF);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    // A further wrong-suit click only beeps.
    const int beeps = hp.beeps;
    Click(1, 1);
    EXPECT_EQ(hp.beeps, beeps + 1);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    // Following suit is still allowed.
    Click(2, 1);
    EXPECT_EQ(CurrentTrick[2].Rank, 12);

    // Next trick, void in the suit led: the hand's cards bring the penalty
    // warning, the pile's card is played.
    SetHand(3, "AKQ2..Q432.2");
    CurSeat = 3;
    DrawHandCards(Plat().BackBuffer());
    CurrentTrick = {};
    CurrentTrick[1] = kHeartLed;
    TrickPos = 2;
    TurnMode = 2;
    HumanCdPlayed = false;
    RevokeHandledF = false;
    Click(1, 1);
    EXPECT_EQ(hp.CountShown("choice", "PenaltyPileWarning"), 1);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    TakeBottomCardClick(180, 50);  // inside the pile's card
    EXPECT_EQ(CurrentTrick[2].Rank, 4);
    EXPECT_EQ(CurrentTrick[2].Suit, 4);
    EXPECT_EQ(CurrentTrick[2].Seat, 3);
    EXPECT_EQ(PenaltyCard.Rank, 0);
    EXPECT_TRUE(HumanCdPlayed);
}

// South defends and leads with a penalty card owed, while BidSeat has been
// moved off South (the score sheet's painting leaves it on the side that
// scored last): a click on the pile, or the Hint command, still leads the
// pile's card for South.
TEST(CardClick, ThePenaltyCardIsLedForTheSeatToPlayWhateverBidSeatSays)
{
    struct Case {
        const char* Name;
        i32 MovedTo;
        bool ByHint;
    };
    const Case cases[] = {
        {"click, BidSeat at North", 1, false},
        {"click, BidSeat at East", 2, false},
        {"hint, BidSeat at North", 1, true},
        {"hint, BidSeat at East", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthToPlay("AKQ2.K43.Q432.52", kHeartLed);
        Prefs.ClickedCdF = 0;
        Prefs.DisableRevkF = 0;
        PenaltyCard = {};
        Click(4, 1);  // the five of diamonds on a heart lead: to the pile
        ASSERT_EQ(PenaltyCard.Seat, 3);
        // The next trick: East declares, South is on lead.
        Auction.DeclarerSeat = 2;
        DummyLetter = 'W';
        CurrentTrick = {};
        TrickPos = 1;
        TurnMode = 2;
        HumanCdPlayed = false;
        RevokeHandledF = false;
        BidSeat = c.MovedTo;
        if (c.ByHint) EXPECT_TRUE(PlayHintCard());
        else TakeBottomCardClick(180, 50);  // inside the pile's card
        EXPECT_EQ(CurrentTrick[1].Rank, 4);
        EXPECT_EQ(CurrentTrick[1].Suit, 4);
        EXPECT_EQ(CurrentTrick[1].Seat, 3);
        EXPECT_EQ(PenaltyCard.Rank, 0);
        EXPECT_TRUE(HumanCdPlayed);
    }
}

TEST(CardClick, SecondRevokeWhileThePileIsFullRaisesTheDoubleRevoke)
{
    SouthToPlay("AKQ2.K43.Q432.52", kHeartLed);
    Prefs.ClickedCdF = 0;
    PenaltyCard = TCardRec{3, 3, true, 0, 0, 0, 0, 0, 3};
    Click(4, 1);
    EXPECT_TRUE(DoubleRevokeF);
    EXPECT_EQ(Hands[3][4][1].Rank, 4);  // the card stays in the hand
    EXPECT_EQ(PenaltyCard.Rank, 3);
}

TEST(CardClick, ClickOnNoCardOrOnTheOtherHandPlaysNothing)
{
    HeadlessPlatform& hp = SouthToPlay("AKQ2.K43.Q432.52", kHeartLed);
    Prefs.ClickedCdF = 0;
    TakeBottomCardClick(5, 5);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    // Through the wait loop's picker: a click on the top hand beeps.
    InputEvent up;
    up.Type = InputEvent::Kind::ButtonUp;
    up.X = 400, up.Y = 100;
    bool done = false;
    const int beeps = hp.beeps;
    Prefs.FastPlayF = 0;
    PickCardAtCursor(up, done);
    EXPECT_EQ(hp.beeps, beeps + 1);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
}

TEST(PlayWait, QueuedClicksPlayTheUsersCardThroughTheWaitLoop)
{
    HeadlessPlatform& hp = SouthToPlay("AKQ2.K43.Q432.52", kHeartLed);
    Prefs.ClickedCdF = 1;
    const TCardRec& k = Hands[3][2][1];
    hp.QueueClick(k.Left + 10, k.Top + 50);
    hp.QueueClick(k.Left + 10, k.Top + 50 - 8);  // the raised card
    hp.QueueClick(k.Left + 10, k.Top + 50);      // left for the next wait
    MyEventLoop();
    EXPECT_EQ(CurrentTrick[2].Rank, 12);
    EXPECT_TRUE(HumanCdPlayed);
    EXPECT_TRUE(WaitTookInput);
    EXPECT_TRUE(hp.InputWaiting());
}

TEST(LastTrickView, ShowsOnlyThePresentCardsAndRestoresTheTrickCursor)
{
    for (int h : {600, 768, 1024}) {
        HeadlessPlatform& hp = UseHeadlessPlatform(1, h * 4 / 3, h);
        LastTrick = {};
        LastTrick[1] = TCardRec{13, 1, false, 0, 0, 0, 0, 0, 4};
        LastTrick[2] = TCardRec{12, 4, false, 0, 0, 0, 0, 0, 1};
        TrickPos = 3;
        ShowLastTrick();
        EXPECT_EQ(TrickPos, 3);
        EXPECT_TRUE(IgnoreNextInput);
        EXPECT_EQ(InputErrCount, 2);
        EXPECT_FALSE(LastTrick[1].DrawnF);
        EXPECT_FALSE(LastTrick[2].DrawnF);
        // No fourth card: no continue prompt.
        const auto& texts = dynamic_cast<RecordingCanvas&>(hp.WindowCanvas()).texts;
        for (const auto& t : texts) EXPECT_NE(t, "Press the Left MOUSE Button to Continue.");
        // The two cards lie in their places, 44 (small) or 80 pixels apart.
        EXPECT_EQ(LastTrick[2].Left - LastTrick[1].Left, h < 768 ? 44 : 80);
        IgnoreNextInput = false;
    }
}

TEST(PlayWarnings, RevokeTextNamesTheSuitLed)
{
    EXPECT_NE(RevokeWarnText(4).find("been led (Diamonds).  Partner"), std::string::npos);
    EXPECT_NE(RevokeWarnText(0).find("been led ().  Partner"), std::string::npos);
    EXPECT_EQ(RevokeWarnText(1).rfind("   A Revoke has occurred!", 0), 0u);
}

TEST(PlayPrompts, HandViewLettersMarkTheDealerOrTheDeclarerOfTheirSide)
{
    HeadlessPlatform& hp = UseHeadlessPlatform(1, 1024, 768);
    auto& texts = dynamic_cast<RecordingCanvas&>(hp.WindowCanvas()).texts;
    Auction.Dealer = 2;
    DrawHandViewSeatLabels(3);
    EXPECT_TRUE(texts.empty());
    DrawHandViewSeatLabels(1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0] + texts[1], "NS");  // East dealt: no letter of North-South marked
    texts.clear();
    DrawHandViewSeatLabels(2);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0] + texts[1], "WE");  // the marked East is drawn last
    texts.clear();
    ShowNSHandF = true;
    Auction.DeclarerSeat = 3;
    DrawHandViewSeatLabels(1);
    EXPECT_EQ(texts[0] + texts[1], "NS");
    texts.clear();
    DrawContinuePrompt(true);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Press the Left MOUSE Button to Continue.");
}

TEST(CardClick, DummyCardByClicksAndItsWrongSuitRefused)
{
    // South declares; North's dummy lies at the top and is to play second.
    HeadlessPlatform& hp = UseHeadlessPlatform(1, 800, 600);
    Auction.Contract = TCallRec{'4', 's', 'S'};
    Auction.DeclarerSeat = 3;
    DealState.TrumpSuit = 1;
    SuitContract = true;
    DummyLetter = 'N';
    SetHand(1, "AKQ2.K43.Q432.52");
    SetBidSeatN();
    CurSeat = 1;
    CreatePlayRegions();
    RedrawDummyHand(1);
    CurrentTrick = {};
    CurrentTrick[1] = kHeartLed;
    LeadCard = WinningCard = kHeartLed;
    TrickPos = 2;
    TurnMode = 1;
    Prefs.ClickedCdF = 1;
    // Each column's cards show a strip at their top; the last one is whole.
    auto click = [](i32 suit, i32 slot) {
        const TCardRec& c = Hands[1][suit][slot];
        TakeTopCardClick(c.Left + 12, c.Top + 10);
    };
    click(1, 1);  // the ace of spades: raised only
    EXPECT_EQ(PickedCd.Rank, 13);
    EXPECT_EQ(Hands[1][1][1].Left, Hands[1][1][2].Left - 4);
    click(1, 1);  // played: refused, the dummy must follow suit
    EXPECT_EQ(hp.CountShown("message"), 1);
    EXPECT_EQ(CurrentTrick[2].Rank, 0);
    EXPECT_EQ(PenaltyCard.Rank, 0);
    click(2, 3);
    click(2, 3);
    EXPECT_EQ(CurrentTrick[2].Rank, 2);
    EXPECT_EQ(CurrentTrick[2].Seat, 1);
    EXPECT_TRUE(HumanCdPlayed);
    EXPECT_EQ(Hands[1][2][3].Rank, 0);
}
