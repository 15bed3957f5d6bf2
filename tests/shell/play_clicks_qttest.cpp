// Whole deals played in the window by clicks on the painted cards, as a
// user plays them: South declaring (the dummy's cards too), North declaring
// (the table turned, South as dummy at the top) and East-West declaring
// (South defending). Each deal is first played by the headless driver,
// South calling as the Hint command would and its cards played through the
// same click handlers the window uses; the window then gets the same deal
// and the test clicks the same cards, so both plays must give the same
// tricks. A card that does not follow suit is refused with its
// message, the result window appears and the score sheet holds the deal.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "tests/support/qt_app.h"
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/evaluation.h"
#include "core/picked_card.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/card_click.h"
#include "flow/top_card_click.h"
#include "flow/user_card_turn.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "flow/penalty_pile.h"
#include "flow/start_play.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/qt_platform.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "shell/qt/main_window.h"
#include "shell/qt/score_window.h"
#include "tests/support/decks.h"
#include "ui/last_trick_view.h"
#include "ui/play_hand.h"
#include "ui/play_penalty.h"
#include "play/predicates/played_cards.h"
#include "tests/support/play_checks.h"
#include "tests/support/desktop_run.h"
#include "ui/user_call_state.h"
#include "ui/table_layout.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::test::LoadDeck;
using kestrix::test::MakeDeck;

namespace {

// A preferences file with the options the clicks rely on: Disable Revoke
// (a wrong card is refused, not put in the penalty pile), no warning
// flashes and no card-back slide, to keep the run short.
void UsePrefs(const std::string& name, bool animation)
{
    auto p = std::filesystem::path(ScreenshotDir()) / (name + ".ini");
    std::ofstream f(p);
    f << "[prefs]\nDisableRevkF=1\nWarningF=0\nAnimationF=" << (animation ? 1 : 0) << "\n";
    f.close();
    qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
}

struct HintPlay {
    std::vector<TCardRec> Deck;
    i32 Declarer = 0;
    TCallRec Contract;
    std::vector<TCardRec> Play;  // 52 cards, trick by trick in order of play
    Arr<Arr<TCardRec, 1, 13>, 1, 4> Dealt;
};

// The user's card in the headless run: the highest card of the suit led
// when the seat can follow, else the highest card of its longest suit on
// the lead or the lowest of it when void, played by a click on it through
// the handler of the hand it lies in. A card the Hint routines chose would
// leave their plans in the play memory, which a click does not (and the
// opponents' rules read them), so the clicked deal could not repeat it.
int ReferenceMisplays = 0;  // clicks that put another card than the one aimed at in the trick

void ClickReferenceCard()
{
    if (QuitAuctionF || QuitDealF) return;
    ReseatUserTurn();  // as the wait loop does before it takes a click
    const i32 seat = UserSeatToPlay();
    if (seat == 0) return;
    const i32 led = TrickPos >= 2 && CurrentTrick[1].Rank != 0 ? CurrentTrick[1].Suit : 0;
    i32 suit = 0, slot = 1;
    if (led != 0 && Hands[seat][led][1].Rank != 0) {
        suit = led;
    } else {
        i32 best = 0;
        for (i32 s = 1; s <= 4; ++s) {
            i32 n = 0;
            while (n < 13 && Hands[seat][s][n + 1].Rank != 0) ++n;
            if (n > best) best = n, suit = s;
        }
        if (suit == 0) return;
        if (led != 0) slot = best;
    }
    const TCardRec c = Hands[seat][suit][slot];
    const i32 pos = TrickPos;
    if (Prefs.ClickedCdF) PickedCd = {c.Rank, c.Suit};  // raised by a first click
    const bool top = TurnMode == 1;
    const int band = static_cast<int>(LayoutBand());
    static const int rowStep[3] = {20, 30, 40}, colStep[3] = {20, 23, 41};
    if (top) TakeTopCardClick(c.Left + 4 + 8, c.Top + colStep[band] / 2);
    else TakeBottomCardClick(c.Left + 4 + rowStep[band] / 2, c.Top + (c.Bottom - c.Top) / 2);
    if (CurrentTrick[pos].Rank != c.Rank || CurrentTrick[pos].Suit != c.Suit) ++ReferenceMisplays;
}

// The deal played by the headless driver, South dealing, the user's calls
// by the Hint routines and the cards by clicks.
bool PlayByHints(const std::vector<TCardRec>& deck, HintPlay& out)
{
    UseHeadlessPlatform(1, 1024, 768);
    AutoOptions opts;
    PrepareAutoRun(opts);
    if (auto* hp = dynamic_cast<HeadlessPlatform*>(&Plat()))
        hp->SetWaitHook([](WaitKind kind) {
            if (kind == WaitKind::Card) ClickReferenceCard();
            else AutoWaitHook(kind);
        });
    Prefs.DisableRevkF = 1;
    Prefs.WarningF = 0;
    Prefs.AnimationF = 0;
    LoadDeck(deck);
    SameDealerF = true;  // deal this deck as it stands
    DealRecord rec = RunOneDeal(1);
    if (rec.Play.size() != 52) return false;
    out.Deck = deck;
    out.Declarer = rec.DeclarerSeat;
    out.Contract = DealState.FinalContract;
    out.Play = rec.Play;
    out.Dealt = DealtHands;
    return true;
}

// A deck whose hinted play has the wanted declarer (0: either defender).
HintPlay FindDeal(const std::vector<i32>& declarers)
{
    for (unsigned seed = 1; seed < 400; ++seed) {
        HintPlay h;
        if (!PlayByHints(MakeDeck(seed), h)) continue;
        if (std::find(declarers.begin(), declarers.end(), h.Declarer) != declarers.end()) return h;
    }
    return {};
}

bool SameCards(const Arr<Arr<TCardRec, 1, 13>, 1, 4>& a, const Arr<Arr<TCardRec, 1, 13>, 1, 4>& b)
{
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 k = 1; k <= 13; ++k)
            if (a[seat][k].Rank != b[seat][k].Rank || a[seat][k].Suit != b[seat][k].Suit) return false;
    return true;
}

