#include "flow/trick_loop.h"
#include "flow/card_commit.h"
#include "ui/back_buffer.h"
#include "ui/trick_review.h"

#include <cstdlib>

#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/seats.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/opening_lead_turn.h"
#include "flow/play_wait.h"
#include "flow/resets.h"
#include "flow/undo.h"
#include "flow/user_card_turn.h"
#include "platform/platform.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "ui/play_drawing.h"
#include "ui/play_markers.h"
#include "ui/prompts.h"

namespace kestrix {

long MissingCardErrors = 0;

// ---- Seats ----

void SetBidSeatBySeat(i32 seat)
{
    switch (seat) {
    case 1: SetBidSeatN(); break;
    case 2: SetBidSeatE(); break;
    case 3: SetBidSeatS(); break;
    case 4: SetBidSeatW(); break;
    default: break;
    }
}

void PrepareSeatTurn(i32 seat)
{
    if (seat < 1 || seat > 4) return;
    SetBidSeatBySeat(seat);
    LoadHandBySuit();
    CountSuitLengths();
    CurSeat = seat;
    CountBidSeatSuits();
    MarkSeatToPlay();
}

void PrepareEastTurn() { PrepareSeatTurn(2); }
void PrepareWestTurn() { PrepareSeatTurn(4); }
void PrepareNorthTurn() { PrepareSeatTurn(1); }

void CountCardPlayed(i32 seat)
{
    if (IsSeat(seat)) ++CardsPlayedBy(seat);
}

static bool PlayWaitEnded()
{
    if (QuitDealF || QuitAuctionF || HintF || RestartPlay || QuitPendingF || Plat().Closing()) return true;
    InputEvent ev;
    while (Plat().TakeInput(ev)) {
        if (ev.Type == InputEvent::Kind::ButtonUp) return true;
        if (ev.Type == InputEvent::Kind::KeyUp && ev.Key == vk::Return) return true;
    }
    return false;
}

void PlayWait(bool always)
{
    RepaintFromBackBuffer();
    if (!always && Prefs.FastPlayF) return;
    if (QuitDealF || QuitAuctionF) return;
    // The pause asks for a click or Enter as the play wait does: the prompt
    // to select a card, left by the user's last card, goes.
    ShowPlayWaitPrompt(BidSeatIsDefender());
    Plat().WaitLoop(WaitKind::Continue, PlayWaitEnded);
}

// ---- The trick ----

TCardRec TrickWinnerCard()
{
    i32 led = CurrentTrick[1].Suit;
    i32 t = DealState.TrumpSuit;
    i32 best = 1;
    for (i32 p = 2; p <= 4; ++p) {
        const TCardRec& c = CurrentTrick[p];
        const TCardRec& b = CurrentTrick[best];
        if (c.Rank == 0) continue;
        bool ct = t != 0 && c.Suit == t, bt = t != 0 && b.Suit == t;
        if (ct && !bt) best = p;
        else if (ct == bt && c.Suit == b.Suit && (ct || c.Suit == led) && c.Rank > b.Rank) best = p;
    }
    return CurrentTrick[best];
}

void StoreFinishedTrick()
{
    i32 n = CardsPlayedByCurSeat();
    LastTrick = CurrentTrick;
    if (n < 1 || n > 13) return;
    if (LastTrick[1].Rank != 0) {
        for (i32 p = 1; p <= 4; ++p) LastTrick[p].DrawnF = false;
        AllTricks.Tricks[n] = LastTrick;
        AllTricks.Winner[n] = LeadCard.Seat;
        if (TrickReviewShown()) ShowTrickReview();
    } else {
        LastTrick = AllTricks.Tricks[n];
        LeadCard.Seat = n < 2 ? AllTricks.Winner[n] : AllTricks.Winner[n - 1];
    }
}

void WinnerLeadsNextTrick()
{
    // The winner comes from the four cards themselves: a WinningCard left
    // stale by a commit would give the wrong leader and the wrong score.
    if (CurrentTrick[1].Rank != 0) WinningCard = TrickWinnerCard();
    LeadCard = WinningCard;
    if (TurnMode >= 0) {
        MarkNextLeader();
        GatherTrick();
    }
    WinningCard.Rank = 0;
    WinningCard.Suit = 0;
    WinningCard.Seat = 0;
    WinningCard.Spare = 0;
}

void MarkFinishedGame()
{
    auto reached = [](i32 a, i32 b) { return RowTotal(a) >= 100 || RowTotal(b) >= 100; };
    if (reached(1, 4) && !Game1F) Game1F = true;
    else if (reached(2, 5) && !Game2F) Game2F = true;
    else if (reached(3, 6) && !Game3F) Game3F = true;
}

bool TwelveTricksPlayed()
{
    if (PlayCounts.PlayedS != 12 || PlayCounts.PlayedN != 12 || PlayCounts.PlayedW != 12 || PlayCounts.PlayedE != 12)
        return false;
    MarkFinishedGame();
    return true;
}

// ---- The steps of a trick ----

// The marks of each step, by declarer and leader, for positions 1 to 4:
// ! wait even with fast play, p repaint and pause 250 ms, u enable Undo
// before the card with fast play, n note the dummy's short suit after the
// card, r re-seat the leader when an undo restarts the trick here.
static const char* const kStepMarks[5][5][4] = {
    {},
    {{}, {"", "", "n", "!"}, {"", "n", "u", "r"}, {"nr", "", "", "!r"}, {"", "n", "u", ""}},
    {{}, {"p", "", "", "u!nr"}, {"", "", "un", "!r"}, {"ur", "n", "p", "!r"}, {"n", "p", "", "ur"}},
    {{}, {"unr", "", "", "!r"}, {"", "", "u", "n"}, {"u", "", "n", "!"}, {"", "n", "u", ""}},
    {{}, {"", "n", "", "u!r"}, {"n", "", "u", "!r"}, {"u", "p", "", "!nr"}, {"p", "", "n", "ur"}},
};

static bool Has(const char* marks, char m)
{
    for (const char* p = marks; p && *p; ++p)
        if (*p == m) return true;
    return false;
}

enum class StepKind { Computer, Dummy, UserBottom, UserTop };

static StepKind KindOf(i32 seat, i32 declarer)
{
    i32 dummy = PartnerOf(declarer);
    bool nsDeclare = declarer == 1 || declarer == 3;
    if (nsDeclare) {
        if (seat == declarer) return StepKind::UserBottom;
        if (seat == dummy) return StepKind::UserTop;
        return StepKind::Computer;
    }
    if (seat == 3) return StepKind::UserBottom;
    if (seat == dummy) return StepKind::Dummy;
    return StepKind::Computer;
}


void MarkNextLeader()
{
    if (CurrentTrick[1].Rank == 0 || CurrentTrick[4].Rank == 0) return;
    MarkSeatOnCompass(TrickWinnerCard().Seat);
    RepaintFromBackBuffer();
}

static void RunStep(i32 seat, i32 pos, i32 declarer, const char* marks)
{
    TrickPos = pos;
    if (Has(marks, 'u') && Prefs.FastPlayF) Plat().SetMenuEnabled("UndoLast1", true);
    switch (KindOf(seat, declarer)) {
    case StepKind::Computer:
        if (pos == 1) Plat().SetMenuEnabled("UndoLast1", false);
        PrepareSeatTurn(seat);
        CompCdPending = true;
        TrickPos = pos;
        PlayComputerCard(pos);
        RepaintFromBackBuffer();
        if (Has(marks, 'p')) Plat().Sleep(250);
        MarkNextLeader();
        PlayWait(Has(marks, '!'));
        break;
    case StepKind::Dummy:
        PrepareSeatTurn(seat);
        TrickPos = pos;
        PlayComputerCard(pos);
        NoteShortSuitHeldLen();
        CurSeat = seat;
        EraseDummyArea();
        RedrawDummyHand(CardDrawCount);
        CardDrawCount = 1;
        MarkNextLeader();
        PlayWait(Has(marks, '!'));
        break;
    case StepKind::UserBottom:
        if (seat == 1) UserNorthDeclarerTurn();
        else UserSouthBottomTurn();
        break;
    case StepKind::UserTop:
        if (seat == 3) UserSouthDummyTurn();
        else UserNorthDummyTurn();
        break;
    }
    if (Has(marks, 'n') && KindOf(seat, declarer) != StepKind::Dummy) NoteShortSuitHeldLen();
}

// After a step: the seat's card must be in the trick. A turn that ended
// without it (and without a quit or restart) is a logic error: the deal
// cannot go on.
static bool CardPlayedBy(i32 seat, i32 pos)
{
    if (CurrentTrick[pos].Rank != 0 && CurrentTrick[pos].Seat == seat) return true;
    ++MissingCardErrors;
    ShowUltimatumForm();
    QuitDealF = true;
    QuitAuctionF = true;
    return false;
}

void RunTrickLoop()
{
    const i32 declarer = Auction.DeclarerSeat;
    if (declarer < 1 || declarer > 4) return;
    for (;;) {
        if (TwelveTricksPlayed()) {
            PlayLastTrick();
            return;
        }
        if (declarer == 1) DrawVulnerability(false);
        RestartPlay = false;
        const i32 leader = LeadCard.Seat;
        if (leader < 1 || leader > 4) {
            ++MissingCardErrors;
            ShowUltimatumForm();
            QuitDealF = QuitAuctionF = true;
            return;
        }
        CurSeat = leader;
        StoreFinishedTrick();
        ClearCurrentTrick();
        TakeTrickSnapshot();
        bool restart = false;
        for (i32 pos = 1; pos <= 4; ++pos) {
            const i32 seat = (leader + pos - 2) % 4 + 1;
            const char* marks = kStepMarks[declarer][leader][pos - 1];
            RunStep(seat, pos, declarer, marks);
            if (RestartPlay) {
                if (Has(marks, 'r')) {
                    CurSeat = LeadCard.Seat;
                    i32 n = CardsPlayedByCurSeat();
                    if (n >= 1 && n <= 13) LeadCard.Seat = AllTricks.Winner[n];
                }
                restart = true;
                break;
            }
            if (QuitDealF) return;
            if (!CardPlayedBy(seat, pos)) return;
            CountCardPlayed(seat);
        }
        if (restart) continue;
        WinnerLeadsNextTrick();
    }
}

void PlayTricks()
{
    for (const char* item : {"LastTrick3", "CurrentEWHand3", "ReplaySavedHand3", "CurrentNSHand3", "ReplayCards4", "Edit1"})
        Plat().SetMenuEnabled(item, true);
    for (const char* item : {"Cut1", "Copy1", "Paste1"}) Plat().SetMenuEnabled(item, false);
    if (Prefs.FastPlayF) Plat().SetMenuEnabled("UndoLast1", true);
    WinnerLeadsNextTrick();
    OpeningLd.Seat = LeadCard.Seat;
    CountDummySuits();
    RunTrickLoop();
}

// ---- The last trick ----

// The marks of the last trick, by declarer and leader: ! wait even with
// fast play; a number after the card repaints and pauses that long; "+n"
// pauses after the step before the end of the hand.
struct LastStepMark {
    bool Always = false;
    int PauseAfterCard = 0;
    int PauseAfterStep = 0;
};

static LastStepMark LastMark(i32 declarer, i32 leader, i32 pos)
{
    static const char* const tab[5][5][4] = {
        {},
        {{}, {"", "!", "", "900!"}, {"", "", "!", ""}, {"", "", "", "700!"}, {"", "", "", ""}},
        {{}, {"", "", "", "!"}, {"", "", "", "900!"}, {"", "", "", "900!"}, {"", "", "!", ""}},
        {{}, {"", "", "", "!+500"}, {"", "", "", "+900"}, {"", "", "", "900!"}, {"", "", "", "+900"}},
        {{}, {"", "", "", "900!"}, {"", "", "", "!+500"}, {"", "", "", "700!"}, {"", "", "", "+900"}},
    };
    LastStepMark m;
    const char* s = tab[declarer][leader][pos - 1];
    for (const char* p = s; *p; ++p) {
        if (*p == '!') m.Always = true;
        else if (*p == '+') {
            m.PauseAfterStep = std::atoi(p + 1);
            break;
        } else if (*p >= '0' && *p <= '9') {
            m.PauseAfterCard = std::atoi(p);
            while (p[1] >= '0' && p[1] <= '9') ++p;
        }
    }
    return m;
}

void PrepareNorthLastCard()
{
    SetBidSeatN();
    CurSeat = 1;
    MarkSeatToPlay();
}

void PlayOnlyCard()
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PenaltyCard.Rank != 0 && PenaltyCard.Seat == BidSeat) {
            CurSuit = PenaltyCard.Suit;
            PlayPenaltyCard();
            CurCardIdx = 1;
            ShowPlayedCard();
            ClearPenaltyCard();
            return;
        }
        if (CurSeat >= 1 && CurSeat <= 4 && Hands[CurSeat][s][1].Rank != 0) {
            ChosenSuit = s;
            CurCardIdx = 1;
            PlayCurrentCard();
            ShowPlayedCard();
            return;
        }
    }
}