int TricksDone()
{
    int n = 0;
    for (i32 t = 1; t <= 13; ++t)
        if (AllTricks.Winner[t] != 0) ++n;
    return n;
}

struct ClickRun {
    int Phase = 0;  // 0 first deal, 1 our deal, 2 result shown, 3 over
    int Refusals = 0;
    bool RefuseTried = false;
    int RefuseMessagesBefore = 0;
    int Hooks = 0;
    std::string Failure;
    QImage TrickOne, MidPlay, ScoreSheet, LastTrickShot, AfterLastTrick;
    bool ShowLastTrick = false;
    int LastTrickStage = 0;  // 1 shown, 2 the next click has repainted the table
    std::vector<TCardRec> Played;  // the user's cards in order
    i32 DeclarerSeen = 0;
    bool DealMatched = false;
};

int CountMessages(QtPlatform& plat, const std::string& text)
{
    int n = 0;
    for (const auto& d : plat.dialogsSeen)
        if (d.Text == text) ++n;
    return n;
}

// Pushes a click on the uncovered part of Hands[seat][suit][slot].
void ClickCard(QtPlatform& plat, i32 seat, i32 suit, i32 slot, bool top)
{
    const TCardRec& c = Hands[seat][suit][slot];
    const int band = static_cast<int>(LayoutBand());
    static const int rowStep[3] = {20, 30, 40}, colStep[3] = {20, 23, 41};
    int x, y;
    if (top) {
        x = c.Left + 4 + 8;
        y = c.Top + colStep[band] / 2;
    } else {
        x = c.Left + 4 + rowStep[band] / 2;
        y = c.Top + (c.Bottom - c.Top) / 2;
    }
    InputEvent down;
    down.Type = InputEvent::Kind::ButtonDown;
    down.X = x, down.Y = y;
    InputEvent up = down;
    up.Type = InputEvent::Kind::ButtonUp;
    plat.PushInput(down);
    plat.PushInput(up);
}

i32 SlotOf(i32 seat, i32 suit, i32 rank)
{
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[seat][suit][k].Rank == rank) return k;
    return 0;
}

// A card of another suit than the one led while the seat can follow, or 0.
bool WrongSuitCard(i32 seat, i32& suit, i32& slot)
{
    const i32 led = CurrentTrick[1].Suit;
    if (TrickPos < 2 || CurrentTrick[1].Rank == 0 || Hands[seat][led][1].Rank == 0) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != led && Hands[seat][s][1].Rank != 0) {
            suit = s, slot = 1;
            return true;
        }
    return false;
}

void RunClicks(int w, int h, const std::string& name, const HintPlay& hint, ClickRun& run, bool animation)
{
    test::TestApp();
    UsePrefs(name, animation);
    ExitProgramF = QuitAuctionF = QuitDealF = false;
    MainWindow win(w, h, TestDataFolder());
    QtPlatform& plat = win.Platform();
    plat.SetDialogHook([&](const QtPlatform::DialogSeen& d) {
        if (d.Id == "HandResult" && run.Phase == 1) {
            run.Phase = 2;
            run.ScoreSheet = plat.Back().Image().copy();
        }
        return 0;
    });
    const std::string properSuit = kProperSuitMessage;
    plat.SetWaitHook([&](WaitKind kind) {
        if (run.Phase == 3 || plat.InputWaiting()) return;
        if (++run.Hooks > 20000) {
            run.Failure = "the deal never ended: wait " + std::to_string(static_cast<int>(kind)) + ", turn mode " +
                          std::to_string(TurnMode) + ", seat " + std::to_string(BidSeat) + ", trick " +
                          std::to_string(TricksDone() + 1) + ", position " + std::to_string(TrickPos) +
                          ", declarer " + std::to_string(Auction.DeclarerSeat);
            run.Phase = 3;
            EndRun();
            return;
        }
        if (run.Phase == 0) {
            // New Hand, then this deck dealt again by South.
            if (kind != WaitKind::Call) return;
            kestrix::test::RedealBySouth(hint.Deck);
            run.Phase = 1;
            return;
        }
        if (run.Phase == 2) {
            run.Phase = 3;
            EndRun();
            return;
        }
        if (kind == WaitKind::Call) {
            if (HumanCallDoneF || QuitAuctionF || QuitDealF) return;
            // South calls as the Hint command has it, as in the driver.
            SetBidSeatS();
            LoadHandBySuit();
            RoundDispatchNS();
            HumanCallDoneF = true;
            return;
        }
        if (kind == WaitKind::Continue) {
            InputEvent enter;
            enter.Key = vk::Return;
            plat.PushInput(enter);
            return;
        }
        // The user's card: the one the Hint routines played at this point.
        if (!run.DealMatched) {
            run.DealMatched = true;
            run.DeclarerSeen = Auction.DeclarerSeat;
            if (!SameCards(DealtHands, hint.Dealt)) {
                run.Failure = "the window dealt another deal";
                run.Phase = 3;
                EndRun();
                return;
            }
        }
        const int t = TricksDone() + 1;
        if (t == 1 && run.TrickOne.isNull()) run.TrickOne = plat.Surface().Image().copy();
        if (t == 7 && run.MidPlay.isNull()) run.MidPlay = plat.Surface().Image().copy();
        if (run.LastTrickStage == 1 && !IgnoreNextInput) {
            run.LastTrickStage = 2;
            run.AfterLastTrick = plat.Surface().Image().copy();
        }
        if (t == 7 && run.ShowLastTrick && run.LastTrickStage == 0) {
            // The Last Trick command over the table; the next click only
            // takes it away.
            if (QAction* a = win.findChild<QAction*>("LastTrick3")) a->trigger();
            run.LastTrickShot = plat.Surface().Image().copy();
            run.LastTrickStage = 1;
        }
        const std::size_t at = static_cast<std::size_t>((t - 1) * 4 + (TrickPos - 1));
        if (at >= hint.Play.size()) {
            run.Failure = "a card was asked for after the last trick";
            run.Phase = 3;
            EndRun();
            return;
        }
        const TCardRec want = hint.Play[at];
        const i32 seat = BidSeat;
        const bool top = TurnMode == 1;
        if (want.Seat != seat) {
            run.Failure = "the user was asked for a card of another seat";
            run.Phase = 3;
            EndRun();
            return;
        }
        // Once per deal a card of the wrong suit first: it must be refused.
        i32 ws = 0, wk = 0;
        if (!run.RefuseTried && WrongSuitCard(seat, ws, wk)) {
            if (Prefs.ClickedCdF && !IsPickedCard(Hands[seat][ws][wk])) {
                ClickCard(plat, seat, ws, wk, top);  // raises it
                return;
            }
            run.RefuseTried = true;
            run.RefuseMessagesBefore = CountMessages(plat, properSuit);
            ClickCard(plat, seat, ws, wk, top);  // tries to play it
            return;
        }
        if (run.RefuseTried && run.Refusals == 0 && CountMessages(plat, properSuit) > run.RefuseMessagesBefore)
            run.Refusals = 1;
        const i32 slot = SlotOf(seat, want.Suit, want.Rank);
        if (slot == 0) {
            run.Failure = "the hinted card is not in the hand";
            run.Phase = 3;
            EndRun();
            return;
        }
        if (Prefs.ClickedCdF && !IsPickedCard(Hands[seat][want.Suit][slot])) {
            ClickCard(plat, seat, want.Suit, slot, top);  // raises it
            return;
        }
        run.Played.push_back(Hands[seat][want.Suit][slot]);
        ClickCard(plat, seat, want.Suit, slot, top);  // plays it
    });
    win.show();
    win.StartGameLoop();
}