static void LastWinnerUpdate()
{
    if (TrickPos >= 2) UpdateTrickWinner();
    else SetWinningCard();
}

// The user-side last card: made the seat to play, played, then the
// continue prompt and one wait whatever fast play says.
static void UserLastCard(i32 seat, bool top)
{
    if (seat == 1) SetNorthTurn();
    else SetSouthTurn();
    MarkSeatToPlay();
    CardRedrawF = false;
    // The card is weighed before it leaves the hand.
    for (i32 s = 1; s <= 4; ++s)
        if (Hands[seat][s][1].Rank != 0) {
            CurSuit = s;
            CurCardIdx = 1;
            break;
        }
    if (CurrentTrick[1].Rank != 0) UpdateTrickWinner();
    else SetWinningCard();
    PlayOnlyCard();
    if (top) EraseDummyArea();
    else EraseBottomHandArea();
    if (seat == 1 && top) CardDrawCount = 1;
    if (seat == 3 && !top) DrawSeatLabels(3);
    Rect r;
    ClearMidPrompt(false, r);
    ShowContinuePrompt(true);
    PlayWait(true);
}

void PlayLastTrick()
{
    TurnMode = 0;
    Rect r;
    ClearMidPrompt(false, r);
    ShowContinuePrompt(true);
    for (const char* item : {"ReplaySavedHand3", "ReplayCards4", "RebidHand4", "Hint6", "LeadCd"})
        Plat().SetMenuEnabled(item, false);
    const i32 declarer = Auction.DeclarerSeat;
    const i32 leader = LeadCard.Seat;
    CurSeat = leader;
    StoreFinishedTrick();
    ClearCurrentTrick();
    for (i32 pos = 1; pos <= 4; ++pos) {
        const i32 seat = (leader + pos - 2) % 4 + 1;
        TrickPos = pos;
        LastStepMark m = LastMark(declarer, leader, pos);
        switch (KindOf(seat, declarer)) {
        case StepKind::Computer:
        case StepKind::Dummy: {
            bool dummy = KindOf(seat, declarer) == StepKind::Dummy;
            if (seat == 1) PrepareNorthLastCard();
            else PrepareSeatTurn(seat);
            if (!dummy) CompCdPending = true;
            CurSeat = seat;
            for (i32 s = 1; s <= 4; ++s)
                if (Hands[seat][s][1].Rank != 0) {
                    CurSuit = s;
                    CurCardIdx = 1;
                    break;
                }
            if (pos >= 2 || (dummy && declarer == 2)) LastWinnerUpdate();
            else SetWinningCard();
            PlayOnlyCard();
            if (dummy) {
                EraseDummyArea();
                ClearMidPrompt(false, r);
            }
            if (m.PauseAfterCard > 0) {
                RepaintFromBackBuffer();
                Plat().Sleep(m.PauseAfterCard);
            }
            PlayWait(m.Always);
            break;
        }
        case StepKind::UserBottom: UserLastCard(seat, false); break;
        case StepKind::UserTop: UserLastCard(seat, true); break;
        }
        if (CurrentTrick[pos].Rank != 0 && CurrentTrick[pos].Seat == seat) CountCardPlayed(seat);
        else ++MissingCardErrors;
        if (m.PauseAfterStep > 0) {
            RepaintFromBackBuffer();
            Plat().Sleep(m.PauseAfterStep);
        }
    }
    EndOfHand();
}

} // namespace kestrix