// The deal's tricks as played in the window against the hinted play.
void ExpectSameTricks(const HintPlay& hint)
{
    for (i32 t = 1; t <= 13; ++t)
        for (i32 p = 1; p <= 4; ++p) {
            const TCardRec& a = AllTricks.Tricks[t][p];
            const TCardRec& b = hint.Play[static_cast<std::size_t>((t - 1) * 4 + (p - 1))];
            EXPECT_EQ(a.Rank, b.Rank) << "trick " << t << " card " << p;
            EXPECT_EQ(a.Suit, b.Suit) << "trick " << t << " card " << p;
            EXPECT_EQ(a.Seat, b.Seat) << "trick " << t << " card " << p;
        }
}

void CheckDeal(const std::vector<i32>& declarers, int w, int h, const std::string& name, bool animation = false)
{
    ReferenceMisplays = 0;
    const HintPlay hint = FindDeal(declarers);
    ASSERT_EQ(hint.Play.size(), 52u) << "no deck gives the wanted declarer";
    ASSERT_EQ(ReferenceMisplays, 0) << "a click in the headless run played another card";
    ClickRun run;
    run.ShowLastTrick = animation;
    RunClicks(w, h, name, hint, run, animation);
    ASSERT_TRUE(run.Failure.empty()) << run.Failure;
    ASSERT_GE(run.Phase, 2) << "the result window never appeared";
    EXPECT_EQ(run.DeclarerSeen, hint.Declarer);
    EXPECT_EQ(run.Refusals, 1) << "the wrong-suit card was not refused";
    EXPECT_FALSE(run.Played.empty());
    ExpectSameTricks(hint);
    // The score sheet holds the deal: an entry below or above the line.
    bool entry = AboveLineTotals[0] != 0 || AboveLineTotals[1] != 0;
    for (i32 row = 1; row <= 6; ++row)
        if (RowTotal(row) != 0) entry = true;
    EXPECT_TRUE(entry);
    ASSERT_FALSE(run.TrickOne.isNull());
    ASSERT_FALSE(run.MidPlay.isNull());
    ASSERT_FALSE(run.ScoreSheet.isNull());
    if (run.ShowLastTrick) {
        // The yellow panel lay over the table and the next click removed it.
        ASSERT_EQ(run.LastTrickStage, 2) << "the last trick was not shown or not taken away";
        const Rect panel = LastTrickPanel();
        EXPECT_EQ(run.LastTrickShot.pixel(panel.Left + 3, panel.Top + 3) & 0xFFFFFF, 0xFFFF00u);
        EXPECT_NE(run.AfterLastTrick.pixel(panel.Left + 3, panel.Top + 3) & 0xFFFFFF, 0xFFFF00u);
        run.LastTrickShot.save(QString::fromStdString(ScreenshotDir() + "/play_" + name + "_last_trick.png"));
    }
    run.TrickOne.save(QString::fromStdString(ScreenshotDir() + "/play_" + name + "_trick1.png"));
    run.MidPlay.save(QString::fromStdString(ScreenshotDir() + "/play_" + name + "_midplay.png"));
    run.ScoreSheet.save(QString::fromStdString(ScreenshotDir() + "/play_" + name + "_score.png"));
}

} // namespace

namespace {

// ---- A revoke on defence and the penalty card led ----

// A trick of the hinted play that South follows (not on lead) and wins with
// its card while it also holds a card of another suit: a revoke there puts
// that card in the penalty pile and leaves South on lead to the next trick
// with the penalty card still owed.
struct RevokeSpot {
    int Trick = 0;
    i32 OtherSuit = 0;
};

bool FindRevokeSpot(const HintPlay& h, RevokeSpot& spot)
{
    const i32 trump = std::max<i32>(0, LetterToSuit(h.Contract.Strain));
    std::vector<TCardRec> held;
    for (i32 k = 1; k <= 13; ++k) held.push_back(h.Dealt[3][k]);
    // Up to trick 10: after the penalty card is led at the next trick, the
    // user has a turn left (the last trick plays itself) for the check of
    // that lead.
    for (int t = 1; t <= 10; ++t) {
        Arr<TCardRec, 1, 4> trick;
        for (i32 p = 1; p <= 4; ++p) trick[p] = h.Play[static_cast<std::size_t>((t - 1) * 4 + (p - 1))];
        i32 southPos = 0;
        for (i32 p = 1; p <= 4; ++p)
            if (trick[p].Seat == 3) southPos = p;
        // South follows suit there: a trick it wins by ruffing leaves no
        // revoke to make.
        if (southPos > 1 && trick[southPos].Suit == trick[1].Suit && test::WinnerOfTrick(trick, trump) == 3)
            for (const TCardRec& c : held)
                if (c.Suit != trick[1].Suit) {
                    spot.Trick = t;
                    spot.OtherSuit = c.Suit;
                    return true;
                }
        const TCardRec& played = trick[southPos];
        held.erase(std::remove_if(held.begin(), held.end(),
                                  [&](const TCardRec& c) { return c.Suit == played.Suit && c.Rank == played.Rank; }),
                   held.end());
    }
    return false;
}

// The middle of the penalty pile's card, where the user clicks it.
void ClickPenaltyCard(QtPlatform& plat)
{
    const Rect r = PenaltyCardOutline();
    InputEvent down;
    down.Type = InputEvent::Kind::ButtonDown;
    down.X = (r.Left + r.Right) / 2, down.Y = (r.Top + r.Bottom) / 2;
    InputEvent up = down;
    up.Type = InputEvent::Kind::ButtonUp;
    plat.PushInput(down);
    plat.PushInput(up);
}

// A revoke by South on defence, South winning the trick and then leading
// the penalty card by a click; the rest of the deal by the Hint command.
// With `scoreOnLead` the score window is opened (and painted) while South
// is to lead: its painting moves BidSeat to the side that scored last.
void CheckPenaltyCardLead(bool scoreOnLead, const char* shot)
{
    HintPlay hint;
    RevokeSpot spot;
    for (unsigned seed = 1; seed < 400 && spot.Trick == 0; ++seed) {
        HintPlay h;
        if (!PlayByHints(MakeDeck(seed), h) || (h.Declarer != 2 && h.Declarer != 4)) continue;
        if (FindRevokeSpot(h, spot)) hint = h;
    }
    ASSERT_NE(spot.Trick, 0) << "no deck lets South win a trick it could revoke in";

    test::TestApp();
    {
        // One preferences file per test: the two penalty-card tests run side
        // by side, and one truncating a shared file as the other read it
        // left that one with the default (revokes refused).
        auto p = std::filesystem::path(ScreenshotDir()) / (std::string(shot) + ".ini");
        std::ofstream f(p);
        f << "[prefs]\nDisableRevkF=0\nClickedCdF=0\nWarningF=0\nAnimationF=0\n";
        f.close();
        qputenv("KESTRIX_PREFS", QByteArray::fromStdString(p.string()));
    }
    ExitProgramF = QuitAuctionF = QuitDealF = false;
    MainWindow win(1024, 768, TestDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* hintItem = win.findChild<QAction*>("Hint6");
    ASSERT_NE(hintItem, nullptr);
    int phase = 0, stage = 0, hooks = 0;
    std::string failure;
    TCardRec penalty;
    QImage onLead;
    bool ultimatum = false;
    plat.SetDialogHook([&](const QtPlatform::DialogSeen& d) {
        if (d.Kind == "ultimatum") ultimatum = true;
        if (d.Id == "HandResult" && phase == 1) phase = 2;
        return 0;
    });
    auto fail = [&](const std::string& why) {
        if (failure.empty()) failure = why;
        phase = 3;
        EndRun();
    };
    plat.SetWaitHook([&](WaitKind kind) {
        if (phase == 3 || plat.InputWaiting()) return;
        if (++hooks > 20000) return fail("the deal never ended at stage " + std::to_string(stage));
        if (phase == 0) {
            if (kind != WaitKind::Call) return;
            kestrix::test::RedealBySouth(hint.Deck);
            phase = 1;
            return;
        }
        if (phase == 2) {
            phase = 3;
            EndRun();
            return;
        }
        if (kind == WaitKind::Call) {
            if (HumanCallDoneF || QuitAuctionF || QuitDealF) return;
            SetBidSeatS();
            LoadHandBySuit();
            RoundDispatchNS();
            HumanCallDoneF = true;
            return;
        }
        if (kind == WaitKind::Continue) {
            InputEvent enter;
            enter.Key = vk::Return;
            plat.PushInput(enter);
            return;
        }
        const int t = TricksDone() + 1;
        const i32 seat = BidSeat;
        if (stage == 0 && t == spot.Trick && seat == 3) {
            // The revoke: a card of another suit while South can follow.
            ClickCard(plat, 3, spot.OtherSuit, 1, false);
            stage = 1;
            return;
        }
        if (stage == 1) {
            if (PenaltyCard.Rank == 0 || PenaltyCard.Seat != 3) return fail("the revoked card is not in the penalty pile");
            penalty = PenaltyCard;
            stage = 2;
        }
        if (stage <= 2) {
            // The hinted card, South's winning one in the revoke trick.
            const std::size_t at = static_cast<std::size_t>((t - 1) * 4 + (TrickPos - 1));
            const TCardRec want = hint.Play[at];
            if (want.Seat != seat) return fail("the user was asked for a card of another seat");
            const i32 slot = SlotOf(seat, want.Suit, want.Rank);
            if (slot == 0) return fail("the hinted card is not in the hand");
            ClickCard(plat, seat, want.Suit, slot, TurnMode == 1);
            if (stage == 2) stage = 3;
            return;
        }
        if (stage == 3) {
            // South won the trick and leads with the penalty card owed.
            if (seat != 3 || TrickPos != 1 || t != spot.Trick + 1)
                return fail("South is not on lead after winning the revoke trick");
            // The turn's seat and the seat whose cards the clicks reach agree.
            if (CurSeat != 3) return fail("South's lead turn has another seat's cards in play");
            onLead = plat.Surface().Image().copy();
            if (scoreOnLead) {
                // North-South scored the deal before; Ctrl+T now, the
                // window painted at once.
                ScoreSide = 1;
                QAction* score = win.findChild<QAction*>("CurrentScore6");
                if (score == nullptr) return fail("no Current Score item");
                score->trigger();
                if (ScoreWindow() == nullptr) return fail("Current Score showed no window");
                ScoreWindow()->grab();
            }
            ClickPenaltyCard(plat);
            stage = 4;
            return;
        }
        if (stage == 4) {
            const TCardRec& led = AllTricks.Winner[spot.Trick + 1] != 0 ? AllTricks.Tricks[spot.Trick + 1][1]
                                                                           : CurrentTrick[1];
            if (led.Rank != penalty.Rank || led.Suit != penalty.Suit || led.Seat != 3)
                return fail("a click on the penalty card did not lead it");
            stage = 5;
        }
        // The rest of the deal by the Hint command.
        hintItem->trigger();
    });
    win.show();
    win.StartGameLoop();
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_FALSE(ultimatum) << "the deal ended in a logic error";
    EXPECT_GE(stage, 5);
    EXPECT_GE(phase, 2) << "the result window never appeared";
    ASSERT_FALSE(onLead.isNull());
    onLead.save(QString::fromStdString(ScreenshotDir() + "/" + shot));
}

} // namespace

TEST(PlayByClicks, SouthLeadsThePenaltyCardAfterARevokeOnDefence)
{
    CheckPenaltyCardLead(false, "play_penalty_card_lead_1024x768.png");
}

// The score window painted during South's turn left BidSeat at North: the
// click on the penalty card did nothing and the Hint command played a card
// of North's.
TEST(PlayByClicks, ThePenaltyCardIsLedWithTheScoreWindowOpen)
{
    CheckPenaltyCardLead(true, "play_penalty_card_score_open_1024x768.png");
}

TEST(PlayByClicks, SouthDeclaresAndPlaysTheDummyToo) { CheckDeal({3}, 1024, 768, "south_declares_1024x768", true); }

TEST(PlayByClicks, NorthDeclaresWithTheTableTurned) { CheckDeal({1}, 1280, 1024, "north_declares_1280x1024"); }

TEST(PlayByClicks, SouthDefendsAgainstEastWest) { CheckDeal({2, 4}, 800, 600, "east_west_declare_800x600"); }
